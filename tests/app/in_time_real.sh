#!/usr/bin/env bash
# A page played in time in the real program on a desktop (Xvfb, openbox) with
# a working synth and a MIDI keyboard on JACK. The program logs when each
# note is due on the monotonic clock; the keyboard plays the notes at chosen
# offsets from those times (0, +40, -80, +200 ms, the fifth not at all, the
# rest on time) and one key that is in no note. Each offset must come back
# within 2 ms, the fifth note missed and the stray key extra. Prints the
# judged error's median and largest (the page repaints as the cursor moves)
# and the program's CPU while the page is played, for the benchmarks.
# VELMORA_DEBUG=1 makes the program log the schedule and each note judged.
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
runLevel=0
runRhythm=true
runRhythmLevel=1
runMeter=4/4
runBars=6
runInTime=true
runTempo=120
runMetronome=true
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program"
wait_for_windows 1

start_keyboard "$sender" TimedKeyboard

main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+r
wait_for 'grep -q "^velmora: in time: .* bpm, count-in" "$work/err.log"'
wait_for '[[ $(visible_windows) -ge 2 ]]'

# "note N NAME due at T ms, for L ms"
mapfile -t schedule < <(sed -n 's/^velmora: in time: note \([0-9]*\) \([^ ]*\) due at \([0-9.]*\) ms, for \([0-9.]*\) ms$/\2 \3 \4/p' "$work/err.log")
(( ${#schedule[@]} >= 6 )) || { echo "too short a page to play: ${#schedule[@]} notes"; cat "$work/err.log"; exit 1; }
offsets=(0 40 -80 200 missed)
chosen=()
errors=()
events=()
ons=() # each note played: its place among the events and its due time
for i in "${!schedule[@]}"; do
  read -r name due length <<<"${schedule[$i]}"
  offset=${offsets[$i]:-0}
  chosen+=("$offset")
  [[ $offset == missed ]] && { ons+=(""); continue; }
  on=$(awk -v d="$due" -v o="$offset" 'BEGIN { printf "%.0f", (d + o) * 1000 }')
  off=$(awk -v d="$due" -v o="$offset" -v l="$length" 'BEGIN { printf "%.0f", (d + o + l * 0.8) * 1000 }')
  note=$(midi "$name")
  ons+=("${#events[@]} $due")
  events+=("$on:144,$note,90" "$off:128,$note,0")
done
# A stray key between the second and third notes, far from any note of the line.
read -r _ second _ <<<"${schedule[1]}"
read -r _ third _ <<<"${schedule[2]}"
stray=$(awk -v a="$second" -v b="$third" 'BEGIN { printf "%.0f", (a + b) / 2 * 1000 }')
events+=("$stray:144,106,90" "$((stray + 50000)):128,106,0")
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }
ticks_before=$(cpu_ticks)
started=$(date +%s.%N)
echo "timed ${events[*]}" >&3

wait_for 'grep -q "^velmora: in time: result: " "$work/err.log"' 300 # the page lasts about 14 s
ticks_after=$(cpu_ticks)
ended=$(date +%s.%N)
wait_for 'grep -q "^played " "$work/sender.log"'
exec 3>&-
# When each key really went out (the sender's JACK clock, to the frame): the
# judged offset must be that, within 2 ms; the chosen one within a period or two.
read -r -a played <<<"$(sed -n 's/^played //p' "$work/sender.log")"
mapfile -t judged < <(grep -E "^velmora: in time: bar [0-9]+ beat [^:]*: " "$work/err.log")
[[ ${#judged[@]} -eq ${#schedule[@]} ]] || { echo "${#judged[@]} notes judged, ${#schedule[@]} written:"; cat "$work/err.log"; exit 1; }
for i in "${!judged[@]}"; do
  line=${judged[$i]}
  if [[ ${chosen[$i]} == missed ]]; then
    [[ $line == *" missed" ]] || { echo "note $((i + 1)) should be missed: $line"; exit 1; }
    continue
  fi
  [[ $line =~ \ right,\ ([-+]?[0-9]+)\ ms ]] || { echo "note $((i + 1)) not judged right: $line"; exit 1; }
  read -r event due <<<"${ons[$i]}"
  real=$(awk -v p="${played[$event]}" -v d="$due" 'BEGIN { printf "%.1f", p / 1000 - d }')
  verdict=$(awk -v j="${BASH_REMATCH[1]}" -v r="$real" -v c="${chosen[$i]}" \
    'BEGIN { e = j - r; f = r - c; print (e <= 2 && e >= -2 ? "" : "judged off") (f <= 6 && f >= -6 ? "" : " sent off") }')
  [[ -z $verdict ]] || { echo "note $((i + 1)): chosen ${chosen[$i]} ms, sent $real ms, judged ${BASH_REMATCH[1]} ms ($verdict): $line"; exit 1; }
  errors+=("$(awk -v j="${BASH_REMATCH[1]}" -v r="$real" 'BEGIN { e = j - r; printf "%.3f", e < 0 ? -e : e }')")
done
printf '%s\n' "${errors[@]}" | sort -n | awk '{ v[NR] = $1 } END {
  printf "judged onset error while the page repaints: median %.2f ms, largest %.2f ms over %d notes\n", v[int((NR + 1) / 2)], v[NR], NR }'
awk -v t="$((ticks_after - ticks_before))" -v hz="$(getconf CLK_TCK)" -v a="$started" -v b="$ended" \
  'BEGIN { printf "cpu while playing in time: %.1f %% of a core over %.1f s\n", 100 * t / hz / (b - a), b - a }'
grep -q "^velmora: in time: result: .*, 1 missed, 1 extra," "$work/err.log" || { grep "in time: result" "$work/err.log"; echo "not one missed and one extra"; exit 1; }
grep -E "^velmora: in time: (bar|result)" "$work/err.log"
echo "a page in time played on a JACK keyboard: every offset judged within 2 ms, the missed note and the stray key named"
