#!/bin/sh
# Validates a desktop entry or an AppStream metainfo file as strictly as the
# the issue levels allow: any error or warning fails; hints, infos and
# pedantic notes are shown but do not fail. (The metainfo's pedantic note that
# stands: the component id keeps the capital of the application's name, as
# the desktop entry and the icons named after it do.) A metainfo file passes
# both AppStream validators: appstreamcli's, pedantic, and appstream-util's,
# which software catalogues built on it use (a homepage, captions of 50
# characters at most).
#
# Each LANGUAGE named after the file must be carried: in a desktop entry a
# GenericName, Comment and Keywords of its own, in a metainfo file a summary
# and every paragraph of the description.
#
#   check-entries.sh desktop FILE [LANGUAGE...]
#   check-entries.sh metainfo FILE [LANGUAGE...]
set -eu
[ $# -ge 2 ] || { echo "usage: check-entries.sh desktop|metainfo FILE [LANGUAGE...]" >&2; exit 2; }
kind=$1
file=$2
shift 2
[ -f "$file" ] || { echo "no such file: $file"; exit 1; }

missing=0
for language in "$@"; do
    case $kind in
    desktop)
        for key in GenericName Comment Keywords; do
            if ! grep -q "^$key\[$language\]=." "$file"; then
                echo "$file: no $key[$language]"
                missing=1
            fi
        done
        ;;
    metainfo)
        # The component's own description, not the releases'.
        paragraphs=$(grep -c '^    <p>$' "$file" || true)
        translated=$(grep -c "^    <p xml:lang=\"$language\">$" "$file" || true)
        if ! grep -q "<summary xml:lang=\"$language\">" "$file" ||
            [ "$translated" -ne "$paragraphs" ]; then
            echo "$file: the summary or a paragraph of the description not in $language"
            missing=1
        fi
        ;;
    esac
done
[ $missing -eq 0 ] || exit 1

case $kind in
desktop)
    # desktop-file-validate ends with status 0 after a warning, so its
    # report is read: hints are shown, errors and warnings fail.
    status=0
    report=$(desktop-file-validate "$file" 2>&1) || status=1
    [ -z "$report" ] || printf '%s\n' "$report"
    if printf '%s\n' "$report" | grep -q -e ': error: ' -e ': warning: '; then
        status=1
    fi
    exit $status
    ;;
metainfo)
    # Fails on errors and warnings; --strict would fail on infos too.
    status=0
    appstreamcli validate --no-net --pedantic --explain "$file" || status=1
    # appstream-util tells the kind of file by its name.
    case $file in
    *.metainfo.xml | *.appdata.xml) named=$file ;;
    *)
        work=$(mktemp -d)
        trap 'rm -rf "$work"' EXIT
        named="$work/$(basename "$file").metainfo.xml"
        cp "$file" "$named"
        ;;
    esac
    appstream-util validate --nonet "$named" || status=1
    exit $status
    ;;
*)
    echo "usage: check-entries.sh desktop|metainfo FILE" >&2
    exit 2
    ;;
esac
