#!/usr/bin/env bash
# strata-host on a composition of N 3D layers, all selected, with Strata Depth's palette open,
# playing 1 and then 50 idle steps: elapsed time and peak memory of each run, as
# /usr/bin/time -v reports them. Run it on the release build:
#   bash bench/strata_host_idle.sh [build/release] [layers]
set -euo pipefail
build=${1:-build/release}
layers=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  printf '{ "format": "strata-scene/1", "activeItem": 10, "items": [\n'
  printf '  { "id": 1, "type": "solid", "name": "Card", "width": 200, "height": 100 },\n'
  printf '  { "id": 10, "type": "comp", "name": "Main", "width": 1920, "height": 1080,\n'
  printf '    "selection": ['
  for ((k = 2; k <= layers + 1; ++k)); do
    printf '%s{ "layer": %d }' "$([[ $k == 2 ]] || echo ', ')" "$k"
  done
  printf '],\n    "layers": [\n'
  printf '      { "id": 1, "name": "Camera 1", "kind": "camera", "autoOrient": true,\n'
  printf '        "anchor": [960, 540, 0], "position": [960, 540, -2000], "zoom": 2000 }'
  for ((k = 2; k <= layers + 1; ++k)); do
    printf ',\n      { "id": %d, "name": "Card %d", "kind": "av", "source": 1, "threeD": true,' \
      "$k" "$k"
    printf ' "position": [%d, %d, %d] }' $(((k * 37) % 1920)) $(((k * 53) % 1080)) $(((k * 11) % 500))
  done
  printf '\n    ] } ] }\n'
} >"$work/scene.json"

for idles in 1 50; do
  cat >"$work/idle-$idles.json" <<SESSION
{ "format": "strata-session/1", "scene": "scene.json", "plugins": ["Strata Depth"],
  "steps": [ { "do": "command", "name": "Strata Depth" }, { "do": "idle", "times": $idles } ] }
SESSION
  /usr/bin/time -v "$build/app/strata-host" run "$work/idle-$idles.json" >/dev/null \
    2>"$work/time-$idles.txt"
  elapsed=$(grep 'Elapsed (wall clock)' "$work/time-$idles.txt" | awk '{print $NF}')
  peak=$(grep 'Maximum resident set size' "$work/time-$idles.txt" | awk '{print $NF}')
  echo "$layers layers, $idles idle steps: elapsed $elapsed, peak memory ${peak} kB"
done
