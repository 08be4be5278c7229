#!/bin/sh
# Exports the built-in sample as a web site and opens every page of it in a
# real browser (scripts/browser-check.py). Skipped (exit 77) where Debian's
# chromium-driver is not installed.
# usage: scripts/browser-site-test.sh ROOTMERE_BENCH WORKDIR
set -e
bench="$1"
work="$2"
if ! command -v chromedriver >/dev/null 2>&1 && [ ! -x /usr/bin/chromedriver ]; then
  echo "chromedriver is missing (Debian: chromium chromium-driver): skipped"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
"$bench" export-site :sample "$work/site"
exec python3 "$(dirname "$0")/browser-check.py" "$work/site"
