#!/usr/bin/env bash
# Chord questions in the real program on a desktop (Xvfb) with a working synth:
# "Mix" and basic practice chosen with the mouse; a chord answered right by
# clicking its three keys in a shuffled order, the next one wrong; then a chord
# struck at once on a MIDI keyboard plugged in while the program runs (JACK).
# VELMORA_DEBUG=1 makes the program log each question and judgement.
set -euo pipefail
program=$1
sender=$2
source "$(dirname "$0")/desktop.sh"
start_program env VELMORA_DEBUG=1 "$program"
wait_for_windows 1
main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.3; }
# A white key's middle, below the black keys: x from 8, 25 pixels a key from C2.
key_x() {
  local note=$1 letters=CDEFGAB
  local letter=${note:0:1} octave=${note:1:1}
  local prefix=${letters%%"$letter"*}
  echo $((8 + 25 * ((octave - 2) * 7 + ${#prefix}) + 12))
}
last_question() { sed -n 's/^velmora: question: //p' "$work/err.log" | tail -n 1; }
judgements() { grep -c '^velmora: judged' "$work/err.log" || true; }

click 840 40 # rbMix
click 500 28 # Panel67: basic practice
wait_for '[[ -n $(last_question) ]]' 50
read -r -a chord <<<"$(last_question)"
[[ ${#chord[@]} -eq 3 ]] || { echo "not a chord: ${chord[*]}"; exit 1; }
for note in "${chord[2]}" "${chord[0]}" "${chord[1]}"; do click "$(key_x "$note")" 320; done
wait_for '[[ $(judgements) -ge 1 ]]' 50
grep -q "^velmora: judged right: asked ${chord[*]}, played ${chord[2]} ${chord[0]} ${chord[1]}$" "$work/err.log" \
  || { echo "the clicked chord was not judged right"; cat "$work/err.log"; exit 1; }

sleep 0.6 # the pause after an answer
wait_for '[[ $(last_question) != "${chord[*]}" || $(grep -c "^velmora: question:" "$work/err.log") -ge 2 ]]' 50
read -r -a chord <<<"$(last_question)"
click "$(key_x "${chord[0]}")" 320
click 38 230 # #C2: in no chord of the white keys
wait_for '[[ $(judgements) -ge 2 ]]' 50
grep -q "^velmora: judged wrong: asked ${chord[*]}, played ${chord[0]} #C2$" "$work/err.log" \
  || { echo "the stray key did not make the chord wrong"; cat "$work/err.log"; exit 1; }

# A keyboard plugged in now; the three keys struck together.
sleep 0.6
mkfifo "$work/keys"
"$sender" ChordKeyboard <"$work/keys" >"$work/sender.log" 2>&1 &
desktop_pids+=($!)
exec 3>"$work/keys"
echo await-connection >&3
wait_for 'grep -q "^connected [1-9]" "$work/sender.log"' 50
read -r -a chord <<<"$(last_question)"
# A JACK server on a busy machine may drop a late client's events: strike again
# if nothing was judged (keys played twice count once).
for attempt in 1 2 3; do
  echo "send 144 $(midi "${chord[0]}") 90" >&3
  echo "send 144 $(midi "${chord[1]}") 90" >&3
  echo "send 144 $(midi "${chord[2]}") 90" >&3
  for _ in $(seq 30); do [[ $(judgements) -ge 3 ]] && break 2; sleep 0.1; done
done
wait_for '[[ $(judgements) -ge 3 ]]' 50
grep -q "^velmora: judged right: asked ${chord[*]}," "$work/err.log" \
  || { echo "the chord struck on the keyboard was not judged right"; cat "$work/err.log"; exit 1; }
exec 3>&-
echo "chords answered by mouse (right, then wrong) and by a keyboard plugged in later (right)"
