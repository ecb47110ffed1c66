#!/usr/bin/env bash
# Installs the Debian packages that building and testing need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
PKGS="build-essential cmake ninja-build pkg-config libboost-dev libboost-thread-dev
      libboost-date-time-dev libpcre2-dev libxerces-c-dev zlib1g-dev libgtest-dev
      libgmock-dev libxml2-utils python3 libcairo2-dev fonts-dejavu-core poppler-utils qpdf"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing >/dev/null
fi
