#!/bin/sh
# The files that name the homepage when a build sets one (the default build
# sets none, which check-install.sh covers): the metainfo gains the homepage
# and the screenshot under it and stays valid; the copyright file gains its
# Source field. A trailing slash of the setting is not doubled.
#
#   check-homepage.sh SOURCE_DIRECTORY
set -eu
[ $# -eq 1 ] || { echo "usage: check-homepage.sh SOURCE_DIRECTORY" >&2; exit 2; }
source=$1
checks=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
generate="$source/packaging/generate.sh"
status=0

for homepage in "https://weld.example.org/quorvane" "https://weld.example.org/quorvane/"; do
    metainfo="$work/org.quorvane.Quorvane.metainfo.xml"
    sh "$generate" metainfo "$source/packaging/org.quorvane.Quorvane.metainfo.xml.in" \
        "$source/CHANGELOG.md" "$homepage" "$metainfo"
    "$checks/check-entries.sh" metainfo "$metainfo" >"$work/report" ||
        { cat "$work/report"; status=1; }
    for line in \
        '<url type="homepage">https://weld.example.org/quorvane</url>' \
        '<image>https://weld.example.org/quorvane/docs/main-window.png</image>' \
        '<screenshot type="default">'; do
        grep -qF "$line" "$metainfo" || { echo "$homepage: the metainfo lacks $line"; status=1; }
    done

    copyright="$work/copyright"
    sh "$generate" copyright "$source/LICENSE" "A. Welder <a.welder@example.org>" "$homepage" \
        "$copyright"
    grep -qx 'Source: https://weld.example.org/quorvane' "$copyright" ||
        { echo "$homepage: the copyright file lacks its Source field"; status=1; }
done
exit $status
