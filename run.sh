#!/bin/sh
# Installs what is missing, builds the release build and starts Rootmere.
# Any arguments are passed to the program (a GEDCOM file to open).
set -e
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DROOTMERE_TESTS=OFF
cmake --build build/release --target rootmere rootmere-bench
exec build/release/rootmere "$@"
