#!/usr/bin/env bash
# Plays the demo into a folder and opens its index.html in headless Chromium: the page counts
# the pictures that loaded (data-pictures="shown of all" on its body), and every one must have.
# Usage: check-demo-page.sh STRATA_HOST PLUGIN_FOLDER OUT_FOLDER. Exit 77 (skipped) only when
# no Chromium is installed.
set -euo pipefail
host=$1 plugins=$2 out=$3

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "skipped: Chromium is not installed (scripts/bootstrap.sh installs Debian's chromium)"
  exit 77
fi

rm -rf "$out"
"$host" --plugins "$plugins" demo --out "$out" > /dev/null
pictures=$(grep -o '<img ' "$out/index.html" | wc -l)
if [ "$pictures" -eq 0 ]; then
  echo "index.html shows no picture"
  exit 1
fi

# A profile of its own, so that no other browser's state is read or changed.
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
dom=$(timeout 90 "$browser" --headless --no-sandbox --disable-gpu --user-data-dir="$profile" \
      --virtual-time-budget=10000 --dump-dom "file://$(realpath "$out")/index.html" 2>/dev/null)
if ! grep -q "data-pictures=\"$pictures of $pictures\"" <<< "$dom"; then
  echo "Chromium did not show every picture of index.html ($pictures expected):"
  grep -o 'data-pictures="[^"]*"' <<< "$dom" || echo "(the page did not count them)"
  exit 1
fi
echo "Chromium showed all $pictures pictures of $out/index.html"
