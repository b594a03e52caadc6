#!/usr/bin/python3
"""Checks the daily transit interpretation files in app/.

Every key the daily listing can compose is looked up the way the program
looks it up, and must find a non-empty entry:

  * the transit files: for each transiting point 1..12 (its file), each
    aspect code the listing reports (2, 3, 4, 5, 6, 8, 9, 10, 11) and each
    natal point 1..15, with point 13 named by either value of option 15:
    "<point name, trailing blanks removed> <aspect word, trailing blanks
    removed> <natal point name as it stands>";
  * RETRO.TXT: "<point name, trailing blanks removed> Retrograde" for every
    point whose computed speed can be negative (Mercury to Pluto).

The names come from the program's own tables in chart/sharedtables.cpp.

Lookup rule: read the file's lines from the top; in the transit files ten
empty lines in a row end the search; a line that, without its leading
blanks, equals the key (letter case ignored, trailing blanks kept) is the
heading; the body runs to the first empty line or the end of the file.

Further checks: CR LF line ends only, plain ASCII, no two bodies equal
anywhere, no body line that ends in a blank, no heading found twice in a
file, no entry the listing can never look up, and no body that merely
repeats its heading.

Wording checks, on each body as a client reads it:
  * no word written twice in a row ("do do", "the the");
  * no sentence that leans on "without" twice, or on "instead of" and
    "rather than" together or twice;
  * no entry that speaks of ease and of friction at once, of excess and of
    holding back at once, or of a pressure that will not ease on a transit
    of hours (the two halves of such an entry contradict each other);
  * no soft aspect (sextile, trine) described with the words of a hard one,
    and no hard aspect (square, semi-square, sesquiquadrate) described as
    easy;
  * Saturn and the South Node never "invite excess": restraint and the
    past are their nature;
  * a conjunction with the South Node, natal or transiting, closes a chapter
    and never speaks of a new start or a fresh cycle;
  * an entry on either node, as transiting or as natal point, names the
    other node too, so that the two entries printed for one contact with
    the axis read as its two ends; and those two entries share no sentence.

Exit status 0 when all holds; otherwise every fault is printed.
"""

import os
import re
import sys

from textfiles import (APP, aspect_names, body_to_empty, find_heading,
                       point_13_names, point_names, read_text)

TRANSIT_FILES = {1: "SUN_TR.TXT", 2: "MER_TR.TXT", 3: "VEN_TR.TXT", 4: "MAR_TR.TXT",
                 5: "JUP_TR.TXT", 6: "SAT_TR.TXT", 7: "URA_TR.TXT", 8: "NEP_TR.TXT",
                 9: "PLU_TR.TXT", 10: "MOO_TR.TXT", 11: "NN_TR.TXT", 12: "SN_TR.TXT"}
REPORTED_ASPECTS = [2, 3, 4, 5, 6, 8, 9, 10, 11]
RETROGRADE_POINTS = range(2, 10)   # Mercury .. Pluto
NATAL_POINTS = range(1, 16)


def read_tables():
    """PointNames 1..16 for each option-15 choice, AspectNames by code."""
    variants = []
    for p13 in point_13_names():   # option 15 = 0, then otherwise
        v = point_names()
        v[13] = p13
        variants.append(v)
    return variants, aspect_names()


def lookup(lines, key, transit_kind):
    """(heading index, body lines) or None, by the program's rule for these
    files: the heading is the whole line, the body ends at an empty line."""
    i = find_heading(lines, key, transit_kind, whole_line=True)
    return None if i is None else (i, body_to_empty(lines, i))


