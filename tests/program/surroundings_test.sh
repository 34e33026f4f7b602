#!/usr/bin/env bash
# The installed game in good surroundings and in bad ones.
source "$(dirname "$0")/common.sh"

# Where there is no apt, the install step names what is needed and lets the build go on.
PATH=$scratch "$BASH" "$(dirname "$0")/../../scripts/install.sh" play test >"$scratch/out" ||
    fail "the install step needs apt"
grep -q 'libsdl2-dev.*libgtest-dev' "$scratch/out" || fail "the packages are not named"

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
dezod=$scratch/usr/bin/dezod
assets=$scratch/usr/share/dezod-tovel
[[ -f $scratch/usr/share/applications/dezod-tovel.desktop ]] || fail "no desktop entry"
[[ -f $scratch/usr/share/icons/hicolor/256x256/apps/dezod-tovel.png ]] || fail "no icon"
cd /

# survives COMPLAINT: the game must start, say just that, and end cleanly.
survives() {
    start_game "$dezod"
    quit_game
    expect_complaint "$1"
}

SDL_AUDIODRIVER=nowhere start_game "$dezod"
xdotool mousemove --window "$window" 960 718 click 1 click 1
await logged 1 'on$'
await eval 'xdotool mousemove --window "$window" 512 588 click 1; logged 2 WIDTH=='
quit_game
expect_complaint "no audio device"

echo rubbish >"$store"
survives "damaged"
[[ $(<"$store.damaged-1") == rubbish ]] || fail "the damaged store was not kept"

XDG_DATA_HOME=$store.damaged-1 survives "cannot write"

expect_refusal "no display" env -u DISPLAY XDG_RUNTIME_DIR="$scratch" "$dezod"

for file in icon.png bg.mp3 play.png; do
    mv "$assets/$file" "$scratch/whole"
    expect_refusal "$file" "$dezod"
    head -c 100 "$scratch/whole" >"$assets/$file"
    expect_refusal "$file" "$dezod"
    mv "$scratch/whole" "$assets/$file"
done

# The sound button silences what the mixer really plays.
is_silent() { [[ -z $(tail -c 40000 "$scratch/sound" | tr -d '\0' | od -An) ]]; }
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound start_game "$dezod"
await eval '! is_silent'
xdotool mousemove --window "$window" 960 718 click 1
await is_silent
xdotool click 1
await eval '! is_silent'
quit_game
