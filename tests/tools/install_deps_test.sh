#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/install-deps against a stand-in apt: a newcomer sees a line per
# package as apt fetches and sets it up and a last line when it is done; a
# failing apt fails the script without that line; the run group asks only for
# what the program uses.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/bin"
# Nothing is installed yet.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
cat >"$work/bin/apt-get" <<'APT'
#!/bin/sh
for a in "$@"; do [ "$a" = update ] && exit 0; done
echo "$*" >"$APT_ARGS"
cat <<'OUT'
Reading package lists...
Building dependency tree...
The following NEW packages will be installed:
  hello libfoo1
Need to get 153 kB of archives.
After this operation, 600 kB of additional disk space will be used.
Get:1 http://deb.debian.org/debian bookworm/main amd64 libfoo1 amd64 1.0-2 [100 kB]
Get:2 http://deb.debian.org/debian bookworm/main amd64 hello amd64 2.10-3 [53.2 kB]
Fetched 153 kB in 0s (1200 kB/s)
Selecting previously unselected package libfoo1:amd64.
Preparing to unpack .../libfoo1_1.0-2_amd64.deb ...
Unpacking libfoo1:amd64 (1.0-2) ...
Setting up libfoo1:amd64 (1.0-2) ...
Setting up hello (2.10-3) ...
Processing triggers for man-db (2.11.2-2) ...
OUT
[ -z "${APT_FAILS:-}" ] || { echo "E: Unable to fetch some archives" >&2; exit 100; }
APT
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" APT_ARGS="$work/args"

out=$("$here/tools/install-deps" run 2>&1) || fail "install-deps failed: $out"
expected="Updating the package lists...
  Need to get 153 kB of archives.
  fetched libfoo1 1.0-2
  fetched hello 2.10-3
  set up libfoo1:amd64
  set up hello"
got=$(printf '%s\n' "$out" | sed -n '2,7p')
[ "$got" = "$expected" ] || fail "progress lines were:
$got"
printf '%s\n' "$out" | tail -n 1 | grep -q '^Done: .* installed\.$' || fail "no last line: $out"

# Only what is used: no plugin for image formats the program never reads.
grep -q -- 'qt6-qpa-plugins' "$work/args" || fail "the run group lost the platform plugins"
if grep -q -- 'qt6-image-formats-plugins' "$work/args"; then fail "asks for unused image formats"; fi

# A failing apt fails the script, without the last line.
if out=$(APT_FAILS=1 "$here/tools/install-deps" run 2>&1); then fail "a failing apt was reported as success"; fi
if printf '%s\n' "$out" | grep -q '^Done'; then fail "a failing apt ended with Done"; fi
printf '%s\n' "$out" | grep -q 'Unable to fetch' || fail "apt's error was not shown"
echo "install-deps: progress shown, failure reported"
