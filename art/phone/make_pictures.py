#!/usr/bin/python3
"""Writes the chat bubbles' pictures: one SVG per picture, art/phone/picture-NAME.svg.

    /usr/bin/python3 art/phone/make_pictures.py

make_chats.py runs this too and places each picture in its bubble; chat-texts.md names each
line's picture. Every picture is drawn in a box of WIDTH x HEIGHT (96 x 64 stage pixels, its top
left at the origin), in the house style: rounded shapes, a 3 px plum outline with round joins,
the palette's colours, each fill a soft gradient of a lighter and a darker tone.

A new picture is a function below that draws into a Pic, added to PICTURES under the name the
table uses.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 96, 64
PLUM = "#3B2A4A"

# Two tones of each colour used: the lighter on top, the darker below.
TONES = {
    "cherry": ("#F27A8A", "#E84A5F"), "cream": ("#FFFFFF", "#FFF0D6"), "sky": ("#C4EAFA", "#8FD3F4"),
    "mint": ("#C6F2DD", "#9BE3C3"), "lemon": ("#FFF0A0", "#FFE066"), "tangerine": ("#FFC07F", "#FF9F43"),
    "grape": ("#BE9BE6", "#9B6BD3"), "leaf": ("#8ED48E", "#5CB85C"), "gold": ("#FFD45C", "#F4B400"),
    "lapis": ("#5A8CC8", "#26619C"), "rose": ("#FFC2D1", "#FF8FAB"), "berry": ("#F0609A", "#D81B60"),
    "lilac": ("#DCCBFF", "#C3A6FF"), "skin": ("#F9D9BC", "#EDB48A"), "sport": ("#4FB3D6", "#118AB2"),
    "coral": ("#F7839E", "#EF476F"), "sunshine": ("#FFE29A", "#FFD166"), "silver": ("#F2F2F6", "#C9C9D6"),
    "pink": ("#FFD6E2", "#FFB0C8"), "brown": ("#E0A070", "#C07A48"),
}


class Pic:
    """One picture's gradients and shapes."""

    def __init__(self):
        self.defs, self.body = [], []

    def fill(self, colour):
        gid = f"g{len(self.defs)}"
        top, bottom = TONES[colour]
        self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                         f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        return f"url(#{gid})"

    def shape(self, tag, colour, width, attrs, fill=None):
        paint = fill if fill else (self.fill(colour) if colour else "none")
        a = " ".join(f'{k.replace("_", "-")}="{v:g}"' if isinstance(v, (int, float)) else f'{k.replace("_", "-")}="{v}"'
                     for k, v in attrs.items())
        stroke = f' stroke="{PLUM}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"' if width else ""
        self.body.append(f'<{tag} {a} fill="{paint}"{stroke}/>')

    def path(self, d, colour=None, width=3, fill=None, **attrs):
        self.shape("path", colour, width, dict(d=d, **attrs), fill)

    def circle(self, cx, cy, r, colour=None, width=3, fill=None, **attrs):
        self.shape("circle", colour, width, dict(cx=cx, cy=cy, r=r, **attrs), fill)

    def ellipse(self, cx, cy, rx, ry, colour=None, width=3, fill=None, **attrs):
        self.shape("ellipse", colour, width, dict(cx=cx, cy=cy, rx=rx, ry=ry, **attrs), fill)

    def rect(self, x, y, w, h, r, colour=None, width=3, fill=None, **attrs):
        self.shape("rect", colour, width, dict(x=x, y=y, width=w, height=h, rx=r, **attrs), fill)

    def line(self, d, width=3, colour=PLUM):
        self.body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" '
                         f'stroke-linecap="round" stroke-linejoin="round"/>')

    def limb(self, d, colour, thickness):
        """A chunky limb or tail: a thick plum stroke with the colour's stroke inside it."""
        self.line(d, thickness + 6)
        self.line(d, thickness, TONES[colour][1])

    def shine(self, d):
        self.line(d, 3, "#FFFFFF")

    def group(self, transform, draw):
        self.body.append(f'<g transform="{transform}">')
        draw()
        self.body.append("</g>")

    def svg(self, comment):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f"<!-- {comment} {WIDTH} x {HEIGHT}, top left at the origin. Written by make_pictures.py. -->\n"
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{WIDTH}" height="{HEIGHT}" '
                f'viewBox="0 0 {WIDTH} {HEIGHT}">\n  <defs>{"".join(self.defs)}</defs>\n'
                + "".join(f"  {b}\n" for b in self.body) + "</svg>\n")


