#!/usr/bin/env python3
"""Which one-line changes to the drawing, figure and placement code do the fast tests miss?

Copies the tree (the files git knows, committed or not) to a scratch folder,
builds it once, then for each change in the list (scripts/mutations.txt by
default): applies it as a text substitution, builds the fast test programs,
runs them, and puts the file back. At the end it lists the changes that
built and that no test caught. A developer's tool, run by hand; it is not part
of ./scripts/test.sh.

    ./scripts/mutation-check.py                 # the whole list
    ./scripts/mutation-check.py --only Page.cpp # the lines that mention Page.cpp
    ./scripts/mutation-check.py --keep          # leave the scratch copy for a look

A line of the list reads  FILE[#N]: OLD => NEW  : replace the N-th (default
first) occurrence of OLD in FILE by NEW; an empty NEW drops the text.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TARGETS = ["lumigram_figure_tests", "lumigram_drawing_tests", "placement_tests", "undo_tests",
           "core_tests", "form_tests"]
TESTS = [
    "tests/figure/lumigram_figure_tests",
    "tests/drawing/lumigram_drawing_tests",
    "tests/placement/placement_tests",
    "tests/undo/undo_tests",
    "tests/core/core_tests",
    "tests/form/form_tests",
]
JOBS = "4"


def parse(path):
    changes = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            where, sep, rest = line.partition(": ")
            old, arrow, new = rest.partition(" => ")
            if not sep or not arrow:
                sys.exit(f"{path}:{number}: expected 'FILE[#N]: OLD => NEW'")
            file, _, nth = where.partition("#")
            changes.append((line, file.strip(), int(nth or 1), old, new.rstrip()))
    return changes


def substitute(text, old, new, nth):
    at = -1
    for _ in range(nth):
        at = text.find(old, at + 1)
        if at < 0:
            return None
    return text[:at] + new + text[at + len(old):]


def copy_tree(scratch):
    files = subprocess.run(
        ["git", "ls-files", "-co", "--exclude-standard", "-z"],
        cwd=ROOT, check=True, capture_output=True, text=True).stdout.split("\0")
    for rel in filter(None, files):
        src = os.path.join(ROOT, rel)
        if os.path.isfile(src):
            dst = os.path.join(scratch, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copy2(src, dst)


def build(scratch):
    return subprocess.run(
        ["cmake", "--build", "--preset", "default", "-j", JOBS, "--target", *TARGETS],
        cwd=scratch, capture_output=True, text=True).returncode == 0


def tests_pass(scratch):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for test in TESTS:
        try:
            done = subprocess.run([os.path.join(scratch, "build/default", test)], cwd=scratch,
                                  env=env, capture_output=True, timeout=300)
        except subprocess.TimeoutExpired:
            return False
        if done.returncode != 0:
            return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", default=os.path.join(ROOT, "scripts", "mutations.txt"))
    parser.add_argument("--only", help="only the lines that contain this text")
    parser.add_argument("--keep", action="store_true", help="keep the scratch copy")
    args = parser.parse_args()

    changes = parse(args.list)
    if args.only:
        changes = [c for c in changes if args.only in c[0]]
    scratch = tempfile.mkdtemp(prefix="lumigram-mutants-")
    try:
        copy_tree(scratch)
        subprocess.run(["cmake", "--preset", "default"], cwd=scratch, check=True,
                       capture_output=True)
        if not build(scratch) or not tests_pass(scratch):
            sys.exit("the unchanged tree does not build or its fast tests fail; fix that first")
        missed = []
        for line, file, nth, old, new in changes:
            path = os.path.join(scratch, file)
            with open(path, encoding="utf-8") as f:
                original = f.read()
            changed = substitute(original, old, new, nth)
            if changed is None:
                print(f"not found  {line}")
                continue
            with open(path, "w", encoding="utf-8") as f:
                f.write(changed)
            try:
                if not build(scratch):
                    print(f"no build   {line}")
                elif tests_pass(scratch):
                    print(f"MISSED     {line}")
                    missed.append(line)
                else:
                    print(f"caught     {line}")
            finally:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(original)
            sys.stdout.flush()
        print("\nchanges no test caught:" if missed else "\nevery change that built was caught")
        for line in missed:
            print(f"  {line}")
    finally:
        if args.keep:
            print(f"scratch copy kept in {scratch}")
        else:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
