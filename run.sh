#!/bin/sh
# Installs what is missing, builds the release build and starts Rootmere.
# Any arguments are passed to the program (a GEDCOM file to open); a relative
# file name is taken from the folder you run this in.
# ROOTMERE_BUILD_ONLY=1 builds and stops without starting the program.
set -e
caller="$(pwd)"
cd "$(dirname "$0")"

# The build runs in the script's folder; file arguments keep meaning what they
# meant where the script was called.
for arg in "$@"; do
  shift
  case "$arg" in
    /*|-*) ;;
    *) arg="$caller/$arg" ;;
  esac
  set -- "$@" "$arg"
done

scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DROOTMERE_TESTS=OFF
cmake --build build/release --target rootmere rootmere-bench
[ "${ROOTMERE_BUILD_ONLY:-0}" = "1" ] && exit 0
exec build/release/rootmere "$@"
