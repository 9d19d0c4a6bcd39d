"""Small SVG drawing helpers for the story's pictures: plum outlines, two-tone fills."""
import os

PLUM = '#3B2A4A'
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


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02X%02X%02X' % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def light(c, t=0.3):
    return mix(c, '#FFFFFF', t)


def dark(c, t=0.15):
    return mix(c, PLUM, t)


def stroke(w=3):
    return f'stroke="{PLUM}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


class Doc:
    """One SVG picture: gradients collect in defs, shapes in the body."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body, self.grads = [], [], {}

    def fill(self, c, flat=False, radial=False):
        if flat or c == 'none':
            return c
        key = (c, radial)
        if key not in self.grads:
            gid = f'g{len(self.grads)}'
            self.grads[key] = gid
            if radial:
                self.defs.append(f'<radialGradient id="{gid}" cx="0.38" cy="0.32" r="0.75">'
                                 f'<stop offset="0" stop-color="{light(c, 0.35)}"/><stop offset="1" stop-color="{dark(c, 0.1)}"/></radialGradient>')
            else:
                self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
                                 f'<stop offset="0" stop-color="{light(c, 0.25)}"/><stop offset="1" stop-color="{dark(c, 0.12)}"/></linearGradient>')
        return f'url(#{self.grads[key]})'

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
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>{"".join(self.defs)}</defs>\n' + '\n'.join(self.body) + '\n</svg>\n')

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(self.text())
