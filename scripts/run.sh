#!/usr/bin/env bash
# Installs what is missing, builds Miravel in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target miravel
exec build/release/src/app/miravel "$@"
