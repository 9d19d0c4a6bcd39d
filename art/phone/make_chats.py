#!/usr/bin/python3
"""Writes the chat and link bubbles and art/phone/chats.json from chat-texts.md.

Run with the system Python (it measures the texts with Pango through PyGObject):
    /usr/bin/python3 art/phone/make_chats.py
The written files are what the art library loads; commit them with the table. The build writes
each other language's into its own folder from the language's catalogue (never committed):
    /usr/bin/python3 art/phone/make_chats.py --lang de --po po/de.po --out build/art/de
A text wider than its bubble steps its font down to 22 px; one wider still stops the script.

Layout, in the column's own coordinates (its (0, 0) is the chat window's top left):
- the reading line is at y 364; every chat element starts below it, the first at y 400, and
  each next one 12 below the one before (blank frames keep their slot);
- a one-line bubble is 52 tall, so one slot is 64 = 8 x 8: the column scrolls 8 per frame and
  every new bubble comes to rest with its top at y 360, wholly inside the 420-tall window;
- the picture columns (PictureChatColumn1 to 3, shown while chat.pictures is on) give every
  friend's bubble a picture (make_pictures.py, named in the table's "Pictures" column): a
  picture bubble is a one-line bubble with a 64-tall band for its picture on top, 116 tall, so
  it takes two slots (116 + 12 = 128) and the column scrolls two slots for it. A bubble rests
  when its lowest 52 (its text line) reaches the reading line, so a picture bubble also comes
  to rest with its bottom at y 412, its top at y 296, and each next element still starts at
  y 424, just below the window; the thumb's targets follow the longer column (the shell
  spreads the track over the column's scroll);
- on the link screens the reading line is at y 220, so that a 180-tall poster comes to rest
  wholly in the window; the first bubble stands at y 16, and each one revealed later starts a
  little below the line and glides up to it (LINK_Y); bubbles shown together stand together.
"""

import argparse
import json
import os
import re
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from artkit.measure import text_width as measured_width  # noqa: E402
from artkit.words import Words  # noqa: E402

import make_pictures  # noqa: E402

ART = "phone"  # the folder below art/ that the manifest's paths start with
OUT = HERE  # where the pictures and the manifest go: here for English, the build tree otherwise
WORDS = Words()

PLUM = "#3B2A4A"
FONT = "Comic Neue"
BUBBLE_SIZE = 24
SMALLEST_SIZE = 22  # a long translation's font steps down to this, and no further
NEXT_W = 260  # the widest text the balloon above the send button holds
BUBBLE_H = 52
PICTURE_BAND = 64  # a picture bubble's band above its text: the picture and its margins
PICTURE_BUBBLE_H = BUBBLE_H + PICTURE_BAND
PICTURE_TOP = 8  # the picture's top in its bubble
GAP = 12
FIRST_Y = 400
TAIL_W = 10  # the bubble's tail, beside its body
PAD_X = 18
COLUMN_W = 400
SIDE = 6  # bubbles keep this far from the window's sides
MAX_TEXT_W = COLUMN_W - 2 * SIDE - (TAIL_W + 1.5 + 2 * PAD_X + 1.5)
# Where each link bubble stands in its column, by column: a1 at the top; the rest start below the
# link screens' reading line (y 220) and glide up to it when revealed. Column 1's a2 is shown
# with a1 on entry, so it stands across the line already; a heart shares the row before it.
LINK_Y = {1: [16, 80, 272], 2: [16, 236, 428, 492], 3: [16, 236, 300, 492, 492]}

DONE = "All done!"  # the balloon once a chat is complete

FRIENDS = {
    1: {"name": "Bunny", "colour": "#9B6BD3", "extras": (2, 5, 6)},
    2: {"name": "Bear", "colour": "#FF9F43", "extras": (2, 5, 6)},
    3: {"name": "Kitty", "colour": "#FF8FAB", "extras": (2, 4, 6)},
}

def text_width(text, size):
    return measured_width(text, size, FONT)


def fitted(entry, text, width):
    """The bubble size for text, stepped down until it is no wider than width."""
    return WORDS.fit(entry, text, BUBBLE_SIZE, SMALLEST_SIZE, lambda s: text_width(text, s) <= width)


def baseline(y, size):
    """A smaller font's baseline, raised to keep its letters in the middle of the line."""
    return y - round((BUBBLE_SIZE - size) * 0.35, 1)


