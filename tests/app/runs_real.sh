#!/usr/bin/env bash
# A sight-reading run in the real program on a desktop (Xvfb, openbox) with a
# working synth and a MIDI keyboard on JACK: the studio opened with Ctrl+R in
# phrase mode starts a run of one line; a wrong key first, then the line's
# notes in order; the run ends with four notes read and one miss.
# VELMORA_DEBUG=1 makes the program log each phrase and each note judged.
set -euo pipefail
program=$1
sender=$2
export WITH_WINDOW_MANAGER=1
source "$(dirname "$0")/desktop.sh"
mkdir -p "$work/.config/velmora"
cat >"$work/.config/velmora/velmora.conf" <<'CONF'
[General]
studioStaves=treble
studioKey=0
studioPhrases=true
runLength=4
runLevel=0
runLines=1
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program"
wait_for_windows 1

start_keyboard "$sender" RunKeyboard

main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+r
wait_for 'grep -q "^velmora: studio phrase: treble: " "$work/err.log"'
wait_for '[[ $(visible_windows) -ge 2 ]]'
sleep 0.5 # the studio becomes the active window
read -r -a line <<<"$(sed -n 's/^velmora: studio phrase: treble: //p' "$work/err.log" | sed -n 1p)"
[[ ${#line[@]} -eq 4 ]] || { echo "not a line of four: ${line[*]}"; cat "$work/err.log"; exit 1; }
strike() { echo "send 144 $1 90" >&3; sleep 0.15; echo "send 128 $1 0" >&3; sleep 0.15; }
first=$(midi "${line[0]}")
strike $((first == 61 ? 62 : 61)) # a black key: in no line of C major
wait_for 'grep -q "^velmora: studio run: line 1, note 1 missed" "$work/err.log"'
for note in "${line[@]}"; do strike "$(midi "$note")"; done
wait_for 'grep -q "^velmora: studio run ended: 4 read, 1 missed" "$work/err.log"'
exec 3>&-
echo "a run of one line played on a JACK keyboard: a miss, then the four notes in order"
