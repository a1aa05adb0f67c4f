#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every file and folder of the repository that a Markdown page names is there.

Reads the inline code (`...`) and the link targets of each page given. A word
whose first folder is one of the repository's is a repository path, and one
git tracks must match it (a file, a folder holding files, or a * pattern);
other words with a slash (the user's home, the build tree, /usr, FILE/...)
name no file of the repository and are left alone. Skips (77) outside a git
checkout.
    doc_paths_test.py SOURCE_DIR PAGE.md...
"""
import fnmatch
import re
import subprocess
import sys
from pathlib import PurePosixPath

CODE_SPAN = re.compile(r"`([^`\n]+)`")
LINK_TARGET = re.compile(r"\]\(([^)\s]+)\)")


def tracked_files(root):
    try:
        listing = subprocess.run(["git", "-C", root, "ls-files"], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return listing.stdout.splitlines()


def is_there(path, files):
    folder = path.rstrip("/") + "/"
    return any(
        name == path or fnmatch.fnmatchcase(name, path) or name.startswith(folder) or fnmatch.fnmatchcase(name, folder + "*")
        for name in files
    )


def named_paths(text, page_folder):
    """The repository-relative words of the page's code spans and links, with their line."""
    for number, line in enumerate(text.splitlines(), start=1):
        for span in CODE_SPAN.findall(line):
            for word in span.split():
                yield number, word
        for target in LINK_TARGET.findall(line):
            if "://" not in target and not target.startswith("#"):
                yield number, str(PurePosixPath(page_folder, target.split("#")[0]))


def main():
    root, pages = sys.argv[1], sys.argv[2:]
    files = tracked_files(root)
    if files is None:
        print("SKIP: not a git checkout")
        return 77
    top_folders = {name.split("/")[0] for name in files if "/" in name}
    missing = 0
    for page in pages:
        folder = str(PurePosixPath(page).parent)
        with open(PurePosixPath(root, page), encoding="utf-8") as f:
            text = f.read()
        for number, word in named_paths(text, folder):
            path = str(PurePosixPath(word)) + ("/" if word.endswith("/") else "")
            if "/" not in path or path.split("/")[0] not in top_folders:
                continue
            if not is_there(path, files):
                print(f"{page}:{number}: names {word}, which the repository does not hold")
                missing += 1
    if missing:
        return 1
    print("every path the pages name is in the repository")
    return 0


if __name__ == "__main__":
    sys.exit(main())
