#!/bin/sh
# Builds the Debian package of the build tree afresh into a directory of its
# own, for the checks of the package to share: the one .deb there is the
# package as `make package` makes it, dated as it dates it.
#
#   build-package.sh BUILD_DIRECTORY OUTPUT_DIRECTORY SOURCE_DIRECTORY
set -eu
[ $# -eq 3 ] ||
    { echo "usage: build-package.sh BUILD_DIRECTORY OUTPUT_DIRECTORY SOURCE_DIRECTORY" >&2; exit 2; }
build=$1
output=$2
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$("$3/scripts/source-date-epoch" "$3")
fi
export SOURCE_DATE_EPOCH
rm -rf "$output"
mkdir -p "$output"
if ! log=$(cpack --config "$build/CPackConfig.cmake" -G DEB -B "$output" 2>&1); then
    printf '%s\n' "$log"
    exit 1
fi
count=$(find "$output" -maxdepth 1 -name 'quorvane_*.deb' | wc -l)
if [ "$count" -ne 1 ]; then
    printf '%s\n' "$log"
    echo "expected one package in $output, found $count"
    exit 1
fi
rm -rf "$output/_CPack_Packages"
