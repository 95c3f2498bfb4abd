#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the browser version of the game into build-web/site/ (one folder of
# static files) and serves it on http://localhost:8000.
#   bash scripts/web.sh          installs what it needs, builds the site and serves it
#   bash scripts/web.sh build    the same without serving
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-serve}"
case "$what" in
  serve | build) ;;
  *) echo "usage: bash scripts/web.sh [build]" >&2; exit 2 ;;
esac

bash scripts/setup.sh web
export CCACHE_BASEDIR="$(pwd)" CCACHE_NOHASHDIR=true
jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))

# The sound archive and the help pages are made by the game's native tools,
# in a tree of their own, so that no desktop build folder is reconfigured.
# The test command hands over its desktop build instead (ZW_WEB_NATIVE_BUILD),
# which has made them already: the game is not compiled a second time.
native="${ZW_WEB_NATIVE_BUILD:-}"
if [ -z "$native" ]; then
  native=build-web/native
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_TESTS=OFF >/dev/null
fi
cmake --build "$native" -j"$jobs" --target game_data

# The page's packages and the tools that serve and test the site, exactly
# as the lock file has them (installed again only when the lock changes).
npm_dir=build-web/npm
mkdir -p "$npm_dir"
if ! cmp -s src/platform/web/package-lock.json "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules" ]; then
  cp src/platform/web/package.json src/platform/web/package-lock.json "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund)
fi

# emscripten's JavaScript optimiser finds Debian's acorn there.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=Release \
  -DZW_WEB_GAME_DATA="$(cd "$native" && pwd)/game" -DZW_WEB_NODE_MODULES="$(pwd)/$npm_dir/node_modules" \
  -DZW_WEB_SITE_DIR="$(pwd)/build-web/site" >/dev/null
cmake --build build-web/wasm -j"$jobs"
echo "The site is in build-web/site/ ($(du -sh build-web/site | cut -f1))."

[ "$what" = serve ] || exit 0
echo "Zestwick is served at http://localhost:8000/ (Ctrl+C stops the server)."
exec node "$npm_dir/node_modules/http-server/bin/http-server" build-web/site -a localhost -p 8000 -c-1 --gzip --silent
