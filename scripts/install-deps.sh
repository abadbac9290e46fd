#!/usr/bin/env bash
# Installs exactly the Debian packages the build and the tests need that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qtbase5-dev qtbase5-dev-tools qtbase5-private-dev libqt5script5 qtscript5-dev
  libfontconfig-dev libx11-dev
  qttools5-dev qttools5-dev-tools libqt5svg5 qttranslations5-l10n
  libquazip1-qt5-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils xvfb xauth imagemagick libsm-dev
  pkexec sudo desktop-file-utils dbus
  strace qt5-gtk-platformtheme
  e2fsprogs xfsprogs util-linux
  ripgrep plocate fd-find
  clang clang-format libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
