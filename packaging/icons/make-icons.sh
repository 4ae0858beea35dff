#!/bin/sh
# Derives the installed hicolor icons from the window icon
# (src/ui/icons/quorvane.png, 32 x 32): whole multiples by pixel doubling,
# 48 x 48 by tripling and halving, 16 x 16 by averaging. Needs ImageMagick;
# run it after changing the window icon and commit the results, the build
# uses the committed files.
set -eu
here=$(dirname "$0")
source="$here/../../src/ui/icons/quorvane.png"
id=org.quorvane.Quorvane

icon() {
    size=$1
    shift
    mkdir -p "$here/${size}x${size}"
    convert "$source" -background none "$@" -strip "PNG32:$here/${size}x${size}/$id.png"
}

icon 16 -filter box -resize 16x16
icon 32
icon 48 -filter point -resize 96x96 -filter box -resize 48x48
icon 64 -filter point -resize 64x64
icon 128 -filter point -resize 128x128
