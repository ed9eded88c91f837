#!/usr/bin/env bash
# Installs what is missing, makes a release build in build-release/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source .ci/pakete.sh

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DAKTIVKOHLE_BUILD_TESTS=OFF -DAKTIVKOHLE_BUILD_BENCH=OFF
cmake --build build-release -j"$(nproc)"
exec ./build-release/TessavoAktivkohleBeladung "$@"
