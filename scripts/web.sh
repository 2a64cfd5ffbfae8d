#!/usr/bin/env bash
# Builds the web page into build/web: the WebAssembly core (Debian's emscripten)
# and the page's files. Installs what is missing first. With --test it then runs
# the browser tests in Debian's headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=0
for arg in "$@"; do
  case "$arg" in
    --test) run_tests=1 ;;
    *) echo "usage: scripts/web.sh [--test]" >&2; exit 2 ;;
  esac
done

# Node.js may come from elsewhere than Debian (and Debian's npm would clash
# with such a build): only a missing command is installed.
extra=()
command -v node >/dev/null || extra+=(nodejs)
command -v npm >/dev/null || extra+=(npm)
bash scripts/setup.sh "${extra[@]}"

# Debian's em++ looks for its JavaScript modules (acorn) on Debian's module path,
# which a Node.js from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

out=build/web
exports=(malloc free miravel_mineral_count miravel_mineral_name miravel_mineral_title miravel_mineral_group
  miravel_mineral_field_text miravel_find_mineral miravel_two_v_text miravel_strict_number miravel_check_field
  miravel_check_thickness miravel_check_quality miravel_cint
  miravel_set_field miravel_field miravel_set_drawing miravel_set_colour miravel_draw_isogyres
  miravel_draw_colour_rows miravel_overlay miravel_readout miravel_look_down_applies miravel_look_down
  miravel_diagonal miravel_drag_begin miravel_drag_move)
exported=$(printf '_%s,' "${exports[@]}")
# The figure core, the catalogue, and the two plain helpers of the desktop's
# colour window that the page shares: the stage drag and the readout's text.
# The x86 vector-lane kernels stay out: WebAssembly takes the one-point path.
optics=()
for f in src/optics/*.cpp; do case "$f" in src/optics/*_lanes.cpp) ;; *) optics+=("$f") ;; esac; done
sources=(web/api/*.cpp src/text/*.cpp "${optics[@]}" src/minerals/*.cpp
  src/render/{angle_text,circle_drawing,colour_figure,colour_melatopes,colour_pixel,colour_readout,draw_figure,enlarged_figure,figure_caption}.cpp
  src/render/{figure_inputs,figure_overlay,grid_scan,view_surface}.cpp
  src/ui/stage_drag.cpp src/ui/readout_text.cpp)

rm -rf "$out"
mkdir -p "$out"
# The figure code's rules hold here too: IEEE arithmetic as written, no fused
# multiply-adds, no fast-math. The library parts that Debian's libc++ lacks come
# from the force-included compatibility header. The page's workers load the
# same module as the page.
em++ -O2 -std=c++20 -ffp-contract=off -fno-fast-math -Wall -Wextra -Wpedantic -Werror \
  -Isrc -I. -include web/compat/libcxx_compat.h "${sources[@]}" \
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createMiravel -sENVIRONMENT=web,worker -sALLOW_MEMORY_GROWTH=1 \
  -sEXPORTED_FUNCTIONS="${exported%,}" \
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8 \
  -o "$out/miravel.js"
cp web/index.html web/style.css web/sw.js "$out/"
cp packaging/icons/miravel.svg "$out/icon.svg"
cp -r web/js "$out/"

size=$(find "$out" -type f -printf "%s\n" | awk "{ s += \$1 } END { print s }")
echo "Built $out ($size bytes). Serve it with:"
echo "  python3 -m http.server -d $out    # then open http://localhost:8000/"

if [ "$run_tests" = 1 ]; then
  # The tests hold the page's pictures to miravel-render's, from the release build.
  render=build/release/tools/render/miravel-render
  if [ ! -x "$render" ]; then
    cmake --preset release
    cmake --build --preset release --target miravel-render
  fi
  cd tests/web
  npm ci --no-audit --no-fund
  # One file at a time: the frame rate is measured without the other file's browser beside it.
  node --test --test-concurrency=1 page.test.js figures.test.js
fi
