#!/bin/sh
# Plays one scenario through the headless client and checks how it ended.
#   run_scenario.sh CLIENT SCENARIO DATA_DIR DECK_TOOL SERVER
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
client="$1"; scenario="$2"; data="$3"; deck_tool="$4"; server="$5"
here=$(dirname "$scenario")
rm -rf "$data" && mkdir -p "$data"

header() { sed -n "s/^# $1: *//p" "$scenario" | head -n 1; }
scene=$(header scene)
expected_exit=$(header expect-exit)
expected_output=$(header expect-output)
deck_json=$(header local-match)
players=$(header players)
seed=$(header seed)
catalogue=$(header deck-host)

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
if [ -n "$catalogue" ]; then
  "$server" --http 127.0.0.1:0 --decks "$data/host" --data "$data/server-data" --log "$data/host.log" \
    >"$data/host.out" &
  host_pid=$!
  trap 'kill "$host_pid" 2>/dev/null; wait "$host_pid"' EXIT
  # The server names its port in the one line it prints once it listens.
  port=
  tries=0
  while [ -z "$port" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$host_pid" 2>/dev/null; then
      echo "the deck host did not start" >&2; exit 1
    fi
    sleep 0.1
    port=$(sed -n 's|^ludara-server listening on http://127\.0\.0\.1:\([0-9]*\)/ .*|\1|p' "$data/host.out")
  done
  set -- "$@" --set "deckHostUrl=http://127.0.0.1:$port/"
fi

output=$("$client" --headless --data-dir "$data" "$@" --script "$scenario")
status=$?
printf '%s\n' "$output"

if [ "$status" -ne "${expected_exit:-0}" ]; then
  echo "scenario ended with exit code $status, expected ${expected_exit:-0}" >&2
  exit 1
fi
if [ -n "$expected_output" ] && ! printf '%s\n' "$output" | grep -qxF -- "$expected_output"; then
  echo "scenario did not print: $expected_output" >&2
  exit 1
fi
exit 0
