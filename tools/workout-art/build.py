#!/usr/bin/env python3
"""Writes the workout game's pictures (art/workout/**.svg) and its manifest (art/workout/workout.json).
Run from anywhere with the system Python: /usr/bin/python3 tools/workout-art/build.py

With --lang LANG --po po/LANG.po --out DIR it writes only the language's manifest,
DIR/workout/workout.json, its words from the catalogue (the pictures hold no words)."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import heroine
import moves
import objects
import screens
import wardrobe
from svg import Doc, PLUM, WHITE, CREAM, SUNSHINE, SPORT_BLUE, GRASS, CORAL, LEMON, GRAPE, capsule, rounded_rect
from objects import sparkle
from artkit import manifest
from artkit.measure import wrapped
from artkit.words import Words
from texts import TEXTS

ART = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "art"))
SYMBOLS = {}
WORDS = Words()
GUTTER = 2  # the engine's text field keeps this far inside its box


def write(doc, rel):
    if WORDS.english:
        doc.save(os.path.join(ART, "workout", rel))
    return "workout/" + rel


def pic(name, doc, rel, reg=(0, 0)):
    SYMBOLS[name] = manifest.picture(write(doc, rel), list(reg) if reg != "center" else "center")
    return name


def clip(name, children, frames=1, labels=None, stops=None):
    SYMBOLS[name] = manifest.clip(children, frames, labels, stops)
    return name


def child(symbol, name="", x=0, y=0, frames=None, **more):
    c = {"symbol": symbol}
    if name:
        c["name"] = name
    c["x"], c["y"] = x, y
    if frames:
        c["frames"] = list(frames)
    c.update(more)
    return c


def text(name, value, w, h, size=22, align="center", color=PLUM, entry=None, floor=None):
    """A text field; with entry, its words are the catalogue's, stepped down to floor to fit."""
    if entry:
        value = WORDS(entry, value)

        def fits(sz):
            _, height, widest = wrapped(value, sz, w - 2 * GUTTER)
            return height <= h - 2 * GUTTER and widest <= w - 2 * GUTTER

        size = WORDS.fit(entry, value, size, floor, fits)
    SYMBOLS[name] = {"kind": "text", "text": value, "width": w, "height": h, "font": "Comic Neue", "size": size,
                     "color": color, "bold": True, "align": align, "mouseEnabled": False, "selectable": False}
    return name


# ---- the athlete in the gym --------------------------------------------------------------

HERO_W, HERO_H, HERO_S = 240, 300, 0.62
HERO_GROUND = (120, 290)


def rope_props(f, j, t):
    """The skipping rope from hand to hand: over the head at t 0, under the feet at t 0.5."""
    import math
    (_, _, h1), (_, _, h2) = j["arms"][0], j["arms"][1]
    a, b = f.at(h1), f.at(h2)
    top = f.at((0, j["head"][1] - 70))
    bottom = (top[0], HERO_GROUND[1] + 6)
    c = (-math.cos(2 * math.pi * t) + 1) / 2
    mid = (top[0], top[1] + (bottom[1] - top[1]) * c)
    ctrl = (2 * mid[0] - (a[0] + b[0]) / 2, 2 * mid[1] - (a[1] + b[1]) / 2)
    rope = ('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="7"/>'
            '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="3"/>'
            % (a[0], a[1], ctrl[0], ctrl[1], b[0], b[1], PLUM, a[0], a[1], ctrl[0], ctrl[1], b[0], b[1], CORAL))
    grips = "".join(capsule([(x, y - 6), (x, y + 8)], 6, SUNSHINE) for x, y in (a, b))
    in_front = 0.25 < t < 0.75
    return ("", rope + grips) if in_front else (rope, grips)


def dumbbell_at(x, y):
    return (capsule([(x - 12, y), (x + 12, y)], 5, "#C0C0D0") + rounded_rect(x - 17, y - 10, 8, 20, 3, CORAL) +
            rounded_rect(x + 9, y - 10, 8, 20, 3, CORAL))


def hero_picture(name, rel, p, props=None, comment="the athlete"):
    d = Doc(HERO_W, HERO_H, "The athlete, %s; her ground point is (120, 290)." % comment)
    f = heroine.Figure(d, HERO_S, *HERO_GROUND)
    j = heroine.joints(p)
    back, front = props(f, j) if props else ("", "")
    svg, _ = f.draw(p, heroine.SPORT, props_back=back, props_front=front)
    d.add(svg)
    return pic(name, d, rel, HERO_GROUND)


