"""An SVG document's shared parts: defs made once on demand, a body, and writing it out. Each
generator's own Doc says how its page opens (text())."""

import os


def num(v):
    """A number in at most two decimals, without trailing zeros."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def linear_gradient(gid, top, bottom):
    """Top to bottom, from one colour to another."""
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, top, bottom))


def radial_gradient(gid, inner, rim, cx, cy, r):
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
            % (gid, num(cx), num(cy), num(r), inner, rim))


class Doc:
    """One SVG picture: definitions in defs, elements in the body."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body, self._made = [], [], {}

    def define(self, key, markup, gid=None):
        """A url() to the definition made once per key by markup(id); ids count g0, g1, …
        unless one is given."""
        if key not in self._made:
            self._made[key] = gid or "g%d" % len(self._made)
            self.defs.append(markup(self._made[key]))
        return "url(#%s)" % self._made[key]

    def add(self, *elements):
        self.body.extend(elements)

    def text(self):
        raise NotImplementedError

    def save(self, path):
        write(path, self.text())
