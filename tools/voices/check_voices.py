#!/usr/bin/python3
"""Holds the built voices to every line of the texts: each line has its sound in the manifest,
as long as its words want, unclipped and within the loudness band. Exits 1 naming each fault.

    /usr/bin/python3 tools/voices/check_voices.py build/voices
    /usr/bin/python3 tools/voices/check_voices.py build/voices/de --lang de [--po FILE]
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lines  # noqa: E402
import synth  # noqa: E402

# A word takes from about a fifth of a second (a quick friend) to a second (a slow one, with
# the pause at a full stop); a line also carries its lead-in and tail.
MIN_S_PER_WORD, MAX_S_PER_WORD, EDGES_S = 0.15, 1.0, 0.6
# A long compound word (German's "Geburtstagsüberraschung") takes as long as several short ones:
# the most a line may take counts a word for every so many of its letters.
LETTERS_PER_WORD = 7
PEAK_MAX_DB = -0.5  # clipped above
BAND_DB = 2.0       # every line within this of the speakers' common level


def longest_s(text):
    words = text.split()
    return MAX_S_PER_WORD * sum(max(1.0, len(w) / LETTERS_PER_WORD) for w in words) + EDGES_S


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--lang", default=lines.ENGLISH)
    parser.add_argument("--po", help="the language's catalogue (default: po/LANG.po)")
    args = parser.parse_args()
    out = args.out
    said = lines.lines_in(args.lang, args.po)
    with open(os.path.join(out, "voices.json"), encoding="utf-8") as f:
        manifest = json.load(f)["lines"]
    target = lines.speakers()["rms_db"]
    faults = []
    for line_id, speaker, text in said:
        entry = manifest.get(line_id)
        if not entry or entry["text"] != text or entry["speaker"] != speaker:
            faults.append(f"{line_id} \"{text}\": not in the manifest as {speaker} says it")
            continue
        path = os.path.join(out, entry["file"])
        if not os.path.isfile(path):
            faults.append(f"{line_id}: {entry['file']} is missing")
            continue
        s = synth.stats(path)  # measured afresh, not taken from the manifest
        words = len(text.split())
        if not MIN_S_PER_WORD * words <= s["seconds"] <= longest_s(text):
            faults.append(f"{line_id} \"{text}\": {s['seconds']:.2f} s for {words} words")
        if s["peak_db"] > PEAK_MAX_DB:
            faults.append(f"{line_id}: clipped (peak {s['peak_db']} dBFS)")
        if abs(s["rms_db"] - target) > BAND_DB:
            faults.append(f"{line_id}: {s['rms_db']} dBFS RMS, outside {target} +/- {BAND_DB}")
    extra = set(manifest) - {i for i, _, _ in said}
    faults += [f"{line_id}: in the manifest but in no text" for line_id in sorted(extra)]
    for fault in faults:
        print("check_voices:", fault, file=sys.stderr)
    print(f"check_voices: {len(manifest)} voices in {args.lang}, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
