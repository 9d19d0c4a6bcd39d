#!/usr/bin/env python3
"""Writes the story game's pictures (art/story/svg/) and its manifest (art/story/story.json), and
the speech cloud's phrases (art/story/phrases.txt). Run it with the system Python from anywhere
(it measures the words with Pango through PyGObject).

With --lang LANG --po po/LANG.po --out DIR it writes only the language's manifest, DIR/story/
story.json, its words from the catalogue: the pictures hold no words, so every language shows the
English ones. A text too long for its box steps its font down; one that does not fit even then
stops the script, naming its entry."""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from svglib import *  # noqa: E402
from artkit import manifest  # noqa: E402
from artkit.measure import wrapped  # noqa: E402
from artkit.words import Words  # noqa: E402
from texts import TEXTS  # noqa: E402
from people import *  # noqa: E402
from scenery import *  # noqa: E402
import props  # noqa: E402

SYMBOLS = {}

_parser = argparse.ArgumentParser(description="Writes the story game's art.")
Words.add_arguments(_parser, "the language's art folder (the manifest goes into its story/)")
_args = _parser.parse_args()
WORDS = Words.from_args(_args)
GUTTER = 2  # the engine's text field keeps this far inside its box
SMALLEST_SIZE = {"StPhrase": 19, "StMenuTitle": 26, "StPushHintText": 17}

# The speech cloud's phrases, frame by frame (frame 1 is the empty cloud).
PHRASES = {
    2: "Welcome to the palace garden!",
    3: "Our kind queen is expecting a baby.",
    4: "Let's make her a sweet-smelling cup.",
    5: "Find everything we need!",
    6: "Bless you and your little baby!",
    7: "Now rest in the palanquin, my queen.",
    8: "My tummy is getting big and round!",
    9: "I can feel the baby kick!",
    10: "Hello, little one. We love you!",
    11: "The baby is coming soon!",
    12: "Well done! Rest a little now.",
    13: "Breathe in and push gently.",
    14: "Bring the warm cup, please.",
    15: "Breathe slowly, in and out.",
    16: "Here is the baby! Hello!",
    17: "Bring the candle, for a warm light.",
    18: "Welcome, little baby! Hooray!",
}


def pic(name, w, h, draw, origin=(0, 0), shift=None):
    """A picture symbol drawn by draw(d), moved by shift (default: origin) into its page; origin is
    the page point that stands at the instance's origin."""
    d = Doc(w, h)
    shift = origin if shift is None else shift
    d.open(f'translate({shift[0]},{shift[1]})')
    draw(d)
    d.close()
    if WORDS.english:
        d.save(os.path.join(HERE, 'svg', name + '.svg'))
    SYMBOLS[name] = manifest.picture(f"story/svg/{name}.svg", list(origin))
    return name


def clip(name, children, frames=1, labels=None, stops=None):
    SYMBOLS[name] = manifest.clip(children, frames, labels, stops)
    return name


def ch(symbol, name=None, x=0, y=0, frames=None, **look):
    c = {"symbol": symbol}
    if name:
        c["name"] = name
    if x or y:
        c["x"], c["y"] = x, y
    if frames:
        c["frames"] = list(frames)
    c.update(look)
    return c


def obj(name, w, h, draw, origin=(0, 0), shift=None):
    """A clip holding one picture: what code moves, hides, drags or rasterizes."""
    return clip(name, [ch(pic(name + '_pic', w, h, draw, origin, shift))])


# A small finger needs about 56 game pixels each way (48 window pixels at the default window).
FINGER = 56


def finger_pad(x, y, w, h, side=FINGER):
    """An invisible filled square round the drawn box (x, y, w, h), so that a thin or small thing
    is as easy to press as a finger is wide; None when the drawing is big enough already. Presses
    and the box-touch test both see it; nothing is drawn."""
    if w >= side and h >= side:
        return None
    pw, ph = max(w, side), max(h, side)
    if 'StFingerPad' not in SYMBOLS:
        pic('StFingerPad', 100, 100, lambda d: d.raw('<rect x="0" y="0" width="100" height="100" fill="#FFFFFF"/>'))
    return ch('StFingerPad', x=round(x + (w - pw) / 2, 1), y=round(y + (h - ph) / 2, 1),
              scaleX=pw / 100, scaleY=ph / 100, alpha=0)


def padded_obj(name, w, h, draw, origin=(0, 0)):
    """obj, with a finger pad round its drawing (w x h at the origin) when that is small."""
    art = pic(name + '_pic', w, h, draw, origin)
    pad = finger_pad(-origin[0] + 2, -origin[1] + 2, w - 4, h - 4)
    return clip(name, ([pad] if pad else []) + [ch(art)])


