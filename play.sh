#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh play
[[ -f build/play/build.ninja ]] || cmake --preset play
cmake --build --preset play
exec build/play/dezod
