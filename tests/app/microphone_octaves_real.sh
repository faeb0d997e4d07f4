#!/usr/bin/env bash
# Basic practice answered on an instrument in the real program on a desktop
# (Xvfb, openbox) with the synth on a JACK server: a client renders each note
# with the soundfont given and plays it into velmora:microphone with pink
# noise at 20 dB. Questions are answered in turn an octave wrong (judged
# wrong, as the note played: never taken for the asked one) and right
# (judged right, so heard at all), below and above the asked note.
# Arguments: the program, instrument_player, the soundfont, the instrument
# preset (piano or guitar, which sounds an octave below the written note) and
# its General MIDI program. Exits 77 (skipped) where the soundfont is missing.
# VELMORA_DEBUG=1 makes the program log each question, note heard and judgement.
set -euo pipefail
program=$1
player=$2
font=$3
preset=$4
gm_program=$5
if [[ ! -r $font ]]; then
  echo "skipped: the soundfont $font is not installed"
  exit 77
fi
# The written note sounds `transposition` lower; an octave-wrong note stays
# where the instrument and the listener reach (C2 to C7), above the piano's
# lowest C: MuseScore_General_Lite's C2, its partials stretched far from
# harmonic, is not heard as a note at all.
case $preset in
  guitar) transposition=12 lowest=40 ;;
  *) transposition=0 lowest=38 ;;
esac
highest=96
export WITH_WINDOW_MANAGER=1
source "$(dirname "$0")/desktop.sh"
mkdir -p "$work/.config/velmora"
cat >"$work/.config/velmora/velmora.conf" <<CONF
[General]
listenToInstrument=true
instrumentPreset=$preset
clef=treble
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program"
wait_for_windows 1
wait_for 'grep -q "^velmora: listening to JACK: system:capture_1" "$work/err.log"' 150

mkfifo "$work/instrument"
"$player" velmora:microphone "$gm_program" "$font" <"$work/instrument" >"$work/player.log" 2>&1 &
desktop_pids+=($!)
exec 3>"$work/instrument"
echo connect >&3
wait_for 'grep -q "^connected" "$work/player.log"' 150

last_question() { sed -n 's/^velmora: question: //p' "$work/err.log" | tail -n 1; }
questions() { grep -c '^velmora: question: ' "$work/err.log" || true; }
judgements() { grep -c '^velmora: judged' "$work/err.log" || true; }
# Whether a judgement beyond the first $1 comes within 6 s.
judged_after() { for _ in $(seq 60); do [[ $(judgements) -gt $1 ]] && return 0; sleep 0.1; done; return 1; }
fail() {
  echo "asked $asked ($preset, $(basename "$font")), played MIDI $played ($answer): $1"
  grep "^velmora: \(question\|heard\|judged\)" "$work/err.log"
  exit 1
}
main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
xdotool mousemove --window "$main" 500 28 click 1 # Panel67: basic practice
wait_for '[[ -n $(last_question) ]]' 150

# Wrong an octave down, right, wrong an octave up, right, twice over.
for answer in down right up right down right up right; do
  asked=$(last_question)
  seen=$(questions)
  judged=$(judgements)
  sounding=$(($(midi "$asked") - transposition))
  [[ $answer == down && $((sounding - 12)) -lt $lowest ]] && answer=up
  [[ $answer == up && $((sounding + 12)) -gt $highest ]] && answer=down
  case $answer in
    down) played=$((sounding - 12)) ;;
    up) played=$((sounding + 12)) ;;
    right) played=$sounding ;;
  esac
  sleep 0.6 # a learner answers after the program's own note of the question has begun
  echo "play $played" >&3
  judged_after "$judged" || fail "nothing was judged"
  verdict=$(grep '^velmora: judged' "$work/err.log" | tail -n 1)
  expected=wrong
  [[ $answer == right ]] && expected=right
  [[ $verdict == "velmora: judged $expected: asked $asked,"* ]] || fail "$verdict"
  wait_for '[[ $(questions) -gt $seen ]]' 150 # the next question
  sleep 0.6 # the note played dies away
done
grep "^velmora: \(heard\|judged\)" "$work/err.log"
echo quit >&3
exec 3>&-
echo "basic practice answered on a $preset ($(basename "$font")) through velmora:microphone: octave-wrong notes judged wrong, right ones right"
