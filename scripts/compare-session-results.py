#!/usr/bin/env python3
"""Compares the result files of the end-to-end sessions played on two systems.

Usage: compare-session-results.py LINUX_DIR WINDOWS_DIR

Every *.result.json in WINDOWS_DIR must have a counterpart in LINUX_DIR holding the same
values: the same keys, texts and flags, and numbers equal within a relative 1e-12 (the two
systems' maths libraries may round the last bit differently). Prints one line per difference
and exits 1 when there is any.
"""
import json
import math
import pathlib
import sys

TOLERANCE = 1e-12


def differences(a, b, path):
    if isinstance(a, bool) or isinstance(b, bool):
        if a is not b:
            yield f"{path}: {a!r} against {b!r}"
    elif isinstance(a, (int, float)) and isinstance(b, (int, float)):
        if not math.isclose(a, b, rel_tol=TOLERANCE, abs_tol=TOLERANCE):
            yield f"{path}: {a!r} against {b!r}"
    elif isinstance(a, dict) and isinstance(b, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                yield f"{path}.{key}: present on one system only"
            else:
                yield from differences(a[key], b[key], f"{path}.{key}")
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            yield f"{path}: {len(a)} elements against {len(b)}"
        for i, (x, y) in enumerate(zip(a, b)):
            yield from differences(x, y, f"{path}[{i}]")
    elif a != b:
        yield f"{path}: {a!r} against {b!r}"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    linux, windows = (pathlib.Path(p) for p in sys.argv[1:])
    results = sorted(windows.glob("*.result.json"))
    if not results:
        sys.exit(f"compare-session-results: no result files in {windows}")
    failed = 0
    for result in results:
        counterpart = linux / result.name
        if not counterpart.exists():
            print(f"{result.name}: no result from Linux in {linux}")
            failed += 1
            continue
        found = list(differences(json.loads(counterpart.read_text()),
                                 json.loads(result.read_text()), "result"))
        for line in found:
            print(f"{result.name}: {line}")
        failed += bool(found)
    print(f"compare-session-results: {len(results) - failed} of {len(results)} results alike")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
