#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page names every key of the settings file, where the user's file
# lives (and where it came from), the school's file and the voice's folders;
# groff reads it without a warning when it is there.
set -euo pipefail
page="$(cd "$(dirname "$0")/../.." && pwd)/packaging/smodder.6"
fail() { echo "FAIL: $*" >&2; exit 1; }
for needed in '.B Taal' '.B Data' '.B PWrd' '.B Stem' '.B Kiosk' \
    '~/.config/smodder/SMODDER.ini' '~/.local/share/smodder/' '/etc/smodder/SMODDER.ini' \
    '~/.local/share/smodder/voice/' '/usr/share/games/smodder/voice/' '.B activity1'; do
    grep -qF -- "$needed" "$page" || fail "the manual page lacks $needed"
done
if command -v groff >/dev/null; then
    said=$(groff -man -ww -z "$page" 2>&1) || fail "groff: $said"
    [ -z "$said" ] || fail "groff: $said"
fi
echo "manual page complete"