def hand(f, j, side=1):
    return f.at(j["arms"][1 if side > 0 else 0][2])


def held(draw):
    return lambda f, j: ("", draw(*hand(f, j)))


def held_bottle(x, y):
    return rounded_rect(x - 8, y - 26, 16, 34, 6, SPORT_BLUE) + rounded_rect(x - 5, y - 32, 10, 8, 3, GRASS)


def held_apple(x, y):
    return '<circle cx="%.1f" cy="%.1f" r="11" fill="#E63946"/><path d="M%.1f,%.1f l2,-7" fill="none" stroke-width="3"/>' % (x, y - 8, x, y - 18)


def held_juice(x, y):
    return '<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" fill="%s"/>' % (x - 9, y - 30, x + 9, y - 30, x + 7, y + 4, x - 7, y + 4, "#FFB65C")


def towel_props(f, j):
    (s1, _, _), (s2, _, _) = j["arms"]
    a, b = f.at(s1), f.at(s2)
    n = f.at(j["neck"])
    return "", ('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f" fill="none" stroke="%s" stroke-width="16"/>'
                '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f" fill="none" stroke="%s" stroke-width="10"/>'
                % (a[0] + 4, a[1] + 34, a[0], a[1] - 6, n[0], n[1] - 2, b[0], b[1] - 4, b[0] - 2, b[1] - 4, b[0] - 4, b[1] + 34, PLUM,
                   a[0] + 4, a[1] + 34, a[0], a[1] - 6, n[0], n[1] - 2, b[0], b[1] - 4, b[0] - 2, b[1] - 4, b[0] - 4, b[1] + 34, GRAPE))


def medal_props(f, j):
    n = f.at(j["neck"])
    return "", ('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" fill="none" stroke="%s" stroke-width="5"/>' % (n[0] - 12, n[1], n[0], n[1] + 30, n[0] + 12, n[1], SPORT_BLUE) +
                '<circle cx="%.1f" cy="%.1f" r="11" fill="#F4B400"/>' % (n[0], n[1] + 38))


def trophy_props(f, j):
    a, b = hand(f, j, -1), hand(f, j, 1)
    x, y = (a[0] + b[0]) / 2, min(a[1], b[1]) - 8
    return "", ('<path d="M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="#F4B400"/>' % (x - 22, y - 30, x + 22, y - 30, x + 22, y, x, y + 4, x - 22, y, x - 22, y - 30) +
                rounded_rect(x - 14, y + 2, 28, 10, 3, "#F4B400"))


def build_hero():
    for cyc, (fn, n) in moves.CYCLES.items():
        kids = []
        for k in range(n):
            t = k / n
            p = fn(t)
            props = None
            if cyc == "JumpRope":
                props = lambda f, j, t=t: rope_props(f, j, t)
            elif cyc == "Curls":
                props = lambda f, j: ("", dumbbell_at(*hand(f, j, -1)) + dumbbell_at(*hand(f, j, 1)))
            name = hero_picture("Hero3%s_%02d" % (cyc, k + 1), "hero/%s-%02d.svg" % (cyc.lower(), k + 1), p, props, "%s frame %d" % (cyc, k + 1))
            kids.append(child(name, frames=(k + 1, k + 1)))
        clip("Hero3" + cyc, kids, frames=n)
    stills = {"Stand": ("stand", None), "Cheer": ("cheer", None), "Wave": ("wave", None),
              "Drink": ("drink", held(held_bottle)), "Apple": ("drink", held(held_apple)), "Juice": ("drink", held(held_juice)),
              "Towel": ("stand", towel_props), "Medal": ("cheer", medal_props), "Trophy": ("hold_up", trophy_props)}
    for name, (pose_name, props) in stills.items():
        hero_picture("Hero3" + name, "hero/%s.svg" % name.lower(), moves.STILL[pose_name], props, name.lower())
    for name in ("Drink", "Apple", "Juice", "Towel", "Medal", "Trophy"):
        clip("Subject3" + name, [child("Hero3Stand", frames=(1, 1)), child("Hero3" + name, frames=(2, 2))], frames=2, stops="all")


# ---- objects, keys, buttons ---------------------------------------------------------------

