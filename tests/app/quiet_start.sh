#!/usr/bin/env bash
# The real program started as a learner starts it: a desktop (Xvfb), a working
# sound server (JACK on its dummy driver) and no MIDI keyboard. It must show its
# window and nothing else (no message box), and print nothing.
set -euo pipefail
program=$1
work=$(mktemp -d)
name="velmora-quiet-$$"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

export JACK_DEFAULT_SERVER=$name JACK_NO_START_SERVER=1
jackd -n "$name" -r -d dummy -r 48000 -p 128 >"$work/jackd.log" 2>&1 &
pids+=($!)
jack_wait -s "$name" -w -t 10 >/dev/null 2>&1

display=":$((100 + $$ % 800))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done

mkdir -m 700 "$work/runtime"
env -u VELMORA_MIDI_API -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
  "$program" >"$work/out.log" 2>"$work/err.log" &
velmora=$!
pids+=($velmora)

windows() { DISPLAY=$display xdotool search --onlyvisible --pid "$velmora" 2>/dev/null | wc -l; }
for _ in $(seq 100); do [[ $(windows) -ge 1 ]] && break; sleep 0.1; done
# The devices open right after the first frame; a box would follow at once.
sleep 2
count=$(windows)
kill "$velmora"
wait "$velmora" 2>/dev/null || true

status=0
if [[ $count -ne 1 ]]; then echo "expected the main window alone, saw $count windows"; status=1; fi
if [[ -s "$work/out.log" || -s "$work/err.log" ]]; then
  echo "a normal start printed:"; cat "$work/out.log" "$work/err.log"; status=1
fi
[[ $status -eq 0 ]] && echo "quiet start: one window, nothing printed"
exit $status
