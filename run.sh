#!/usr/bin/env bash
# ./run.sh [game arguments...]   set up, build and play
# ./run.sh test                  set up, build and run the whole test suite
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
          libsdl2-dev libpng-dev zlib1g-dev libogg-dev libvorbis-dev
          libcairo2-dev libfluidsynth-dev timgm6mb-soundfont libespeak-ng-dev fonts-comfortaa fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev xvfb)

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

build() {
  if [ ! -f build/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build build --parallel "$(nproc)"
}

install_missing
build

if [ "${1:-}" = "test" ]; then
  (cd build && ctest --output-on-failure --parallel "$(nproc)")
  # The whole program once more under the address and undefined-behaviour sanitizers.
  if [ ! -f build/sanitized/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build/sanitized -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQUORVANE_SANITIZE=ON -DQUORVANE_EXTRAS=OFF
  fi
  cmake --build build/sanitized --parallel "$(nproc)" --target test_scenario
  cd build/sanitized
  exec ctest --output-on-failure -R test_scenario
fi

cd build/game
exec ./quorvane "$@"
