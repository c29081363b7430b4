#!/usr/bin/env bash
# Installs what is missing, builds the debug tree with sanitizers and runs
# every test through CTest. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/deps.sh

build=build/debug
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVAR_SANITIZE=ON >/dev/null
log="$build/build.log"
if ! cmake --build "$build" -- -j"$(nproc)" >"$log" 2>&1; then
  grep -v '^\[[0-9]*/[0-9]*\]' "$log" | tail -200
  echo "Build failed." >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:${ASAN_OPTIONS:-}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
