#!/usr/bin/env bash
# Renders the icon's PNGs from packaging/icons/miravel.svg. The PNGs are
# committed, so only whoever changes the SVG runs this; it needs rsvg-convert
# (librsvg2-bin) and ImageMagick's convert (imagemagick).
#
# The 32 x 32 picture is the one the windows show: sixteen colours at most in a
# 4-bit palette, with on/off transparency instead of an alpha ramp.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"

for tool in rsvg-convert convert; do
  command -v "$tool" >/dev/null || { echo "make-icons.sh: $tool is missing" >&2; exit 1; }
done

for size in 16 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" miravel.svg --output "miravel-$size.png"
done

rsvg-convert --width 32 --height 32 miravel.svg |
  convert png:- -strip -channel A -threshold 50% +channel +dither -colors 16 \
    -define png:bit-depth=4 PNG8:miravel-32.png
