"""The heroine in her own coordinates: origin between her feet, y up is negative, her head at
about y -395, her top at y -445 with a hat. Every part item is drawn in these coordinates, so
frame k of each part clip sits in place on the one skeleton."""

import math

from svgkit import (PLUM, ROSE, LILAC, PEARL, BERRY, SKY, MINT, LEMON, TANGERINE, GRAPE, GOLD, CREAM,
                    SKIN, SKIN_DARK, light, dark, num, pts, path, poly, circle, ellipse, rect, line, group,
                    star_points, heart_path, style)

# The skeleton: shoulder and hand centres of her arm on the picture's right (the left one mirrors).
SHOULDER = (40.0, -258.0)
HAND = (63.0, -152.0)
EAR = (54.0, -332.0)
EYE = (20.0, -338.0)
HEAD = (0.0, -342.0, 55.0, 53.0)


def arm_point(t, side=1):
    x = SHOULDER[0] + (HAND[0] - SHOULDER[0]) * t
    y = SHOULDER[1] + (HAND[1] - SHOULDER[1]) * t
    return (x * side, y)


ARM_DIR = (HAND[0] - SHOULDER[0], HAND[1] - SHOULDER[1])
ARM_LEN = math.hypot(*ARM_DIR)
ARM_ANGLE = math.degrees(math.atan2(ARM_DIR[0], ARM_DIR[1]))  # away from straight down


def mirror_d(points):
    """A closed polygon path over points on the right, continued through their mirror."""
    right = list(points)
    left = [(-x, y) for x, y in reversed(right)]
    return "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in right + left) + " Z"


# ---------------------------------------------------------------- the body


def body(doc):
    skin = doc.grad(SKIN, 0.3)
    out = []
    for side in (-1, 1):  # arms first: the torso covers their tops
        sx, sy = SHOULDER[0] * side, SHOULDER[1]
        hx, hy = HAND[0] * side, HAND[1]
        out.append(line(sx, sy, hx, hy, PLUM, 25))
        out.append(line(sx, sy, hx, hy, SKIN, 19))
        out.append(circle(hx + 1 * side, hy + 4, 11, skin))
    for side in (-1, 1):
        out.append(path("M%s,-170 L%s,-170 L%s,-22 Q%s,-14 %s,-22 Z" % (
            num(-33 * side), num(-6 * side), num(-9 * side), num(-18 * side), num(-27 * side)), skin))
    out.append(path("M-38,-270 Q-45,-260 -40,-240 L-30,-200 Q-37,-182 -36,-164 L36,-164 Q37,-182 30,-200 "
                    "L40,-240 Q45,-260 38,-270 Q20,-277 0,-277 Q-20,-277 -38,-270 Z", skin))
    out.append(rect(-10, -298, 20, 30, 6, SKIN, 3))
    for side in (-1, 1):
        out.append(circle(EAR[0] * side, EAR[1], 11, skin))
        out.append(path("M%s,-336 Q%s,-330 %s,-326" % (num(52 * side), num(57 * side), num(53 * side)),
                        "none", 2, stroke=SKIN_DARK))
    hx, hy, rx, ry = HEAD
    out.append(ellipse(hx, hy, rx, ry, doc.radial(light(SKIN, 0.25), SKIN)))
    out.append(face())
    return "\n".join(out)


def face():
    out = []
    for side in (-1, 1):
        ex, ey = EYE[0] * side, EYE[1]
        out.append(ellipse(ex, ey, 8, 10.5, PLUM, 0))
        out.append(circle(ex - 2.5, ey - 4, 3.2, PEARL, 0))
        out.append(circle(ex + 3, ey + 4, 1.5, PEARL, 0))
        out.append(path("M%s,-357 Q%s,-361 %s,-357" % (num(ex - 7), num(ex), num(ex + 7)), "none", 2.5))
        out.append(ellipse(33 * side, -318, 9, 5.5, ROSE, 0, extra=' fill-opacity="0.6"'))
    out.append(path("M-3,-325 Q0,-322 3,-325", "none", 2))
    out.append(path("M-12,-314 Q0,-298 12,-314 Q0,-309 -12,-314 Z", BERRY, 2.5))
    return "\n".join(out)


# ---------------------------------------------------------------- patterns


def clipped(doc, uid, shape_d, fill, patterns, sw=3):
    """A shape filled, a pattern clipped to it, and its outline drawn over both."""
    doc.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (uid, shape_d))
    out = [path(shape_d, fill, 0)]
    if patterns:
        out.append(group(patterns, clip=uid))
    out.append(path(shape_d, "none", sw))
    return "\n".join(out)


