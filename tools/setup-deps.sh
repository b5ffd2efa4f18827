#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, if any
# are missing. Runs apt-get through sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpango1.0-dev librsvg2-dev libx11-dev
  nlohmann-json3-dev libcli11-dev fonts-dejavu-core fonts-dejavu-extra
)
if [ "${1:-}" = "--test" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth imagemagick xdotool x11-utils libxtst-dev python3
    appstream desktop-file-utils)
fi
# The Debian package: CPack's shlibdeps needs dpkg-dev's tools, and lintian checks the result.
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file lintian)
fi
# The art generators run on Python; their contact sheets and render comparisons rasterise SVG.
if [ "${1:-}" = "--art" ]; then
  packages+=(python3 librsvg2-bin imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
