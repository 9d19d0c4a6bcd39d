#!/usr/bin/python3
"""Tries voices for one speaker on every line that speaker says, and prints a Markdown row for
each: word error rate as pocketsphinx hears the lines, the loudest peak, the loudness range and
the length. The first row is the lines unshifted, the yardstick for the others. Not part of
the build (measure.py lists what it needs):

    /usr/bin/python3 tools/voices/sweep.py [--all] bunny '{"pitch": 800, "tempo": 1.2}' '{"pitch": 600}'

A speaker says a dozen lines or so, where one word is a few percent; --all speaks every line of
the phone in the voices tried, for figures steady enough to choose between close settings.

A voice is as in art/voices/speakers.json: pitch and formant in cents, tempo a factor.
"""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lines  # noqa: E402
import measure  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("speaker")
    parser.add_argument("voices", nargs="+", type=json.loads)
    parser.add_argument("--all", action="store_true",
                        help="speak every line of the phone in the voice: more words, steadier figures")
    parser.add_argument("--jobs", type=int, default=min(5, os.cpu_count() or 1))
    args = parser.parse_args()
    config = lines.speakers()
    said = [line for line in lines.all_lines() if args.all or line[1] == args.speaker]
    if not said:
        sys.exit(f"sweep: {args.speaker} says no line")
    print("| speaker | voice | WER | peak dBFS | RMS dBFS (min..max) | length s |")
    print("|---|---|---|---|---|---|")
    with ThreadPoolExecutor(args.jobs) as pool:
        for voice in [measure.PLAIN] + args.voices:
            t = measure.score(lines.voice_config(lines.ENGLISH)[0], voice, said, config["rms_db"], pool)
            peak = max(t["peaks"])
            print(f"| {args.speaker} | `{json.dumps(voice)}` | {measure.wer(t['err'], t['words']):.1f} % | "
                  f"{peak:.1f} | {min(t['rms']):.1f}..{max(t['rms']):.1f} | {t['seconds']:.0f} |", flush=True)


if __name__ == "__main__":
    main()
