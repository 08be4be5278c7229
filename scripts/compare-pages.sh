#!/bin/sh
# Compares what two builds of rootmere-bench give: every crawled page of the
# sample (plain, exported, every tab), royal92 and TGC551 (plain and exported)
# and a generated 10,000-person file, and the GEDCOM export of every shared
# file. Prints each difference and exits 1 when there is any.
#
#   scripts/compare-pages.sh BENCH_BEFORE BENCH_AFTER [--quick]
#
# --quick leaves out the 10,000-person crawl (a few minutes, 2.8 GB of pages
# per side while it runs). Pages are compared by checksum, so only the lists
# of checksums stay on disk. ROOTMERE_SHARED_TESTDATA names the shared
# corpus (default ../shared/testdata beside this folder).
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 BENCH_BEFORE BENCH_AFTER [--quick]" >&2
  exit 2
fi
before="$(readlink -f "$1")"
after="$(readlink -f "$2")"
quick=0
[ "${3:-}" = "--quick" ] && quick=1
here="$(cd "$(dirname "$0")/.." && pwd)"
shared="${ROOTMERE_SHARED_TESTDATA:-$here/../shared/testdata}"
shared="$(readlink -f "$shared")"
work="$(mktemp -d "${TMPDIR:-/tmp}/rootmere-compare.XXXXXX")"
trap 'rm -rf "$work"' EXIT INT TERM
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
failed=0

# crawl SIDE BENCH NAME FILE [OPTIONS]: checksums of every page, one per line.
crawl() {
  side="$1"; bench="$2"; name="$3"; file="$4"; shift 4
  out="$work/$side-$name"
  if ! "$bench" crawl "$file" --out "$out" "$@" > "$work/$side-$name.json" 2> "$work/$side-$name.err"; then
    echo "$name: the $side crawl failed: $(tail -n 3 "$work/$side-$name.err")"
    failed=1
  fi
  (cd "$out" 2>/dev/null && find . -type f -print0 | sort -z | xargs -0 -r md5sum) > "$work/$side-$name.sums"
  rm -rf "$out"
}

compare_crawl() {
  name="$1"; shift
  crawl before "$before" "$name" "$@"
  crawl after "$after" "$name" "$@"
  if cmp -s "$work/before-$name.sums" "$work/after-$name.sums"; then
    echo "$name: $(wc -l < "$work/after-$name.sums") pages identical"
  else
    echo "$name: pages differ:"
    diff "$work/before-$name.sums" "$work/after-$name.sums" | head -n 20
    failed=1
  fi
}

compare_crawl sample ":/rtm/inbuiltsample/kestrel.ged"
compare_crawl sample-export ":/rtm/inbuiltsample/kestrel.ged" --export
compare_crawl sample-every-tab ":/rtm/inbuiltsample/kestrel.ged" --every-tab
compare_crawl royal92 "$shared/gedcom/royal92.ged"
compare_crawl royal92-export "$shared/gedcom/royal92.ged" --export
compare_crawl TGC551 "$shared/gedcom/TGC551.ged"
compare_crawl TGC551-export "$shared/gedcom/TGC551.ged" --export
if [ "$quick" = 0 ]; then
  python3 "$here/../shared/tools/gen-gedcom.py" 10000 "$work/p10k.ged" --seed 7 > /dev/null
  compare_crawl p10k "$work/p10k.ged"
fi

# GEDCOM exports of every shared file, byte for byte.
find "$shared/gedcom" -type f \( -iname '*.ged' \) | sort > "$work/files"
count=0
while IFS= read -r file; do
  count=$((count + 1))
  "$before" export-gedcom "$file" "$work/before.ged" > /dev/null 2>&1
  rb=$?
  "$after" export-gedcom "$file" "$work/after.ged" > /dev/null 2>&1
  ra=$?
  # Two runs that fail alike and write nothing agree (a file that cannot be
  # read has no export).
  if [ "$rb" != "$ra" ]; then
    same=0
  elif [ ! -e "$work/before.ged" ] && [ ! -e "$work/after.ged" ]; then
    same=1
  elif cmp -s "$work/before.ged" "$work/after.ged"; then
    same=1
  else
    same=0
  fi
  if [ "$same" = 0 ]; then
    echo "export-gedcom differs: $file"
    failed=1
  fi
  rm -f "$work/before.ged" "$work/after.ged"
done < "$work/files"
echo "export-gedcom: $count files compared"
[ "$failed" = 0 ] && echo "identical" || echo "DIFFERENT"
exit "$failed"
