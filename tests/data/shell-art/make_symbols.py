#!/usr/bin/env python3
"""Writes symbols.json and pics/*.svg: a small stand-in for the phone's art, with the instance
names, frames and nesting the shell's code relies on and plain shapes for looks. The shell's
logic tests run on it, so that they stay put while the real art is being drawn."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def rect_svg(w, h, color="#8A5FB0", opacity=1.0):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect x="0" y="0" width="{w}" height="{h}" fill="{color}" fill-opacity="{opacity}"/></svg>\n')


def disc_svg(r, color="#3B2A4A"):
    d = 2 * r
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{d}" height="{d}" viewBox="0 0 {d} {d}">'
            f'<circle cx="{r}" cy="{r}" r="{r}" fill="{color}"/></svg>\n')


PICS = {
    "sq64": rect_svg(64, 64),
    "full": rect_svg(480, 800, "#3B2A4A", 0.01),
    "window": rect_svg(400, 420, "#FFF4E0"),
    "line": rect_svg(400, 2, "#7FD1C7"),
    "bubble": rect_svg(260, 60, "#9AD8F5"),
    "link": rect_svg(300, 100, "#FFE27A"),
    "thumb": rect_svg(20, 24, "#3B2A4A"),
    "track": rect_svg(28, 280, "#DDDDDD"),
    "face": rect_svg(120, 120, "#F5A25D"),
    "holeface": disc_svg(30, "#FFF4E0"),
    "dot": disc_svg(6),
    "stop": disc_svg(12, "#888888"),
}


def pic(name, center=False):
    s = {"kind": "picture", "file": f"pics/{name}.svg"}
    if center:
        s["registration"] = "center"
    return s


def clip(frames=1, children=None, labels=None, stops=None):
    s = {"kind": "clip", "frames": frames}
    if stops:
        s["stops"] = stops
    if labels:
        s["labels"] = labels
    if children:
        s["children"] = children
    return s


def child(symbol, name="", frames=None, x=0, y=0, depth=None, **look):
    c = {"symbol": symbol}
    if name:
        c["name"] = name
    if frames:
        c["frames"] = list(frames)
    if x:
        c["x"] = x
    if y:
        c["y"] = y
    if depth is not None:
        c["depth"] = depth
    c.update(look)
    return c


symbols = {
    "PicSquare": pic("sq64"), "PicFull": pic("full"), "PicWindow": pic("window"), "PicLine": pic("line"),
    "PicBubble": pic("bubble"), "PicLink": pic("link"), "PicThumb": pic("thumb"), "PicTrack": pic("track"),
    "PicFace": pic("face"), "PicHoleFace": pic("holeface", True), "HoleHit": pic("dot", True),
    "FingerStop": pic("stop", True),
    "DialDigits": {"kind": "text", "text": "", "width": 280, "height": 60, "size": 40, "align": "center"},
    "PressFlash": clip(8, [child("PicSquare", alpha=0.3)], stops=[1, 8]),
    # buttons: 3 looks, a press flash inside
    "Button": clip(3, [child("PicSquare"), child("PressFlash", "mc")], stops="all"),
    "MuteButton": clip(2, [child("PicSquare")], stops="all"),
    "Overlay": clip(1, [child("PicFull")]),
    "Panel": clip(1, [child("PicSquare", "yes"), child("PicSquare", "no", x=80)]),
    "Feedback": clip(1, [child("Button", "feedbackButton"), child("Panel", "feedbackMenu", y=80, visible=False)]),
    "FriendFace": clip(3, [child("PicFace")], stops="all"),
    "ContactPicture": clip(1, [child("FriendFace", "d")]),
    "GameContainer": clip(1),
    "TypingDots": clip(30, [child("PicSquare", frames=(2, 30))], stops=[1]),
    "Holder1": clip(1, [child("TypingDots", "d")]),
    "Holder2": clip(1, [child("Holder1", "d")]),
    "Holder3": clip(1, [child("Holder2", "d")]),
    "HeaderFace": clip(3, [child("Holder2", "d", frames=(1, 1)), child("Holder3", "d", frames=(2, 2)),
                           child("Holder1", "d", frames=(3, 3))], stops="all"),
    "ChatHeader": clip(1, [child("HeaderFace", "d")]),
    "ScrollThumb": clip(1, [child("PicThumb")]),
    "ScrollBar": clip(1, [child("PicTrack"), child("ScrollThumb", "s1", x=4, y=3)]),
    "NextText": clip(10, [child("PicSquare")], stops="all"),
    "NextBalloon": clip(1, [child("PicBubble"), child("NextText", "mc")]),
    "ChildBubble": clip(9, [child("PicBubble", frames=(1, 8))], stops="all"),
    "FriendBubble": clip(10, [child("PicBubble", frames=(1, 8)), child("PicBubble", frames=(10, 10))], stops="all"),
    "ExtraBubble": clip(13, [child("PicBubble", frames=(5, 13))], stops="all"),
    "LinkBubble": clip(1, [child("PicLink")]),
}

# The dial: ten holes on a circle of radius 120, hole 1 at -60 degrees, then on anticlockwise
# every 24 degrees; the stop at +60 degrees on the same circle.
holes = []
for digit in range(10):
    k = 10 if digit == 0 else digit
    a = math.radians(-60 - (k - 1) * 24)
    holes.append(child("FingerHole", f"p{digit}", x=round(120 * math.cos(a), 3), y=round(120 * math.sin(a), 3)))
symbols["FingerHole"] = clip(1, [child("PicHoleFace"), child("HoleHit", "hit")])
symbols["Dial"] = clip(1, holes)
symbols["FingerStopHolder"] = clip(1, [child("FingerStop", "hit", x=60, y=round(120 * math.sin(math.radians(60)), 3))])
symbols["RotaryPhone"] = clip(1, [child("Dial", "base"), child("FingerStopHolder", "hit")])
symbols["Keypad"] = clip(1, [child("Button", "b13"), child("Button", "b14", x=120)])

# Chat columns: bubbles stacked from y 400 down, 72 apart; the extra bubbles after their
# exchange's reply (chats 1 and 2: after c2, c5, c6; chat 3: after c2, c4, c6).
for n, doubles in ((1, (2, 5, 6)), (2, (2, 5, 6)), (3, (2, 4, 6))):
    order = []
    for i in range(1, 9):
        order += [("ChildBubble", f"h{i}"), ("FriendBubble", f"c{i}")]
        if i in doubles:
            order.append(("ExtraBubble", ("w1", "w11", "w12")[doubles.index(i)]))
    order.append(("FriendBubble", "c9"))
    symbols[f"ChatColumn{n}"] = clip(1, [child(sym, name, y=400 + 72 * j) for j, (sym, name) in enumerate(order)])

# Link columns: bubbles 112 apart from y 400; after chat 1 the link a2 shows at once, so that
# column starts higher, with a2 just below the reading line (y 364) and inside the window.
for n, count, top in ((1, 3, 258), (2, 4, 400), (3, 5, 400)):
    symbols[f"LinkColumn{n}"] = clip(1, [child("LinkBubble", f"a{i}", y=top + 112 * (i - 1)) for i in range(1, count + 1)])

# The phone: 27 screens.
labels = [["startPage", 1], ["s1", 2], ["s3", 3], ["s4", 4], ["s5", 5], ["s6", 6], ["s10", 7], ["s11", 8],
          ["s12", 9], ["s23", 10], ["s24", 11], ["s25", 12], ["s26", 13], ["s27", 14], ["s28", 15],
          ["s29", 16], ["s32", 19], ["s36", 23], ["s37", 24], ["s38", 25], ["s39", 26], ["s40", 27]]
kids = [
    child("MuteButton", "mute_btn", x=404, y=12, depth=99),
    child("Feedback", "feedback", x=12, y=12, depth=95),
    child("Overlay", "base", frames=(1, 2), depth=90),
    child("Overlay", "base", frames=(6, 9), depth=90),
]
for f in (1, 10, 12, 14, 26):
    kids.append(child("Button", "start_btn", frames=(f, f), x=208, y=600, depth=20))
kids.append(child("Button", "start_btn1", frames=(2, 2), x=350, y=700, depth=21))
for f in (7, 8, 9):
    kids.append(child("Button", "start_btn1", frames=(f, f), x=196, y=712, depth=21))
for i in (1, 2, 3):
    kids.append(child("Button", f"w{i}", frames=(2, 2), x=40, y=150 + 180 * (i - 1), depth=10 + i))
    kids.append(child("ContactPicture", f"v{i}", frames=(2, 2), x=200, y=150 + 180 * (i - 1), depth=14 + i))
for f in (6, 7, 8, 9, 11, 13, 15, 18, 21, 27):
    kids.append(child("Button", "nb14", frames=(f, f), x=12, y=700 if f in (15, 18, 21) else 712, depth=30))
kids += [
    child("FriendFace", "gst", frames=(6, 6), x=40, y=90, depth=11),
    child("RotaryPhone", "phone", frames=(6, 6), x=240, y=470, depth=12),
    child("DialDigits", "_txt", frames=(6, 6), x=180, y=110, depth=13),
    child("Keypad", "nk", frames=(6, 6), x=140, y=690, depth=14),
]
for f, n in ((7, 1), (8, 2), (9, 3)):
    kids += [
        child("ChatHeader", f"w{n}", frames=(f, f), y=84, depth=40),
        child("PicWindow", "ft", frames=(f, f), x=16, y=196, depth=41),
        child(f"ChatColumn{n}", "ma", frames=(f, f), x=16, y=196, depth=42),
        child("PicLine", "hop1", frames=(f, f), x=16, y=560, depth=43),
        child("ScrollBar", "s", frames=(f, f), x=428, y=200, depth=44),
        child("NextBalloon", "Qmsg", frames=(f, f), x=16, y=626, depth=45),
        child("Button", "btn1", frames=(f, f), x=330, y=626, depth=46),
        child("Button", "btn2", frames=(f, f), x=330, y=626, depth=47),
    ]
for f, n, header in ((11, 3, None), (13, 2, "w3"), (27, 1, "w2")):
    if header:
        kids.append(child("ChatHeader", header, frames=(f, f), y=84, depth=40))
    kids += [
        child("PicWindow", "ft", frames=(f, f), x=16, y=196, depth=41),
        child(f"LinkColumn{n}", "ma", frames=(f, f), x=16, y=196, depth=42),
        child("PicLine", "hop1", frames=(f, f), x=16, y=560, depth=43),
    ]
for f, name in ((15, "mc1"), (18, "mc14"), (21, "mc15")):
    kids.append(child("GameContainer", name, frames=(f, f), x=480, depth=10))
symbols["PhoneShell"] = clip(27, kids, labels)

os.makedirs(os.path.join(HERE, "pics"), exist_ok=True)
for name, text in PICS.items():
    with open(os.path.join(HERE, "pics", f"{name}.svg"), "w") as f:
        f.write(text)
with open(os.path.join(HERE, "symbols.json"), "w") as f:
    f.write("// Written by make_symbols.py: a stand-in for the phone's art for the shell's tests.\n")
    json.dump({"codeClasses": [], "symbols": symbols}, f, indent=1)
    f.write("\n")
