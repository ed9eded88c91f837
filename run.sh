#!/usr/bin/env bash
# Installs what building and running need if it is missing (no test tools), makes a release
# build in build-release/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source .ci/pakete.sh
pakete_installieren "${BAU_PAKETE[@]}"

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DAKTIVKOHLE_BUILD_TESTS=OFF -DAKTIVKOHLE_BUILD_BENCH=OFF
cmake --build build-release -j"$(nproc)"
exec ./build-release/TessavoAktivkohleBeladung "$@"
