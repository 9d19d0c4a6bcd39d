"""The wardrobe's items, drawn on the dress-up heroine's skeleton (picture box 200 x 420,
ground point at (100, 410), scale 1): frame n of each part clip is item n, in place."""

from heroine import Figure, joints, pose, BASE, SKIN
from svg import (PLUM, WHITE, CREAM, SUNSHINE, SPORT_BLUE, GRASS, CORAL, SKY, LEMON, TANGERINE, GRAPE,
                 capsule, dark, light, rounded_rect)

BOX_W, BOX_H = 200, 420
GROUND = (100, 410)
STANDING = pose()
J = joints(STANDING)


def at(p):
    return GROUND[0] + p[0], GROUND[1] + p[1]


NECK = at(J["neck"])
HEAD = at(J["head"])
PELVIS = at(J["pelvis"])
ANKLES = [at(leg[2]) for leg in J["legs"]]
EARS = [(HEAD[0] - 42, HEAD[1] + 4), (HEAD[0] + 42, HEAD[1] + 4)]


def body_without_arms(d):
    """The heroine in her light vest and shorts, arms left out (they are drawn over the dress)."""
    arms_down = pose(arms=[(0, 0), (0, 0)])
    f = Figure(d, 1, *GROUND)
    svg, _ = f.draw(arms_down, BASE)
    return svg


def arms(d):
    f = Figure(d, 1, *GROUND)
    out = []
    for shoulder, elbow, hand in J["arms"]:
        out.append(f.chain([shoulder, elbow, hand], 16, SKIN))
        hx, hy = f.at(hand)
        out.append('<circle cx="%.1f" cy="%.1f" r="11" fill="%s"/>' % (hx, hy, SKIN))
    return out


# ---- dresses -------------------------------------------------------------------------------

def pattern(kind, color, x0, y0, x1, y1):
    out = []
    if kind == "dots":
        for i, y in enumerate(range(int(y0) + 14, int(y1) - 6, 22)):
            for x in range(int(x0) + 12 + (i % 2) * 11, int(x1) - 6, 22):
                out.append('<circle cx="%d" cy="%d" r="4" fill="%s" stroke="none"/>' % (x, y, color))
    elif kind == "stripes":
        for y in range(int(y0) + 16, int(y1) - 4, 18):
            out.append('<rect x="%d" y="%d" width="%d" height="6" fill="%s" stroke="none"/>' % (x0, y, x1 - x0, color))
    elif kind == "stars":
        for i, y in enumerate(range(int(y0) + 20, int(y1) - 8, 30)):
            for x in range(int(x0) + 16 + (i % 2) * 14, int(x1) - 10, 28):
                out.append(star(x, y, 7, color))
    elif kind == "hearts":
        for i, y in enumerate(range(int(y0) + 18, int(y1) - 8, 28)):
            for x in range(int(x0) + 16 + (i % 2) * 13, int(x1) - 10, 26):
                out.append(heart(x, y, 6, color))
    return out