def build_objects():
    # An invisible filled square under each object, its whole box: a rope, a rack or a medal
    # on its ribbon is pressed between its strokes too, as a finger means it.
    d = Doc(100, 100, "The objects' press area, shown nowhere.")
    d.add('<rect x="0" y="0" width="100" height="100" fill="#FFFFFF" stroke="none"/>')
    pic("Object3PressArea", d, "objects/press-area.svg")
    for name, (fn, w, h) in objects.OBJECTS.items():
        kids = [child("Object3PressArea", scaleX=w / 100, scaleY=h / 100, alpha=0)]
        for state in (1, 2):
            d = Doc(w, h, "%s, %s." % (name, "waiting" if state == 1 else "clicked"))
            d.add(*fn(d, state == 2))
            pic("Object3%s_%d" % (name, state), d, "objects/%s-%d.svg" % (name.lower(), state))
            kids.append(child("Object3%s_%d" % (name, state), frames=(state, state)))
        clip("Object3" + name, kids, frames=2, stops="all")


def build_controls():
    for code in (37, 38, 39, 40):
        d = Doc(96, 96, "On-screen arrow key %d, registered at its centre." % code)
        pic("Key3Arrow%d" % code, screens.arrow_key(d, code), "ui/key-%d.svg" % code, "center")
        clip("Key3_%d" % code, [child("Key3Arrow%d" % code, tween=True, keys=[
            {"frame": 3, "scaleX": 0.8, "scaleY": 0.8, "y": 4, "tween": True},
            {"frame": 6, "scaleX": 1.08, "scaleY": 1.08, "y": -2, "tween": True},
            {"frame": 8, "scaleX": 1, "scaleY": 1, "y": 0}])], frames=8, stops=[1, 8])
    specs = {"Next": (112, 72, GRASS, "next"), "Play": (170, 110, GRASS, "play"), "GotoGym": (150, 96, CORAL, "gym"),
             "PlayAgain": (150, 96, SPORT_BLUE, "again"), "Logo": (64, 64, GRAPE, "logo"), "MoreGames": (64, 64, "#FF9F43", "more"),
             "Banner": (120, 64, "#FF8FAB", "more"), "FreeGames": (120, 64, "#5CB85C", "more")}
    for name, (w, h, color, mark) in specs.items():
        d = Doc(w, h, "The %s button, %d x %d, registered at its centre." % (name, w, h))
        pic("Button3%s" % name, screens.button(d, w, h, color, mark), "ui/button-%s.svg" % name.lower(), "center")
        clip(name + "Button3", [child("Button3%s" % name)])
    d = Doc(96, 100, "The hint: a glove pointing down, fingertip at (48, 96).")
    pic("PointerHand3", screens.pointer_hand(d), "ui/pointer-hand.svg", (48, 96))
    clip("PointerHint3", [child("PointerHand3", tween=True, keys=[{"frame": 10, "y": -14, "tween": True}, {"frame": 20, "y": 0}])], frames=20)
    for kind, frame in (("hand", 2), ("arrow", 3)):
        d = Doc(96, 100, "Pointer shape %s." % kind)
        pic("Cursor3%s" % kind.capitalize(), screens.cursor(d, kind), "ui/cursor-%s.svg" % kind, (40, 4) if kind == "hand" else (6, 4))
    clip("Cursor3", [child("Cursor3Hand", frames=(2, 2)), child("Cursor3Arrow", frames=(3, 3))], frames=3,
         labels=[["default", 1], ["hand", 2], ["arrow", 3]], stops="all")
    for state, on in ((1, True), (2, False)):
        d = Doc(screens.SKIN_SIDE, screens.SKIN_SIDE, "Sound button skin, %s." % ("on" if on else "off"))
        pic("SoundBtn3_%d" % state, screens.sound_skin(d, on), "ui/sound-%s.svg" % ("on" if on else "off"),
            screens.SKIN_AT)
    clip("SoundBtn3", [child("SoundBtn3_1", frames=(1, 1)), child("SoundBtn3_2", frames=(2, 2))], frames=2, stops="all")
    d = Doc(308, 42, "The progress bar's frame.")
    d.add(rounded_rect(2, 2, 304, 38, 19, d.grad(CREAM, 0.2, 0.1)))
    pic("IndicatorFrame3", d, "ui/indicator-frame.svg")
    d = Doc(296, 30, "The progress bar's fill, scaled from its left edge.")
    d.add(rounded_rect(1.5, 1.5, 293, 27, 13, d.grad(GRASS, 0.35, 0.1)))
    pic("IndicatorBar3", d, "ui/indicator-bar.svg")
    text("IndicatorText3", "0 %", 300, 36, 24)
    clip("IndicatorContainer3", [child("IndicatorFrame3"), child("IndicatorBar3", "indicator", 6, 6),
                                 child("IndicatorText3", "txtField", 4, 4)])
    clip("LoadWin3", [])


