#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvel, builds it, and then either starts the
# program on the bundled dictionary (run), runs every test (test), runs the
# threaded code's tests under ThreadSanitizer (tsan; test runs it too),
# builds the Debian package quorvel_<version>_<arch>.deb in this folder
# (package), or runs each fuzz target for QV_FUZZ_SECONDS (600) on every core
# and prints what each found (fuzz-long; not part of test).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
what="${1:-}"
case "$what" in
  run|test|tsan|package|fuzz-long) ;;
  *) echo "usage: tools/dev.sh run|test|tsan|package|fuzz-long" >&2; exit 2 ;;
esac

# What building and running need (xvfb and xauth for a machine without a
# display; lrelease compiles the translations, and Qt's own translate its
# standard dialogs); the test and package tool chains come only with those
# commands.
packages=(cmake make g++ pkg-config qt6-base-dev libicu-dev fonts-liberation2 libxcb1-dev xvfb xauth
          qt6-l10n-tools qt6-translations-l10n)
case "$what" in
  # Unit and window tests, benchmarks, the window manager and screen-reader
  # tests, the install checks, the Spanish list and the fuzz targets.
  test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev openbox x11-utils dbus-daemon at-spi2-core
                   python3-pyatspi desktop-file-utils appstream wspanish clang-14 libclang-rt-14-dev) ;;
  # What the ThreadSanitizer run's tests need: their framework and the Spanish list.
  tsan) packages+=(libgtest-dev libgmock-dev wspanish) ;;
  package) packages+=(dpkg-dev file) ;;
  # The fuzz targets' compiler and its fuzzing runtime.
  fuzz-long) packages+=(clang-14 libclang-rt-14-dev) ;;
