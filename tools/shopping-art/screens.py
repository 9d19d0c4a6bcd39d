"""The screens' own pictures: backgrounds, shop fronts, buttons, the sound button skin, the
finale's pieces and the controls the game keeps hidden."""

import math
import os
import sys
from xml.sax.saxutils import escape

from svgkit import (Doc, PLUM, ROSE, LILAC, PEARL, BERRY, SKY, MINT, LEMON, TANGERINE, GRAPE, GOLD, CREAM, LEAF,
                    light, dark, mix, num, path, poly, circle, ellipse, rect, line, group, star_points,
                    heart_path, write)
import heroine as H
from texts import TEXTS
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit.measure import text_width  # noqa: E402
from artkit.words import Words  # noqa: E402
import layout as L

FONT = 'font-family="Comic Neue" font-weight="bold"'


SIGN_SHOES = ((ROSE, PEARL), (LILAC, LEMON), (MINT, BERRY), (LEMON, GRAPE), (SKY, ROSE))


def shoe_side(doc, color, accent):
    """A sneaker seen from the side, toe to the right: the heroine's shoes face the front, which
    reads as a box once small; from the side a shoe is a shoe at any size."""
    return group([
        path("M-22,-4 C-22,-4 -22,-22 -22,-22 Q-22,-28 -15,-28 L-7,-28 Q-2,-16 9,-14 "
             "L18,-12 Q25,-10 25,-4 Z", doc.grad(color, 0.5)),
        path("M-24,-5 C-24,-5 27,-5 27,-5 Q28,2 22,2 L-20,2 Q-25,2 -24,-5 Z", PEARL, 2.5),
        path("M-9,-23 C-9,-23 -3,-24 -3,-24 M-6,-18 L1,-19 M-2,-13 L5,-14", "none", 3, stroke=accent),
        circle(-17, -20, 2.5, accent, 1.5)])


def icon(doc, n, x, y, size, k=0):
    """The shop's sign: what it sells, drawn from the heroine's own items (the shoes from the side)."""
    if n == 1:
        art, box = H.dress(doc, "icon%d_%d" % (n, len(doc.defs)), H.DRESSES[2]), (-76, -278, 76, -100)
    elif n == 2:
        art, box = shoe_side(doc, *SIGN_SHOES[k % len(SIGN_SHOES)]), (-27, -30, 29, 4)
    elif n == 3:
        art, box = H.hat(doc, H.HATS[2]), (-90, -450, 90, -366)
    else:
        art = "\n".join([H.hair(doc, H.HAIRS[5]), ellipse(0, -342, 55, 53, mix(LILAC, PEARL, 0.7), 3),
                         H.fringe(doc, H.HAIRS[5])])
        box = (-100, -430, 100, -280)
    bw, bh = box[2] - box[0], box[3] - box[1]
    k = size / max(bw, bh)
    return group(art, transform="translate(%s,%s) scale(%s) translate(%s,%s)" % (
        num(x), num(y), num(k), num(-(box[0] + box[2]) / 2), num(-(box[1] + box[3]) / 2)))


def sky_and_street(doc, ground_y=380):
    out = [rect(-5, -5, 650, ground_y + 5, 0, doc.grad(SKY, 0.6), 0)]
    for cx, cy, s in ((90, 60, 1.0), (330, 40, 0.8), (560, 80, 0.9)):
        out.append(path("M%s,%s a%s,%s 0 0 1 %s,-%s a%s,%s 0 0 1 %s,0 a%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
            cx - 40 * s, cy + 10 * s, 20 * s, 20 * s, 30 * s, 12 * s, 24 * s, 24 * s, 40 * s, 18 * s, 18 * s, 30 * s,
            12 * s)), PEARL, 2.5))
    out.append(rect(-5, ground_y, 650, 490 - ground_y, 0, doc.grad(mix(LILAC, PEARL, 0.55), 0.4), 3))
    for x in range(-20, 660, 64):
        out.append(line(x, ground_y + 2, x - 30, 480, mix(LILAC, PLUM, 0.25), 2))
    return out