# ---- the location screens -----------------------------------------------------------------

HERO_X, GROUND_Y = 270, 446
KEYS_UPDOWN = {38: (548, 300), 40: (548, 412)}
KEYS_LEFTRIGHT = {37: (468, 412), 39: (580, 412)}
LOCATIONS = {  # action frame: (object, top left), subjects, exercises
    1: {"objects": {1: ("Blinds", (250, 40)), 2: ("Mat", (150, 380)), 4: ("Bottle", (40, 310)), 5: ("Boombox", (30, 110)), 7: ("Towel", (372, 186))},
        "subjects": {4: "Drink", 7: "Towel"}, "cycles": {3: ("Squat", KEYS_UPDOWN), 6: ("SideBend", KEYS_LEFTRIGHT)},
        "decor": {1: (2, 8), 2: (3, 8), 5: (6, 8)}},
    2: {"objects": {1: ("Fan", (30, 150)), 2: ("JumpRope", (372, 200)), 4: ("Apple", (40, 320)), 5: ("Dumbbells", (240, 30)), 7: ("Medal", (372, 200))},
        "subjects": {4: "Apple", 7: "Medal"}, "cycles": {3: ("JumpRope", KEYS_UPDOWN), 6: ("Curls", KEYS_LEFTRIGHT)},
        "decor": {1: (2, 8), 5: (6, 8)}},
    3: {"objects": {1: ("DiscoBall", (250, screens.DISCO_BALL_Y)), 2: ("Boombox", (30, 120)), 4: ("Juice", (50, 310)), 5: ("Stopwatch", (390, 120)), 7: ("Trophy", (40, 300))},
        "subjects": {4: "Juice", 7: "Trophy"}, "cycles": {3: ("Dance", KEYS_LEFTRIGHT), 6: ("HighKnees", KEYS_LEFTRIGHT)},
        "decor": {1: (2, 8), 2: (3, 8), 5: (6, 8)}},
}


def portal(frames):
    return [child("LogoButton3", "logo_btn", 44, 440, frames, depth=90), child("MoreGamesButton3", "moreGames_btn", 116, 440, frames, depth=91)]


def build_locations():
    for n in (1, 2, 3, 4):
        pic("Location3Bg_%d" % n, screens.location_background(n), "screens/location-%d.svg" % n)
    for n, spec in LOCATIONS.items():
        kids = [child("Location3Bg_%d" % n, frames=(1, 8), depth=0)]
        objs = spec["objects"]
        for k, (name, (x, y)) in objs.items():
            kids.append(child("Object3" + name, "object_%d" % k, x, y, (k, k), depth=10 + k))
            w, h = objects.OBJECTS[name][1:]
            # the glove hangs above its fingertip: near the top edge it points lower into the object
            kids.append(child("PointerHint3", "pointer_1", x + w / 2, max(y + h / 2, 112), (k, k), depth=80))
            if k in spec["decor"]:
                kids.append(child("Object3%s_2" % name, "", x, y, spec["decor"][k], depth=10 + k))
        kids += [child("Hero3Stand", "", HERO_X, GROUND_Y, (1, 2), depth=30), child("Hero3Stand", "", HERO_X, GROUND_Y, (5, 5), depth=30)]
        for k, subject in spec["subjects"].items():
            kids.append(child("Subject3" + subject, "subject_%d" % k, HERO_X, GROUND_Y, (k, k), depth=31))
        for k, (cycle, keyset) in spec["cycles"].items():
            kids.append(child("Hero3" + cycle, "hero", HERO_X, GROUND_Y, (k, k), depth=32))
            for code, (x, y) in keyset.items():
                kids.append(child("Key3_%d" % code, "key_%d" % code, x, y, (k, k), depth=60 + code))
            kids.append(child("IndicatorContainer3", "indicatorContainer", 166, 10, (k, k), depth=70))
        kids.append(child("Hero3Cheer", "", HERO_X, GROUND_Y, (8, 8), depth=30))
        kids += [child("Sparkles3", "", HERO_X, GROUND_Y - 150, (8, 8), depth=40)]
        kids.append(child("NextButton3", "next_btn", 570, 436, (1, 8), depth=95))
        kids += portal((1, 8))
        clip("DocationScreen_%d" % n, kids, frames=8, stops="all")
    clip("DocationScreen_4", [child("Location3Bg_4"), child("Hero3Wave", "", 160, GROUND_Y), child("Hanger3", "", 300, 120),
                              child("NextButton3", "next_btn", 570, 436, depth=95)] + portal(None))


