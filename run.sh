#!/usr/bin/env bash
# Installs what is missing, builds the client, the reference server and the decks (release),
# starts the server on 127.0.0.1:8080 unless something already listens there (then that one is
# used), opens the client and stops the server it started when the client ends. Arguments go to
# the client, for example: ./run.sh --gallery. Without a display the client refuses to start
# (exit 1; the server is stopped all the same): run it with --headless and a --script.
set -euo pipefail
cd "$(dirname "$0")"

build=build/release
address=127.0.0.1:8080

./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target ludara ludara-server ludara_content

# Starts the server in the background and waits for the line it prints once it listens.
start_server() {
  "$build/server/app/ludara-server" --http "$address" --decks "$build/content" \
    --log "$build/ludara-server.log" >"$build/ludara-server.out" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    grep -q "^ludara-server listening on " "$build/ludara-server.out" && return 0
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "run: the server did not start; see $build/ludara-server.log" >&2
  exit 1
}

if (exec 3<>"/dev/tcp/${address%:*}/${address#*:}") 2>/dev/null; then
  echo "run: something already listens on $address; the client uses it as the server" >&2
else
  start_server
  echo "run: $(cat "$build/ludara-server.out") (log: $build/ludara-server.log)" >&2
fi

status=0
"$build/src/client/ludara" "$@" || status=$?
exit "$status"
