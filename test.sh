#!/usr/bin/env bash
# Installs what is missing, builds in build/ and runs every test through ctest; then builds the
# tests again under the address and undefined-behaviour sanitizers (build-asan/) and runs them
# there too. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source .ci/pakete.sh
pakete_installieren "${BAU_PAKETE[@]}" "${TEST_PAKETE[@]}"
deutsche_locale_erzeugen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# Tests that drive outside programs (Wine, CUPS) ran above; the sanitizer run leaves them out.
cmake --preset asan
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)"
