#!/usr/bin/env python3
"""Writes the twenty cross-promotion banners: one SVG per banner class in banners/ and their
manifest banners.json (included by promo.json). Each banner is a 160 x 64 poster of an
imaginary toy game: a picture on the left, the game's name on the right, a plum frame and a
little sparkle (`blink`) that glints across it. Run it from anywhere with the system Python (it
measures the titles with Pango); it writes beside itself.

    /usr/bin/python3 art/promo/make_banners.py

With --lang LANG --po po/LANG.po --out DIR it writes the banners with the language's titles into
DIR/promo/banners/ (the manifest, the frame and the sparkle are every language's).
"""
import argparse
import json
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from artkit.measure import text_width  # noqa: E402
from artkit.words import Words  # noqa: E402

TITLE_W = 80  # the widest title line, right of the picture and clear of the frame
TITLE_FLOOR = 14
PLUM = "#3B2A4A"
W, H = 160, 64

# class, title lines, background colours (top, bottom), scene, named parts drawn apart
BANNERS = [
    ("banner_1_btncopy9_511", ["Ballet", "Dress-Up"], ("#FFD6E2", "#FF8FAB"), "ballet", ["dress_holder", "h_1"]),
    ("banner_1_btncopy10_541", ["Pony", "Meadow"], ("#CFF3E2", "#9BE3C3"), "pony", ["hero"]),
    ("banner_1_btncopy11_2008", ["Rocket", "Pup"], ("#5B74C9", "#26619C"), "rocket", ["hero"]),
    ("banner_1_btncopy12_1955", ["Cupcake", "Bakery"], ("#FFF4E0", "#FFD9A8"), "cupcake", []),
    ("banner_1_btncopy13_1980", ["Fish", "Friends"], ("#BFE8FA", "#8FD3F4"), "fish", []),
    ("banner_1_btncopy14_2032", ["Little", "Train"], ("#FFF1A8", "#FFE066"), "train", []),
    ("banner_1_btncopy15_2039", ["Garden", "Grow"], ("#D9F5C8", "#9BE3C3"), "garden", []),
    ("banner_1_btncopy16_2012", ["Baby", "Care"], ("#E6DBFF", "#C3A6FF"), "baby", ["babyMc", "hearts"]),
    ("banner_1_btncopy17_2046", ["Pizza", "Chef"], ("#FFE3C4", "#FF9F43"), "pizza", []),
    ("banner_1_btncopy18_1925", ["Dino", "Dig"], ("#F6E3B4", "#E9C46A"), "dino", ["hero"]),
    ("banner_1_btncopy20_1998", ["Princess", "Ball"], ("#EDE2FF", "#C3A6FF"), "princess", ["dress_holder", "h_1"]),
    ("banner_1_btncopy21_2051", ["Ice", "Cream"], ("#D6F6FF", "#8FD3F4"), "icecream", []),
    ("banner_1_btncopy22_751", ["Puppy", "Bath"], ("#DDF2FF", "#A8DCF7"), "bath", []),
    ("banner_1_btncopy3", ["Space", "Hop"], ("#4B3C7A", "#2B2257"), "space", []),
    ("banner_1_btncopy4", ["Farm", "Fun"], ("#FFF1A8", "#9BE3C3"), "farm", []),
    ("banner_1_btncopy5", ["Penguin", "Slide"], ("#E8F7FF", "#BFE8FA"), "penguin", ["hero"]),
    ("banner_1_btncopy27", ["Snow", "Fort"], ("#CFE9FF", "#8FC1F4"), "snow", []),
    ("banner_1_btncopy28", ["Candy", "Colors"], ("#FFE0EC", "#FFB3CC"), "candy", []),
    ("banner_1_btncopy29", ["Sea", "Sail"], ("#BFE8FA", "#5FB8E6"), "sea", []),
    ("banner_1_btncopy30", ["Castle", "Quest"], ("#FFF4E0", "#F6D8A0"), "castle", ["back_obj"]),
]

DARK_BACKS = {"rocket", "space"}  # light titles on these


def s(width=2):
    return f'stroke="{PLUM}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def eyes(x1, x2, y, r=2.2):
    return f'<circle cx="{x1}" cy="{y}" r="{r}" fill="{PLUM}"/><circle cx="{x2}" cy="{y}" r="{r}" fill="{PLUM}"/>'


