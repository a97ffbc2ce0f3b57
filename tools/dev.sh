#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvel, builds it, and then either starts the
# program on the bundled dictionary (run) or runs every test (test).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
what="${1:-}"
case "$what" in
  run|test) ;;
  *) echo "usage: tools/dev.sh run|test" >&2; exit 2 ;;
esac

packages=(cmake make g++ pkg-config qt6-base-dev libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 xvfb xauth openbox x11-utils libxcb1-dev clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc 2>/dev/null || echo 2)"

if [ "$what" = run ]; then
  build="$root/build"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$jobs" --target quorvel
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display to open Quorvel's window on (DISPLAY is not set)." >&2
    echo "Start it under a virtual display instead:  xvfb-run -a tools/dev.sh run" >&2
    exit 1
  fi
  # The default dictionary twx.txt is found in the current folder.
  cd "$root/data"
  exec "$build/quorvel"
fi

build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The fuzz targets, when clang is here: built, and each run for a few seconds
# from its seed corpus (new inputs go to a scratch folder, not the repository).
clangxx="$(command -v clang++-14 || command -v clang++ || true)"
if [ -n "$clangxx" ]; then
  fuzz="$root/build-fuzz"
  # A tree configured with another compiler cannot be switched in place.
  if [ -f "$fuzz/CMakeCache.txt" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$clangxx" "$fuzz/CMakeCache.txt"; then
    rm -rf "$fuzz"
  fi
  cmake -S "$root" -B "$fuzz" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_FUZZ=ON \
        -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF >/dev/null
  if [ -d "$fuzz/fuzz" ]; then
    cmake --build "$fuzz" -j "$jobs" --target fuzz_targets
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    for target in wordlist tokenizer search intconv inifile; do
      echo "Fuzzing $target for 5 seconds"
      mkdir -p "$scratch/$target"
      "$fuzz/fuzz/fuzz_$target" -max_total_time=5 -print_final_stats=0 \
        "$scratch/$target" "$root/fuzz/$target/corpus" 2>"$scratch/$target.log" ||
        { cat "$scratch/$target.log" >&2; exit 1; }
    done
  fi
else
  echo "clang++ is not installed: the fuzz targets are not built."
fi