def svg_text(x, y, text, size, anchor="start", fill=PLUM):
    return (f'<text x="{x:g}" y="{y:g}" font-family="{FONT}" font-weight="bold" font-size="{size}px" '
            f'text-anchor="{anchor}" fill="{fill}">{escape(text)}</text>')


def write(name, comment, width, height, body):
    path = os.path.join(OUT, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(f"<!-- {comment} Written by make_chats.py. -->\n")
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{width:g}" height="{height:g}" '
                f'viewBox="0 0 {width:g} {height:g}">\n')
        f.write(body)
        f.write("</svg>\n")
    return f"{ART}/{name}"


def bubble_path(w, h, mirrored):
    """The outline of a speech bubble whose tail flicks out at the bottom left (or right)."""
    r = 18
    left, right, top, bottom = TAIL_W + 1.5, w - 1.5, 1.5, h - 1.5
    pts = (f"M{left + r},{top} H{right - r} A{r},{r} 0 0 1 {right},{top + r} V{bottom - r} "
           f"A{r},{r} 0 0 1 {right - r},{bottom} H{left + 14} Q{left + 4},{bottom} 1.5,{bottom} "
           f"Q{left},{bottom - 6} {left},{bottom - 18} V{top + r} A{r},{r} 0 0 1 {left + r},{top} Z")
    if not mirrored:
        return pts, ""
    return pts, f' transform="translate({w:g},0) scale(-1,1)"'


def bubble(name, comment, entry, english, child, picture=False):
    """A one-line bubble: sky for the child (tail right), cream for a friend (tail left); with
    picture, the bubble is PICTURE_BAND taller and wide enough for a picture above its text.
    The text is the catalogue's entry in the language drawn (english as it stands in English)."""
    text = WORDS(entry, english)
    size = fitted(entry, text, MAX_TEXT_W)
    tw = text_width(text, size)
    inner = max(tw, make_pictures.WIDTH) if picture else tw
    w = round(TAIL_W + 1.5 + 2 * PAD_X + inner + 1.5)
    h = PICTURE_BUBBLE_H if picture else BUBBLE_H
    band = PICTURE_BAND if picture else 0
    top, bottom = ("#D2F0FC", "#8FD3F4") if child else ("#FFFFFF", "#FFF0D6")
    outline, flip = bubble_path(w, h, child)
    text_x = (1.5 + PAD_X) if child else (TAIL_W + 1.5 + PAD_X)
    shine_x = (1.5 + 12) if child else (TAIL_W + 1.5 + 12)
    body = (f'  <defs><linearGradient id="fill" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs>\n'
            f'  <path d="{outline}"{flip} fill="url(#fill)" stroke="{PLUM}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M{shine_x},16 Q{shine_x + 2},9 {shine_x + 12},8" fill="none" stroke="#FFFFFF" '
            f'stroke-opacity="0.9" stroke-width="4" stroke-linecap="round"/>\n'
            f'  {svg_text(text_x, baseline(34, size) + band, text, size)}\n')
    kind = ", a picture above the text" if picture else ""
    return write(name, f"{comment}: \"{text}\"{kind}. {w} x {h}, top left at the origin.", w, h, body), w


def picture_x(child):
    """Where a bubble's picture stands in it: at the text's left."""
    return (1.5 + PAD_X) if child else (TAIL_W + 1.5 + PAD_X)


def heart_path(cx, cy, s):
    return (f"M{cx},{cy + 0.9 * s} C{cx - 1.4 * s},{cy - 0.1 * s} {cx - 0.9 * s},{cy - 1.1 * s} {cx},{cy - 0.45 * s} "
            f"C{cx + 0.9 * s},{cy - 1.1 * s} {cx + 1.4 * s},{cy - 0.1 * s} {cx},{cy + 0.9 * s} Z")


def tail(n):
    """c9's tiny tail: three little hearts in the friend's colour, under the last reply."""
    c = FRIENDS[n]["colour"]
    body = "".join(f'  <path d="{heart_path(16 + 26 * i, 14, 9)}" fill="{c}" stroke="{PLUM}" stroke-width="2" '
                   f'stroke-linejoin="round"/>\n' for i in range(3))
    return write(f"chat-{n}-tail.svg", f"Chat {n}'s tail after the last reply: three little hearts in "
                 f"{FRIENDS[n]['name']}'s colour. 84 x 28.", 84, 28, body)


def name_picture(n):
    name = FRIENDS[n]["name"]
    w = text_width(name, 40) + 4
    return write(f"chat-{n}-name.svg", f"The header's name of friend {n}, \"{name}\", 40 px.", w, 48,
                 f"  {svg_text(2, 38, name, 40)}\n"), w


