#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build says nothing unless something is wrong: lrelease compiles every
# language file without a word (no message in a named context, which an
# id-based file drops), and the art tool, run without XDG_RUNTIME_DIR as in a
# root shell or a container, prints nothing either.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${SMODDER_BUILD_DIR:?the build tree}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

while IFS= read -r ts; do
    said=$("${LRELEASE:?lrelease}" -idbased -silent "$ts" -qm "$work/out.qm" 2>&1) ||
        fail "lrelease failed on $ts: $said"
    [ -z "$said" ] || fail "lrelease on $ts said: $said"
done < <(find "$here/resources" "$here/tests" -name '*.ts')

svg=$(find "$here/resources/art" -name '*.svg' -print -quit)
said=$(env -u XDG_RUNTIME_DIR TMPDIR="$work" "$build/tools/artc" --palette vga16 "$svg" \
    "$work/out.bmp" 2>&1) || fail "artc failed: $said"
[ -z "$said" ] || fail "artc without XDG_RUNTIME_DIR said: $said"
[ -s "$work/out.bmp" ] || fail "artc wrote nothing"
echo "lrelease and artc are quiet"
