#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Fails where a catalogue is out of date with the sources, leaves a text unfinished, or loses a
# placeholder of its source.
"""Usage: check_catalogues.py CMAKE GENERATOR LUPDATE PROJECT_CMAKE -- LUPDATE_OPTION... -- TS...

GENERATOR is Qt's GenerateLUpdateProject.cmake and PROJECT_CMAKE the project that the build's
update_translations target runs lupdate with: lupdate runs on the same sources, into copies.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:n|[1-9][0-9]?)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def up_to_date(cmake, generator, lupdate, project, options, catalogues, work):
    """Names each catalogue that lupdate would change."""
    copies = [os.path.join(work, os.path.basename(ts)) for ts in catalogues]
    for ts, copy in zip(catalogues, copies):
        shutil.copyfile(ts, copy)
    made = os.path.join(work, "made.json")
    subprocess.run([cmake, f"-DIN_FILE={project}", f"-DOUT_FILE={made}", "-P", generator],
                   check=True)
    with open(made, encoding="utf-8") as f:
        description = json.load(f)
    description["translations"] = copies
    copied = os.path.join(work, "copies.json")
    with open(copied, "w", encoding="utf-8") as f:
        json.dump(description, f)
    subprocess.run([lupdate, "-project", copied] + options, check=True)
    problems = []
    for ts, copy in zip(catalogues, copies):
        with open(ts, "rb") as a, open(copy, "rb") as b:
            if a.read() != b.read():
                problems.append(f"{ts}: out of date with the sources; "
                                "run: cmake --build BUILD --target update_translations")
    return problems


def entries_problems(ts):
    problems = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts}: {name}: \"{source[:60]}\"".replace("\n", "\\n")
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                problems.append(f"{where} is {kind}")
                continue
            forms = ([f.text for f in translation.iter("numerusform")]
                     if message.get("numerus") == "yes" else [translation.text])
            if any(not form for form in forms):
                problems.append(f"{where} has an empty translation")
                continue
            if source == "QT_LAYOUT_DIRECTION":
                if forms[0] not in ("LTR", "RTL"):
                    problems.append(f"{where} must be LTR or RTL, not {forms[0]}")
                continue
            for form in forms:
                if placeholders(form) != placeholders(source):
                    problems.append(f"{where}: \"{form[:60]}\" has {placeholders(form)}, "
                                    f"the source {placeholders(source)}")
    return problems


def main(argv):
    cmake, generator, lupdate, project = argv[1:5]
    rest = argv[5:]
    if rest[:1] != ["--"] or "--" not in rest[1:]:
        sys.exit(__doc__)
    split = rest.index("--", 1)
    options, catalogues = rest[1:split], rest[split + 1:]
    with tempfile.TemporaryDirectory() as work:
        problems = up_to_date(cmake, generator, lupdate, project, options, catalogues, work)
    for ts in catalogues:
        problems += entries_problems(ts)
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