def smile(cx, cy, w=5):
    return f'<path d="M{cx - w},{cy} Q{cx},{cy + w * 0.9} {cx + w},{cy}" fill="none" {s(2)}/>'


def girl_head(cx, cy, hair, extra=""):
    return (f'<circle cx="{cx}" cy="{cy - 3}" r="12" fill="{hair}" {s()}/>'
            f'<circle cx="{cx}" cy="{cy}" r="10" fill="#C98A5E" {s()}/>'
            f'<path d="M{cx - 10},{cy - 2} Q{cx - 6},{cy - 12} {cx + 10},{cy - 3} Q{cx + 8},{cy - 13} {cx - 10},{cy - 2} Z" fill="{hair}" {s()}/>'
            + eyes(cx - 3.5, cx + 3.5, cy + 1, 1.6) + smile(cx, cy + 4.5, 3) + extra)


# Each scene: (the back's own picture, {part: picture}); coordinates in the 160 x 64 poster.
def scene(kind):
    if kind == "ballet":
        return ('<path d="M6,8 Q14,30 6,58 L4,58 L4,8 Z M62,8 Q54,30 62,58 L64,58 L64,8 Z" fill="#E84A5F" ' + s() + '/>',
                {"dress_holder": f'<path d="M34,34 L30,42 Q20,52 18,56 Q34,60 50,56 Q48,52 38,42 Z" fill="#FF8FAB" {s()}/>'
                                 f'<rect x="29" y="30" width="10" height="9" rx="3" fill="#FFF4E0" {s()}/>',
                 "h_1": girl_head(34, 19, "#5A3A2E", f'<circle cx="34" cy="5" r="4.5" fill="#5A3A2E" {s()}/>')})
    if kind == "pony":
        return ('<path d="M4,50 Q30,36 64,46 L64,60 L4,60 Z" fill="#5CB85C" ' + s() + '/>',
                {"hero": f'<ellipse cx="30" cy="38" rx="16" ry="10" fill="#FFF4E0" {s()}/>'
                         f'<path d="M20,44 L19,55 M26,46 L26,56 M35,46 L35,56 M41,44 L42,55" fill="none" {s(4)}/>'
                         f'<path d="M40,34 Q44,16 54,18 Q60,22 56,28 Q50,30 48,36 Z" fill="#FFF4E0" {s()}/>'
                         f'<path d="M44,18 Q38,20 38,30 Q42,26 46,24 Z M14,36 Q6,40 10,50 Q14,44 16,40 Z" fill="#9B6BD3" {s()}/>'
                         f'<circle cx="52" cy="22" r="1.8" fill="{PLUM}"/>'})
    if kind == "rocket":
        return ('<circle cx="12" cy="14" r="1.6" fill="#FFE066"/><circle cx="56" cy="10" r="1.6" fill="#FFE066"/>'
                '<circle cx="10" cy="48" r="1.4" fill="#FFE066"/><circle cx="58" cy="52" r="1.4" fill="#FFE066"/>',
                {"hero": f'<path d="M34,4 Q48,16 46,42 L22,42 Q20,16 34,4 Z" fill="#FFF4E0" {s()}/>'
                         f'<path d="M22,34 L14,46 L22,44 Z M46,34 L54,46 L46,44 Z" fill="#E84A5F" {s()}/>'
                         f'<path d="M26,42 Q34,60 42,42 Z" fill="#FF9F43" {s()}/>'
                         f'<circle cx="34" cy="24" r="8" fill="#8FD3F4" {s()}/>'
                         f'<path d="M28,19 L27,14 L31,18 M40,19 L41,14 L37,18" fill="#C8553D" {s()}/>'
                         + eyes(31.5, 36.5, 23, 1.4) + f'<circle cx="34" cy="27" r="1.4" fill="{PLUM}"/>'})
    if kind == "cupcake":
        return (f'<path d="M18,36 L24,58 L44,58 L50,36 Z" fill="#FF9F43" {s()}/>'
                f'<path d="M24,38 L27,56 M34,38 L34,56 M44,38 L41,56" fill="none" {s(1.5)}/>'
                f'<path d="M14,38 Q12,26 22,24 Q24,12 34,14 Q44,12 46,24 Q56,26 54,38 Z" fill="#FF8FAB" {s()}/>'
                f'<circle cx="34" cy="10" r="5" fill="#E84A5F" {s()}/>'
                '<rect x="24" y="28" width="4" height="2" rx="1" fill="#FFE066"/><rect x="38" y="24" width="4" height="2" rx="1" fill="#8FD3F4"/>'
                '<rect x="31" y="31" width="4" height="2" rx="1" fill="#5CB85C"/>', {})
    if kind == "fish":
        def fish(cx, cy, c, flip=1):
            return (f'<path d="M{cx - 12 * flip},{cy} Q{cx},{cy - 10} {cx + 10 * flip},{cy} Q{cx},{cy + 10} {cx - 12 * flip},{cy} Z" fill="{c}" {s()}/>'
                    f'<path d="M{cx - 11 * flip},{cy} L{cx - 19 * flip},{cy - 6} L{cx - 19 * flip},{cy + 6} Z" fill="{c}" {s()}/>'
                    f'<circle cx="{cx + 4 * flip}" cy="{cy - 2}" r="1.8" fill="{PLUM}"/>')
        return (fish(30, 22, "#FF9F43") + fish(40, 44, "#FFE066", -1)
                + f'<circle cx="52" cy="14" r="3" fill="#FFFFFF" {s(1.5)}/><circle cx="56" cy="24" r="2" fill="#FFFFFF" {s(1.5)}/>'
                + f'<path d="M8,60 Q12,50 10,42 M16,60 Q20,52 17,46" fill="none" stroke="#5CB85C" stroke-width="3" stroke-linecap="round"/>', {})
    if kind == "train":
        return (f'<rect x="10" y="26" width="26" height="22" rx="3" fill="#E84A5F" {s()}/>'
                f'<rect x="34" y="16" width="20" height="32" rx="3" fill="#E84A5F" {s()}/>'
                f'<rect x="38" y="20" width="12" height="10" rx="2" fill="#8FD3F4" {s()}/>'
                f'<rect x="14" y="16" width="8" height="10" fill="{PLUM}" {s()}/>'
                f'<circle cx="18" cy="10" r="4" fill="#FFFFFF" {s(1.5)}/>'
                f'<circle cx="18" cy="50" r="7" fill="{PLUM}" {s()}/><circle cx="44" cy="50" r="7" fill="{PLUM}" {s()}/>'
                '<circle cx="18" cy="50" r="2.5" fill="#FFE066"/><circle cx="44" cy="50" r="2.5" fill="#FFE066"/>', {})
    if kind == "garden":
        def flower(cx, cy, c):
            petals = "".join(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="5" fill="{c}" {s(1.5)}/>'
                             for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)))
            return (f'<path d="M{cx},{cy + 6} L{cx},60" stroke="#5CB85C" stroke-width="3" stroke-linecap="round"/>'
                    + petals + f'<circle cx="{cx}" cy="{cy}" r="4" fill="#FFE066" {s(1.5)}/>')
        return (flower(20, 24, "#FF8FAB") + flower(44, 16, "#9B6BD3") + flower(46, 40, "#FF9F43")
                + f'<path d="M4,58 Q34,50 64,58 L64,60 L4,60 Z" fill="#8B5E3C" {s()}/>', {})
    if kind == "baby":
        return ('',
                {"babyMc": f'<path d="M16,34 Q16,12 34,12 Q52,12 52,34 Q52,44 34,44 Q16,44 16,34 Z" fill="#FFF4E0" {s()}/>'
                           f'<circle cx="34" cy="32" r="12" fill="#F2C7A5" {s()}/>'
                           + eyes(30, 38, 31, 1.8) + smile(34, 36, 3)
                           + f'<ellipse cx="34" cy="54" rx="14" ry="8" fill="#8FD3F4" {s()}/>',
                 "hearts": f'<path d="M54,18 C54,12 62,12 62,18 C62,23 54,28 54,28 C54,28 46,23 46,18 C46,12 54,12 54,18 Z" fill="#E84A5F" {s(1.5)}/>'
                           f'<path d="M12,50 C12,46 17,46 17,50 C17,53 12,56 12,56 C12,56 7,53 7,50 C7,46 12,46 12,50 Z" fill="#FF8FAB" {s(1.5)}/>'})
    if kind == "pizza":
        return (f'<circle cx="34" cy="34" r="24" fill="#E9C46A" {s()}/><circle cx="34" cy="34" r="19" fill="#E84A5F"/>'
                '<circle cx="34" cy="34" r="18" fill="#FFE066"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#C8553D" {s(1.5)}/>' for x, y in ((26, 26), (42, 28), (30, 42), (44, 42)))
                + f'<path d="M34,16 L34,52 M16,34 L52,34" {s(1.5)}/>', {})
    if kind == "dino":
        return (f'<path d="M4,54 Q34,48 64,54 L64,60 L4,60 Z" fill="#C8553D" {s()}/>'
                f'<path d="M50,48 L54,42 L58,48 Z" fill="#FFF4E0" {s(1.5)}/>',
                {"hero": f'<path d="M10,44 Q12,28 30,28 Q36,10 48,12 Q56,14 54,22 Q50,26 44,26 Q46,40 40,48 L14,50 Q4,52 10,44 Z" fill="#5CB85C" {s()}/>'
                         f'<path d="M18,48 L18,56 M34,48 L34,56" fill="none" {s(5)}/>'
                         f'<path d="M24,28 L28,22 L32,28 M34,22 L38,16 L40,22" fill="#FFE066" {s(1.5)}/>'
                         f'<circle cx="48" cy="17" r="2" fill="{PLUM}"/>' + smile(50, 21, 3)})
    if kind == "princess":
        return ('<path d="M10,10 L14,4 L18,10 L22,4 L26,10 Z" fill="none"/>',
                {"dress_holder": f'<path d="M30,32 L28,40 Q16,52 14,58 Q34,62 54,58 Q52,52 40,40 L38,32 Z" fill="#C3A6FF" {s()}/>'
                                 f'<path d="M22,52 Q34,56 46,52" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>',
                 "h_1": girl_head(34, 19, "#E9A23B", f'<path d="M27,8 L28,2 L31,6 L34,1 L37,6 L40,2 L41,8 Z" fill="#F4B400" {s(1.5)}/>')})
    if kind == "icecream":
        return (f'<path d="M24,34 L34,60 L44,34 Z" fill="#E9C46A" {s()}/>'
                f'<path d="M27,40 L41,40 M29,46 L39,46" {s(1.5)}/>'
                f'<circle cx="28" cy="28" r="9" fill="#FF8FAB" {s()}/><circle cx="40" cy="28" r="9" fill="#9BE3C3" {s()}/>'
                f'<circle cx="34" cy="17" r="9" fill="#FFF4E0" {s()}/><circle cx="34" cy="8" r="3.5" fill="#E84A5F" {s(1.5)}/>', {})
    if kind == "bath":
        return (f'<path d="M22,18 Q18,6 24,6 Q28,10 28,20 M46,18 Q50,6 44,6 Q40,10 40,20" fill="#C8553D" {s()}/>'
                f'<circle cx="34" cy="26" r="12" fill="#E9C46A" {s()}/>' + eyes(30, 38, 24, 1.8)
                + f'<circle cx="34" cy="30" r="2" fill="{PLUM}"/>'
                f'<path d="M8,36 L60,36 L54,56 L14,56 Z" fill="#FFFFFF" {s()}/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#BFE8FA" {s(1.5)}/>' for x, y, r in ((14, 34, 5), (24, 32, 6), (44, 32, 6), (54, 34, 5))), {})
    if kind == "space":
        return (f'<circle cx="34" cy="32" r="14" fill="#FF9F43" {s()}/>'
                f'<ellipse cx="34" cy="32" rx="24" ry="6" fill="none" stroke="#FFE066" stroke-width="3"/>'
                f'<path d="M14,30 Q34,40 54,30" fill="none" stroke="#FF9F43" stroke-width="3"/>'
                '<circle cx="10" cy="10" r="1.8" fill="#FFF4E0"/><circle cx="56" cy="12" r="2" fill="#FFF4E0"/>'
                '<circle cx="12" cy="54" r="1.6" fill="#FFF4E0"/><circle cx="58" cy="52" r="1.4" fill="#FFF4E0"/>', {})
    if kind == "farm":
        return (f'<path d="M4,54 Q34,48 64,54 L64,60 L4,60 Z" fill="#5CB85C" {s()}/>'
                f'<path d="M14,54 L14,28 L34,12 L54,28 L54,54 Z" fill="#E84A5F" {s()}/>'
                f'<path d="M26,54 L26,38 L42,38 L42,54 Z M26,38 L42,54 M42,38 L26,54" fill="#FFF4E0" {s()}/>'
                f'<circle cx="34" cy="27" r="4" fill="#FFF4E0" {s(1.5)}/>', {})
    if kind == "penguin":
        return (f'<path d="M4,52 L64,40 L64,60 L4,60 Z" fill="#FFFFFF" {s()}/>',
                {"hero": f'<ellipse cx="30" cy="34" rx="14" ry="18" fill="{PLUM}" {s()}/>'
                         f'<ellipse cx="30" cy="38" rx="9" ry="12" fill="#FFFFFF"/>'
                         f'<circle cx="26" cy="24" r="3" fill="#FFFFFF"/><circle cx="34" cy="24" r="3" fill="#FFFFFF"/>'
                         + eyes(26.5, 33.5, 24.5, 1.5)
                         + f'<path d="M27,29 L33,29 L30,33 Z" fill="#FF9F43" {s(1.5)}/>'
                         f'<path d="M22,52 L28,52 M32,52 L38,52" fill="none" stroke="#FF9F43" stroke-width="4" stroke-linecap="round"/>'})
    if kind == "snow":
        return (f'<path d="M4,54 Q34,46 64,54 L64,60 L4,60 Z" fill="#FFFFFF" {s()}/>'
                f'<circle cx="34" cy="44" r="13" fill="#FFFFFF" {s()}/><circle cx="34" cy="24" r="9" fill="#FFFFFF" {s()}/>'
                f'<rect x="26" y="8" width="16" height="8" rx="2" fill="#E84A5F" {s()}/>'
                + eyes(31, 37, 22, 1.5) + f'<path d="M34,25 L41,27 L34,28 Z" fill="#FF9F43" {s(1)}/>'
                f'<circle cx="34" cy="40" r="1.8" fill="{PLUM}"/><circle cx="34" cy="47" r="1.8" fill="{PLUM}"/>', {})
    if kind == "candy":
        def pop(cx, cy, c):
            return (f'<path d="M{cx},{cy + 10} L{cx},60" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'
                    f'<path d="M{cx},{cy + 10} L{cx},60" {s(1)}/>'
                    f'<circle cx="{cx}" cy="{cy}" r="11" fill="{c}" {s()}/>'
                    f'<path d="M{cx},{cy} m-6,0 a6,6 0 1,1 6,6 a3,3 0 1,1 -3,-3" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>')
        return pop(22, 22, "#E84A5F") + pop(46, 30, "#9B6BD3"), {}
    if kind == "sea":
        return (f'<path d="M34,10 L34,42 M34,12 L52,38 L34,38 Z" fill="#FFF4E0" {s()}/>'
                f'<path d="M34,16 L18,38 L34,38 Z" fill="#E84A5F" {s()}/>'
                f'<path d="M14,42 L54,42 L48,50 L20,50 Z" fill="#C8553D" {s()}/>'
                f'<path d="M4,52 Q12,46 20,52 Q28,58 36,52 Q44,46 52,52 Q58,56 64,52 L64,60 L4,60 Z" fill="#26619C" {s()}/>', {})
    if kind == "castle":
        return ('<circle cx="54" cy="12" r="6" fill="#FFE066" ' + s(1.5) + '/>',
                {"back_obj": f'<path d="M10,58 L10,22 L16,22 L16,28 L22,28 L22,22 L28,22 L28,34 L40,34 L40,22 L46,22 L46,28 L52,28 L52,22 L58,22 L58,58 Z" fill="#C3A6FF" {s()}/>'
                             f'<path d="M28,58 L28,46 Q34,38 40,46 L40,58 Z" fill="#8B5E3C" {s()}/>'
                             f'<path d="M34,34 L34,20 L42,24 L34,27" fill="#E84A5F" {s(1.5)}/>'})
    raise ValueError(kind)


