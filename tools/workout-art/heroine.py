"""The athlete: one skeleton drawn from joint angles, so that every pose, every exercise
frame and every wardrobe part lines up on the same body.

Figure units: the standing girl is 352 tall from the ground (y 0) to the top of her head,
x 0 is her middle. An angle of 0 points straight down, 90 to the right of the picture, -90 to the left; arms and
legs are given picture-left first, each by its absolute angles."""

import math

from svg import PLUM, SKIN, HAIR, WHITE, CORAL, SPORT_BLUE, capsule, dark, light, pts, rot

HIP_Y = -160
TORSO = 100
THIGH, SHIN = 78, 72
UPPER_ARM, FOREARM = 54, 50
HEAD_R = 44
NECK_TO_HEAD = 50
SHOULDER_W, HIP_W = 28, 15
ARM_W, LEG_W = 16, 22


def _dir(angle):
    r = math.radians(angle)
    return math.sin(r), math.cos(r)


def _step(p, angle, length):
    dx, dy = _dir(angle)
    return p[0] + dx * length, p[1] + dy * length


STAND = {"dx": 0, "dy": 0, "lean": 0, "tilt": 0,
         "arms": [(-14, -8), (14, 8)], "legs": [(-3, 0, 1, 1), (3, 0, 1, 1)], "tail": 18}


def pose(**changes):
    p = dict(STAND)
    p.update(changes)
    return p


def joints(p):
    """Where every joint of pose p lies, in figure units."""
    pelvis = (p["dx"], HIP_Y + p["dy"])
    lean = p["lean"]
    nx, ny = rot(0, -TORSO, lean)
    neck = (pelvis[0] + nx, pelvis[1] + ny)
    hx, hy = rot(0, -NECK_TO_HEAD, lean + p["tilt"] * 0.5)
    head = (neck[0] + hx, neck[1] + hy)
    j = {"pelvis": pelvis, "neck": neck, "head": head, "arms": [], "legs": []}
    for side, (a_up, a_low) in zip((-1, 1), p["arms"]):
        sx, sy = rot(side * SHOULDER_W, 10, lean)
        shoulder = (neck[0] + sx, neck[1] + sy)
        elbow = _step(shoulder, a_up, UPPER_ARM)
        hand = _step(elbow, a_low, FOREARM)
        j["arms"].append((shoulder, elbow, hand))
    for side, (a_th, a_sh, f_th, f_sh) in zip((-1, 1), p["legs"]):
        hip = (pelvis[0] + side * HIP_W, pelvis[1])
        knee = _step(hip, a_th, THIGH * f_th)
        ankle = _step(knee, a_sh, SHIN * f_sh)
        j["legs"].append((hip, knee, ankle))
    return j


class Outfit:
    """What the girl wears while drawn whole (the wardrobe draws its own parts)."""

    def __init__(self, shirt=CORAL, shorts=SPORT_BLUE, shoes=WHITE, sleeves=True, bare_feet=False, top_h=1.0):
        self.shirt, self.shorts, self.shoes = shirt, shorts, shoes
        self.sleeves, self.bare_feet, self.top_h = sleeves, bare_feet, top_h


SPORT = Outfit()
BASE = Outfit(shirt="#FFFFFF", shorts="#FFE3EC", shoes=None, sleeves=False, bare_feet=True)


