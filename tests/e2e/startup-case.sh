#!/usr/bin/env bash
# One start-up case of the real program on a copy of the compiled edition.
#   startup-case.sh SENVARA EDITION_DIR CASE
# Cases: complete, missing-LU3, missing-MATERIAS, missing-chica, missing-mapa,
# edition-C, second-copy; cut-PICTURE and garbage-PICTURE (the picture cut
# short, or replaced by bytes that are no picture); textos-over-capacity;
# display-complete and display-missing-LU3 (on a screen of 800 x 600).
set -euo pipefail
senvara=$1
edition=$2
case_name=$3
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$edition" "$work/bin"
# Each case has its own temporary folder, so its single-instance guard is its own.
export TMPDIR=$work
# A school's 1024 x 768 screen; the display cases take Qt's default of 800 x 600.
if [[ $case_name == display-* ]]; then
    export QT_QPA_PLATFORM=offscreen
else
    export QT_QPA_PLATFORM="offscreen:configfile=$here/offscreen-1024x768.json"
fi

run() { "$senvara" --data "$work/bin" "$@" >"$work/out" 2>"$work/err" || echo "status $?" >>"$work/out"; }
has() { grep -qxF -- "$1" "$work/out" || { echo "expected line: $1"; cat "$work/out"; exit 1; }; }
hasnt() { if grep -qF -- "$1" "$work/out"; then echo "unexpected: $1"; cat "$work/out"; exit 1; fi; }
# The lines are in the output in this order (other lines may come between).
in_order() {
    local at=0 line n
    for line in "$@"; do
        n=$(grep -nxF -- "$line" "$work/out" | head -n 1 | cut -d: -f1)
        [[ -n $n && $n -gt $at ]] || { echo "expected, in order: $*"; cat "$work/out"; exit 1; }
        at=$n
    done
}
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
    hasnt "message" # a 1024 x 768 screen: no display question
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
cut-* | garbage-*)
    # A picture that cannot be shown stops the start as a missing one does.
    picture=${case_name#*-}
    file=$work/bin/$picture
    [[ -f $file ]] || { echo "no picture $picture in the edition"; exit 2; }
    if [[ $case_name == cut-* ]]; then
        head -c "$(($(stat -c %s "$file") / 2))" "$file" >"$work/part"
        mv "$work/part" "$file"
    else
        printf 'Este fichero no es un dibujo.\r\n' >"$file"
    fi
    run --ready-exit
    case $picture in
    chica.bmp) has "message Faltan ficheros. Vuelva a instalar Senvara" ;;
    mapa | mapac | mapam) has "message Faltan ficheros" ;;
    *) hasnt "message" ;; # tiles, the helicopter, the fountain: silently
    esac
    has "create Tform0"
    hasnt "create TForm1"
    hasnt "ready"
    last_splash 10
    has "exit 1"
    ;;
textos-over-capacity)
    # One line over the 1100 the catalogue holds: the range message, and the
    # program starts with the texts of the first 1100 lines.
    lines=$(wc -l <"$work/bin/textos")
    for n in $(seq "$lines" 1100); do printf 'Una l\xednea de m\xe1s %d\r\n' "$n"; done >>"$work/bin/textos"
    [[ $(wc -l <"$work/bin/textos") == 1101 ]] || { echo "textos is not 1101 lines long"; exit 2; }
    printf 'expect-text LabelCarreras Universidad\nexpect-text BotRetroce Acabar\nquit\n' >"$work/texts.script"
    run --script "$work/texts.script"
    grep -q '^message .*textos' "$work/out" || { echo "no range message"; cat "$work/out"; exit 1; }
    has "create TForm7"
    has "exit 0"
    ;;
display-complete)
    run --ready-exit
    question="message Senvara se ve mejor a 1024 x 768. ¿Cambio ahora la resolución?"
    # Asked while the main menu is made, before the next screen.
    in_order "create Tform0" "$question" "create TForm6" "splash 100"
    has "exit 0"
    ;;
display-missing-LU3)
    rm "$work/bin/LU3"
    run --ready-exit
    question="message Senvara se ve mejor a 1024 x 768. ¿Cambio ahora la resolución?"
    in_order "create Tform0" "$question" "create TForm6" "message Faltan ficheros (LU3). Vuelva a instalar el programa"
    last_splash 20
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
