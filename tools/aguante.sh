#!/usr/bin/env bash
# Runs the whole test command (tools/preparar.sh test: both suites, every test side by side)
# ROUNDS times in a row (20 unless given) while the machine is kept busy beside it, and stops at
# the first round that fails. The load is one busy loop per processor, or with --compilar a
# build of the program from scratch with one job per processor, over and over.
#   bash tools/aguante.sh [--compilar] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."

compilar=0
if [ "${1:-}" = --compilar ]; then
    compilar=1
    shift
fi
rondas="${1:-20}"

tmp="$(mktemp -d)"
carga=()
fin() {
    for p in "${carga[@]}"; do kill -- "-$p" 2>/dev/null || kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap fin EXIT

# The program built once first, so that the load does not race the test command's own build.
bash tools/preparar.sh test >"$tmp/primera.log" 2>&1 || { cat "$tmp/primera.log"; exit 1; }

if ((compilar)); then
    setsid bash -c 'while :; do rm -rf "$1/b"; cmake -S . -B "$1/b" -G Ninja >/dev/null &&
        cmake --build "$1/b" -j "$(nproc)" >/dev/null || sleep 1; done' _ "$tmp" &
    carga+=($!)
else
    for _ in $(seq "$(nproc)"); do
        setsid bash -c 'while :; do :; done' &
        carga+=($!)
    done
fi

for ((r = 1; r <= rondas; ++r)); do
    inicio=$SECONDS
    if ! bash tools/preparar.sh test >"$tmp/ronda.log" 2>&1; then
        cat "$tmp/ronda.log"
        echo "round $r of $rondas FAILED" >&2
        exit 1
    fi
    echo "round $r of $rondas passed ($((SECONDS - inicio)) s)"
done
echo "$rondas passed, 0 failed"
