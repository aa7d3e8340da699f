#!/usr/bin/env bash
# Builds the registry file fuzzer with clang and runs it for a bounded time (default 60 s) from the seed
# corpus in fuzz/corpus/registry. Exits non-zero on a crash, a leak, a hang or running out of memory;
# the input that did it is left in the build folder.  Usage: scripts/fuzz-registry.sh [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$root/build-fuzz

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

# The run adds what it finds to a working corpus, so that the seeds in the repository stay as they are.
mkdir -p "$build/corpus"
cp "$root"/fuzz/corpus/registry/* "$build/corpus/"
"$build/registry_file_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus"