def pattern(kind, color, box):
    x0, y0, x1, y1 = box
    out = []
    if kind == "dots":
        for j, y in enumerate(range(int(y0), int(y1), 16)):
            for x in range(int(x0) + (8 if j % 2 else 0), int(x1), 16):
                out.append(circle(x, y, 3.6, color, 0))
    elif kind == "stripes":
        for y in range(int(y0) + 6, int(y1), 18):
            out.append(rect(x0, y, x1 - x0, 7, 0, color, 0))
    elif kind == "hearts":
        for j, y in enumerate(range(int(y0) + 8, int(y1), 22)):
            for x in range(int(x0) + (11 if j % 2 else 0), int(x1), 22):
                out.append(path(heart_path(x, y, 5), color, 0))
    elif kind == "stars":
        for j, y in enumerate(range(int(y0) + 8, int(y1), 24)):
            for x in range(int(x0) + (12 if j % 2 else 0), int(x1), 24):
                out.append(poly(star_points(x, y, 6), color, 0))
    elif kind == "flowers":
        for j, y in enumerate(range(int(y0) + 10, int(y1), 26)):
            for x in range(int(x0) + (13 if j % 2 else 0), int(x1), 26):
                for a in range(0, 360, 72):
                    r = math.radians(a)
                    out.append(circle(x + 4 * math.cos(r), y + 4 * math.sin(r), 3.3, color, 0))
                out.append(circle(x, y, 2.6, LEMON, 0))
    elif kind == "hem":
        out.append(rect(x0, y1 - 16, x1 - x0, 7, 0, color, 0))
        out.append(rect(x0, y1 - 30, x1 - x0, 4, 0, color, 0))
    return out


def bow(x, y, s, color, sw=2.5):
    return "\n".join([
        path("M%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (x, y, x - 2 * s, y - 1.2 * s, x - 2 * s, y + 1.2 * s)),
             color, sw),
        path("M%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (x, y, x + 2 * s, y - 1.2 * s, x + 2 * s, y + 1.2 * s)),
             color, sw),
        circle(x, y, 0.7 * s, light(color, 0.3), sw)])


# ---------------------------------------------------------------- dresses

BODICE = "M-20,-274 Q0,-256 20,-274 L38,-268 Q41,-252 33,-240 L28,-202"
BODICE_BACK = "L-28,-202 L-33,-240 Q-41,-252 -38,-268 Z"
STRAPS = "M-24,-252 Q0,-240 24,-252 L27,-274 L34,-274 L33,-240 L28,-202"
STRAPS_BACK = "L-28,-202 L-33,-240 L-34,-274 L-27,-274 L-24,-252 Z"


def dress_shape(kind):
    top, back = (STRAPS, STRAPS_BACK) if kind == "sundress" else (BODICE, BODICE_BACK)
    hw, hy = {"aline": (58, -112), "puffy": (72, -118), "tiered": (64, -110), "sundress": (60, -108),
              "party": (70, -114)}[kind]
    skirt = " C40,-175 %s,-146 %s,%s Q0,%s %s,%s C%s,-146 -40,-175 -28,-202" % (
        num(hw - 8), num(hw), num(hy), num(hy + 12), num(-hw), num(hy), num(-(hw - 8)))
    # the skirt's left side returns to the left waist, so the bodice closes from there
    return top + skirt + " " + back.replace("L-28,-202 ", "", 1)


def dress(doc, uid, v):
    kind, color, pat, pcolor, extra = v
    d = dress_shape(kind)
    pats = pattern(pat, pcolor, (-80, -280, 80, -100)) if pat else []
    if kind == "tiered":
        for y in (-170, -140):
            hw = 30 + (y + 200) * 0.9
            pats.append(path("M%s,%s " % (num(-hw - 20), num(y)) + " ".join(
                "Q%s,%s %s,%s" % (num(x + 7), num(y + 9), num(x + 14), num(y))
                for x in range(int(-hw - 20), int(hw + 20), 14)), "none", 2.5, stroke=dark(color, 0.35)))
    out = [clipped(doc, uid, d, doc.grad(color), pats)]
    if extra == "belt":
        out.append(path("M-29,-206 L29,-206 L30,-196 L-30,-196 Z", dark(color, 0.3), 2.5))
        out.append(bow(0, -201, 7, BERRY))
    elif extra == "sash":
        out.append(path("M-30,-208 L30,-208 L31,-194 L-31,-194 Z", BERRY, 2.5))
        out.append(bow(14, -201, 8, BERRY))
    elif extra == "collar":
        out.append(path("M-20,-274 Q-12,-258 0,-262 Q12,-258 20,-274 Q0,-268 -20,-274 Z", PEARL, 2.5))
    elif extra == "sparkle":
        for x, y, r in ((-30, -150, 7), (22, -165, 6), (-8, -128, 6), (38, -128, 5), (4, -232, 6)):
            out.append(poly(star_points(x, y, r), LEMON, 2))
    elif extra == "flower":
        for a in range(0, 360, 60):
            r = math.radians(a)
            out.append(circle(-16 + 6 * math.cos(r), -230 + 6 * math.sin(r), 5, PEARL, 2))
        out.append(circle(-16, -230, 4, LEMON, 2))
    return "\n".join(out)


