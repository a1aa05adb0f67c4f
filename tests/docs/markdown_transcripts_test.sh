#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The case runner reads a Markdown file's transcripts as the README shows
# them: indented and fenced blocks that start with a "$" line are cases,
# other blocks and an indented line inside a paragraph are not, and a
# transcript whose output is wrong fails with its line.
#   markdown_transcripts_test.sh CLI_CASE_RUNNER TALLIX_CLI
set -u
runner=$1
cli=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
page=$dir/page.md
cat >"$page" <<'PAGE'
# A page

Build it with

    scripts/run

A sum:

    $ tallix-cli 2 + 3 =
    5.

From standard input:

```
$ echo '6 * 7 =' | tallix-cli -
42.
```

A paragraph whose next line is indented, which is no code block:
    $ tallix-cli 9 =

A wrong one:

    $ tallix-cli 1 + 1 =
    3.
PAGE

"$runner" "$cli" "$page" >"$dir/out" 2>"$dir/err"
status=$?
fail() {
  echo "$1"
  echo "--- standard output:"; cat "$dir/out"
  echo "--- standard error:"; cat "$dir/err"
  exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
grep -qxF "3 cases, 1 mismatches" "$dir/out" || fail "expected three cases and one mismatch"
grep -qF "$page:24: standard output" "$dir/err" || fail "expected the mismatch at line 24"
echo "the wrong transcript alone fails, at its line"
