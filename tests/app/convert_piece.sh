#!/usr/bin/env bash
# velmora --convert as a script runs it: no display, no sound server. A piece
# of the library and a MIDI file come out as MusicXML; a damaged file, a
# missing one or a folder that cannot be written end with status 1 and a reason.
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
expect "a library piece" 0 "$program" --convert "$source/assets/pieces/ode-to-joy.musicxml" "$work/ode.musicxml"
if ! grep -c "<score-partwise" "$work/ode.musicxml" >/dev/null; then echo "no partwise MusicXML written"; status=1; fi
midi=$(ls "$source"/tests/score/fixtures/midi/*.mid 2>/dev/null | sed -n 1p || true)
if [[ -n $midi ]]; then
  expect "a MIDI file" 0 "$program" --convert "$midi" "$work/from-midi.musicxml"
  if ! grep -c "<note>" "$work/from-midi.musicxml" >/dev/null; then echo "no notes written from $midi"; status=1; fi
fi
printf 'not a score' >"$work/damaged.musicxml"
expect "a damaged file" 1 "$program" --convert "$work/damaged.musicxml" "$work/out.musicxml"
expect "a missing file" 1 "$program" --convert "$work/missing.musicxml" "$work/out.musicxml"
expect "an unwritable place" 1 "$program" --convert "$source/assets/pieces/ode-to-joy.musicxml" /nonexistent/dir/out.musicxml
expect "no file to write" 2 "$program" --convert "$source/assets/pieces/ode-to-joy.musicxml"
[[ $status -eq 0 ]] && echo "convert: pieces written, failures said with status 1"
exit $status
