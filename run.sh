#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the client and then runs the demo or the test suite.
#   ./run.sh demo   build, start the local test back-end and run the headless client
#   ./run.sh test   build and run the whole test suite through CTest
#   ./run.sh fuzz [seconds]   build the libFuzzer targets with clang and run each (default 60 s)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++-12 make cmake pkg-config ca-certificates openssl
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libboost1.81-dev libsqlite3-dev libssl-dev libfmt-dev
)

install_missing() {
  local missing=()
  for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  $line" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  export CXX="${CXX:-g++-12}"
  cmake --preset ci >/dev/null
  cmake --build --preset ci -j"$(nproc)"
}

case "${1:-}" in
  test)
    install_missing
    build
    ctest --preset ci -j"$(nproc)"
    ;;
  demo)
    install_missing
    build
    echo "The headless client has no start-up frame yet: there is nothing to demo."
    ;;
  fuzz)
    install_missing
    seconds="${2:-60}"
    flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g -O1"
    CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVALE_FUZZ=ON \
      -DNORVALE_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
    targets=()
    for source in fuzz/*Fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
    cmake --build build/fuzz -j"$(nproc)" --target "${targets[@]}"
    for target in "${targets[@]}"; do
      mkdir -p "build/fuzz/corpus/$target"
      echo "Fuzzing $target for ${seconds}s"
      dict=()
      [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
      "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        "${dict[@]}" -artifact_prefix="build/fuzz/$target-" "build/fuzz/corpus/$target"
    done
    ;;
  *)
    echo "usage: $0 demo|test|fuzz [seconds]" >&2
    exit 2
    ;;
esac
