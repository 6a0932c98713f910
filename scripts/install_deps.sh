#!/bin/sh
# Installs the Debian packages named on the command line that are not installed.
# Does nothing at all when every package is there.
missing=""
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO="sudo -n"
else
  echo "error: these Debian packages are missing and cannot be installed without root:$missing" >&2
  echo "       install them (apt-get install$missing) or run make as root" >&2
  exit 1
fi
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q || exit 1
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing || exit 1