DRESSES = {  # frame: (shape, colour, pattern, pattern colour, detail)
    1: ("aline", SKY, None, None, "collar"),
    2: ("aline", ROSE, "dots", PEARL, "belt"),
    3: ("tiered", LILAC, None, None, None),
    4: ("puffy", BERRY, None, None, "sparkle"),
    5: ("sundress", LEMON, "flowers", PEARL, None),
    6: ("aline", MINT, "stripes", PEARL, "belt"),
    7: ("party", SKY, "hearts", ROSE, "sash"),
    8: ("puffy", PEARL, "stars", LILAC, "sash"),
}

# ---------------------------------------------------------------- tops


def sleeve_points(t_end, width=13):
    ux, uy = ARM_DIR[0] / ARM_LEN, ARM_DIR[1] / ARM_LEN
    cx, cy = arm_point(t_end)
    px, py = uy, -ux  # across the arm
    return (cx + px * width, cy + py * width), (cx - px * width, cy - py * width)


def top_shape(kind):
    hem = -168 if kind != "peplum" else -160
    if kind == "tank":
        return ("M-22,-256 Q0,-244 22,-256 L26,-274 L34,-274 L36,-236 L36,%d Q0,%d -36,%d L-36,-236 "
                "L-34,-274 L-26,-274 Z" % (hem, hem + 6, hem))
    t = {"tee": 0.3, "blouse": 0.32, "sweater": 0.86, "peplum": 0.26}[kind]
    outer, inner = sleeve_points(t)
    if kind == "peplum":
        side = "L34,-200 L46,%d Q0,%d -46,%d L-34,-200" % (hem, hem + 8, hem)
    else:
        side = "L36,%d Q0,%d -36,%d" % (hem, hem + 6, hem)
    return ("M-20,-274 Q0,-258 20,-274 L40,-270 L%s,%s L%s,%s L35,-222 %s L%s,%s L%s,%s L-40,-270 Z" % (
        num(outer[0]), num(outer[1]), num(inner[0]), num(inner[1]), side,
        num(-inner[0]), num(inner[1]), num(-outer[0]), num(outer[1])))


def top(doc, uid, v):
    kind, color, pat, pcolor, extra = v
    d = top_shape(kind)
    pats = pattern(pat, pcolor, (-80, -280, 80, -155)) if pat else []
    out = [clipped(doc, uid, d, doc.grad(color), pats)]
    if extra == "heart":
        out.append(path(heart_path(0, -226, 9), BERRY, 2.5))
    elif extra == "star":
        out.append(poly(star_points(0, -222, 13), LEMON, 2.5))
    elif extra == "collar":
        out.append(path("M-20,-274 Q-12,-256 0,-261 Q12,-256 20,-274 Q0,-267 -20,-274 Z", PEARL, 2.5))
        for y in (-248, -230, -212, -194):
            out.append(circle(0, y, 2.6, PEARL, 1.5))
    elif extra == "bow":
        out.append(bow(0, -262, 8, BERRY))
    elif extra == "pocket":
        out.append(path("M-16,-210 L16,-210 L16,-190 Q0,-184 -16,-190 Z", light(color, 0.35), 2.5))
    return "\n".join(out)


TOPS = {
    1: ("tee", PEARL, None, None, "heart"),
    2: ("tee", ROSE, None, None, "star"),
    3: ("tank", LILAC, "stripes", PEARL, None),
    4: ("blouse", LEMON, None, None, "collar"),
    5: ("sweater", BERRY, "dots", ROSE, None),
    6: ("peplum", MINT, None, None, "bow"),
    7: ("sweater", SKY, None, None, "pocket"),
}

# ---------------------------------------------------------------- bottoms

BOTTOM_SHAPES = {
    "skirt": "M-31,-206 L31,-206 C40,-172 50,-142 56,-114 Q0,-104 -56,-114 C-50,-142 -40,-172 -31,-206 Z",
    "shorts": "M-32,-206 L32,-206 L39,-140 L5,-137 L0,-162 L-5,-137 L-39,-140 Z",
    "trousers": "M-32,-206 L32,-206 L35,-28 L6,-28 L1,-158 L-1,-158 L-6,-28 L-35,-28 Z",
    "tutu": "M-31,-206 L31,-206 L48,-178 L70,-160 L60,-150 L66,-138 L44,-140 L36,-128 L18,-136 L0,-126 "
            "L-18,-136 L-36,-128 L-44,-140 L-66,-138 L-60,-150 L-70,-160 L-48,-178 Z",
    "capri": "M-32,-206 L32,-206 L34,-70 L6,-70 L1,-158 L-1,-158 L-6,-70 L-34,-70 Z",
}


