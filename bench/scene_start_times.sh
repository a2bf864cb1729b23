#!/bin/sh
# Time from process start to a scene's first frame, headless: the median wall time of
# `haulier --headless --scene N --frames 1` over several runs, less the median of `haulier --help`
# (the process start and exit that every run pays). Goal: at most 50 ms for every scene.
# Usage: bench/scene_start_times.sh [path/to/haulier] [runs]
set -eu
bin=${1:-build/default/app/haulier}
runs=${2:-9}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp"

# Median wall time in milliseconds of running the arguments `runs` times.
median_ms() {
    i=0
    : >"$tmp/times"
    while [ "$i" -lt "$runs" ]; do
        start=$(date +%s%N)
        "$bin" "$@" >/dev/null 2>&1 || true
        end=$(date +%s%N)
        echo $(((end - start) / 1000)) >>"$tmp/times"
        i=$((i + 1))
    done
    sort -n "$tmp/times" | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }'
}

base=$(median_ms --help)
echo "baseline (--help): $base ms"
for scene in 0 1 6 8 11 15 16 100 101 102; do
    t=$(median_ms --headless --scene "$scene" --frames 1 --save "$tmp/save.db")
    echo "$scene" "$t" "$base" | awk '{ printf "scene %-4s %7.1f ms  (%.1f ms over --help)\n", $1, $2, $2 - $3 }'
done
