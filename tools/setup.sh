#!/usr/bin/env bash
# What ./play and ./test (and so .ci/run) do before anything else: install the Debian packages
# the build needs when any is missing, configure build/ once, and build. Arguments name further
# packages to install as well (.ci/run adds clang for the sanitizer and fuzz builds).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libcairo2-dev librsvg2-dev
  libpango1.0-dev libsndfile1-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comic-neue fonts-dejavu-core python3-gi gir1.2-pango-1.0 festival festvox-us-slt-hts sox "$@")

# Only a package dpkg reports as installed counts: a removed one can leave its record behind.
missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -x 'install ok installed' >/dev/null || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# Configure once (again only if an earlier configure did not finish), then build.
# TOYPHONE_CMAKE_ARGS adds cache settings (.ci/run: -DTOYPHONE_WERROR=ON); given, they are applied
# to an existing build/ as well.
# shellcheck disable=SC2086
if [ ! -f build/build.ninja ] || [ -n "${TOYPHONE_CMAKE_ARGS:-}" ]; then
  cmake -S . -B build -G Ninja ${TOYPHONE_CMAKE_ARGS:-}
fi
cmake --build build
