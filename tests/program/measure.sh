#!/usr/bin/env bash
# Measures the real program while a real mouse replays all twenty solutions, which takes a quarter of an hour:
#     xvfb-run -a -s '-screen 0 1280x1024x24' tests/program/measure.sh build/release
# It keeps time by the clock, so it wants an idle machine and is not one of the tests.
source "$(dirname "$0")/common.sh"

milliseconds() { date +%s%3N; }
cpu_milliseconds() { awk -v tick="$(getconf CLK_TCK)" '{ print ($14 + $15) * 1000 / tick }' "/proc/$game/stat"; }

# report_cpu LABEL COMMAND...: the game's share of a core while the command runs.
report_cpu() {
    local cpu time
    cpu=$(cpu_milliseconds) time=$(milliseconds)
    "${@:2}"
    local per_mille=$((($(cpu_milliseconds) - cpu) * 1000 / ($(milliseconds) - time)))
    echo "$1: $((per_mille / 10)).$((per_mille % 10)) % of a core"
}

# play LEVEL X Y: clicks the button at X, Y that starts the level, and replays its solution.
play() {
    awk -v window="$window" -v x="$2" -v y="$3" '
        function point_at(x, y) { print "mousemove --window", window, x, 768 - y }
        BEGIN { point_at(x, y); print "mousedown 1 mouseup 1"; frame = -3 }
        /^[0-9]/ {
            print "sleep", ($1 - frame) / 60
            frame = $1
            point_at($3, $4)
            if ($2 != "move") print "mouse" $2, 1
        }' "$(dirname "$0")/../solutions/level$1.txt" | xdotool -
    # The last level logs no completion.
    if (($1 < 20)); then await logged 1 "CURRENT_LEVEL===$1\$"; else sleep 15; fi
    sleep 1
}

openbox 2>/dev/null &
await xdotool get_num_desktops

# The last line of the start-up is logged just before the first frame is drawn.
started=$(milliseconds)
coproc first_run { exec "$build/dezod"; }
grep -qm 1 ^CURRENT_LEVEL <&"${first_run[0]}"
echo "title ready after $(($(milliseconds) - started)) ms"
game=$first_run_PID
quit_game

start_game
sleep 3
xdotool mousemove --window "$window" 512 588 click 1 sleep 5
report_cpu "level 1" play 1 280 585
for level in {2..20}; do
    report_cpu "level $level" play "$level" 525 350
done
scenes=$(grep -c ^WIDTH== "$scratch/out")
xdotool mousemove --window "$window" 525 418 click 1 sleep 2
logged $((scenes + 1)) WIDTH== || fail "level 20 was not won"
xdotool windowminimize --sync "$window"
report_cpu minimised sleep 10
awk '/^VmHWM/ { printf "peak memory: %.1f MiB\n", $2 / 1024 }' "/proc/$game/status"
quit_game
