#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it as a generator on
# the bundled example (a folded filter for family 19); the outputs land in
# out/example/ (under Xvfb when there is no display). Extra arguments are
# passed on, e.g. -HDL VERILOG.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target Tapvane
out="$PWD/out/example/"
mkdir -p "$out"
# The first occurrence of an option counts: the caller's come first.
run=(build/app/TapvaneGenerator "$@" -WorkDirectory "$out" -UniqueName example_fir_ -FamilyInteger 19
     -HDL VHDL -Script "$PWD/examples/folded_fir.txt")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
echo "Generated into $out:"
(cd "$out" && find . -type f | sort)
