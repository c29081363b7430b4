#!/usr/bin/env bash
# Speed of tolvar-cli: steps per second and peak memory of a long run of
# "inc 1 / jmp 1", and start-up time on a small program.
# Usage: bench/cli_bench.sh [path to a Release tolvar-cli]
set -euo pipefail
. "$(dirname "$0")/bench_setup.sh"
for tool in hyperfine /usr/bin/time; do
  need_tool "$tool" hyperfine time
done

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
