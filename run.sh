#!/usr/bin/env bash
# Installs what is missing, builds the client (release) and runs it. Arguments go to the client,
# for example: ./run.sh --gallery
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target ludara
exec ./build/release/src/ludara "$@"
