#!/bin/sh
# Makes the files of the package that come from one source each, so that they
# can never disagree with it:
#
#   generate.sh debian-changelog CHANGELOG.md PACKAGE MAINTAINER OUTPUT
#       the Debian changelog, every release of CHANGELOG.md
#   generate.sh metainfo TEMPLATE CHANGELOG.md HOMEPAGE BUGTRACKER OUTPUT
#       the AppStream metainfo: the template with every release of
#       CHANGELOG.md, the homepage and screenshot addresses when HOMEPAGE is
#       not empty (the screenshot is HOMEPAGE/docs/main-window.png), and the
#       address for reports when BUGTRACKER is not empty
#   generate.sh copyright LICENSE CONTACT HOMEPAGE OUTPUT
#       the Debian copyright file in the machine-readable format, from LICENSE
#   generate.sh manpage TEMPLATE CHANGELOG.md VERSION OUTPUT
#       the manual page, dated as the newest release
#   generate.sh newest CHANGELOG.md
#       prints the version and date of the newest release: "1.2.0 2026-12-22"
#
# CHANGELOG.md: each release is a heading "## VERSION - YYYY-MM-DD", a
# one-paragraph summary, then "- " items continued on indented lines.
set -eu
LC_ALL=C.UTF-8
export LC_ALL

usage() {
    sed -n '2,/^set -eu/p' "$0" | sed -e '/^set -eu/d' -e 's/^# \{0,1\}//' >&2
    exit 2
}

