#!/usr/bin/env python3
"""The interface's catalogues against the sources: check_catalogues.py SOURCE_DIR.

Fails when a text marked in the sources is missing from a catalogue or has no
finished translation there, when a catalogue keeps a text the sources no
longer have, or when a translation loses or adds a placeholder (%1, %n; the
&-accelerators may differ)."""
import collections
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def text_of(element):
    """The element's text, with lupdate's <byte value="xd"/> as a carriage return."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(path):
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, text_of(message.find("source")))] = message.find("translation")
    return found


def main(source_dir):
    source = pathlib.Path(source_dir)
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([str(source / "scripts" / "update-translations"), scratch], check=True)
        for committed in sorted((source / "resources" / "translations").glob("selvarune_*.ts")):
            ours = messages(committed)
            fresh = messages(pathlib.Path(scratch) / committed.name)
            for key in sorted(fresh.keys() - ours.keys()):
                problems.append(f"{committed.name}: not in the catalogue: [{key[0]}] {key[1]!r}")
            for key in sorted(ours.keys() - fresh.keys()):
                problems.append(f"{committed.name}: no longer in the sources: [{key[0]}] {key[1]!r}")
            for (context, text), translation in sorted(ours.items()):
                where = f"{committed.name}: [{context}] {text!r}"
                translated = text_of(translation)
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") \
                        or not translated:
                    problems.append(f"{where}: no finished translation")
                    continue
                wanted = collections.Counter(PLACEHOLDER.findall(text))
                given = collections.Counter(PLACEHOLDER.findall(translated))
                if wanted != given:
                    problems.append(f"{where}: the translation {translated!r} has the placeholders "
                                    f"{sorted(given.elements())} instead of {sorted(wanted.elements())}")
    for problem in problems:
        print(problem)
    if problems:
        print("Run scripts/update-translations, then translate what it marks unfinished.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
