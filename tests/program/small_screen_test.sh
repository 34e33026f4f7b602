#!/usr/bin/env bash
# On a 1366 x 768 screen with a task bar 40 high, the whole window is seen, in the picture's shape.
source "$(dirname "$0")/common.sh"

echo '<openbox_config xmlns="http://openbox.org/3.4/rc"><margins><bottom>40</bottom></margins></openbox_config>' \
    >"$scratch/rc.xml"
openbox --config-file "$scratch/rc.xml" --startup "touch $scratch/ready" &
await test -e "$scratch/ready"

start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
# The pointer tells where the picture starts; the geometry's X and Y count the frame twice.
eval "$(xdotool mousemove --window "$window" 0 0 getmouselocation --shell)"
place="$WIDTH x $HEIGHT at $X, $Y"
((Y > 10)) || fail "no room for the title bar: $place"
((Y + HEIGHT <= 728)) || fail "under the task bar: $place"
((HEIGHT > 680)) || fail "smaller than need be: $place"
((WIDTH == (HEIGHT * 4 + 1) / 3)) || fail "out of shape: $place"
quit_game
