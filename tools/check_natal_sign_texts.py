#!/usr/bin/python3
"""Checks the rising-sign file and the planet-in-sign files.

Every key that the natal report and the meanings window can compose for
RISING.TXT and the sign files must find its own entry, with a body that is
not empty, under the natal entry rule:
  - heading: a line that, without its leading blanks, begins with the key,
    letter case ignored; the first such line in the file wins;
  - end: the first following line that, without its leading blanks, is
    exactly "*" or "[]";
  - the report's search gives up after ten exactly empty lines in a row
    (the meanings window's search has no such limit; both are checked).

The natal report opens SIGN_ARI.TXT .. SIGN_PIS.TXT (with SIGN_CPR.TXT for
Capricorn); the meanings window opens SIGN_Ari.TXT .. SIGN_Pis.TXT (with
SIGN_Cap.TXT), which are found without regard to letter case. The files
must use CR LF line ends, plain ASCII and lines of at most 78 characters.

Run: /usr/bin/python3 tools/check_natal_sign_texts.py [program folder]
Exit status 0 when everything holds, 1 otherwise.
"""
import os
import sys

from textfiles import (app_folder, files_named, find_entry, point_names,
                       read_text, sentence_count, sign_abbrevs)

APP = app_folder()

# The natal report's rising-sign names, in sign order.
RISING_NAMES = ["ARIES", "TAURUS", "GEMINI", "CANCER", "LEO", "VIRGO",
                "LIBRA", "SCORPIO", "SAGITTARIUS", "CAPRICORN", "AQUARIUS",
                "PISCES"]
# The meanings window's sign captions (Option1) and planet captions
# (Option3), index 0 first.
MEANING_SIGNS = ["Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                 "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius",
                 "Pisces"]
MEANING_PLANETS = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter",
                   "Saturn", "Uranus", "Neptune", "Pluto", "Ascendant"]
# Planet in sign: Uranus, Neptune and Pluto (7..9) are refused, the
# Ascendant (10) runs the rising-sign lookup instead.
MEANING_SIGN_PLANETS = range(0, 7)
# The natal report's points for planets in signs: Sun, Moon, Mercury..Pluto.
REPORT_POINTS = [1, 10] + list(range(2, 10))
MAX_WIDTH = 78

errors = []


def fail(msg):
    errors.append(msg)


def resolve(name):
    """The file of the program folder that name finds, letter case ignored."""
    hits = files_named(APP, name)
    if not hits:
        fail(name + ": no file of that name")
        return None
    if len(hits) > 1:
        fail(name + ": several files differ only in letter case: "
             + ", ".join(hits))
    return os.path.join(APP, hits[0])


_cache = {}


def read_lines(path):
    """The file's lines, read once; each departure from the form is a
    failure."""
    if path not in _cache:
        lines, problems = read_text(path, max_width=MAX_WIDTH)
        for p in problems:
            fail("%s: %s" % (os.path.basename(path), p))
        _cache[path] = lines
    return _cache[path]


seen_bodies = {}


def check_key(path, key, heading, low, high, who):
    """The key finds the heading line and a body of low..high sentences."""
    fname = os.path.basename(path)
    lines = read_lines(path)
    for limit in (True, False):
        found = find_entry(lines, key, limit)
        if found is None:
            fail("%s: %s key %r finds nothing" % (fname, who, key))
            return False
        i, body = found
        if lines[i].strip() != heading:
            fail("%s: %s key %r finds line %d %r, not %r"
                 % (fname, who, key, i + 1, lines[i], heading))
            return False
        if body is None:
            fail("%s: entry %r has no end line" % (fname, key))
            return False
        text = " ".join(l.strip() for l in body if l.strip())
        if not text:
            fail("%s: entry %r has an empty body" % (fname, key))
            return False
        if any(l == "" for l in body):
            fail("%s: entry %r has an empty line inside" % (fname, key))
        n = sentence_count(text)
        if not low <= n <= high:
            fail("%s: entry %r has %d sentences" % (fname, key, n))
        if text.lower().startswith(heading.lower()) and n < 2:
            fail("%s: entry %r only repeats its heading" % (fname, key))
        where = "%s %r" % (fname.upper(), key)
        other = seen_bodies.setdefault(text, where)
        if other != where and not (
                {other.split()[0], where.split()[0]}
                <= {"SIGN_CPR.TXT", "SIGN_CAP.TXT"}):
            fail("%s repeats the body of %s" % (where, other))
    return True


def check_rising():
    """RISING.TXT: the report's and the meanings window's keys."""
    path = resolve("RISING.TXT")
    if path is None:
        return 0
    report_keys = [n + " rising" for n in RISING_NAMES]
    meaning_keys = [c.upper() + " rising" for c in MEANING_SIGNS]
    if report_keys != meaning_keys:
        fail("the report and the meanings window compose different "
             "rising keys")
    count = 0
    for key in sorted(set(report_keys) | set(meaning_keys)):
        count += check_key(path, key, key, 3, 5, "rising")
    return count


def check_signs(names, abbrevs):
    """The sign files, as the report and as the meanings window open them."""
    count = 0
    report_keys = [names[k] + " in" for k in REPORT_POINTS]
    meaning_keys = [MEANING_PLANETS[p].upper() + " in"
                    for p in MEANING_SIGN_PLANETS]
    for s in range(12):
        sign = MEANING_SIGNS[s]
        jobs = [("report", "SIGN_" + abbrevs[s] + ".TXT", report_keys),
                ("meanings", "SIGN_" + sign[:3] + ".TXT", meaning_keys)]
        for who, fname, keys in jobs:
            path = resolve(fname)
            if path is None:
                continue
            for key in keys:
                heading = key + " " + sign
                count += check_key(path, key, heading, 2, 5, who)
    # The two Capricorn files must say the same.
    cpr, cap = resolve("SIGN_CPR.TXT"), resolve("SIGN_Cap.TXT")
    if cpr and cap:
        with open(cpr, "rb") as a, open(cap, "rb") as b:
            if a.read() != b.read():
                fail("SIGN_CPR.TXT and SIGN_Cap.TXT differ")
    return count


def main():
    names, abbrevs = point_names(), sign_abbrevs()
    rising = check_rising()
    signs = check_signs(names, abbrevs)
    for e in errors:
        print(e)
    if errors:
        print("%d problem(s)" % len(errors))
        return 1
    print("rising: %d keys resolve; sign files: %d report and meanings "
          "lookups resolve" % (rising, signs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
