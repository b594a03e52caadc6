#!/usr/bin/python3
"""Checks the texts that the keyword-system window lists.

The window lists one whole file per button.  The file names are composed
from the button and option captions exactly as the window does it, so a
caption change or a missing file shows up here.  Each file must be present
in app/, use CR LF line ends, be plain ASCII, keep every line at most 76
characters (the listing indents each line by two blanks), never hold ten
empty lines in a row, and have some substance (at least 12 lines).

The key table (KEY.TXT) and the single pages must agree: every keyword
that the table gives a planet, a sign or a house must appear on that
planet's, sign's or house's own page.

Usage: /usr/bin/python3 tools/check_keyword_texts.py [app-folder]
Exit status 0 when every file passes.
"""

import os
import re
import sys

from textfiles import app_folder, files_named, read_text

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
    lines, problems = read_text(path, max_width=MAX_LINE, trailing_blanks=False)
    if not lines:
        return problems
    if len(lines) < MIN_LINES:
        problems.append("only %d lines" % len(lines))
    if lines[0].strip() == "" or lines[0] != lines[0].upper():
        problems.append("first line is not a heading in capitals")
    return problems


TABLE_HEADERS = {
    "Planet": ("Principle", "Verbs"),
    "Sign": ("Element", "Positive"),
    "House": ("Field",),
}


def key_rows(lines, first_word, captions):
    """Rows of the KEY.TXT tables whose first column is one of captions,
    taken from the tables whose header line names first_word and one of
    its known column titles; a table ends at an empty line."""
    rows = {}
    in_table = False
    for line in lines:
        words = line.split()
        if not words:
            in_table = False
            continue
        if (line.startswith("  ") and len(words) > 1
                and words[0] == first_word
                and words[1] in TABLE_HEADERS[first_word]):
            in_table = True
            continue
        if in_table and words[0] in captions:
            rows.setdefault(words[0], []).append(line)
    return rows


def table_keywords(row, first_column_width):
    """The comma-separated keywords in the columns after the first."""
    rest = row[first_column_width:]
    words = []
    for column in [c for c in rest.split("  ") if c.strip()]:
        words += [w.strip() for w in column.split(",") if w.strip()]
    return words


def check_key_agreement(folder):
    problems = []
    key = read_text(os.path.join(folder, "KEY.TXT"))[0]
    checks = []
    planets = ["Sun", "Moon"] + PLANET_CAPTIONS[2:]
    for name, rows in key_rows(key, "Planet", planets).items():
        page = planet_file(planets.index(name))
        for row in rows:
            checks += [(page, w) for w in table_keywords(row, 12)]
    signs = key_rows(key, "Sign", SIGN_CAPTIONS)
    for name, rows in signs.items():
        page = sign_file(SIGN_CAPTIONS.index(name))
        # the first sign table holds element, mode and ruler, the second
        # the positive and negative keywords and the adverb
        for row in rows:
            for word in table_keywords(row, 15):
                checks.append((page, word.split(" (")[0]))
    for name, rows in key_rows(key, "House", HOUSE_CAPTIONS).items():
        page = house_file(HOUSE_CAPTIONS.index(name))
        for row in rows:
            columns = [c for c in row[9:].split("  ") if c.strip()]
            field = columns[0]
            checks += [(page, w.strip()) for w in field.split(",")]
    if not checks:
        problems.append("KEY.TXT: no keyword tables found")
    pages = {}
    for page, word in checks:
        if page not in pages:
            path = os.path.join(folder, page)
            if not os.path.exists(path):
                continue
            pages[page] = " ".join(read_text(path)[0]).lower()
        text = " ".join(pages[page].split())
        pattern = r"\b" + r"\s+".join(
            re.escape(w) for w in word.lower().split()) + r"\b"
        if not re.search(pattern, text):
            problems.append("%s: lacks the key word \"%s\"" % (page, word))
    return problems


def main():
    folder = app_folder()
    names = composed_names()
    failures = 0
    if len(set(n.lower() for n in names)) != len(names):
        print("two composed names are equal apart from letter case")
        failures += 1
    for name in names:
        matches = files_named(folder, name)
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
    if os.path.exists(os.path.join(folder, "KEY.TXT")):
        for problem in check_key_agreement(folder):
            print(problem)
            failures += 1
    if failures:
        print("%d problem(s) in the keyword-system texts" % failures)
        return 1
    print("all %d keyword-system texts pass" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main())
