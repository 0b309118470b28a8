#!/usr/bin/env bash
# Builds whatever needs building, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
cmake/build.sh release wildtrail content
exec build/wildtrail
