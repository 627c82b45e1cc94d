#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need.
# Made for Debian 12 (bookworm). Idempotent: does nothing when all of them
# are present. As root it calls apt-get itself; for another user it goes
# through sudo when there is one, and otherwise says what root must run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config lld
  qtbase5-dev libqt5svg5-dev libqwt-qt5-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxlsxwriter-dev
  python3-openpyxl
  poppler-utils
  fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "These Debian packages are missing and installing them needs root:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    echo "Run that as root (for example with 'su -c'), then run make again." >&2
    exit 1
  fi
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
