#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Each translation of po/LINGUAS: every message translated and none fuzzy
# (msgfmt --statistics), and every named argument of a message ({name}) kept
# in each of its translations, none added: a lost or misspelt argument would
# leave a hole in the line the player hears. A translator comment may offer
# more arguments ("{day_ordinal} is the English ordinal, {day_number} the
# plain number: use the one your language needs"): a translation may use one
# of them in place of the message's own.
#   translations_check.py PO-FOLDER
import re
import subprocess
import sys
from pathlib import Path

ARGUMENT = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)(?::[^{}]*)?\}")


def unquote(parts):
    text = "".join(parts)
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(0)), text)


def entries(po_text):
    """(msgid, msgid_plural, [msgstr...], translator comment) of each message but the header."""
    for block in re.split(r"\n\s*\n", po_text):
        fields, current = {}, None
        comment = ""
        for raw in block.splitlines():
            if raw.startswith("#."):
                comment += raw[2:]
            if raw.startswith("#"):
                continue
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+"(.*)"$', raw)
            if m:
                current = m.group(1)
                fields[current] = [m.group(2)]
            elif current and raw.startswith('"'):
                fields[current].append(raw.strip()[1:-1])
        if "msgid" not in fields or unquote(fields["msgid"]) == "":
            continue
        strs = [unquote(v) for k, v in sorted(fields.items()) if k.startswith("msgstr")]
        plural = unquote(fields["msgid_plural"]) if "msgid_plural" in fields else None
        yield unquote(fields["msgid"]), plural, strs, comment


def check(po):
    problems = []
    stats = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", str(po)],
                           capture_output=True, text=True)
    if stats.returncode != 0 or "untranslated" in stats.stderr or "fuzzy" in stats.stderr:
        problems.append(f"{po.name}: not complete: {stats.stderr.strip()}")
    for msgid, plural, strs, comment in entries(po.read_text(encoding="utf-8")):
        wanted = set(ARGUMENT.findall(msgid)) | set(ARGUMENT.findall(plural or ""))
        offered = set(ARGUMENT.findall(comment)) - wanted
        for s in strs:
            found = set(ARGUMENT.findall(s))
            # A plural form may leave the count out ("una taza"), never add one.
            missing = wanted - found if plural is None else set()
            if found & offered and missing <= set(ARGUMENT.findall(comment)):
                missing = set()
            if s and (missing or found - wanted - offered):
                problems.append(f"{po.name}: {msgid!r} -> {s!r}: arguments {sorted(found)}, not {sorted(wanted)}")
    return problems


def main():
    folder = Path(sys.argv[1])
    languages = [l.strip() for l in (folder / "LINGUAS").read_text().splitlines()
                 if l.strip() and not l.startswith("#")]
    problems = [p for lang in languages for p in check(folder / f"{lang}.po")]
    for p in problems:
        print(p)
    print(f"{len(languages)} translations checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