def self_test():
    """The lookup above must follow the rule on the cases that matter."""
    lines = ["SUN conjunct MC ", "     body one", "", "  sun SQUARE moon", "  ", "body two",
             "", "SUN trine ASC", "body three"] + [""] * 10 + ["SUN opposite ASC", "hidden"]
    cases = [
        ("SUN conjunct MC ", True, ["     body one"]),   # trailing blank kept
        ("SUN conjunct MC", True, None),                 # ... and required
        ("SUN square MOON", True, ["  ", "body two"]),   # indent, case, blank-only body line
        ("SUN trine ASC", True, ["body three"]),         # body ends at the end of a run
        ("SUN opposite ASC", True, None),                # below ten empty lines: never found
        ("SUN opposite ASC", False, ["hidden"]),         # RETRO.TXT has no such limit
    ]
    for key, transit_kind, want in cases:
        hit = lookup(lines, key, transit_kind)
        got = hit[1] if hit else None
        if got != want:
            sys.exit("lookup rule self-test failed for %r: %r" % (key, got))


# Phrase groups that cannot stand together in one entry.
EASE = r"flows? easily|with little effort|little strain|with little drama|sense of flow|kindest"
FRICTION = r"friction|grinds?\b|collides?|clash(es)?\b|obstacles?|crisis|crises|power struggles?"
EXCESS = r"\bexcess|overreach|overdo|overindulg|too eagerly|overconfiden|too much"
RESTRAINT = r"too strict|heavier than|clinging|hold(ing)? back"
LINGERS = r"will not ease|until you act"
PASSING = r"passes quickly|an hour or two|a few hours|about a day"
NEW_START = r"new start|fresh start|fresh cycle|new cycle|cycle going"
SOFT = ("sextile", "trine")
HARD = ("square", "s.square", "ses.square")


def sentences(text):
    return [s for s in re.split(r"(?<=[.!?:;])\s+", text) if s]


def wording_faults(key, text):
    """Faults of wording in the body text of the entry with this key; with
    no key (a retrograde note) only those that need no aspect."""
    out = []
    low = text.lower()
    for m in re.finditer(r"\b([a-z']+)\s+\1\b", low):
        out.append("word written twice: %r" % m.group(0))
    for s in sentences(low):
        if len(re.findall(r"\bwithout\b", s)) > 1:
            out.append("sentence with 'without' twice: %r" % s)
        if len(re.findall(r"\binstead of\b|\brather than\b", s)) > 1:
            out.append("sentence with two 'instead of' / 'rather than': %r" % s)
    if key is None:
        return out
    words = key.split(" ")
    aspect = next((w for w in words if w in SOFT + HARD + ("conjunct", "opposite", "s.sextile",
                                                           "quincunx")), "")
    transiting = key[:key.index(" " + aspect + " ")]
    natal = key[key.index(" " + aspect + " ") + len(aspect) + 2:]
    has = lambda pattern: re.search(pattern, low) is not None
    if has(EASE) and has(FRICTION):
        out.append("speaks of ease and of friction at once")
    if has(EXCESS) and has(RESTRAINT):
        out.append("speaks of excess and of holding back at once")
    if has(LINGERS) and has(PASSING):
        out.append("a passing transit said to linger")
    if aspect in SOFT and has(FRICTION):
        out.append("a soft aspect described as friction")
    if aspect in HARD and has(EASE):
        out.append("a hard aspect described as easy")
    if transiting in ("SATURN", "S. NODE") and has(r"\bexcess|overreach"):
        out.append("%s described as inviting excess" % transiting)
    if aspect == "conjunct" and "S. NODE" in (transiting, natal) and has(NEW_START):
        out.append("a conjunction with the South Node speaks of a new start")
    for node, other in (("N. NODE", "south node"), ("S. NODE", "north node")):
        if node in (transiting, natal) and other not in low:
            out.append("a node entry that does not name the %s" % other.title())
    return out


COMPLEMENT = {"conjunct": "opposite", "opposite": "conjunct", "sextile": "trine",
              "trine": "sextile", "square": "square", "s.sextile": "quincunx",
              "quincunx": "s.sextile", "s.square": "ses.square", "ses.square": "s.square"}