def bunting(y, x0=0, x1=640):
    out = [path("M%d,%d Q%d,%d %d,%d" % (x0, y, (x0 + x1) / 2, y + 24, x1, y), "none", 2.5)]
    cols = [ROSE, LEMON, LILAC, MINT, SKY, BERRY]
    n = 14
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 24 * 4 * t * (1 - t) * 0.5 * 2
        out.append(poly([(x - 12, yy - 2), (x + 12, yy - 2), (x, yy + 20)], cols[i % len(cols)], 2))
    return out


def shop_front(doc, n, w, h, x0=0, y0=0):
    c = L.SHOP_COLOURS[n]
    out = [rect(x0 + 4, y0 + 30, w - 8, h - 34, 10, doc.grad(light(c, 0.5), 0.5)),
           ]
    # striped awning
    aw = path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        x0, y0 + 62, x0 + 8, y0 + 22, x0 + w - 8, y0 + 22, x0 + w, y0 + 62)), PEARL, 0)
    out.append(aw)
    stripes = 6
    for i in range(0, stripes, 2):
        a0, a1 = i / stripes, (i + 1) / stripes
        top0, top1 = x0 + 8 + (w - 16) * a0, x0 + 8 + (w - 16) * a1
        bot0, bot1 = x0 + w * a0, x0 + w * a1
        out.append(poly([(top0, y0 + 22), (top1, y0 + 22), (bot1, y0 + 62), (bot0, y0 + 62)], c, 0))
    out.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
        x0, y0 + 62, x0 + 8, y0 + 22, x0 + w - 8, y0 + 22, x0 + w, y0 + 62)), "none", 3))
    for i in range(6):
        cx = x0 + w * (i + 0.5) / 6
        out.append(path("M%s,%s a%s,%s 0 0 0 %s,0" % (num(cx - w / 12), num(y0 + 62), num(w / 12), num(w / 12),
                                                     num(w / 6)), c if i % 2 == 0 else PEARL, 2.5))
    # sign board with the shop's icon
    out.append(rect(x0 + 16, y0, w - 32, 30, 10, doc.grad(PEARL, 0), 3))
    out.append(circle(x0 + w / 2, y0 + 15, 8, c, 2))
    # window with its icon, and the door
    out.append(rect(x0 + 14, y0 + 82, w - 28, 72, 10, doc.grad(light(SKY, 0.5), 0.6)))
    out.append(icon(doc, n, x0 + w / 2, y0 + 118, 58))
    out.append(path("M%s,%s L%s,%s" % (num(x0 + 22), num(y0 + 100), num(x0 + 36), num(y0 + 88)), "none", 3,
                    stroke=PEARL))
    dw = 40
    out.append(rect(x0 + w / 2 - dw / 2, y0 + h - 64, dw, 64, 8, doc.grad(dark(c, 0.25), 0.3)))
    out.append(circle(x0 + w / 2 + 10, y0 + h - 32, 3.5, GOLD, 2))
    return out


def write_shop_fronts(art_dir):
    w, h = L.SHOP_PIC_SIZE
    for n in range(1, 5):
        doc = Doc(w + 6, h + 6)
        doc.add(group(shop_front(doc, n, w, h), transform="translate(3,3)"))
        write("%s/screens/shop_front_%d.svg" % (art_dir, n), doc.text())


TITLE_SIZE, TITLE_FLOOR = 62, 40
TITLE_W = 330  # the widest title the welcome's board holds, its outline included


