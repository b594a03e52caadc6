#!/usr/bin/python3
"""Checks the natal aspect texts (Sun.TXT .. Pluto.TXT, N_Node.TXT, S_Node.TXT,
P_of_F.TXT, Asc.TXT) against every key the program can compose for them.

Keys come from two places:
- the natal report's aspect section, for option 145 at 0 and not 0 and for
  options 140 and 141 each at 0 and not 0: first point i, second point e, the
  word of aspect code 2..6, the file named after the first point;
- the meanings window: the captions of its planet options, the word of the
  chosen kind and the caption of the second planet, after its refusals.

Each key is looked up the way the program does it: the first line that, with
its leading blanks removed, begins with the key (letter case ignored) is the
heading, and the entry runs to a line that is exactly "*" or "[]".  The
report's reader also gives up after ten empty lines in a row; the meanings
window's reader does not.  Both are simulated.

The check proves that every key finds the entry written for it (its heading
is the key, with "Ascendant" for a second point "Asc"), that the entry is not
empty and is closed by an end line, that no two bodies are the same, and that
every file is ASCII with CR LF line ends and never has ten empty lines in a
row.

It also measures how much the entries repeat each other: no whole sentence
may stand in more than three entries of a file or of all files together, no
sentence that differs only in the names of the points in more than three
entries of a file, and no opening (the first five words, names masked) in
more than three entries of a file.  No entry may have a doubled word ("the
the"), and an entry for a contact with one lunar node must speak of both
the North and the South Node.  Prints a summary and exits with status 1 on
any failure.

The point names are read from the program's own table in
chart/sharedtables.cpp, so a renamed point shows up here.
"""

import os
import re
import sys

from textfiles import (APP, body_to_end, find_heading, is_end, read_text,
                       sentence_count, traditional_point_names)

TRAD = traditional_point_names()

# The aspect words of the report, per code, for the option that selects them
# at 0 and not 0 (code 2 has no option).
REPORT_WORDS = {
    2: ("blending with", "blending with"),
    3: ("harmonizing with", "sextile"),      # option 140
    4: ("discordant to", "square"),          # option 141
    5: ("harmonizing with", "trine"),        # option 140
    6: ("discordant to", "opposite"),        # option 141
}
OPTION_OF_CODE = {2: None, 3: 140, 4: 141, 5: 140, 6: 141}


def report_keys():
    """(key, file) for every lookup the natal report can make.

    The loops run the second point e from the first point i, but the natal
    aspect grid flags a pair only for a later point (its flags are cleared
    first and set for u > t alone), so e == i is never looked up."""
    keys = set()
    for opt145 in (0, 1):
        if opt145 == 0:
            firsts = range(1, 11)
            seconds = lambda i: [e for e in range(i, 15) if e not in (11, 12, 13)]
        else:
            firsts = range(1, 15)
            seconds = lambda i: list(range(i, 16))
        for opt140 in (0, 1):
            for opt141 in (0, 1):
                opts = {140: opt140, 141: opt141}
                for i in firsts:
                    for e in seconds(i):
                        if e == i:
                            continue  # never flagged, see above
                        for code in range(2, 7):
                            opt = OPTION_OF_CODE[code]
                            word = REPORT_WORDS[code][0 if opt is None or
                                                      opts[opt] == 0 else 1]
                            key = TRAD[i] + " " + word + " " + TRAD[e]
                            keys.add((key, TRAD[i] + ".TXT", "report"))
    return keys


MEANING_CAPTIONS = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter",
                    "Saturn", "Uranus", "Neptune", "Pluto", "Ascendant"]
MEANING_WORDS = ["blending with", "harmonizing with", "discordant to"]


def meanings_keys():
    """(key, file) for every lookup the meanings window's Aspects command
    makes, after its refusals in their order."""
    keys = set()
    for p in range(11):
        for q in range(11):
            for k in range(3):
                if q < p:
                    continue
                if MEANING_CAPTIONS[p] == MEANING_CAPTIONS[q]:
                    continue
                if p == 0 and q == 2 and k > 0:
                    continue
                if p == 0 and q == 3 and k == 2:
                    continue
                if p == 2 and q == 3 and k == 2:
                    continue
                key = (MEANING_CAPTIONS[p] + " " + MEANING_WORDS[k] + " " +
                       MEANING_CAPTIONS[q])
                keys.add((key, MEANING_CAPTIONS[p] + ".TXT", "meanings"))
    return keys


def own_heading(key):
    """The heading written for a key: the key, with a second point "Asc"
    spelled out as "Ascendant"."""
    if key.endswith(" Asc"):
        return key + "endant"
    return key


# The names the texts give the points in their sentences; they are masked
# when sentences are compared as frames.
SENTENCE_NAMES = ["the Sun", "the Moon", "Mercury", "Venus", "Mars",
                  "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
                  "the North Node", "the South Node", "the Part of Fortune",
                  "the Ascendant", "the Midheaven"]
NAME_RE = re.compile(r"\b(?:%s)\b" % "|".join(
    re.escape(n) for n in sorted(SENTENCE_NAMES, key=len, reverse=True)),
    re.I)
# The most entries of one file that may share a whole sentence, a sentence
# that differs only in the names of the points, or the first words of the
# opening sentence.
MOST_SHARED = 3
OPENING_WORDS = 5


def entries_of(lines):
    """(heading, body text) of every entry of a file."""
    out = []
    after_end = True
    for n, line in enumerate(lines):
        if is_end(line):
            after_end = True
            continue
        if line == "" or not after_end:
            continue
        after_end = False
        out.append((line, " ".join(l.strip() for l in body_to_end(lines, n)[0])))
    return out


def sentences_of(text):
    return [s for s in re.split(r"(?<=[.!?])\s+", text.strip()) if s]


