#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
set -euo pipefail
packages=(g++ cmake make pkg-config python3 libwxgtk3.2-dev gsoap libgsoap-dev
          libgtk-3-dev libx11-dev libgtest-dev libgmock-dev libxml2-dev xvfb xauth ghdl iverilog
          libxml2-utils libxtst-dev openbox metacity icewm xfwm4 xfconf dbus-daemon)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
