#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the client and then runs the demo or the test suite.
#   ./run.sh demo   build and run the headless client through one race, its reward and back home
# JOBS sets the build's parallel jobs (default: every processor).
#   ./run.sh test   build and run the whole test suite through CTest, plainly and under sanitizers
#   ./run.sh fuzz [seconds]   build the libFuzzer targets with clang and run each (default 60 s)
#   ./run.sh tidy   the checks of .clang-tidy over every source (the test run checks only what
#                   the branch changed against main)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  g++-12 make cmake ninja-build ccache pkg-config ca-certificates openssl
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libboost1.81-dev libboost-url1.81-dev libsqlite3-dev libssl-dev libfmt-dev
  libpng-dev libjpeg62-turbo-dev clang-tidy-16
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

# The local test back-end's own CA and its certificates, made once under build/certs (never
# committed). Tests and the demo trust this CA; the client never turns verification off.
CERT_DIR=build/certs
make_test_certificates() {
  [ -f "$CERT_DIR/ca.pem" ] && [ -f "$CERT_DIR/server.pem" ] && [ -f "$CERT_DIR/wrong-name.pem" ] && return 0
  mkdir -p "$CERT_DIR"
  chmod 700 "$CERT_DIR"
  local days=825
  openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$days" -subj "/CN=Norvale Test CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -keyout "$CERT_DIR/ca.key" -out "$CERT_DIR/ca.pem" 2>/dev/null
  # server: the name the tests reach; wrong-name: a trusted certificate for a name nobody asks.
  local name san
  for name in server wrong-name; do
    if [ "$name" = server ]; then san="DNS:localhost,IP:127.0.0.1,IP:::1"; else san="DNS:wrong-name.invalid"; fi
    openssl req -newkey rsa:2048 -nodes -sha256 -subj "/CN=$name" \
      -keyout "$CERT_DIR/$name.key" -out "$CERT_DIR/$name.csr" 2>/dev/null
    printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$san" \
      >"$CERT_DIR/$name.ext"
    openssl x509 -req -sha256 -days "$days" -in "$CERT_DIR/$name.csr" -CA "$CERT_DIR/ca.pem" \
      -CAkey "$CERT_DIR/ca.key" -CAcreateserial -extfile "$CERT_DIR/$name.ext" \
      -out "$CERT_DIR/$name.pem" 2>/dev/null
    rm -f "$CERT_DIR/$name.csr" "$CERT_DIR/$name.ext"
  done
  chmod 600 "$CERT_DIR"/*.key
}

# build PRESET: configures and builds one preset of CMakePresets.json.
build() {
  export CXX="${CXX:-g++-12}"
  # A tree configured for another generator (Makefiles, before the presets used Ninja) is
  # configured afresh; what it built is built again.
  local cache="build/$1/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    rm -rf "build/$1/CMakeCache.txt" "build/$1/CMakeFiles"
  fi
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"${JOBS:-$(nproc)}"
}

# run_demo: the local test back-end, whose race room races simulated opponents in real time, and
# the headless client against it on a fresh data directory, played by its autopilot: guest
# sign-up, splash, home, play, the waiting room, one whole race, its round result, the round
# reward doubled by the simulated video (its booster claim reaches the back-end) and the way back
# to the dashboard. Prints the client's log and stops both.
run_demo() {
  local https="" wss="" waited=0 status=0 base
  # Globals: the exit trap reads them after this function has returned.
  work="$(mktemp -d)"
  client_pid=""
  mkdir -m 700 "$work/data"
  build/ci/apps/test-backend --certs "$CERT_DIR" --paced-race >"$work/backend.out" 2>"$work/backend.err" &
  backend_pid=$!
  trap 'kill $backend_pid $client_pid 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
  until https="$(sed -n 's/^ports https=\([0-9]*\).*/\1/p' "$work/backend.out")" && [ -n "$https" ]; do
    kill -0 "$backend_pid" 2>/dev/null || { cat "$work/backend.err" >&2; exit 1; }
    sleep 0.1
  done
  wss="$(sed -n 's/^ports .* wss=\([0-9]*\).*/\1/p' "$work/backend.out")"
  echo "Test back-end listening on 127.0.0.1:$https (race room on port $wss)"
  # Every base address with its port, the test CA, a fresh data directory; the accounts of the
  # back-end's "demo" world.
  base="127.0.0.1:$https"
  cat >"$work/client.json" <<JSON
{
  "gameBackendHost": "$base/kb/demo",
  "socketHost": "127.0.0.1:$wss",
  "productLineApiBase": "$base/pl/demo/api",
  "platformApiBase": "https://$base/pf/demo",
  "geoIpBase": "https://$base",
  "caBundle": "$PWD/$CERT_DIR/ca.pem",
  "dataDirectory": "$work/data",
  "assetsDirectory": "$PWD/assets"
}
JSON
  build/ci/apps/client --config "$work/client.json" --autopilot 2>"$work/client.log" &
  client_pid=$!
  # Until the autopilot is back on the dashboard after the reward (at most 4 minutes), then two
  # seconds there, then a stop as a user's Ctrl-C would do it.
  while ! grep -q "\[Autopilot\] back on the dashboard" "$work/client.log" && [ "$waited" -lt 2400 ]; do
    kill -0 "$client_pid" 2>/dev/null || break
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep 2
  kill -INT "$client_pid" 2>/dev/null || true
  wait "$client_pid" || status=$?
  client_pid=""
  echo "---- client log ----"
  cat "$work/client.log"
  echo "---- end of client log (exit status $status) ----"
  kill -TERM "$backend_pid" 2>/dev/null || true
  wait "$backend_pid" 2>/dev/null || true
  if ! grep -q "published GameEndedEvent" "$work/client.log"; then
    echo "The client did not finish a race." >&2
    exit 1
  fi
  if ! grep -q "\[Autopilot\] the round result shows" "$work/client.log"; then
    echo "The client did not reach the round result." >&2
    exit 1
  fi
  if ! grep -q "/booster?payment_type=VIDEO_REWARD" "$work/client.log"; then
    echo "The client did not claim the doubled reward." >&2
    exit 1
  fi
  if ! grep -q "\[Autopilot\] back on the dashboard" "$work/client.log"; then
    echo "The client did not return to the dashboard." >&2
    exit 1
  fi
  grep "\[Autopilot\] \(round result\|balance\|race coins\)" "$work/client.log" || true
}

