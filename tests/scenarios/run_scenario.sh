#!/bin/sh
# Plays one scenario through the headless client and checks how it ended.
#   run_scenario.sh CLIENT SCENARIO DATA_DIR DECK_TOOL
# A scenario passes when the client exits 0. A scenario that must fail says so in its header:
#   # expect-exit: 1
#   # expect-output: fail: text is "Clicks: 0"
# and passes only when the client exits with that code and printed that line.
# A same-device match scenario names its deck (a JSON deck under fixtures/, turned into a deck
# file first), and may seat players and seed the draws:
#   # local-match: fixtures/cities.json
#   # players: Ana,Beto
#   # seed: 7
client="$1"; scenario="$2"; data="$3"; deck_tool="$4"
rm -rf "$data" && mkdir -p "$data"

scene=$(sed -n 's/^# scene: *//p' "$scenario" | head -n 1)
expected_exit=$(sed -n 's/^# expect-exit: *//p' "$scenario" | head -n 1)
expected_output=$(sed -n 's/^# expect-output: *//p' "$scenario" | head -n 1)
deck_json=$(sed -n 's/^# local-match: *//p' "$scenario" | head -n 1)
players=$(sed -n 's/^# players: *//p' "$scenario" | head -n 1)
seed=$(sed -n 's/^# seed: *//p' "$scenario" | head -n 1)

if [ -n "$deck_json" ]; then
  deck="$data/scenario.deck"
  "$deck_tool" from-json "$(dirname "$scenario")/$deck_json" "$deck" || exit 1
  set -- --local-match "$deck"
  [ -n "$players" ] && set -- "$@" --players "$players"
else
  set -- --scene "${scene:-Gallery}"
fi
[ -n "$seed" ] && set -- "$@" --seed "$seed"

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