def bottom(doc, uid, v):
    kind, color, pat, pcolor, extra = v
    pats = pattern(pat, pcolor, (-80, -210, 80, -20)) if pat else []
    if extra == "pleats":
        for x in (-36, -18, 0, 18, 36):
            pats.append(line(x * 0.6, -200, x * 1.25, -108, dark(color, 0.3), 2.5))
    if extra == "cuffs":
        for s in (-1, 1):
            pats.append(rect(min(s * 6, s * 35), -44, 29, 16, 0, light(color, 0.35), 0))
    if extra == "layers":
        pats.append(path("M-70,-160 L-48,-168 L-30,-156 L-12,-166 L6,-154 L24,-166 L44,-156 L70,-160",
                         "none", 2.5, stroke=light(color, 0.5)))
    out = [clipped(doc, uid, BOTTOM_SHAPES[kind], doc.grad(color), pats)]
    out.append(path("M-31,-206 L31,-206 L31,-198 L-31,-198 Z", dark(color, 0.2), 2.5))
    return "\n".join(out)


BOTTOMS = {
    1: ("skirt", SKY, None, None, "pleats"),
    2: ("skirt", ROSE, "hearts", PEARL, None),
    3: ("trousers", LILAC, None, None, "cuffs"),
    4: ("shorts", LEMON, "stripes", PEARL, None),
    5: ("tutu", BERRY, None, None, "layers"),
    6: ("capri", MINT, "dots", PEARL, None),
    7: ("trousers", "#5B8FD9", None, None, "cuffs"),
}

# ---------------------------------------------------------------- shoes (one shoe, at its foot's centre)

FEET = ((-18.0, 0.0), (18.0, 0.0))


def shoe(doc, v, side):
    kind, color, accent = v
    g = doc.grad(color)
    s = side  # 1 for the right foot: toes point a little outward
    out = []
    if kind == "boot":
        out.append(path("M-13,-62 L13,-62 L14,-18 Q%s,-2 %s,0 L%s,0 Q%s,-4 -14,-18 Z" % (
            num(20 * s), num(16 * s), num(-14 * s), num(-17 * s)), g))
        out.append(path("M-13,-62 L13,-62 L13,-54 L-13,-54 Z", accent, 2))
        out.append(circle(0, -40, 3.5, accent, 1.5))
    else:
        out.append(path("M-15,-20 Q-19,-4 -15,0 L15,0 Q19,-4 15,-20 Q0,-26 -15,-20 Z", g))
    if kind == "sneaker":
        out.append(path("M-17,-7 L17,-7 L16,0 L-16,0 Z", PEARL, 2))
        for y in (-17, -12):
            out.append(line(-6, y, 6, y, accent, 2.5))
    elif kind == "flat":
        out.append(bow(0, -17, 5, accent, 2))
    elif kind == "maryjane":
        out.append(path("M-15,-16 L15,-16", "none", 4, stroke=accent))
        out.append(circle(9 * s, -16, 3, PEARL, 1.5))
    elif kind == "sandal":
        for x in (-8, 0, 8):
            out.append(circle(x, -19, 3.6, SKIN, 1.5))
        out.append(path("M-15,-12 L15,-12", "none", 5, stroke=accent))
        for a in range(0, 360, 72):
            r = math.radians(a)
            out.append(circle(5 * s + 4 * math.cos(r), -12 + 4 * math.sin(r), 3, PEARL, 1.2))
    return "\n".join(out)


SHOES = {
    1: ("sneaker", PEARL, SKY),
    2: ("sneaker", ROSE, PEARL), 3: ("sneaker", MINT, BERRY), 4: ("sneaker", LEMON, GRAPE),
    5: ("flat", BERRY, PEARL), 6: ("flat", LILAC, ROSE), 7: ("flat", SKY, LEMON),
    8: ("boot", ROSE, PEARL), 9: ("boot", "#A0673F", LEMON), 10: ("boot", PEARL, BERRY),
    11: ("maryjane", "#E84A5F", LEMON), 12: ("maryjane", GRAPE, PEARL), 13: ("maryjane", GOLD, BERRY),
    14: ("sandal", TANGERINE, ROSE), 15: ("sandal", LILAC, MINT), 16: ("sandal", MINT, LEMON),
}

# ---------------------------------------------------------------- bracelet (at its wrist, across the arm)

WRIST = arm_point(0.8, 1)


def bracelet(doc, v):
    kind, color = v
    out = []
    if kind == "bangle":
        out.append(rect(-13, -4, 26, 9, 4.5, doc.grad(color), 2))
        out.append(circle(0, 0.5, 2.4, PEARL, 0))
    elif kind in ("beads", "rainbow"):
        cols = [color] * 5 if kind == "beads" else [BERRY, TANGERINE, LEMON, MINT, LILAC]
        for i, x in enumerate((-12, -6, 0, 6, 12)):
            out.append(circle(x, 0, 4.4, cols[i], 1.6))
    elif kind == "heart":
        out.append(rect(-13, -3, 26, 6, 3, doc.grad(color), 2))
        out.append(path(heart_path(0, 8, 6), BERRY, 2))
    elif kind == "star":
        out.append(rect(-13, -3, 26, 6, 3, doc.grad(color), 2))
        out.append(poly(star_points(0, 9, 8), LEMON, 2))
    return "\n".join(out)


