#!/bin/sh
# Runs one test command with a fresh folder of its own, removed afterwards: tests running side by
# side (or two suites at once) never share files. Every argument that contains @SCRATCH@ gets the
# folder's path in its place.
#   with_scratch_dir.sh NAME COMMAND [ARG...]
name="$1"; shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ludara-$name-$$-XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
for arg in "$@"; do
  shift
  case "$arg" in
    *@SCRATCH@*) arg="${arg%%@SCRATCH@*}$scratch${arg#*@SCRATCH@}" ;;
  esac
  set -- "$@" "$arg"
done
"$@"
