#!/usr/bin/env bash
# Prints the table of the example programs for README.md: per example a
# typical input, how the run ends, its result and its step count, as
# tolvar-cli reports them. The register type and count come from the
# example's case file.
#
#   scripts/example-steps.sh [TOLVAR_CLI]
set -eu
cli=${1:-build/release/src/cli/tolvar-cli}
here=$(cd "$(dirname "$0")/.." && pwd)
examples=$here/examples

# name | inputs (--set ...) | registers shown as the result | extra options
runs=(
  "addition|1=3 2=4|1"
  "copy|1=5|1 2"
  "subtraction|1=9 2=4|1 2 3"
  "subtraction|1=4 2=9|1 2 3"
  "comparison|1=7 2=3|1 2 3"
  "multiplication|1=6 2=7|1 2 3"
  "multiplication|1=300 2=3|3"
  "division|1=17 2=5|3 4"
  "division|1=5 2=0|"
  "endless_loop|1=0|1|--max-steps 1000"
)

header() { grep -E "^$1:" "$2" | head -n1 | sed -E "s/^$1: *([^ #]+).*/\1/"; }

echo "| Beispiel | Titel | Eingabe | Ende | Ergebnis | Schritte |"
echo "|---|---|---|---|---|---:|"
for run in "${runs[@]}"; do
  IFS='|' read -r name inputs shown extra <<<"$run"
  cases=$examples/$name.tlt
  type=$(header Typ "$cases")
  count=$(header Register "$cases")
  args=(run "$examples/de/$name.tlp" --type "${type:-byte}" --registers "${count:-8}")
  for i in $inputs; do args+=(--set "$i"); done
  # shellcheck disable=SC2206
  [ -n "${extra:-}" ] && args+=($extra)
  out=$(LC_ALL=C.UTF-8 "$cli" "${args[@]}" 2>&1) || true
  steps=$(sed -n 's/^Schritte: //p' <<<"$out")
  end=$(sed -n 's/^Ende: //p' <<<"$out")
  result=
  for r in $shown; do
    result+="R$r=$(sed -n "s/^Register $r: //p" <<<"$out") "
  done
  shown_inputs=$(sed -E 's/([0-9]+)=/R\1=/g; s/ /, /g' <<<"$inputs")
  title=$(sed -n '/^<--+++-->/{n;p;q}' "$examples/de/$name.tlp" | tr -d '\r')
  echo "| $name | $title | $shown_inputs | ${end:-?} | ${result% } | ${steps:-?} |"
done
