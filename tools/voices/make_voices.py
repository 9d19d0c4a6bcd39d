#!/usr/bin/python3
"""Speaks every line of the phone (lines.py) into OUT/ID.ogg and writes OUT/voices.json, the
manifest: line id -> file, speaker, text, length and levels.

    /usr/bin/python3 tools/voices/make_voices.py OUT [--lang LANG] [--po FILE] [--jobs N]

Run by the build (the voices target): English into build/voices/, every other language from its
catalogue po/LANG.po into build/voices/LANG/. A line that has no translation, cannot be spoken,
or comes out silent, stops it with the line's id and text, so a text without its voice never
builds.
"""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lines  # noqa: E402
import synth  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--lang", default=lines.ENGLISH, help="the language to speak (default: English)")
    parser.add_argument("--po", help="the language's catalogue (default: po/LANG.po)")
    parser.add_argument("--jobs", type=int, default=min(5, os.cpu_count() or 1))
    args = parser.parse_args()
    config = lines.speakers()
    engine, voices = lines.voice_config(args.lang)
    todo = lines.lines_in(args.lang, args.po)
    os.makedirs(args.out, exist_ok=True)

    def one(line):
        line_id, speaker, text = line
        v = voices[speaker]
        path = os.path.join(args.out, lines.file_name(line_id))
        try:
            s = synth.speak(engine, text, path, v, config["rms_db"])
        except Exception as e:  # noqa: BLE001 - any failure names the line
            return line, None, str(e)
        if not s["seconds"] > 0.2 or s["rms_db"] < -60:
            return line, None, f"came out silent ({s})"
        return line, s, None

    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(one, todo))
    failed = [(line, err) for line, s, err in results if err]
    for (line_id, _, text), err in failed:
        print(f"make_voices: {line_id} \"{text}\" has no voice: {err}", file=sys.stderr)
    if failed:
        sys.exit(1)
    # English's manifest stays as it always was; another language's says which it is.
    language = {} if args.lang == lines.ENGLISH else {"language": args.lang}
    manifest = {"engine": engine, **language, "lines": {}}
    for (line_id, speaker, text), s, _ in results:
        manifest["lines"][line_id] = {"file": lines.file_name(line_id), "speaker": speaker, "text": text,
                                      "ms": round(s["seconds"] * 1000), "peak_db": s["peak_db"],
                                      "rms_db": s["rms_db"]}
    with open(os.path.join(args.out, "voices.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print(f"make_voices: {len(results)} lines spoken into {args.out}")


if __name__ == "__main__":
    main()
