#!/usr/bin/env bash
# One start-up case of the real program on a copy of the compiled edition.
#   startup-case.sh SENVARA EDITION_DIR CASE
# Cases: complete, missing-LU3, missing-MATERIAS, missing-chica, missing-mapa,
# edition-C, second-copy.
set -euo pipefail
senvara=$1
edition=$2
case_name=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$edition" "$work/bin"
# Each case has its own temporary folder, so its single-instance guard is its own.
export TMPDIR=$work
export QT_QPA_PLATFORM=offscreen

run() { "$senvara" --data "$work/bin" "$@" >"$work/out" 2>"$work/err" || echo "status $?" >>"$work/out"; }
has() { grep -qxF -- "$1" "$work/out" || { echo "expected line: $1"; cat "$work/out"; exit 1; }; }
hasnt() { if grep -qF -- "$1" "$work/out"; then echo "unexpected: $1"; cat "$work/out"; exit 1; fi; }
last_splash() {
    local got
    got=$(grep '^splash ' "$work/out" | tail -n 1)
    [[ $got == "splash $1" ]] || { echo "last splash is '$got', expected 'splash $1'"; cat "$work/out"; exit 1; }
}

case $case_name in
complete)
    run --ready-exit
    for screen in Tform0 TForm6 TEstadisticas TForm1 TForm2 TForm5 TForm3 TForm4 TFIniPro TCertifica Tprofe TFormCat TForm7; do
        has "create $screen"
    done
    last_splash 100
    grep -q '^ready [0-9]*$' "$work/out" || { echo "no ready line"; cat "$work/out"; exit 1; }
    has "exit 0"
    ;;
missing-LU3)
    rm "$work/bin/LU3"
    run --ready-exit
    has "message Faltan ficheros (LU3). Vuelva a instalar el programa"
    hasnt "create TForm2"
    last_splash 20
    hasnt "ready"
    ;;
missing-MATERIAS)
    rm "$work/bin/MATERIAS"
    run --ready-exit
    has "message Faltan ficheros (MATERIAS). Vuelva a instalar el programa"
    has "create TForm2"
    hasnt "create TForm5"
    last_splash 30
    ;;
missing-chica)
    rm "$work/bin/chica.bmp"
    run --ready-exit
    has "message Faltan ficheros. Vuelva a instalar Senvara"
    hasnt "create TForm1"
    hasnt "ready"
    hasnt "ready"
    ;;
missing-mapa)
    rm "$work/bin/mapa"
    run --ready-exit
    has "message Faltan ficheros"
    hasnt "create TForm1"
    hasnt "ready"
    ;;
edition-C)
    run C --ready-exit
    hasnt "message"
    hasnt "create TForm1"
    hasnt "ready"
    hasnt "ready"
    ;;
second-copy)
    printf 'wait 4000\nquit\n' >"$work/slow.script"
    "$senvara" --data "$work/bin" --script "$work/slow.script" >"$work/first" 2>&1 &
    first=$!
    # Wait until the first copy is up (its splash line is out).
    for _ in $(seq 1 100); do grep -q '^splash' "$work/first" && break; sleep 0.1; done
    start=$(date +%s%N)
    run --ready-exit
    end=$(date +%s%N)
    [[ ! -s $work/out ]] || { echo "the second copy wrote:"; cat "$work/out"; kill "$first"; exit 1; }
    (( (end - start) / 1000000 < 3000 )) || { echo "the second copy did not end at once"; kill "$first"; exit 1; }
    wait "$first"
    grep -q '^exit 0$' "$work/first" || { echo "the first copy was disturbed:"; cat "$work/first"; exit 1; }
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "ok $case_name"