def star(x, y, r, color, stroke=False):
    import math
    p = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        a = math.pi * k / 5 - math.pi / 2
        p.append("%.1f,%.1f" % (x + rr * math.cos(a), y + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s" %s/>' % (" ".join(p), color, 'stroke-width="2"' if stroke else 'stroke="none"')


def heart(x, y, r, color, stroke=False):
    return ('<path d="M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" fill="%s" %s/>'
            % (x, y + r, x - r * 2, y - r * 0.2, x - r * 0.8, y - r * 1.6, x, y - r * 0.5,
               x + r * 0.8, y - r * 1.6, x + r * 2, y - r * 0.2, x, y + r, color, 'stroke-width="2"' if stroke else 'stroke="none"'))


def dress_item(d, color, hem, flare, sleeves, pat, accent, clip_id):
    nx, ny = NECK
    top, waist = ny + 6, ny + 62
    half_top, half_waist = 26, 22
    hem_half = 30 + flare
    body = ("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
            % (nx - half_top, top, nx, top + 14, nx + half_top, top,
               nx + half_waist, waist, nx + hem_half * 0.8, (waist + hem) / 2, nx + hem_half, hem,
               nx - hem_half, hem, nx - hem_half * 0.8, (waist + hem) / 2, nx - half_waist, waist))
    out = []
    if sleeves:
        for side in (-1, 1):
            out.append('<ellipse cx="%.1f" cy="%.1f" rx="15" ry="13" fill="%s"/>' % (nx + side * 30, top + 10, d.grad(color)))
    out.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, body))
    out.append('<path d="%s" fill="%s"/>' % (body, d.grad(color, 0.35, 0.15)))
    out.append('<g clip-path="url(#%s)">' % clip_id)
    out += pattern(pat, accent, nx - hem_half, top, nx + hem_half, hem)
    out.append('</g>')
    out.append('<path d="%s" fill="none"/>' % body)
    out.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" stroke-width="7" stroke="%s"/>' % (nx - half_waist - 1, waist, nx + half_waist + 1, waist, PLUM))
    out.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" stroke-width="3" stroke="%s"/>' % (nx - half_waist, waist, nx + half_waist, waist, accent))
    return out


DRESSES = [  # colour, hem, flare, sleeves, pattern, accent
    (CORAL, 300, 22, True, "dots", WHITE),
    (SPORT_BLUE, 290, 14, False, "stripes", SKY),
    (SUNSHINE, 310, 30, True, "stars", WHITE),
    (GRASS, 300, 18, False, "hearts", WHITE),
    (GRAPE, 320, 36, True, "plain", LEMON),
    ("#FF8FAB", 296, 40, False, "dots", "#FFFFFF"),
    (TANGERINE, 305, 20, True, "stripes", LEMON),
    (SKY, 330, 26, False, "stars", WHITE),
    ("#E84A5F", 300, 30, True, "hearts", "#FFD6DE"),
    (WHITE, 310, 24, True, "dots", CORAL),
    (LEMON, 296, 34, False, "plain", GRASS),
]


# ---- headdresses ---------------------------------------------------------------------------

