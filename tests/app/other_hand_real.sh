#!/usr/bin/env bash
# A piece on two staves practised right hand only, waiting for the learner, in
# the real program on a desktop (Xvfb, openbox) with a working synth and a
# MIDI keyboard on JACK. The keyboard's keys are not sounded by the program
# (it has a voice of its own), so everything a listener on the program's
# audio output hears is the left hand the program plays. Every left-hand note
# of this piece starts with a right-hand note, and the keyboard leaves 600 ms
# between keys: each note heard must start after the key it follows, within
# 150 ms, and as many notes must be heard as the program struck.
# VELMORA_DEBUG=1 makes the program log the page and each note it strikes.
set -euo pipefail
program=$1
sender=$2
listener=$3
piece=$4
export WITH_WINDOW_MANAGER=1
source "$(dirname "$0")/desktop.sh"
mkdir -p "$work/.config/velmora"
cat >"$work/.config/velmora/velmora.conf" <<'CONF'
[General]
runBars=8
runInTime=false
soundKeyboardNotes=false
partOtherHand=true
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program" "$piece"
wait_for 'grep -q "^velmora: studio piece: " "$work/err.log"'
wait_for '[[ $(visible_windows) -ge 2 ]]'

"$listener" OtherHandListener velmora >"$work/onsets.log" 2>&1 &
desktop_pids+=($!)
wait_for 'grep -q "^ready" "$work/onsets.log"'
start_keyboard "$sender" OtherHandKeyboard

# The right hand (Alt+D reaches the hands, R chooses the right), then Start (Alt+S).
studio=$(xdotool search --onlyvisible --name "Reading studio" | sed -n 1p)
xdotool windowactivate --sync "$studio" key --clearmodifiers alt+d
xdotool key --clearmodifiers r
sleep 0.3
xdotool key --clearmodifiers alt+s
wait_for 'grep -q "^velmora: studio phrase: " "$work/err.log"'
wait_for 'grep -q "^velmora: part: [1-9][0-9]* notes with the page" "$work/err.log"'
read -r -a line <<<"$(sed -n 's/^velmora: studio phrase: [a-z]*: //p' "$work/err.log" | sed -n 1p)"
(( ${#line[@]} >= 8 )) || { echo "not a page of notes: ${line[*]}"; cat "$work/err.log"; exit 1; }

# Every key 600 ms after the last, held 200 ms, from half a second on.
# The monotonic clock now, as the sender reports it playing a key-up of a key never down in its next period.
echo "period 0:128,21,0" >&3
wait_for 'grep -q "^played " "$work/sender.log"'
clock_start=$(sed -n 's/^played //p' "$work/sender.log" | tail -n 1)
events=()
for i in "${!line[@]}"; do
  note=$(midi "${line[$i]}")
  on=$((clock_start + 500000 + i * 600000))
  events+=("$on:144,$note,90" "$((on + 200000)):128,$note,0")
done
echo "timed ${events[*]}" >&3
wait_for '[[ $(grep -c "^played " "$work/sender.log") -ge 2 ]]' 400
wait_for "grep -q '^velmora: studio run ended: ${#line[@]} read, 0 missed' \"\$work/err.log\""
sleep 1
exec 3>&-

read -r -a played <<<"$(sed -n 's/^played //p' "$work/sender.log" | tail -n 1)"
keys=()
for ((i = 0; i < ${#played[@]}; i += 2)); do keys+=("${played[i]}"); done
mapfile -t onsets < <(sed -n 's/^onset //p' "$work/onsets.log")
# The notes the program struck, at distinct times (a chord is one onset), in microseconds.
mapfile -t struck < <(sed -n 's/^velmora: part: key [0-9]* at \([0-9]*\) ms for .*/\1/p' "$work/err.log" | sort -n | uniq |
  awk 'NR == 1 || $1 - last >= 60 { print $1 * 1000 } { last = $1 }')
echo "${#keys[@]} keys played, ${#struck[@]} left-hand onsets struck, ${#onsets[@]} heard"
(( ${#struck[@]} >= 4 )) || { echo "the program struck too few notes of the left hand"; cat "$work/err.log"; exit 1; }
[[ ${#onsets[@]} -eq ${#struck[@]} ]] || { echo "heard ${onsets[*]}; struck ${struck[*]}; keys ${keys[*]}"; exit 1; }
after=()
for onset in "${onsets[@]}"; do
  latest=""
  for key in "${keys[@]}"; do (( key <= onset + 6000 )) && latest=$key; done # a period's slack: the onset is its period's start
  [[ -n $latest ]] || { echo "a note heard at $onset before any key (keys ${keys[*]})"; exit 1; }
  delay=$(( (onset - latest) / 1000 ))
  (( delay <= 150 )) || { echo "a note heard $delay ms after the last key: not one that follows a key"; exit 1; }
  after+=("$delay")
done
sorted=$(printf '%s\n' "${after[@]}" | sort -n)
median=$(sed -n "$(( (${#after[@]} + 1) / 2 ))p" <<<"$sorted")
largest=$(tail -n 1 <<<"$sorted")
echo "the left hand heard only after the keys it follows: ${#onsets[@]} notes, ${median} ms after their key (median), ${largest} ms at most"
