"""Colours as "#RRGGBB" text, and the tones made from them."""

PLUM = "#3B2A4A"  # the house outline colour
WHITE = "#FFFFFF"
BLACK = "#000000"


def rgb(c):
    h = c.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(rgb(a), rgb(b)))


def light(c, amount):
    """c moved amount of the way toward white."""
    return mix(c, WHITE, amount)


def dark(c, amount, toward=PLUM):
    """c moved amount of the way toward a dark colour: the outline's plum unless told."""
    return mix(c, toward, amount)
