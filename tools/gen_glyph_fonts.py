#!/usr/bin/python3
"""Writes the glyph fonts app/quorvexa.ttf (family "Quorvexa": wheels, aspect
window, two-person diagram) and app/quorvexd.ttf (family "Quorvexd": dial and
symbol window).

Both are derived from DejaVu Sans (Debian's fonts-dejavu-core). The program
writes Windows-1252 character codes; in the fonts each glyph sits on the
Unicode code point that its Windows-1252 byte maps to (byte 156 is U+0153;
173, the soft hyphen, also on U+F0AD, see HIDDEN_BY_LAYOUT):

    both fonts   156 retrograde mark, 192..203 signs Aries..Pisces
    Quorvexa     161..177 aspects (aspect code + 159), 224..239 chart points
                 (point + 223, in the chart engine's point order)
    Quorvexd     224..250 the bodies of the default dial planet list
                 (entry + 223)

Every other printable Windows-1252 code holds DejaVu Sans' own character, so
header text (ASCII, digits, the Latin-1 letters outside the glyph codes)
reads as ordinary text. Symbols DejaVu Sans lacks are drawn here as monoline
strokes. Hinting is dropped; the outlines render unhinted.

Needs fontTools (Debian python3-fonttools); only to regenerate the fonts, the
build uses the committed files:

    /usr/bin/python3 tools/gen_glyph_fonts.py [--out DIR]
"""

import argparse
import math
import os

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.cu2qu import curve_to_quadratic
from fontTools.pens.filterPen import FilterPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, RecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import flagOverlapSimple

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
VERSION = "1.000"
# Fixed timestamps keep the generated files byte-identical from run to run.
TIMESTAMP = 3_900_000_000  # seconds since 1904-01-01 (2027)

SYMBOL_ADVANCE = 1836  # advance of every symbol glyph (DejaVu's planet width)
MAX_INK = 1640  # symbols wider than this are scaled down to fit
STROKE = 128  # stroke width of the drawn symbols
CAP = 1496  # top of the symbols (DejaVu's astrological glyphs)
TRUE_NODE_DOT_Y = 640  # centre height of the true node's disc
TRUE_NODE_DOT_R = 250  # its radius

# ---------------------------------------------------------------------------
# Drawn shapes. Each shape is a list of contours, a contour a list of
# segments ("line", (x, y)) / ("curve", c1, c2, (x, y)) after a start point.
# Filled contours run clockwise (y up), holes counter-clockwise; overlapping
# filled shapes unite under the non-zero rule.


