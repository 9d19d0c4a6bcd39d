#!/usr/bin/python3
"""Compares speech engines for a language the English recogniser cannot judge, by what can be
measured: whether the engine's own output clips, its pitch (against the English voice's, which
the speakers' shifts start from), and each line's length against its English, all in the plain
voice. Prints a Markdown table. Not part of the build:

    /usr/bin/python3 tools/voices/compare.py de espeak-ng-de-f4 espeak-ng-de-f2 [--po FILE]

Reads every translated spoken line of the catalogue (po/LANG.po unless given), so it runs on a
catalogue still being written.
"""

import argparse
import os
import statistics
import struct
import subprocess
import sys
import tempfile

import polib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lines  # noqa: E402
import synth  # noqa: E402


def median_f0(path):
    """The voice's median pitch (Hz) by autocorrelation over its loud frames, at 8 kHz."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-r", "8000", "-e", "signed", "-b", "16", "-c", "1", "-"],
                         check=True, capture_output=True).stdout
    x = struct.unpack(f"<{len(raw) // 2}h", raw)
    peak = max((abs(v) for v in x), default=0)
    n, found = 320, []
    for s in range(0, len(x) - n - 120, 160):
        frame = x[s:s + n]
        energy = sum(v * v for v in frame)
        if energy < n * (peak * 0.1) ** 2:
            continue
        # Lags of 70 to 400 Hz, the range of any voice the speakers start from.
        best, lag = max((sum(frame[i] * frame[i + lag] for i in range(0, n - lag, 2)), lag) for lag in range(20, 115))
        if best > 0.15 * energy:
            found.append(8000 / lag)
    return statistics.median(found) if found else 0.0


def flat_factor(path):
    """sox's flat factor: 0 unless the sound has runs of samples stuck at its peak (clipping)."""
    r = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True)
    for line in r.stderr.splitlines():
        if line.startswith("Flat factor"):
            return float(line.split()[-1])
    return 0.0


def raw_stats(engine, text, tmp):
    """The engine's own output for a line: its stats, flat factor and median pitch."""
    path = os.path.join(tmp, "raw.wav")
    synth.ENGINES[engine](text, path, 1.0)
    return synth.stats(path), flat_factor(path), median_f0(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lang")
    parser.add_argument("engines", nargs="+", choices=sorted(synth.ENGINES))
    parser.add_argument("--po", help="the language's catalogue (default: po/LANG.po)")
    args = parser.parse_args()
    english = {i: t for i, _, t in lines.all_lines()}
    catalogue = polib.pofile(args.po or lines.po_file(args.lang))
    said = [(e.msgctxt, e.msgstr) for e in catalogue
            if e.msgctxt in english and e.msgstr.strip() and "fuzzy" not in e.flags and not e.obsolete]
    if not said:
        sys.exit(f"compare: no spoken line is translated in {args.po or lines.po_file(args.lang)}")
    reference = lines.voice_config(lines.ENGLISH)[0]
    print("| engine | lines | clipped | peak dBFS (max) | RMS dBFS (min..max) | median pitch Hz | length / English |")
    print("|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as tmp:
        english_s = {}
        runs = [(reference, [(i, english[i]) for i, _ in said])] + [(e, said) for e in args.engines]
        for engine, todo in runs:
            peaks, rms, pitches, clipped, seconds = [], [], [], 0, 0.0
            for line_id, text in todo:
                s, flat, f0 = raw_stats(engine, text, tmp)
                english_s.setdefault(line_id, s["seconds"])  # the reference row comes first
                peaks.append(s["peak_db"])
                rms.append(s["rms_db"])
                pitches.append(f0)
                clipped += flat > 0
                seconds += s["seconds"]
            ratio = seconds / sum(english_s[i] for i, _ in todo)
            print(f"| {engine} | {len(todo)} | {clipped} | {max(peaks):.1f} | {min(rms):.1f}..{max(rms):.1f} | "
                  f"{statistics.median(pitches):.0f} | {ratio:.2f} |", flush=True)

if __name__ == "__main__":
    main()
