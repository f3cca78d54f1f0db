#!/usr/bin/env bash
# The whole suite: installs what is missing, configures, builds and runs every test through ctest.
# LUDARA_PRESET chooses the build (default: asan, AddressSanitizer and UBSan on).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
preset="${LUDARA_PRESET:-asan}"
jobs="$(nproc 2>/dev/null || echo 2)"

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --preset "$preset" -j "$jobs" "$@"
