#!/bin/bash
# Two builds of Quorvel measured side by side in one run:
#   bench/compare-builds.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [ROUNDS]
# Each is a build folder (Release) holding quorvel-find and bench/. The
# builds take turns, before then after in odd rounds and after then before
# in even ones, so that a machine growing busier or quieter weighs on both
# alike. ROUNDS (default 5) is the turns of each whole-process case (three
# times as many for one under 200 ms); the benchmark programs, which loop
# on their own, take (ROUNDS + 1) / 2.
#
# What is measured: quorvel-find's single queries, --batch over bag racks
# (English, Spanish, Polish) and --board / --cgp with 0, 1 and 2 blanks,
# whole process; Go and Find plays on the windows; the list's preparation
# (coding, anagram index, word graph) on the bundled list and on Polish.
#
# Times are by the clock, the best of the rounds (what the work costs when
# nothing else gets in its way); memory is the median of the rounds, a
# process's peak from /usr/bin/time (maximum resident set) or a benchmark's
# own figure of what it holds. The last column is after / before: above 1
# is slower or bigger, but for q/s (queries a second) it is faster. A case
# one build lacks (program not built, no such benchmark) reads n/a. The
# answers of quorvel-find are compared between the builds byte for byte.
#
# A build that keeps the board's graph in its cache folder (under this run's
# own HOME) builds it in its first round only: its best time is a warm one.
#
# Needs /usr/bin/time and jq (apt-get install -y time jq); the Spanish and
# Polish cases need Debian's wspanish and wpolish and are left out without.
set -eu
if [ $# -lt 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 BEFORE_BUILD_DIR AFTER_BUILD_DIR [ROUNDS]" >&2
    exit 2
fi
declare -A dir=([before]=$(cd "$1" && pwd) [after]=$(cd "$2" && pwd))
rounds=${3:-5}
loops=$(((rounds + 1) / 2))
for tool in /usr/bin/time jq; do
    command -v "$tool" >/dev/null || {
        echo "$0: $tool is missing (apt-get install -y time jq)" >&2
        exit 2
    }
done
here=$(cd "$(dirname "$0")/.." && pwd)
bundled=$here/data/twx.txt
spanish=/usr/share/dict/spanish
polish=/usr/share/dict/polish
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# TMPDIR too: a program that crashes on its way out leaves its temporary
# folders behind.
export HOME=$work/home TMPDIR=$work/tmp LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$TMPDIR" "$work/sets"
cd "$work"
: >"$work/notes"
trouble=()
differ=()
ms=0 mb=0 status=0

# A midgame on the classic board (eight turns of self-play, each the best
# play, from a shuffled English bag), and one of Polish as a CGP line.
cat >"$work/english.board" <<'EOF'
D..............
O..............
N..............
JANNY..B.......
O...ASPIRED....
NYE...EL.......
.AM...HI.......
ALU....A.......
PES....N.......
E..............
E..............
K..............
...............
...............
...............
EOF
polishCgp='6FLANELA2/12Z2/12Y2/12N2/11CĘ2/5GTA3N3/5DISPLEI3/7NABIŁA2/8Ź2OŃ2/15/15/15/15/15/15 / 0/0 0'

# note CASE HOW SIDE VALUE: one figure; HOW (min, median, last) makes the
# rounds one. A CASE of HOW "section" is a heading; of HOW "same", an answer
# that both builds should give, not shown unless they differ.
note() { printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >>"$work/notes"; }
section() {
    note "$1" section - -
    echo "-- $1" >&2
}

# The sides in the order of round N.
order() { if (($1 % 2)); then echo before after; else echo after before; fi; }

# run SIDE INPUT OUTPUT PROGRAM ARGS...: one run of the build's PROGRAM (a
# path in its build folder), INPUT its standard input; sets ms (by the
# clock, to the microsecond), mb (its peak resident set) and status. False
# when the build has no such program.
run() {
    local bin=${dir[$1]}/$4 input=$2 output=$3 start end
    shift 4
    [ -x "$bin" ] || return 1
    status=0
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/time" "$bin" "$@" <"$input" >"$output" 2>"$work/err" || status=$?
    end=$(date +%s%N)
    ms=$(awk -v us=$(((end - start) / 1000)) 'BEGIN { printf "%.3f", us / 1000 }')
    # After a signal, time's last line is still the figure.
    mb=$(tail -1 "$work/time" | awk '{ printf "%.1f", $1 / 1024 }')
}

# once MESSAGE: a line under the table, the first time only.
once() {
    local t
    for t in "${trouble[@]}"; do
        [ "$t" != "$1" ] || return 0
    done
    trouble+=("$1")
}
missing() { once "$1 not built in $2"; }

# failed CASE SIDE: a run that did not finish as it should; its stderr kept,
# its answers not compared.
failed() {
    rm -f "$work/out.$2"
    once "$1 failed in $2 (status $status): $(head -c 300 "$work/err" | tr '\n' ' ')"
}

# The rounds of a case whose first run took MS: three times as many under
# 200 ms, where a process's start and a busy moment weigh the most.
more() { awk -v ms="$1" -v n="$rounds" 'BEGIN { print (ms < 200 ? 3 * n : n) }'; }

# whole CASE INPUT ARGS...: quorvel-find ARGS, ROUNDS turns on each build.
whole() {
    local name=$1 input=$2 round side turns=$rounds
    shift 2
    rm -f "$work"/out.*
    echo "$name" >&2
    for ((round = 1; round <= turns; ++round)); do
        for side in $(order "$round"); do
            run "$side" "$input" "$work/out.$side" quorvel-find "$@" || {
                missing quorvel-find "$side"
                continue
            }
            # 1 is "nothing matched"; anything higher is trouble.
            if ((status > 1)); then
                failed "$name" "$side"
                continue
            fi
            note "$name: ms" min "$side" "$ms"
            note "$name: peak MB" median "$side" "$mb"
        done
        ((round > 1)) || turns=$(more "$ms")
    done
    same "$name"
}

# same CASE: the last answers of the two builds, byte for byte.
same() {
    if [ -f "$work/out.before" ] && [ -f "$work/out.after" ] && ! cmp -s "$work/out.before" "$work/out.after"; then
        differ+=("$1")
    fi
}

# batch CASE DICTIONARY TILES SET TIMES: quorvel-find --batch over a query
# set TIMES over, and over its first line alone, whose time is the start-up:
# reading and preparing the list. Queries a second count the rest, which
# the repeats make as long as the start-up at least, lest its noise be
# the figure.
batch() {
    local name=$1 dict=$2 tiles=$3 input=$work/$4.txt times=$5 round side lines turns=$rounds
    declare -A best=() first=()
    [ -r "$work/sets/$4.txt" ] || return 0
    for ((round = 0; round < times; ++round)); do cat "$work/sets/$4.txt"; done >"$input"
    head -1 "$input" >"$work/first"
    lines=$(wc -l <"$input")
    name="$name, $(wc -l <"$work/sets/$4.txt") racks x$times"
    rm -f "$work"/out.*
    echo "$name" >&2
    for ((round = 1; round <= turns; ++round)); do
        for side in $(order "$round"); do
            run "$side" "$input" "$work/out.$side" quorvel-find -d "$dict" --tiles "$tiles" --batch || {
                missing quorvel-find "$side"
                continue
            }
            ((status == 0)) || {
                failed "$name" "$side"
                continue
            }
            note "$name: whole run ms" min "$side" "$ms"
            note "$name: peak MB" median "$side" "$mb"
            awk -v a="$ms" -v b="${best[$side]:-}" 'BEGIN { exit !(b == "" || a < b) }' && best[$side]=$ms
            run "$side" "$work/first" /dev/null quorvel-find -d "$dict" --tiles "$tiles" --batch
            awk -v a="$ms" -v b="${first[$side]:-}" 'BEGIN { exit !(b == "" || a < b) }' && first[$side]=$ms
        done
        ((round > 1)) || turns=$(more "${best[before]:-${best[after]:-0}}")
    done
    for side in before after; do
        if [ -z "${best[$side]:-}" ] || [ -z "${first[$side]:-}" ]; then
            continue
        fi
        note "$name: start-up ms" last "$side" "${first[$side]}"
        note "$name: q/s after start-up" last "$side" \
            "$(awk -v w="${best[$side]}" -v f="${first[$side]}" -v n="$lines" 'BEGIN { if (w - f > 0.5) printf "%.0f", (n - 1) / (w - f) * 1000 }')"
    done
    same "$name"
}

# gbench PROGRAM FILTER [COUNTER...]: a Google-benchmark program of both
# builds: each benchmark's time for one loop (ms), the COUNTERs it reports
# (those ending in _MB are memory; found, shown and plays are answers, only
# compared) and the process's peak.
gbench() {
    local prog=$1 filter=$2 round side label
    shift 2
    # The filter names the process's peak; | would end a cell of the table.
    label="$prog ${filter//[\^\$]/}"
    label=${label//|/\\|}
    echo "$label" >&2
    for ((round = 1; round <= loops; ++round)); do
        for side in $(order "$round"); do
            rm -f "$work/gb.json"
            # The window programs may crash on their way out, after writing
            # their figures: the file tells whether they ran.
            run "$side" /dev/null /dev/null "bench/$prog" --benchmark_filter="$filter" \
                --benchmark_out="$work/gb.json" --benchmark_out_format=json || {
                missing "$prog" "$side"
                continue
            }
            if ! jq -e '.benchmarks' "$work/gb.json" >/dev/null 2>&1; then
                failed "$label" "$side"
                continue
            fi
            jq -r '
                def ms: .real_time * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[.time_unit]);
                $ARGS.positional as $counters
                | .benchmarks[]
                | select((.run_type // "iteration") == "iteration" and (.error_occurred | not))
                | . as $b
                | (.name | sub("/iterations:[0-9]+"; "") | sub("/real_time"; "")) as $n
                | ([$n + ": ms", "min", ms],
                   ($counters[] | select($b[.] != null)
                    | [$n + ": " + ., (if test("_MB$") then "median" elif test("^(found|shown|plays)$")
                                       then "same" else "min" end), $b[.]]))
                | @tsv' "$work/gb.json" --args "$@" |
                while IFS=$'\t' read -r what how value; do
                    note "$what" "$how" "$side" "$value"
                done
            note "$label: process peak MB" median "$side" "$mb"
        done
    done
}

# boardbench LANGUAGE GAMES: quorvel_board_bench's own report: coding and
# word graph of the list, self-play medians by blanks on the rack, the
# Lexicon's solver first and after an edit.
boardbench() {
    local prog=quorvel_board_bench lang=$1 games=$2 round side
    echo "$prog $games $lang" >&2
    for ((round = 1; round <= loops; ++round)); do
        for side in $(order "$round"); do
            run "$side" /dev/null "$work/board.txt" "bench/$prog" "$games" "$lang" || {
                missing "$prog" "$side"
                continue
            }
            if ((status != 0)) || ! grep -q 'words coded in' "$work/board.txt"; then
                failed "$prog $lang" "$side"
                continue
            fi
            awk -v lang="$lang" '
                function after(key) { return substr($0, index($0, key) + length(key)) + 0 }
                function out(what, how, value) { printf "%s %s\t%s\t%s\n", lang, what, how, value }
                /words coded in/ {
                    out("coding ms", "min", after("coded in"))
                    out("word graph build ms", "min", after("graph built in"))
                    out("word graph held MB", "median", after("edges,"))
                    out("word graph build, peak MB", "median", after("MB held,"))
                }
                /, 15x15/ { board = "15x15" }
                /, 21x21/ { board = "21x21" }
                /blank\(s\): median/ { out(board " " $1 " blank(s), median ms", "min", after("median")) }
                # The board'"'"'s words from the list: Lexicon::Solver() before the
                # snapshot, its board part after.
                /Lexicon::Solver\(\)|board words:/ {
                    out("board words from the list, first ms", "min", after("first"))
                    out("board words from the list, after an edit ms", "min", after("median"))
                }' "$work/board.txt" |
                while IFS=$'\t' read -r what how value; do
                    note "$what" "$how" "$side" "$value"
                done
            note "$prog $lang: process peak MB" median "$side" "$mb"
        done
    done
}

have() {
    [ -r "$1" ] || once "$1 missing: its cases left out"
    [ -r "$1" ]
}

# The lists in the page cache, so that the first run does not read the disk.
for list in "$bundled" "$spanish" "$polish"; do
    [ -r "$list" ] && cat "$list" >/dev/null
done

# One run of each build first, untimed: its libraries in the cache too.
for side in before after; do
    if [ -x "${dir[$side]}/quorvel-find" ]; then
        "${dir[$side]}/quorvel-find" -d "$bundled" QI >/dev/null || true
    fi
done

section "quorvel-find, one query (whole process)"
whole "bundled AERST#L" /dev/null -d "$bundled" 'AERST#L'
whole "bundled -a QU#" /dev/null -d "$bundled" -a 'QU#'
have "$polish" && whole "Polish ŻONA#KI (Polski)" /dev/null -d "$polish" --tiles Polski 'ŻONA#KI'

section "quorvel-find --batch, bag racks of 7 (whole process)"
for side in after before; do
    if [ -x "${dir[$side]}/bench/quorvel_batch_queries" ]; then
        "${dir[$side]}/bench/quorvel_batch_queries" "$work/sets"
        break
    fi
done
batch "English" "$bundled" english en-bag 5
have "$spanish" && batch "Spanish" "$spanish" spanish es-bag 5
have "$polish" && batch "Polish" "$polish" polish pl-bag 20

section "quorvel-find --board / --cgp, every play (whole process)"
for rack in AEIRSTN 'AEIRST#' 'AEST##R'; do
    whole "English midgame --board $rack" /dev/null -d "$bundled" --board "$work/english.board" "$rack"
done
if have "$polish"; then
    for rack in ŻONAWKI 'ŻONA#KI' 'ŻONA##I'; do
        whole "Polish midgame --cgp $rack" /dev/null -d "$polish" --tiles Polski --cgp "$polishCgp" "$rack"
    done
fi

section "Go on the main window, bundled list (quorvel_window_bench)"
gbench quorvel_window_bench '^BM_(Go|Engine)_(Rack7|QU)$' found
section "Go on the main window, Polish: open, first Go, Go again (quorvel_spanish_bench)"
gbench quorvel_spanish_bench '^BM_PolishGo_Rack7' open_ms first_go_ms found
section "Find plays on the Board window, English midgame (quorvel_board_window_bench)"
gbench quorvel_board_window_bench '^BM_(Engine|Window)_FindPlays/' plays

section "Preparing the list: read, code, anagram index (quorvel_anagram_bench)"
gbench quorvel_anagram_bench '^BM_LoadSteps/lang:0/' load_ms snapshot_ms coding_ms index_ms index_MB
have "$polish" && gbench quorvel_anagram_bench '^BM_LoadSteps/lang:2/' load_ms snapshot_ms coding_ms index_ms index_MB
gbench quorvel_anagram_bench '^BM_Build/lang:[02]/' index_MB

section "Preparing the list: word graph, self-play (quorvel_board_bench)"
boardbench English 2
have "$polish" && boardbench Polish 1

# The table: each case's rounds made one, both builds side by side.
echo
# A build type, as its cache names it: Debug figures would say little.
kind() { sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "${dir[$1]}/CMakeCache.txt" 2>/dev/null || true; }
echo "Before: ${dir[before]} ($(kind before)); after: ${dir[after]} ($(kind after)); $rounds rounds a whole-process case, $loops a benchmark program."
echo
awk -F'\t' '
    function fmt(v) {
        if (v == "") return "n/a"
        v += 0
        return sprintf(v >= 100 ? "%.0f" : v >= 10 ? "%.1f" : v >= 1 ? "%.2f" : "%.3f", v)
    }
    function one(key, how,    n, i, j, t, a) {
        n = split(vals[key], a, " ")
        if (n == 0) return ""
        if (how == "last") return a[n]
        for (i = 2; i <= n; ++i)
            for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        if (how == "min") return a[1]
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    !($1 in how) { order[++cases] = $1; how[$1] = $2 }
    $2 != "section" { vals[$1 SUBSEP $3] = vals[$1 SUBSEP $3] " " $4 }
    END {
        print "| case | before | after | after / before |"
        print "|---|---:|---:|---:|"
        for (c = 1; c <= cases; ++c) {
            k = order[c]
            if (how[k] == "section") { printf "| **%s** | | | |\n", k; continue }
            if (how[k] == "same") {
                b = one(k SUBSEP "before", "last"); a = one(k SUBSEP "after", "last")
                if (b != "" && a != "" && b != a) differ = differ sprintf("- answers differ between the builds: %s (%s, %s)\n", k, b, a)
                continue
            }
            b = one(k SUBSEP "before", how[k]); a = one(k SUBSEP "after", how[k])
            r = (b != "" && a != "" && b + 0 > 0) ? sprintf("%.2f", a / b) : "n/a"
            printf "| %s | %s | %s | %s |\n", k, fmt(b), fmt(a), r
        }
        printf "\n%s", differ
    }' "$work/notes"
for d in "${differ[@]}"; do echo "- answers differ between the builds: $d"; done
for t in "${trouble[@]}"; do echo "- $t"; done
echo "- the run took $SECONDS s"
