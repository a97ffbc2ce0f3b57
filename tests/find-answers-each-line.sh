#!/bin/bash
# quorvel-find --batch driven line by line: a script that waits for each
# answer before it writes the next line must get it (the output is buffered
# only while more input is already waiting).
set -u
prog=$1 dict=$2
coproc FIND { "$prog" --batch -d "$dict"; }
ask() {
    printf '%s\n' "$1" >&"${FIND[1]}"
    local line
    if ! IFS= read -r -t 30 line <&"${FIND[0]}"; then
        echo "no answer to $1"
        exit 1
    fi
    case $line in
    "$1: "*) ;;
    *) echo "unexpected answer to $1: $line"; exit 1 ;;
    esac
}
ask CAT
ask DOG#
ask ZZZ
exec {FIND[1]}>&-
wait "$FIND_PID"
