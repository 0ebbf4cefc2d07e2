#!/usr/bin/env bash
# Installs every Debian package the project needs. Does nothing when all are there.
# Usage: scripts/bootstrap.sh [windows]
#   windows: also the cross toolchain, wine and the PE reader of the Windows build. They are
#   kept apart because wine alone is some hundred megabytes: the plain build and test command
#   stays quick on a fresh machine.
set -euo pipefail

packages=(
  cmake ninja-build g++ git python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev libcairo2-dev
  clang-format clang-tidy
)
if [ "${1:-}" = "windows" ]; then
  # The posix-thread variant of mingw-w64 has std::thread and std::mutex; wine64 runs the
  # 64-bit programs and tests without a 32-bit wine.
  packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 python3-pefile)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Wait for another installer holding the package lock instead of failing at once.
apt_opts=(-o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update -qq
"${sudo_cmd[@]}" apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends "${missing[@]}"
