# The server that ./play, which sets $root, runs for the players on this machine. Three locks in its folder tell who is
# there, and the kernel lets go of each when its holder dies, however that happens:
#   players.lock   shared by all players; whoever gets it alone knows that the last one has left
#   start.lock     held by the player who is looking for the server or starting it
#   server.lock    held by the server itself

# Runs the program $4 in folder $1 on ports $2 and $3, until the last player has left.
keep_server() {
  local folder=$1 program=$4
  "$program" --data-dir "$folder" --port "$2" --tls-port "$3" --sandbox &
  local server=$!
  exec 7>"$folder/players.lock"
  flock 7 &
  local vacancy=$! ended
  wait -n -p ended
  if [ "$ended" = "$server" ]; then kill "$vacancy"; else kill "$server"; fi
  wait
}

# Returns once it listens; fails when it has ended instead.
start_server() {
  local folder=$1
  rm -f "$folder/client.json"
  # In a session of its own, so that closing the first player's terminal does not end it for the others.
  setsid bash -c "$(declare -f keep_server); keep_server \"\$@\"" bramblix-server-keeper "$@" \
    "$root/build/bramblix-server" </dev/null >>"$folder/server.log" 2>&1 7>&- 8>&- &
  local keeper=$!
  until [ -f "$folder/client.json" ]; do
    kill -0 "$keeper" 2>/dev/null || return 1
    sleep 0.02
  done
}

# The port of URL $2 in the last run, or 0. Players left over from that run and mailed links still point there.
last_port() {
  grep -soP "\"$2\": \".*:\K[0-9]+" "$1/client.json" || echo 0
}

# Makes sure that a server runs in folder $1, and stays for as long as this process lives.
join_local_server() {
  local folder=$1
  (umask 077 && mkdir -p "$folder")
  {
    flock --shared 7
    flock 8
    if flock --nonblock "$folder/server.lock" true; then
      start_server "$folder" "$(last_port "$folder" server)" "$(last_port "$folder" secure)" ||
        start_server "$folder" 0 0 ||
        fail "the local server did not start: $(tail -n 1 "$folder/server.log")"
    fi
    # The game does not hold the lock itself: a browser that it opens would inherit it.
    tail --pid=$$ --sleep-interval=0.2 -f /dev/null </dev/null >/dev/null 2>&1 8>&- &
  } 7>"$folder/players.lock" 8>"$folder/start.lock"
}
