"""Small SVG writing helpers of the shopping art generator: the house outline, two-tone
gradient fills, and a document that gathers its gradients into <defs>."""

import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit import svg  # noqa: E402
from artkit.colour import PLUM, mix, light, dark  # noqa: E402,F401
from artkit.svg import num, write  # noqa: E402,F401

ROSE, LILAC, PEARL, BERRY = "#FF8FAB", "#C3A6FF", "#FFFFFF", "#D81B60"
SKY, MINT, LEMON = "#8FD3F4", "#9BE3C3", "#FFE066"
TANGERINE, GRAPE, LEAF, CREAM, CHERRY = "#FF9F43", "#9B6BD3", "#5CB85C", "#FFF4E0", "#E84A5F"
GOLD = "#F4B400"
SKIN, SKIN_DARK = "#F7CBA6", "#E9A886"


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


class Doc(svg.Doc):
    """One SVG file: a page size, gradient defs made on demand, and a body of elements."""

    def __init__(self, width, height, view=None):
        super().__init__(width, height)
        self.view = view or (0, 0, width, height)

    def grad(self, c, top=0.45):
        """A soft top-to-bottom fill: a lighter tone above, the colour itself below."""
        gid = "g%s_%d" % (c.lstrip("#"), round(top * 100))
        return self.define(gid, lambda gid: svg.linear_gradient(gid, light(c, top), c), gid)

    def radial(self, c, rim):
        gid = "r%s_%s" % (c.lstrip("#"), rim.lstrip("#"))
        return self.define(gid, lambda gid: svg.radial_gradient(gid, c, rim, 0.4, 0.35, 0.7), gid)

    def text(self):
        vb = " ".join(num(v) for v in self.view)
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%s" height="%s" viewBox="%s">\n<defs>%s</defs>\n%s\n</svg>\n'
                % (num(self.width), num(self.height), vb, "".join(self.defs), "\n".join(self.body)))


def style(fill, sw=3, stroke=PLUM, extra=""):
    s = 'fill="%s"' % fill
    if sw:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, num(sw))
    return s + extra


_STRAIGHT_START = re.compile(r"^M\s*(-?[\d.]+)[ ,](-?[\d.]+)\s*L\s*(-?[\d.]+)[ ,](-?[\d.]+)(.*)$", re.S)


def measurable(d):
    """The same outline with its first straight segment written as a straight cubic: librsvg 2.54
    measures a path of straight segments alone as reaching the origin of its coordinates
    (hundreds of pixels away for a hat or glasses drawn in the heroine's coordinates), and the
    code finds a held look's middle and a drop's overlap from the measured box."""
    m = _STRAIGHT_START.match(d.strip())
    if not m or re.search(r"[CcQqSsTtAa]", m.group(5)):
        return d
    x0, y0, x1, y1, rest = m.groups()
    return "M%s,%s C%s,%s %s,%s %s,%s%s" % (x0, y0, x0, y0, x1, y1, x1, y1, rest)


def path(d, fill, sw=3, **kw):
    return '<path d="%s" %s/>' % (measurable(d), style(fill, sw, **kw))


def poly(points, fill, sw=3, **kw):
    return '<polygon points="%s" %s/>' % (pts(points), style(fill, sw, **kw))


def circle(x, y, r, fill, sw=3, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (num(x), num(y), num(r), style(fill, sw, **kw))


def ellipse(x, y, rx, ry, fill, sw=3, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (num(x), num(y), num(rx), num(ry),
                                                             style(fill, sw, **kw))


def rect(x, y, w, h, r, fill, sw=3, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (num(x), num(y), num(w), num(h),
                                                                       num(r), style(fill, sw, **kw))


def line(x1, y1, x2, y2, color=PLUM, sw=3):
    # A filled capsule, not a stroked segment: librsvg 2.54 measures a stroked straight segment
    # as reaching the origin of its coordinates (hundreds of pixels away for a hat or glasses),
    # and the code finds a held look's middle from its measured box.
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1
    r = sw / 2
    nx, ny = -dy / length * r, dx / length * r
    d = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
        x1 + nx, y1 + ny, x2 + nx, y2 + ny, r, r, x2 - nx, y2 - ny, x1 - nx, y1 - ny, r, r, x1 + nx, y1 + ny))
    return '<path d="%s" fill="%s"/>' % (d, color)


def group(content, gid=None, transform=None, clip=None):
    attrs = ""
    if gid:
        attrs += ' id="%s"' % gid
    if transform:
        attrs += ' transform="%s"' % transform
    if clip:
        attrs += ' clip-path="url(#%s)"' % clip
    body = content if isinstance(content, str) else "\n".join(content)
    return "<g%s>\n%s\n</g>" % (attrs, body)


def star_points(x, y, r, inner=0.45, n=5, turn=-90):
    out = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / n)
        out.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return out


def heart_path(x, y, s):
    """A heart about 2s wide whose point is at (x, y + s)."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        x, y + s, x - 1.3 * s, y + 0.1 * s, x - 0.9 * s, y - 1.0 * s, x, y - 0.35 * s,
        x + 0.9 * s, y - 1.0 * s, x + 1.3 * s, y + 0.1 * s, x, y + s)))
