"""Writes the heroine's pictures: her body, one file per part with one element per frame (all in
her own coordinates), and one file per shop item with its shelf card and its held look."""

from svgkit import Doc, group, rect, ellipse, num, write, PEARL, LILAC, light, mix
import heroine as H

PAGE_W, PAGE_H = 220, 470
ORIGIN = (110, 460)  # where her feet stand on each part's page: the pictures' registration


def hero_group(content, gid=None):
    return group(content, gid=gid, transform="translate(%d,%d)" % ORIGIN)


def part_frames(name):
    for pname, draw, variants, frames, box in H.PARTS:
        if pname == name:
            return draw, variants, frames, box
    raise KeyError(name)


def item_names():
    """Every shop item: (category, frame) in the order of the shopping table."""
    out = []
    for cat in ("dress", "top", "bottom", "shoes", "bracelet", "beads", "earrings", "hat", "bag", "glasses", "hair"):
        _, variants, frames, _ = part_frames(cat)
        out += [(cat, k) for k in range(2, frames + 1) if k in variants]
    return out


def write_parts(art_dir):
    """hero/body.svg and hero/PART.svg; returns {part: [frames that draw something]}."""
    doc = Doc(PAGE_W, PAGE_H)
    doc.add(hero_group(H.body(doc), gid="body"))
    write("%s/hero/body.svg" % art_dir, doc.text())
    drawn = {}
    for name, draw, variants, frames, _ in H.PARTS:
        doc = Doc(PAGE_W, PAGE_H)
        drawn[name] = []
        for k in range(1, frames + 1):
            if k not in variants:
                continue
            doc.add(hero_group(draw(doc, "%s_%d_clip" % (name, k), variants[k]), gid="%s_%d" % (name, k)))
            drawn[name].append(k)
        write("%s/hero/%s.svg" % (art_dir, name), doc.text())
    return drawn


# Shelf card sizes by category and the held look's scale (a held copy is about the size it
# will be on her, bigger for the small things).
CARD = {"dress": (62, 96), "top": (62, 96), "bottom": (62, 96), "shoes": (74, 74), "hair": (76, 110)}
SMALL_CARD = (62, 60)
HELD = {"dress": 0.9, "top": 0.9, "bottom": 0.9, "shoes": 1.4, "hair": 0.9, "bracelet": 2.6, "beads": 2.4,
        "earrings": 2.4, "hat": 1.1, "bag": 1.4, "glasses": 1.8}


def card_size(cat):
    return CARD.get(cat, SMALL_CARD)


def item_art(doc, cat, k):
    """The item alone in her coordinates, and the box it takes there."""
    draw, variants, _, box = part_frames(cat)
    v = variants[k]
    if cat == "hair":
        back = draw(doc, "hair_%d_clip" % k, v)
        head = ellipse(0, -342, 55, 53, doc.grad(mix(LILAC, PEARL, 0.7), 0.5), 3)
        front = H.fringe(doc, v)
        return "\n".join([back, head, front]), box
    if cat == "shoes":
        art = "\n".join(group(H.shoe(doc, v, 1), transform="translate(%s,0)%s" % (num(x), " scale(-1,1)" if x < 0 else ""))
                        for x in (-18, 18))
        return art, box
    if cat == "earrings":
        art = "\n".join(group(H.earring(doc, v), transform="translate(%s,0)" % num(x)) for x in (-12, 12))
        return art, (-22, -6, 22, 24)
    if cat == "bracelet":
        return group(H.bracelet(doc, v), transform="scale(1)"), (-16, -8, 16, 18)
    return draw(doc, "%s_%d_clip" % (cat, k), v), box


def write_item(art_dir, cat, k):
    cw, ch = card_size(cat)
    doc = Doc(1, 1)
    art, (x0, y0, x1, y1) = item_art(doc, cat, k)
    bw, bh = x1 - x0, y1 - y0
    doc.defs.append('<g id="art_%s_%d">%s</g>' % (cat, k, art))
    ref = "#art_%s_%d" % (cat, k)
    fit = min((cw - 12) / bw, (ch - 12) / bh)
    hs = HELD[cat]
    hw, hh = bw * hs, bh * hs
    pad = 6
    doc.width = cw + hw + 4 * pad
    doc.height = max(ch, hh) + 2 * pad
    doc.view = (0, 0, doc.width, doc.height)
    cx, cy = pad + cw / 2, pad + ch / 2
    card_fill = doc.grad(light(LILAC, 0.82), 0.9)
    doc.add(group([
        rect(pad, pad, cw, ch, 12, card_fill, 2.5),
        '<use xlink:href="%s" transform="translate(%s,%s) scale(%s) translate(%s,%s)"/>' % (
            ref, num(cx), num(cy), num(fit), num(-(x0 + x1) / 2), num(-(y0 + y1) / 2))], gid="card"))
    hx, hy = 3 * pad + cw + hw / 2, pad + hh / 2
    doc.add(group(['<use xlink:href="%s" transform="translate(%s,%s) scale(%s) translate(%s,%s)"/>' % (
        ref, num(hx), num(hy), num(hs), num(-(x0 + x1) / 2), num(-(y0 + y1) / 2))], gid="held"))
    write("%s/items/%s_%d.svg" % (art_dir, cat, k), doc.text())
    return [round(cx, 2), round(cy, 2)], [round(hx, 2), round(hy, 2)]


def write_items(art_dir):
    """Writes every item's file; returns {item name: (card centre, held centre)} in file units."""
    return {"%s_%d" % (cat, k): write_item(art_dir, cat, k) for cat, k in item_names()}
