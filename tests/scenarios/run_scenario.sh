#!/bin/sh
# Plays one scenario through the headless client and checks how it ended.
#   run_scenario.sh CLIENT SCENARIO DATA_DIR DECK_TOOL SERVER GUESTS
# A scenario passes when the client exits 0. A scenario that must fail says so in its header:
#   # expect-exit: 1
#   # expect-output: fail: text is "Clicks: 0"
# and passes only when the client exits with that code and printed that line.
# A same-device match scenario names its deck (a JSON deck under fixtures/, turned into a deck
# file first), and may seat players and seed the draws:
#   # local-match: fixtures/decks/900.json
#   # players: Ana,Beto
#   # seed: 7
# A scenario that needs the deck host names its catalogue: the server's deck host, on a free
# loopback port, then serves it as decks/info, with every deck of fixtures/decks/ as decks/<id>
# (its request log is host.log in the data folder); "content" serves the game's own decks,
# built from content/decks.
#   # deck-host: fixtures/catalogue.json
# A scenario that goes online starts the server's web API (its data in server/ of the data
# folder), with accounts made by the operator's command, and points the version check at it; the
# version check can be pointed elsewhere (an address where nothing listens: the endpoint is
# down), and the server can be stopped as soon as its log holds a line (the script then waits):
#   # web-api: on
#   # account: ana ana@example.com segredo1
#   # version-url: http://127.0.0.1:1/
#   # stop-server-after: POST /version/
# Options of its own for the server (a short wait before bots fill a ranked room, say):
#   # server-args: --bot-wait 1
# A scenario may also name a line the server must have logged (its log is host.log):
#   # expect-log: POST /analytics/ 200
# Other players of the lobby, named by their accounts, log in through the web API and ask for a
# ranked match one after another once the client's room holds as many players as came before
# (ludara-lobby-guests, GUESTS):
#   # lobby-guests: bia caio
# A line "# --- restart" ends one run of the client and starts the next on the same data folder;
# "# --- restart after activate" first opens the activation link of the server's latest e-mail.
client="$1"; scenario="$2"; data="$3"; deck_tool="$4"; server="$5"; guests_tool="$6"
here=$(dirname "$scenario")
mkdir -p "$data"

header() { sed -n "s/^# $1: *//p" "$scenario" | head -n 1; }
scene=$(header scene)
expected_exit=$(header expect-exit)
expected_output=$(header expect-output)
deck_json=$(header local-match)
players=$(header players)
seed=$(header seed)
catalogue=$(header deck-host)
web_api=$(header web-api)
version_url=$(header version-url)
stop_after=$(header stop-server-after)
expected_log=$(header expect-log)
lobby_guests=$(header lobby-guests)
server_args=$(header server-args)

if [ -n "$deck_json" ]; then
  deck="$data/scenario.deck"
  "$deck_tool" from-json "$here/$deck_json" "$deck" >/dev/null || exit 1
  set -- --local-match "$deck"
  [ -n "$players" ] && set -- "$@" --players "$players"
else
  set -- --scene "${scene:-Gallery}"
fi
[ -n "$seed" ] && set -- "$@" --seed "$seed"

host_pid=
if [ "$catalogue" = content ]; then
  "$deck_tool" build "$here/../../content/decks" "$data/host" >/dev/null || exit 1
