#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. `./test.sh sanitize` does so under ASan and
# UBSan.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install.sh play test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
