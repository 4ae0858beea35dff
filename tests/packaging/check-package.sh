#!/bin/sh
# Checks of the Debian package that build-package.sh made, each on its own:
#
#   check-package.sh lintian PACKAGE_DIRECTORY
#       Debian's own checks: any error or warning fails; the info and
#       pedantic levels are shown.
#   check-package.sh versions PACKAGE_DIRECTORY SOURCE_DIRECTORY VERSION
#       VERSION (project(VERSION)) is the version of the package, of the
#       program's --version and About window, of the newest release in
#       CHANGELOG.md, in the package's changelog and in the metainfo, and of
#       the manual pages, and of quorvane-drive --version where the package
#       has the driver; the three release records agree on its date too.
#   check-package.sh manual-page PACKAGE_DIRECTORY
#       the installed quorvane(1), and quorvane-drive(1) where the package
#       has the driver, format without a warning and name every option that
#       their program's --help shows.
#   check-package.sh copyright PACKAGE_DIRECTORY SOURCE_DIRECTORY
#       the copyright file is in the machine-readable format and carries the
#       holder and the text of LICENSE.
set -eu
usage() {
    sed -n '2,/^set -eu/p' "$0" | sed -e '/^set -eu/d' -e 's/^# \{0,1\}//' >&2
    exit 2
}
[ $# -ge 2 ] || usage
check=$1
packages=$2
deb=$(find "$packages" -maxdepth 1 -name 'quorvane_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "no package in $packages"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
status=0

# Fails the check, with the two sides.
differ() {
    echo "$1: \"$2\", expected \"$3\""
    status=1
}

case $check in
lintian)
    [ $# -eq 2 ] || usage
    # Lintian warns on stderr when run as root; only its tags are kept.
    report=$(lintian --display-info --pedantic --display-experimental "$deb" 2>/dev/null) ||
        [ $? -eq 2 ] || { echo "lintian did not run"; exit 1; }
    [ -z "$report" ] || printf '%s\n' "$report"
    if printf '%s\n' "$report" | grep -q -e '^E: ' -e '^W: '; then
        status=1
    fi
    ;;
versions)
    [ $# -eq 4 ] || usage
    source=$3 version=$4
    short=$(printf '%s' "$version" | cut -d . -f 1-2)

    field=$(dpkg-deb -f "$deb" Version)
    [ "$field" = "$version" ] || differ "the package's Version" "$field" "$version"

    shown=$("$root/usr/bin/quorvane" --version 2>&1) || true
    [ "$shown" = "quorvane $version" ] || differ "quorvane --version" "$shown" "quorvane $version"

    # The About window's heading, as the program carries it: the text of the
    # window's table (UTF-8), which the window fills with its short version,
    # a string of its own beside it.
    if ! strings "$root/usr/bin/quorvane" | grep -qx 'Quorvane Version %1'; then
        about=$(strings "$root/usr/bin/quorvane" | grep '^Quorvane Version' || true)
        differ "the About window's heading" "$about" "Quorvane Version %1"
    fi
    if ! strings -n 3 "$root/usr/bin/quorvane" | grep -qxF "$short"; then
        differ "the About window's version" "(none)" "$short"
    fi

    newest=$(sh "$source/packaging/generate.sh" newest "$source/CHANGELOG.md")
    date=${newest#* }
    [ "${newest% *}" = "$version" ] ||
        differ "the newest release in CHANGELOG.md" "${newest% *}" "$version"

    changelog="$root/usr/share/doc/quorvane/changelog.gz"
    zcat "$changelog" >"$work/changelog"
    entry=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
    [ "$entry" = "$version" ] || differ "the newest entry of changelog.gz" "$entry" "$version"
    day=$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%Y-%m-%d)
    [ "$day" = "$date" ] || differ "the date of the newest entry of changelog.gz" "$day" "$date"

    metainfo="$root/usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml"
    release=$(grep -m 1 '<release ' "$metainfo" | sed 's/^ *//')
    expected="<release version=\"$version\" date=\"$date\">"
    [ "$release" = "$expected" ] || differ "the newest release of the metainfo" "$release" "$expected"
    described=$(sed -n '/<release /,/<\/release>/p' "$metainfo" | sed -n '/<description>/,/<\/description>/p' |
        grep -c '<p>.' || true)
    [ "$described" -ge 1 ] || differ "paragraphs describing the newest release" "$described" "1 or more"

    heading=$(zcat "$root/usr/share/man/man1/quorvane.1.gz" | grep -m 1 '^\.TH ')
    expected=".TH QUORVANE 1 \"$date\" \"quorvane $version\" \"User Commands\""
    [ "$heading" = "$expected" ] || differ "the heading of quorvane(1)" "$heading" "$expected"

    # The driver, where the package has it.
    if [ -e "$root/usr/bin/quorvane-drive" ]; then
        shown=$("$root/usr/bin/quorvane-drive" --version 2>&1) || true
        [ "$shown" = "quorvane-drive $version" ] ||
            differ "quorvane-drive --version" "$shown" "quorvane-drive $version"
        heading=$(zcat "$root/usr/share/man/man1/quorvane-drive.1.gz" | grep -m 1 '^\.TH ')
        expected=".TH QUORVANE\\-DRIVE 1 \"$date\" \"quorvane $version\" \"User Commands\""
        [ "$heading" = "$expected" ] ||
            differ "the heading of quorvane-drive(1)" "$heading" "$expected"
    fi
    ;;
manual-page)
    [ $# -eq 2 ] || usage
    # The program's page, and the driver's where the package has the driver.
    programs=quorvane
    [ ! -e "$root/usr/bin/quorvane-drive" ] || programs="quorvane quorvane-drive"
    for program in $programs; do
        page="$root/usr/share/man/man1/$program.1.gz"
        [ -f "$page" ] || { echo "no manual page: /usr/share/man/man1/$program.1.gz"; status=1; continue; }
        # man's own check (groff -ww, and the tbl and eqn preprocessors), then
        # groff's on the bare page; either's complaint fails.
        complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
        complaints=$complaints$(zcat "$page" | groff -ww -z -t -man -Tutf8 2>&1)
        if [ -n "$complaints" ]; then
            echo "$program(1):"
            printf '%s\n' "$complaints"
            status=1
        fi
        # Every option of the help, in the page's own form ("\-\-help" or, for
        # Qt's, "\-platform").
        zcat "$page" >"$work/page"
        for option in $("$root/usr/bin/$program" --help |
            sed -n 's/^ *\(-[a-z?], \)\{0,1\}--\([a-z]*\).*/\2/p'); do
            if ! grep -q -e "\\\\-\\\\-$option\\b" -e "\\\\-$option\\b" "$work/page"; then
                echo "$program(1) does not name the option --$option"
                status=1
            fi
        done
    done
    ;;
copyright)
    [ $# -eq 3 ] || usage
    license="$3/LICENSE"
    copyright="$root/usr/share/doc/quorvane/copyright"
    [ -f "$copyright" ] || { echo "no copyright file: /usr/share/doc/quorvane/copyright"; exit 1; }
    first=$(head -n 1 "$copyright")
    format="Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    [ "$first" = "$format" ] || differ "the first line of the copyright file" "$first" "$format"
    holder=$(sed -n 's/^Copyright (c) //p' "$license")
    field=$(sed -n '/^Files: \*$/,/^$/s/^Copyright: //p' "$copyright")
    [ "$field" = "$holder" ] || differ "the Copyright field of Files: *" "$field" "$holder"
    name=$(sed -n '/^Files: \*$/,/^$/s/^License: //p' "$copyright")
    [ "$name" = "Expat" ] || differ "the License field of Files: *" "$name" "Expat"
    # The stand-alone License paragraph, its text made back into lines as
    # LICENSE writes them, is LICENSE after its copyright line.
    awk 'BEGIN { RS = "" } $0 ~ /^License: Expat\n/ { print }' "$copyright" | sed -e 1d \
        -e 's/^ \.$//' -e 's/^ //' >"$work/license-text"
    sed -e '1,/^Copyright (c) /d' "$license" | sed -e '/./,$!d' >"$work/license-expected"
    if ! diff -u "$work/license-expected" "$work/license-text"; then
        echo "the licence text of the copyright file is not that of LICENSE"
        status=1
    fi
    ;;
*)
    usage
    ;;
esac
exit $status
