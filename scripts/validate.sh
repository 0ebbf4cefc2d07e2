#!/usr/bin/env bash
# Runs `strata-host validate` on the three plug-in modules of the Linux build and, when the
# Windows build is there, on the three .aex under wine. Usage: scripts/validate.sh [repeat]
# (default: $STRATA_VALIDATE_REPEAT, else 25): every check, with 25 load cycles, extreme scenes and
# idle calls in place of the full 100, 20 and 10,000, to keep to a few minutes. The JSON
# reports land in build/*/validate.json.
set -euo pipefail
cd "$(dirname "$0")/.."
repeat=${1:-${STRATA_VALIDATE_REPEAT:-25}}

build/default/app/strata-host --plugins build/default/plugins validate --repeat "$repeat" \
  --json build/default/validate.json

if [ -x build/windows/app/strata-host.exe ]; then
  stop_wine_server() {
    WINEPREFIX="$PWD/build/windows/wine-prefix" wineserver -k >/dev/null 2>&1 || true
  }
  trap stop_wine_server EXIT
  validate_under_wine() {
    sh cmake/run-under-wine.sh "$PWD/build/windows/wine-prefix" build/windows/app/strata-host.exe \
      --plugins build/windows/plugins validate --repeat "$repeat" --json build/windows/validate.json
  }
  # Run once more when it fails: wine now and then aborts a process in the Linux loader's
  # clean-up as it exits. A module that fails twice fails.
  validate_under_wine || { echo "validate: once more under wine"; validate_under_wine; }
else
  echo "validate: no Windows build in build/windows (bash scripts/test-windows.sh makes it)"
fi
