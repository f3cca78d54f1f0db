#!/bin/sh
# Plays one scenario through the headless client and checks how it ended.
#   run_scenario.sh CLIENT SCENARIO DATA_DIR
# A scenario passes when the client exits 0. A scenario that must fail says so in its header:
#   # expect-exit: 1
#   # expect-output: fail: text is "Clicks: 0"
# and passes only when the client exits with that code and printed that line.
client="$1"; scenario="$2"; data="$3"
rm -rf "$data" && mkdir -p "$data"

scene=$(sed -n 's/^# scene: *//p' "$scenario" | head -n 1)
expected_exit=$(sed -n 's/^# expect-exit: *//p' "$scenario" | head -n 1)
expected_output=$(sed -n 's/^# expect-output: *//p' "$scenario" | head -n 1)

output=$("$client" --headless --data-dir "$data" --scene "${scene:-Gallery}" --script "$scenario")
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
