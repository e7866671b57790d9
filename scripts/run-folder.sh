#!/usr/bin/env bash
# The programs' working folder: run/, made as a copy of data/ when missing (a user's league
# files there are never overwritten).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d run ] || cp -r data run
