#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running (`run`) or testing (`test`) needs.
# Asks apt-get only for what is missing; as root directly, otherwise through sudo.
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libxkbcommon-dev libxcb1-dev
    fonts-liberation2 fonts-urw-base35
)
test_packages=(
    libgtest-dev python3
    xvfb openbox xdotool x11-utils imagemagick libxtst-dev
    desktop-file-utils appstream
    g++-mingw-w64-x86-64 libimage-exiftool-perl wine wine64
    clang libclang-rt-14-dev
    libsm-dev libice-dev
    weston xwayland qt6-wayland
)

case "${1:-run}" in
run) wanted=("${run_packages[@]}") ;;
test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
