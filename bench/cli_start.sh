#!/usr/bin/env bash
# How long kantiva-cli takes, start to exit, for commands that write no audio,
# against /bin/true on the same machine: RUNS runs of each in turn, the median
# and the spread in milliseconds. The target for `info` is at most 3 ms.
# Usage: bench/cli_start.sh [BUILD_DIR] [RUNS] (defaults: build, 200).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-200}
[ -x "$build/kantiva-cli" ] || { echo "missing $build/kantiva-cli: build $build first" >&2; exit 1; }
song=examples/01-chiptune-loop.kan
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 - "$runs" "$build/kantiva-cli" "$song" "$out" <<'PY'
import os, statistics, sys, time
runs, cli, song, out = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
commands = [
    ("/bin/true", ["/bin/true"]),
    ("info", [cli, "info", song]),
    ("info --json", [cli, "info", song, "--json"]),
    ("midi", [cli, "midi", song, "-o", out + "/song.mid"]),
]
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
times = {name: [] for name, _ in commands}
for _ in range(3):  # the programs and the song in the page cache
    for _, argv in commands:
        os.waitpid(os.posix_spawn(argv[0], argv, os.environ, file_actions=actions), 0)
for _ in range(runs):  # in turn, so a drift of the machine's speed hits all alike
    for name, argv in commands:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
        os.waitpid(pid, 0)
        times[name].append((time.perf_counter() - start) * 1000)
print("%d runs each, start to exit, milliseconds:" % runs)
for name, t in times.items():
    t.sort()
    print("%-12s median %5.2f  (fastest %5.2f, 90th %5.2f)" % (name, statistics.median(t), t[0], t[int(len(t) * 0.9)]))
PY
