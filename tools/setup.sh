#!/usr/bin/env bash
# What ./play and ./test (and so .ci/run) do before anything else: install the Debian packages
# the build needs when any is missing, configure build/ once, and build.
#
#   tools/setup.sh [--package PKG]... [TARGET]...
#
# Each --package names a further package to install as well (.ci/run adds clang for the
# sanitizer and fuzz builds). The targets are what to build: ./play names the app and the data
# it reads at run time; with none, everything (every test and benchmark) is built.
set -euo pipefail
cd "$(dirname "$0")/.."

extra=()
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --package) [ $# -ge 2 ] || { echo "tools/setup.sh: --package needs a package name" >&2; exit 2; }
               extra+=("$2"); shift 2 ;;
    -*) echo "tools/setup.sh: unknown option $1 (usage: tools/setup.sh [--package PKG]... [TARGET]...)" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

# librsvg2-bin draws the menu's PNG icons from the SVG icon at build time.
# gettext compiles the catalogues (msgfmt); python3-polib reads them in tools/i18n.
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libcairo2-dev librsvg2-dev
  librsvg2-bin libpango1.0-dev libsndfile1-dev nlohmann-json3-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-comic-neue fonts-dejavu-core python3-gi gir1.2-pango-1.0 python3-polib gettext festival
  festvox-us-slt-hts festvox-italp16k espeak-ng sox rubberband-cli ${extra[@]+"${extra[@]}"})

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
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build build --target "${targets[@]}"
else
  cmake --build build
fi
