#!/bin/sh
# Renders the windows twice, and the main window in German: the pictures
# must come out the same each time, and the size of those in docs/.
#
#   check-screenshots.sh SCREENSHOT_TOOL DOCS_DIRECTORY
set -eu
tool=$1
docs=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for rendering in first second; do
    "$tool" "$work/$rendering" >/dev/null 2>&1
    "$tool" --language de "$work/$rendering" >/dev/null 2>&1
done
status=0
for picture in main-window.png deposition-rate-window.png about-window.png \
    settings-chart-window.png printed-settings.png printed-chart.png \
    main-window-no-settings.png main-window-de.png main-window-metric.png; do
    if ! cmp -s "$work/first/$picture" "$work/second/$picture"; then
        echo "differs between two renderings: $picture"
        status=1
    fi
    size=$(file "$work/first/$picture" | sed -n 's/.*PNG image data, \([0-9]* x [0-9]*\).*/\1/p')
    committed=$(file "$docs/$picture" | sed -n 's/.*PNG image data, \([0-9]* x [0-9]*\).*/\1/p')
    if [ "$size" != "$committed" ]; then
        echo "$picture is $size, but docs/$picture is $committed: run make screenshots"
        status=1
    fi
done
exit $status
