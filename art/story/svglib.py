"""Small SVG drawing helpers for the story's pictures: plum outlines, two-tone fills."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
from artkit import svg  # noqa: E402
from artkit.colour import PLUM, mix, light, dark  # noqa: E402,F401

SAND = '#E9C46A'
TERRA = '#C8553D'
LAPIS = '#26619C'
GOLD = '#F4B400'
PALM = '#2A9D8F'
CREAM = '#FFF4E0'
SKY = '#8FD3F4'
SKIN = '#A8683F'
SKIN2 = '#8B5A3C'
ROSE = '#FF8FAB'
WHITE = '#FFFFFF'
LEAF = '#5CB85C'


def stroke(w=3):
    return f'stroke="{PLUM}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


class Doc(svg.Doc):
    """One SVG picture: gradients collect in defs, shapes in the body."""

    def fill(self, c, flat=False, radial=False):
        if flat or c == 'none':
            return c
        if radial:
            return self.define((c, True), lambda gid: svg.radial_gradient(gid, light(c, 0.35), dark(c, 0.1),
                                                                           0.38, 0.32, 0.75))
        return self.define((c, False), lambda gid: svg.linear_gradient(gid, light(c, 0.25), dark(c, 0.12)))

    def _shape(self, tag, attrs, c, sw, flat, radial, extra):
        s = stroke(sw) if sw else 'stroke="none"'
        self.body.append(f'<{tag} {attrs} fill="{self.fill(c, flat, radial)}" {s} {extra}/>')

    def rect(self, x, y, w, h, r=0, c=SAND, sw=3, flat=False, radial=False, extra=''):
        self._shape('rect', f'x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"', c, sw, flat, radial, extra)

    def ell(self, cx, cy, rx, ry=None, c=SAND, sw=3, flat=False, radial=False, extra=''):
        ry = rx if ry is None else ry
        self._shape('ellipse', f'cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"', c, sw, flat, radial, extra)

    def path(self, d, c=SAND, sw=3, flat=False, radial=False, extra=''):
        self._shape('path', f'd="{d}"', c, sw, flat, radial, extra)

    def line(self, d, c=PLUM, w=3, extra=''):
        self.body.append(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" '
                         f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')

    def limb(self, d, w, c):
        """A rounded outlined limb or ribbon along a path."""
        self.line(d, PLUM, w + 6)
        self.line(d, c, w)

    def raw(self, s):
        self.body.append(s)

    def open(self, transform):
        self.body.append(f'<g transform="{transform}">')

    def close(self):
        self.body.append('</g>')

    def text(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n<defs>{"".join(self.defs)}</defs>\n' + '\n'.join(self.body) + '\n</svg>\n')
