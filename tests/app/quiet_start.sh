#!/usr/bin/env bash
# The real program started as a learner starts it: a desktop (Xvfb), a working
# sound server and no MIDI keyboard. It must show its window and nothing else
# (no message box), and print nothing.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
start_program "$1"
wait_for_windows 1
# The devices open right after the first frame; a box would follow at once.
sleep 2
count=$(visible_windows)
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

status=0
if [[ $count -ne 1 ]]; then echo "expected the main window alone, saw $count windows"; status=1; fi
if [[ -s "$work/out.log" || -s "$work/err.log" ]]; then
  echo "a normal start printed:"; cat "$work/out.log" "$work/err.log"; status=1
fi
[[ $status -eq 0 ]] && echo "quiet start: one window, nothing printed"
exit $status