class Shape:
    def __init__(self):
        self.contours = []  # (start, [segments])

    def polygon(self, pts, clockwise=True):
        area = 0.0
        for i in range(len(pts)):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % len(pts)]
            area += x1 * y2 - x2 * y1
        if (area < 0) != clockwise:
            pts = list(reversed(pts))
        self.contours.append((pts[0], [("line", p) for p in pts[1:]]))

    def _arc_segments(self, cx, cy, r, a0, a1):
        """Cubic segments of the arc from angle a0 to a1 (degrees)."""
        n = max(1, int(math.ceil(abs(a1 - a0) / 90.0 - 1e-9)))
        step = (a1 - a0) / n
        k = 4.0 / 3.0 * math.tan(math.radians(step) / 4.0)
        segs = []
        for i in range(n):
            t0 = math.radians(a0 + i * step)
            t1 = math.radians(a0 + (i + 1) * step)
            p0 = (cx + r * math.cos(t0), cy + r * math.sin(t0))
            p3 = (cx + r * math.cos(t1), cy + r * math.sin(t1))
            c1 = (p0[0] - k * r * math.sin(t0), p0[1] + k * r * math.cos(t0))
            c2 = (p3[0] + k * r * math.sin(t1), p3[1] - k * r * math.cos(t1))
            segs.append(("curve", c1, c2, p3))
        return segs

    def disc(self, cx, cy, r, clockwise=True):
        a0, a1 = (90, -270) if clockwise else (90, 450)
        start = (cx, cy + r)
        self.contours.append((start, self._arc_segments(cx, cy, r, a0, a1)))

    def ring(self, cx, cy, r, w=STROKE):
        self.disc(cx, cy, r + w / 2)
        self.disc(cx, cy, r - w / 2, clockwise=False)

    def arc(self, cx, cy, r, a0, a1, w=STROKE, caps=True):
        """A stroked arc from a0 to a1 (degrees, counter-clockwise when
        a1 > a0), with round ends."""
        if a1 < a0:
            a0, a1 = a1, a0
        ro, ri = r + w / 2, r - w / 2
        # Clockwise: along the outer edge from a1 down to a0, back along the
        # inner edge from a0 up to a1.
        start = (cx + ro * math.cos(math.radians(a1)), cy + ro * math.sin(math.radians(a1)))
        segs = self._arc_segments(cx, cy, ro, a1, a0)
        segs.append(("line", (cx + ri * math.cos(math.radians(a0)),
                              cy + ri * math.sin(math.radians(a0)))))
        segs += self._arc_segments(cx, cy, ri, a0, a1)
        self.contours.append((start, segs))
        if caps:
            for a in (a0, a1):
                self.disc(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)), w / 2)

    def line(self, p, q, w=STROKE, caps=True):
        (x1, y1), (x2, y2) = p, q
        d = math.hypot(x2 - x1, y2 - y1)
        nx, ny = -(y2 - y1) / d * w / 2, (x2 - x1) / d * w / 2
        self.polygon([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])
        if caps:
            self.disc(x1, y1, w / 2)
            self.disc(x2, y2, w / 2)

    def polyline(self, pts, w=STROKE):
        for p, q in zip(pts, pts[1:]):
            self.line(p, q, w, caps=False)
        for x, y in pts:
            self.disc(x, y, w / 2)

    def frame(self, x0, y0, x1, y1, w=STROKE):
        """A rectangle outline with square corners; the stroke is centred on
        the given edges."""
        h = w / 2
        self.polygon([(x0 - h, y0 - h), (x0 - h, y1 + h), (x1 + h, y1 + h), (x1 + h, y0 - h)])
        self.polygon([(x0 + h, y0 + h), (x0 + h, y1 - h), (x1 - h, y1 - h), (x1 - h, y0 + h)],
                     clockwise=False)

    def triangle(self, pts, w=STROKE):
        """A closed triangle outline with mitred corners, the stroke centred
        on the edges."""
        cx = sum(p[0] for p in pts) / 3
        cy = sum(p[1] for p in pts) / 3
        # Inradius of the triangle, to grow and shrink it about its incentre
        # (taken at the centroid: the triangles drawn here are equilateral).
        (ax, ay), (bx, by) = pts[0], pts[1]
        side = math.hypot(bx - ax, by - ay)
        r = side / (2 * math.sqrt(3))
        for f, cw in (((r + w / 2) / r, True), ((r - w / 2) / r, False)):
            self.polygon([(cx + (x - cx) * f, cy + (y - cy) * f) for x, y in pts], clockwise=cw)

    def draw(self, pen):
        for start, segs in self.contours:
            pen.moveTo(start)
            for s in segs:
                if s[0] == "line":
                    pen.lineTo(s[1])
                else:
                    pen.curveTo(s[1], s[2], s[3])
            pen.closePath()


# ---------------------------------------------------------------------------
# The drawn symbols, in a box about 0..1500 wide and 0..CAP high.

def sextile():
    s = Shape()
    cx, cy, r = 750, 720, 700
    for a in (90, 30, 150):
        dx, dy = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
        s.line((cx - dx, cy - dy), (cx + dx, cy + dy))
    return s


def parallel():
    s = Shape()
    for x in (560, 940):
        s.line((x, 40), (x, 1400))
    return s


def contraparallel():
    s = Shape()
    for x in (560, 940):
        s.line((x, 40), (x, 1400))
    for y in (480, 960):
        s.line((300, y), (1200, y))
    return s


def semisextile():
    # A V standing on a base line.
    s = Shape()
    s.line((200, 80), (1300, 80))
    s.polyline([(300, 1360), (750, 80), (1200, 1360)])
    return s


def quincunx():
    # The semi-sextile turned over: a roof line with an inverted V under it.
    s = Shape()
    s.line((200, 1360), (1300, 1360))
    s.polyline([(300, 80), (750, 1360), (1200, 80)])
    return s


def semisquare():
    # An acute angle of 45 degrees.
    s = Shape()
    s.polyline([(1350, 1200), (150, 100), (1350, 100)])
    return s


def sesquisquare():
    # A square with the 45-degree ray of the semi-square above its corner.
    s = Shape()
    s.frame(180, 80, 900, 800)
    s.line((180, 800), (1300, 1400))
    return s


