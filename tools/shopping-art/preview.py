"""Writes /tmp/shop-preview/*.svg: the heroine in frame k of every part at once, to look at
with rsvg-convert while drawing (the game composes the same pictures in the same places)."""
import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from svgkit import Doc, write
import heroine as H
import items

for k in range(1, 17):
    doc = Doc(items.PAGE_W, items.PAGE_H)
    parts = [items.hero_group(H.body(doc))]
    for i, (name, draw, variants, frames, _) in enumerate(H.PARTS):
        kk = k if k in variants else (max(variants) if k > max(variants) else None)
        if name == "dress" and k > 1 and k % 2 == 0:
            kk = None  # even looks: top and bottom instead of a dress
        if name in ("top", "bottom") and (k == 1 or k % 2 == 1):
            kk = None
        if name in ("top", "bottom") and kk is None and k % 2 == 0:
            kk = 1
        if kk is None:
            continue
        g = items.hero_group(draw(doc, "%s_%d_c" % (name, kk), variants[kk]))
        if name == "hair":
            parts.insert(0, g)
        else:
            parts.append(g)
    doc.add(*parts)
    write("/tmp/shop-preview/look_%d.svg" % k, doc.text())