BRACELETS = {2: ("bangle", GOLD), 3: ("beads", PEARL), 4: ("rainbow", None), 5: ("heart", ROSE),
             6: ("star", LILAC)}

# ---------------------------------------------------------------- beads (necklaces)


def necklace_curve(n, drop=18, half=20, y=-272):
    """n points along her neckline, from shoulder to shoulder."""
    out = []
    for i in range(n):
        t = i / (n - 1)
        x = -half + 2 * half * t
        out.append((x, y + drop * (1 - (2 * t - 1) ** 2)))
    return out


def beads(doc, v):
    kind, color = v
    out = []
    if kind == "pearls":
        for x, y in necklace_curve(9):
            out.append(circle(x, y, 3.6, doc.radial(PEARL, "#E6DDF5"), 1.5))
    elif kind == "chunky":
        cols = [color, PEARL]
        for i, (x, y) in enumerate(necklace_curve(7)):
            out.append(circle(x, y, 5, cols[i % 2], 2))
    elif kind in ("heart", "star", "flower"):
        out.append(path("M-20,-272 Q0,-240 20,-272", "none", 2, stroke=GOLD))
        if kind == "heart":
            out.append(path(heart_path(0, -251, 8), color, 2))
        elif kind == "star":
            out.append(poly(star_points(0, -250, 11), color, 2))
        else:
            for a in range(0, 360, 72):
                r = math.radians(a)
                out.append(circle(5.5 * math.cos(r), -251 + 5.5 * math.sin(r), 4.5, color, 1.5))
            out.append(circle(0, -251, 3.5, LEMON, 1.5))
    elif kind == "choker":
        out.append(path("M-11,-286 Q0,-280 11,-286", "none", 5, stroke=color))
        out.append(bow(0, -282, 5, color, 1.8))
    elif kind == "rainbow":
        cols = [BERRY, TANGERINE, LEMON, MINT, SKY, LILAC, GRAPE]
        for i, (x, y) in enumerate(necklace_curve(7, drop=14)):
            out.append(circle(x, y, 3.6, cols[i], 1.5))
        for i, (x, y) in enumerate(necklace_curve(9, drop=26, half=22)):
            out.append(circle(x, y, 3.2, cols[(i + 3) % 7], 1.5))
    return "\n".join(out)


BEADS = {2: ("pearls", PEARL), 3: ("chunky", BERRY), 4: ("heart", ROSE), 5: ("star", LEMON),
         6: ("flower", LILAC), 7: ("choker", BERRY), 8: ("rainbow", None)}

# ---------------------------------------------------------------- earrings (one, at its lobe)

LOBE = (55.0, -322.0)


def earring(doc, v):
    kind, color = v
    if kind == "stud":
        return circle(0, 0, 4.5, doc.radial(PEARL, "#E6DDF5"), 1.8)
    if kind == "hoop":
        return circle(0, 8, 8, "none", 3.2, stroke=color)
    if kind == "heart":
        return line(0, -1, 0, 4, GOLD, 2) + path(heart_path(0, 9, 6), color, 1.8)
    if kind == "star":
        return line(0, -1, 0, 3, GOLD, 2) + poly(star_points(0, 10, 8), color, 1.8)
    if kind == "cherry":
        return (path("M0,-1 Q-2,6 -5,11 M0,-1 Q3,6 5,12", "none", 1.8, stroke=LEAF_STEM) +
                circle(-5, 13, 4.4, color, 1.8) + circle(5, 14, 4.4, color, 1.8))
    if kind == "drop":
        return line(0, -1, 0, 4, GOLD, 2) + path("M0,3 Q7,12 0,18 Q-7,12 0,3 Z", color, 1.8)
    if kind == "flower":
        out = []
        for a in range(0, 360, 72):
            r = math.radians(a + 18)
            out.append(circle(3.8 * math.cos(r), 4 + 3.8 * math.sin(r), 3.4, color, 1.3))
        out.append(circle(0, 4, 2.6, LEMON, 1.3))
        return "\n".join(out)
    raise ValueError(kind)


LEAF_STEM = "#3E8E41"
EARRINGS = {2: ("stud", PEARL), 3: ("hoop", GOLD), 4: ("heart", ROSE), 5: ("star", LEMON),
            6: ("cherry", "#E84A5F"), 7: ("drop", LILAC), 8: ("flower", SKY)}

# ---------------------------------------------------------------- hats