def axis_pair_faults(texts):
    """The two entries printed for one contact with the nodal axis (a
    transiting node and the other node in the complementary aspect to one
    natal point; or one transiting point to both natal nodes) must not
    repeat each other's sentences.  texts maps key to body text."""
    out = []
    for key, text in texts.items():
        for a, c in COMPLEMENT.items():
            if " %s " % a not in key:
                continue
            t, n = key.split(" %s " % a, 1)
            partners = []
            if t == "N. NODE":
                partners.append("S. NODE %s %s" % (c, n))
            if n == "N. NODE":
                partners.append("%s %s S. NODE" % (t, c))
            for other in partners:
                if other in texts:
                    shared = set(sentences(text)) & set(sentences(texts[other]))
                    for s in sorted(shared):
                        out.append("%r and %r share the sentence %r" % (key, other, s))
    return out


def check_file(name, keys, transit_kind, faults, bodies, texts=None):
    path = os.path.join(APP, name)
    if not os.path.isfile(path):
        faults.append("%s: missing" % name)
        return 0
    lines, problems = read_text(path)
    faults.extend("%s: %s" % (name, p) for p in problems)
    found = set()
    for key in keys:
        hit = lookup(lines, key, transit_kind)
        if hit is None:
            faults.append("%s: no entry for %r" % (name, key))
            continue
        i, body = hit
        found.add(i)
        text = " ".join(l.strip() for l in body).strip()
        if not text:
            faults.append("%s: empty entry for %r" % (name, key))
            continue
        if texts is not None:
            texts[key] = text
        if text.lower().rstrip(".") == key.strip().lower():
            faults.append("%s: entry for %r only repeats its heading" % (name, key))
        if text in bodies:
            faults.append("%s: body of %r equals that of %s" % (name, key, bodies[text]))
        else:
            bodies[text] = "%s %r" % (name, key)
        for f in wording_faults(key if transit_kind else None, text):
            faults.append("%s: %r: %s" % (name, key, f))
        for b in body:
            if b != b.rstrip():
                faults.append("%s: body line of %r ends in a blank" % (name, key))
    # Every entry in the file must be one the listing can look up, and each
    # heading must stand once (a second one would never be found).
    starts = [0] + [i + 1 for i, l in enumerate(lines) if l == ""]
    for s in starts:
        if s < len(lines) and lines[s] != "" and s not in found:
            faults.append("%s: line %d %r heads an entry no key finds" % (name, s + 1, lines[s]))
    return len(found)


def main():
    self_test()
    variants, aspects = read_tables()
    faults = []
    bodies = {}
    texts = {}
    counts = {}
    for t, fname in TRANSIT_FILES.items():
        keys = []
        for names in variants:
            for code in REPORTED_ASPECTS:
                for n in NATAL_POINTS:
                    k = "%s %s %s" % (names[t].rstrip(" "), aspects[code].rstrip(" "), names[n])
                    if k not in keys:
                        keys.append(k)
        counts[fname] = (len(keys), check_file(fname, keys, True, faults, bodies, texts))
    keys = []
    for names in variants:
        for p in RETROGRADE_POINTS:
            k = names[p].rstrip(" ") + " Retrograde"
            if k not in keys:
                keys.append(k)
    faults.extend(axis_pair_faults(texts))
    counts["RETRO.TXT"] = (len(keys), check_file("RETRO.TXT", keys, False, faults, bodies))
    total = 0
    for fname, (nkeys, nfound) in counts.items():
        print("%-11s %4d keys, %4d entries found" % (fname, nkeys, nfound))
        total += nkeys
    print("%d keys in all" % total)
    if faults:
        for f in faults:
            print("FAULT:", f)
        print("%d faults" % len(faults))
        return 1
    print("all keys resolve; bodies distinct; CR LF throughout")
    return 0


if __name__ == "__main__":
    sys.exit(main())