# The releases of CHANGELOG.md, one record a line, fields separated by a tab:
#   release VERSION DATE
#   summary TEXT        (the paragraph joined into one line)
#   item TEXT           (one list item joined into one line)
# Markdown code marks are dropped. Fails on a heading of another form.
releases() {
    awk '
        function flush() {
            if (kind != "" && text != "") printf "%s\t%s\n", kind, text
            kind = ""; text = ""
        }
        function add(line) {
            gsub(/`/, "", line); sub(/^[ \t]+/, "", line); sub(/[ \t]+$/, "", line)
            text = text == "" ? line : text " " line
        }
        /^## / {
            flush()
            if ($0 !~ /^## [0-9]+\.[0-9]+\.[0-9]+ - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/) {
                printf "CHANGELOG.md:%d: not a release heading \"## VERSION - YYYY-MM-DD\": %s\n", NR, $0 > "/dev/stderr"
                bad = 1; exit 1
            }
            printf "release\t%s\t%s\n", $2, $4
            inside = 1; next
        }
        !inside { next }
        /^[ \t]*$/ { flush(); next }
        /^- / { flush(); kind = "item"; add(substr($0, 3)); next }
        /^  / && kind == "item" { add($0); next }
        { if (kind == "") kind = "summary"; add($0) }
        END { if (!bad) flush() }
    ' "$1"
}

# The <releases> element of the metainfo: each release with its summary as
# the description.
releases_xml() {
    notes=$(releases "$1")
    [ -n "$notes" ] || { echo "generate.sh: no release in $1" >&2; exit 1; }
    printf '%s\n' "$notes" | awk -F '\t' '
        function escaped(text) {
            gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text)
            gsub(/>/, "\\&gt;", text); gsub(/"/, "\\&quot;", text)
            return text
        }
        BEGIN { print "  <releases>" }
        $1 == "release" {
            if (open) print "    </release>"
            printf "    <release version=\"%s\" date=\"%s\">\n", $2, $3
            open = 1; described = 0
        }
        $1 == "summary" && !described {
            described = 1
            print "      <description>"
            printf "        <p>%s</p>\n", escaped($2)
            print "      </description>"
        }
        END {
            if (open) print "    </release>"
            print "  </releases>"
        }
    '
}

xml_escape() {
    sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g'
}

command=${1:-}
[ $# -gt 0 ] && shift
case $command in
debian-changelog)
    [ $# -eq 4 ] || usage
    changelog=$1 output=$4
    notes=$(releases "$changelog")
    [ -n "$notes" ] || { echo "generate.sh: no release in $changelog" >&2; exit 1; }
    # Each summary and item a "  * " entry wrapped at 78 columns; each
    # release closed by its trailer, dated at midnight UTC of its day.
    printf '%s\n' "$notes" | PACKAGE=$2 MAINTAINER=$3 awk -F '\t' '
        function trailer() {
            if (date != "") printf "\n -- %s  %s\n", ENVIRON["MAINTAINER"], date
        }
        function entry(text,   n, words, i, line, fresh) {
            n = split(text, words, " "); line = "  *"; fresh = 1
            for (i = 1; i <= n; i++) {
                if (!fresh && length(line) + 1 + length(words[i]) > 78) {
                    print line; line = "   "
                }
                line = line " " words[i]; fresh = 0
            }
            print line
        }
        $1 == "release" {
            trailer()
            if (date != "") print ""
            command = "date -u -d " $3 " \"+%a, %d %b %Y %H:%M:%S +0000\""
            command | getline date
            close(command)
            printf "%s (%s) unstable; urgency=medium\n\n", ENVIRON["PACKAGE"], $2
            next
        }
        { entry($2) }
        END { trailer() }
    ' >"$output.new"
    mv "$output.new" "$output"
    ;;
metainfo)
    [ $# -eq 5 ] || usage
    template=$1 changelog=$2 homepage=${3%/} bugtracker=$4 output=$5
    notes=$(releases_xml "$changelog")
    {
        while IFS= read -r line; do
            case $line in
            *@RELEASES@*)
                printf '%s\n' "$notes"
                ;;
            *@HOMEPAGE@*)
                if [ -n "$homepage" ]; then
                    url=$(printf '%s' "$homepage" | xml_escape)
                    printf '  <url type="homepage">%s</url>\n' "$url"
                fi
                if [ -n "$bugtracker" ]; then
                    printf '  <url type="bugtracker">%s</url>\n' \
                        "$(printf '%s' "$bugtracker" | xml_escape)"
                fi
                if [ -n "$homepage" ]; then
                    # A caption of 50 characters at most, as catalogues show it,
                    # in English and in each language the program speaks.
                    printf '  <screenshots>\n'
                    printf '    <screenshot type="default">\n'
                    printf '      <caption>Solid wire on 1/8 steel plate, .035 wire</caption>\n'
                    printf '      <caption xml:lang="de">Massivdraht .035 auf Stahlblech 1/8</caption>\n'
                    printf '      <caption xml:lang="fr">Fil plein sur tôle d'\''acier de 1/8, fil .035</caption>\n'
                    printf '      <caption xml:lang="es">Alambre sólido .035 en acero de 1/8</caption>\n'
                    printf '      <caption xml:lang="pt_BR">Arame sólido .035 em chapa de aço carbono de 1/8</caption>\n'
                    printf '      <image>%s/docs/main-window.png</image>\n' "$url"
                    printf '    </screenshot>\n'
                    printf '  </screenshots>\n'
                fi
                ;;
            *)
                printf '%s\n' "$line"
                ;;
            esac
        done <"$template"
    } >"$output.new"
    mv "$output.new" "$output"
    ;;
copyright)
    [ $# -eq 4 ] || usage
    license=$1 contact=$2 homepage=${3%/} output=$4
    holder=$(sed -n 's/^Copyright (c) //p' "$license" | head -n 1)
    [ -n "$holder" ] || { echo "generate.sh: no copyright line in $license" >&2; exit 1; }
    head -n 1 "$license" | grep -qx 'MIT License' ||
        { echo "generate.sh: $license is not the MIT licence" >&2; exit 1; }
    {
        printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n'
        printf 'Upstream-Name: Quorvane\n'
        printf 'Upstream-Contact: %s\n' "$contact"
        [ -z "$homepage" ] || printf 'Source: %s\n' "$homepage"
        printf '\nFiles: *\nCopyright: %s\nLicense: Expat\n\nLicense: Expat\n' "$holder"
        # The permission notice and the disclaimer: everything after the
        # copyright line, blank lines written as " .".
        sed -e '1,/^Copyright (c) /d' "$license" | sed -e '/./,$!d' |
            sed -e 's/^/ /' -e 's/^ $/ ./'
    } >"$output.new"
    mv "$output.new" "$output"
    ;;
manpage)
    [ $# -eq 4 ] || usage
    template=$1 changelog=$2 version=$3 output=$4
    date=$(releases "$changelog" | awk -F '\t' '$1 == "release" { print $3; exit }')
    [ -n "$date" ] || { echo "generate.sh: no release in $changelog" >&2; exit 1; }
    short=$(printf '%s' "$version" | cut -d . -f 1-2)
    sed -e "s/@VERSION@/$version/g" -e "s/@SHORT_VERSION@/$short/g" -e "s/@DATE@/$date/g" \
        "$template" >"$output.new"
    mv "$output.new" "$output"
    ;;
newest)
    [ $# -eq 1 ] || usage
    releases "$1" | awk -F '\t' '$1 == "release" { print $2, $3; exit }'
    ;;
*)
    usage
    ;;
esac
