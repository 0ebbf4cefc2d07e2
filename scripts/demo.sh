#!/usr/bin/env bash
# Bootstraps, builds strata-host and the plug-in modules, and plays the built-in demo.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset default > /dev/null
cmake --build --preset default --target strata-host -j "$(nproc)"
build/default/app/strata-host demo
