"""Speaking one line to a sound file: a speech engine, then sox for the speaker's pitch, tempo and
loudness. Shared by make_voices.py (the build) and measure.py (the comparison of engines)."""

import os
import re
import subprocess
import tempfile

RATE = 44100  # the mixer's rate: a voice at it streams from its file as it plays


def _festival(text, out):
    subprocess.run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", out], input=text.encode(),
                   check=True, capture_output=True)


def _flite(text, out):
    subprocess.run(["flite", "-voice", "slt", "-t", text, "-o", out], check=True, capture_output=True)


def _espeak(text, out):
    subprocess.run(["espeak-ng", "-v", "en-us", "-w", out, text], check=True, capture_output=True)


ENGINES = {"festival-hts-slt": _festival, "flite-slt": _flite, "espeak-ng-en-us": _espeak}


def stats(path):
    """sox's stats of a file: peak and RMS level (dBFS) and length (s)."""
    r = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True)
    values = {}
    for line in r.stderr.splitlines():
        m = re.match(r"(.+?)\s{2,}(\S+)", line.strip())
        if m:
            values[m.group(1)] = m.group(2)

    def number(key):
        v = values.get(key, "-inf")
        return float("-inf") if v in ("-inf", "inf") else float(v)

    return {"peak_db": number("Pk lev dB"), "rms_db": number("RMS lev dB"), "seconds": number("Length s")}


def speak(engine, text, out, pitch=0, tempo=1.0, rms_db=None):
    """Writes text spoken by engine to out (its extension picks the format), mono at RATE, with
    the speaker's pitch (cents) and tempo, and at rms_db when given. Returns the file's stats."""
    with tempfile.TemporaryDirectory() as tmp:
        raw, shaped = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "shaped.wav")
        ENGINES[engine](text, raw)
        # Trim the engine's leading and trailing silence; keep a short breath at each end.
        effects = ["silence", "1", "0.02", "-50d", "reverse", "silence", "1", "0.02", "-50d", "reverse"]
        if pitch:
            effects += ["pitch", str(pitch)]
        if tempo != 1.0:
            effects += ["tempo", "-s", str(tempo)]
        effects += ["pad", "0.05", "0.1", "rate", str(RATE)]
        subprocess.run(["sox", raw, "-b", "16", "-c", "1", shaped] + effects, check=True, capture_output=True)
        gain = []
        if rms_db is not None:
            s = stats(shaped)
            # Never past -1 dBFS: a line too peaky for the band is left a little quieter.
            gain = ["gain", f"{min(rms_db - s['rms_db'], -1 - s['peak_db']):.2f}"]
        subprocess.run(["sox", shaped, out] + gain, check=True, capture_output=True)
    return stats(out)
