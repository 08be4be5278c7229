#!/bin/sh
# Installs the Debian packages Rootmere needs to build and test, when any is missing.
set -e
PACKAGES="cmake g++ ninja-build ccache qtbase5-dev qtbase5-dev-tools libqt5webkit5-dev fonts-dejavu-core python3 opensp sgml-data chromium chromium-driver"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
