# A learner's desktop for end-to-end checks of the real program, sourced by
# the scripts beside it: a JACK server on its dummy driver (a working sound
# output), an Xvfb screen and, with WITH_WINDOW_MANAGER=1, openbox drawing
# window frames. Everything started here ends with the script.
work=$(mktemp -d)
desktop_pids=()
# Ended newest first, each waited for: the program leaves the JACK server
# before the server goes, so no client is left behind in shared memory.
cleanup() {
  for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
    kill "${desktop_pids[i]}" 2>/dev/null || true
    wait "${desktop_pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Named after the script, the same at every run: a server that goes without
# leaving JACK's registry of servers (eight places) gives its place back to
# the next server of its name, never to one of another.
# Another run of the same script (a second checkout) may hold the name: a server
# that answers is only ours while our jackd still runs, else the next name is tried.
export JACK_NO_START_SERVER=1
# Realtime scheduling where the system allows it, as on a desktop: a client late
# for a period loses that period's MIDI events. At 128 frames a period these
# virtual machines are late often enough under load to lose keys; at 256 none were lost.
started=no
for slot in "" -1 -2; do
  export JACK_DEFAULT_SERVER="velmora-desktop-$(basename "$0" .sh)$slot"
  for mode in -R -r; do
    jackd -n "$JACK_DEFAULT_SERVER" "$mode" -d dummy -r 48000 -p 256 >>"$work/jackd.log" 2>&1 &
    jackd_pid=$!
    if jack_wait -s "$JACK_DEFAULT_SERVER" -w -t 10 >/dev/null 2>&1 && sleep 0.2 && kill -0 "$jackd_pid" 2>/dev/null; then
      started=yes; desktop_pids+=($jackd_pid); break 2
    fi
    kill "$jackd_pid" 2>/dev/null || true; wait "$jackd_pid" 2>/dev/null || true
  done
done
[[ $started == yes ]] || { echo "the JACK server did not start:"; cat "$work/jackd.log"; exit 1; }

# Xvfb picks a free display itself: a number derived from our pid could meet
# a screen (or its lock file) left by another run.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
desktop_pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# The screen answers before anything connects to it (on a busy machine a
# client sent at once was seen to find no display).
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if [[ ${WITH_WINDOW_MANAGER:-0} == 1 ]]; then
  # openbox's first start on a fresh machine may wait for the font cache;
  # one that gives up at once is started again.
  wm_ready=no
  for _attempt in 1 2 3; do
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    desktop_pids+=($openbox_pid)
    for _ in $(seq 300); do
      if [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; then wm_ready=yes; break; fi
      kill -0 "$openbox_pid" 2>/dev/null || break
      sleep 0.1
    done
    [[ $wm_ready == yes ]] && break
    sleep 0.5
  done
  [[ $wm_ready == yes ]] || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }
fi
mkdir -m 700 "$work/runtime"

# Starts the program as a learner would; its pid in $program_pid.
start_program() {
  env -u VELMORA_MIDI_API -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
    "$@" >"$work/out.log" 2>"$work/err.log" &
  program_pid=$!
  desktop_pids+=($program_pid)
}
# Waits until the shell condition $1 holds, for up to $2 tenths of a second
# (10 s by default); else shows what the program printed and ends the test.
wait_for() {
  for _ in $(seq "${2:-100}"); do eval "$1" && return 0; sleep 0.1; done
  echo "timed out waiting for: $1"; cat "$work/err.log"; exit 1
}
# The MIDI number of a white key written as a letter and an octave (A4: 69).
midi() {
  local note=$1 letters=CDEFGAB steps=(0 2 4 5 7 9 11)
  local prefix=${letters%%"${note:0:1}"*}
  echo $((12 * (${note:1:1} + 1) + steps[${#prefix}]))
}
# A MIDI keyboard on JACK (midi_sender $1, as client $2) reading its commands
# from $work/keys, held open on descriptor 3, until the program is connected
# to it. The sender waits 5 s at a time; a busy machine may take longer, and
# one plug-in missed is plugged in again.
start_keyboard() {
  mkfifo "$work/keys"
  "$1" "$2" <"$work/keys" >"$work/sender.log" 2>&1 &
  desktop_pids+=($!)
  exec 3>"$work/keys"
  for attempt in 1 2 3 4 5 6; do
    echo await-connection >&3
    wait_for '[[ $(grep -c "^connected" "$work/sender.log") -ge '"$attempt"' ]]'
    grep -q "^connected [1-9]" "$work/sender.log" && return 0
    [[ $attempt == 3 ]] && echo replug >&3
  done
  echo "the program never connected to the keyboard:"; cat "$work/sender.log" "$work/err.log"; exit 1
}
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
wait_for_windows() {
  for _ in $(seq 100); do [[ $(visible_windows) -ge $1 ]] && return 0; sleep 0.1; done
  echo "the program showed fewer than $1 windows; it printed:"; cat "$work/err.log"; return 1
}
