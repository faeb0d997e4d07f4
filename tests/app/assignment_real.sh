#!/usr/bin/env bash
# A teacher's assignment, written from the command line, opened by the real
# program on a desktop (Xvfb, openbox) with a working synth and a MIDI keyboard
# on JACK: the studio holds to it (a generated page in time, one attempt); the
# keyboard plays every note on time; the result file is read back with each
# note played, and a second attempt is refused. VELMORA_DEBUG=1 makes the
# program log the page's schedule, each note judged and where the result went.
set -euo pipefail
program=$1
sender=$2
export WITH_WINDOW_MANAGER=1
source "$(dirname "$0")/desktop.sh"

# The teacher: the studio's settings in the program's own format, and the rules.
cat >"$work/class.conf" <<'CONF'
[General]
studioStaves=treble
studioKey=0
runLevel=0
runRhythm=true
runRhythmLevel=1
runMeter=4/4
runBars=2
runLines=1
CONF
"$program" --assign "$work/class.conf" --out "$work/week3.velmora" --title "Week 3" --teacher "Ms Ortega" \
  --tempo 100 --in-time --attempts 1 --no-listening --seed 5 >"$work/assign.log" 2>&1 \
  || { echo "--assign failed:"; cat "$work/assign.log"; exit 1; }
[[ -s "$work/week3.velmora" ]] || { echo "no assignment written"; cat "$work/assign.log"; exit 1; }

# The pupil.
mkdir -p "$work/.config/velmora"
cat >"$work/.config/velmora/velmora.conf" <<'CONF'
[General]
pupilName=Anna Keller
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program" --results-to "$work/results" "$work/week3.velmora"
wait_for 'grep -q "^velmora: assignment .*week3.velmora opened" "$work/err.log"' 200
grep -q "^velmora: assignment: Week 3 by Ms Ortega, 1 attempt(s) allowed, 0 made, 100 bpm in time, look 0 s, listening not allowed" \
  "$work/err.log" || { echo "not held to the teacher's rules:"; grep "^velmora: assignment" "$work/err.log"; exit 1; }
wait_for '[[ $(visible_windows) -ge 2 ]]'

start_keyboard "$sender" AssignedKeyboard

studio=$(xdotool search --onlyvisible --name "Reading studio" | sed -n 1p)
xdotool windowactivate --sync "$studio" key --clearmodifiers alt+s
wait_for 'grep -q "^velmora: in time: 100 bpm, count-in" "$work/err.log"'
mapfile -t schedule < <(sed -n 's/^velmora: in time: note \([0-9]*\) \([^ ]*\) due at \([0-9.]*\) ms, for \([0-9.]*\) ms$/\2 \3 \4/p' "$work/err.log")
(( ${#schedule[@]} >= 2 )) || { echo "too short a page to play: ${#schedule[@]} notes"; cat "$work/err.log"; exit 1; }
events=()
asked=()
for entry in "${schedule[@]}"; do
  read -r name due length <<<"$entry"
  note=$(midi "$name")
  asked+=("$note")
  on=$(awk -v d="$due" 'BEGIN { printf "%.0f", d * 1000 }')
  off=$(awk -v d="$due" -v l="$length" 'BEGIN { printf "%.0f", (d + l * 0.8) * 1000 }')
  events+=("$on:144,$note,90" "$off:128,$note,0")
done
echo "timed ${events[*]}" >&3
wait_for 'grep -q "^velmora: result written: " "$work/err.log"' 300
result=$(sed -n 's/^velmora: result written: //p' "$work/err.log" | sed -n 1p)
[[ -f $result && $result == "$work/results/"* ]] || { echo "no result file at $result"; ls -la "$work/results" || true; exit 1; }
[[ $(basename "$result") == Anna-Keller_Week-3_*_1.velmora-result ]] || { echo "result named $(basename "$result")"; exit 1; }

# Read back: the pupil, one attempt, every note asked and played as the keyboard played it.
[[ $(jq -r .pupil "$result") == "Anna Keller" ]] || { echo "pupil: $(jq -r .pupil "$result")"; exit 1; }
[[ $(jq '.attempts | length' "$result") == 1 ]] || { echo "attempts: $(jq '.attempts | length' "$result")"; exit 1; }
mapfile -t played < <(jq -r '.attempts[0].notes[] | "\(.asked) \(.played) \(.grade)"' "$result")
[[ ${#played[@]} -eq ${#asked[@]} ]] || { echo "${#played[@]} notes in the result, ${#asked[@]} written"; cat "$result"; exit 1; }
for i in "${!asked[@]}"; do
  read -r a p g <<<"${played[$i]}"
  [[ $a == "${asked[$i]}" && $p == "${asked[$i]}" && ($g == good || $g == ok) ]] \
    || { echo "note $((i + 1)): asked ${asked[$i]}, the result says asked $a played $p $g"; exit 1; }
done
score=$(jq .attempts[0].score "$result")
[[ $score == 100 ]] || { echo "score $score"; cat "$result"; exit 1; }

# One attempt allowed: the next is refused, and so it is in the next session
# (the attempt made is found among the results).
xdotool windowactivate --sync "$studio" key --clearmodifiers alt+s
wait_for 'grep -q "^velmora: assignment: attempt refused, all 1 made" "$work/err.log"'
exec 3>&-
kill "$program_pid"; wait "$program_pid" 2>/dev/null || true
mv "$work/err.log" "$work/first-err.log"
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program" --results-to "$work/results" "$work/week3.velmora"
wait_for 'grep -q "^velmora: assignment: Week 3 by Ms Ortega, 1 attempt(s) allowed, 1 made" "$work/err.log"' 200
wait_for '[[ $(visible_windows) -ge 2 ]]'
studio=$(xdotool search --onlyvisible --name "Reading studio" | sed -n 1p)
xdotool windowactivate --sync "$studio" key --clearmodifiers alt+s
wait_for 'grep -q "^velmora: assignment: attempt refused, all 1 made" "$work/err.log"'
! grep -q "^velmora: in time: .* bpm, count-in" "$work/err.log" || { echo "a second attempt started"; exit 1; }
[[ $(ls "$work/results" | wc -l) == 1 ]] || { echo "more than one result:"; ls "$work/results"; exit 1; }
grep "^velmora: assignment" "$work/first-err.log" "$work/err.log" | grep -v "note [0-9]* asked"
echo "an assignment from the command line played on a JACK keyboard: ${#asked[@]} notes read back from $(basename "$result"), score $score; a second attempt refused"
