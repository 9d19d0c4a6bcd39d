#!/usr/bin/python3
"""Compares speech engines on every line the phone says and prints a Markdown table: word error
rate as pocketsphinx hears each line, clipping, loudness and length; then the same per speaker
for the engine the build uses, after its pitch and tempo. Not part of the build:

    apt-get install pocketsphinx pocketsphinx-en-us flite espeak-ng festival festvox-us-slt-hts sox
    /usr/bin/python3 tools/voices/measure.py [--jobs N] > report.md

Exits 1 when the recogniser hears nothing at all of some line (named on standard error).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lines  # noqa: E402
import synth  # noqa: E402


def words(text):
    return re.findall(r"[a-z']+", text.lower().replace("-", " "))


def edit_distance(a, b):
    d = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, d[0] = d[0], i
        for j, y in enumerate(b, 1):
            prev, d[j] = d[j], min(d[j] + 1, d[j - 1] + 1, prev + (x != y))
    return d[len(b)]


def hear(path, tmp):
    wav16 = os.path.join(tmp, "16k.wav")
    subprocess.run(["sox", path, "-r", "16000", "-c", "1", "-b", "16", wav16], check=True, capture_output=True)
    r = subprocess.run(["pocketsphinx_continuous", "-infile", wav16, "-logfn", "/dev/null"], capture_output=True,
                       text=True)
    return " ".join(r.stdout.split())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=min(5, os.cpu_count() or 1))
    args = parser.parse_args()
    config = lines.speakers()
    todo = lines.all_lines()
    runs = [(engine, None) for engine in synth.ENGINES] + [(config["engine"], s) for s in config["speakers"]]

    def one(job):
        (engine, speaker), (line_id, who, text) = job
        if speaker is not None and who != speaker:
            return None
        v = config["speakers"][speaker] if speaker else {"pitch": 0, "tempo": 1.0}
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "line.wav")
            s = synth.speak(engine, text, path, v["pitch"], v["tempo"], config["rms_db"])
            heard = hear(path, tmp)
        ref = words(text)
        return (engine, speaker), line_id, text, heard, edit_distance(ref, words(heard)), len(ref), s

    jobs = [(run, line) for run in runs for line in todo]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = [r for r in pool.map(one, jobs) if r]
    table = defaultdict(lambda: {"err": 0, "words": 0, "lines": 0, "clipped": 0, "rms": [], "seconds": 0.0})
    deaf = []
    for run, line_id, text, heard, err, n, s in results:
        t = table[run]
        t["err"] += err
        t["words"] += n
        t["lines"] += 1
        t["clipped"] += s["peak_db"] > -0.5
        t["rms"].append(s["rms_db"])
        t["seconds"] += s["seconds"]
        if not heard:
            deaf.append(f"{run[0]} {run[1] or ''} {line_id} \"{text}\": heard nothing")
    print("| engine | voice | lines | WER | clipped | RMS dBFS (min..max) | total length s |")
    print("|---|---|---|---|---|---|---|")
    for run in runs:
        t = table[run]
        if not t["lines"]:
            continue
        print(f"| {run[0]} | {run[1] or 'plain'} | {t['lines']} | {100 * t['err'] / t['words']:.1f} % | "
              f"{t['clipped']} | {min(t['rms']):.1f}..{max(t['rms']):.1f} | {t['seconds']:.0f} |")
    for d in deaf:
        print("measure:", d, file=sys.stderr)
    sys.exit(1 if deaf else 0)


if __name__ == "__main__":
    main()