def title_entry(kind):
    return f"promo.banner.{kind}"


def title_line_size(words, kind, line):
    """A short word is drawn larger; a line wider than the banner holds steps down."""
    return words.fit(title_entry(kind), line, 21 if len(line) <= 6 else 18, TITLE_FLOOR,
                     lambda size: text_width(line, size) <= TITLE_W)


def banner_svg(cls, lines, colours, kind, parts, words=Words()):
    back, drawn = scene(kind)
    assert sorted(drawn) == sorted(parts), cls
    top, bottom = colours
    ink = "#FFF4E0" if kind in DARK_BACKS else PLUM
    lines = words(title_entry(kind), "\n".join(lines)).split("\n")
    text = "".join(f'<text x="110" y="{29 + 24 * i}" text-anchor="middle" font-family="Comic Neue" font-weight="bold" '
                   f'font-size="{title_line_size(words, kind, line)}" fill="{ink}">{escape(line)}</text>'
                   for i, line in enumerate(lines))
    groups = "".join(f'\n  <g id="{p}">{drawn[p]}</g>' for p in parts)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Banner {cls}: "{' '.join(lines)}", an imaginary game. Written by make_banners.py. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <defs>
    <linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
    <clipPath id="inside"><rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="14"/></clipPath>
  </defs>
  <g id="back">
    <rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="14" fill="url(#bg)"/>
    <g clip-path="url(#inside)">{back}</g>
    {text}
  </g>{groups}