def balloon_text(entry, english):
    """The words over the balloon, centred on it."""
    text = WORDS(entry, english)
    size = fitted(entry, text, NEXT_W)
    return text, f"  {svg_text(144, baseline(43, size), text, size, 'middle')}\n"


def next_picture(n, k, english):
    text, body = balloon_text(f"chat{n}.{k}.next", english)
    return write(f"chat-{n}-next{k}.svg", f"Chat {n}'s balloon before message {k}: \"{text}\". 300 x 70, "
                 "over the balloon.", 300, 70, body)


def shared_next_pictures():
    busy = "".join(f'  <circle cx="{120 + 24 * i}" cy="36" r="7" fill="{PLUM}"/>\n' for i in range(3))
    text, done = balloon_text("chat.done", DONE)
    return (write("chat-next-busy.svg", "The balloon while an exchange is under way: three plum dots. "
                  "300 x 70.", 300, 70, busy),
            write("chat-next-done.svg", f"The balloon once the chat is complete: \"{text}\". 300 x 70.",
                  300, 70, done))


def read_tables():
    """The chats' rows and the link screens' rows of chat-texts.md."""
    chats, links, current = {}, [], None
    with open(os.path.join(HERE, "chat-texts.md"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"## Chat (\d)", line)
            if m:
                current = int(m.group(1))
                chats[current] = []
                continue
            if line.startswith("## Link"):
                current = "links"
                continue
            if not line.startswith("|") or line.startswith("|---"):
                continue
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if not cells[0].isdigit():
                continue  # a heading row
            if current == "links":
                links.append({"column": int(cells[0]), "bubble": cells[1], "kind": cells[2], "text": cells[3]})
            elif current in FRIENDS:
                k, said, reply, adds, nxt, pictures = cells
                names = [p.strip() for p in pictures.split(",")] if pictures else []
                for name in names:
                    if name not in make_pictures.PICTURES:
                        sys.exit(f"chat-texts.md: chat {current} row {k} names the picture \"{name}\", "
                                 "which make_pictures.py does not draw")
                if len(names) != (2 if adds else 1):
                    sys.exit(f"chat-texts.md: chat {current} row {k} needs a picture for each of the friend's bubbles")
                chats[current].append({"k": int(k), "said": said, "reply": reply, "adds": adds, "next": nxt,
                                       "pictures": names})
    for n, rows in chats.items():
        if [r["k"] for r in rows] != list(range(1, 9)):
            sys.exit(f"chat-texts.md: chat {n} needs rows 1 to 8")
        with_adds = tuple(r["k"] for r in rows if r["adds"])
        if with_adds != FRIENDS[n]["extras"]:
            sys.exit(f"chat-texts.md: chat {n} adds a bubble in rows {with_adds}, not {FRIENDS[n]['extras']}")
    return chats, links


def picture(symbols, name, file, registration=None):
    s = {"kind": "picture", "file": file}
    if registration:
        s["registration"] = registration
    symbols[name] = s
    return name


# Clips whose frames are still looks that code picks rest on every frame; the typing dots rest on
# their first frame until a reply plays them.
STOPS = {"HeaderFace": "all", "LinkHeaderFace": "all", "SendButton": "all", "ExtraBubble": "all",
         "TypingDots": [1]}
for _n in (1, 2, 3):
    STOPS["ChildBubble%d" % _n] = STOPS["FriendBubble%d" % _n] = STOPS["NextText%d" % _n] = "all"
    STOPS["PictureFriendBubble%d" % _n] = "all"


def clip(symbols, name, frames, children):
    symbols[name] = {"kind": "clip", "frames": frames, "children": children}
    if name in STOPS:
        symbols[name]["stops"] = STOPS[name]
    return name


def child(symbol, name=None, frames=None, **look):
    c = {}
    if name:
        c["name"] = name
    c["symbol"] = symbol
    if frames:
        c["frames"] = list(frames)
    c.update(look)
    return c


def colour_multipliers(hex_colour):
    """Multipliers that turn the white typing dots into the friend's colour."""
    v = int(hex_colour[1:], 16)
    return {"redMultiplier": round(((v >> 16) & 255) / 255, 3), "greenMultiplier": round(((v >> 8) & 255) / 255, 3),
            "blueMultiplier": round((v & 255) / 255, 3)}


def build_chat(symbols, n, rows, layout):
    friend = FRIENDS[n]
    child_frames, friend_frames, extra_pics, next_frames = [], [], [], []
    for r in rows:
        k = r["k"]
        pic, w = bubble(f"chat-{n}-h{k}.svg", f"Chat {n}, the child's message {k}", f"chat{n}.{k}.child",
                        r["said"], True)
        child_frames.append(child(picture(symbols, f"Chat{n}Child{k}Pic", pic), frames=(k, k),
                                  x=COLUMN_W - SIDE - w, y=0))
        pic, w = bubble(f"chat-{n}-c{k}.svg", f"Chat {n}, {friend['name']}'s reply {k}", f"chat{n}.{k}.friend",
                        r["reply"], False)
        friend_frames.append(child(picture(symbols, f"Chat{n}Reply{k}Pic", pic), frames=(k, k), x=SIDE, y=0))
        if r["adds"]:
            j = len(extra_pics) + 1
            pic, w = bubble(f"chat-{n}-w{j}.svg", f"Chat {n}, {friend['name']}'s extra reply {j}",
                            f"chat{n}.{k}.adds", r["adds"], False)
            extra_pics.append(picture(symbols, f"Chat{n}Extra{j}Pic", pic))
        pic = next_picture(n, k, r["next"])
        next_frames.append(child(picture(symbols, f"Chat{n}Next{k}Pic", pic), frames=(k, k)))
    friend_frames.append(child(picture(symbols, f"Chat{n}TailPic", tail(n)), frames=(10, 10), x=SIDE + 4, y=0))
    next_frames.append(child("ChatNextBusyPic", frames=(9, 9)))
    next_frames.append(child("ChatNextDonePic", frames=(10, 10)))

    clip(symbols, f"ChildBubble{n}", 9, child_frames)
    clip(symbols, f"FriendBubble{n}", 10, friend_frames)
    clip(symbols, f"NextText{n}", 10, next_frames)
    clip(symbols, f"NextBalloon{n}", 1, [child("NextBalloonPic"), child(f"NextText{n}", "mc")])

    # Each extra bubble also as its own one-frame clip, so that the column can place it showing
    # the right reply without a frame script; a goto on a one-frame clip changes nothing.
    extra_names = ("w1", "w11", "w12")
    for j, pic in enumerate(extra_pics, 1):
        clip(symbols, f"ExtraBubble{n}{'abc'[j - 1]}", 1, [child(pic, x=SIDE)])

    build_column(symbols, f"ChatColumn{n}", n, rows, "", layout, False)
    return extra_pics


def build_column(symbols, name, n, rows, prefix, layout, pictures):
    """The column, from the top: h1, c1, h2, c2, the extras after their exchange's reply, ... c8,
    c9; each element one slot below the one before, a picture bubble two."""
    extra_names = ("w1", "w11", "w12")
    friend_h = PICTURE_BUBBLE_H if pictures else BUBBLE_H
    order = []
    for r in rows:
        k = r["k"]
        order.append((f"h{k}", f"ChildBubble{n}", BUBBLE_H, {}))
        order.append((f"c{k}", f"{prefix}FriendBubble{n}", friend_h, {}))
        if r["adds"]:
            j = sum(1 for q in rows if q["adds"] and q["k"] <= k)
            order.append((extra_names[j - 1], f"{prefix}ExtraBubble{n}{'abc'[j - 1]}", friend_h, {"visible": False}))
    order.append(("c9", f"{prefix}FriendBubble{n}", 28, {}))
    y, children, places = FIRST_Y, [], []
    for element, symbol, height, look in order:
        children.append(child(symbol, element, x=0, y=y, **look))
        places.append((element, y))
        y += height + GAP
    clip(symbols, name, 1, children)
    layout[name] = places


def build_picture_chat(symbols, n, rows, layout):
    """The friend's bubbles with their pictures, and the column that holds them."""
    friend = FRIENDS[n]
    frames, extras = [], []
    for r in rows:
        k = r["k"]
        reply_pic, *adds_pic = r["pictures"]
        pic, w = bubble(f"chat-{n}-p{k}.svg", f"Chat {n}, {friend['name']}'s reply {k}", f"chat{n}.{k}.friend",
                        r["reply"], False, True)
        frames.append(child(picture(symbols, f"Chat{n}PictureReply{k}Pic", pic), frames=(k, k), x=SIDE, y=0))
        frames.append(child(make_pictures.symbol_name(reply_pic), frames=(k, k), x=SIDE + picture_x(False),
                            y=PICTURE_TOP))
        if r["adds"]:
            j = len(extras) + 1
            pic, w = bubble(f"chat-{n}-q{j}.svg", f"Chat {n}, {friend['name']}'s extra reply {j}",
                            f"chat{n}.{k}.adds", r["adds"], False, True)
            extras.append((picture(symbols, f"Chat{n}PictureExtra{j}Pic", pic), make_pictures.symbol_name(adds_pic[0])))
    frames.append(child(f"Chat{n}TailPic", frames=(10, 10), x=SIDE + 4, y=0))
    clip(symbols, f"PictureFriendBubble{n}", 10, frames)
    for j, (pic, drawing) in enumerate(extras, 1):
        clip(symbols, f"PictureExtraBubble{n}{'abc'[j - 1]}", 1,
             [child(pic, x=SIDE), child(drawing, x=SIDE + picture_x(False), y=PICTURE_TOP)])
    build_column(symbols, f"PictureChatColumn{n}", n, rows, "Picture", layout, True)


def build_header(symbols):
    """HeaderFace: frame n is friend n, the typing dots nested as the chats reach them
    (w1.d.d.d.d, w2.d.d.d.d.d, w3.d.d.d)."""
    holders = {1: ["HeaderHolder1a", "HeaderHolder1b"], 2: ["HeaderHolder2a", "HeaderHolder2b", "HeaderHolder2c"],
               3: ["HeaderHolder3a"]}
    for n, chain in holders.items():
        friend = FRIENDS[n]
        face = picture(symbols, f"ChatFace{n}Pic", f"{ART}/chat-face-{n}.svg")
        pic, w = name_picture(n)
        name = picture(symbols, f"ChatName{n}Pic", pic)
        dots = child("TypingDots", "d", x=round(128 + w + 30), y=54, color=colour_multipliers(friend["colour"]))
        for i in reversed(range(len(chain))):
            inner = dots if i == len(chain) - 1 else child(chain[i + 1], "d")
            clip(symbols, chain[i], 1, [child(f"HeaderPortrait{n}"), inner] if i == 0 else [inner])
        clip(symbols, f"HeaderPortrait{n}", 1,
             [child(face, x=22, y=8, scaleX=0.74, scaleY=0.74), child(name, x=124, y=22)])
    clip(symbols, "HeaderFace", 3, [child(holders[n][0], "d", frames=(n, n)) for n in (1, 2, 3)])
    clip(symbols, "ChatHeader", 1, [child("ChatHeaderPic"), child("HeaderFace", "d")])
    # The link screens' header: the link screen after chat 1 sends its header's d to frame 2 and
    # the one after chat 2 to frame 3, so here frame 2 is the bunny, 3 the bear (1 the cat). No
    # typing dots: nothing on a link screen would stop them.
    clip(symbols, "LinkHeaderFace", 3, [child(f"HeaderPortrait{n}", "d", frames=(f, f))
                                        for f, n in ((1, 3), (2, 1), (3, 2))])
    clip(symbols, "LinkHeader", 1, [child("ChatHeaderPic"), child("LinkHeaderFace", "d")])


def build_dots(symbols):
    """Frame 1 still and faint; frames 2 to 30 the dots hop one after another, twice a second."""
    dots = []
    for i in range(3):
        keys = []

        def key(frame, **look):
            if keys and keys[-1]["frame"] == frame:
                keys[-1].update(look)
            else:
                keys.append({"frame": frame, **look})

        key(2, alpha=1)
        for start in (2 + 4 * i, 16 + 4 * i):
            key(start, y=0, tween=True)
            key(start + 3, y=-10, tween=True)
            key(start + 6, y=0)
        dots.append(child("TypingDotPic", x=22 * i, y=0, alpha=0.45, keys=keys))
    clip(symbols, "TypingDots", 30, dots)


def build_links(symbols, links, layout):
    posters = {"story": ("link-story.svg", "LinkStoryPic"), "gym": ("link-gym.svg", "LinkGymPic"),
               "shop": ("link-shop.svg", "LinkShopPic")}
    picture(symbols, "LinkHeartPic", f"{ART}/link-heart.svg")
    for file, name in posters.values():
        picture(symbols, name, f"{ART}/{file}")
    for n in (1, 2, 3):
        rows = [r for r in links if r["column"] == n]
        x, children, places = SIDE, [], []
        for i, r in enumerate(rows):
            y = LINK_Y[n][i]
            letter = "abcde"[i]
            if r["kind"] == "text":
                pic, w = bubble(f"link-{n}-{r['bubble']}.svg", f"Link screen {n}, bubble {r['bubble']}",
                                f"link{n}.{r['bubble']}", r["text"], False)
                art, h = picture(symbols, f"Link{n}Text{letter}Pic", pic), BUBBLE_H
            elif r["kind"] == "heart":
                art, w, h = "LinkHeartPic", 84, BUBBLE_H
            else:
                art, w, h = posters[r["kind"].split()[1]][1], 368, 180
            # A heart follows the bubble before it on the same row.
            x = prev_right + GAP if r["kind"] == "heart" else SIDE
            clip(symbols, f"LinkBubble{n}{letter}", 1, [child(art, "bubble", x=0, y=0)])
            children.append(child(f"LinkBubble{n}{letter}", r["bubble"], x=x, y=y))
            places.append((r["bubble"], y))
            prev_right = x + w
        clip(symbols, f"LinkColumn{n}", 1, children)
        layout[f"LinkColumn{n}"] = places


def main():
    global OUT, WORDS
    parser = argparse.ArgumentParser(description="Writes the chat and link bubbles and chats.json.")
    Words.add_arguments(parser, "the language's art folder (the phone's files go into its phone/)")
    args = parser.parse_args()
    WORDS = Words.from_args(args)
    if not WORDS.english:
        OUT = os.path.join(args.out, ART)
        os.makedirs(OUT, exist_ok=True)
    chats, links = read_tables()
    symbols, layout = {}, {}
    busy, done = shared_next_pictures()
    picture(symbols, "ChatNextBusyPic", busy)
    picture(symbols, "ChatNextDonePic", done)

    build_header(symbols)
    build_dots(symbols)
    picture(symbols, "ChatHeaderPic", f"{ART}/chat-header.svg")
    picture(symbols, "TypingDotPic", f"{ART}/chat-dot.svg", "center")
    clip(symbols, "ChatWindow", 1, [child(picture(symbols, "ChatWindowPic", f"{ART}/chat-window.svg"))])
    clip(symbols, "ReadingLine", 1, [child(picture(symbols, "ReadingLinePic", f"{ART}/chat-line.svg"))])
    clip(symbols, "ScrollThumb", 1, [child(picture(symbols, "ScrollThumbPic", f"{ART}/chat-thumb.svg", [16, 16]))])
    clip(symbols, "ScrollBar", 1, [child(picture(symbols, "ScrollBarPic", f"{ART}/chat-scrollbar.svg")),
                                   child("ScrollThumb", "s1", x=4, y=3)])
    picture(symbols, "NextBalloonPic", f"{ART}/chat-balloon.svg")
    picture(symbols, "SendButtonIdlePic", f"{ART}/chat-send-idle.svg")
    picture(symbols, "SendButtonReadyPic", f"{ART}/chat-send-ready.svg")
    clip(symbols, "SendButton", 2, [child("SendButtonIdlePic", frames=(1, 1)),
                                    child("SendButtonReadyPic", frames=(2, 2)),
                                    child("PressFlash", "mc", x=42, y=35)])

    extras = {}
    for n in (1, 2, 3):
        extras[n] = build_chat(symbols, n, chats[n], layout)
    # The shared extra-bubble art: frames 5-7 chat 1's, 8-10 chat 2's, 11-13 chat 3's; 1-4 blank.
    frames = []
    for n in (1, 2, 3):
        for j, pic in enumerate(extras[n]):
            f = 5 + 3 * (n - 1) + j
            frames.append(child(pic, frames=(f, f), x=SIDE))
    clip(symbols, "ExtraBubble", 13, frames)
    build_links(symbols, links, layout)
    if WORDS.english:
        make_pictures.write_pictures()  # drawings without words: every language shows these
    for name in make_pictures.PICTURES:
        picture(symbols, make_pictures.symbol_name(name), f"{ART}/{make_pictures.file_name(name)}")
    for n in (1, 2, 3):
        build_picture_chat(symbols, n, chats[n], layout)

    with open(os.path.join(OUT, "chats.json"), "w", encoding="utf-8") as f:
        f.write("// The chat and link columns, their headers, balloons, send button and scroll bar.\n"
                "// Written by make_chats.py from chat-texts.md (the layout is explained there).\n")
        json.dump({"symbols": symbols}, f, indent=1)
        f.write("\n")
    for column, places in layout.items():
        print(column, " ".join(f"{name}:{y}" for name, y in places))


if __name__ == "__main__":
    main()
