#!/bin/sh
# The automation port end to end: a headless client listening, the tester's Python client
# driving it, the client ending on `quit`.
#   automation_port.sh CLIENT REMOTE_SCRIPT DATA_DIR
client="$1"; remote="$2"; data="$3"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$client" --headless --gallery --data-dir "$data" --automation-port "$port" 2>/dev/null &
pid=$!
tries=0
until python3 "$remote" "$port" "scene" >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then echo "the client never listened on $port" >&2; kill "$pid"; exit 1; fi
  sleep 0.1
done
answers=$(python3 "$remote" "$port" "tap buttonPrimary" "expect-text textClicks \"Clicks: 1\"" "quit")
status=$?
wait "$pid"
client_status=$?
printf '%s\n' "$answers"
[ "$status" -eq 0 ] && [ "$client_status" -eq 0 ] && [ "$answers" = "$(printf 'ok\nok\nok')" ] || exit 1

# A client waiting for commands still ends on SIGTERM, cleanly.
"$client" --headless --gallery --data-dir "$data" --automation-port "$port" 2>/dev/null &
pid=$!
tries=0
until python3 -c "import socket; socket.create_connection(('127.0.0.1', $port)).close()" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then echo "the client never listened on $port" >&2; kill "$pid"; exit 1; fi
  sleep 0.1
done
kill -TERM "$pid"
wait "$pid"

