#!/usr/bin/env bash
# The real programs in real windows, over sockets and TLS: two players register, find each other and start a round,
# with the mouse and the keyboard. Usage: first_match.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
programs=$1
work=$(mktemp -d)
started=()
declare -A display

clean_up() {
  local status=$?
  ((status == 0)) || tail -n 30 "$work"/*.log
  kill "${started[@]}" 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap clean_up EXIT

# Does $3... again and again until the condition $2 holds, so that a slow machine only takes longer.
repeat_until() {
  local goal=$1 condition=$2 limit=$((SECONDS + 60))
  shift 2
  until eval "$condition"; do
    kill -0 "${started[@]}" && ((SECONDS < limit)) || { echo "Gave up waiting until $goal." && exit 1; }
    "$@"
    sleep 0.3
  done
}

server_has() {
  [ -n "$(sqlite3 -readonly -cmd '.timeout 5000' "$work/server/bramblix.sqlite" "SELECT 1 FROM $1")" ]
}

# On a screen of this size the window has one pixel to the point, and lies 40 pixels down.
open_window() {
  local player=$1 program=$2
  Xvfb -displayfd 3 -screen 0 320x648x24 -noreset -nolisten tcp 3>"$work/$player.display" &>"$work/$player-xvfb.log" &
  started+=($!)
  repeat_until "$player has a display" "[ -s '$work/$player.display' ]" true
  display[$player]=:$(<"$work/$player.display")

  # The graphics driver leaks on its own account.
  DISPLAY=${display[$player]} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    "$programs/$program" --data-dir "$work/$player" --config "$work/server/client.json" &>"$work/$player.log" &
  started+=($!)
  repeat_until "$player has a window" "as $player search --onlyvisible --name Bramblix windowfocus 2>/dev/null" true
}

as() {
  DISPLAY=${display[$1]} xdotool "${@:2}"
}

click() {
  as "$1" mousemove "$2" $(($3 + 40)) click 1 sleep 0.5
}

fill_in() {
  click "$1" 160 "$2"
  as "$1" key ctrl+a type "$3"
}

# Each of these is harmless on the screens before and after the one it is meant for.
register() {
  as "$1" key Escape
  click "$1" 30 240
  fill_in "$1" 145 "$1"
  fill_in "$1" 180 seashell
  click "$1" 220 218
  sleep 1
}

ask_for_opponent() {
  click "$1" 295 42
  click "$1" 160 208
}

start_round() {
  click "$1" 160 165
  click "$1" 160 285
}

join() {
  local player=$1
  open_window "$@"
  repeat_until "$player is registered" "server_has \"users WHERE name = '$player'\"" register "$player"
  repeat_until "$player closes the tutorial" "grep -q '\"seen_tutorial\":1' '$work/$player/data.json'" \
    click "$player" 295 42
}

"$programs/bramblix-server" --data-dir "$work/server" --port 0 --tls-port 0 &>"$work/server.log" &
started+=($!)
repeat_until "the server listens" "[ -f '$work/server/client.json' ]" true

join alice bramblix-free
repeat_until "alice waits for an opponent" "server_has invitations" ask_for_opponent alice
join bob bramblix
repeat_until "they have a match" "server_has matches" ask_for_opponent bob

# Only the live channel can have told Alice of the match.
repeat_until "alice spends a life on round 1" \
  "server_has \"seats JOIN users ON id = user_id WHERE name = 'alice' AND playing = 1 AND lives = 4\"" start_round alice
sleep 2
kill -0 "${started[@]}"
