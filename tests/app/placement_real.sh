#!/usr/bin/env bash
# The placement test in the real program on a desktop (Xvfb, openbox) with a
# working synth and a MIDI keyboard on JACK: the studio opens (Ctrl+R), then
# its reading path (Ctrl+G), and the test starts with one key (Alt+P). For
# each page the program logs when every note is due on the monotonic clock;
# the keyboard plays them there. $3 says how:
#   right        every note right and on time: the test ends at the top of the path;
#   accidentals  every note written with a sharp or a flat a semitone too high,
#                the rest right: it ends below the first step with sharps or flats.
# VELMORA_DEBUG=1 makes the program log the pages, each note judged and the placement.
set -euo pipefail
program=$1
sender=$2
player=$3
export WITH_WINDOW_MANAGER=1
source "$(dirname "$0")/desktop.sh"
mkdir -p "$work/.config/velmora"
cat >"$work/.config/velmora/velmora.conf" <<'CONF'
[General]
runMetronome=true
CONF
start_program env -u XDG_CONFIG_HOME VELMORA_DEBUG=1 "$program"
wait_for_windows 1

start_keyboard "$sender" PlacementKeyboard

main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+r
wait_for '[[ $(visible_windows) -ge 2 ]]'
studio=$(xdotool search --onlyvisible --name "Reading studio" | sed -n 1p)
xdotool windowactivate --sync "$studio" key --clearmodifiers ctrl+g
wait_for '[[ $(visible_windows) -ge 3 ]]'
path=$(xdotool search --onlyvisible --name "Reading path" | sed -n 1p)
xdotool windowactivate --sync "$path" key --clearmodifiers alt+p
wait_for 'grep -q "^velmora: placement test: seed " "$work/err.log"'
first_signs=$(sed -n 's/^velmora: placement test: seed [0-9]*; the first step with sharps or flats is \([0-9]*\)$/\1/p' "$work/err.log")

# The MIDI number of a written note: a letter, its signs, an octave ("F#4", "Bb3": 66, 58).
midi_of() {
  local name=$1 letters=CDEFGAB steps=(0 2 4 5 7 9 11)
  local prefix=${letters%%"${name:0:1}"*} rest=${name:1} alter=0
  while [[ $rest == [#b]* ]]; do
    [[ ${rest:0:1} == "#" ]] && alter=$((alter + 1)) || alter=$((alter - 1))
    rest=${rest:1}
  done
  echo $((12 * (rest + 1) + steps[${#prefix}] + alter))
}

# Page by page until the test is over: the page's schedule is the block of
# "note N NAME due at T ms, for L ms" lines after its Nth count-in line.
page=0
pages_played=0
while :; do
  page=$((page + 1))
  wait_for "[[ \$(grep -c '^velmora: in time: .* bpm, count-in' \"\$work/err.log\") -ge $page ]] || grep -q '^velmora: placement over: ' \"\$work/err.log\"" 600
  grep -q '^velmora: placement over: ' "$work/err.log" && break
  mapfile -t schedule < <(awk -v page="$page" '
    /^velmora: in time: .* bpm, count-in/ { seen++; next }
    seen == page && /^velmora: in time: note [0-9]+ / { print $6, $9, $12 }' "$work/err.log")
  (( ${#schedule[@]} > 0 )) || { echo "page $page has no notes:"; cat "$work/err.log"; exit 1; }
  events=()
  for entry in "${schedule[@]}"; do
    read -r name due length <<<"$entry"
    note=$(midi_of "$name")
    [[ $player == accidentals && ${name:1} == [#b]* ]] && note=$((note + 1))
    on=$(awk -v d="$due" 'BEGIN { printf "%.0f", d * 1000 }')
    off=$(awk -v d="$due" -v l="$length" 'BEGIN { printf "%.0f", (d + l * 0.8) * 1000 }')
    events+=("$on:144,$note,90" "$off:128,$note,0")
  done
  # The sender plays them in the order given: by time, key-ups first where they meet key-downs.
  mapfile -t events < <(printf '%s\n' "${events[@]}" | sort -t: -k1,1n -k2,2r)
  echo "timed ${events[*]}" >&3
  pages_played=$page
  wait_for "[[ \$(grep -c '^velmora: in time: result: ' \"\$work/err.log\") -ge $page ]]" 600
done
exec 3>&-

# What the program judged and what the keyboard sent, where the verdict fails.
trap 'status=$?; (( status == 0 )) || { grep -E "^velmora: (in time|keyboard|studio run)" "$work/err.log"; cat "$work/sender.log"; }; cleanup' EXIT
over=$(grep '^velmora: placement over: ' "$work/err.log")
grep -E '^velmora: (path page|placement)' "$work/err.log"
[[ $over =~ highest\ step\ passed\ ([0-9]+),\ start\ at\ step\ ([0-9]+) ]] || { echo "no placement: $over"; exit 1; }
highest=${BASH_REMATCH[1]}
start=${BASH_REMATCH[2]}
steps=$(sed -n 's/^velmora: path: step [0-9]* of \([0-9]*\).*/\1/p' "$work/err.log" | tail -1)
case $player in
right)
  [[ $highest == "$steps" && $start == "$steps" ]] || { echo "played right, placed at step $start (highest passed $highest) of $steps"; exit 1; }
  echo "the placement test played right on a JACK keyboard: $pages_played pages, placed at the top of the path (step $start of $steps)"
  ;;
accidentals)
  (( highest < first_signs )) || { echo "every sign played wrong, yet step $highest passed (the first with signs is $first_signs)"; exit 1; }
  echo "the placement test with every sharp and flat wrong: $pages_played pages, highest step passed $highest, below step $first_signs, the first with signs"
  ;;
*)
  echo "unknown player: $player"; exit 2
  ;;
esac
