#!/usr/bin/python3
"""Compares speech engines on every line the phone says and prints a Markdown table: word error
rate as pocketsphinx hears each line, clipping, loudness and length; then the same per speaker
for the engine the build uses, in the speaker's voice beside the same lines unshifted. Not part
of the build:

    apt-get install pocketsphinx pocketsphinx-en-us flite espeak-ng festival festvox-us-slt-hts sox \
        rubberband-cli
    /usr/bin/python3 tools/voices/measure.py [--jobs N] > report.md

Exits 1 when the recogniser hears nothing at all of some line (named on standard error).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lines  # noqa: E402
import synth  # noqa: E402

PLAIN = {}  # the engine's own voice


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


def score(engine, voice, todo, rms_db, pool):
    """Speaks each (id, speaker, text) of todo in voice and hears it back: {"err", "words",
    "lines", "clipped", "peaks" and "rms": [dBFS], "seconds", "deaf": [ids heard as nothing], "by_speaker":
    {speaker: (err, words)}}."""
    def one(line):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "line.wav")
            s = synth.speak(engine, line[2], path, voice, rms_db)
            heard = hear(path, tmp)
        ref = words(line[2])
        return line, heard, edit_distance(ref, words(heard)), len(ref), s

    t = {"err": 0, "words": 0, "lines": 0, "clipped": 0, "peaks": [], "rms": [], "seconds": 0.0, "deaf": [], "by_speaker": {}}
    for (line_id, speaker, text), heard, err, n, s in pool.map(one, todo):
        t["err"] += err
        t["words"] += n
        t["lines"] += 1
        t["clipped"] += s["peak_db"] > -0.5
        t["peaks"].append(s["peak_db"])
        t["rms"].append(s["rms_db"])
        t["seconds"] += s["seconds"]
        e, w = t["by_speaker"].get(speaker, (0, 0))
        t["by_speaker"][speaker] = (e + err, w + n)
        if not heard:
            t["deaf"].append(f"{line_id} \"{text}\"")
    return t


def wer(err, n):
    return 100 * err / n if n else 0.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=min(5, os.cpu_count() or 1))
    args = parser.parse_args()
    config = lines.speakers()
    engine_used = lines.voice_config(lines.ENGLISH)[0]
    todo = lines.all_lines()
    deaf = []
    print("| engine | voice | lines | WER | unshifted WER | clipped | RMS dBFS (min..max) | total length s |")
    print("|---|---|---|---|---|---|---|---|")

    def row(engine, name, t, unshifted):
        print(f"| {engine} | {name} | {t['lines']} | {wer(t['err'], t['words']):.1f} % | {unshifted} | "
              f"{t['clipped']} | {min(t['rms']):.1f}..{max(t['rms']):.1f} | {t['seconds']:.0f} |")
        deaf.extend(f"{engine} {name} {d}: heard nothing" for d in t["deaf"])

    with ThreadPoolExecutor(args.jobs) as pool:
        plain = {}
        for engine in synth.ENGLISH_ENGINES:
            plain[engine] = score(engine, PLAIN, todo, config["rms_db"], pool)
            row(engine, "plain", plain[engine], "")
        for speaker, voice in config["speakers"].items():
            said = [line for line in todo if line[1] == speaker]
            if said:
                t = score(engine_used, voice, said, config["rms_db"], pool)
                row(engine_used, speaker, t, f"{wer(*plain[engine_used]['by_speaker'][speaker]):.1f} %")
    for d in deaf:
        print("measure:", d, file=sys.stderr)
    sys.exit(1 if deaf else 0)


if __name__ == "__main__":
    main()
