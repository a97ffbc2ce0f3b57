#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvel, builds it, and then either starts the
# program on the bundled dictionary (run), runs every test (test), runs the
# threaded code's tests under ThreadSanitizer (tsan; test runs it too), or
# builds the Debian package quorvel_<version>_<arch>.deb in this folder
# (package).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
what="${1:-}"
case "$what" in
  run|test|tsan|package) ;;
  *) echo "usage: tools/dev.sh run|test|tsan|package" >&2; exit 2 ;;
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

if [ "$what" = tsan ]; then
  run_tsan
  exit 0
fi

build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
run_tsan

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
    while read -r target; do
      echo "Fuzzing $target for 5 seconds"
      mkdir -p "$scratch/$target"
      "$fuzz/fuzz/fuzz_$target" -max_total_time=5 -print_final_stats=0 \
        "$scratch/$target" "$root/fuzz/$target/corpus" </dev/null 2>"$scratch/$target.log" ||
        { cat "$scratch/$target.log" >&2; exit 1; }
    done <"$root/fuzz/targets"
  fi
else
  echo "clang++ is not installed: the fuzz targets are not built."
fi
