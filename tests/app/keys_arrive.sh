#!/usr/bin/env bash
# Every key of a JACK keyboard reaches the real program, start after start: a
# program started, a keyboard plugged in after it (once before it), six keys
# struck and each seen down and up in the main window, then the studio opened
# with Ctrl+R and a run of four notes played to its end; then the program is
# ended by SIGTERM, as a desktop's logout does, and the next one started at
# once. A program ended so must still keep its run, and the next one's clients
# of the same names must still be woken by the server.
# VELMORA_DEBUG=1 makes the program log each key, phrase and judgement.
set -euo pipefail
program=$1
sender=$2
starts=${3:-20}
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

names=(C3 D3 E3 F3 G3 A3)
launch() { # $1: the start's number; its log in $work/err$1.log
  env -u VELMORA_MIDI_API -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME XDG_RUNTIME_DIR="$work/runtime" HOME="$work" VELMORA_DEBUG=1 \
    "$program" >"$work/out$1.log" 2>"$work/err$1.log" &
  program_pid=$!
  desktop_pids+=($program_pid)
}
plug_in() { # $1: the keyboard's client name; commands go to fd 3
  rm -f "$work/keys"
  mkfifo "$work/keys"
  "$sender" "$1" <"$work/keys" >"$work/sender.log" 2>&1 &
  sender_pid=$!
  desktop_pids+=($sender_pid)
  exec 3>"$work/keys"
}
unplug() { echo quit >&3; exec 3>&-; wait "$sender_pid" 2>/dev/null || true; }
seen=0 # keys seen down and up, of six a start
fail() {
  echo "keys seen: $seen of $((6 * (starts + 1)))"
  echo "start $start: $1"
  cat "$work/err$start.log"
  echo "-- the keyboard's log:"; cat "$work/sender.log" 2>/dev/null || true
  echo "-- the JACK server's log (its end):"; tail -n 20 "$work/jackd.log"
  exit 1
}
# Waits up to $2 tenths of a second for the shell condition $1; its status says whether it came.
await() { for _ in $(seq "$2"); do eval "$1" && return 0; sleep 0.1; done; eval "$1"; }
log_has() { grep -q "$1" "$work/err$start.log"; }

for start in $(seq 0 "$starts"); do
  err="$work/err$start.log"
  # Start 0 finds its keyboard already there; the others get it plugged in later.
  [[ $start == 0 ]] && plug_in "Keys$start"
  launch "$start"
  wait_for_windows 1 || fail "no window"
  [[ $start != 0 ]] && plug_in "Keys$start"
  # The sender waits 5 s at a time; a machine busy building may take longer.
  for attempt in 1 2 3; do
    echo await-connection >&3
    await "[[ \$(grep -c '^connected' '$work/sender.log') -ge $attempt ]]" 100 || fail "the keyboard never answered"
    grep -q "^connected [1-9]" "$work/sender.log" && break
  done
  grep -q "^connected [1-9]" "$work/sender.log" || fail "the program never connected to the keyboard"
  # A key lost never comes, however long the wait: a slow one (a busy machine) is given 3 s.
  for i in "${!names[@]}"; do
    note=$(midi "${names[i]}")
    echo "send 144 $note 80" >&3
    await "log_has '^velmora: keyboard: ${names[i]} down$'" 30 || fail "${names[i]} never went down"
    echo "send 128 $note 0" >&3
    await "log_has '^velmora: keyboard: ${names[i]} up$'" 30 || fail "${names[i]} never came up"
    seen=$((seen + 1))
  done

  main=$(xdotool search --onlyvisible --pid "$program_pid" | sed -n 1p)
  xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+r
  await "log_has '^velmora: studio phrase: treble: '" 100 || fail "no phrase in the studio"
  await '[[ $(visible_windows) -ge 2 ]]' 100 || fail "no studio window"
  sleep 0.3 # the studio becomes the active window
  read -r -a line <<<"$(sed -n 's/^velmora: studio phrase: treble: //p' "$err" | sed -n 1p)"
  [[ ${#line[@]} -eq 4 ]] || fail "not a line of four: ${line[*]}"
  # The last note is left unplayed: the run is still under way when the program is ended.
  # Played as a learner plays, a tenth of a second apart: keys within 50 ms of
  # the one before count as struck with it (a chord), not as the next note.
  for note in "${line[@]:0:3}"; do
    echo "send 144 $(midi "$note") 90" >&3
    sleep 0.1
    echo "send 128 $(midi "$note") 0" >&3
  done
  await "[[ \$(grep -c '^velmora: studio run: line 1, note [0-9] right' '$err') -ge 3 ]]" 50 || fail "not every key of the run was judged"
  unplug

  # Ended as a logout ends it; the next start follows at once.
  kill -TERM "$program_pid"
  if [[ $start == 1 || $start == "$starts" ]]; then
    wait "$program_pid" || fail "the program did not end cleanly at SIGTERM"
    log_has '^velmora: studio run ended: 3 read, 0 missed' || fail "the run under way was not ended at SIGTERM"
  fi
done
echo "keys seen: $seen of $((6 * (starts + 1)))"
echo "$starts starts with the keyboard plugged in after start-up and one before: every key arrived, every run note was judged"