def headdress_item(d, n):
    hx, hy = HEAD
    top = hy - 46
    if n == 1:  # sport cap
        return ['<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (hx - 44, hy - 12, hx, hy - 80, hx + 44, hy - 12, d.grad(CORAL)),
                '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (
                    hx - 10, hy - 16, hx + 40, hy - 30, hx + 72, hy - 8, hx + 30, hy - 4, hx - 10, hy - 16, d.grad(SPORT_BLUE)),
                '<circle cx="%.1f" cy="%.1f" r="6" fill="%s"/>' % (hx, hy - 50, SUNSHINE)]
    if n == 2:  # big bow
        cx, cy = hx + 22, top + 4
        return ['<path d="M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (cx, cy, cx - 34, cy - 22, cx - 40, cy + 4, cx - 32, cy + 22, d.grad("#FF8FAB")),
                '<path d="M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (cx, cy, cx + 34, cy - 22, cx + 40, cy + 4, cx + 32, cy + 22, d.grad("#FF8FAB")),
                '<circle cx="%.1f" cy="%.1f" r="9" fill="%s"/>' % (cx, cy, d.grad(CORAL))]
    if n == 3:  # flower crown
        out = ['<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke-width="6" stroke="%s"/>' % (hx - 44, hy - 14, hx, hy - 64, hx + 44, hy - 14, GRASS)]
        for i, c in enumerate([CORAL, SUNSHINE, "#FF8FAB", SKY, SUNSHINE, CORAL, GRAPE]):
            t = i / 6
            x = hx - 42 + 84 * t
            y = hy - 14 - 44 * (1 - (2 * t - 1) ** 2) * 0.9
            out.append('<circle cx="%.1f" cy="%.1f" r="9" fill="%s"/><circle cx="%.1f" cy="%.1f" r="3" fill="%s" stroke="none"/>' % (x, y, c, x, y, LEMON))
        return out
    if n == 4:  # sweat band
        return ['<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (
                    hx - 44, hy - 8, hx, hy - 44, hx + 44, hy - 8, hx + 42, hy - 22, hx, hy - 60, hx - 42, hy - 22, d.grad(SPORT_BLUE)),
                '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="#FFFFFF" stroke-width="4"/>' % (hx - 40, hy - 17, hx, hy - 51, hx + 40, hy - 17)]
    if n == 5:  # tiara
        out = ['<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (
            hx - 34, top + 12, hx - 30, top - 8, hx - 14, top + 2, hx, top - 22, hx + 14, top + 2, hx + 30, top - 8, hx + 34, top + 12,
            hx, top + 2, hx - 34, top + 12, d.grad("#F4B400", 0.45, 0.1))]
        out.append('<circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>' % (hx, top - 6, CORAL))
        return out
    if n == 6:  # sun hat
        return ['<ellipse cx="%.1f" cy="%.1f" rx="74" ry="16" fill="%s"/>' % (hx, hy - 26, d.grad(LEMON)),
                '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (hx - 38, hy - 30, hx, hy - 100, hx + 38, hy - 30, d.grad(LEMON)),
                '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke-width="7" stroke="%s"/>' % (hx - 38, hy - 32, hx, hy - 44, hx + 38, hy - 32, CORAL),
                '<circle cx="%.1f" cy="%.1f" r="8" fill="%s"/>' % (hx + 30, hy - 38, GRASS)]
    # 7: bunny-ear headband
    return ['<ellipse cx="%.1f" cy="%.1f" rx="11" ry="30" fill="%s" transform="rotate(-14 %.1f %.1f)"/>' % (hx - 18, top - 26, d.grad(WHITE, 0, 0.1), hx - 18, top - 26),
            '<ellipse cx="%.1f" cy="%.1f" rx="11" ry="30" fill="%s" transform="rotate(14 %.1f %.1f)"/>' % (hx + 18, top - 26, d.grad(WHITE, 0, 0.1), hx + 18, top - 26),
            '<ellipse cx="%.1f" cy="%.1f" rx="5" ry="20" fill="#FF8FAB" stroke="none" transform="rotate(-14 %.1f %.1f)"/>' % (hx - 18, top - 26, hx - 18, top - 26),
            '<ellipse cx="%.1f" cy="%.1f" rx="5" ry="20" fill="#FF8FAB" stroke="none" transform="rotate(14 %.1f %.1f)"/>' % (hx + 18, top - 26, hx + 18, top - 26),
            '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke-width="9" stroke="%s"/>' % (hx - 44, hy - 6, hx, hy - 64, hx + 44, hy - 6, PLUM),
            '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke-width="4" stroke="%s"/>' % (hx - 44, hy - 6, hx, hy - 64, hx + 44, hy - 6, "#FF8FAB")]


# ---- earrings ------------------------------------------------------------------------------

