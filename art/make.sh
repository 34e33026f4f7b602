#!/usr/bin/env bash
# Remakes all of assets/ from the sources in this folder.
set -euo pipefail
cd "$(dirname "$0")"

../scripts/install.sh art
/usr/bin/python3 make.py
/usr/bin/python3 sound/make.py
cp particles/*.plist ../assets/
