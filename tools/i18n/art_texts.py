"""Every word the art shows, as catalogue entries: entries() -> [(msgctxt, msgid, comment)].

Read from the same sources the art generators read: the chats and link screens from
art/phone/chat-texts.md (through make_chats.py's own reader), the story's cloud from
art/story/phrases.txt and its other words from art/story/texts.py, the games' words from
tools/workout-art/texts.py and tools/shopping-art/texts.py, the banners' titles from
art/promo/make_banners.py, and the words of the pictures drawn by hand from
tools/artkit/picture_words.py. Ids of spoken lines are the voices' own (tools/voices/lines.py).
"""

import glob
import importlib.util
import json
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "art", "phone"))
import make_chats  # noqa: E402
from artkit import picture_words  # noqa: E402

BUBBLE = "one line of a chat bubble: keep it about as short as the English"


def _module(path):
    """A generator's module by its file, so that the games' texts.py files do not clash."""
    spec = importlib.util.spec_from_file_location(os.path.basename(os.path.dirname(path)) + "_texts", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def _cloud():
    with open(os.path.join(ROOT, "art", "story", "phrases.txt"), encoding="utf-8") as f:
        for line in f:
            frame, sep, text = line.rstrip("\n").partition("\t")
            if sep and frame.isdigit():
                yield int(frame), text


def entries():
    chats, links = make_chats.read_tables()
    out = []
    for n in sorted(chats):
        friend = make_chats.FRIENDS[n]["name"]
        for row in chats[n]:
            k = row["k"]
            out.append((f"chat{n}.{k}.next", row["next"],
                        f"chat {n}, message {k}: the balloon over the send button before the child sends it "
                        f"(said aloud; at most 260 px at 24 px)"))
            out.append((f"chat{n}.{k}.child", row["said"], f"chat {n}, message {k}: the child says (said aloud; {BUBBLE})"))
            out.append((f"chat{n}.{k}.friend", row["reply"], f"chat {n}, message {k}: {friend} answers (said aloud; {BUBBLE})"))
            if row["adds"]:
                out.append((f"chat{n}.{k}.adds", row["adds"],
                            f"chat {n}, message {k}: {friend}'s second bubble (said aloud; {BUBBLE})"))
    out.append(("chat.done", make_chats.DONE, "the balloon over the send button once a chat is over"))
    for row in links:
        if row["kind"] == "text":
            friend = make_chats.FRIENDS[row["column"]]["name"]
            out.append((f"link{row['column']}.{row['bubble']}", row["text"],
                        f"link screen {row['column']}: {friend}'s bubble {row['bubble']} (said aloud; {BUBBLE})"))
    for frame, text in _cloud():
        out.append((f"story.cloud.{frame}", text,
                    f"the story's speech cloud, scene frame {frame} (said aloud; up to three short lines)"))
    for folder, what in (("art/story", "the story"), ("tools/workout-art", "the workout"),
                         ("tools/shopping-art", "the shopping game")):
        for entry, text in _module(os.path.join(ROOT, folder, "texts.py")).TEXTS.items():
            out.append((entry, text, f"{what}: {entry.split('.', 1)[1].replace('.', ' ')}"))
    banners = _module(os.path.join(ROOT, "art", "promo", "make_banners.py"))
    for _, lines, _, kind, _ in banners.BANNERS:
        out.append((banners.title_entry(kind), "\n".join(lines),
                    "a banner's title: an imaginary toy game, two short lines (keep the line break)"))
    for entry, text, files in picture_words.entries():
        out.append((entry, text, f"words in a picture ({files})"))
    out.extend(_text_symbols({msgid for _, msgid, _ in out}))
    return out


# Text symbols whose words are names, the same in every language.
NAMES = {"Bunny", "Bear", "Kitty", "toyphone"}
# Text symbols the code fills in with its own entries (parent/Goodnight.cpp).
SET_BY_CODE = {"GoodnightMoreText", "GoodnightOffText"}


def _text_symbols(known):
    """The manifests' text symbols, drawn by the engine in the catalogue's words (art.SYMBOL).
    Those whose words are already an entry (the story's cloud, the titles the generators write
    per language) and those that are names are left out."""
    found = []
    for path in sorted(glob.glob(os.path.join(ROOT, "art", "**", "*.json"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
        symbols = json.loads(text).get("symbols", {})
        for name, sym in sorted(symbols.items()):
            words = sym.get("text", "") if isinstance(sym, dict) and sym.get("kind") == "text" else ""
            if re.search(r"[A-Za-z]", words) and words not in known and words not in NAMES \
                    and name not in SET_BY_CODE:
                where = os.path.relpath(path, os.path.join(ROOT, "art"))
                found.append((f"art.{name}", words, f"a text symbol ({where}), {sym.get('width')} px wide at "
                              f"{sym.get('size')} px: keep it about as long as the English"))
    return found


if __name__ == "__main__":
    for ctx, msgid, comment in entries():
        print(f"{ctx}\t{msgid!r}\t{comment}")
