"""Small SVG writing helpers of the workout art generators: the palette, two-tone gradients and a
document that collects its own gradient definitions."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit import svg  # noqa: E402
from artkit.colour import PLUM, WHITE, BLACK, mix, light, dark  # noqa: E402,F401

CREAM = "#FFF4E0"
SUNSHINE = "#FFD166"
SPORT_BLUE = "#118AB2"
GRASS = "#06D6A0"
CORAL = "#EF476F"
SKY = "#8FD3F4"
LEMON = "#FFE066"
TANGERINE = "#FF9F43"
GRAPE = "#9B6BD3"
SKIN = "#F2B48C"
HAIR = "#7A4A2A"

OUTLINE = 3


def rot(x, y, deg):
    r = math.radians(deg)
    return x * math.cos(r) - y * math.sin(r), x * math.sin(r) + y * math.cos(r)


def pts(points):
    return " ".join("%.1f,%.1f" % p for p in points)


class Doc(svg.Doc):
    """One SVG picture: add elements, ask for gradients by colour, write it out."""

    def __init__(self, width, height, comment):
        super().__init__(width, height)
        self.comment = comment

    def grad(self, color, top=0.35, bottom=0.18):
        """A fill that runs from a lighter tone at the top to a darker one at the bottom."""
        return self.define((color, top, bottom), lambda gid: svg.linear_gradient(
            gid, light(color, top), dark(color, bottom, toward=BLACK)))

    def text(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s -->\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%g" height="%g" viewBox="0 0 %g %g">\n'
                '<defs>%s</defs>\n<g stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round">\n%s\n</g>\n</svg>\n'
                % (self.comment, self.width, self.height, self.width, self.height, "".join(self.defs), PLUM, OUTLINE,
                   "\n".join(self.body)))


def capsule(points, width, color, outline=OUTLINE):
    """A chunky limb or rope: the plum outline as a wider stroke under the coloured one."""
    p = pts(points)
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f"/>'
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f"/>'
            % (p, PLUM, width + 2 * outline, p, color, width))


def rounded_rect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" %s/>' % (x, y, w, h, r, fill, extra)


def shine(x, y, w, h, r):
    """The soft white gleam across the top of a rounded shape."""
    return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#FFFFFF" fill-opacity="0.35" stroke="none"/>'
            % (x + r * 0.5, y + 4, max(w - r, 4), max(h * 0.28, 3), min(r, h * 0.14)))
