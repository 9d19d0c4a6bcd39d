#!/usr/bin/env python3
"""Writes the shopping game's art: every SVG under art/shopping/ and the manifest
art/shopping/shopping.json. Run it from anywhere with the system Python (it measures the title
with Pango); it writes into the checkout it lives in.

    /usr/bin/python3 tools/shopping-art/make_shopping_art.py

With --lang LANG --po po/LANG.po --out DIR it writes only the pictures that hold words, in the
language, below DIR/shopping/: every other picture and the manifest are the same in every language.
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import heroine as H  # noqa: E402
import items  # noqa: E402
import layout as L  # noqa: E402
import screens  # noqa: E402
from artkit import manifest  # noqa: E402
from artkit.words import Words  # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "art"))
OUT = os.path.join(ART, "shopping")
REG = list(items.ORIGIN)


def part_clip(name):
    return "ShopHero" + name[0].upper() + name[1:]


def copy_class(item):
    return item[0].upper() + item[1:].lower()


def picture(file, id_=None, registration="center"):
    return manifest.picture("shopping/" + file, registration, id_)


def button(symbols, name, art_file):
    symbols[name + "Art"] = picture(art_file)
    symbols[name] = {"kind": "clip", "children": [{"symbol": name + "Art"}]}


def heroine_symbols(symbols, drawn):
    symbols["ShopHeroBody"] = picture("hero/body.svg", "body", REG)
    children = []
    for depth, (name, _, _, frames, _) in enumerate(H.PARTS):
        clip = {"kind": "clip", "frames": frames, "stops": "all", "children": []}
        for k in drawn[name]:
            pic = "ShopHero_%s_%d" % (name, k)
            symbols[pic] = picture("hero/%s.svg" % name, "%s_%d" % (name, k), REG)
            clip["children"].append({"symbol": pic, "frames": [k, k]})
        symbols[part_clip(name)] = clip
        child = {"name": name, "symbol": part_clip(name)}
        if name in ("top", "bottom"):
            child["visible"] = False  # her own dress stands alone until something else is tried on
        children.append(child)
    children.insert(H.BODY_DEPTH, {"symbol": "ShopHeroBody"})
    symbols["Hero"] = {"kind": "clip", "children": children}


def item_symbols(symbols, centres):
    for cat, k in items.item_names():
        item = "%s_%d" % (cat, k)
        card, held = centres[item]
        symbols["ShopCard_" + item] = picture("items/%s.svg" % item, "card", card)
        symbols["ShopHeld_" + item] = picture("items/%s.svg" % item, "held", held)
        symbols[copy_class(item)] = {"kind": "clip", "frames": 2, "stops": [1], "children": [
            {"symbol": "ShopCard_" + item, "frames": [1, 1]}, {"symbol": "ShopHeld_" + item, "frames": [2, 2]}]}


def at(name, symbol, xy, depth=None, **look):
    c = {"name": name, "symbol": symbol, "x": xy[0], "y": xy[1]}
    if depth is not None:
        c["depth"] = depth
    c.update(look)
    return c


HIDDEN_PLACES = {"logo_btn": (36, 444), "moreGames_btn": (604, 444)}


def hidden_pair(depth):
    return [at("logo_btn", "ShopLogoButton", HIDDEN_PLACES["logo_btn"], depth),
            at("moreGames_btn", "ShopMoreGamesButton", HIDDEN_PLACES["moreGames_btn"], depth + 1)]


def reflection_symbol(symbols):
    gx, gy, gw, gh = L.MIRROR_GLASS
    rx, ry = L.REFLECTION_AT
    symbols["ShopMirrorShine"] = picture("screens/mirror_shine.svg", registration=[0, 0])
    s = L.REFLECTION_SCALE
    symbols["ShopReflection"] = {"kind": "clip", "children": [
        at("hero", "Hero", (0, 0), scaleX=-s, scaleY=s),
        {"symbol": "ShopMirrorShine", "x": gx - rx, "y": gy - ry, "mouseEnabled": False}]}


def screen_symbols(symbols):
    symbols["ShopWelcomeBg"] = picture("screens/welcome_bg.svg", registration=[0, 0])
    symbols["ShopStreetBg"] = picture("screens/street_bg.svg", registration=[0, 0])
    symbols["ShopFinaleBg"] = picture("screens/finale_bg.svg", registration=[0, 0])
    symbols["ShopResultBg"] = picture("screens/result_bg.svg", registration=[0, 0])
    for n in range(1, 5):
        symbols["ShopLocationBg_%d" % n] = picture("screens/location_%d_bg.svg" % n, registration=[0, 0])
    button(symbols, "ShopPlayButton", "screens/button_play.svg")
    button(symbols, "ShopNextButton", "screens/button_next.svg")
    button(symbols, "ShopBuyButton", "screens/button_buy.svg")
    button(symbols, "ShopPayButton", "screens/button_pay.svg")
    button(symbols, "ShopPlayAgainButton", "screens/button_again.svg")
    for n in range(1, 5):
        button(symbols, "ShopGoButton_%d" % n, "screens/button_go_%d.svg" % n)
        button(symbols, "ShopFront_%d" % n, "screens/shop_front_%d.svg" % n)
    for name, file in (("ShopLogoButton", "hidden_logo"), ("ShopMoreGamesButton", "hidden_more"),
                       ("ShopBanner", "hidden_banner"), ("ShopFreeGames", "hidden_free"),
                       ("ShopPhotoButton", "hidden_photo"), ("ShopShareButton", "hidden_share")):
        button(symbols, name, "screens/%s.svg" % file)

    symbols["WelcomeScreen"] = {"kind": "clip", "children": [
        {"symbol": "ShopWelcomeBg"},
        at("girl", "Hero", L.GIRL_AT, scaleX=L.GIRL_SCALE, scaleY=L.GIRL_SCALE),
        at("play_btn", "ShopPlayButton", L.PLAY_AT)] + hidden_pair(10)}

    sel = [{"symbol": "ShopStreetBg"}]
    for n, x in enumerate(L.SHOP_X, 1):
        sel.append(at("location_%d_pic" % n, "ShopFront_%d" % n, (x, L.SHOP_PIC_Y)))
        sel.append(at("location_%d_btn" % n, "ShopGoButton_%d" % n, (x, L.SHOP_BTN_Y)))
    sel.append(at("hero", "Hero", L.SEL_HERO_AT, scaleX=L.SEL_HERO_SCALE, scaleY=L.SEL_HERO_SCALE))
    sel.append(at("pay_btn", "ShopPayButton", L.PAY_AT))
    symbols["SelectionScreen"] = {"kind": "clip", "children": sel + hidden_pair(20)}

    for n in range(1, 5):
        ch = [{"symbol": "ShopLocationBg_%d" % n, "depth": 0},
              at("reflection", "ShopReflection", L.REFLECTION_AT, 1),
              at("hero", "Hero", L.HERO_AT, 2, scaleX=L.HERO_SCALE, scaleY=L.HERO_SCALE)]
        for i, (item, xy) in enumerate(L.shelf_places(n).items()):
            ch.append(at(item, copy_class(item), xy, 10 + i))
        ch.append(at("buy_btn", "ShopBuyButton", L.BUY_AT, 80))
        ch.append(at("next_btn", "ShopNextButton", L.NEXT_AT, 81))
        ch += hidden_pair(90)
        symbols["LocationScreen_%d" % n] = {"kind": "clip", "children": ch}

    symbols["ShopPhotoFrame"] = picture("screens/photo_frame.svg", registration=[3, 3])
    symbols["ShopPhotoContainer"] = {"kind": "clip", "children": [
        {"symbol": "ShopPhotoFrame"},
        at("reflection", "ShopReflection", L.PHOTO_REFLECTION_AT),
        at("hero", "Hero", L.PHOTO_HERO_AT, scaleX=L.PHOTO_HERO_SCALE, scaleY=L.PHOTO_HERO_SCALE),
        at("logo_btn", "ShopLogoButton", (L.PHOTO_SIZE[0] - 34, L.PHOTO_SIZE[1] - 30))]}
    symbols["ResultScreen"] = {"kind": "clip", "children": [
        {"symbol": "ShopResultBg"},
        at("photoContainer", "ShopPhotoContainer", L.PHOTO_AT),
        at("playAgain_btn", "ShopPlayAgainButton", L.AGAIN_AT),
        at("banner_1_mc", "ShopBanner", (500, 92)),
        at("banner_2_mc", "ShopBanner", (500, 160)),
        at("photo_btn", "ShopPhotoButton", (430, 440)),
        at("facebook_btn", "ShopShareButton", (500, 440)),
        at("freeGames_mc", "ShopFreeGames", (570, 440))] + hidden_pair(20)}

    symbols["SoundBtn"] = {"kind": "clip", "frames": 2, "stops": "all", "children": [
        {"symbol": "ShopSoundOn", "frames": [1, 1]}, {"symbol": "ShopSoundOff", "frames": [2, 2]}]}
    symbols["ShopSoundOn"] = picture("screens/sound_on.svg", registration=list(L.SOUND_SKIN_AT))
    symbols["ShopSoundOff"] = picture("screens/sound_off.svg", registration=list(L.SOUND_SKIN_AT))
    symbols["PreloaderScreen"] = {"kind": "clip"}


FINALE_FRAMES = 120


def finale_symbols(symbols):
    symbols["ShopFinaleBagArt"] = picture("screens/finale_bag.svg")
    symbols["ShopFinaleStar"] = picture("screens/finale_star.svg")
    symbols["ShopFinaleHeart"] = picture("screens/finale_heart.svg")
    symbols["ShopFinaleFlash"] = picture("screens/finale_flash.svg")
    ch = []
    # the bag drops in with a squash and a bounce, then breathes
    bag = {"name": "bag", "symbol": "ShopFinaleBagArt", "x": 0, "y": -420, "tween": True, "keys": [
        {"frame": 12, "y": 12, "scaleX": 1.14, "scaleY": 0.86, "tween": True},
        {"frame": 17, "y": -26, "scaleX": 0.95, "scaleY": 1.06, "tween": True},
        {"frame": 22, "y": 0, "scaleX": 1, "scaleY": 1, "tween": True}]}
    for f in range(40, 101, 18):
        bag["keys"].append({"frame": f, "scaleX": 1.04, "scaleY": 1.04, "tween": True})
        bag["keys"].append({"frame": f + 9, "scaleX": 1, "scaleY": 1, "tween": True})
    bag["keys"].append({"frame": FINALE_FRAMES, "scaleX": 0.92, "scaleY": 0.92})
    ch.append(bag)
    # stars burst out of the bag
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        r = 190 + 30 * (i % 2)
        ch.append({"symbol": "ShopFinaleStar", "frames": [24, 74], "x": 0, "y": -20, "scaleX": 0.3, "scaleY": 0.3,
                   "tween": True, "keys": [
                       {"frame": 46, "x": round(r * 0.7 * math.cos(a)), "y": round(-20 + r * 0.7 * math.sin(a)),
                        "scaleX": 1.1, "scaleY": 1.1, "rotation": 90, "tween": True},
                       {"frame": 74, "x": round(r * math.cos(a)), "y": round(-20 + r * math.sin(a)),
                        "scaleX": 0.8, "scaleY": 0.8, "rotation": 180, "alpha": 0}]})
    # hearts float up, wobbling
    for i, x in enumerate((-250, -160, -70, 70, 160, 250)):
        start = 48 + 5 * i
        ch.append({"symbol": "ShopFinaleHeart", "frames": [start, 116], "x": x, "y": 260, "tween": True, "keys": [
            {"frame": start + 18, "x": x + 18, "y": 100, "scaleX": 1.2, "scaleY": 1.2, "tween": True},
            {"frame": start + 36, "x": x - 14, "y": -80, "tween": True},
            {"frame": 116, "x": x + 10, "y": -200, "alpha": 0}]})
    # a camera flash for the photo that follows; it fills the screen on the last frame
    ch.append({"symbol": "ShopFinaleFlash", "frames": [100, FINALE_FRAMES], "x": 0, "y": 0, "scaleX": 0.1,
               "scaleY": 0.1, "alpha": 0.2, "tween": True,
               "keys": [{"frame": FINALE_FRAMES, "scaleX": 4, "scaleY": 4, "alpha": 1}]})
    symbols["ShopFinaleBody"] = {"kind": "clip", "frames": FINALE_FRAMES, "labels": [["end", FINALE_FRAMES]],
                                 "stops": [1], "children": ch}
    symbols["FinalAnimationScreen"] = {"kind": "clip", "children": [
        {"symbol": "ShopFinaleBg"}, at("body", "ShopFinaleBody", (320, 240))] + hidden_pair(10)}


def main():
    parser = argparse.ArgumentParser(description="Writes the shopping game's art.")
    Words.add_arguments(parser, "the language's art folder (the pictures go into its shopping/)")
    args = parser.parse_args()
    words = Words.from_args(args)
    if not words.english:
        screens.write_welcome(os.path.join(args.out, "shopping"), words)
        return
    drawn = items.write_parts(OUT)
    centres = items.write_items(OUT)
    screens.write_backgrounds(OUT)
    screens.write_shop_fronts(OUT)
    screens.write_buttons(OUT)
    screens.write_finale_pieces(OUT)
    symbols = {}
    heroine_symbols(symbols, drawn)
    item_symbols(symbols, centres)
    reflection_symbol(symbols)
    screen_symbols(symbols)
    finale_symbols(symbols)
    manifest.write(os.path.join(OUT, "shopping.json"), dict(sorted(symbols.items())),
                   "The shopping game's art, written by tools/shopping-art/make_shopping_art.py: edit the script,\n"
                   "not this file. The format is described in art/README.md; the names in docs/shopping-layout.md.")
    print("%d symbols" % len(symbols))


if __name__ == "__main__":
    main()