def hat(doc, v):
    kind, color, accent = v
    g = doc.grad(color)
    out = []
    if kind == "sunhat":
        out.append(ellipse(0, -384, 86, 15, g))
        out.append(path("M-46,-386 C-46,-430 46,-430 46,-386 Q0,-376 -46,-386 Z", g))
        out.append(path("M-45,-394 Q0,-384 45,-394 L45,-386 Q0,-376 -45,-386 Z", accent, 2.5))
        for a in range(0, 360, 60):
            r = math.radians(a)
            out.append(circle(32 + 6 * math.cos(r), -392 + 6 * math.sin(r), 5, PEARL, 2))
        out.append(circle(32, -392, 4, LEMON, 2))
    elif kind == "beret":
        out.append(path("M-62,-382 C-74,-420 30,-446 66,-398 Q58,-378 -62,-382 Z", g))
        out.append(path("M-56,-384 Q0,-374 60,-388", "none", 5, stroke=dark(color, 0.25)))
        out.append(path("M6,-430 Q8,-442 14,-440", "none", 4))
    elif kind == "crown":
        out.append(path("M-36,-390 L-40,-430 L-22,-410 L-10,-438 L0,-414 L10,-438 L22,-410 L40,-430 L36,-390 "
                        "Q0,-382 -36,-390 Z", g))
        for x, c in ((-18, BERRY), (0, SKY), (18, MINT)):
            out.append(circle(x, -398, 4.5, c, 2))
        for x in (-40, -10, 10, 40):
            out.append(circle(x, -432 if abs(x) == 40 else -440, 3.5, PEARL, 2))  # librsvg mismeasures 1.5 on the card
    elif kind == "bow":
        out.append(path("M-54,-370 C-58,-420 58,-420 54,-370", "none", 7, stroke=PLUM))
        out.append(path("M-54,-370 C-58,-420 58,-420 54,-370", "none", 3.5, stroke=color))
        out.append(bow(-28, -404, 13, color, 3))
    elif kind == "beanie":
        out.append(path("M-54,-372 C-60,-440 60,-440 54,-372 Z", g))
        out.append(path("M-57,-384 Q0,-392 57,-384 L56,-368 Q0,-376 -56,-368 Z", accent, 2.5))
        for x in range(-44, 50, 11):
            out.append(line(x, -383, x, -372, dark(accent, 0.25), 2))
        out.append(circle(0, -432, 13, doc.radial(PEARL, accent), 2.5))
    return "\n".join(out)


HATS = {2: ("sunhat", ROSE, BERRY), 3: ("beret", LILAC, None), 4: ("crown", GOLD, None),
        5: ("bow", BERRY, None), 6: ("beanie", MINT, SKY)}

# ---------------------------------------------------------------- bags (hanging from the hand on the left)

GRIP = (-HAND[0] - 1, HAND[1] + 4)


def bag(doc, v):
    kind, color, accent = v
    g = doc.grad(color)
    gx, gy = GRIP
    out = [path("M%s,%s Q%s,%s %s,%s" % (num(gx - 15), num(gy + 26), num(gx), num(gy - 22), num(gx + 15),
                                           num(gy + 26)), "none", 7),
           path("M%s,%s Q%s,%s %s,%s" % (num(gx - 15), num(gy + 26), num(gx), num(gy - 22), num(gx + 15),
                                           num(gy + 26)), "none", 3, stroke=accent)]
    cx, cy = gx, gy + 48
    if kind == "handbag":
        out.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
            cx - 22, cy - 22, cx + 22, cy - 22, cx + 27, cy + 20, cx - 27, cy + 20)), g))
        out.append(path("M%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
            cx - 22, cy - 22, cx + 22, cy - 22, cx, cy - 4)), light(color, 0.35), 2.5))
        out.append(circle(cx, cy - 4, 3.5, GOLD, 2))
    elif kind == "heart":
        out.append(path(heart_path(cx, cy - 2, 23), g))
        out.append(path(heart_path(cx, cy - 2, 9), light(color, 0.45), 2))
    elif kind == "star":
        out.append(poly(star_points(cx, cy + 2, 30, 0.5), g))
        out.append(circle(cx, cy + 2, 5, PEARL, 2))
    elif kind == "tote":
        out.append(rect(cx - 24, cy - 24, 48, 46, 8, g))
        for a in range(0, 360, 60):
            r = math.radians(a)
            out.append(circle(cx + 7 * math.cos(r), cy + 7 * math.sin(r), 5.5, accent, 2))
        out.append(circle(cx, cy, 4.5, LEMON, 2))
    elif kind == "round":
        out.append(circle(cx, cy, 24, g))
        out.append(path("M%s,%s Q%s,%s %s,%s" % (num(cx - 20), num(cy - 10), num(cx), num(cy + 2), num(cx + 20),
                                                 num(cy - 10)), "none", 3))
        out.append(circle(cx, cy - 3, 3.5, GOLD, 2))
    elif kind == "bowbag":
        out.append(rect(cx - 26, cy - 20, 52, 40, 10, g))
        out.append(bow(cx, cy - 4, 9, accent))
    return "\n".join(out)


