#!/usr/bin/python3
"""The words in the pictures drawn by hand (the link posters' tag, the adverts, the rate prompt,
the page button), and their pictures in another language: each word's <text> keeps its place,
colour and anchor, its words become the catalogue's, and its font steps down (to a floor) until
it fits the room the picture leaves it. A picture whose English words are not where the table
says stops the script, so a changed picture cannot keep a stale translation.

    /usr/bin/python3 tools/artkit/picture_words.py --lang de --po po/de.po --out build/art/de
"""

import argparse
import os
import re
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit.measure import text_width  # noqa: E402
from artkit.words import Words  # noqa: E402

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "art"))

# entry, English, its pictures (below art/), the widest it may be, the smallest font it may take
WORDS = [
    ("link.poster.play", "Play!", ("phone/link-story.svg", "phone/link-gym.svg", "phone/link-shop.svg"), 90, 24),
    ("promo.ad.story.title", "A Royal Baby!", ("promo/ad_story.svg",), 420, 34),
    ("promo.ad.story.call", "Call the bunny to play!", ("promo/ad_story.svg",), 420, 22),
    ("promo.ad.gym.title", "Gym Time!", ("promo/ad_gym.svg",), 420, 34),
    ("promo.ad.gym.call", "Call the bear to play!", ("promo/ad_gym.svg",), 420, 22),
    ("promo.ad.shop.title", "Dress-Up Shop!", ("promo/ad_shop.svg",), 420, 34),
    ("promo.ad.shop.call", "Call the cat to play!", ("promo/ad_shop.svg",), 420, 22),
    ("promo.ad.video.title", "Bounce along!", ("promo/ad_video.svg",), 420, 34),
    ("promo.ad.video.line", "At the gym with the bear", ("promo/ad_video.svg",), 420, 22),
    ("promo.ad.label", "Ad", ("promo/ad_parts.svg",), 80, 20),
    ("promo.rate.line1", "Do you like", ("promo/feedback.svg",), 270, 22),
    ("promo.rate.line2", "toyphone?", ("promo/feedback.svg",), 270, 22),
    ("promo.social.title", "Our page", ("promo/social.svg",), 136, 20),
]

TEXT = re.compile(r'(<text\b[^>]*\bfont-size=")([0-9.]+)(px)?("[^>]*>)([^<]*)(</text>)', re.S)


def entries():
    """(entry, English, where it is drawn) for every word of this table."""
    return [(entry, english, ", ".join(files)) for entry, english, files, _, _ in WORDS]


def translate(svg, file, words):
    """The picture's text with each of its table's words in the words' language."""
    mine = {english: (entry, width, floor) for entry, english, files, width, floor in WORDS if file in files}
    seen = set()

    def swap(m):
        english = m.group(5)
        if english not in mine:
            return m.group(0)
        entry, width, floor = mine[english]
        seen.add(english)
        text = words(entry, english)
        stroke = 3 if "paint-order" in m.group(4) else 0
        size = words.fit(entry, text, int(float(m.group(2))), floor,
                         lambda s: text_width(text, s) + stroke <= width)
        return f"{m.group(1)}{size}{m.group(3) or ''}{m.group(4)}{escape(text)}{m.group(6)}"

    out = TEXT.sub(swap, svg)
    missing = sorted(set(mine) - seen)
    if missing:
        sys.exit(f"{file}: no <text> holds \"{missing[0]}\": the table in picture_words.py is out of date")
    return out


def main():
    parser = argparse.ArgumentParser(description="Writes the hand-drawn pictures with words in one language.")
    Words.add_arguments(parser, "the language's art folder")
    args = parser.parse_args()
    words = Words.from_args(args)
    files = sorted({f for _, _, fs, _, _ in WORDS for f in fs})
    for file in files:
        with open(os.path.join(ART, file), encoding="utf-8") as f:
            svg = f.read()
        svg = translate(svg, file, words)
        if words.english:
            continue  # English is the pictures as drawn: this only checks the table
        path = os.path.join(args.out, file)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