def build_sparkles():
    d = Doc(300, 220, "Celebration sparkles, registered at their centre.")
    for x, y, r, c in ((40, 60, 18, SUNSHINE), (260, 50, 16, GRASS), (150, 20, 14, CORAL), (30, 170, 12, "#8FD3F4"), (270, 170, 18, LEMON)):
        d.add(sparkle(x, y, r, c))
    pic("Sparkles3Picture", d, "ui/sparkles.svg", "center")
    clip("Sparkles3", [child("Sparkles3Picture", tween=True, keys=[{"frame": 8, "scaleX": 1.1, "scaleY": 1.1, "tween": True}, {"frame": 16, "scaleX": 1, "scaleY": 1}])], frames=16)
    d = Doc(160, 200, "A dress on a hanger: time to change.")
    d.add('<path d="M80,10 Q92,10 92,22 Q92,32 80,36 L20,66 L140,66 L80,36" fill="none" stroke-width="5"/>')
    d.add(*wardrobe.dress_item(d, "#FF8FAB", 0, 0, False, "plain", WHITE, "hang")[0:0])
    d.add('<path d="M50,66 L110,66 L104,110 L140,190 L20,190 L56,110 Z" fill="%s"/>' % d.grad("#FF8FAB"))
    for x, y in ((60, 150), (100, 160), (80, 130)):
        d.add('<circle cx="%d" cy="%d" r="5" fill="#FFFFFF" stroke="none"/>' % (x, y))
    pic("Hanger3", d, "ui/hanger.svg")


# ---- opening screens ----------------------------------------------------------------------

def build_openings():
    pic("Welcome3Bg", screens.plain_background("welcome", "The welcome screen's sunny gym hall."), "screens/welcome.svg")
    text("Welcome3Title", TEXTS["workout.welcome.title"], 420, 90, 72, entry="workout.welcome.title", floor=48)
    clip("WelcomeScreen3", [child("Welcome3Bg"), child("Welcome3Title", "", 200, 60), child("Hero3Wave", "", 130, 450),
                            child("PlayButton3", "play_btn", 410, 330)] + portal(None))
    pic("Begin3Bg", screens.location_background(1), "screens/begin.svg")
    walk = [child("Hero3Walk", "", 40, 446, (1, 45), tween=True, keys=[{"frame": 45, "x": 300}]),
            child("Hero3Wave", "", 300, 446, (46, 60))]
    clip("Intro3", walk + [child("Sparkles3", "", 300, 280, (50, 60))], frames=60, labels=[["start", 1], ["end", 60]], stops=[1, 60])
    clip("BeginScreen3", [child("Begin3Bg"), child("Intro3", "body"), child("GotoGymButton3", "gotoGym_btn", 540, 410)] + portal(None))


# ---- wardrobe and result ------------------------------------------------------------------

THUMB = 64
PITCH = 66
ROWS = {"dress": 6, "headdress": 144, "earrings": 216, "shoes": 288}