# --- parts that several pictures share ---------------------------------------------------------

def heart_d(cx, cy, s):
    return (f"M{cx},{cy + 0.9 * s} C{cx - 1.5 * s},{cy - 0.1 * s} {cx - 0.9 * s},{cy - 1.2 * s} {cx},{cy - 0.45 * s} "
            f"C{cx + 0.9 * s},{cy - 1.2 * s} {cx + 1.5 * s},{cy - 0.1 * s} {cx},{cy + 0.9 * s} Z")


def star_d(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180 * i / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def sparkle(p, cx, cy, r, colour="lemon"):
    p.path(star_d(cx, cy, r, r * 0.32, 4, 0), colour, 2)


def note(p, x, y, colour):
    """An eighth note whose head's centre is at (x, y)."""
    p.line(f"M{x + 6},{y} V{y - 24} Q{x + 12},{y - 18} {x + 16},{y - 12}", 3)
    p.ellipse(x, y, 7, 5.5, colour, 2.5, transform=f"rotate(-20 {x} {y})")


def crown(p, cx, cy, w, h):
    x0, x1, top, base = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    p.path(f"M{x0},{base} L{x0 - 2},{top + h * 0.2} L{cx - w / 4},{top + h * 0.5} L{cx},{top} L{cx + w / 4},{top + h * 0.5} "
           f"L{x1 + 2},{top + h * 0.2} L{x1},{base} Q{cx},{base + 4} {x0},{base} Z", "gold")
    p.circle(cx, cy + h * 0.22, max(2.5, h * 0.12), "cherry", 2)
    for x in (x0 - 2, cx, x1 + 2):
        p.circle(x, top + (0 if x == cx else h * 0.2) - 1, max(2, h * 0.09), "lapis", 2)


def baby(p, cx, cy, r):
    """A baby's sleepy round face in a sky blanket."""
    p.path(f"M{cx - r * 1.35},{cy + r * 1.2} Q{cx - r * 1.5},{cy - r * 0.2} {cx},{cy - r * 1.25} "
           f"Q{cx + r * 1.5},{cy - r * 0.2} {cx + r * 1.35},{cy + r * 1.2} Z", "sky")
    p.circle(cx, cy, r, "skin", 2.5 if r < 14 else 3)
    p.line(f"M{cx - 1},{cy - r} q4,-5 1,-8", 2.5)
    for dx in (-0.4, 0.4):
        p.line(f"M{cx + dx * r - r * 0.16},{cy - r * 0.05} q{r * 0.16},{r * 0.14} {r * 0.32},0", 2)
    p.line(f"M{cx - r * 0.22},{cy + r * 0.38} q{r * 0.22},{r * 0.2} {r * 0.44},0", 2)
    p.circle(cx - r * 0.55, cy + r * 0.28, r * 0.13, fill="#FF8FAB", width=0, opacity=0.8)
    p.circle(cx + r * 0.55, cy + r * 0.28, r * 0.13, fill="#FF8FAB", width=0, opacity=0.8)


def dress_d(cx, top, h):
    w = h * 0.8
    return (f"M{cx - w * 0.18},{top} Q{cx},{top + h * 0.1} {cx + w * 0.18},{top} L{cx + w * 0.26},{top + h * 0.12} "
            f"L{cx + w * 0.16},{top + h * 0.4} L{cx + w * 0.5},{top + h * 0.92} Q{cx},{top + h * 1.04} {cx - w * 0.5},{top + h * 0.92} "
            f"L{cx - w * 0.16},{top + h * 0.4} L{cx - w * 0.26},{top + h * 0.12} Z")


def shoe(p, x, y, s, colour):
    """A little shoe whose sole's left end is at (x, y), s long."""
    p.path(f"M{x},{y} L{x + s},{y} Q{x + s + 2},{y - s * 0.3} {x + s * 0.7},{y - s * 0.36} "
           f"Q{x + s * 0.42},{y - s * 0.42} {x + s * 0.3},{y - s * 0.55} L{x + 2},{y - s * 0.55} Q{x - 2},{y - s * 0.3} {x},{y} Z",
           colour)
    p.circle(x + s * 0.55, y - s * 0.3, s * 0.07, fill="#FFFFFF", width=0)


def phone_handset(p, cx, cy, s):
    p.path(f"M{cx - s},{cy - s * 0.55} Q{cx - s * 1.1},{cy + s * 0.1} {cx - s * 0.4},{cy + s * 0.75} "
           f"Q{cx + s * 0.3},{cy + s * 1.3} {cx + s},{cy + s * 1.1} L{cx + s * 0.95},{cy + s * 0.55} L{cx + s * 0.45},{cy + s * 0.3} "
           f"L{cx + s * 0.2},{cy + s * 0.62} Q{cx - s * 0.3},{cy + s * 0.3} {cx - s * 0.45},{cy - s * 0.1} L{cx - s * 0.15},{cy - s * 0.35} "
           f"L{cx - s * 0.4},{cy - s * 0.85} Z", "cherry")


# --- the pictures ------------------------------------------------------------------------------

def dancing_ears(p):
    for cx, turn, colour in ((36, -18, "grape"), (60, 18, "grape")):
        def ear(cx=cx, turn=turn, colour=colour):
            p.ellipse(cx, 38, 11, 24, colour)
            p.ellipse(cx, 40, 5, 16, "pink", 0)
        p.group(f"rotate({turn} {cx} 60)", ear)
    p.line("M12,22 q-6,6 0,12", 3)
    p.line("M84,22 q6,6 0,12", 3)
    note(p, 12, 52, "lemon")
    note(p, 80, 52, "mint")


def megaphone(p):
    p.path("M18,26 L58,10 Q64,32 58,54 L18,38 Z", "tangerine")
    p.rect(8, 24, 14, 16, 5, "cherry")
    p.path("M28,39 L26,54 Q32,57 36,54 L37,42 Z", "tangerine", 2.5)
    for r in (10, 18):
        p.line(f"M{66 + r * 0.4},{32 - r} Q{70 + r},{32} {66 + r * 0.4},{32 + r}", 3)
    sparkle(p, 88, 10, 7)


def baby_picture(p):
    baby(p, 48, 34, 20)


def kind_heart(p):
    p.path(heart_d(48, 36, 22), "cherry")
    p.shine("M34,30 q2,-7 9,-8")
    crown(p, 48, 12, 26, 16)


def palace(p):
    p.rect(20, 30, 56, 30, 4, "gold")
    for x in (10, 76):
        p.rect(x, 22, 14, 38, 3, "gold")
        p.path(f"M{x - 1},{23} Q{x + 7},{6} {x + 15},{23} Z", "cherry", 2.5)
    p.path("M30,31 Q48,2 66,31 Z", "lapis")
    p.path("M40,60 V48 Q48,38 56,48 V60 Z", "cherry", 2.5)
    for x in (26, 64):
        p.rect(x, 38, 8, 10, 4, "sky", 2)
    p.line("M48,6 V-2", 2)
    p.path("M48,-2 L58,1 L48,4 Z", "cherry", 2)
    sparkle(p, 88, 8, 6)


def ear_and_baby(p):
    p.group("rotate(-8 26 60)", lambda: (p.ellipse(26, 34, 13, 28, "grape"), p.ellipse(26, 36, 6, 19, "pink", 0)))
    baby(p, 66, 44, 12)
    p.line("M52,20 l4,-4 M80,20 l-4,-4", 2.5)


def crown_picture(p):
    crown(p, 48, 34, 56, 40)
    p.shine("M30,44 h10")
    sparkle(p, 12, 14, 7)
    sparkle(p, 86, 50, 6)


def flags(p):
    p.line("M4,12 Q48,34 92,12", 3)
    colours = ("cherry", "lemon", "sky", "leaf", "grape")
    for i, colour in enumerate(colours):
        t = (i + 0.5) / len(colours)
        x = 4 + 88 * t
        y = 12 + 22 * 4 * t * (1 - t)
        p.path(f"M{x - 8},{y - 1} L{x + 8},{y - 1} L{x},{y + 24} Z", colour, 2.5)
    p.circle(20, 54, 5, "tangerine", 2)
    p.circle(76, 54, 5, "mint", 2)
    p.circle(48, 58, 4, "rose", 2)


def drum_flowers(p):
    p.ellipse(38, 24, 28, 8, "cream")
    p.path("M10,24 V48 Q38,62 66,48 V24 Q38,36 10,24 Z", "cherry")
    p.line("M10,30 L24,50 L38,34 L52,50 L66,30", 2.5, "#FFF4E0")
    p.line("M30,6 L40,20 M56,4 L44,20", 4)
    for cx, cy, colour in ((80, 18, "lemon"), (84, 44, "rose")):
        for i in range(5):
            a = math.radians(72 * i - 90)
            p.circle(cx + 7 * math.cos(a), cy + 7 * math.sin(a), 5.5, colour, 2)
        p.circle(cx, cy, 4.5, "tangerine", 2)


def smile(p):
    p.circle(48, 32, 28, "lemon")
    p.path("M30,34 Q48,58 66,34 Q48,40 30,34 Z", fill="#C8553D", width=3)
    for x in (38, 58):
        p.line(f"M{x - 5},{24} q5,-7 10,0", 3)
    p.circle(30, 38, 4, fill="#FF8FAB", width=0)
    p.circle(66, 38, 4, fill="#FF8FAB", width=0)
    p.shine("M30,16 q6,-6 14,-7")
    sparkle(p, 86, 10, 7)


def phone_ringing(p):
    phone_handset(p, 46, 24, 20)
    for r in (8, 15):
        p.line(f"M{68},{18 - r} Q{72 + r},{16 - r} {74 + r * 0.6},{28 - r * 0.2}", 3)
        p.line(f"M{24},{18 - r} Q{20 - r},{16 - r} {18 - r * 0.6},{28 - r * 0.2}", 3)


def push_ups(p):
    p.line("M4,60 H92", 3)
    p.limb("M22,42 L64,30", "tangerine", 14)
    p.limb("M22,44 L10,58", "tangerine", 7)
    p.limb("M56,34 L58,58", "tangerine", 7)
    p.circle(74, 26, 13, "tangerine")
    p.circle(68, 14, 5, "tangerine", 2.5)
    p.circle(82, 16, 5, "tangerine", 2.5)
    p.circle(76, 25, 2, fill=PLUM, width=0)
    p.line("M74,31 q4,3 8,0", 2)
    for x in (26, 38):
        p.line(f"M{x},6 q3,-3 6,0", 2.5)


def tummy(p):
    p.circle(48, 36, 26, "tangerine")
    p.ellipse(48, 40, 17, 15, "cream", 2.5)
    p.path(heart_d(48, 40, 4), "rose", 2)
    p.circle(30, 12, 7, "tangerine", 2.5)
    p.circle(66, 12, 7, "tangerine", 2.5)
    for x, y in ((18, 30), (22, 52), (78, 30), (74, 52)):
        p.line(f"M{x - 4},{y} q4,-4 8,0", 2.5)


def dumbbell(p):
    p.rect(20, 28, 56, 8, 4, "silver")
    for x in (8, 72):
        p.rect(x, 12, 16, 40, 6, "sport")
    p.shine("M12,18 v10")
    p.shine("M76,18 v10")
    sparkle(p, 48, 12, 7)


def gym(p):
    p.rect(12, 24, 72, 38, 4, "sunshine")
    p.path("M6,26 L48,4 L90,26 Z", "coral")
    p.path("M38,62 V44 Q48,36 58,44 V62 Z", "sport", 2.5)
    p.rect(22, 32, 12, 4, 2, "silver", 2)
    p.rect(18, 28, 5, 12, 2, "sport", 2)
    p.rect(33, 28, 5, 12, 2, "sport", 2)
    p.circle(72, 36, 7, "leaf", 2)


def trampoline(p):
    p.limb("M20,58 L26,50", "sport", 4)
    p.limb("M76,58 L70,50", "sport", 4)
    p.ellipse(48, 48, 34, 8, "sport")
    p.circle(48, 18, 12, "coral")
    p.shine("M41,13 q3,-4 7,-4")
    for x in (20, 76):
        p.path(f"M{x},14 l-8,10 h5 v10 h6 v-10 h5 Z", "leaf", 2.5)


def ball(p):
    p.circle(60, 24, 20, "coral")
    p.path("M42,16 Q60,28 78,16", width=3)
    p.path("M44,36 Q60,24 76,36", width=3)
    p.shine("M50,12 q4,-5 10,-5")
    p.line("M8,58 H88", 3)
    for x, h in ((14, 10), (26, 18)):
        p.line(f"M{x},{56 - h} q{3},-6 6,0", 2.5)
    p.circle(20, 46, 4, "lemon", 2)


def cat_stretch(p):
    p.line("M4,60 H92", 3)
    p.limb("M28,48 Q50,14 72,40", "rose", 16)
    p.limb("M24,50 L14,58 M34,44 L30,58", "rose", 6)
    p.limb("M70,42 L72,58 M76,40 L82,58", "rose", 6)
    p.limb("M76,36 Q92,28 86,10", "rose", 5)
    p.path("M10,40 L12,30 L18,36 L26,32 L26,42 Z", "rose", 2.5)
    p.circle(18, 46, 10, "rose")
    p.line("M13,46 q2,2 4,0 M19,46 q2,2 4,0", 2)


def music(p):
    p.line("M30,50 V14 L70,6 V42", 4)
    p.line("M30,22 L70,14", 4)
    p.ellipse(22, 50, 10, 7.5, "grape", 3, transform="rotate(-20 22 50)")
    p.ellipse(62, 42, 10, 7.5, "grape", 3, transform="rotate(-20 62 42)")
    note(p, 84, 52, "lemon")
    sparkle(p, 10, 14, 6)


def happy_feet(p):
    for cx, cy, turn in ((32, 36, -12), (64, 32, 12)):
        def foot(cx=cx, cy=cy):
            p.ellipse(cx, cy + 6, 12, 17, "skin")
            for i, dx in enumerate((-8, -2.5, 3, 8)):
                p.circle(cx + dx, cy - 14 + abs(dx) * 0.3, 3.6 - i * 0.3, "skin", 2)
            p.line(f"M{cx - 5},{cy + 6} q5,5 10,0", 2)
        p.group(f"rotate({turn} {cx} {cy})", foot)
    for x in (8, 88):
        p.line(f"M{x},28 v10 M{x - 4},33 h8", 2.5)


def bow(p):
    p.path("M48,30 Q26,6 14,18 Q8,32 18,44 Q30,50 48,34 Z", "rose")
    p.path("M48,30 Q70,6 82,18 Q88,32 78,44 Q66,50 48,34 Z", "rose")
    p.path("M44,34 L36,58 L44,54 L48,60 L50,36 Z", "berry", 2.5)
    p.path("M52,34 L60,58 L54,55 L50,60 L48,36 Z", "berry", 2.5)
    p.circle(48, 32, 7, "berry")
    p.shine("M20,22 q4,-6 10,-4")
    sparkle(p, 88, 52, 6)


def balloons(p):
    for cx, cy, colour, tx in ((26, 22, "cherry", 42), (48, 16, "lemon", 46), (70, 24, "sky", 50)):
        p.line(f"M{cx},{cy + 16} Q{cx + (tx - cx) * 0.3},{cy + 28} {tx},{60}", 2)
        p.ellipse(cx, cy, 13, 16, colour)
        p.path(f"M{cx - 3},{cy + 19} L{cx + 3},{cy + 19} L{cx},{cy + 15} Z", colour, 2)
        p.shine(f"M{cx - 7},{cy - 6} q2,-5 6,-6")


def hanger(p):
    p.line("M48,22 V16 Q48,8 54,8 Q60,8 60,14", 4)
    p.path("M48,22 L10,46 Q8,52 14,52 H82 Q88,52 86,46 Z", "silver")
    p.path("M22,48 L48,30 L74,48 Z", fill="#FFFFFF", width=0, opacity=0.8)
    for x in (78, 86, 94):
        p.circle(x - 6, 14, 2.5, fill=PLUM, width=0)


def shopping_bag(p):
    p.line("M34,22 Q34,4 48,4 Q62,4 62,22", 4)
    p.path("M18,20 H78 L84,60 H12 Z", "rose")
    p.path(heart_d(48, 38, 10), "berry", 2.5)
    p.circle(34, 24, 3, fill=PLUM, width=0)
    p.circle(62, 24, 3, fill=PLUM, width=0)
    sparkle(p, 88, 12, 6)


def dress_shoe_hat(p):
    p.path(dress_d(18, 4, 58), "lilac")
    shoe(p, 36, 60, 30, "berry")
    p.ellipse(76, 36, 19, 6, "lemon", 2.5)
    p.path("M64,36 Q64,12 76,12 Q88,12 88,36 Z", "lemon", 2.5)
    p.path("M64,29 Q76,34 88,29 V36 Q76,40 64,36 Z", "cherry", 2)


def tail_hat(p):
    p.limb("M10,58 Q40,56 50,40 Q58,26 70,34", "rose", 9)
    p.ellipse(74, 30, 14, 4.5, "grape", 2.5)
    p.rect(66, 6, 16, 24, 3, "grape", 2.5)
    p.rect(66, 22, 16, 5, 1, "lemon", 2)
    sparkle(p, 40, 14, 7)


def mirror(p):
    p.line("M48,52 V60", 5)
    p.path("M34,62 Q48,54 62,62 Z", "gold", 2.5)
    p.ellipse(48, 28, 20, 26, "gold")
    p.ellipse(48, 28, 14, 20, "sky", 2.5)
    p.shine("M40,20 q2,-6 7,-8")
    p.shine("M42,32 l10,-10")
    sparkle(p, 12, 16, 7)
    sparkle(p, 84, 42, 7, "pink")


def sparkly_dress(p):
    p.path(dress_d(48, 4, 58), "rose")
    for x, y in ((40, 40), (54, 48), (48, 30), (60, 38)):
        p.circle(x, y, 2.2, fill="#FFFFFF", width=0)
    sparkle(p, 16, 16, 9)
    sparkle(p, 82, 14, 7)
    sparkle(p, 84, 48, 8)
    sparkle(p, 12, 50, 6)


def pink_shoes(p):
    shoe(p, 6, 50, 42, "pink")
    shoe(p, 48, 60, 42, "pink")
    p.path(heart_d(30, 14, 6), "berry", 2)
    sparkle(p, 76, 14, 7)


def gold_star(p):
    p.path(star_d(48, 34, 30, 15), "gold")
    for x in (40, 56):
        p.circle(x, 32, 2.5, fill=PLUM, width=0)
    p.line("M42,40 q6,5 12,0", 2.5)
    sparkle(p, 10, 14, 7, "pink")
    sparkle(p, 86, 52, 7, "sky")


PICTURES = {
    "dancing-ears": (dancing_ears, "two bunny ears dancing to music"),
    "megaphone": (megaphone, "a megaphone calling out big news"),
    "baby": (baby_picture, "a sleepy baby in a blanket"),
    "kind-heart": (kind_heart, "a heart with a little crown: the kind queen"),
    "palace": (palace, "a golden palace with towers and a flag"),
    "ear-and-baby": (ear_and_baby, "a bunny ear beside a tiny baby"),
    "crown": (crown_picture, "a gold crown with gems"),
    "flags": (flags, "parade flags on a string"),
    "drum-flowers": (drum_flowers, "a parade drum with its sticks and two flowers"),
    "smile": (smile, "a big smiling face"),
    "phone-ringing": (phone_ringing, "a ringing telephone handset"),
    "push-ups": (push_ups, "the bear doing a push-up"),
    "tummy": (tummy, "the bear's round fluffy tummy"),
    "dumbbell": (dumbbell, "a dumbbell"),
    "gym": (gym, "the gym, with a dumbbell on its wall"),
    "trampoline": (trampoline, "a ball jumping high over a trampoline"),
    "ball": (ball, "a bouncy ball bouncing"),
    "cat-stretch": (cat_stretch, "a cat stretching"),
    "music": (music, "music notes"),
    "happy-feet": (happy_feet, "two happy feet"),
    "bow": (bow, "a fancy pink bow"),
    "balloons": (balloons, "three party balloons"),
    "hanger": (hanger, "an empty clothes hanger"),
    "shopping-bag": (shopping_bag, "a shopping bag with a heart"),
    "dress-shoe-hat": (dress_shoe_hat, "a dress, a shoe and a hat"),
    "tail-hat": (tail_hat, "a cat's tail wearing a little top hat"),
    "mirror": (mirror, "a mirror to try things on"),
    "sparkly-dress": (sparkly_dress, "a sparkly dress"),
    "pink-shoes": (pink_shoes, "a pair of pink shoes"),
    "star": (gold_star, "a smiling gold star"),
}


def file_name(name):
    return f"picture-{name}.svg"


def symbol_name(name):
    """The art symbol of a picture: picture-drum-flowers is PictureDrumFlowers."""
    return "Picture" + "".join(part.capitalize() for part in name.split("-"))


def write_pictures():
    for name, (draw, what) in PICTURES.items():
        p = Pic()
        draw(p)
        with open(os.path.join(HERE, file_name(name)), "w", encoding="utf-8") as f:
            f.write(p.svg(f"A chat bubble's picture, \"{name}\": {what}."))


if __name__ == "__main__":
    write_pictures()
