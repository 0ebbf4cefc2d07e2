#!/usr/bin/env bash
# Bootstraps the Windows packages, cross-builds the `windows` preset, runs its tests under wine
# and checks every plug-in module built with the independent PE reader.
# The modules land in build/windows/plugins/. Runs unattended: no display, no input, no prompt
# (cmake/run-under-wine.sh keeps wine headless and quiet).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh windows
cmake --preset windows
cmake --build --preset windows -j "$(nproc)"

# The wine server outlives the tests by a few seconds; stop it when this script ends, however.
stop_wine_server() {
  if [ -d build/windows/wine-prefix ]; then
    WINEPREFIX="$PWD/build/windows/wine-prefix" wineserver -k >/dev/null 2>&1 || true
  fi
}
trap stop_wine_server EXIT
# A test that fails is run once more: wine now and then aborts a process as it exits, in the
# Linux loader's own clean-up, after every test in it has passed. A test that fails twice fails.
ctest --preset windows -j "$(nproc)" --repeat until-pass:2

# The sessions must come out as they do on Linux, when the Linux build has played them.
if compgen -G "build/default/tests/sessions/*.result.json" > /dev/null; then
  /usr/bin/python3 scripts/compare-session-results.py build/default/tests/sessions \
    build/windows/tests/sessions
else
  echo "test-windows: no Linux session results in build/default to compare with" \
       "(bash scripts/test.sh makes them)"
fi

# The three deliverables by name, so that a module the build failed to make is a failure here.
/usr/bin/python3 scripts/check-windows-modules.py \
  "build/windows/plugins/Strata Transform.aex" \
  "build/windows/plugins/Strata Align.aex" \
  "build/windows/plugins/Strata Depth.aex" \
  "build/windows/tests/modules/fixtures/Fixture Good.aex"
