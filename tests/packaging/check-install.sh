#!/bin/sh
# Installs the build into a temporary root and checks that everything lands
# where desktop environments look for it: with `install`, as `cmake --install`
# does with DESTDIR; with `package`, by building the Debian package and
# unpacking it.
#
#   check-install.sh install|package BUILD_DIRECTORY
set -eu
mode=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
mkdir "$root"

status=0
case $mode in
install)
    DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
    ;;
package)
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
    deb=$(find "$work/package" -maxdepth 1 -name 'quorvane_*.deb' | head -n 1)
    [ -n "$deb" ] || { echo "no package built"; exit 1; }
    dpkg-deb -x "$deb" "$root"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in qt6-qpa-plugins fonts-liberation2 libqt6widgets6; do
        case ", $depends," in
        *", $needed"[\ ,]*) ;;
        *) echo "the package does not depend on $needed: $depends"; status=1 ;;
        esac
    done
    ;;
*)
    echo "usage: check-install.sh install|package BUILD_DIRECTORY" >&2
    exit 2
    ;;
esac
expect() {
    if [ ! -f "$root$1" ]; then
        echo "missing: $1"
        status=1
    fi
}
expect /usr/bin/quorvane
expect /usr/share/applications/org.quorvane.Quorvane.desktop
expect /usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml
for size in 16 32 48 64 128; do
    expect "/usr/share/icons/hicolor/${size}x${size}/apps/org.quorvane.Quorvane.png"
done
[ -x "$root/usr/bin/quorvane" ] || { echo "not executable: /usr/bin/quorvane"; status=1; }

# Nothing else: no libraries, headers or tools of the build.
unexpected=$(cd "$root" && find . -type f | sed 's|^\.||' | grep -v \
    -e '^/usr/bin/quorvane$' \
    -e '^/usr/share/applications/org\.quorvane\.Quorvane\.desktop$' \
    -e '^/usr/share/metainfo/org\.quorvane\.Quorvane\.metainfo\.xml$' \
    -e '^/usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/org\.quorvane\.Quorvane\.png$' || true)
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
desktop-file-validate "$root/usr/share/applications/org.quorvane.Quorvane.desktop" || status=1
appstreamcli validate --no-net --explain \
    "$root/usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml" >/dev/null || status=1
grep -q '<launchable type="desktop-id">org.quorvane.Quorvane.desktop</launchable>' \
    "$root/usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml" || { echo "launchable"; status=1; }
grep -qx 'Icon=org.quorvane.Quorvane' \
    "$root/usr/share/applications/org.quorvane.Quorvane.desktop" || { echo "icon name"; status=1; }
grep -qx 'Exec=quorvane' \
    "$root/usr/share/applications/org.quorvane.Quorvane.desktop" || { echo "exec"; status=1; }

exit $status
