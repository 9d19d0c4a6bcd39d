"""Speaking one line to a sound file: a speech engine at the speaker's tempo, then the speaker's
pitch and formants, then loudness. Shared by make_voices.py (the build), measure.py (the
comparison of engines) and sweep.py (the search for a speaker's settings)."""

import functools
import os
import re
import subprocess
import tempfile

RATE = 44100  # the mixer's rate: a voice at it streams from its file as it plays


# Each engine speaks at the tempo asked of it with its own duration model: stretching the
# finished sound instead smears its consonants, and the recogniser hears fewer words.
def _festival(text, out, tempo):
    speed = f"(set! hts_engine_params (append hts_engine_params '((\"-r\" {tempo}))))"
    subprocess.run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval", speed, "-o", out],
                   input=text.encode(), check=True, capture_output=True)


def _flite(text, out, tempo):
    subprocess.run(["flite", "-voice", "slt", "--setf", f"duration_stretch={1 / tempo}", "-t", text, "-o", out],
                   check=True, capture_output=True)


def _espeak(text, out, tempo):
    subprocess.run(["espeak-ng", "-v", "en-us", "-s", str(round(175 * tempo)), "-w", out, text], check=True,
                   capture_output=True)


# Typography a catalogue may hold that Latin-1 has not, in the plain forms the voices read.
_PLAIN = str.maketrans({"\u2018": "'", "\u2019": "'", "\u201c": '"', "\u201d": '"', "\u2026": "...",
                        "\u2013": "-", "\u2014": "-", "\u00a0": " "})


def _festival_diphone(voice, text, out, tempo):
    # The diphone voices read Latin-1 and stretch their durations by a parameter of their own.
    speed = f"(Parameter.set 'Duration_Stretch {1 / tempo})"
    plain = text.translate(_PLAIN)
    # A question ending on a word foreign to the voice ("Try things on?") can stop its intonation
    # model, which then writes an empty file and still succeeds: said flat, the line keeps a voice.
    for said in dict.fromkeys([plain, plain.replace("?", ".")]):
        subprocess.run(["text2wave", "-eval", f"(voice_{voice}_diphone)", "-eval", speed, "-o", out],
                       input=said.encode("latin-1"), check=True, capture_output=True)
        if os.path.getsize(out) > 0:
            return
    raise RuntimeError(f"{voice}_diphone said nothing")


def _espeak_voice(voice, text, out, tempo):
    subprocess.run(["espeak-ng", "-v", voice, "-s", str(round(175 * tempo)), "-w", out, text], check=True,
                   capture_output=True)


ENGINES = {"festival-hts-slt": _festival, "flite-slt": _flite, "espeak-ng-en-us": _espeak,
           "festival-italp16k": functools.partial(_festival_diphone, "lp"),
           "festival-itapc16k": functools.partial(_festival_diphone, "pc"),
           "espeak-ng-it-f3": functools.partial(_espeak_voice, "it+f3"),
           "espeak-ng-de-f4": functools.partial(_espeak_voice, "de+f4")}
# The engines that speak English, the ones measure.py compares by the English recogniser.
ENGLISH_ENGINES = ("festival-hts-slt", "flite-slt", "espeak-ng-en-us")
VOICE_KEYS = {"pitch", "formant", "tempo"}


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


def engine_for(name):
    """The engine of that name; "espeak-ng-VOICE" is eSpeak NG's voice VOICE ("fr+f4") even when
    not listed, so that a language added by its catalogue alone is spoken."""
    if name in ENGINES:
        return ENGINES[name]
    if name.startswith("espeak-ng-"):
        return functools.partial(_espeak_voice, name[len("espeak-ng-"):])
    raise ValueError(f"no speech engine {name!r}, expected one of {sorted(ENGINES)} or espeak-ng-VOICE")


def speak(engine, text, out, voice, rms_db=None):
    """Writes text spoken by engine to out (its extension picks the format), mono at RATE, in the
    speaker's voice ({"pitch": cents, "formant": cents, "tempo": factor}, each optional), and
    at rms_db when given. Returns the file's stats.

    pitch moves the voice's pitch alone; formant moves its formants (the size of the speaker's
    throat) and the pitch with them, so a voice with formant F and pitch P has its formants F
    and its pitch P cents from the engine's."""
    # A misspelt setting would otherwise leave the speaker in the engine's own voice unnoticed.
    unknown = set(voice) - VOICE_KEYS
    if unknown:
        raise ValueError(f"unknown voice settings {sorted(unknown)}, expected some of {sorted(VOICE_KEYS)}")
    pitch, formant, tempo = voice.get("pitch", 0), voice.get("formant", 0), voice.get("tempo", 1.0)
    if not tempo > 0:
        raise ValueError(f"tempo {tempo} is not a positive factor")
    with tempfile.TemporaryDirectory() as tmp:
        raw, shaped, tuned = (os.path.join(tmp, n) for n in ("raw.wav", "shaped.wav", "tuned.wav"))
        engine_for(engine)(text, raw, tempo)
        # Trim the engine's leading and trailing silence; keep a short breath at each end.
        effects = ["silence", "1", "0.02", "-50d", "reverse", "silence", "1", "0.02", "-50d", "reverse"]
        if formant:
            effects += ["pitch", str(formant)]  # sox's pitch moves the whole spectrum
        subprocess.run(["sox", raw, "-b", "16", "-c", "1", shaped] + effects, check=True, capture_output=True)
        if pitch != formant:
            # The finer engine keeps the formants where they are; the faster one garbles them.
            subprocess.run(["rubberband", "--fine", "--formant", "--pitch", str((pitch - formant) / 100), shaped,
                            tuned], check=True, capture_output=True)
            shaped = tuned
        padded = os.path.join(tmp, "padded.wav")
        subprocess.run(["sox", shaped, "-b", "16", padded, "pad", "0.05", "0.1", "rate", str(RATE)], check=True,
                       capture_output=True)
        gain = []
        if rms_db is not None:
            s = stats(padded)
            # Never past -1 dBFS: a line too peaky for the band is left a little quieter.
            gain = ["gain", f"{min(rms_db - s['rms_db'], -1 - s['peak_db']):.2f}"]
        subprocess.run(["sox", padded, out] + gain, check=True, capture_output=True)
    return stats(out)
