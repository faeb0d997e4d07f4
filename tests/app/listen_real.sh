#!/usr/bin/env bash
# A page listened to in the real program on a desktop (Xvfb, openbox) with
# the embedded synth on JACK at 256 frames: the studio opens on a page of
# quarters and halves (a run waiting for the learner), Ctrl+L plays it on
# the learner's instrument (a xylophone, row 18: each note's attack rises
# clear of the last one's decay), and a listener on the program's audio
# output finds where each note starts
# (the JACK period where its sound rises). Each onset heard must come within
# a period of its schedule, as the program logs the schedule on the
# monotonic clock (each note heard at the speakers the output's latency after
# the synth's ports), and as many onsets must be heard as were scheduled.
# VELMORA_DEBUG=1 makes the program log each note of the page heard.
set -euo pipefail
program=$1
listener=$2
export WITH_WINDOW_MANAGER=1
source "$(dirname "$0")/desktop.sh"
mkdir -p "$work/.config/velmora"
cat >"$work/.config/velmora/velmora.conf" <<'CONF'
[General]
studioStaves=treble
studioKey=0
studioPhrases=true
runLevel=0
runRhythm=true
runRhythmLevel=1
runMeter=4/4
runBars=4
runInTime=false
runTempo=120
runMetronome=false
instrumentRow=18
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program"
wait_for_windows 1

"$listener" ListenListener velmora >"$work/onsets.log" 2>&1 &
desktop_pids+=($!)
wait_for 'grep -q "^ready" "$work/onsets.log"'

main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+r
wait_for '[[ $(visible_windows) -ge 2 ]]'
wait_for 'grep -q "^velmora: studio phrase: " "$work/err.log"'
studio=$(xdotool search --onlyvisible --name "Reading studio" | sed -n 1p)
xdotool windowactivate --sync "$studio" key --clearmodifiers ctrl+l
wait_for 'grep -q "^velmora: listen: what is written" "$work/err.log"'
wait_for 'grep -q "^velmora: listen: over" "$work/err.log"' 300
sleep 0.5

latency_ms=$(sed -n 's/^velmora: listen: what is written.*, heard \([0-9]*\) ms after the sound.s ports$/\1/p' "$work/err.log" | sed -n 1p)
# Each onset's time in microseconds (a chord's keys are one).
mapfile -t due < <(sed -n 's/^velmora: listen: note [0-9]* key [0-9]* at \([0-9]*\) ms for .*/\1/p' "$work/err.log" | sort -n | uniq |
  awk '{ printf "%.0f\n", $1 * 1000 }')
mapfile -t onsets < <(sed -n 's/^onset //p' "$work/onsets.log")
echo "${#due[@]} onsets scheduled, ${#onsets[@]} heard; the sound heard ${latency_ms} ms after the synth's ports"
(( ${#due[@]} >= 4 )) || { echo "too short a page"; cat "$work/err.log"; exit 1; }
[[ ${#onsets[@]} -eq ${#due[@]} ]] || { echo "heard ${onsets[*]}; scheduled ${due[*]}"; exit 1; }
period_us=5333
errors=()
for i in "${!due[@]}"; do
  # At the ports the note is due its latency before it is heard; the period
  # that carries it starts at most a period before that, and the listener,
  # which hears a note's rise period by period, may take the next (1 ms more
  # for the log's whole milliseconds).
  at_port=$(( due[i] - latency_ms * 1000 ))
  off=$(( onsets[i] - at_port ))
  (( off <= period_us + 1000 && off >= -period_us - 1000 )) || { echo "onset $((i + 1)) heard in the period at $off µs from its time at the ports: more than a period off"; exit 1; }
  errors+=("$off")
done
[[ ${#errors[@]} -eq ${#due[@]} ]] || { echo "${#errors[@]} of ${#due[@]} onsets checked"; exit 1; }
echo "each onset's period against its time at the ports (µs): ${errors[*]}"
echo "a page listened to on JACK: every onset heard within a period of its schedule"
