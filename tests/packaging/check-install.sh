#!/bin/sh
# Installs the build into a temporary root and checks that everything lands
# where desktop environments and the manual look for it: with `install`, as
# `cmake --install` does with DESTDIR; with `package`, by unpacking the Debian
# package that build-package.sh made of the build.
#
#   check-install.sh install BUILD_DIRECTORY
#   check-install.sh package BUILD_DIRECTORY PACKAGE_DIRECTORY
set -eu
usage() {
    echo "usage: check-install.sh install BUILD_DIRECTORY | package BUILD_DIRECTORY PACKAGE_DIRECTORY" >&2
    exit 2
}
[ $# -ge 2 ] || usage
mode=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
mkdir "$root"

# A setting of the build, as its cache holds it.
setting() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}

status=0
case $mode in
install)
    [ $# -eq 2 ] || usage
    DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
    ;;
package)
    [ $# -eq 3 ] || usage
    deb=$(find "$3" -maxdepth 1 -name 'quorvane_*.deb' | head -n 1)
    [ -n "$deb" ] || { echo "no package in $3"; exit 1; }
    dpkg-deb -x "$deb" "$root"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in qt6-qpa-plugins fonts-liberation2 libqt6widgets6; do
        case ", $depends," in
        *", $needed"[\ ,]*) ;;
        *) echo "the package does not depend on $needed: $depends"; status=1 ;;
        esac
    done
    # The homepage is named only when the build sets one.
    homepage=$(dpkg-deb -f "$deb" Homepage)
    expected=$(setting QUORVANE_HOMEPAGE_URL | sed 's|/$||')
    if [ "$homepage" != "$expected" ]; then
        echo "Homepage field \"$homepage\", but the build's QUORVANE_HOMEPAGE_URL is \"$expected\""
        status=1
    fi
    ;;
*)
    usage
    ;;
esac
expect() {
    if [ ! -f "$root$1" ]; then
        echo "missing: $1"
        status=1
    fi
}
# The scripting driver and its manual page come with a build of the tools.
tools=$(setting QUORVANE_BUILD_TOOLS)
case $tools in
ON | on | TRUE | true | 1 | YES | yes) programs="quorvane quorvane-drive" ;;
*) programs="quorvane" ;;
esac
for program in $programs; do
    expect "/usr/bin/$program"
    expect "/usr/share/man/man1/$program.1.gz"
    [ -x "$root/usr/bin/$program" ] || { echo "not executable: /usr/bin/$program"; status=1; }
done
expect /usr/share/applications/org.quorvane.Quorvane.desktop
expect /usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml
for size in 16 32 48 64 128; do
    expect "/usr/share/icons/hicolor/${size}x${size}/apps/org.quorvane.Quorvane.png"
done
expect /usr/share/doc/quorvane/copyright
expect /usr/share/doc/quorvane/changelog.gz

# Nothing else: no libraries, headers or other tools of the build.
cat >"$work/allowed" <<'EOF'
^/usr/share/applications/org\.quorvane\.Quorvane\.desktop$
^/usr/share/metainfo/org\.quorvane\.Quorvane\.metainfo\.xml$
^/usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/org\.quorvane\.Quorvane\.png$
^/usr/share/doc/quorvane/copyright$
^/usr/share/doc/quorvane/changelog\.gz$
EOF
for program in $programs; do
    printf '^/usr/bin/%s$\n^/usr/share/man/man1/%s\\.1\\.gz$\n' "$program" "$program" >>"$work/allowed"
done
unexpected=$(cd "$root" && find . -type f | sed 's|^\.||' | grep -v -f "$work/allowed" || true)
if [ -n "$unexpected" ]; then
    echo "installed but not expected:"
    echo "$unexpected"
    status=1
fi

# Each icon is a PNG of the size its folder names.
for size in 16 32 48 64 128; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.quorvane.Quorvane.png"
    [ -f "$icon" ] || continue
    if ! file "$icon" | grep -q "PNG image data, $size x $size"; then
        echo "not a $size x $size PNG: $icon"
        status=1
    fi
done

# The installed entry and metainfo are valid, and they name each other.
checks=$(dirname "$0")
metainfo="$root/usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml"
desktop="$root/usr/share/applications/org.quorvane.Quorvane.desktop"
"$checks/check-entries.sh" desktop "$desktop" || status=1
"$checks/check-entries.sh" metainfo "$metainfo" >/dev/null || status=1
grep -q '<launchable type="desktop-id">org.quorvane.Quorvane.desktop</launchable>' \
    "$metainfo" || { echo "launchable"; status=1; }
grep -qx 'Icon=org.quorvane.Quorvane' "$desktop" || { echo "icon name"; status=1; }
grep -qx 'Exec=quorvane' "$desktop" || { echo "exec"; status=1; }

# The metainfo names the build's homepage, with the screenshot under it, and
# its address for reports.
homepage=$(setting QUORVANE_HOMEPAGE_URL | sed 's|/$||')
bugtracker=$(setting QUORVANE_BUGTRACKER_URL)
for line in "<url type=\"homepage\">$homepage</url>" "<url type=\"bugtracker\">$bugtracker</url>" \
    "<image>$homepage/docs/main-window.png</image>"; do
    grep -qF "$line" "$metainfo" || { echo "the metainfo lacks $line"; status=1; }
done

# No address in a domain kept for examples and placeholders anywhere, but
# for the build's own addresses: the contact e-mail, the homepage and the
# address for reports. Their defaults are placeholders of the project's own
# domain; the copyright file and the changelog name the contact as the
# maintainer's.
contact=$(setting QUORVANE_CONTACT_EMAIL)
for file in $(cd "$root" && find . -type f | sed 's|^\.||'); do
    case $file in
    *.gz) unpack="zcat" ;;
    *) unpack="cat" ;;
    esac
    if ! found=$($unpack "$root$file" |
        perl "$checks/placeholder-addresses.pl" "$contact" "$homepage" "$bugtracker"); then
        echo "placeholder addresses in $file:" $found
        status=1
    fi
done

# Each program: a position-independent executable with full RELRO and
# immediate binding; as packaged, stripped and without the compiler's notes.
for name in $programs; do
    program="$root/usr/bin/$name"
    [ -f "$program" ] || continue
    readelf -h "$program" | grep -q 'Type: *DYN' || { echo "$name: not position-independent"; status=1; }
    readelf -d "$program" | grep -q 'FLAGS_1.*PIE' || { echo "$name: not flagged PIE"; status=1; }
    readelf -l "$program" | grep -q 'GNU_RELRO' || { echo "$name: no RELRO segment"; status=1; }
    readelf -d "$program" | grep -q 'BIND_NOW' || { echo "$name: not bound at load time"; status=1; }
    if [ "$mode" = package ]; then
        if readelf -S "$program" | grep -q -e ' \.comment' -e ' \.debug_' -e ' \.symtab'; then
            echo "the packaged $name keeps sections it does not need:"
            readelf -S "$program" | grep -e ' \.comment' -e ' \.debug_' -e ' \.symtab'
            status=1
        fi
    fi
done

exit $status
