# The common start of the benchmark scripts, sourced by them with their
# arguments: moves to the source root, sets `cli` to the first argument or
# to a Release tolvar-cli built for the purpose, `work` to a temporary
# directory removed at exit, and gives need_tool.
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Without an argument the Release tolvar-cli is brought up to date first, so
# that a benchmark never measures an old build.
cli=${1:-build/bench/src/cli/tolvar-cli}
if [ $# -eq 0 ]; then
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVAR_TESTS=OFF >/dev/null
  cmake --build build/bench --target tolvar-cli >/dev/null
fi

# need_tool COMMAND PACKAGE...: installs the packages when COMMAND is missing.
need_tool() {
  local tool=$1
  shift
  if ! command -v "$tool" >/dev/null; then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq "$@" >/dev/null
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