def semiquintile():
    # The decile sign: a stem on a base line.
    s = Shape()
    s.line((750, 80), (750, 1380))
    s.line((200, 80), (1300, 80))
    return s


def trecile():
    # The decile sign with a cross bar on its stem.
    s = semiquintile()
    s.line((420, 900), (1080, 900))
    return s


def part_of_fortune():
    s = Shape()
    r = 690
    cx, cy = 750, CAP / 2
    s.ring(cx, cy, r)
    d = (r - STROKE / 2) * math.cos(math.radians(45))
    s.line((cx - d, cy - d), (cx + d, cy + d), caps=False)
    s.line((cx - d, cy + d), (cx + d, cy - d), caps=False)
    return s


def letter_a(s, x0, w, h):
    s.polyline([(x0, 0), (x0 + w / 2, h), (x0 + w, 0)])
    y = 0.34 * h  # the cross bar runs from leg to leg at this height
    inset = w / 2 * y / h
    s.line((x0 + inset, y), (x0 + w - inset, y), caps=False)


def letter_c(s, x0, w, h):
    r = h / 2
    # An ellipse-like C from a circle, squeezed to width w.
    c = Shape()
    c.arc(r, r, r, 45, 315)
    for start, segs in c.contours:
        def fit(p):
            return (x0 + p[0] * (w / h), p[1])
        new = []
        for seg in segs:
            if seg[0] == "line":
                new.append(("line", fit(seg[1])))
            else:
                new.append(("curve", fit(seg[1]), fit(seg[2]), fit(seg[3])))
        s.contours.append((fit(start), new))


def letter_m(s, x0, w, h):
    s.polyline([(x0, 0), (x0, h), (x0 + w / 2, h * 0.3), (x0 + w, h), (x0 + w, 0)])


LETTER_H = 1300


def ascendant():
    s = Shape()
    letter_a(s, 0, 760, LETTER_H)
    letter_c(s, 860, 700, LETTER_H)
    return s


def midheaven():
    s = Shape()
    letter_m(s, 0, 800, LETTER_H)
    letter_c(s, 920, 700, LETTER_H)
    return s


def pholus():
    # A stem with a small circle at its foot and an open V at its head.
    s = Shape()
    s.ring(750, 280, 260)
    s.line((750, 540), (750, 980), caps=False)
    s.polyline([(260, 1440), (750, 980), (1240, 1440)])
    return s


def cupido():
    # A cross standing in a cup.
    s = Shape()
    s.arc(750, 780, 520, 180, 360)
    s.line((750, 260), (750, 1420))
    s.line((470, 1120), (1030, 1120))
    s.line((750, 0), (750, 260), caps=True)
    s.line((480, 0), (1020, 0))
    return s


def hades():
    # A cup over a cross.
    s = Shape()
    s.arc(750, 1040, 500, 180, 360)
    s.line((750, 540), (750, 20))
    s.line((430, 280), (1070, 280))
    return s


def zeus():
    # A lightning bolt.
    s = Shape()
    s.polyline([(1050, 1420), (420, 700), (1080, 760), (450, 40)])
    return s


def kronos():
    # A three-pointed crown on a stem with a foot.
    s = Shape()
    s.polyline([(300, 1420), (300, 900), (1200, 900), (1200, 1420)])
    s.polyline([(300, 1420), (525, 1120), (750, 1420), (975, 1120), (1200, 1420)])
    s.line((750, 900), (750, 60), caps=False)
    s.line((450, 60), (1050, 60))
    return s


def apollon():
    # Two half circles back to back, ")(", meeting on the stem of a cross.
    s = Shape()
    r = 340
    s.arc(750 - r, 1060, r, -90, 90)
    s.arc(750 + r, 1060, r, 90, 270)
    s.line((750, 1060), (750, 20))
    s.line((420, 400), (1080, 400))
    return s


def admetos():
    # A box on a stem with a foot.
    s = Shape()
    s.frame(420, 900, 1080, 1400)
    s.line((750, 900), (750, 60), caps=False)
    s.line((450, 60), (1050, 60))
    return s


def vulkanus():
    # A triangle on a stem with a cross bar.
    s = Shape()
    h = 560
    side = h * 2 / math.sqrt(3)
    s.triangle([(750 - side / 2, 860), (750, 860 + h), (750 + side / 2, 860)])
    s.line((750, 800), (750, 20))
    s.line((450, 400), (1050, 400))
    return s


