#!/usr/bin/env bash
# Speed of tolvar-cli: steps per second and peak memory of a long run of
# "inc 1 / jmp 1", and start-up time on a small program.
# Usage: bench/cli_bench.sh [path to a Release tolvar-cli]
set -euo pipefail
cd "$(dirname "$0")/.."

cli=${1:-build/bench/src/cli/tolvar-cli}
if [ ! -x "$cli" ]; then
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVAR_TESTS=OFF >/dev/null
  cmake --build build/bench --target tolvar-cli >/dev/null
fi
for tool in hyperfine /usr/bin/time; do
  if ! command -v "$tool" >/dev/null; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq hyperfine time >/dev/null
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'inc | 1\r\njmp | 1\r\n' >"$work/loop.tlp"
printf 'inc | 1\r\nstp | \r\n' >"$work/small.tlp"

steps=500000000
echo "== $steps steps of inc 1 / jmp 1"
/usr/bin/time -f "wall %e s, peak memory %M KiB" "$cli" run "$work/loop.tlp" --max-steps $steps --json \
  2>"$work/time" | grep -E '"(steps|end)"' || true  # exit status 3: the limit, as asked
cat "$work/time"
wall=$(grep -E "^wall" "$work/time" | sed -E "s/wall ([0-9.]+) s.*/\1/")
awk -v s=$steps -v w="$wall" 'BEGIN { printf "%.1f million steps per second\n", s / w / 1e6 }'

echo "== start-up on a two-line program"
hyperfine -N --warmup 5 --runs 50 "$cli run $work/small.tlp" 2>/dev/null | grep -E 'Time|Range'
