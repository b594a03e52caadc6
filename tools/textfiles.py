"""Readers shared by the text checkers in tools/ (check_*.py).

- The program's own name tables, read from chart/sharedtables.cpp, so that a
  renamed point or aspect shows up in every checker at once.
- The program folder's text files, read together with the form each of them
  must have: not empty, plain printable ASCII without tabs, every line (the
  last one too) ended by CR LF, never ten empty lines in a row; optionally a
  greatest line width and no blanks at a line's end.
- The program's entry lookup: the heading a key finds, and the body below it
  up to an end line ("*" or "[]") or up to an empty line.

A checker imports this module by name; Python puts the checker's own folder
first on the module path, so the checkers run from any working folder.
"""

import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
APP = os.path.join(ROOT, "app")
TABLES = os.path.join(ROOT, "chart", "sharedtables.cpp")


def app_folder():
    """The program folder named on the command line, else app/."""
    return sys.argv[1] if len(sys.argv) > 1 else APP


# --- the program's name tables ---------------------------------------------

_tables_source = None


def _tables():
    global _tables_source
    if _tables_source is None:
        with open(TABLES, encoding="utf-8") as f:
            _tables_source = f.read()
    return _tables_source


def _strings(block):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', block)


def _array(variable, what):
    """The strings of `const char* variable[] = {...};`: 17 of them, the
    first one empty (point numbers run from 1)."""
    m = re.search(r"const char\*\s*%s\[\]\s*=\s*\{(.*?)\};" % variable, _tables(), re.S)
    if not m:
        sys.exit("cannot find the %s table in %s" % (what, TABLES))
    names = _strings(m.group(1))
    if len(names) != 17 or names[0] != "":
        sys.exit("the %s table of %s is not in the expected form" % (what, TABLES))
    return names


def point_names():
    """PointNames 0..16 (index 0 unused) as the program's tables define them;
    point 13 is the one that option 15 chooses (see point_13_names)."""
    return _array("names", "point name")


def traditional_point_names():
    """TraditionalPointNames 0..16 (index 0 unused), which also name the
    natal aspect files."""
    return _array("trad", "traditional point name")


def point_13_names():
    """The name of point 13 with option 15 at 0, then with it not 0."""
    m = re.search(r'PointNames\[13\]\s*=\s*blackMoon\s*\?\s*"([^"]*)"\s*:\s*"([^"]*)"', _tables())
    if not m:
        sys.exit("cannot find the name of point 13 in %s" % TABLES)
    return m.group(2), m.group(1)


def sign_abbrevs():
    """The twelve three-letter sign abbreviations, Aries first."""
    m = re.search(r'SignAbbrevs\s*=\s*QStringLiteral\("([A-Z]{36})"\)', _tables())
    if not m:
        sys.exit("cannot find SignAbbrevs in " + TABLES)
    return [m.group(1)[i:i + 3] for i in range(0, 36, 3)]


def aspect_names():
    """AspectNames indexed by aspect code (index 0 unused), each padded to
    the table's field width as the program holds them."""
    m = re.search(r"AspectNames\s*=\s*Fields\(\{(.*?)\},\s*(\d+)\)", _tables(), re.S)
    if not m:
        sys.exit("cannot find the aspect name table in %s" % TABLES)
    width = int(m.group(2))
    # Code k is entry k - 1 of the list.
    return [None] + [w.ljust(width) for w in _strings(m.group(1))]


# --- the program folder's text files ---------------------------------------


def files_named(folder, name):
    """The files of folder whose name is name with letter case ignored, in
    sorted order (the program finds its files in any letter case)."""
    return sorted(f for f in os.listdir(folder) if f.lower() == name.lower())


def read_text(path, max_width=None, trailing_blanks=True):
    """(lines, problems) of a text file of the program folder.

    lines are the file's lines without their CR LF ends; problems name each
    way the file departs from the form ("line N: ..." for a single line).
    With max_width no line may be longer; with trailing_blanks False no line
    may end in a blank."""
    with open(path, "rb") as f:
        data = f.read()
    if not data:
        return [], ["empty file"]
    problems = []
    if not data.endswith(b"\r\n"):
        problems.append("last line has no CR LF")
    body = data[:-2] if data.endswith(b"\r\n") else data
    raw_lines = body.split(b"\r\n")
    for n, raw in enumerate(raw_lines, 1):
        if b"\r" in raw or b"\n" in raw:
            problems.append("line %d: bare CR or LF" % n)
        if b"\t" in raw:
            problems.append("line %d: tab character" % n)
        if any(c >= 0x80 or (c < 0x20 and c not in b"\r\n\t") for c in raw):
            problems.append("line %d: not plain printable ASCII" % n)
    lines = [raw.decode("latin-1") for raw in raw_lines]
    run = 0
    for n, line in enumerate(lines, 1):
        if max_width is not None and len(line) > max_width:
            problems.append("line %d: %d characters" % (n, len(line)))
        if not trailing_blanks and line != line.rstrip(" "):
            problems.append("line %d: trailing blanks" % n)
        run = run + 1 if line == "" else 0
        if run == 10:
            problems.append("line %d: ten empty lines in a row" % n)
    return lines, problems


# --- the program's entry lookup ---------------------------------------------


def is_end(line):
    """An end line closes an entry: "*" or "[]" after any leading blanks."""
    return line.lstrip(" ") in ("*", "[]")


def find_heading(lines, key, ten_empty_rule, whole_line=False):
    """Index of the heading line a key finds, or None.

    The heading is the first line that, without its leading blanks and with
    letter case ignored, begins with the key (whole_line: is the key).  With
    ten_empty_rule the search gives up after ten exactly empty lines in a
    row, as the report's readers do."""
    wanted = key.lower()
    run = 0
    for n, line in enumerate(lines):
        if line == "":
            run += 1
            if ten_empty_rule and run >= 10:
                return None
            continue
        run = 0
        text = line.lstrip(" ").lower()
        if text == wanted if whole_line else text.startswith(wanted):
            return n
    return None


def body_to_end(lines, n):
    """(body lines after heading n, whether an end line closed them)."""
    body = []
    for line in lines[n + 1:]:
        if is_end(line):
            return body, True
        body.append(line)
    return body, False


def find_entry(lines, key, ten_empty_rule):
    """(heading index, body lines) of the entry a key finds, or None; the
    body is None when the file ends inside it."""
    n = find_heading(lines, key, ten_empty_rule)
    if n is None:
        return None
    body, closed = body_to_end(lines, n)
    return n, body if closed else None


def body_to_empty(lines, n):
    """The body lines after heading n, up to the first empty line."""
    body = []
    for line in lines[n + 1:]:
        if line == "":
            break
        body.append(line)
    return body


def sentence_count(text):
    """The sentences of a text, counted by their closing marks."""
    return len(re.findall(r"[.!?](?:\s|$)", text))
