#!/bin/bash
# quorvel-find --batch, two builds over the same query sets in one run:
#   bench/batch-rates.sh OLD_QUORVEL_FIND NEW_QUORVEL_FIND [QUERIES_BIN]
# QUERIES_BIN is the quorvel_batch_queries program of a Release build
# (default: build/bench/quorvel_batch_queries). Each set runs three times
# (ROUNDS=N: N times) per build, the builds taking turns; the table shows
# the fastest runs in seconds by the clock (a build may work on a second
# thread meanwhile, so CPU seconds would count that work twice over),
# queries a second over the whole run, and after start-up (the fastest run
# minus the fastest run of the set's first line). Spanish and Polish need
# Debian's wspanish and wpolish. A set whose answers differ
# between the builds, byte for byte, is marked so: the scan of a single
# query (quorvel-find RACK) tells which build is right.
set -eu
old=$1 new=$2
queries=${3:-build/bench/quorvel_batch_queries}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home LC_ALL=C.UTF-8
mkdir -p "$HOME" "$work/sets"
"$queries" "$work/sets"

# clock BINARY INPUT ARGS...: the seconds of one run (to the microsecond:
# time's own are hundredths), and its peak KB.
clock() {
    local bin=$1 input=$2 start end
    shift 2
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/time" "$bin" "$@" --batch <"$input" >"$work/out"
    end=$(date +%s%N)
    echo "$(((end - start) / 1000))e-6 $(cat "$work/time")"
}

echo "| list | queries | old: s, q/s, after start-up | new: s, q/s, after start-up | old / new peak MB | answers |"
echo "|---|---|---|---|---|---|"
for lang in en es pl; do
    case $lang in
    en) dict=$here/data/twx.txt tiles=english ;;
    es) dict=/usr/share/dict/spanish tiles=spanish ;;
    pl) dict=/usr/share/dict/polish tiles=polish ;;
    esac
    if [ ! -r "$dict" ]; then
        echo "| $lang | (no $dict) | | | | |"
        continue
    fi
    for set in bag 2b 2bk a3 pat; do
        input=$work/sets/$lang-$set.txt
        [ -r "$input" ] || continue
        args=(-d "$dict" --tiles "$tiles")
        [ "$set" = a3 ] && args+=(-a)
        [ "$set" = pat ] && args+=(--pattern -)
        head -1 "$input" >"$work/first"
        lines=$(wc -l <"$input")
        declare -A best=() first=() peak=()
        same=same
        for ((round = 1; round <= ${ROUNDS:-3}; round++)); do
            for which in old new; do
                bin=${!which}
                read -r s kb < <(clock "$bin" "$input" "${args[@]}")
                cp "$work/out" "$work/out.$which"
                read -r s1 _ < <(clock "$bin" "$work/first" "${args[@]}")
                # The fastest of each, apart: one slow start-up run would
                # otherwise make the rest of a fast run look slower or faster.
                if [ -z "${best[$which]:-}" ] || awk "BEGIN { exit !($s < ${best[$which]}) }"; then
                    best[$which]=$s peak[$which]=$kb
                fi
                if [ -z "${first[$which]:-}" ] || awk "BEGIN { exit !($s1 < ${first[$which]}) }"; then
                    first[$which]=$s1
                fi
            done
            cmp -s "$work/out.old" "$work/out.new" || same="answers differ"
        done
        row() {
            awk -v s="$1" -v f="$2" -v n="$lines" 'BEGIN {
                after = s - f; rate = (after > 0.005) ? sprintf("%d", n / after) : "-"
                printf "%.2f s, %d, %s", s, n / s, rate }'
        }
        printf '| %s | %s %s | %s | %s | %d / %d | %s |\n' "$lang" "$lines" "$set" "$(row "${best[old]}" "${first[old]}")" \
            "$(row "${best[new]}" "${first[new]}")" $((peak[old] / 1024)) $((peak[new] / 1024)) "$same"
        unset best first peak
    done
done
