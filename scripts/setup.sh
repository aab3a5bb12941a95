#!/usr/bin/env bash
# Installs what Mewlark needs on Debian 12 or 13 (as root, or with sudo). Quick when already done.
#   setup.sh          build and run dependencies
#   setup.sh --tests  also what the tests need (Xvfb, a window manager, a compositor, clang, gdb)
#   setup.sh --wayland  also KWin and GNOME Shell with XWayland, and GTK for a native window,
#                       for the Wayland session tests
#                       (about 300 packages, 680 MiB; 1.5 to 5 minutes), which
#                       scripts/wayland_tests.sh runs
#   setup.sh --missing kde|gnome  installs nothing: prints which packages of that desktop's
#                       Wayland tests are not installed (nothing when all are)
set -euo pipefail

# The names that differ between the releases: Debian 13 has clang 19 and KDE Plasma 6.
. /etc/os-release
if [[ "${VERSION_CODENAME:-}" == bookworm ]]; then
    clang_runtime=libclang-rt-14-dev kde_tools=(kpackagetool5 libkf5config-bin)
else
    clang_runtime=libclang-rt-19-dev kde_tools=(kpackagetool6 libkf6config-bin)
fi

packages=(cmake g++ make pkg-config nlohmann-json3-dev libpng-dev libarchive-dev gzip
          qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libxcb1-dev libxcb-xinput-dev
          libxcb-shape0-dev libxcb-xfixes0-dev libxcb-screensaver0-dev libdbus-1-dev libglib2.0-dev
          fonts-noto-color-emoji)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang "$clang_runtime"
               xvfb xdotool x11-utils x11-xserver-utils imagemagick xcompmgr openbox tint2 wmctrl xterm
               pulseaudio pulseaudio-utils
               desktop-file-utils appstream dpkg-dev file locales zip jq ffmpeg gdb python3)
fi
# The Wayland tests of each desktop. kwin-common holds KWin's package types, without which
# kpackagetool installs no KWin script (on Debian 13 nothing else brings it in).
wayland=(xvfb xdotool x11-utils imagemagick python3-dbus libglib2.0-bin dbus xwayland
         python3-gi gir1.2-gtk-3.0)
wayland_kde=("${wayland[@]}" kwin-wayland kwin-common "${kde_tools[@]}" libwayland-dev)
wayland_gnome=("${wayland[@]}" gnome-shell mutter)
case "${1:-}" in
--wayland) packages+=("${wayland_kde[@]}" "${wayland_gnome[@]}") ;;
--missing)
    case "${2:-}" in
    kde) packages=("${wayland_kde[@]}") ;;
    gnome) packages=("${wayland_gnome[@]}") ;;
    *) echo "usage: setup.sh --missing kde|gnome" >&2; exit 2 ;;
    esac ;;
esac

# One query for them all: it runs at every start of scripts/run.sh.
mapfile -t missing < <(comm -23 <(printf '%s\n' "${packages[@]}" | sort -u) \
    <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
        awk '$NF == "installed" && $(NF - 1) == "ok" {print $1}' | sort -u))
if [[ "${1:-}" == "--missing" ]]; then
    echo "${missing[*]}"
    exit 0
fi

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    log=$(mktemp /tmp/mewlark-setup-XXXXXX.log)
    { $sudo apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    } >"$log" 2>&1 || { tail -n 30 "$log"; echo "installing failed; the whole log is in $log"; exit 1; }
    rm -f "$log"
fi

if [[ "${1:-}" == "--tests" ]]; then
    # The name-order test collates in English; the digit-grouping tests compare English and German.
    for name in en_US de_DE; do
        locale -a | grep -qix "$name.utf-\?8" || $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
    done
fi