def poseidon():
    # A trident.
    s = Shape()
    s.arc(750, 1000, 420, 180, 360)
    s.line((330, 1000), (330, 1420))
    s.line((1170, 1000), (1170, 1420))
    s.line((750, 1420), (750, 20))
    s.line((480, 300), (1020, 300))
    return s


# ---------------------------------------------------------------------------
# Glyph sources: ("dv", unicode) copies a DejaVu glyph, ("dv", unicode,
# scale) scaled, ("draw", fn) a drawn shape, ("dvdot", unicode) a DejaVu
# glyph with a solid disc added (the true node beside the mean node).

POINTS = [  # chart points 1..16 at codes 224..239
    ("sun", ("dv", 0x2609)),
    ("mercury", ("dv", 0x263F)),
    ("venus", ("dv", 0x2640)),
    ("mars", ("dv", 0x2642)),
    ("jupiter", ("dv", 0x2643)),
    ("saturn", ("dv", 0x2644)),
    ("uranus", ("dv", 0x2645)),
    ("neptune", ("dv", 0x2646)),
    ("pluto", ("dv", 0x2647)),
    ("moon", ("dv", 0x263D)),
    ("northnode", ("dv", 0x260A)),
    ("southnode", ("dv", 0x260B)),
    ("partfortune", ("draw", part_of_fortune)),
    ("ascendant", ("draw", ascendant)),
    ("midheaven", ("draw", midheaven)),
    ("chiron", ("dv", 0x26B7)),
]

ASPECTS = [  # aspect codes 2..18 at codes 161..177
    ("conjunction", ("dv", 0x260C)),
    ("sextile", ("draw", sextile)),
    ("square", ("dv", 0x25A1, 0.82)),
    ("trine", ("dv", 0x25B3, 0.9)),
    ("opposition", ("dv", 0x260D, 0.86)),
    ("parallel", ("draw", parallel)),
    ("semisextile", ("draw", semisextile)),
    ("semisquare", ("draw", semisquare)),
    ("sesquisquare", ("draw", sesquisquare)),
    ("quincunx", ("draw", quincunx)),
    ("semiquintile", ("draw", semiquintile)),
    ("nonagen", ("dv", 0x004E, 0.85)),
    ("quintile", ("dv", 0x0051, 0.85)),
    ("trecile", ("draw", trecile)),
    ("biquintile", ("dvpair", 0x0062, 0x0051, 0.62)),
    ("septile", ("dv", 0x0053, 0.85)),
    ("contraparallel", ("draw", contraparallel)),
]

SIGNS = [("sign%02d" % (i + 1), ("dv", 0x2648 + i)) for i in range(12)]

RETROGRADE = ("retrograde", ("dv", 0x211E))

DIAL_BODIES = [  # the bodies of the default dial list, entries 1..27
    ("d.sun", ("dv", 0x2609)),
    ("d.moon", ("dv", 0x263D)),
    ("d.mercury", ("dv", 0x263F)),
    ("d.venus", ("dv", 0x2640)),
    ("d.mars", ("dv", 0x2642)),
    ("d.jupiter", ("dv", 0x2643)),
    ("d.saturn", ("dv", 0x2644)),
    ("d.uranus", ("dv", 0x2645)),
    ("d.neptune", ("dv", 0x2646)),
    ("d.pluto", ("dv", 0x2647)),
    ("d.meannode", ("dv", 0x260A)),
    ("d.truenode", ("dvdot", 0x260A)),
    ("d.blackmoon", ("dv", 0x26B8)),
    ("d.chiron", ("dv", 0x26B7)),
    ("d.pholus", ("draw", pholus)),
    ("d.ceres", ("dv", 0x26B3)),
    ("d.pallas", ("dv", 0x26B4)),
    ("d.juno", ("dv", 0x26B5)),
    ("d.vesta", ("dv", 0x26B6)),
    ("d.cupido", ("draw", cupido)),
    ("d.hades", ("draw", hades)),
    ("d.zeus", ("draw", zeus)),
    ("d.kronos", ("draw", kronos)),
    ("d.apollon", ("draw", apollon)),
    ("d.admetos", ("draw", admetos)),
    ("d.vulkanus", ("draw", vulkanus)),
    ("d.poseidon", ("draw", poseidon)),
]


