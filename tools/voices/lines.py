"""Every line the phone says aloud: id, speaker and text, read from the files that hold the texts.

The chats' and link screens' texts come through make_chats.py's own reader of chat-texts.md, the
story's cloud from art/story/phrases.txt (written by make_story.py), the games' few words from
GAME_WORDS below. Ids are stable and readable: chat1.3.friend, link2.a3, story.cloud.5.

Every other language says the same lines in the words of its catalogue, po/LANG.po: the entry
whose msgctxt is the line's id and whose msgid is its English text as it stands.
"""

import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "art")
sys.path.insert(0, os.path.join(ART, "phone"))
import make_chats  # noqa: E402

FRIEND_SPEAKERS = {1: "bunny", 2: "bear", 3: "kitty"}
# What the games show as words worth saying. The workout's percent is a number that changes on
# every press while the bar fills, so only its "Completed" is said.
GAME_WORDS = [("workout.completed", "narrator", "Completed")]
# The files the lines are read from (the build reruns the generator when one changes).
SOURCES = [os.path.join(ART, "phone", "chat-texts.md"), os.path.join(ART, "story", "phrases.txt"),
           os.path.join(ART, "voices", "speakers.json"), os.path.abspath(__file__)]


ENGLISH = "en"


def po_file(lang):
    return os.path.join(ROOT, "po", f"{lang}.po")


def speakers():
    with open(os.path.join(ART, "voices", "speakers.json"), encoding="utf-8") as f:
        return json.load(f)


def cloud_phrases():
    """phrases.txt: "FRAME<TAB>text" lines, # comments."""
    phrases = []
    with open(os.path.join(ART, "story", "phrases.txt"), encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            frame, sep, text = line.partition("\t")
            if not sep or not frame.isdigit() or not text.strip():
                sys.exit(f"phrases.txt:{n}: expected FRAME<TAB>text, got {line!r}")
            phrases.append((int(frame), text.strip()))
    return phrases


def all_lines():
    """[(id, speaker, text)] in the order the phone shows them."""
    chats, links = make_chats.read_tables()
    lines = []
    for n in sorted(chats):
        friend = FRIEND_SPEAKERS[n]
        for row in chats[n]:
            k = row["k"]
            lines.append((f"chat{n}.{k}.next", "child", row["next"]))
            lines.append((f"chat{n}.{k}.child", "child", row["said"]))
            lines.append((f"chat{n}.{k}.friend", friend, row["reply"]))
            if row["adds"]:
                lines.append((f"chat{n}.{k}.adds", friend, row["adds"]))
    for row in links:
        if row["kind"] == "text":
            lines.append((f"link{row['column']}.{row['bubble']}", FRIEND_SPEAKERS[row["column"]], row["text"]))
    who = {}
    for speaker, frames in speakers()["story"].items():
        if speaker.startswith("//"):
            continue
        for frame in frames:
            who[frame] = speaker
    for frame, text in cloud_phrases():
        if frame not in who:
            sys.exit(f"speakers.json: nobody says the story's cloud frame {frame}, \"{text}\"")
        lines.append((f"story.cloud.{frame}", who[frame], text))
    lines.extend(GAME_WORDS)
    return lines


def file_name(line_id):
    """The sound's file name: the id with its dots as underscores (a plain asset name)."""
    return line_id.replace(".", "_") + ".ogg"


def voice_config(lang):
    """(engine, {speaker: voice}) for a language: the speakers' own settings, their pitch moved
    by the language's, so each speaker keeps its place above or below the others."""
    config = speakers()
    # A language that speakers.json does not name is spoken by eSpeak NG's voice of it, which
    # covers most languages, in the female variant the German voice uses.
    language = config["languages"].get(lang, {"engine": f"espeak-ng-{lang}+f4"})
    shift = language.get("pitch", 0)
    voices = {}
    for name, voice in config["speakers"].items():
        voices[name] = dict(voice, pitch=voice.get("pitch", 0) + shift) if shift else voice
    return language["engine"], voices


def lines_in(lang, po_path=None):
    """[(id, speaker, text)] in a language: English from the texts themselves, any other from its
    catalogue (po_path, else po/LANG.po). A line without its translation stops here, naming every
    such line: untranslated, fuzzy, or translated from an English text that has since changed."""
    english = all_lines()
    if lang == ENGLISH:
        return english
    import polib  # only the other languages need it

    path = po_path or po_file(lang)
    if not os.path.isfile(path):
        sys.exit(f"lines: {path} is missing, so no line can be said in {lang!r}")
    entries = {e.msgctxt: e for e in polib.pofile(path) if e.msgctxt and not e.obsolete}
    said, missing = [], []
    for line_id, speaker, text in english:
        e = entries.get(line_id)
        if e is None or not e.msgstr.strip():
            missing.append(f"{line_id} \"{text}\": no translation")
        elif "fuzzy" in e.flags:
            missing.append(f"{line_id} \"{text}\": the translation is marked fuzzy")
        elif e.msgid != text:
            missing.append(f"{line_id} \"{text}\": translated from \"{e.msgid}\", an older English text")
        else:
            said.append((line_id, speaker, e.msgstr.strip()))
    if missing:
        sys.exit("\n".join(f"{os.path.basename(path)}: {m}" for m in missing))
    return said