def build_wardrobe():
    d = Doc(wardrobe.BOX_W, wardrobe.BOX_H, "The dress-up heroine without arms; her box is 200 x 420, ground at (100, 410).")
    d.add(wardrobe.body_without_arms(d))
    pic("DressHeroBody3", d, "dress/body.svg")
    d = Doc(wardrobe.BOX_W, wardrobe.BOX_H, "The dress-up heroine's arms, drawn over her dress.")
    d.add(*wardrobe.arms(d))
    pic("DressHeroArms3", d, "dress/arms.svg")
    parts = {}
    for cat, (count, crop, card) in wardrobe.CATEGORIES.items():
        kids = []
        for n in range(1, count + 1):
            d = Doc(wardrobe.BOX_W, wardrobe.BOX_H, "%s item %d, in the heroine's coordinates." % (cat, n))
            d.add(*wardrobe.item(d, cat, n))
            name = pic("Dress3_%s_%d" % (cat, n), d, "dress/%s-%d.svg" % (cat, n))
            kids.append(child(name, frames=(n, n)))
            t = Doc(THUMB, THUMB, "Thumbnail of %s item %d." % (cat, n))
            x, y, w, h = crop
            s = min((THUMB - 10) / w, (THUMB - 10) / h)
            t.add(rounded_rect(2, 2, THUMB - 4, THUMB - 4, 14, t.grad(card, 0.3, 0.06)))
            t.add('<g transform="translate(%.2f %.2f) scale(%.4f) translate(%.1f %.1f)" stroke-width="%.1f">'
                  % (THUMB / 2 - w * s / 2, THUMB / 2 - h * s / 2, s, -x, -y, 2 / s))
            if cat == "earrings":
                t.add('<circle cx="%.1f" cy="%.1f" r="44" fill="#F2B48C" fill-opacity="0.35" stroke="none"/>' % wardrobe.HEAD)
            if cat == "shoes":
                t.add('<rect x="60" y="398" width="80" height="14" rx="7" fill="#3B2A4A" fill-opacity="0.1" stroke="none"/>')
            t.add(*wardrobe.item(t, cat, n))
            t.add('</g>')
            thumb = pic("Thumb3_%s_%d" % (cat, n), t, "thumbs/%s-%d.svg" % (cat, n))
            clip("Thumb3%s%d" % (cat.capitalize(), n), [child(thumb)])
        parts[cat] = clip("DressPart3%s" % cat.capitalize(), kids, frames=count, stops="all")
    hero = [child("DressHeroBody3"), child(parts["shoes"], "shoes"), child(parts["dress"], "dress"), child("DressHeroArms3"),
            child(parts["earrings"], "earrings"), child(parts["headdress"], "headdress")]
    clip("DressHero3", hero)
    panel = screens.panel(Doc(470, 360, "The wardrobe panel."), 470, 360, WHITE)
    pic("Wardrobe3Panel", panel, "screens/wardrobe-panel.svg")
    kids = [child("Wardrobe3Panel")]
    for cat, (count, _, _) in wardrobe.CATEGORIES.items():
        for n in range(1, count + 1):
            row, col = divmod(n - 1, 7)
            kids.append(child("Thumb3%s%d" % (cat.capitalize(), n), "%s_%d" % (cat, n), 8 + col * PITCH, ROWS[cat] + row * PITCH))
    clip("Wardrobe3", kids)
    pic("Dressup3Bg", screens.plain_background("dressup", "The changing room."), "screens/dressup.svg")
    clip("DressupScreen3", [child("Dressup3Bg"), child("DressHero3", "hero", -10, 52), child("Wardrobe3", "dress", 164, 50),
                            child("NextButton3", "next_btn", 570, 444)] + portal(None))
    d = Doc(250, 460, "The result's photo frame.")
    d.add(rounded_rect(4, 4, 242, 452, 24, d.grad(CREAM, 0.2, 0.1)), rounded_rect(18, 18, 214, 424, 14, d.grad("#8FD3F4", 0.4, 0.0)))
    pic("Photo3Frame", d, "screens/photo-frame.svg")
    clip("PhotoContainer3", [child("Photo3Frame"), child("DressHero3", "hero", 25, 22), child("LogoButton3", "logo_btn", 200, 420)])
    pic("Result3Bg", screens.plain_background("result", "The result stage."), "screens/result.svg")
    clip("ResultScreen3", [child("Result3Bg"), child("Sparkles3", "", 100, 250, scaleX=0.6, scaleY=0.6),
                            child("Sparkles3", "", 540, 280, scaleX=0.6, scaleY=0.6), child("PhotoContainer3", "photoContainer", 195, 10),
                           child("PlayAgainButton3", "playAgain_btn", 540, 400),
                           child("BannerButton3", "banner_1_mc", 560, 160), child("BannerButton3", "banner_2_mc", 560, 240),
                           child("FreeGamesButton3", "freeGames_mc", 90, 420)] + portal(None))


def main():
    global WORDS
    parser = argparse.ArgumentParser(description="Writes the workout game's art.")
    Words.add_arguments(parser, "the language's art folder (the manifest goes into its workout/)")
    args = parser.parse_args()
    WORDS = Words.from_args(args)
    out = os.path.join(ART, "workout") if WORDS.english else os.path.join(args.out, "workout")
    os.makedirs(out, exist_ok=True)
    build_hero()
    build_objects()
    build_controls()
    build_sparkles()
    build_locations()
    build_openings()
    build_wardrobe()
    manifest.write(os.path.join(out, "workout.json"), SYMBOLS,
                   "The workout game's art, written by tools/workout-art/build.py; the format is described in art/README.md.")


if __name__ == "__main__":
    main()
