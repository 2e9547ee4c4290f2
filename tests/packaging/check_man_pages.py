#!/usr/bin/env python3
"""Every option that a program's --help names, and every command of
selvarune-arb, is documented in the program's manual page."""
import re
import subprocess
import sys


def roff(text):
    return text.replace("-", "\\-")


def main():
    missing = []
    for pair in sys.argv[1:]:
        program, page = pair.split("=", 1)
        usage = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
        source = open(page, encoding="utf-8").read()
        options = set(re.findall(r"(?<![\w-])--[a-z][a-z0-9-]*", usage))
        for option in sorted(options):
            if roff(option) not in source:
                missing.append(f"{page}: {option}")
        if "Commands:" in usage:
            for command in re.findall(r"^  ([a-z][a-z-]*)\b", usage.split("Commands:", 1)[1], re.M):
                if not re.search(r"^\.(TP\n\.)?B[IR]? " + re.escape(roff(command)) + r"\b", source, re.M):
                    missing.append(f"{page}: command {command}")
    for line in missing:
        print("not in the manual page:", line)
    return 1 if missing else 0


sys.exit(main())