BAGS = {2: ("handbag", ROSE, BERRY), 4: ("heart", BERRY, ROSE), 5: ("star", LEMON, TANGERINE),
        6: ("tote", MINT, PEARL), 7: ("round", LILAC, GRAPE), 8: ("bowbag", SKY, BERRY)}

# ---------------------------------------------------------------- glasses


def glasses(doc, v):
    kind, color = v
    out = []
    for s in (-1, 1):
        out.append(line(34 * s, -342, 52 * s, -346, color, 3))
    out.append(path("M-7,-341 Q0,-346 7,-341", "none", 3, stroke=color))
    for s in (-1, 1):
        ex, ey = EYE[0] * s, EYE[1]
        lens = 'fill-opacity="0.25"'
        if kind == "round":
            out.append(circle(ex, ey, 14, PEARL, 3.2, stroke=color, extra=' ' + lens))
        elif kind == "heart":
            out.append(path(heart_path(ex, ey - 2, 15), ROSE, 3.2, stroke=color, extra=' fill-opacity="0.35"'))
        elif kind == "star":
            out.append(poly(star_points(ex, ey, 19, 0.55), LEMON, 3, stroke=color, extra=' fill-opacity="0.35"'))
        elif kind == "cateye":
            out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
                ex - 14 * s, ey - 6, ex, ey - 12, ex + 17 * s, ey - 16, ex + 14 * s, ey + 12, ex - 1 * s, ey + 12,
                ex - 16 * s, ey + 10, ex - 14 * s, ey - 6)), PEARL, 3.2, stroke=color, extra=' ' + lens))
        elif kind == "sun":
            out.append(rect(ex - 15, ey - 11, 30, 23, 10, PLUM, 3.2, stroke=color, extra=' fill-opacity="0.8"'))
            out.append(line(ex - 7, ey - 5, ex - 2, ey - 9, PEARL, 2.5))
    return "\n".join(out)


GLASSES = {2: ("round", PLUM), 3: ("heart", BERRY), 4: ("star", TANGERINE), 5: ("cateye", GRAPE),
           6: ("sun", SKY)}

# ---------------------------------------------------------------- hair (behind her) and fringe (over her brow)

HAIR_CAP = "M-62,-330 C-70,-418 70,-418 62,-330"


def hair(doc, v):
    style_, color, _fringe = v
    g = doc.grad(color, 0.35)
    out = []
    if style_ == "long":
        out.append(path(HAIR_CAP + " L68,-252 Q0,-236 -68,-252 Z", g))
    elif style_ == "long2":
        out.append(path(HAIR_CAP + " L70,-200 Q50,-190 40,-206 L-40,-206 Q-50,-190 -70,-200 Z", g))
    elif style_ == "bob":
        out.append(path(HAIR_CAP + " L66,-296 Q60,-284 48,-290 L-48,-290 Q-60,-284 -66,-296 Z", g))
    elif style_ == "pixie":
        out.append(path("M-60,-320 C-70,-414 70,-414 60,-320 Q58,-308 50,-314 L-50,-314 Q-58,-308 -60,-320 Z", g))
    elif style_ == "curly":
        out.append(path(HAIR_CAP + " L66,-252 Q0,-236 -66,-252 Z", g))
        for s in (-1, 1):
            for y in range(-372, -246, 22):
                out.append(circle(64 * s + 4 * s, y, 12, g, 3))
        for y in (-250,):
            for x in range(-56, 60, 22):
                out.append(circle(x, y, 12, g, 3))
    elif style_ == "wavy":
        out.append(path(HAIR_CAP + " Q80,-300 64,-280 Q78,-262 60,-244 Q0,-232 -60,-244 Q-78,-262 -64,-280 "
                                   "Q-80,-300 -62,-330 Z", g))
    elif style_ == "pigtails":
        out.append(path(HAIR_CAP + " Q0,-322 -62,-330 Z", g))
        for s in (-1, 1):
            out.append(path("M%s,-352 Q%s,-330 %s,-262 Q%s,-300 %s,-352 Z" % (
                num(60 * s), num(108 * s), num(78 * s), num(56 * s), num(60 * s)), g))
            out.append(circle(66 * s, -352, 7, BERRY, 2.5))
    elif style_ == "ponytail":
        out.append(path(HAIR_CAP + " Q0,-322 -62,-330 Z", g))
        out.append(path("M50,-392 Q112,-380 96,-300 Q90,-260 70,-240 Q84,-300 58,-350 Z", g))
        out.append(circle(56, -388, 8, LEMON, 2.5))
    elif style_ == "buns":
        out.append(path(HAIR_CAP + " L64,-300 Q0,-290 -64,-300 Z", g))
        for s in (-1, 1):
            out.append(circle(56 * s, -400, 22, g))
            out.append(path("M%s,-412 Q%s,-400 %s,-388" % (num(48 * s), num(60 * s), num(52 * s)), "none", 2.5))
    elif style_ == "braids":
        out.append(path(HAIR_CAP + " L64,-310 Q0,-300 -64,-310 Z", g))
        for s in (-1, 1):
            for i, y in enumerate(range(-316, -214, 17)):
                out.append(ellipse(64 * s + (2 if i % 2 else -2) * s, y, 11, 11, g, 3))
            out.append(circle(64 * s, -212, 6, ROSE, 2.5))
    return "\n".join(out)


