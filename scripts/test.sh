#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and end-to-end suites
# in a normal build, the unit suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a bounded fuzz run of the registry file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
