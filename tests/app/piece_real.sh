#!/usr/bin/env bash
# A piece given on the command line, in the real program on a desktop (Xvfb,
# openbox) with a working synth and a MIDI keyboard on JACK: the studio opens
# with it; Start (Alt+S) begins a run waiting for the learner; the keyboard
# plays every note of its page in order and the run ends with all read, none
# missed. VELMORA_DEBUG=1 makes the program log the piece, its page and each note.
set -euo pipefail
program=$1
sender=$2
piece=$3
export WITH_WINDOW_MANAGER=1
source "$(dirname "$0")/desktop.sh"
mkdir -p "$work/.config/velmora"
cat >"$work/.config/velmora/velmora.conf" <<'CONF'
[General]
runBars=8
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program" "$piece"
wait_for 'grep -q "^velmora: studio piece: " "$work/err.log"'
wait_for '[[ $(visible_windows) -ge 2 ]]'

start_keyboard "$sender" PieceKeyboard

studio=$(xdotool search --onlyvisible --name "Reading studio" | sed -n 1p)
xdotool windowactivate --sync "$studio" key --clearmodifiers alt+s
wait_for 'grep -q "^velmora: studio phrase: " "$work/err.log"'
read -r -a line <<<"$(sed -n 's/^velmora: studio phrase: [a-z]*: //p' "$work/err.log" | sed -n 1p)"
(( ${#line[@]} >= 4 )) || { echo "not a page of notes: ${line[*]}"; cat "$work/err.log"; exit 1; }
strike() { echo "send 144 $1 90" >&3; sleep 0.12; echo "send 128 $1 0" >&3; sleep 0.12; }
for note in "${line[@]}"; do strike "$(midi "$note")"; done
wait_for "grep -q '^velmora: studio run ended: ${#line[@]} read, 0 missed' \"\$work/err.log\""
exec 3>&-
grep "^velmora: studio piece: " "$work/err.log"
echo "a piece from the command line played through on a JACK keyboard: ${#line[@]} notes read, none missed"