def write_welcome(art_dir, words):
    """The welcome: the boutique street with the title on its board, in the words' language."""
    title = words("shopping.welcome.title", TEXTS["shopping.welcome.title"])
    size = words.fit("shopping.welcome.title", title, TITLE_SIZE, TITLE_FLOOR,
                     lambda sz: text_width(title, sz) + 3 <= TITLE_W)
    baseline = 108 - round((TITLE_SIZE - size) * 0.35, 1)
    doc = Doc(640, 480)
    doc.add(*sky_and_street(doc, 390))
    for i, n in enumerate((1, 2, 3, 4)):
        doc.add(group(shop_front(doc, n, 100, 200), transform="translate(%d,190) scale(0.9)" % (270 + 92 * i)))
    doc.add(*bunting(150, 250, 640))
    doc.add(rect(250, 40, 370, 96, 30, doc.grad(PEARL, 0), 3))
    doc.add('<text x="435" y="%g" text-anchor="middle" font-size="%d" %s fill="%s" stroke="%s" stroke-width="3" '
            'paint-order="stroke">%s</text>' % (baseline, size, FONT, BERRY, PLUM, escape(title)))
    for x, y, r in ((270, 60, 10), (600, 120, 9), (612, 52, 7)):
        doc.add(poly(star_points(x, y, r), LEMON, 2))
    write("%s/screens/welcome_bg.svg" % art_dir, doc.text())


def write_backgrounds(art_dir):
    write_welcome(art_dir, Words())

    # selection: the street; the shops themselves are the screen's own pictures
    doc = Doc(640, 480)
    doc.add(*sky_and_street(doc, 300))
    doc.add(rect(150, 52, 486, 252, 16, doc.grad(mix(CREAM, ROSE, 0.2), 0.4), 3))
    doc.add(*bunting(44, 150, 636))
    for x in L.SHOP_X:
        doc.add(ellipse(x, 380, 46, 10, mix(LILAC, PLUM, 0.2), 0, extra=' fill-opacity="0.35"'))
    write("%s/screens/street_bg.svg" % art_dir, doc.text())

    for n in range(1, 5):
        write("%s/screens/location_%d_bg.svg" % (art_dir, n), location_bg(n))

    # finale: rays of light
    doc = Doc(640, 480)
    doc.add(rect(0, 0, 640, 480, 0, doc.radial(light(ROSE, 0.6), ROSE), 0))
    for i in range(16):
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 11)
        doc.add(poly([(320, 240), (320 + 700 * math.cos(a0), 240 + 700 * math.sin(a0)),
                      (320 + 700 * math.cos(a1), 240 + 700 * math.sin(a1))], PEARL, 0,
                     extra=' fill-opacity="0.25"'))
    write("%s/screens/finale_bg.svg" % art_dir, doc.text())

    # result: a photo studio
    doc = Doc(640, 480)
    doc.add(rect(0, 0, 640, 480, 0, doc.grad(LILAC, 0.5), 0))
    for x in range(0, 640, 40):
        doc.add(path("M%d,0 Q%d,240 %d,480" % (x, x + 14, x), "none", 3, stroke=dark(LILAC, 0.12)))
    doc.add(rect(-5, 400, 650, 90, 0, doc.grad(mix(ROSE, PEARL, 0.4), 0.3), 3))
    doc.add(path("M0,0 Q160,30 200,0 Z", BERRY, 3))
    doc.add(path("M640,0 Q480,30 440,0 Z", BERRY, 3))
    for x, y, r in ((420, 80, 14), (600, 150, 10), (410, 420, 9), (620, 420, 12), (560, 60, 8)):
        doc.add(poly(star_points(x, y, r), LEMON, 2.5))
    for x, y, s in ((470, 150, 12), (590, 240, 10), (420, 220, 8)):
        doc.add(path(heart_path(x, y, s), ROSE, 2.5))
    write("%s/screens/result_bg.svg" % art_dir, doc.text())


