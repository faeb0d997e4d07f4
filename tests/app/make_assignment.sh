#!/usr/bin/env bash
# velmora --assign as a teacher's script runs it: no display, no sound server.
# A piece, a settings file and a step of the path come out as assignments with the rules asked
# for; a bad option ends with status 2, a source that does not read or a
# place that cannot be written with status 1, each with a reason and no file.
set -euo pipefail
program=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
status=0
expect() { # what, wanted status, the command
  local what=$1 wanted=$2; shift 2
  local got=0
  "$@" >"$work/out.log" 2>"$work/err.log" || got=$?
  if [[ $got -ne $wanted ]]; then
    echo "$what: status $got, wanted $wanted"; cat "$work/err.log"; status=1
  elif [[ $wanted -ne 0 && ! -s "$work/err.log" ]]; then
    echo "$what: failed without a reason"; status=1
  fi
}
has() { # what, file, text it must hold
  if ! grep -F -c -- "$3" "$2" >/dev/null; then echo "$1: no '$3' in $2"; status=1; fi
}
expect "a piece" 0 "$program" --assign "$source/assets/pieces/minuet-in-g.musicxml" --out "$work/minuet.velmora" \
  --title "Minuet, week 3" --teacher "Ms Keller" --tempo 72 --in-time --attempts 3 --no-listening --look 15 --due 2027-01-20
has "a piece" "$work/minuet.velmora" '"format": "velmora-assignment"'
has "a piece" "$work/minuet.velmora" '"kind": "piece"'
has "a piece" "$work/minuet.velmora" '"title": "Minuet, week 3"'
has "a piece" "$work/minuet.velmora" '"attempts": 3'
has "a piece" "$work/minuet.velmora" '"due": "2027-01-20"'
has "a piece" "$work/minuet.velmora" 'score-partwise'
printf '[General]\nstudioStaves=treble,bass\nstudioKey=2\nrunRhythm=true\nrunLines=3\n' >"$work/week4.conf"
expect "a settings file" 0 "$program" --assign "$work/week4.conf" --out "$work/week4.velmora" --seed 99
has "a settings file" "$work/week4.velmora" '"seed": 99'
has "a settings file" "$work/week4.velmora" '"studioStaves": "treble,bass"'
expect "the same again" 0 "$program" --assign "$work/week4.conf" --out "$work/again.velmora" --seed 99
if ! cmp -s "$work/week4.velmora" "$work/again.velmora"; then echo "the same seed wrote another assignment"; status=1; fi
cp "$work/week4.conf" "$work/week4.txt"
expect "a settings file by its first line" 0 "$program" --assign "$work/week4.txt" --out "$work/week4-txt.velmora" --seed 99
has "a settings file by its first line" "$work/week4-txt.velmora" '"kind": "generated"'
printf 'not a score' >"$work/damaged.musicxml"
expect "a step of the path" 0 "$program" --assign step:12 --out "$work/step.velmora" --in-time --attempts 2
has "a step of the path" "$work/step.velmora" '"kind": "path"'
has "a step of the path" "$work/step.velmora" '"step": 12'
expect "a step beyond the path" 2 "$program" --assign step:31 --out "$work/never.velmora"
expect "a damaged piece" 1 "$program" --assign "$work/damaged.musicxml" --out "$work/never.velmora"
printf '[General]\nstudioStaves=soprano\n' >"$work/damaged.conf"
expect "a damaged settings file" 1 "$program" --assign "$work/damaged.conf" --out "$work/never.velmora"
expect "a missing source" 1 "$program" --assign "$work/missing.musicxml" --out "$work/never.velmora"
expect "an unwritable place" 1 "$program" --assign "$work/week4.conf" --out /nonexistent/dir/never.velmora
expect "no file to write" 2 "$program" --assign "$work/week4.conf"
expect "a tempo out of range" 2 "$program" --assign "$work/week4.conf" --out "$work/never.velmora" --tempo 500
if [[ -e "$work/never.velmora" ]]; then echo "a refused assignment left a file"; status=1; fi
[[ $status -eq 0 ]] && echo "assign: assignments written, failures said with status 1 or 2"
exit $status