def fringe(doc, v):
    _style, color, kind = v
    g = doc.grad(color, 0.35)
    cap = "M-60,-334 C-66,-404 -30,-410 0,-410 C30,-410 66,-404 60,-334"
    if kind == "straight":
        edge = (" Q56,-350 48,-360 " + " ".join("Q%s,-358 %s,-364" % (num(x + 6), num(x)) for x in
                                                 range(36, -49, -12)) + " Q-56,-350 -60,-334 Z")
    elif kind == "side":
        edge = " Q56,-352 46,-362 Q10,-356 -24,-378 Q-44,-366 -54,-352 Q-58,-344 -60,-334 Z"
    elif kind == "parted":
        edge = " Q56,-350 50,-358 Q22,-366 0,-394 Q-22,-366 -50,-358 Q-56,-350 -60,-334 Z"
    elif kind == "curls":
        edge = (" Q60,-348 52,-356 " + " ".join("A9,9 0 0 0 %s,-362" % num(x) for x in range(36, -53, -16)) +
                " Q-60,-348 -60,-334 Z")
    elif kind == "wispy":
        edge = " Q58,-346 50,-356 L40,-368 L30,-356 L14,-374 L2,-358 L-12,-374 L-26,-358 L-38,-370 L-50,-356 " \
               "Q-58,-346 -60,-334 Z"
    else:
        raise ValueError(kind)
    out = [path(cap + edge, g)]
    out.append(path("M-30,-398 Q-10,-404 8,-400", "none", 3, stroke=light(color, 0.55)))
    return "\n".join(out)


BROWN, BLONDE, INK, GINGER = "#8B5A3C", "#F2C35B", "#5A3D4A", "#E07A3F"
HAIRS = {  # frame: (back style, colour, fringe style); hair k and fringe k always go together
    1: ("long", BROWN, "straight"),
    2: ("pigtails", BLONDE, "straight"),
    3: ("bob", INK, "straight"),
    4: ("curly", GINGER, "curls"),
    5: ("buns", ROSE, "parted"),
    6: ("ponytail", LILAC, "side"),
    7: ("braids", "#E8B04A", "parted"),
    8: ("wavy", SKY, "side"),
    9: ("pixie", BERRY, "wispy"),
    10: ("long2", MINT, "parted"),
    11: ("curly", "#FFE7A0", "curls"),
}

# ---------------------------------------------------------------- the parts, bottom to top


def two(fn, places, rotate=0):
    """fn drawn once at each place (shoes on both feet, earrings on both ears)."""
    def draw(doc, uid, v):
        out = []
        for i, (x, y) in enumerate(places):
            side = -1 if x < 0 else 1
            out.append(group(fn(doc, v, 1) if fn is shoe else fn(doc, v),
                             transform="translate(%s,%s)%s" % (num(x), num(y),
                                                                " scale(-1,1)" if (side < 0 and fn is shoe) else "")))
        return "\n".join(out)
    return draw


def at(fn, x, y, rotate=0):
    def draw(doc, uid, v):
        return group(fn(doc, v), transform="translate(%s,%s) rotate(%s)" % (num(x), num(y), num(rotate)))
    return draw


def plain(fn):
    return lambda doc, uid, v: fn(doc, v)


# name, draw(doc, uid, variant), variants by frame, frame count, box of the item (for cards)
PARTS = [
    ("hair", plain(hair), HAIRS, 11, (-100, -450, 100, -195)),
    ("bottom", bottom, BOTTOMS, 7, (-72, -210, 72, -24)),
    ("top", top, TOPS, 7, (-64, -278, 64, -156)),
    ("dress", dress, DRESSES, 8, (-76, -278, 76, -100)),
    ("shoes", two(shoe, FEET), SHOES, 16, (-36, -66, 36, 2)),
    ("beads", plain(beads), BEADS, 8, (-26, -290, 26, -236)),
    ("fringe", plain(fringe), HAIRS, 11, (-64, -412, 64, -330)),
    ("earrings", two(earring, [(-LOBE[0], LOBE[1]), LOBE]), EARRINGS, 8, (-66, -326, 66, -300)),
    ("glasses", plain(glasses), GLASSES, 6, (-56, -360, 56, -318)),
    ("hat", plain(hat), HATS, 6, (-90, -450, 90, -366)),
    ("bracelet", at(bracelet, WRIST[0], WRIST[1], -ARM_ANGLE), BRACELETS, 6, None),
    ("bag", plain(bag), BAGS, 8, (-100, -186, -26, -70)),
]
# The body lies between the hair and the clothes.
BODY_DEPTH = 1
