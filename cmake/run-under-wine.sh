#!/bin/sh
# Runs a cross-built Windows program under wine, headless and quiet, in the given wine prefix
# (created on first use).
#   run-under-wine.sh PREFIX PROGRAM [ARGS...]
#
# Without a display wine loads no graphics driver: no window can be created, so nothing waits
# for a user and a message box returns at once (wine's "null" graphics driver would create the
# box and wait forever). The prompts to install wine's .NET and HTML engines are switched off.
set -e
export WINEPREFIX="$1"
shift
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"

# The wine server and its helper processes, when a program starts them, keep that program's
# output open until they end, seconds after it: whoever reads the output (ctest) waits for
# them. So the server is started apart, detached and persistent for a while, once; the lock
# keeps two programs started together from both starting it.
(
  flock 9
  if wineserver -p10 </dev/null >/dev/null 2>&1 9>&-; then
    setsid wine wineboot </dev/null >/dev/null 2>&1 9>&-
  fi
) 9>"$WINEPREFIX/.run-under-wine.lock"
exec wine "$@"