def location_bg(n):
    c = L.SHOP_COLOURS[n]
    doc = Doc(640, 480)
    doc.add(rect(0, 0, 640, 480, 0, doc.grad(light(c, 0.65), 0.5), 0))
    for x in range(0, 640, 36):
        doc.add(rect(x, 0, 16, 400, 0, light(c, 0.45), 0, extra=' fill-opacity="0.6"'))
    doc.add(rect(-5, 400, 650, 90, 0, doc.grad(mix(c, PLUM, 0.15), 0.5), 3))
    for x in range(-40, 680, 60):
        doc.add(line(x, 402, x + 40, 480, dark(c, 0.3), 2))
    doc.add(ellipse(L.HERO_AT[0], 470, 70, 10, PLUM, 0, extra=' fill-opacity="0.15"'))
    # the mirror: a gold frame, the glass, and the shop's sign on its crest
    gx, gy, gw, gh = L.MIRROR_GLASS
    doc.add(rect(gx - 8, gy - 8, gw + 16, gh + 16, 40, doc.grad(GOLD, 0.5), 3))
    doc.add(rect(gx, gy, gw, gh, 34, doc.grad(light(SKY, 0.7), 0.3), 3))
    places = L.shelf_places(n)
    if n == 1:
        for g in range(3):
            x0 = 236 + 134 * g
            doc.add(rect(x0 + 2, 62, 130, 412, 16, doc.grad(PEARL, 0.0), 3, extra=' fill-opacity="0.7"'))
    elif n == 2:
        for r in range(3):
            y = 110 + 130 * r + 44
            doc.add(rect(232, y, 404, 14, 6, doc.grad(dark(c, 0.15), 0.4), 3))
    elif n == 3:
        doc.add(rect(232, 6, 404, 470, 14, doc.grad(dark(c, 0.1), 0.4), 3))
        for (x, y) in places.values():
            doc.add(rect(x - 33, y - 32, 66, 64, 10, light(c, 0.5), 2))
    elif n == 4:
        doc.add(rect(232, 420, 404, 56, 12, doc.grad(PEARL, 0), 3))
        for x in (270, 330, 560):
            doc.add(rect(x, 404, 14, 18, 4, BERRY, 2))
        for r in range(2):
            doc.add(rect(236, 150 + 170 * r + 58, 400, 12, 6, doc.grad(dark(c, 0.2), 0.4), 3))
    if n != 3:
        doc.add(rect(236, 8, 330, 46, 18, doc.grad(PEARL, 0), 3))
        for i in range(5):
            doc.add(icon(doc, n, 270 + 66 * i, 31, 50 if n == 2 else 34, i))
    return doc.text()


def round_button(doc, r, color, inner):
    return group([circle(0, 0, r, doc.grad(color, 0.5), 3.5),
                  ellipse(-r * 0.2, -r * 0.5, r * 0.5, r * 0.22, PEARL, 0, extra=' fill-opacity="0.45"'),
                  inner])


