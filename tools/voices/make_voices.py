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
    # Each engine process is single-threaded: one a core this process may run on.
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    args = parser.parse_args()
    config = lines.speakers()
    engine, voices = lines.voice_config(args.lang)
    todo = lines.lines_in(args.lang, args.po)
    os.makedirs(args.out, exist_ok=True)

    def batch(part):
        jobs = [(text, os.path.join(args.out, lines.file_name(line_id)), voices[speaker])
                for line_id, speaker, text in part]
        done = []
        for line, s in zip(part, synth.speak_many(engine, jobs, config["rms_db"])):
            if isinstance(s, Exception):
                done.append((line, None, str(s)))
            elif not s["seconds"] > 0.2 or s["rms_db"] < -60:
                done.append((line, None, f"came out silent ({s})"))
            else:
                done.append((line, s, None))
        return done

    # One batch a worker, the lines dealt in turn, so that each engine process is loaded once.
    parts = [todo[n::args.jobs] for n in range(min(args.jobs, len(todo)))]
    with ThreadPoolExecutor(args.jobs) as pool:
        spoken = {done[0][0]: done for part in pool.map(batch, parts) for done in part}
    results = [spoken[line_id] for line_id, _, _ in todo]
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
