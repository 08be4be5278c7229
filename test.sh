#!/bin/sh
# Installs what is missing, builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
set -e
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROOTMERE_SANITIZE=ON -DROOTMERE_WERROR=ON
cmake --build build/test
cd build/test
ctest --output-on-failure -j "$(nproc)"