def frame(sentence):
    """A sentence with the names of the points masked."""
    return NAME_RE.sub("#", sentence)


def opening(text):
    """The first words of an entry's first sentence, names masked, without
    punctuation: the opening a reader sees first."""
    words = re.findall(r"[#A-Za-z'-]+", frame(sentences_of(text)[0]))
    return " ".join(w.lower() for w in words[:OPENING_WORDS])


DOUBLED_RE = re.compile(r"\b([A-Za-z]+)\s+\1\b", re.I)


def repetition_failures(files):
    """Whole sentences, sentence frames and openings shared by more than
    MOST_SHARED entries of a file (whole sentences also across all files);
    doubled words; contacts with one lunar node that do not speak of the
    other."""
    failures = []
    everywhere = {}
    worst = {"sentence": 0, "frame": 0, "opening": 0}
    for name in sorted(files):
        kinds = {"sentence": {}, "frame": {}, "opening": {}}
        for heading, text in entries_of(files[name]):
            for s in set(sentences_of(text)):
                kinds["sentence"].setdefault(s, set()).add(heading)
                everywhere.setdefault(s, set()).add((name, heading))
            for s in set(frame(s) for s in sentences_of(text)):
                kinds["frame"].setdefault(s, set()).add(heading)
            kinds["opening"].setdefault(opening(text), set()).add(heading)
            for m in DOUBLED_RE.finditer(text):
                failures.append("%s: entry %r has the doubled word %r" %
                                (name, heading, m.group(0)))
            points = heading.split()
            nodes = [p for p in (points[0], points[-1])
                     if p in ("N_Node", "S_Node")]
            if len(nodes) == 1 and not ("North Node" in text and
                                        "South Node" in text):
                failures.append("%s: entry %r does not speak of both ends "
                                "of the nodal axis" % (name, heading))
        for kind, seen in kinds.items():
            for s, heads in seen.items():
                worst[kind] = max(worst[kind], len(heads))
                if len(heads) > MOST_SHARED:
                    failures.append("%s: %s %r is shared by %d entries (%s)" %
                                    (name, kind, s, len(heads),
                                     ", ".join(sorted(heads)[:4])))
    most = max(len(v) for v in everywhere.values())
    for s, heads in everywhere.items():
        if len(heads) > MOST_SHARED:
            failures.append("sentence %r is shared by %d entries of all "
                            "files" % (s, len(heads)))
    print("most entries sharing, within one file: a sentence %d, a frame %d, "
          "an opening %d; a sentence across all files %d"
          % (worst["sentence"], worst["frame"], worst["opening"], most))
    return failures


def main():
    failures = []
    files = {}
    names = sorted({f for _, f, _ in report_keys() | meanings_keys()})
    for name in names:
        path = os.path.join(APP, name)
        if not os.path.exists(path):
            failures.append(name + ": missing")
            continue
        lines, problems = read_text(path)
        failures.extend("%s: %s" % (name, p) for p in problems)
        files[name] = lines

    keys = sorted(report_keys() | meanings_keys())
    found = {}
    for key, name, source in keys:
        if name not in files:
            continue
        lines = files[name]
        n = find_heading(lines, key, ten_empty_rule=(source == "report"))
        if n is None:
            failures.append("%s: %s key %r finds nothing" % (name, source, key))
            continue
        if lines[n] != own_heading(key):
            failures.append("%s: %s key %r finds %r" % (name, source, key, lines[n]))
            continue
        body, closed = body_to_end(lines, n)
        if not closed:
            failures.append("%s: entry %r has no end line" % (name, lines[n]))
        if not "".join(body).strip():
            failures.append("%s: entry %r is empty" % (name, lines[n]))
        found[(name, n)] = " ".join(body)

    # Every entry of the files is reached by some key, and all bodies differ.
    headings = 0
    bodies = {}
    for name, lines in files.items():
        # A heading is the first non-empty line of the file or after an end
        # line.
        after_end = True
        for n, line in enumerate(lines):
            if is_end(line):
                after_end = True
                continue
            if line == "" or not after_end:
                continue
            after_end = False
            headings += 1
            if (name, n) not in found:
                failures.append("%s: entry %r is found by no key" % (name, line))
            body = " ".join(body_to_end(lines, n)[0])
            if body in bodies:
                failures.append("%s: entry %r has the same body as %r" %
                                (name, line, bodies[body]))
            bodies[body] = line
            words = body.split()
            heading_words = line.lower().split()
            if len(words) < 25:
                failures.append("%s: entry %r is too short" % (name, line))
            sentences = sentence_count(body)
            if not 2 <= sentences <= 5:
                failures.append("%s: entry %r has %d sentences" %
                                (name, line, sentences))
            if set(w.lower().strip(".,;:") for w in words) <= set(heading_words):
                failures.append("%s: entry %r only repeats its heading" % (name, line))

    # No entry may be a near-copy of another: at most 60 % of their word
    # triples may be shared.
    grams = []
    for body, line in bodies.items():
        w = re.findall(r"[a-z']+", body.lower())
        grams.append((line, set(zip(w, w[1:], w[2:]))))
    for x in range(len(grams)):
        for y in range(x + 1, len(grams)):
            ga, gb = grams[x][1], grams[y][1]
            if len(ga & gb) > 0.6 * len(ga | gb):
                failures.append("entries %r and %r are near-copies" %
                                (grams[x][0], grams[y][0]))

    failures.extend(repetition_failures(files))

    print("files: %d, keys checked: %d (report %d, meanings %d), entries: %d"
          % (len(files), len(keys),
             sum(1 for k in keys if k[2] == "report"),
             sum(1 for k in keys if k[2] == "meanings"), headings))
    for f in failures:
        print("FAIL " + f)
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("all keys resolve to their own entries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
