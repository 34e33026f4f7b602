#!/usr/bin/env bash
# Checks the layout, the walls between the folders and clang-tidy's findings. It needs build/release as
# ./test.sh leaves it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install.sh lint

mapfile -t sources < <(find app engine frame host levels screens tests -name '*.h' -o -name '*.cpp')
clang-format --dry-run --Werror "${sources[@]}"

# forbid PATTERN GREP_ARGUMENTS...: fails if any of those files includes a header that starts with PATTERN.
forbid() {
    if grep -rnE "^#include [\"<]($1)" "${@:2}"; then
        echo "The includes above cross a wall between the folders." >&2
        exit 1
    fi
}
forbid 'app/|frame/|host/|levels/|screens/|tests/|SDL' engine
forbid 'chipmunk' app engine frame host levels screens --exclude=physics.cpp
forbid 'host/|tests/|SDL|plist' app frame levels screens
forbid 'frame/|levels/|screens/' app --exclude=navigation.cpp
forbid 'levels/|screens/' frame
forbid 'levels/' screens
forbid 'screens/' levels
forbid 'levels/level' levels --include='*.h'
forbid 'app/|frame/|levels/|screens/|tests/' host --exclude=main.cpp

printf '%s\n' "${sources[@]}" | grep '\.cpp$' | xargs -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet 2>&1 |
    sed '/ warnings\? generated\.$/d'
