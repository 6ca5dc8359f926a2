#!/usr/bin/env bash
# Start-up time and memory of the program against an empty Qt window, both
# offscreen on a 1024 x 768 screen, measured in the same run:
#   bench/startup.sh BUILD_DIR [RUNS]
# Prints the median time to ready (process start to the main menu shown and
# idle, full Spanish edition), the resident memory at ready, and the ratios.
set -euo pipefail
build=${1:?build folder}
runs=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM="offscreen:configfile=$here/../tests/e2e/offscreen-1024x768.json"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
printf 'wait 1500\nquit\n' >"$work/stay.script"

# Runs a command that prints "ready MS" and then stays up; echoes "MS RSS_KB".
measure() {
    "$@" >"$work/out" 2>/dev/null &
    local pid=$! ms="" rss=""
    for _ in $(seq 1 200); do
        ms=$(sed -n 's/^ready \([0-9]*\)$/\1/p' "$work/out")
        [[ -n $ms ]] && break
        sleep 0.02
    done
    sleep 0.3
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    wait "$pid" || true
    echo "$ms $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

for i in $(seq 1 "$runs"); do
    measure "$build/bin/senvara" --script "$work/stay.script" >>"$work/program"
    measure "$build/bench/senvara_empty_window" 1500 >>"$work/empty"
done
p_ms=$(cut -d' ' -f1 "$work/program" | median)
p_kb=$(cut -d' ' -f2 "$work/program" | median)
e_ms=$(cut -d' ' -f1 "$work/empty" | median)
e_kb=$(cut -d' ' -f2 "$work/empty" | median)
echo "start to ready (median of $runs): program ${p_ms} ms, empty window ${e_ms} ms, ratio $(awk "BEGIN {printf \"%.2f\", $p_ms / $e_ms}") (target at most 4)"
echo "resident memory at ready: program $((p_kb / 1024)) MiB, empty window $((e_kb / 1024)) MiB, ratio $(awk "BEGIN {printf \"%.2f\", $p_kb / $e_kb}")"
