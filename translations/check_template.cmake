# Runs lupdate over a copy of the stored template with the program's sources
# and options, and fails where the copy changes: a text was added, changed or
# removed in the code without `cmake --build build --target update_translations`.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${TEMPLATE}" DESTINATION "${WORK_DIR}")
get_filename_component(name "${TEMPLATE}" NAME)
set(copy "${WORK_DIR}/${name}")

execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT_IN}" "-DOUT_FILE=${WORK_DIR}/project.json"
            -P "${GENERATE_PROJECT}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not write the lupdate project from ${PROJECT_IN}")
endif()
execute_process(
    COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" ${OPTIONS} -ts "${copy}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on the copy of ${TEMPLATE}")
endif()

execute_process(COMMAND diff -u "${TEMPLATE}" "${copy}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEMPLATE} is not up to date with the code (the diff above): "
        "run `cmake --build build --target update_translations` and commit it")
endif()
message(STATUS "${name}: up to date with the code")
