#!/usr/bin/env python3
"""Checks translations/quorvel_*.ts under ROOT against the windows' code.

Each file is brought up to date with tools/update-translations.sh on a scratch
copy first, so a text added to the code and not yet translated shows as
unfinished, and one taken out of the code as obsolete. Then every entry must
be finished, keep the source's %1..%9 and, when the source has an Alt letter
(&X), have exactly one. Prints one line a fault; exit 1 when there is one.
Usage: check-translations.py ROOT [LUPDATE]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d)")
# An Alt letter: & before anything but another & or a space.
MNEMONIC = re.compile(r"&(?![& ])")


def mnemonics(text):
    return len(MNEMONIC.findall(text.replace("&&", "")))


def check(path, name):
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            label = f"{name}: {where}: {source!r}"
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "obsolete", "vanished"):
                faults.append(f"{label}: {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for form in forms:
                if not form.strip():
                    faults.append(f"{label}: empty translation")
                elif sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                    faults.append(f"{label}: {form!r} does not keep the source's %1..%9")
                elif mnemonics(source) and mnemonics(form) != 1:
                    faults.append(f"{label}: {form!r} needs one Alt letter (&)")
    return faults


def main():
    root = os.path.abspath(sys.argv[1])
    env = dict(os.environ)
    if len(sys.argv) > 2:
        env["LUPDATE"] = sys.argv[2]
    files = sorted(f for f in os.listdir(os.path.join(root, "translations")) if re.fullmatch(r"quorvel_\w+\.ts", f))
    if not files:
        print(f"{root}/translations holds no quorvel_*.ts", file=sys.stderr)
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for f in files:
            shutil.copy(os.path.join(root, "translations", f), scratch)
            copies.append(os.path.join(scratch, f))
        update = os.path.join(os.path.dirname(os.path.abspath(__file__)), "update-translations.sh")
        # -no-obsolete would drop what this check must see: keep it.
        env["QV_KEEP_OBSOLETE"] = "1"
        subprocess.run(["sh", update, "--root", root] + copies, check=True, env=env)
        for copy, f in zip(copies, files):
            faults += check(copy, f)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} translation fault(s); run tools/update-translations.sh and translate", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
