#!/usr/bin/python3
"""Draws every picture and manifest that holds words in one language, from its catalogue, into
that language's art folder: each art generator in turn, each stopping on a text that has no
translation or does not fit its place, naming the entry.

    /usr/bin/python3 tools/artkit/draw_language.py --lang de --po po/de.po --out build/art/de
"""

import argparse
import os
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GENERATORS = ["art/phone/make_chats.py", "art/story/make_story.py", "tools/workout-art/build.py",
              "tools/shopping-art/make_shopping_art.py", "art/promo/make_banners.py", "tools/artkit/picture_words.py"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lang", required=True)
    parser.add_argument("--po", required=True)
    parser.add_argument("--out", required=True, help="the language's art folder; emptied first")
    args = parser.parse_args()
    shutil.rmtree(args.out, ignore_errors=True)
    for generator in GENERATORS:
        run = subprocess.run([sys.executable, os.path.join(ROOT, generator), "--lang", args.lang, "--po", args.po,
                              "--out", args.out], stdout=subprocess.DEVNULL)
        if run.returncode != 0:
            sys.exit(f"draw_language: {generator} failed for {args.lang} (its message is above)")


if __name__ == "__main__":
    main()
