#!/usr/bin/env bash
# Runs one stored case of tolvar-cli and compares what it printed and wrote.
#
# A case folder holds:
#   args            the arguments, one per line
#   expected.out    standard output (required)
#   expected.err    standard error (optional; without it stderr must be empty)
#   expected.code   exit status (optional; default 0)
#   expected-files/ files the command must have written, byte for byte (the
#                   work folder's path written as @WORK@)
#   absent          names of files that must not exist afterwards
#   setup           optional bash script run in the copy first, for inputs
#                   that cannot be stored as they are (names that are not
#                   UTF-8, large generated files)
# plus any input files. The case runs in a copy of its folder; the copy's
# path appears as @WORK@ in the expected texts.
set -u
cli=$1
case_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$case_dir"/. "$work"/
cd "$work" || exit 1
if [ -f setup ]; then
  bash setup || { echo "FAIL: setup failed"; exit 1; }
fi

mapfile -t args < args
"$cli" "${args[@]}" >actual.out 2>actual.err
code=$?

status=0
fail() {
  echo "FAIL: $*"
  status=1
}
normalise() { sed "s|$work|@WORK@|g" "$1"; }

expected_code=0
[ -f expected.code ] && expected_code=$(tr -d '[:space:]' <expected.code)
[ "$code" = "$expected_code" ] || fail "exit status $code, expected $expected_code"

if ! diff -u expected.out <(normalise actual.out); then fail "standard output differs"; fi
if [ -f expected.err ]; then
  if ! diff -u expected.err <(normalise actual.err); then fail "standard error differs"; fi
elif [ -s actual.err ]; then
  fail "unexpected standard error:"
  cat actual.err
fi

if [ -d expected-files ]; then
  for f in expected-files/*; do
    name=$(basename "$f")
    if [ ! -f "$name" ]; then
      fail "$name was not written"
    elif ! cmp -s "$f" <(normalise "$name"); then
      fail "$name differs from the expected bytes"
      diff <(od -c "$f") <(normalise "$name" | od -c) | head -20
    fi
  done
fi
if [ -f absent ]; then
  while IFS= read -r name; do
    [ -z "$name" ] && continue
    [ -e "$name" ] && fail "$name exists but must not have been written"
  done <absent
fi

[ $status -eq 0 ] && echo "ok: $(basename "$case_dir")"
exit $status