# Codes whose Windows-1252 character text layout never shows: the soft hyphen
# (173, the quintile in Quorvexa) is drawn with no width. The program writes
# such a code as U+F000 + code (wheels/glyphs.cpp), where the fonts carry the
# same glyph again.
HIDDEN_BY_LAYOUT = {173: 0xF0AD}


def cp1252_to_unicode(code):
    """The Unicode code point of a Windows-1252 byte, or None where the code
    page leaves the byte undefined (129, 141, 143, 144, 157)."""
    try:
        return ord(bytes([code]).decode("cp1252"))
    except UnicodeDecodeError:
        return None


class Source:
    def __init__(self, path):
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()
        self.hmtx = self.font["hmtx"]

    def name_of(self, cp):
        name = self.cmap.get(cp)
        if name is None:
            raise SystemExit("DejaVu Sans has no glyph for U+%04X" % cp)
        return name

    def record(self, cp, scale=1.0, dx=0.0):
        rec = DecomposingRecordingPen(self.glyphs)
        self.glyphs[self.name_of(cp)].draw(TransformPen(rec, (scale, 0, 0, scale, dx, 0)))
        return rec


def bounds(rec):
    bp = BoundsPen(None)
    rec.replay(bp)
    return bp.bounds


def symbol_recording(src, recipe):
    kind = recipe[0]
    rec = RecordingPen()
    if kind == "dv":
        scale = recipe[2] if len(recipe) > 2 else 1.0
        rec = src.record(recipe[1], scale)
    elif kind == "dvpair":
        _, a, b, scale = recipe
        first = src.record(a, scale)
        xa = bounds(first)[2]
        second = src.record(b, scale)
        xb = bounds(second)[0]
        rec.value = first.value + src.record(b, scale, xa - xb + 40).value
    elif kind == "dvdot":
        rec = src.record(recipe[1])
        x0, y0, x1, y1 = bounds(rec)
        dot = Shape()
        # The mean node's arch is open at the bottom; a solid disc fills the
        # middle of it, large enough to tell the two nodes apart at the
        # dial's glyph sizes (at 16 pixels the disc is 4 pixels across).
        dot.disc((x0 + x1) / 2, TRUE_NODE_DOT_Y, TRUE_NODE_DOT_R)
        dot.draw(rec)
    elif kind == "draw":
        recipe[1]().draw(rec)
    else:
        raise ValueError(kind)
    return rec


def fit_symbol(rec):
    """Scales a symbol down when its ink is wider than MAX_INK and centres it
    in SYMBOL_ADVANCE; returns the recording to draw."""
    x0, y0, x1, y1 = bounds(rec)
    s = min(1.0, MAX_INK / (x1 - x0))
    # Scale about the base line; centre horizontally.
    dx = (SYMBOL_ADVANCE - (x1 - x0) * s) / 2 - x0 * s
    out = RecordingPen()
    rec.replay(TransformPen(out, (s, 0, 0, s, dx, 0)))
    return out


class QuadraticPen(FilterPen):
    """Passes outlines on, turning the cubic arcs of the drawn shapes into
    quadratic splines (DejaVu's own outlines are quadratic already)."""

    def moveTo(self, pt):
        self._last = pt
        self._outPen.moveTo(pt)

    def lineTo(self, pt):
        self._last = pt
        self._outPen.lineTo(pt)

    def curveTo(self, *pts):
        quad = curve_to_quadratic([self._last] + list(pts), 1.0)
        self._outPen.qCurveTo(*quad[1:])
        self._last = pts[-1]

    def qCurveTo(self, *pts):
        if pts[-1] is not None:
            self._last = pts[-1]
        self._outPen.qCurveTo(*pts)


def build_glyph(rec):
    pen = TTGlyphPen(None)
    rec.replay(QuadraticPen(pen))
    glyph = pen.glyph()
    if glyph.numberOfContours > 0:
        glyph.flags[0] |= flagOverlapSimple
    return glyph


def notdef():
    s = Shape()
    s.frame(150, 0, 1050, 1400, w=100)
    pen = TTGlyphPen(None)
    s.draw(pen)
    return pen.glyph()


