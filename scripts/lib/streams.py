#!/usr/bin/env python3
"""Puts each Windows test in its stream, for scripts/test, and fails when one is out of place.
  ctest --test-dir build/win64 --show-only=json-v1 | streams.py "NAME DESKTOP LABEL"...

A stream takes the tests labelled exactly its LABEL ("-": the tests with no label). Fails, naming
each test, when a test is taken by no stream or by more than one, when a test's GoogleTest report
goes elsewhere than its stream's folder (the count would miss its cases), when a stream takes no
test, or when a program split into shards misses one on a desktop. Otherwise prints per stream its
name and a ctest regex matching exactly its tests.
"""
import json
import os
import re
import sys

NO_LABEL = "-"


def results_folder(label):
    return "test-results" if label == NO_LABEL else f"test-results-{label}"


def property_of(test, name, default):
    for prop in test.get("properties", []):
        if prop.get("name") == name:
            return prop.get("value")
    return default


def main():
    streams = [line.split() for line in sys.argv[1:]]
    tests = json.load(sys.stdin).get("tests", [])
    faults = []
    taken = {name: [] for name, _, _ in streams}
    shards = {}  # (program, desktop, total) -> the shard indices run there
    for test in tests:
        name = test["name"]
        labels = property_of(test, "LABELS", [])
        takers = [s for s in streams if (labels == [s[2]] if s[2] != NO_LABEL else not labels)]
        if len(takers) != 1:
            where = ", ".join(s[0] for s in takers) or "no stream"
            faults.append(f"{name} (label {', '.join(labels) or 'none'}) runs in {where}: it must run in exactly one")
            continue
        stream, desktop, label = takers[0]
        taken[stream].append(name)
        command = test.get("command", [])
        for arg in command:
            if arg.startswith("--gtest_output=xml:"):
                folder = os.path.basename(os.path.dirname(arg[len("--gtest_output=xml:"):]))
                if folder != results_folder(label):
                    faults.append(f"{name} reports in {folder}, not in its stream's {results_folder(label)}")
        environment = dict(v.split("=", 1) for v in property_of(test, "ENVIRONMENT", []) if "=" in v)
        if "GTEST_TOTAL_SHARDS" in environment and command:
            # The command may start with the runner that starts a Windows program under Wine.
            program = next((arg for arg in command if arg.lower().endswith(".exe")), command[0])
            key = (os.path.basename(program), desktop, int(environment["GTEST_TOTAL_SHARDS"]))
            shards.setdefault(key, []).append(int(environment.get("GTEST_SHARD_INDEX", "0")))
    for (program, desktop, total), indices in sorted(shards.items()):
        if sorted(indices) != list(range(total)):
            faults.append(f"{program} on the {desktop} desktop runs shards {sorted(indices)} of {total}")
    for stream, names in taken.items():
        if not names:
            faults.append(f"stream {stream} takes no test")
    if faults:
        for fault in faults:
            print(f"scripts/test: {fault}", file=sys.stderr)
        return 1
    for stream, names in taken.items():
        print(stream, "^(" + "|".join(re.escape(n) for n in names) + ")$")
    return 0


if __name__ == "__main__":
    sys.exit(main())
