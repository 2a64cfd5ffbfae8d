#!/usr/bin/env bash
# Draws every picture in docs/ again from the program itself: the figures,
# chart and rotation with miravel-render, the windows as a user sees them
# under Xvfb and openbox (driven with xdotool, captured with ImageMagick's
# import), and the web page in headless Chromium.
#
#   scripts/docs-pictures.sh [PICTURE...]   all pictures, or the named ones
#                                           (figure chart windows web ...)
#
# Installs what is missing, builds the release preset and the web page, and
# leaves the repository's other files alone.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh xvfb xauth x11-utils imagemagick xdotool openbox >/dev/null
# MIRAVEL_PRESET chooses the build (release unless told).
preset=${MIRAVEL_PRESET:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" >/dev/null
render=$root/build/$preset/tools/render/miravel-render
miravel=$root/build/$preset/src/app/miravel
scratch=$(mktemp -d)
xpid=
wmpid=
cleanup() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# The pictures miravel-render draws: name, then its arguments.
figure() {
  "$render" --mineral quartz --indices --gray --quality 2 -o "$scratch/a.png" >/dev/null
  "$render" --mineral diopside --gray --quality 2 --rotation 140 -o "$scratch/b.png" >/dev/null
  "$render" --mineral kyanite --phi 40 --theta 35 --rotation 20 --quality 2 -o "$scratch/c.png" >/dev/null
  /usr/bin/convert "$scratch/a.png" "$scratch/b.png" "$scratch/c.png" +append docs/figure.png
}
colour_quartz_gypsum() {
  "$render" --mineral quartz --colour --plate gypsum -o docs/colour-quartz-gypsum.png >/dev/null
}
colour_calcite() {
  "$render" --mineral calcite --look-down optic-axis --colour -o docs/colour-calcite.png >/dev/null
}
colour_objective() {
  "$render" --mineral muscovite --colour --look-down bxa --diagonal --objective 0.85 --thickness 150 \
    --labels --size 400 -o docs/colour-objective.png >/dev/null
}
chart() {
  "$render" --chart --mineral muscovite -o docs/chart.png >/dev/null
}
rotation() {
  "$render" --mineral muscovite --look-down bxa --diagonal --animate 36 --size 240 -o docs/rotation.gif >/dev/null
}

# A desktop of its own for the window pictures.
start_desktop() {
  [ -n "$xpid" ] && return
  local d=90
  while [ -e /tmp/.X$d-lock ] || [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
  Xvfb :$d -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xpid=$!
  # A settings folder of its own: the colour window starts as on a new machine.
  export DISPLAY=:$d DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$scratch/xdg XDG_CONFIG_HOME=$scratch/config
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  openbox --sm-disable >/dev/null 2>&1 &
  wmpid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
}
window_of() { xdotool search --sync --onlyvisible --name "^$1 Window - Miravel\$" | head -n 1; }
# The window's frame on the screen as "x y width height".
frame_of() {
  local id=$1 x y w h
  x=$(xwininfo -id "$id" | sed -n 's/ *Absolute upper-left X: *//p')
  y=$(xwininfo -id "$id" | sed -n 's/ *Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$id" | sed -n 's/ *Width: *//p')
  h=$(xwininfo -id "$id" | sed -n 's/ *Height: *//p')
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
# The smallest rectangle around the frames of the windows titled $@, cut out of
# a screenshot into file $1.
shoot_windows() {
  local file=$1
  shift
  local x0=100000 y0=100000 x1=0 y1=0 x y w h
  for title in "$@"; do
    read -r x y w h < <(frame_of "$(window_of "$title")")
    ((x < x0)) && x0=$x
    ((y < y0)) && y0=$y
    ((x + w > x1)) && x1=$((x + w))
    ((y + h > y1)) && y1=$((y + h))
  done
  /usr/bin/import -window root "$scratch/screen.png"
  /usr/bin/convert "$scratch/screen.png" -crop $((x1 - x0))x$((y1 - y0))+$x0+$y0 +repage "$file"
}
# Starts the program with the given environment and waits for its windows.
start_program() {
  env "$@" "$miravel" >/dev/null 2>&1 &
  program=$!
  window_of Operate >/dev/null
  window_of View >/dev/null
  sleep 0.5
}
stop_program() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
}
# A catalogue mineral through Option ▸ Load Mineral Data, by the access keys
# of its group and entry.
load_mineral() {
  local operate
  operate=$(window_of Operate)
  xdotool windowactivate --sync "$operate"
  xdotool key --delay 150 alt+o l "$1" "$2"
  sleep 0.5
}
# The stage rotation typed into its field (right of the scroll bar's foot),
# which draws the figure as the field is left; $2 is the scale factor.
type_rotation() {
  local scale=${2:-1}
  xdotool mousemove --window "$(window_of Operate)" $((150 * scale)) $((308 * scale + 42 * (scale - 1))) click 1
  xdotool key ctrl+a
  xdotool type "$1"
  xdotool key Tab
  sleep 1
}
windows() {
  start_desktop
  start_program
  load_mineral i d # Inosilicates ▸ Diopside
  type_rotation 30
  shoot_windows docs/windows.png Operate Data View
  stop_program
}
windows_scale2() {
  start_desktop
  start_program QT_SCALE_FACTOR=2
  load_mineral n o # Nesosilicates ▸ Olivine
  type_rotation 30 2
  shoot_windows docs/windows-scale2.png Operate Data View
  stop_program
}

# The colour window with its labels: muscovite down its acute bisectrix at the
# 45° position with the gypsum plate, set through the menus as a user would,
# the readout showing a point under the cursor; the window's client area only.
colour_window_labels() {
  start_desktop
  start_program
  local operate view colour
  operate=$(window_of Operate)
  view=$(window_of View)
  xdotool windowactivate --sync "$operate"
  xdotool key --delay 150 alt+o a # Option ▸ Auto view
  load_mineral p m                # Phyllosilicates ▸ Muscovite
  xdotool mousemove --window "$view" 150 150 click 3
  sleep 0.3
  xdotool key o # Colour window
  colour=$(window_of Colour)
  xdotool windowsize --sync "$colour" 622 810
  xdotool windowactivate --sync "$colour"
  xdotool key --delay 200 alt+v d a # View ▸ Look down ▸ Acute bisectrix
  xdotool key --delay 200 alt+v d 4 # View ▸ Look down ▸ 45° position
  xdotool key --delay 200 alt+m p g # Microscope ▸ Accessory plate ▸ Gypsum
  sleep 1
  xdotool mousemove --window "$colour" 420 250
  sleep 1
  /usr/bin/import -window "$colour" docs/colour-window-labels.png
  stop_program
}

# The thin section window twice: granite between crossed polars with a grain
# clicked to the centre, the readout showing the grain under the cursor; then
# the Bertrand lens swung in, the eyepiece showing that grain's figure.
thin_section() {
  start_desktop
  start_program
  local view colour section
  view=$(window_of View)
  xdotool mousemove --window "$view" 150 150 click 3
  sleep 0.3
  xdotool key o # Colour window
  colour=$(window_of Colour)
  xdotool windowactivate --sync "$colour"
  xdotool key --delay 200 alt+v t # View ▸ Thin section
  section=$(window_of "Thin Section")
  xdotool windowmove --sync "$section" 180 30
  sleep 1
  xdotool mousemove --window "$section" 359 350 click 1 # centres a grain
  sleep 0.5
  xdotool mousemove --window "$section" 284 280
  sleep 1
  shoot_windows "$scratch/section.png" "Thin Section"
  xdotool key b # Bertrand lens
  sleep 1.5
  shoot_windows "$scratch/lens.png" "Thin Section"
  /usr/bin/convert "$scratch/section.png" "$scratch/lens.png" +append docs/thin-section.png
  stop_program
}

web() {
  bash scripts/web.sh >/dev/null
  (cd tests/web && npm ci --no-audit --no-fund >/dev/null)
  # A phone (at twice its CSS pixels, to keep the file small), a laptop and a
  # lecture hall's projector.
  local link='mineral=muscovite&look-down=bxa&diagonal&plate=gypsum&labels'
  node scripts/web-screenshot.mjs "$root/build/web" docs/web-phone.png 390x844@2 "$link"
  node scripts/web-screenshot.mjs "$root/build/web" docs/web-laptop.png 1440x900 "$link"
  node scripts/web-screenshot.mjs "$root/build/web" docs/web-projector.png 1920x1080 "$link"
  # The thin section under the figures, with the gypsum plate in.
  node scripts/web-screenshot.mjs "$root/build/web" docs/web-section.png 1440x900 'plate=gypsum' thin-section
}

all=(figure colour_quartz_gypsum colour_calcite colour_objective chart rotation windows windows_scale2
  colour_window_labels thin_section web)
wanted=("$@")
[ ${#wanted[@]} -eq 0 ] && wanted=("${all[@]}")
for name in "${wanted[@]}"; do
  name=${name//-/_}
  if ! declare -F "$name" >/dev/null; then
    echo "no picture called $name; the pictures: ${all[*]}" >&2
    exit 2
  fi
  echo "== $name"
  "$name"
done
