#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh play
# The tests' libraries are not needed to play. A tree that is already set up for the tests stays so.
[[ -f build/release/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release --target dezod
exec build/release/dezod
