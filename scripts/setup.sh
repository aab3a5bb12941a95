#!/usr/bin/env bash
# Installs what Mewlark needs on Debian 12 (as root, or with sudo). Quick when already done.
#   setup.sh          build and run dependencies
#   setup.sh --tests  also what the tests need (Xvfb, a window manager, a compositor, clang)
set -euo pipefail

packages=(cmake g++ make pkg-config nlohmann-json3-dev libpng-dev
          qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libxcb1-dev
          fonts-noto-color-emoji)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb xdotool x11-utils x11-xserver-utils imagemagick xcompmgr openbox locales)
fi

# The name-order test collates under en_US.UTF-8.
ensure_test_locale() {
    [[ "${1:-}" == "--tests" ]] || return 0
    locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$' && return 0
    local sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo sed -i 's/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/' /etc/locale.gen
    $sudo locale-gen >/dev/null
}

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    ensure_test_locale "${1:-}"
    exit 0
fi

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
ensure_test_locale "${1:-}"
