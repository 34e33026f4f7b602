# Shared by the tests of the real programs. Each is given the build folder, and gets a scratch folder and a
# store of its own.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
store=$XDG_DATA_HOME/dezod-tovel/progress
# The display libraries keep a few blocks until the process ends. The game's own leaks show in the other tests.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*" >&2
    tail -n 20 "$scratch"/{out,err} >&2 || true
    exit 1
}

# await COMMAND...: repeats the command until it succeeds, for two minutes at most.
await() {
    local deadline=$((SECONDS + 120))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.1
    done
}

# logged COUNT TEXT: whether the game has logged at least that many lines that start so.
logged() {
    (($(grep -c -- "^$2" "$scratch/out") >= $1))
}

# start_game [PROGRAM]: returns once the title is up, with $game and $window set.
start_game() {
    : >"$scratch/out"
    "${1:-$build/dezod}" >"$scratch/out" 2>"$scratch/err" &
    game=$!
    await logged 1 CURRENT_LEVEL===
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Dezod Tovel$')
}

quit_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not end cleanly"
}

# expect_complaint TEXT: standard error must be one line, which holds the text.
expect_complaint() {
    [[ $(wc -l <"$scratch/err") == 1 ]] && grep -qF -- "$1" "$scratch/err" || fail "expected one line with: $1"
}

# expect_refusal TEXT COMMAND...: the command must end by itself with status 1 and that complaint.
expect_refusal() {
    local status=0
    timeout 60 "${@:2}" >"$scratch/out" 2>"$scratch/err" || status=$?
    ((status == 1)) || fail "status $status from: ${*:2}"
    expect_complaint "$1"
}