def text_lines(name, s, w, h, size, entry, room=None):
    """The catalogue's text for entry, the size it fits its box at, and how many lines it takes;
    room: how wide a line may be where the picture under the box leaves less than its width."""
    s = WORDS(entry, s)
    floor = SMALLEST_SIZE[name.rstrip("0123456789")]
    room = min(room or w, w - 2 * GUTTER)

    def fits(sz):
        _, height, widest = wrapped(s, sz, w - 2 * GUTTER)
        return height <= h - 2 * GUTTER and widest <= room

    size = WORDS.fit(entry, s, size, floor, fits)
    return s, size, wrapped(s, size, w - 2 * GUTTER)[0]


def text(name, s, w, h, size=24, align='center', color=PLUM, entry=None, room=None):
    """A text field; with entry, its words are the catalogue's in the language written."""
    if entry:
        s, size, _ = text_lines(name, s, w, h, size, entry, room)
    SYMBOLS[name] = {"kind": "text", "text": s, "width": w, "height": h, "size": size, "align": align,
                     "color": color, "wordWrap": True, "multiline": True, "selectable": False, "mouseEnabled": False}
    return name


def curve_keys(frames_xy, tween=True):
    """Keys from (frame, x, y, extra) tuples."""
    keys = []
    for f, x, y, *extra in frames_xy:
        k = {"frame": f, "x": x, "y": y, "tween": tween}
        if extra:
            k.update(extra[0])
        keys.append(k)
    return keys


# ---------------------------------------------------------------- buttons and small UI

def button3(name, w, h, colour, icon, origin=None):
    """A three-frame button: 1 up, 2 the pointer over it, 3 resting (pressed or cooling down)."""
    origin = origin or (w / 2 + 4, h / 2 + 4)
    looks = []
    for k, (c, ring) in enumerate(((colour, False), (light(colour, 0.25), True), (mix(colour, '#B8B0A8', 0.7), False))):
        def draw(d, c=c, ring=ring, k=k):
            ox, oy = -w / 2, -h / 2
            if ring:
                d.rect(ox - 3, oy - 3, w + 6, h + 6, (h + 6) / 2 if h < w * 1.2 else 18, GOLD, 3)
            d.rect(ox, oy, w, h, h / 2 if h < w * 1.2 else 16, c, 3)
            d.raw(f'<rect x="{ox + 10}" y="{oy + 6}" width="{w - 20}" height="{h * 0.28}" rx="{h * 0.14}" fill="#FFFFFF" opacity="0.25"/>')
            icon(d, k + 1)
        looks.append(pic(f'{name}_f{k + 1}', w + 8, h + 8, draw, (w / 2 + 4, h / 2 + 4)))
    return clip(name, [ch(looks[k], frames=(k + 1, k + 1)) for k in range(3)], 3, stops="all")


def icon_next(d, f):
    d.path('M-26,-10 L4,-10 L4,-24 L30,0 L4,24 L4,10 L-26,10 Z', CREAM if f < 3 else '#E8E2DA')


def icon_play(d, f):
    d.path('M-20,-32 L36,0 L-20,32 Z', CREAM)


def icon_again(d, f):
    d.raw(f'<path d="M-22,8 A26,26 0 1 0 -18,-14" fill="none" stroke="{PLUM}" stroke-width="17" stroke-linecap="round"/>')
    d.raw(f'<path d="M-22,8 A26,26 0 1 0 -18,-14" fill="none" stroke="{CREAM}" stroke-width="10" stroke-linecap="round"/>')
    d.path('M-36,-24 L-10,-28 L-22,-4 Z', CREAM, 3)
    heart(d, 2, 2, 0.45, ROSE)


def icon_hint(d, f):
    if f == 3:
        d.path('M-14,-22 L14,-22 L0,0 L14,22 L-14,22 L0,0 Z', CREAM)
        d.path('M-7,16 L7,16 L0,8 Z', SAND, 0)
        return
    d.raw(f'<circle cx="-5" cy="-5" r="14" fill="{light(SKY, 0.4)}" stroke="{PLUM}" stroke-width="9"/>')
    d.raw(f'<circle cx="-5" cy="-5" r="14" fill="none" stroke="{CREAM}" stroke-width="4"/>')
    d.limb('M6,6 L18,18', 7, CREAM)


def icon_sound(d, f):
    d.path('M-22,-8 L-10,-8 L4,-20 L4,20 L-10,8 L-22,8 Z', CREAM)
    if f == 2:
        d.line('M12,-10 L28,10 M28,-10 L12,10', CREAM, 5)
    else:
        d.line('M12,-8 Q18,0 12,8', CREAM, 4)
        d.line('M18,-15 Q28,0 18,15', CREAM, 4)


def icon_more(d, f):
    for dx, dy, c in ((-12, -12, GOLD), (12, -12, CREAM), (-12, 12, CREAM), (12, 12, GOLD)):
        d.rect(dx - 9, dy - 9, 18, 18, 5, c, 2.5)


button3('Next_btn', 120, 72, PALM, icon_next)
button3('Play_btn', 140, 140, PALM, icon_play)
button3('PlayAgain_btn', 150, 90, TERRA, icon_again)
button3('Hint_btn', 72, 72, GOLD, icon_hint)
button3('Sound_btn', 72, 72, LAPIS, icon_sound)
button3('MoreGames_btn', 80, 80, TERRA, icon_more)


