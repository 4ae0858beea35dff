# Runs lupdate over copies of the stored files (the template and each
# language's) with the program's sources and options, and fails where a copy
# changes: a text was added, changed or removed in the code without
# `cmake --build build --target update_translations`.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies)
foreach(stored IN LISTS STORED)
    file(COPY "${stored}" DESTINATION "${WORK_DIR}")
    get_filename_component(name "${stored}" NAME)
    list(APPEND copies "${WORK_DIR}/${name}")
endforeach()

execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT_IN}" "-DOUT_FILE=${WORK_DIR}/project.json"
            -P "${GENERATE_PROJECT}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not write the lupdate project from ${PROJECT_IN}")
endif()
execute_process(
    COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" ${OPTIONS} -ts ${copies}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on the copies of the stored files")
endif()

set(stale)
foreach(stored IN LISTS STORED)
    get_filename_component(name "${stored}" NAME)
    execute_process(COMMAND diff -u "${stored}" "${WORK_DIR}/${name}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(APPEND stale "${name}")
    else()
        message(STATUS "${name}: up to date with the code")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "not up to date with the code (the diff above): ${stale}: "
        "run `cmake --build build --target update_translations` and commit")
endif()
