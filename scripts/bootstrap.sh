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
  clang-format clang-tidy locales
  clang libclang-rt-14-dev  # the readers' fuzzers (libFuzzer): scripts/fuzz.sh
  chromium  # the demo's page is opened in it, headless, by a test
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
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
  echo "bootstrap: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Wait for another installer holding the package lock instead of failing at once.
  apt_opts=(-o DPkg::Lock::Timeout=600)
  "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update -qq
  "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, so the test that a typed number ignores the process locale runs.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "bootstrap: generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen > /dev/null
  "${sudo_cmd[@]}" locale-gen > /dev/null
fi