case "${1:-}" in
  test)
    install_missing
    make_test_certificates
    build ci
    ctest --preset ci -j"$(nproc)"
    # The same suite once more under AddressSanitizer and UndefinedBehaviorSanitizer: leaks,
    # use after free and undefined behaviour fail the run as a wrong result does.
    build dev
    ctest --preset dev -j"$(nproc)"
    ;;
  tidy)
    install_missing
    CXX="${CXX:-g++-12}" cmake --preset dev >/dev/null
    cmake -DROOT=. -DBUILD_DIR=build/dev -DSCOPE=all -P cmake/ClangTidy.cmake
    ;;
  demo)
    install_missing
    make_test_certificates
    build ci
    run_demo
    ;;
  fuzz)
    # libFuzzer needs clang, and the code base needs clang 16 or later (std::source_location).
    PACKAGES+=(clang-16 libclang-rt-16-dev)
    install_missing
    seconds="${2:-60}"
    flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g -O1"
    # A build made with another compiler is configured afresh; its corpus stays.
    if ! grep -qs "CMAKE_CXX_COMPILER:.*clang++-16" build/fuzz/CMakeCache.txt; then
      rm -rf build/fuzz/CMakeCache.txt build/fuzz/CMakeFiles
    fi
    cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVALE_FUZZ=ON \
      -DNORVALE_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
    # Each target on its own: one that does not build is reported and the others still run.
    broken=()
    for source in fuzz/*Fuzz.cpp; do
      target="$(basename "$source" .cpp)"
      if ! cmake --build build/fuzz -j"$(nproc)" --target "$target"; then
        broken+=("$target")
        continue
      fi
      mkdir -p "build/fuzz/corpus/$target"
      dict=()
      [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
      echo "Fuzzing $target for ${seconds}s"
      "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        "${dict[@]}" -artifact_prefix="build/fuzz/$target-" "build/fuzz/corpus/$target"
    done
    if [ ${#broken[@]} -ne 0 ]; then
      echo "Fuzz targets that did not build: ${broken[*]}" >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: $0 demo|test|tidy|fuzz [seconds]" >&2
    exit 2
    ;;
esac
