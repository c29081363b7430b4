#!/usr/bin/env bash
# Installs what is missing, builds the release tree and starts the simulator,
# passing an optional file to open.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVAR_TESTS=OFF -DTOLVAR_BENCH=OFF >/dev/null
log="$build/build.log"
if ! cmake --build "$build" -- -j"$(nproc)" >"$log" 2>&1; then
  grep -v '^\[[0-9]*/[0-9]*\]' "$log" | tail -200
  echo "Build failed." >&2
  exit 1
fi

app="$build/src/main/tolvar"
if [ ! -x "$app" ]; then
  echo "The simulator window is not built yet; the machine core is built in $build."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: Tolvar Computer XP needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY)." >&2
  echo "Without one, try: xvfb-run ./run.sh" >&2
  exit 1
fi
exec "$app" "$@"