esac
# QV_LIST_PACKAGES=1 lists them and stops (the test suite checks the lists).
if [ "${QV_LIST_PACKAGES:-}" = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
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
  cmake --build "$build" -j "$jobs" --target quorvel quorvel-find
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display to open Quorvel's window on (DISPLAY is not set)." >&2
    echo "Start it under a virtual display instead:  xvfb-run -a tools/dev.sh run" >&2
    exit 1
  fi
  # The default dictionary twx.txt is found in the current folder.
  cd "$root/data"
  exec "$build/quorvel"
fi

if [ "$what" = package ]; then
  # A release build of the program alone; CPack installs it under /usr (the
  # program in /usr/games, as Debian places games) and asks dpkg-shlibdeps for
  # the libraries it needs.
  # Debian's hardening flags, as its own package builds get them.
  build="$root/build-package"
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF -DQUORVEL_SANITIZE=OFF -DQUORVEL_FUZZ=OFF >/dev/null
  cmake --build "$build" -j "$jobs"
  rm -f "$build"/quorvel_*.deb
  (cd "$build" && cpack -G DEB >/dev/null)
  for deb in "$build"/quorvel_*.deb; do
    cp "$deb" "$root/"
    echo "Built $root/$(basename "$deb")"
    echo "Install it with:  sudo apt-get install $root/$(basename "$deb")"
  done
  exit 0
fi

# The tests labelled tsan (QV_TSAN_TESTS in tests/CMakeLists.txt: the engine's,
# the settings' and the Board window's), built with g++ and ThreadSanitizer in a
# tree of their own; any report fails the run.
run_tsan() {
  local tsan="$root/build-tsan" gxx
  gxx="$(command -v g++)"
  if [ -f "$tsan/CMakeCache.txt" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$gxx" "$tsan/CMakeCache.txt"; then
    rm -rf "$tsan"
  fi
  # Kernels that randomise mappings more widely than this ThreadSanitizer
  # expects stop it at start ("unexpected memory mapping"); without address
  # randomisation it runs everywhere. Some containers refuse the switch.
  local fixed=()
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    fixed=(setarch "$(uname -m)" -R)
  fi
  cmake -S "$root" -B "$tsan" -DCMAKE_CXX_COMPILER="$gxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_TSAN=ON \
        -DQUORVEL_SANITIZE=OFF -DQUORVEL_FUZZ=OFF -DQUORVEL_BUILD_BENCH=OFF >/dev/null
  # The build lists each test binary's cases by running it.
  "${fixed[@]}" cmake --build "$tsan" -j "$jobs" --target tsan_targets
  TSAN_OPTIONS="suppressions=$root/tools/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
    "${fixed[@]}" ctest --test-dir "$tsan" -L tsan --output-on-failure -j "$jobs"
}

# The fuzz targets, built with clang in a tree of their own (build-fuzz);
# false when clang is not here.
build_fuzz() {
  clangxx="$(command -v clang++-14 || command -v clang++ || true)"
  [ -n "$clangxx" ] || return 1
  fuzz="${QV_FUZZ_BUILD:-$root/build-fuzz}"
  # A tree configured with another compiler cannot be switched in place.
  if [ -f "$fuzz/CMakeCache.txt" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$clangxx" "$fuzz/CMakeCache.txt"; then
    rm -rf "$fuzz"
  fi
  cmake -S "$root" -B "$fuzz" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_FUZZ=ON \
        -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF >/dev/null
  [ -d "$fuzz/fuzz" ] || return 1
  cmake --build "$fuzz" -j "$jobs" --target fuzz_targets
}

if [ "$what" = tsan ]; then
  run_tsan
  exit 0
fi

# Each target for QV_FUZZ_SECONDS on QV_FUZZ_JOBS processes (every core),
# from its seed corpus into a scratch one; QV_FUZZ_TARGETS (names apart by
# spaces) runs some of them only, so that campaigns can share a machine. The fuzzer goes on past a crash,
# a timeout or running out of memory, so that the table counts them all; the
# inputs are kept in build-fuzz/artifacts/<target>/.
if [ "$what" = fuzz-long ]; then
  seconds="${QV_FUZZ_SECONDS:-600}"
  jobs="${QV_FUZZ_JOBS:-$jobs}"
  build_fuzz || { echo "clang++ with libFuzzer is not installed: the fuzz targets cannot be built." >&2; exit 1; }
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  rows=()
  found=0
  while read -r target; do
    echo "Fuzzing $target for $seconds seconds on $jobs processes"
    artifacts="$fuzz/artifacts/$target"
    rm -rf "$artifacts"
    mkdir -p "$scratch/$target" "$artifacts"
    "$fuzz/fuzz/fuzz_$target" -fork="$jobs" -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 -timeout=60 \
      -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$scratch/$target" "$root/fuzz/$target/corpus" </dev/null >"$scratch/$target.log" 2>&1 || true
    # The last status line is the campaign's total:
    # "#<runs>: cov: <n> ft: <n> corp: <n> exec/s <n> oom/timeout/crash: <a>/<b>/<c> ..."
    last="$(grep -E '^#[0-9]+: cov: ' "$scratch/$target.log" | tail -n 1 || true)"
    runs="$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$last")"
    cov="$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<<"$last")"
    counts="$(sed -nE 's|.* oom/timeout/crash: ([0-9]+/[0-9]+/[0-9]+).*|\1|p' <<<"$last")"
    crashes="$(find "$artifacts" -type f -name 'crash-*' -o -type f -name 'leak-*' | wc -l)"
    if [ -z "$last" ]; then
      # No status line: the target did not get going (a seed crashes it).
      tail -n 30 "$scratch/$target.log" >&2
      runs=0 cov=0 counts=- crashes="${crashes:-0}"
      [ "$crashes" -gt 0 ] || crashes=1
    fi
    [ "$crashes" -eq 0 ] && [ "${counts%%/*}" = 0 ] && [ "$(cut -d/ -f2 <<<"$counts")" = 0 ] || found=1
    rows+=("$(printf '%-10s %12s %8s %8s %16s' "$target" "$runs" "$cov" "$crashes" "$counts")")
  done < <(if [ -n "${QV_FUZZ_TARGETS:-}" ]; then tr ' ' '\n' <<<"$QV_FUZZ_TARGETS"; else cat "$root/fuzz/targets"; fi)
  echo
  printf '%-10s %12s %8s %8s %16s\n' target runs cov crashes oom/timeout/crash
  printf '%s\n' "${rows[@]}"
  [ "$found" = 0 ] || echo "Inputs that failed are in $fuzz/artifacts/." >&2
  exit "$found"
fi

build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
run_tsan

# The fuzz targets, when clang is here: built, and each run for a few seconds
# from its seed corpus (new inputs go to a scratch folder, not the repository).
if build_fuzz; then
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  while read -r target; do
    echo "Fuzzing $target for 5 seconds"
    mkdir -p "$scratch/$target"
    "$fuzz/fuzz/fuzz_$target" -max_total_time=5 -print_final_stats=0 \
      "$scratch/$target" "$root/fuzz/$target/corpus" </dev/null 2>"$scratch/$target.log" ||
      { cat "$scratch/$target.log" >&2; exit 1; }
  done <"$root/fuzz/targets"
else
  echo "clang++ with libFuzzer is not installed: the fuzz targets are not built."
fi
