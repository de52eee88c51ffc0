#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_TARGETS=tavrel scripts/build.sh
exec build/tavrel "$@"
