#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's headers carry no test seams: what only a test sets is
# declared in tests/support/test_seams.h, and the services a test replaces
# (boxes, clock, activity table, free resources) are handed in. A header of
# src/ that declares a ...ForTesting function or a Set...Hook fails here.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
found=$(grep -rnE '[A-Za-z]+ForTesting|Set[A-Za-z]*Hook\b' "$root/src" --include='*.h' || true)
if [ -n "$found" ]; then
    echo "test seams in the program's headers (declare them in tests/support/test_seams.h):"
    echo "$found"
    exit 1
fi
echo "no test seams in the program's headers"
