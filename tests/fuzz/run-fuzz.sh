#!/bin/sh
# Runs one fuzz target until the time is up or it finds a fault.
#
#   tests/fuzz/run-fuzz.sh TARGET [SECONDS] [libFuzzer options...]
#
# TARGET is ansel, datevalues, loader or pages; SECONDS defaults to 1200. The fuzz
# build (clang, libFuzzer, ASan, UBSan) is configured and brought up to date
# in build/fuzz. The growing corpus stays in build/fuzz/corpus/TARGET, so a
# second run goes on where the first stopped; a crashing input is written to
# build/fuzz/artifacts/TARGET/. The seeds are tests/fuzz/seeds/TARGET and the
# shared GEDCOM corpus, read in place (ROOTMERE_SHARED_TESTDATA, else
# ../shared/testdata beside the source tree).
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -ge 1 ] || { sed -n '2,12p' "$0" >&2; exit 2; }
target=$1
seconds=${2:-1200}
shift
[ $# -ge 1 ] && shift

build=${ROOTMERE_FUZZ_BUILD:-$root/build/fuzz}
shared=${ROOTMERE_SHARED_TESTDATA:-$root/../shared/testdata}/gedcom

# -timeout: no input of the allowed size may take more than a few seconds in
# a release build; sanitizers and coverage make a run about ten times slower,
# and a whole file is loaded, exported and loaded again.
timeout=10
case $target in
ansel) max_len=4096 ;;
datevalues) max_len=4096 ;;
loader) max_len=1048576 timeout=30 ;;
# Every page of an input is rendered twice: smaller inputs, more time.
pages) max_len=65536 timeout=60 ;;
*) echo "unknown target: $target (ansel, datevalues, loader, pages)" >&2; exit 2 ;;
esac

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DROOTMERE_FUZZ=ON -DROOTMERE_BENCH=OFF
fi
cmake --build "$build" -j"${ROOTMERE_FUZZ_BUILD_JOBS:-3}" --target "fuzz_$target"

corpus=$build/corpus/$target
mkdir -p "$corpus" "$build/artifacts/$target"
seeds="$root/tests/fuzz/seeds/$target"
if [ -d "$shared" ]; then
    case $target in
    loader | ansel) seeds="$seeds $shared" ;;
    # Whole files, as the loader is seeded.
    pages) seeds="$seeds $root/tests/fuzz/seeds/loader $shared" ;;
    datevalues)
        # The DATE, AGE and TIME values of the shared files, one per seed file.
        values=$build/seeds/datevalues
        mkdir -p "$values"
        cat "$shared"/*.ged "$shared"/*.GED 2>/dev/null | tr -d '\r' |
            sed -n 's/^ *[0-9][0-9]* \(DATE\|AGE\|TIME\) \(.*\)$/\2/p' | sort -u | head -n 2000 |
            awk -v dir="$values" '{ f = sprintf("%s/v%04d", dir, NR); printf "%s", $0 > f; close(f) }'
        seeds="$seeds $values"
        ;;
    esac
fi

# shellcheck disable=SC2086
exec env LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$build/tests/fuzz/fuzz_$target" "$corpus" $seeds \
    -dict="$root/tests/fuzz/gedcom.dict" -max_len=$max_len -timeout=$timeout -max_total_time="$seconds" \
    -artifact_prefix="$build/artifacts/$target/" -print_final_stats=1 "$@"
