#!/usr/bin/env bash
# Speed of "tolvar-cli test": a class of 30 generated submissions of the
# multiplication exercise (R3 := R1 * R2, R1 and R2 unchanged), 20 cases
# each. Prints the wall time on every core and on one, the cases per second
# per core and the engine steps per second behind them; then the peak
# memory of case files that are large or broken (target: under 200 MB each).
# Usage: bench/test_bench.sh [path to a Release tolvar-cli]
set -euo pipefail
. "$(dirname "$0")/bench_setup.sh"
need_tool hyperfine hyperfine

# The correct solution; every third submission restores R2 into R3 instead.
rows=("isz | 1" "jmp | 4" "jmp | 19" "dec | 1" "inc | 4" "isz | 2" "jmp | 9" "jmp | 13"
      "dec | 2" "inc | 3" "inc | 5" "jmp | 6" "isz | 5" "jmp | 16" "jmp | 1" "dec | 5"
      "inc | 2" "jmp | 13" "isz | 4" "jmp | 22" "stp | " "dec | 4" "inc | 1" "jmp | 19")
programs=()
for n in $(seq -w 1 30); do
  file="$work/abgabe$n.tlp"
  for i in "${!rows[@]}"; do
    row=${rows[$i]}
    [ $((10#$n % 3)) -eq 0 ] && [ "$i" -eq 16 ] && row="inc | 3"
    printf '%s\r\n' "$row"
  done >"$file"
  programs+=("$file")
done
{
  printf '# Multiplikation: R3 := R1 * R2\r\nTyp: word\r\n'
  for i in $(seq 0 19); do
    a=$((i * 3)) b=$((i * 2 + 1))
    printf 'R1=%d R2=%d => R3=%d R1=%d R2=%d\r\n' $a $b $((a * b)) $a $b
  done
} >"$work/faelle.tlt"

cases=$((30 * 20))
steps=$("$cli" test "$work/faelle.tlt" "${programs[@]}" --json |
  grep -E '"steps"' | tr -dc '0-9\n' | awk '{ s += $1 } END { print s }') || true
if [ -z "$steps" ]; then
  echo "tolvar-cli test gave no results; nothing to measure." >&2
  exit 1
fi
cores=$(nproc)
echo "== $cases cases (30 programs x 20), $steps engine steps in all, $cores cores"

measure() { # threads -> mean seconds
  hyperfine -N --warmup 2 --runs 10 --export-json "$work/h.json" -i \
    "$cli test $work/faelle.tlt ${programs[*]} --threads $1" >/dev/null 2>&1
  grep -m1 '"mean"' "$work/h.json" | sed -E 's/.*: *([0-9.eE+-]+).*/\1/'
}
all=$(measure "$cores")
one=$(measure 1)
awk -v a="$all" -v o="$one" -v c=$cases -v s="$steps" -v n="$cores" 'BEGIN {
  printf "all %d cores: %.3f s wall (target: under 2 s on two cores)\n", n, a
  printf "one core:     %.3f s wall\n", o
  printf "%.0f cases per second per core, %.1f million steps per second per core\n",
         c / o, s / o / 1e6
  printf "speed-up on %d cores: %.2f\n", n, o / a
}'
echo "(compare: build/bench/bench/engine_bench, steps per second of the bare engine)"

# Peak memory for case files a teacher should never meet: one just under
# the 16 MiB limit full of bad lines, one of empty lines, one of one long
# line, one of good cases, and a 100 MB one that is refused unread.
mib=$((16 * 1024 * 1024 - 1))
fill() { # LINE BYTES: LINE repeated up to BYTES (yes ends by SIGPIPE, which is fine)
  set +o pipefail
  yes "$1" | head -c "$2"
  set -o pipefail
}
fill 'R1=6 R2 => R3=42' $mib >"$work/bad.tlt"
fill '' $mib >"$work/empty.tlt"
{ printf 'R1=1 => '; fill 'R2=1,' $((mib - 20)) | tr '\n' ' '; } >"$work/longline.tlt"
for i in $(seq 1 9999); do printf 'R1=%d R2=2 => R3=%d\n' $((i % 50)) $((i % 50 * 2)); done >"$work/many.tlt"
fill 'R1=6 R2 => R3=42' $((100 * 1024 * 1024)) >"$work/huge.tlt"
echo "== peak memory of tolvar-cli test (target: under 200 MB each)"
for f in bad empty longline many huge; do
  size=$(stat -c %s "$work/$f.tlt")
  /usr/bin/time -f "%M" -o "$work/mem" "$cli" test "$work/$f.tlt" "${programs[@]:0:3}" \
    >"$work/out" 2>"$work/err" || true
  printf '%-9s %9d bytes: peak %6.1f MB, %d bytes printed\n' "$f" "$size" \
    "$(awk 'END { print $1 / 1024 }' "$work/mem")" "$(cat "$work/out" "$work/err" | wc -c)"
done