class Figure:
    """Draws a pose at scale s with its ground point at (ox, oy) of the picture."""

    def __init__(self, doc, s, ox, oy):
        self.doc, self.s, self.ox, self.oy = doc, s, ox, oy

    def at(self, p):
        return self.ox + p[0] * self.s, self.oy + p[1] * self.s

    def chain(self, points, width, color):
        return capsule([self.at(p) for p in points], width * self.s, color)

    def torso_path(self, j, top, bottom, flare=0):
        """The shape over the body from the shoulders (top 0) to the hips (bottom 1), in picture units."""
        lean = 0
        neck, pelvis = j["neck"], j["pelvis"]
        vx, vy = pelvis[0] - neck[0], pelvis[1] - neck[1]

        def along(t, half):
            cx, cy = neck[0] + vx * t, neck[1] + vy * t
            ux, uy = -vy / TORSO, vx / TORSO
            return self.at((cx + ux * half, cy + uy * half)), self.at((cx - ux * half, cy - uy * half))

        widths = lambda t: SHOULDER_W + 6 - 12 * min(t, 0.6) + 14 * max(t - 0.6, 0) + flare * max(t - 0.7, 0)
        a1, b1 = along(top, widths(top))
        am, bm = along((top + bottom) / 2, widths((top + bottom) / 2))
        a2, b2 = along(bottom, widths(bottom))
        return "M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (
            a1[0], a1[1], am[0], am[1], a2[0], a2[1], b2[0], b2[1], bm[0], bm[1], b1[0], b1[1])

    def head(self, j, p, ponytail=True, face=True):
        d, s = self.doc, self.s
        hx, hy = self.at(j["head"])
        r = HEAD_R * s
        tilt = p["lean"] + p["tilt"]
        out = []
        if ponytail:
            tx, ty = rot(r * 0.95, -r * 0.55, tilt)
            ang = p["tail"]
            out.append('<ellipse cx="0" cy="%.1f" rx="%.1f" ry="%.1f" transform="translate(%.1f,%.1f) rotate(%.1f)" fill="%s"/>'
                       % (r * 0.55, r * 0.32, r * 0.62, hx + tx, hy + ty, -ang - 20, d.grad(HAIR)))
        out.append('<g transform="rotate(%.1f %.1f %.1f)">' % (tilt, hx, hy))
        # ears sit at the sides, lobes at about a third of the way down
        for side in (-1, 1):
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (hx + side * r * 0.95, hy + r * 0.1, r * 0.2, SKIN))
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (hx, hy, r, d.grad(SKIN, 0.25, 0.08)))
        # hair: a cap with a side-swept fringe
        out.append('<path d="M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (
            hx - r * 1.02, hy + r * 0.05,
            hx - r * 1.1, hy - r * 1.15, hx + r * 1.1, hy - r * 1.15, hx + r * 1.02, hy + r * 0.05,
            hx + r * 0.8, hy - r * 0.45, hx + r * 0.1, hy - r * 0.5, hx - r * 0.2, hy - r * 0.35,
            hx - r * 0.45, hy - r * 0.15, hx - r * 0.75, hy - r * 0.25, hx - r * 1.02, hy + r * 0.05,
            d.grad(HAIR)))
        out.append('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="%.1f" stroke-opacity="0.6"/>'
                   % (hx - r * 0.55, hy - r * 0.62, hx - r * 0.1, hy - r * 0.92, hx + r * 0.45, hy - r * 0.75, light(HAIR, 0.5), 4 * s + 1))
        if face:
            for side in (-1, 1):
                ex, ey = hx + side * r * 0.36, hy + r * 0.12
                out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" stroke="none"/>' % (ex, ey, r * 0.13, r * 0.18, PLUM))
                out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" stroke="none"/>' % (ex + r * 0.04, ey - r * 0.07, r * 0.06))
                out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" fill-opacity="0.45" stroke="none"/>'
                           % (hx + side * r * 0.62, hy + r * 0.42, r * 0.16, r * 0.1, CORAL))
            out.append('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s" stroke-width="%.1f"/>'
                       % (hx - r * 0.24, hy + r * 0.46, hx, hy + r * 0.82, hx + r * 0.24, hy + r * 0.46, "#C8404F", max(2, 3 * s)))
        out.append('</g>')
        return "".join(out)

    def feet(self, j, color, bare=False):
        out = []
        for side, (_, knee, ankle) in zip((-1, 1), j["legs"]):
            ax, ay = self.at(ankle)
            s = self.s
            if bare:
                out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (ax + side * 6 * s, ay + 4 * s, 14 * s, 8 * s, SKIN))
            else:
                out.append('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s"/>' % (
                    ax - 13 * s + side * 4 * s, ay - 8 * s, ax + side * 4 * s, ay - 16 * s, ax + 13 * s + side * 4 * s, ay - 8 * s,
                    ax + side * 24 * s + 13 * s * side, ay + 10 * s, ax, ay + 13 * s, ax - side * 15 * s, ay + 8 * s,
                    self.doc.grad(color, 0.1, 0.12)))
                out.append('<path d="M%.1f,%.1f L%.1f,%.1f" fill="none" stroke="%s" stroke-width="%.1f"/>'
                           % (ax - side * 12 * s, ay + 8 * s, ax + side * 26 * s, ay + 8 * s, SPORT_BLUE, 3 * s + 0.5))
        return "".join(out)

    def draw(self, p, outfit=SPORT, props_back="", props_front="", hands_front=""):
        j = joints(p)
        d = self.doc
        out = [props_back]
        out.append(self.head(j, p, face=False).split('<g transform')[0])  # the ponytail goes behind
        # legs: skin, with the shorts over the top of the thighs
        for hip, knee, ankle in j["legs"]:
            out.append(self.chain([hip, knee, ankle], LEG_W, SKIN))
        if outfit.shoes or outfit.bare_feet:
            out.append(self.feet(j, outfit.shoes or SKIN, outfit.bare_feet))
        for hip, knee, ankle in j["legs"]:
            mid = (hip[0] + (knee[0] - hip[0]) * 0.42, hip[1] + (knee[1] - hip[1]) * 0.42)
            out.append(self.chain([hip, mid], LEG_W + 6, outfit.shorts))
        px, py = j["pelvis"]
        out.append('<path d="%s" fill="%s"/>' % (self.torso_path(j, 0.78, 1.12), d.grad(outfit.shorts)))
        # arms behind the body when they hang, so the shirt covers the shoulders
        out.append('<path d="%s" fill="%s"/>' % (self.torso_path(j, 0.0, 0.86 * outfit.top_h), d.grad(outfit.shirt)))
        neck = self.at(j["neck"])
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (
            neck[0] - 8 * self.s, neck[1] - 14 * self.s, 16 * self.s, 18 * self.s, 6 * self.s, SKIN))
        if outfit.shirt != "#FFFFFF":
            out.append('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="%.1f"/>' % (
                neck[0] - 12 * self.s, neck[1] + 2 * self.s, neck[0], neck[1] + 12 * self.s, neck[0] + 12 * self.s, neck[1] + 2 * self.s,
                light(outfit.shirt, 0.6), 4 * self.s))
        for shoulder, elbow, hand in j["arms"]:
            out.append(self.chain([shoulder, elbow, hand], ARM_W, SKIN))
            if outfit.sleeves:
                mid = (shoulder[0] + (elbow[0] - shoulder[0]) * 0.45, shoulder[1] + (elbow[1] - shoulder[1]) * 0.45)
                out.append(self.chain([shoulder, mid], ARM_W + 5, outfit.shirt))
            hx, hy = self.at(hand)
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (hx, hy, 11 * self.s, SKIN))
        out.append(self.head(j, p, ponytail=False))
        out.append(props_front)
        out.append(hands_front)
        return "".join(out), j
