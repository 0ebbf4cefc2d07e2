#!/usr/bin/env bash
# Bootstraps the Windows packages, cross-builds the `windows` preset, runs its tests under wine
# and checks every plug-in module built with the independent PE reader.
# The modules land in build/windows/plugins/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh windows
cmake --preset windows
cmake --build --preset windows -j "$(nproc)"
ctest --preset windows -j "$(nproc)"

shopt -s nullglob
modules=(build/windows/plugins/*.aex "build/windows/tests/modules/fixtures/Fixture Good.aex")
/usr/bin/python3 scripts/check-windows-modules.py "${modules[@]}"
