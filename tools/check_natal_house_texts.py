#!/usr/bin/python3
"""Checks the house interpretation files and the natal report's whole texts.

Every key that the natal report and the meanings window can compose for the
files HOUSE_1.TXT .. HOUSE_12.TXT must find its own entry, with a body that
is not empty, under the natal entry rule:
  - heading: a line that, without its leading blanks, begins with the key,
    letter case ignored; the first such line in the file wins;
  - end: the first following line that, without its leading blanks, is
    exactly "*" or "[]";
  - the report's search gives up after ten exactly empty lines in a row
    (the meanings window's search has no such limit; both are checked).
The whole texts (ASCSIGN.TXT, SIGN.TXT, HOUSE.TXT, ASPECT.TXT, CLOSING.TXT)
must exist, use CR LF line ends and keep every line within 78 characters.

Run: /usr/bin/python3 tools/check_natal_house_texts.py [program folder]
Exit status 0 when everything holds, 1 otherwise.
"""
import os
import sys

from textfiles import (app_folder, find_entry, point_names, read_text,
                       sentence_count)

APP = app_folder()

ORDINALS = ["First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh",
            "Eighth", "Ninth", "Tenth", "Eleventh", "Twelfth"]
# The meanings window's planet captions, index 0 first; index 10 (Ascendant)
# is refused for houses before any lookup.
MEANING_PLANETS = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter",
                   "Saturn", "Uranus", "Neptune", "Pluto", "Ascendant"]
WHOLE_TEXTS = ["ASCSIGN.TXT", "SIGN.TXT", "HOUSE.TXT", "ASPECT.TXT",
               "CLOSING.TXT"]
MAX_WIDTH = 78

errors = []


def fail(msg):
    errors.append(msg)


def read_lines(path):
    """The file's lines; each departure from the form is a failure."""
    lines, problems = read_text(path, max_width=MAX_WIDTH)
    for p in problems:
        fail("%s: %s" % (os.path.basename(path), p))
    return lines


def check_house_files():
    names = point_names()
    # The natal report: points 1 (Sun), 10 (Moon), then 2 .. 9.
    report_keys = [names[k] + " in" for k in [1, 10] + list(range(2, 10))]
    # The meanings window: caption in capitals + " in", Ascendant excluded.
    meaning_keys = [c.upper() + " in" for c in MEANING_PLANETS[:10]]
    keys = sorted(set(report_keys) | set(meaning_keys))
    seen_bodies = {}
    count = 0
    for h in range(1, 13):
        fname = "HOUSE_%d.TXT" % h
        path = os.path.join(APP, fname)
        if not os.path.isfile(path):
            fail(fname + ": missing")
            continue
        lines = read_lines(path)
        for key in keys:
            want = "%s the %s House" % (key, ORDINALS[h - 1])
            for limit, who in ((True, "report"), (False, "meanings")):
                found = find_entry(lines, key, limit)
                if found is None:
                    fail("%s: %s key %r finds nothing" % (fname, who, key))
                    continue
                i, body = found
                if lines[i].strip() != want:
                    fail("%s: %s key %r finds line %d %r, not %r"
                         % (fname, who, key, i + 1, lines[i], want))
                if body is None:
                    fail("%s: entry %r has no end line" % (fname, key))
                    continue
                text = " ".join(l.strip() for l in body if l.strip())
                if not text:
                    fail("%s: entry %r has an empty body" % (fname, key))
                    continue
                if limit:
                    count += 1
                    n = sentence_count(text)
                    if not 2 <= n <= 5:
                        fail("%s: entry %r has %d sentences"
                             % (fname, key, n))
                    if text in seen_bodies:
                        fail("%s: entry %r repeats %s"
                             % (fname, key, seen_bodies[text]))
                    seen_bodies[text] = "%s %r" % (fname, key)
    return count


def check_whole_texts():
    for fname in WHOLE_TEXTS:
        path = os.path.join(APP, fname)
        if not os.path.isfile(path):
            fail(fname + ": missing")
            continue
        lines = read_lines(path)
        if not lines:
            continue
        if not lines[0].strip() or lines[0] != lines[0].upper():
            fail(fname + ": first line is not a heading in capitals")
        paragraphs = sum(1 for i, l in enumerate(lines)
                         if l.strip() and (i == 0 or not lines[i - 1].strip()))
        if paragraphs < 3:
            fail(fname + ": fewer than a heading and two paragraphs")


def main():
    entries = check_house_files()
    check_whole_texts()
    for e in errors:
        print(e)
    if errors:
        print("%d problem(s)" % len(errors))
        return 1
    print("house files: %d report keys resolve (meanings keys too); "
          "%d whole texts fine" % (entries, len(WHOLE_TEXTS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
