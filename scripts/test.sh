#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and end-to-end suites
# in a normal build, the unit suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a bounded fuzz run of the registry file reader. The builds are the presets of
# CMakePresets.json (default: build-test, asan: build-test-asan); the default build also builds the
# windows preset (mingw-w64) into build-test/windows, for the tests that run its programs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

# Before the sanitizer suite, so that the run closes on a test summary.
scripts/fuzz-registry.sh 60

# Halts at the first error; the preset sets ASAN_OPTIONS and UBSAN_OPTIONS and picks the unit label.
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

