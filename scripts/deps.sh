#!/usr/bin/env bash
# Installs the Debian packages the build, the program and its tests need (only the missing ones).
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache pkg-config
      qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev
      libsqlite3-dev libpq-dev libfreexl-dev libzip-dev libsodium-dev libbenchmark-dev libxcb1-dev libxcb-xtest0-dev
      p7zip-full xdg-utils qt6-translations-l10n fonts-dejavu-core poppler-utils xvfb openbox
      postgresql openssl hunspell hunspell-pl python3)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