def earring_item(d, n):
    out = []
    for ex, ey in EARS:
        y = ey + 8
        if n == 1:
            out.append('<circle cx="%.1f" cy="%.1f" r="5" fill="%s" stroke-width="2"/>' % (ex, y, SKY))
        elif n == 2:
            out.append('<circle cx="%.1f" cy="%.1f" r="9" fill="none" stroke-width="6"/><circle cx="%.1f" cy="%.1f" r="9" fill="none" stroke="#F4B400" stroke-width="3"/>' % (ex, y + 8, ex, y + 8))
        elif n == 3:
            out.append(heart(ex, y + 8, 6, CORAL, True))
        elif n == 4:
            out.append(star(ex, y + 9, 10, SUNSHINE, True))
        elif n == 5:
            out.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" stroke-width="2"/><path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s" stroke-width="2"/>'
                       % (ex, y, ex, y + 6, ex, y + 6, ex + 8, y + 18, ex, y + 22, ex - 8, y + 18, ex, y + 6, GRASS))
        elif n == 6:
            out.append('<circle cx="%.1f" cy="%.1f" r="5" fill="#FFFFFF" stroke-width="2"/><circle cx="%.1f" cy="%.1f" r="7" fill="#FFFFFF" stroke-width="2"/>' % (ex, y, ex, y + 12))
        else:
            out.append('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke-width="2" stroke="%s"/>'
                       % (ex, y, ex - 6, y + 8, ex - 6, y + 14, ex, y, ex + 6, y + 8, ex + 6, y + 14, GRASS))
            out.append('<circle cx="%.1f" cy="%.1f" r="5" fill="#E63946" stroke-width="2"/><circle cx="%.1f" cy="%.1f" r="5" fill="#E63946" stroke-width="2"/>' % (ex - 6, y + 17, ex + 6, y + 17))
    return out


# ---- shoes ---------------------------------------------------------------------------------

SHOES = [  # colour, kind
    (WHITE, "sneaker"), (CORAL, "flat"), (TANGERINE, "boot"), (GRAPE, "sandal"), ("#E84A5F", "flat"), (SPORT_BLUE, "sneaker")]


def shoe_item(d, n):
    color, kind = SHOES[n - 1]
    out = []
    for side, (ax, ay) in zip((-1, 1), ANKLES):
        tx = ax + side * 10
        if kind == "boot":
            out.append('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z" fill="%s"/>' % (
                ax - 12, ay - 40, ax + 12, ay - 40, ax + 12 + side * 4, ay, tx + side * 14, ay + 2, tx + side * 12, ay + 12, ax - side * 14, ay + 12, d.grad(color)))
        elif kind == "sandal":
            out.append('<ellipse cx="%.1f" cy="%.1f" rx="15" ry="8" fill="%s"/>' % (tx, ay + 4, SKIN))
            out.append('<rect x="%.1f" y="%.1f" width="32" height="6" rx="3" fill="%s"/>' % (tx - 16, ay + 8, d.grad(color)))
            out.append('<path d="M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f" fill="none" stroke="%s" stroke-width="4"/>' % (tx - 10, ay + 8, tx + 4, ay - 4, tx + 10, ay + 8, tx - 4, ay - 4, color))
        else:
            h = 14 if kind == "sneaker" else 10
            out.append('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z" fill="%s"/>' % (
                ax - side * 13, ay - h + 4, tx, ay - h - 6, tx + side * 18, ay + 4, tx + side * 20, ay + 12, tx, ay + 12, ax - side * 14, ay + 12, d.grad(color, 0.2, 0.15)))
            if kind == "sneaker":
                out.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" stroke="%s" stroke-width="4"/>' % (ax - side * 12, ay + 8, tx + side * 18, ay + 8, CORAL if color == WHITE else WHITE))
            else:
                out.append('<circle cx="%.1f" cy="%.1f" r="4" fill="%s" stroke-width="2"/>' % (tx, ay - 4, LEMON))
    return out


CATEGORIES = {  # category: (items, thumbnail crop in hero coordinates x, y, w, h, card colour)
    "dress": (len(DRESSES), (38, 142, 124, 196), CREAM),
    "headdress": (7, (20, 0, 160, 120), "#E6F7FF"),
    "earrings": (7, (46, 90, 108, 56), "#FFF0F5"),
    "shoes": (6, (54, 360, 92, 62), "#EAFBF3"),
}


def item(d, category, n):
    if category == "dress":
        c, hem, flare, sleeves, pat, acc = DRESSES[n - 1]
        return dress_item(d, c, hem, flare, sleeves, pat, acc, "cut%d" % n)
    if category == "headdress":
        return headdress_item(d, n)
    if category == "earrings":
        return earring_item(d, n)
    return shoe_item(d, n)
