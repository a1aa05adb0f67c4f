#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed Tallix tree (a `cmake --install` prefix, or a package
# unpacked with dpkg-deb -x) as a desktop and a user would meet it: the
# programs run from it, the desktop entry and the metainfo validate, the
# manual pages render without a warning, and every icon size is there.
# Usage: check_installed.sh ROOT   (ROOT holds usr/ or bin/ and share/)
set -euo pipefail
root=$1
prefix=$root/usr
[ -d "$prefix/bin" ] || prefix=$root
failures=0
fail() { echo "check_installed: $*" >&2; failures=$((failures + 1)); }

got=$("$prefix/bin/tallix-cli" 2 + 3 '*' 4 =) || fail "tallix-cli did not run"
[ "$got" = "20." ] || fail "tallix-cli 2 + 3 * 4 = printed '$got', not '20.'"
"$prefix/bin/tallix-cli" --version | grep -qx 'tallix-cli [0-9.]*' || fail "tallix-cli --version"
"$prefix/bin/tallix" --version | grep -qx 'tallix [0-9.]*' || fail "tallix --version"
for program in tallix tallix-cli; do
  "$prefix/bin/$program" --version | grep -q '^License GPLv3+: GNU GPL version 3 or later' || fail "$program --version names no licence"
  "$prefix/bin/$program" --help | tail -n 1 | grep -q '^Report bugs to: .*@' || fail "$program --help ends without where to report bugs"
done
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix"/share/metainfo/org.tallix.Tallix.metainfo.xml || fail "the metainfo names another licence"

# Print Tape loads the printing module, installed below the library folder.
module=$(find "$prefix/lib" -path '*/tallix/tallix-printing.so' 2>/dev/null | head -n 1)
if [ -z "$module" ]; then
  fail "no printing module"
elif ldd "$module" | grep -q 'not found'; then
  fail "the printing module's libraries are missing: $(ldd "$module" | grep 'not found' | tr -s ' \t' ' ')"
fi

desktop-file-validate "$prefix/share/applications/org.tallix.Tallix.desktop" || fail "the desktop entry does not validate"
for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null || {
    appstreamcli validate --no-net --pedantic "$metainfo" >&2 || true
    fail "$(basename "$metainfo") does not validate"
  }
done

for page in tallix tallix-cli; do
  file=$prefix/share/man/man1/$page.1.gz
  [ -f "$file" ] || { fail "no manual page $page.1"; continue; }
  warnings=$(zcat "$file" | groff -man -ww -z -Tutf8 2>&1) || fail "$page.1 does not render"
  [ -z "$warnings" ] || fail "$page.1 renders with warnings: $warnings"
  MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "^NAME" || fail "man -l $page.1 shows no NAME section"
done

for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/org.tallix.Tallix.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size px icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/org.tallix.Tallix.svg" ] || fail "no scalable icon"
guide=$prefix/share/doc/tallix/Tallix.htm
[ -f "$guide" ] || fail "no user guide"
for picture in $(grep -o 'src="[^"]*"' "$guide" 2>/dev/null | sed 's/^src="//; s/"$//'); do
  [ -f "$(dirname "$guide")/$picture" ] || fail "the guide's picture $picture is not installed"
done
for f in copyright changelog.gz DejaVu-LICENSE.txt; do [ -f "$prefix/share/doc/tallix/$f" ] || fail "no $f"; done

[ "$failures" -eq 0 ] || exit 1
echo "check_installed: $root is complete"