def cursor_arrow(d):
    d.path('M0,0 L0,30 L8,23 L14,36 Q16,39 19,37 L22,35 Q24,33 22,30 L16,19 L27,18 Z', GOLD, 2.5)


clip('Cursor', [ch(pic('StCursorArrow', 32, 42, cursor_arrow, (2, 2)), 'curs', mouseEnabled=False)])

clip('Finger_obj', [ch(pic('StFinger', 92, 64, props.finger, (46, 32), (4, 4)), x=-2, tween=True,
                       keys=[{"frame": 10, "x": 6, "tween": True}, {"frame": 20, "x": -2}])], 20)

clip('Arrow_obj', [ch(pic('StArrow', 92, 148, props.arrow, (46, 74), (4, 4)), tween=True,
                      keys=[{"frame": 15, "alpha": 0.7, "tween": True}, {"frame": 30, "alpha": 1}])], 30)
clip('ArrowCircle1_obj', [ch(pic('StArrowCircle', 208, 208, props.arrow_circle, (4, 4)), tween=True,
                             keys=[{"frame": 15, "alpha": 0.7, "tween": True}, {"frame": 30, "alpha": 1}])], 30)


def progress_frame(d):
    d.rect(0, 0, 220, 50, 25, light(LAPIS, 0.1))
    for i in range(10):
        d.ell(22 + i * 19.5, 25, 8, 8, dark(LAPIS, 0.3), 2, flat=True)


def progress_bead(d):
    d.ell(0, 0, 8.5, 8.5, GOLD, 2, radial=True)


pf = pic('StProgressFrame', 224, 54, progress_frame, (2, 2))
pb = pic('StProgressBead', 22, 22, progress_bead, (11, 11))
clip('Progress_bar', [ch(pf)] + [ch(pb, x=22 + i * 19.5, y=25, frames=(i + 1, 10)) for i in range(10)], 10, stops="all")


# ---------------------------------------------------------------- the speech cloud

def cloud(d):
    d.path('M40,20 Q60,-6 100,8 Q130,-8 160,6 Q196,-6 222,14 Q262,8 270,40 Q284,64 262,84 Q258,108 220,104 '
           'Q190,118 150,106 Q110,118 80,104 Q40,108 30,86 Q2,76 10,48 Q8,22 40,20 Z', CREAM)
    d.ell(34, 112, 11, 8, CREAM, 2.5)
    d.ell(16, 126, 6, 5, CREAM, 2.5)


def tap_dot(d):
    d.ell(0, 0, 10, 10, GOLD, 2.5, radial=True)


cl = pic('StCloud', 284, 136, cloud, (2, 2))
tap = clip('StCloudTap', [ch(pic('StCloudTapDot', 26, 26, tap_dot, (13, 13)), tween=True,
                             keys=[{"frame": 10, "scaleX": 1.3, "scaleY": 1.3, "tween": True}, {"frame": 20, "scaleX": 1, "scaleY": 1}])], 20)
cloud_children = [ch(cl)]
dots = text('StCloudDots', '. . .', 240, 60, 34)
cloud_children.append(ch(dots, x=20, y=28, frames=(1, 1)))
for f, phrase in PHRASES.items():
    # The phrase stands centred in the cloud: each line it wraps to raises it half a line.
    phrase, size, lines = text_lines(f'StPhrase{f}', phrase, 236, 90, 23, f'story.cloud.{f}')
    t = text(f'StPhrase{f}', phrase, 236, 90, size)
    cloud_children.append(ch(t, x=22, y=54 - lines * 15, frames=(f, f)))
cloud_children.append(ch(tap, 'circle_obj', x=254, y=92, frames=(1, 6)))
cloud_children.append(ch(tap, 'circle_obj', x=254, y=92, frames=(8, 9)))
clip('Cloud_obj', cloud_children, 18, stops="all")

if WORDS.english:
    with open(os.path.join(HERE, 'phrases.txt'), 'w') as f:
        f.write("# The speech cloud's phrases (Cloud_obj), one per frame; frame 1 is the empty cloud.\n")
        f.write("# Written by make_story.py; change them there.\n")
        for k, phrase in PHRASES.items():
            f.write(f"{k}\t{phrase}\n")

exec(open(os.path.join(HERE, 'make_scenes.py')).read())

if os.environ.get('STORY_PREVIEW'):
    # A look at the art while drawing it (never committed): no stops, so the demo can step every
    # timeline, and the scenes composed with their loose objects where the scenes put them.
    for s in SYMBOLS.values():
        s.pop("stops", None)
    exec(open(os.path.join(HERE, 'preview.py')).read())

out = HERE
if not WORDS.english:
    out = os.path.join(_args.out, 'story')
    os.makedirs(out, exist_ok=True)
manifest.write(os.path.join(out, 'story.json'), SYMBOLS,
               "The story game's art, written by make_story.py (change that, then run it);\n"
               "the symbols and their names are described in docs/story-layout.md.")
print(len(SYMBOLS), 'symbols')
