#!/usr/bin/python3
"""Checks the texts that the keyword-system window lists.

The window lists one whole file per button.  The file names are composed
from the button and option captions exactly as the window does it, so a
caption change or a missing file shows up here.  Each file must be present
in app/, use CR LF line ends, be plain ASCII, keep every line at most 76
characters (the listing indents each line by two blanks), never hold ten
empty lines in a row, and have some substance (at least 12 lines).

Usage: /usr/bin/python3 tools/check_keyword_texts.py [app-folder]
Exit status 0 when every file passes.
"""

import os
import sys

FIXED_FILES = [
    "INTRO1.TXT", "INTRO2.TXT", "GENERAL.TXT", "KEY.TXT",
    "EXAMPLE1.TXT", "EXAMPLE2.TXT", "ASPECTS.TXT",
]

SIGN_CAPTIONS = [
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
    "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
]

HOUSE_CAPTIONS = [
    "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th",
    "10th", "11th", "12th",
]

PLANET_CAPTIONS = [
    "The_Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
    "Uranus", "Neptune", "Pluto",
]

MAX_LINE = 76
MIN_LINES = 12


def sign_file(index):
    return SIGN_CAPTIONS[index][:3].upper() + ".TXT"


def house_file(index):
    return str(index + 1) + ".TXT"


def planet_file(index):
    caption = PLANET_CAPTIONS[index]
    if caption == "The_Sun":
        return "The_Sun.TXT"
    return caption[:3] + ".TXT"


def composed_names():
    names = list(FIXED_FILES)
    names += [sign_file(i) for i in range(len(SIGN_CAPTIONS))]
    names += [house_file(i) for i in range(len(HOUSE_CAPTIONS))]
    names += [planet_file(i) for i in range(len(PLANET_CAPTIONS))]
    return names


def check_file(path):
    problems = []
    with open(path, "rb") as handle:
        data = handle.read()
    if not data:
        return ["empty file"]
    try:
        text = data.decode("ascii")
    except UnicodeDecodeError as error:
        return ["not ASCII at byte %d" % error.start]
    if not text.endswith("\r\n"):
        problems.append("last line does not end in CR LF")
    body = text[:-2] if text.endswith("\r\n") else text
    lines = body.split("\r\n")
    for number, line in enumerate(lines, 1):
        if "\r" in line or "\n" in line:
            problems.append("line %d: bare CR or LF" % number)
        if "\t" in line:
            problems.append("line %d: tab character" % number)
        if len(line) > MAX_LINE:
            problems.append("line %d: %d characters" % (number, len(line)))
        if line != line.rstrip(" "):
            problems.append("line %d: trailing blanks" % number)
    empty_run = 0
    for number, line in enumerate(lines, 1):
        empty_run = empty_run + 1 if line == "" else 0
        if empty_run == 10:
            problems.append("line %d: ten empty lines in a row" % number)
    if len(lines) < MIN_LINES:
        problems.append("only %d lines" % len(lines))
    if lines[0].strip() == "" or lines[0] != lines[0].upper():
        problems.append("first line is not a heading in capitals")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "app")
    names = composed_names()
    present = {}
    for entry in os.listdir(folder):
        present.setdefault(entry.lower(), []).append(entry)
    failures = 0
    if len(set(n.lower() for n in names)) != len(names):
        print("two composed names are equal apart from letter case")
        failures += 1
    for name in names:
        matches = present.get(name.lower(), [])
        if name not in matches:
            print("%s: missing (found %s)" % (name, matches or "nothing"))
            failures += 1
            continue
        if len(matches) > 1:
            print("%s: clashes with %s" % (name, matches))
            failures += 1
        for problem in check_file(os.path.join(folder, name)):
            print("%s: %s" % (name, problem))
            failures += 1
    if failures:
        print("%d problem(s) in the keyword-system texts" % failures)
        return 1
    print("all %d keyword-system texts pass" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main())