</svg>
'''


FRAME_SVG = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- The plum frame around every banner, with a small cream play tag. Written by make_banners.py. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="14" fill="none" {s(3)}/>
  <path d="M68,4 L68,60" stroke="{PLUM}" stroke-width="1.5" stroke-dasharray="3 4" stroke-linecap="round"/>
</svg>
'''

BLINK_SVG = f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- The glint that sweeps across a banner: a four-pointed cream sparkle. Written by make_banners.py. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="20" height="20" viewBox="0 0 20 20">
  <path d="M10,1 Q11,9 19,10 Q11,11 10,19 Q9,11 1,10 Q9,9 10,1 Z" fill="#FFFFFF" {s(1.5)}/>
</svg>
'''


def manifest():
    syms = {}
    syms["BannerFrame"] = {"kind": "picture", "file": "promo/banners/frame.svg"}
    syms["BannerSparkle"] = {"kind": "picture", "file": "promo/banners/blink.svg", "registration": "center"}
    # The glint rests at the top right and sweeps once across in a second, then waits.
    syms["BannerBlink"] = {"kind": "clip", "frames": 45, "children": [
        {"name": "spark", "symbol": "BannerSparkle", "x": 146, "y": 12, "tween": True,
         "keys": [{"frame": 15, "x": 14, "y": 52, "rotation": 180, "scaleX": 0.4, "scaleY": 0.4},
                  {"frame": 16, "x": 146, "y": 12, "rotation": 0, "scaleX": 1, "scaleY": 1}]}]}
    # Animated in the art; a banner shows them still.
    syms["BannerBob"] = None
    for cls, lines, colours, kind, parts in BANNERS:
        f = f"promo/banners/{cls}.svg"
        syms[f"{cls}_back"] = {"kind": "picture", "file": f, "id": "back"}
        children = [{"name": "back", "symbol": f"{cls}_back"}]
        for p in parts:
            syms[f"{cls}_{p}_pic"] = {"kind": "picture", "file": f, "id": p}
            # Each part is a clip that bobs a little in the art.
            syms[f"{cls}_{p}"] = {"kind": "clip", "frames": 30, "children": [
                {"symbol": f"{cls}_{p}_pic", "tween": True,
                 "keys": [{"frame": 15, "y": -3, "tween": True}, {"frame": 30, "y": 0}]}]}
            children.append({"name": p, "symbol": f"{cls}_{p}"})
        children.append({"name": "frame", "symbol": "BannerFrame"})
        children.append({"name": "blink", "symbol": "BannerBlink"})
        syms[cls] = {"kind": "clip", "frames": 1, "children": children}
    del syms["BannerBob"]
    return {"symbols": syms}


def main():
    parser = argparse.ArgumentParser(description="Writes the banners and their manifest.")
    Words.add_arguments(parser, "the language's art folder (the banners go into its promo/banners/)")
    args = parser.parse_args()
    words = Words.from_args(args)
    out = os.path.join(HERE, "banners") if words.english else os.path.join(args.out, "promo", "banners")
    os.makedirs(out, exist_ok=True)
    for cls, lines, colours, kind, parts in BANNERS:
        with open(os.path.join(out, cls + ".svg"), "w", encoding="utf-8") as f:
            f.write(banner_svg(cls, lines, colours, kind, parts, words))
    if not words.english:
        return
    with open(os.path.join(out, "frame.svg"), "w") as f:
        f.write(FRAME_SVG)
    with open(os.path.join(out, "blink.svg"), "w") as f:
        f.write(BLINK_SVG)
    with open(os.path.join(HERE, "banners.json"), "w") as f:
        f.write("// The twenty banners and their parts. Written by make_banners.py: edit that, not this.\n")
        json.dump(manifest(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