elif [ -n "$catalogue" ]; then
  mkdir -p "$data/host/decks"
  cp "$here/$catalogue" "$data/host/decks/info"
  for source in "$here"/fixtures/decks/*.json; do
    "$deck_tool" from-json "$source" "$data/host/decks/$(basename "$source" .json)" >/dev/null || exit 1
  done
fi
if [ -n "$catalogue" ] || [ -n "$web_api" ]; then
  mkdir -p "$data/host" "$data/server"
  # Cheap password hashes: scenario accounts are throw-away, and waits run on the simulated clock.
  sed -n 's/^# account: *//p' "$scenario" | while read -r nick email password; do
    printf '%s\n' "$password" | "$server" account add "$nick" "$email" --active --hash-memory 256 --data "$data/server" >/dev/null || exit 1
  done || exit 1
  "$server" --http 127.0.0.1:0 --game 127.0.0.1:0 --decks "$data/host" --data "$data/server" --hash-memory 256 --log "$data/host.log" \
    $server_args >"$data/host.out" &
  host_pid=$!
  trap 'kill "$host_pid" 2>/dev/null; wait "$host_pid"' EXIT
  # The server names its port in the one line it prints once it listens.
  port=
  tries=0
  while [ -z "$port" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$host_pid" 2>/dev/null; then
      echo "the server did not start" >&2; exit 1
    fi
    sleep 0.1
    port=$(sed -n 's|^ludara-server listening on http://127\.0\.0\.1:\([0-9]*\)/ .*|\1|p' "$data/host.out")
  done
  set -- "$@" --set "deckHostUrl=http://127.0.0.1:$port/" --set "versionControllerUrl=http://127.0.0.1:$port/"
fi
if [ -n "$lobby_guests" ]; then
  game_port=$(sed -n 's|^ludara-server game server listening on 127\.0\.0\.1:\([0-9]*\).*|\1|p' "$data/host.out")
  tokens=
  for nick in $lobby_guests; do
    password=$(sed -n "s/^# account: *$nick [^ ]* //p" "$scenario")
    # The login answer is a JSON document written once more as a JSON string.
    token=$(curl -sf -X POST "http://127.0.0.1:$port/login/" -H 'Content-Type: application/json' \
              -d "{\"Apelido\":\"$nick\",\"Senha\":\"$password\"}" |
            python3 -c 'import json,sys; print(json.loads(json.load(sys.stdin))["Jogador"]["Token"])') ||
      { echo "the guest $nick could not log in" >&2; exit 1; }
    tokens="$tokens $token"
  done
  # shellcheck disable=SC2086
  "$guests_tool" 127.0.0.1 "$game_port" 110 $tokens >"$data/guests.out" 2>&1 &
  guests_pid=$!
  trap 'kill "$guests_pid" "$host_pid" 2>/dev/null; wait "$host_pid"' EXIT
fi
[ -n "$version_url" ] && set -- "$@" --set "versionControllerUrl=$version_url"
if [ -n "$stop_after" ]; then
  ( until grep -qF -- "$stop_after" "$data/host.log" 2>/dev/null; do sleep 0.05; done; kill "$host_pid" ) &
  watcher_pid=$!
  trap 'kill "$watcher_pid" "$host_pid" 2>/dev/null; wait "$host_pid"' EXIT
fi

# Opens the link of the latest e-mail in the server's outbox, as the player would.
activate() {
  mail=$(ls "$data/server/outbox" | sort | tail -n 1)
  link=$(grep -o 'http://[^ ]*/conta/ativar?c=[A-Za-z0-9_-]*' "$data/server/outbox/$mail" | head -n 1)
  [ -n "$link" ] && curl -sf "$link" >/dev/null || { echo "no activation link to open" >&2; exit 1; }
}

# Each run of the client plays one part of the script.
awk -v dir="$data" 'BEGIN { n = 1 } /^# --- restart/ { n++; print > (dir "/part" n ".after"); next }
                    { print > (dir "/part" n ".txt") }' "$scenario"
part=1
while [ -f "$data/part$part.txt" ]; do
  if grep -q "after activate" "$data/part$part.after" 2>/dev/null; then activate; fi
  output=$("$client" --headless --data-dir "$data" "$@" --script "$data/part$part.txt")
  status=$?
  printf '%s\n' "$output"
  next=$((part + 1))
  [ -f "$data/part$next.txt" ] || break
  if [ "$status" -ne 0 ]; then
    echo "part $part of the scenario ended with exit code $status" >&2
    exit 1
  fi
  part=$next
done

if [ "$status" -ne "${expected_exit:-0}" ]; then
  echo "scenario ended with exit code $status, expected ${expected_exit:-0}" >&2
  exit 1
fi
if [ -n "$expected_output" ] && ! printf '%s\n' "$output" | grep -qxF -- "$expected_output"; then
  echo "scenario did not print: $expected_output" >&2
  exit 1
fi
if [ -n "$expected_log" ] && ! grep -qF -- "$expected_log" "$data/host.log"; then
  echo "the server did not log: $expected_log" >&2
  exit 1
fi
exit 0