def write_buttons(art_dir):
    def save(name, w, h, content):
        doc = Doc(w, h)
        doc.add(group(content(doc), transform="translate(%s,%s)" % (num(w / 2), num(h / 2))))
        write("%s/screens/%s.svg" % (art_dir, name), doc.text())

    r = L.ROUND_BUTTON / 2 - 2
    save("button_play", L.PLAY_SIZE + 6, L.PLAY_SIZE + 6, lambda d: round_button(
        d, L.PLAY_SIZE / 2 - 2, BERRY, poly([(-18, -30), (34, 0), (-18, 30)], PEARL, 3.5)))
    save("button_next", L.ROUND_BUTTON + 6, L.ROUND_BUTTON + 6, lambda d: round_button(
        d, r, MINT, path("M16,-2 L-6,-2 L-6,-14 L-24,2 L-6,18 L-6,6 L16,6 Q22,6 22,0 Q22,-2 16,-2 Z", PEARL, 3)))
    save("button_buy", L.ROUND_BUTTON + 6, L.ROUND_BUTTON + 6, lambda d: round_button(d, r, BERRY, group([
        path("M-10,-10 Q-10,-24 0,-24 Q10,-24 10,-10", "none", 4),
        rect(-18, -12, 36, 32, 6, PEARL, 3), path(heart_path(0, 3, 8), ROSE, 2.5)])))
    for n in range(1, 5):
        c = L.SHOP_COLOURS[n]
        save("button_go_%d" % n, L.ROUND_BUTTON + 6, L.ROUND_BUTTON + 6, lambda d, c=c: round_button(
            d, r, dark(c, 0.12), poly([(-10, -18), (20, 0), (-10, 18)], PEARL, 3.5)))
    pw, ph = L.PAY_SIZE

    def pay(d):
        out = [rect(-pw / 2 + 2, -ph / 2 + 2, pw - 4, ph - 4, ph / 2 - 2, d.grad(BERRY, 0.5), 3.5),
               rect(-62, -16, 54, 36, 7, d.grad(SKY, 0.4), 3), rect(-62, -8, 54, 8, 0, PLUM, 0),
               rect(-54, 8, 18, 5, 2, PEARL, 0)]
        for i, x in enumerate((18, 36, 54)):
            out.append(circle(x, 6 - 6 * i, 14, d.grad(GOLD, 0.5), 3))
            out.append(poly(star_points(x, 6 - 6 * i, 6), light(GOLD, 0.6), 1.5))
        return group(out)
    save("button_pay", pw + 6, ph + 6, pay)
    save("button_again", L.AGAIN_SIZE + 6, L.AGAIN_SIZE + 6, lambda d: round_button(d, L.AGAIN_SIZE / 2 - 2, ROSE, group([
        path("M-26,10 A28,28 0 1 1 10,26", "none", 16), path("M-26,10 A28,28 0 1 1 10,26", "none", 9, stroke=PEARL),
        poly([(0, 14), (24, 28), (2, 44)], PEARL, 3)])))

    # the sound button skin: the manager's button square is 46 x 46 from its top left, the skin's
    # disc 54 across, 4 px above its centre, so that a small finger finds it and the
    # square's own dark disc never peeks out; frame 1 on, frame 2 off
    k = L.SOUND_DISC / 46
    for state in ("on", "off"):
        doc = Doc(L.SOUND_SKIN, L.SOUND_SKIN)
        out = [circle(23, 23, 21.7, doc.grad(BERRY, 0.45), 3 / k),
               path("M11,19 L17,19 L25,12 L25,34 L17,27 L11,27 Z", PEARL, 2)]
        if state == "on":
            out.append(path("M29,17 Q33,23 29,29", "none", 3, stroke=PEARL))
            out.append(path("M32,13 Q39,23 32,33", "none", 3, stroke=PEARL))
        else:
            # stroked with round caps: the disc's box is what is measured, whatever the cross's
            out.append(path("M29,17 L38,29 M38,17 L29,29", "none", 7, stroke=PLUM))
            out.append(path("M29,17 L38,29 M38,17 L29,29", "none", 3.5, stroke=PEARL))
        doc.add(group(out, transform="translate(%s,%s) scale(%s) translate(-23,-23)" % (
            num(L.SOUND_SKIN / 2), num(L.SOUND_SKIN / 2), num(k))))
        write("%s/screens/sound_%s.svg" % (art_dir, state), doc.text())

    # controls the game keeps hidden (they would lead outside it)
    small = 56
    save("hidden_logo", small, small, lambda d: group([rect(-26, -26, 52, 52, 14, d.grad(ROSE), 3),
                                                        path(heart_path(0, -2, 12), PEARL, 2.5)]))
    save("hidden_more", small, small, lambda d: group([rect(-26, -26, 52, 52, 14, d.grad(LILAC), 3)] + [
        rect(x, y, 16, 16, 4, PEARL, 2) for x in (-18, 2) for y in (-18, 2)]))
    save("hidden_banner", 180, 56, lambda d: group([rect(-88, -26, 176, 52, 16, d.grad(LEMON), 3)] + [
        poly(star_points(x, 0, 12), PEARL, 2) for x in (-50, 0, 50)]))
    save("hidden_free", small, small, lambda d: group([rect(-26, -26, 52, 52, 14, d.grad(MINT), 3),
                                                        rect(-14, -8, 28, 22, 3, BERRY, 2.5),
                                                        rect(-17, -14, 34, 8, 3, ROSE, 2.5)]))
    save("hidden_photo", small, small, lambda d: group([rect(-26, -26, 52, 52, 14, d.grad(SKY), 3),
                                                         rect(-16, -10, 32, 22, 5, PEARL, 2.5),
                                                         circle(0, 1, 6, SKY, 2.5)]))
    save("hidden_share", small, small, lambda d: group([rect(-26, -26, 52, 52, 14, d.grad(GRAPE), 3),
                                                         line(-10, 0, 10, -10, PEARL, 3), line(-10, 0, 10, 10, PEARL, 3),
                                                         circle(-10, 0, 5, PEARL, 2), circle(10, -10, 5, PEARL, 2),
                                                         circle(10, 10, 5, PEARL, 2)]))

    # the mirror's shine over the reflection (lets presses through)
    gx, gy, gw, gh = L.MIRROR_GLASS
    doc = Doc(gw, gh)
    doc.add(path("M10,%d L%d,10 L%d,10 L10,%d Z" % (gh * 0.45, gw * 0.45, gw * 0.62, gh * 0.6), PEARL, 0,
                 extra=' fill-opacity="0.35"'))
    doc.add(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (gw - 10, gh * 0.55, gw - 10, gh * 0.68, 30, gh - 10, 14, gh - 10),
                 PEARL, 0, extra=' fill-opacity="0.25"'))
    write("%s/screens/mirror_shine.svg" % art_dir, doc.text())

    # the result's photo: a pearl frame with a backdrop and a mirror beside her
    pw, ph = L.PHOTO_SIZE
    doc = Doc(pw + 6, ph + 6)
    mx = L.PHOTO_REFLECTION_AT[0] - gw / 2
    my = L.PHOTO_REFLECTION_AT[1] - (L.REFLECTION_AT[1] - gy)
    doc.add(group([rect(0, 0, pw, ph, 18, doc.grad(PEARL, 0), 3.5),
                   rect(16, 16, pw - 32, ph - 72, 10, doc.grad(light(ROSE, 0.5), 0.5), 3),
                   rect(16, ph - 110, pw - 32, 54, 0, doc.grad(light(LILAC, 0.4), 0.3), 0),
                   rect(16, 16, pw - 32, ph - 72, 10, "none", 3),
                   rect(mx - 8, my - 8, gw + 16, gh + 16, 40, doc.grad(GOLD, 0.5), 3),
                   rect(mx, my, gw, gh, 34, doc.grad(light(SKY, 0.7), 0.3), 3)] + [
        path(heart_path(pw / 2 + dx, ph - 30, 9), [ROSE, BERRY, LILAC][i], 2.5) for i, dx in enumerate((-40, 0, 40))],
        transform="translate(3,3)"))
    write("%s/screens/photo_frame.svg" % art_dir, doc.text())