def build_font(src, family, symbols, out_path):
    """symbols: {windows-1252 code: (glyph name, source recipe)}"""
    order = [".notdef"]
    glyphs = {".notdef": notdef()}
    metrics = {".notdef": (1200, 150)}
    cmap = {}

    for code in range(32, 256):
        cp = cp1252_to_unicode(code)
        if cp is None or code == 127:
            continue
        if code in symbols:
            name, recipe = symbols[code]
            rec = fit_symbol(symbol_recording(src, recipe))
            adv = SYMBOL_ADVANCE
        else:
            # Text character: DejaVu's own glyph, its own metrics.
            name = src.name_of(cp)
            rec = src.record(cp)
            adv = src.hmtx[name][0]
        if name in glyphs:
            raise SystemExit("glyph %s used twice" % name)
        glyph = build_glyph(rec)
        order.append(name)
        glyphs[name] = glyph
        b = bounds(rec)
        metrics[name] = (adv, int(round(b[0])) if b else 0)
        cmap[cp] = name
        if code in HIDDEN_BY_LAYOUT:
            cmap[HIDDEN_BY_LAYOUT[code]] = name

    dv_os2 = src.font["OS/2"]
    dv_hhea = src.font["hhea"]
    upm = src.font["head"].unitsPerEm

    fb = FontBuilder(upm, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=dv_hhea.ascent, descent=dv_hhea.descent,
                             lineGap=dv_hhea.lineGap)
    fb.setupHead(unitsPerEm=upm, created=TIMESTAMP, modified=TIMESTAMP,
                 fontRevision=float(VERSION))

    dv_name = src.font["name"]

    def dv(n):
        rec = dv_name.getName(n, 3, 1, 0x409)
        return str(rec) if rec else ""

    dv_version = dv(5).replace("Version ", "")
    derivation = ("%s is derived from DejaVu Sans %s: its letters, digits, signs and "
                  "planet symbols are DejaVu Sans glyphs placed on the character codes "
                  "of Zenolith's charts; the other symbols are drawn anew. Renamed as "
                  "the Bitstream Vera and Arev font licenses require of modified fonts."
                  % (family, dv_version))
    fb.setupNameTable({
        "copyright": dv(0) + "\n" + family + ": modified DejaVu Sans, see the description.",
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": "%s %s" % (family, VERSION),
        "fullName": family,
        "version": "Version %s; derived from DejaVu Sans %s" % (VERSION, dv_version),
        "psName": family + "-Regular",
        "manufacturer": "Zenolith",
        "designer": "DejaVu fonts team (DejaVu Sans); Zenolith (symbols)",
        "description": derivation,
        "licenseDescription": dv(13),
        "licenseInfoURL": dv(14),
    }, windows=True, mac=False)
    fb.setupOS2(
        version=4,
        usWeightClass=400,
        fsType=0,
        sTypoAscender=dv_os2.sTypoAscender,
        sTypoDescender=dv_os2.sTypoDescender,
        sTypoLineGap=dv_os2.sTypoLineGap,
        usWinAscent=dv_os2.usWinAscent,
        usWinDescent=dv_os2.usWinDescent,
        sxHeight=1120,
        sCapHeight=1493,
        achVendID="ZNLT",
        fsSelection=0x40,  # regular
        ulUnicodeRange1=0x00000003,  # Basic Latin, Latin-1 Supplement
        ulCodePageRange1=0x00000001,  # Windows-1252
    )
    fb.setupPost(underlinePosition=src.font["post"].underlinePosition,
                 underlineThickness=src.font["post"].underlineThickness)
    fb.font["gasp"] = gasp_table()
    fb.save(out_path)


def gasp_table():
    from fontTools.ttLib import newTable
    t = newTable("gasp")
    t.version = 1
    t.gaspRange = {0xFFFF: 0x000F}  # smooth at every size, no hinting
    return t


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "app"))
    ap.add_argument("--source", default=DEJAVU)
    args = ap.parse_args()
    src = Source(args.source)

    common = {156: RETROGRADE}
    for i, s in enumerate(SIGNS):
        common[192 + i] = s

    wheel = dict(common)
    for i, a in enumerate(ASPECTS):
        wheel[161 + i] = a
    for i, p in enumerate(POINTS):
        wheel[224 + i] = p

    dial = dict(common)
    for i, b in enumerate(DIAL_BODIES):
        dial[224 + i] = b

    build_font(src, "Quorvexa", wheel, os.path.join(args.out, "quorvexa.ttf"))
    build_font(src, "Quorvexd", dial, os.path.join(args.out, "quorvexd.ttf"))


if __name__ == "__main__":
    main()
