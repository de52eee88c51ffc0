#!/usr/bin/env bash
# Configures and builds into build/ (Release unless BUILD_TYPE says otherwise): every
# target, or only those BUILD_TARGETS names (e.g. BUILD_TARGETS=tavrel for the program alone);
# JOBS limits the parallel jobs (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
type="${BUILD_TYPE:-Release}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
# Qt's code generators keep a timestamp that does not notice files added since the last
# configure (new windows, new tests); removing it makes them look again (cheap).
find build -path '*_autogen/timestamp' -delete 2>/dev/null || true
targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build build -j "${JOBS:-$(nproc)}" "${targets[@]}"
