#!/bin/sh
# The files that name the homepage and the address for reports, with a
# build's own addresses (the default build's placeholders are what
# check-install.sh sees): the metainfo names the homepage, the screenshot
# under it and the address for reports and stays valid; the copyright file
# names the homepage as its Source. A trailing slash of the setting is not
# doubled. Without addresses the metainfo has no <url>, which a catalogue
# refuses: the validators must say so.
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
        "$source/CHANGELOG.md" "$homepage" "https://weld.example.org/quorvane/reports" "$metainfo"
    "$checks/check-entries.sh" metainfo "$metainfo" >"$work/report" 2>&1 ||
        { cat "$work/report"; status=1; }
    for line in \
        '<url type="homepage">https://weld.example.org/quorvane</url>' \
        '<url type="bugtracker">https://weld.example.org/quorvane/reports</url>' \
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

metainfo="$work/org.quorvane.Quorvane.metainfo.xml"
sh "$generate" metainfo "$source/packaging/org.quorvane.Quorvane.metainfo.xml.in" \
    "$source/CHANGELOG.md" "" "" "$metainfo"
if "$checks/check-entries.sh" metainfo "$metainfo" >"$work/report" 2>&1; then
    echo "a metainfo without a homepage passed the validators"
    status=1
fi
exit $status
