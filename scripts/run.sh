#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it (under Xvfb when
# there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target Tapvane
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/app/Tapvane "$@"
fi
exec build/app/Tapvane "$@"
