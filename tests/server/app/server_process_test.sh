#!/usr/bin/env bash
# The server as a program: exit codes, the listening line, serving a request, the log, and a
# clean stop on SIGTERM and SIGINT.   server_process_test.sh SERVER WORK_DIR
set -u
server="$1"; work="$2"
rm -rf "$work" && mkdir -p "$work/root/decks"
printf '{"decks":[]}' >"$work/root/decks/info"
root=$(cd "$work/root" && pwd -P)
# The default data folder lands inside the work folder, never in the real home.
export XDG_DATA_HOME="$work/xdg"

fail() { echo "FAIL: $*" >&2; [ -f "$work/err" ] && cat "$work/err" >&2; exit 1; }

# Starts the server in the background with the arguments; sets pid and, from its listening line, port.
start() {
  # Emptied here, not by the child's redirection, so the line read below cannot be the previous run's.
  : >"$work/out"
  "$server" "$@" >>"$work/out" 2>"$work/err" &
  pid=$!
  line=
  for _ in $(seq 200); do
    line=$(head -n 1 "$work/out")
    [ -n "$line" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  [[ $line =~ ^ludara-server\ listening\ on\ http://127\.0\.0\.1:([0-9]+)/\ serving\ (.*)$ ]] ||
    fail "no listening line, got '$line'"
  port=${BASH_REMATCH[1]}
  [ "${BASH_REMATCH[2]}" = "$root" ] || fail "serves '${BASH_REMATCH[2]}', not $root"
}

# Prints the whole answer to a GET of the target.
fetch() {
  exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "cannot connect to port $port"
  printf 'GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' "$1" >&3
  cat <&3
  exec 3<&-
}

stop_with() {
  kill -"$1" "$pid"
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "exit code $status after SIG$1"
}

# Runs the server to its end; sets status (its output goes to run.out and run.err).
run() {
  "$server" "$@" >"$work/run.out" 2>"$work/run.err"
  status=$?
}

run --help
[ "$status" -eq 0 ] || fail "--help ended with $status"
for option in --http --decks --log --data --public-url --public-game --smtp --help; do
  grep -q -- "^  $option" "$work/run.out" || fail "--help does not list $option"
done

for args in "--bogus" "--http 8080" "--http" "extra"; do
  # shellcheck disable=SC2086
  run $args
  [ "$status" -eq 2 ] || fail "'$args' ended with $status, not 2"
  grep -q "^usage: ludara-server" "$work/run.err" || fail "'$args' printed no usage line"
done

run --http 127.0.0.1:0 --decks "$work/nowhere"
[ "$status" -eq 1 ] || fail "a missing folder ended with $status, not 1"
grep -q "$work/nowhere" "$work/run.err" || fail "the missing folder is not named"

start --http 127.0.0.1:0 --decks "$work/root"
answer=$(fetch /decks/info)
[[ $answer == "HTTP/1.1 200 OK"* ]] || fail "decks/info answered: $answer"
[[ $answer == *'{"decks":[]}' ]] || fail "decks/info body: $answer"
[[ $(fetch /../secret) == "HTTP/1.1 404"* ]] || fail "a traversal was not refused"
first_port=$port first_pid=$pid

run --http "127.0.0.1:$first_port" --decks "$work/root"
[ "$status" -eq 1 ] || fail "a taken port ended with $status, not 1"
grep -q "127.0.0.1:$first_port" "$work/run.err" || fail "the taken address is not named"

pid=$first_pid
stop_with TERM
grep -q "GET /decks/info 200 12" "$work/err" || fail "the request was not logged"

start --http 127.0.0.1:0 --decks "$work/root" --log "$work/server.log"
fetch /decks/info >/dev/null
stop_with INT
grep -q "GET /decks/info 200 12" "$work/server.log" || fail "the log file has no request line"
grep -q "GET /decks/info" "$work/err" && fail "with --log the requests still go to stderr"
grep -q "listening on .*data in $work/xdg/ludara-server" "$work/server.log" || fail "the default data folder is not used"

# The operator's account command, beside a running server on the same folder.
data="$work/data"
start --http 127.0.0.1:0 --decks "$work/root" --data "$data"
account() { "$server" account "$@" --data "$data" >"$work/acc.out" 2>"$work/acc.err"; status=$?; }
account add Joana joana@example.com --active <<<'segredo1'
[ "$status" -eq 0 ] || fail "account add ended with $status: $(cat "$work/acc.err")"
account add JOANA outra@example.com <<<'segredo1'
[ "$status" -eq 1 ] || fail "a used nickname ended with $status, not 1"
grep -q apelido "$work/acc.err" || fail "the used nickname is not explained"
account add Bia bia@example.com <<<'segredo1'
[ "$status" -eq 0 ] || fail "account add (pending) ended with $status"
ls "$data/outbox/"*.eml >/dev/null 2>&1 || fail "no activation e-mail in the outbox"
account activate bia
[ "$status" -eq 0 ] || fail "account activate ended with $status"
account activate ninguem
[ "$status" -eq 1 ] || fail "activating an unknown nickname ended with $status, not 1"
account list
[ "$(grep -c active "$work/acc.out")" -eq 2 ] || fail "account list: $(cat "$work/acc.out")"
grep -q "segredo1" "$work/acc.out" && fail "account list shows a password"
for args in "" "add Joana" "remove x" "list --bogus"; do
  # shellcheck disable=SC2086
  account $args </dev/null
  [ "$status" -eq 2 ] || fail "'account $args' ended with $status, not 2"
done
body='{"Apelido":"Joana","Senha":"segredo1"}'
exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "cannot connect to port $port"
printf 'POST /login/ HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: %s\r\n\r\n%s' "${#body}" "$body" >&3
answer=$(cat <&3); exec 3<&-
[[ $answer == *'\"Sucesso\":true'* ]] || fail "the running server does not see the added account: $answer"
stop_with TERM
exit 0
