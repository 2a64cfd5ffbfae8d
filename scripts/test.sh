#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is laid out as
# clang-format lays it out, then builds and runs every test twice: in the
# release build and in the AddressSanitizer + UndefinedBehaviorSanitizer build.
# Then each fuzz target runs for a bounded time (MIRAVEL_FUZZ_SECONDS, 20 s by
# default), and the web page is built and tested in headless Chromium.
# MIRAVEL_WERROR=1 turns compiler warnings into errors (as CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
prefix=
[ "${MIRAVEL_WERROR:-0}" = 1 ] && prefix=ci-
export DBUS_SESSION_BUS_ADDRESS=disabled:
echo "== format"
# Every C++ file as clang-format (the repository's .clang-format) lays it out.
find src tools web tests bench fuzz -path '*/node_modules' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
for preset in release asan; do
  echo "== ${prefix}${preset}"
  cmake --workflow --preset "${prefix}${preset}"
done
echo "== fuzz"
bash scripts/fuzz.sh "${MIRAVEL_FUZZ_SECONDS:-20}"
echo "== web"
MIRAVEL_RENDER=build/${prefix}release/tools/render/miravel-render bash scripts/web.sh --test