def write_finale_pieces(art_dir):
    doc = Doc(230, 240)
    c = BERRY
    doc.add(group([path("M-40,-70 Q-40,-120 0,-120 Q40,-120 40,-70", "none", 14),
                   path("M-40,-70 Q-40,-120 0,-120 Q40,-120 40,-70", "none", 8, stroke=ROSE),
                   path("M-80,-80 L80,-80 L96,100 L-96,100 Z", doc.grad(c, 0.45), 3.5),
                   path("M-80,-80 L80,-80 L82,-56 L-82,-56 Z", ROSE, 3),
                   path(heart_path(0, 24, 34), PEARL, 3),
                   path(heart_path(0, 22, 16), ROSE, 2.5)], transform="translate(115,128)"))
    write("%s/screens/finale_bag.svg" % art_dir, doc.text())
    for name, content in (("finale_star", lambda d: poly(star_points(24, 24, 20), d.grad(LEMON, 0.5), 3)),
                          ("finale_heart", lambda d: path(heart_path(24, 22, 18), d.grad(ROSE, 0.5), 3)),
                          ("finale_flash", lambda d: circle(120, 120, 110, d.radial(PEARL, light(LEMON, 0.5)), 0))):
        size = 240 if name == "finale_flash" else 48
        doc = Doc(size, size)
        doc.add(content(doc))
        write("%s/screens/%s.svg" % (art_dir, name), doc.text())
