#!/usr/bin/env bash
# Answering on an instrument in the real program on a desktop (Xvfb,
# openbox) with the synth on a JACK server: with "listenToInstrument" set the
# program opens velmora:microphone; the studio, opened with Ctrl+R, asks a
# note; a client playing a violin into the microphone answers it with a wrong
# note, and the next question with the right one.
# VELMORA_DEBUG=1 makes the program log each note heard and each judgement.
set -euo pipefail
program=$1
player=$2
export WITH_WINDOW_MANAGER=1
source "$(dirname "$0")/desktop.sh"
mkdir -p "$work/.config/velmora"
cat >"$work/.config/velmora/velmora.conf" <<'CONF'
[General]
listenToInstrument=true
instrumentPreset=violin
studioStaves=treble
studioKey=0
studioRangeTreble=G4-G5
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program"
wait_for_windows 1
wait_for 'grep -q "^velmora: listening to JACK: system:capture_1" "$work/err.log"' 150

mkfifo "$work/instrument"
"$player" velmora:microphone 40 <"$work/instrument" >"$work/player.log" 2>&1 &
desktop_pids+=($!)
exec 3>"$work/instrument"
echo connect >&3
wait_for 'grep -q "^connected" "$work/player.log"' 150

main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+r
wait_for 'grep -q "^velmora: studio question: treble C major: " "$work/err.log"' 150
wait_for '[[ $(visible_windows) -ge 2 ]]' 150
sleep 0.5 # the studio becomes the active window
asked=$(sed -n 's/^velmora: studio question: treble C major: //p' "$work/err.log" | tail -n 1)
note=$(midi "$asked")
echo "play $((note + 1))" >&3 # a semitone off: wrong
wait_for 'grep -q "^velmora: studio judged wrong" "$work/err.log"' 150
wait_for '[[ $(grep -c "^velmora: studio question: " "$work/err.log") -ge 2 ]]' 150 # the next question
sleep 1.2 # the wrong note dies away
asked=$(sed -n 's/^velmora: studio question: treble C major: //p' "$work/err.log" | tail -n 1)
echo "play $(midi "$asked")" >&3
wait_for 'grep -q "^velmora: studio judged right" "$work/err.log"' 150
grep "^velmora: heard" "$work/err.log"
echo quit >&3
exec 3>&-
echo "a note asked in the studio answered on a violin through velmora:microphone: a wrong note, then the right one"
