#!/usr/bin/env bash
# Under a window manager that draws frames, the magnifier switched on stands
# right above the main window, frame to frame: it never covers the main
# window's title bar, from its very first placement on.
set -euo pipefail
WITH_WINDOW_MANAGER=1 source "$(dirname "$0")/desktop.sh"
start_program "$1"
wait_for_windows 1
main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
# Low enough on the screen that the magnifier fits above it.
xdotool windowmove "$main" 100 400
sleep 0.5

# Outer top and bottom of a window: its client area plus the frame's extents,
# once the window manager has framed it.
frame_edges() {
  local id=$1 extents="" top bottom
  for _ in $(seq 100); do
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null || true)
    [[ $extents == *=* ]] && break
    sleep 0.1
  done
  if [[ $extents != *=* ]]; then
    echo "window $id was never framed ($extents); openbox printed:" >&2
    cat "$work/openbox.log" >&2
    return 1
  fi
  read -r _ _ top bottom < <(sed 's/.*= //; s/,//g' <<<"$extents")
  eval "$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^\(X\|Y\|HEIGHT\)=/\1=/p')"
  echo "$((Y - top)) $((Y + HEIGHT + bottom)) $top"
}

xdotool mousemove --window "$main" 790 85 click 1 # the option cbZoomIn
wait_for_windows 2
sleep 1
zoom=$(xdotool search --onlyvisible --pid "$program_pid" | grep -v "^$main$" | sed -n 1p)
main_edges=$(frame_edges "$main")
zoom_edges=$(frame_edges "$zoom")
read -r main_top _ main_titlebar <<<"$main_edges"
read -r zoom_top zoom_bottom _ <<<"$zoom_edges"
echo "main window outer top $main_top (title bar $main_titlebar px), magnifier outer $zoom_top to $zoom_bottom"
if [[ $main_titlebar -le 0 ]]; then echo "the window manager drew no frame"; exit 1; fi
if [[ $zoom_bottom -ne $main_top ]]; then
  echo "the magnifier's bottom edge ($zoom_bottom) does not meet the main window's top edge ($main_top)"
  exit 1
fi
echo "magnifier placed frame to frame above the main window"
