#!/usr/bin/env python3
"""Fails when the page's download, each file gzip-compressed as a web server
sends it, is larger than the budget in bytes.

Usage: download_budget.py SITE_DIR BUDGET_BYTES
"""
import gzip
import os
import sys


def main():
    site, budget = sys.argv[1], int(sys.argv[2])
    total = 0
    for folder, _, files in os.walk(site):
        for name in sorted(files):
            with open(os.path.join(folder, name), "rb") as f:
                size = len(gzip.compress(f.read(), 9))
            print(f"{size:8d}  {os.path.relpath(os.path.join(folder, name), site)}")
            total += size
    print(f"{total:8d}  compressed in all (budget {budget})")
    if total == 0:
        sys.exit("no page in " + site)
    sys.exit(0 if total <= budget else 1)


if __name__ == "__main__":
    main()
