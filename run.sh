#!/usr/bin/env bash
# ./run.sh [game arguments...]   set up, build and play
# ./run.sh test                  set up, build and run the whole test suite
# ./run.sh playtest [options]    set up, build and play every stage with the built-in player
# ./run.sh package               set up, build and make the .deb and the portable .tar.gz
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
          libsdl2-dev libpng-dev zlib1g-dev libogg-dev libvorbis-dev
          libcairo2-dev libfluidsynth-dev timgm6mb-soundfont libespeak-ng-dev fonts-comfortaa fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev xvfb
          dpkg-dev file desktop-file-utils appstream man-db)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# The tests the sanitized build runs, besides every fuzz target.
SANITIZED_TESTS=(test_scenario test_shared test_actors test_game test_autoplay)

# configure DIR BUILD_TYPE [-DNAME=VALUE...]: makes the build folder, or sets the options on an
# existing one when its cache does not hold them all yet (its build type is then left alone).
configure() {
  local dir=$1 type=$2 option settings
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
    return
  fi
  settings=$(sed 's/:[A-Z]*=/=/' "$dir/CMakeCache.txt")
  for option in "$@"; do
    if ! grep -qxF -- "${option#-D}" <<<"$settings"; then
      cmake -S . -B "$dir" "$@"
      return
    fi
  done
}

install_missing
jobs=$(nproc)

if [ "${1:-}" = "playtest" ]; then
  # The game and the playtest tool, then every shipped stage played by the built-in player.
  shift
  configure build Release
  cmake --build build --parallel "$jobs" --target quorvane playtest
  exec build/tools/playtest/playtest "$@"
fi

if [ "${1:-}" = "package" ]; then
  # What an install holds, the screenshots its AppStream description lists, then the packages.
  configure build Release
  cmake --build build --parallel "$jobs" --target quorvane game_packed desktop_files screenshots
  cd build
  cpack
  exec ls -l "$PWD"/packages
fi

if [ "${1:-}" != "test" ]; then
  # Only the game folder: the binary and its data.
  configure build Release
  cmake --build build --parallel "$jobs" --target quorvane
  cd build/game
  exec ./quorvane "$@"
fi

# Everything, with the benchmarks, then the unit and scenario tests.
configure build Release -DQUORVANE_BENCHMARKS=ON
cmake --build build --parallel "$jobs"
(cd build && ctest --output-on-failure --parallel "$jobs")

# The fuzz targets, and the tests in SANITIZED_TESTS once more, under the address and
# undefined-behaviour sanitizers, playing with the data the main build has made.
configure build/sanitized RelWithDebInfo -DQUORVANE_SANITIZE=ON -DQUORVANE_FUZZERS=ON \
  -DQUORVANE_DATA_FROM="$PWD/build/game"
cmake --build build/sanitized --parallel "$jobs" --target fuzzers "${SANITIZED_TESTS[@]}"
cd build/sanitized
exec ctest --output-on-failure --parallel "$jobs" -R "^(fuzz_.*|$(IFS='|'; echo "${SANITIZED_TESTS[*]}"))\$"
