#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in its first lines: the SPDX line, after
# a #! line or a document type where the file has one. Reads the files git
# tracks; skips (77) outside a git checkout.
#   licence_headers_test.sh SOURCE_DIR
set -u
cd "$1" || exit 1
files=$(git ls-files 2>/dev/null) || { echo "SKIP: not a git checkout"; exit 77; }
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
while IFS= read -r file; do
  case "$file" in
    *.cpp | *.h | *.h.in | *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.1.in | *.htm.in) ;;
    scripts/* | .ci/*) [[ "$(basename "$file")" == *.* ]] && continue ;;
    *) continue ;;
  esac
  head -n 3 "$file" | grep -qF "$tag" || { echo "no licence line: $file"; missing=$((missing + 1)); }
done <<<"$files"
[ "$missing" -eq 0 ] || { echo "$missing source files without the line '$tag'"; exit 1; }
echo "every source file names its licence"
