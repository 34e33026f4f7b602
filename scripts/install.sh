#!/usr/bin/env bash
# Installs the Debian packages that are missing for the given purposes: play, test, lint, art. On other systems
# it only names them.
set -euo pipefail

declare -A needs=(
    [play]="g++ cmake ninja-build pkgconf libchipmunk-dev libplist-dev libsdl2-dev libsdl2-image-dev
            libsdl2-mixer-dev"
    [test]="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool openbox"
    [lint]="clang-format clang-tidy"
    [art]="python3 python3-numpy librsvg2-bin optipng lame fonts-quicksand"
)

if ! hash dpkg-query apt-get 2>/dev/null; then
    echo "There is no apt here, so nothing is installed. Your system needs what Debian calls:"
    echo $(for purpose in "$@"; do echo "${needs[$purpose]}"; done)
    exit 0
fi

missing=()
for purpose in "$@"; do
    for package in ${needs[$purpose]}; do
        if [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
            missing+=("$package")
        fi
    done
done
((${#missing[@]} > 0)) || exit 0

echo "Installing the missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
