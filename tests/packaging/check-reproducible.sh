#!/bin/sh
# Builds the Debian package twice more, each time from a fresh copy of the
# sources in a folder of its own (the two folders' paths differ in length
# too), with the settings of the build tree that made the reference package,
# and fails unless the three packages are the same bytes. Where they are not,
# it names the members of the package and the files in them that differ, and
# shows diffoscope's report where diffoscope is installed.
#
#   check-reproducible.sh SOURCE_DIRECTORY BUILD_DIRECTORY [JOBS]
#
# BUILD_DIRECTORY holds the reference package, as make package leaves it.
# SOURCE_DATE_EPOCH is taken from the environment, or from
# scripts/source-date-epoch, and is the same for all three. The copies hold
# what git knows of the sources (committed, changed or new, less what
# .gitignore leaves out), or outside git every file but the build trees; they
# are configured with the package preset, the program and the driver alone.
set -eu
[ $# -ge 2 ] && [ $# -le 3 ] ||
    { echo "usage: check-reproducible.sh SOURCE_DIRECTORY BUILD_DIRECTORY [JOBS]" >&2; exit 2; }
source=$(cd "$1" && pwd -P)
build=$(cd "$2" && pwd -P)
jobs=${3:-$(nproc 2>/dev/null || echo 2)}

reference=$(ls -t "$build"/quorvane_*.deb 2>/dev/null | head -n 1)
[ -n "$reference" ] || { echo "no package in $build: run make package first"; exit 1; }
[ -f "$build/CMakeCache.txt" ] || { echo "$build is not a configured build tree"; exit 1; }
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$("$source/scripts/source-date-epoch" "$source")
fi
export SOURCE_DATE_EPOCH

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The reference's settings: every text setting of the project (the About
# window's texts, the addresses, the maintainer), as its cache holds them.
# They become the arguments of both configurations.
set --
while IFS= read -r entry; do
    set -- "$@" "-D$entry"
done <<EOF
$(sed -n 's/^\(QUORVANE_[A-Z0-9_]*\):STRING=/\1=/p' "$build/CMakeCache.txt")
EOF

# Copies the sources into $1.
copy_sources() {
    mkdir -p "$1"
    if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        # A file git knows but the tree no longer has is left out.
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$1"
    else
        (cd "$source" && tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - .) |
            tar -xf - -C "$1"
    fi
}

# Configures the copy in $1 with the settings that follow, builds it and
# packages it, the log in $1.log.
build_package() {
    directory=$1
    shift
    (
        cd "$directory" && cmake --preset package "$@" &&
            cmake --build build-package --parallel "$jobs" &&
            cd build-package && cpack -G DEB
    ) >"$directory.log" 2>&1
}

first="$work/one/quorvane"
second="$work/a-second-folder/with-a-longer-path/quorvane-copy"
copy_sources "$first"
copy_sources "$second"
# Both at once.
build_package "$first" "$@" &
first_pid=$!
build_package "$second" "$@" &
second_pid=$!
status=0
wait "$first_pid" || { echo "the build in $first failed:"; tail -n 40 "$first.log"; status=1; }
wait "$second_pid" || { echo "the build in $second failed:"; tail -n 40 "$second.log"; status=1; }
[ $status -eq 0 ] || exit 1

name=$(basename "$reference")
for copy in "$first" "$second"; do
    [ -f "$copy/build-package/$name" ] ||
        { echo "the build in $copy made no $name:"; ls "$copy/build-package"/*.deb; exit 1; }
done

# Names what differs between the packages $1 and $2.
explain() {
    a="$work/explain/a" b="$work/explain/b"
    rm -rf "$work/explain"
    mkdir -p "$a" "$b"
    (cd "$a" && ar x "$1")
    (cd "$b" && ar x "$2")
    members_a=$(ar t "$1") members_b=$(ar t "$2")
    if [ "$members_a" != "$members_b" ]; then
        echo "  the members differ:" $members_a "/" $members_b
    fi
    same_members=1
    for member in $members_a; do
        [ -f "$b/$member" ] || continue
        cmp -s "$a/$member" "$b/$member" && continue
        same_members=0
        echo "  member $member differs"
        case $member in
        *.tar*)
            mkdir "$a/$member.d" "$b/$member.d"
            tar -xf "$a/$member" -C "$a/$member.d"
            tar -xf "$b/$member" -C "$b/$member.d"
            diff -rq "$a/$member.d" "$b/$member.d" 2>&1 |
                sed -e "s|$a/$member.d/*|./|g" -e "s|$b/$member.d/*|./|g" \
                    -e 's|^Files \(.*\) and .* differ$|    \1 differs|' \
                    -e 's|^Only in \(.*\)|    only in one package: \1|' || true
            # The archive's own records of the files: dates, owners, modes,
            # order.
            tar -tvf "$a/$member" --full-time >"$work/explain/list-a"
            tar -tvf "$b/$member" --full-time >"$work/explain/list-b"
            if ! cmp -s "$work/explain/list-a" "$work/explain/list-b"; then
                echo "    the records of the files (date, owner, mode or order) differ:"
                diff "$work/explain/list-a" "$work/explain/list-b" | grep '^[<>]' |
                    head -n 20 | sed 's/^/      /' || true
            fi
            ;;
        esac
    done
    if [ $same_members -eq 1 ] && [ "$members_a" = "$members_b" ]; then
        echo "  the same members; the archive's headers differ (dates, owners, modes):"
        ar tv "$1" | sed 's/^/    /'
        ar tv "$2" | sed 's/^/    /'
    fi
    if command -v diffoscope >/dev/null 2>&1; then
        echo "  diffoscope:"
        diffoscope --no-progress "$1" "$2" 2>&1 | head -n 300 | sed 's/^/    /' || true
    fi
}

status=0
for copy in "$first" "$second"; do
    if ! cmp -s "$reference" "$copy/build-package/$name"; then
        echo "$name from $copy is not the bytes of $reference:"
        explain "$reference" "$copy/build-package/$name"
        status=1
    fi
done
if [ $status -eq 0 ]; then
    echo "$name: the same bytes from $build and from two copies in other folders" \
        "(SOURCE_DATE_EPOCH $SOURCE_DATE_EPOCH, sha256 $(sha256sum "$reference" | cut -d ' ' -f 1))"
fi
exit $status
