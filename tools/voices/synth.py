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
    _festival_many([(text, out, tempo)])


# Loading festival and its HTS voice costs more than speaking a line, so one process speaks a
# whole batch. Each line goes through text2wave's own steps (its text read as a file in the
# mode its name picks, each utterance's wave appended, the header's length written last), so a
# batch writes the same bytes as text2wave does line by line.
_FESTIVAL_BATCH = """(load (path-append datadir "init.scm"))
(gc-status nil)
(voice_cmu_us_slt_arctic_hts)
(define (toyphone_say textfile outfile tempo)
  (set! hts_engine_params (append cmu_us_slt_arctic_hts::hts_engine_params (list (list "-r" tempo))))
  (let ((fp (fopen outfile "wb")) (total 0) (last nil))
    (set! tts_hooks
          (list utt.synth
                (lambda (utt)
                  (if (eq? total 0)
                      (wave.save.header fp (utt.wave utt) 'riff nil (list (list "numsamples" 0))))
                  (set! total (+ total (get_param 'num_samples (wave.info (utt.wave utt)) 0)))
                  (wave.save.data.fp (utt.wave utt) fp 'riff nil)
                  (set! last utt))))
    (tts_file textfile (tts_find_text_mode textfile auto-text-mode-alist))
    (fseek fp 0 0)
    (wave.save.header fp (utt.wave last) 'riff nil (list (list "numsamples" total)))
    (fclose fp)))
"""


def _scheme_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _festival_many(items):
    """Speaks [(text, out, tempo)] in one festival process."""
    with tempfile.TemporaryDirectory() as tmp:
        calls = []
        for n, (text, out, tempo) in enumerate(items):
            # No extension: the text is read in festival's plain text mode, as from standard input.
            text_file = os.path.join(tmp, f"line{n}")
            with open(text_file, "w", encoding="utf-8") as f:
                f.write(text)
            calls.append(f"(toyphone_say {_scheme_string(text_file)} {_scheme_string(out)} {tempo})\n")
        script = os.path.join(tmp, "batch.scm")
        with open(script, "w", encoding="utf-8") as f:
            f.write(_FESTIVAL_BATCH + "".join(calls))
        subprocess.run(["festival", "--script", script], check=True, capture_output=True)
    # A script that stops at an error still ends well: a line it did not reach has no file.
    for _, out, _ in items:
        if not os.path.isfile(out):
            raise RuntimeError(f"festival wrote no sound to {out}")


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


def _voice_settings(voice):
    # A misspelt setting would otherwise leave the speaker in the engine's own voice unnoticed.
    unknown = set(voice) - VOICE_KEYS
    if unknown:
        raise ValueError(f"unknown voice settings {sorted(unknown)}, expected some of {sorted(VOICE_KEYS)}")
    pitch, formant, tempo = voice.get("pitch", 0), voice.get("formant", 0), voice.get("tempo", 1.0)
    if not tempo > 0:
        raise ValueError(f"tempo {tempo} is not a positive factor")
    return pitch, formant, tempo


def _shape(raw, out, pitch, formant, rms_db, tmp):
    """The engine's sound raw in the speaker's pitch and formants, at RATE and rms_db, into out."""
    shaped, tuned = os.path.join(tmp, "shaped.wav"), os.path.join(tmp, "tuned.wav")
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


def speak(engine, text, out, voice, rms_db=None):
    """Writes text spoken by engine to out (its extension picks the format), mono at RATE, in the
    speaker's voice ({"pitch": cents, "formant": cents, "tempo": factor}, each optional), and
    at rms_db when given. Returns the file's stats.

    pitch moves the voice's pitch alone; formant moves its formants (the size of the speaker's
    throat) and the pitch with them, so a voice with formant F and pitch P has its formants F
    and its pitch P cents from the engine's."""
    pitch, formant, tempo = _voice_settings(voice)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        engine_for(engine)(text, raw, tempo)
        return _shape(raw, out, pitch, formant, rms_db, tmp)


def speak_many(engine, lines, rms_db=None):
    """speak() for each (text, out, voice) of lines, festival's in one process. Returns each
    line's stats, or the exception that stopped it; a batch the engine cannot speak is spoken
    again line by line, so that a failure names its own line."""
    results = [None] * len(lines)
    settings = []
    for n, (_, _, voice) in enumerate(lines):
        try:
            settings.append(_voice_settings(voice))
        except ValueError as e:
            results[n] = e
            settings.append(None)
    with tempfile.TemporaryDirectory() as tmp:
        todo = [n for n, v in enumerate(settings) if v]
        raws = {n: os.path.join(tmp, f"raw{n}.wav") for n in todo}
        batched = False
        if engine == "festival-hts-slt" and todo:
            try:
                _festival_many([(lines[n][0], raws[n], settings[n][2]) for n in todo])
                batched = True
            except (OSError, subprocess.CalledProcessError, RuntimeError):
                pass
        for n in todo:
            text, out, _ = lines[n]
            pitch, formant, tempo = settings[n]
            try:
                if not batched:
                    engine_for(engine)(text, raws[n], tempo)
                results[n] = _shape(raws[n], out, pitch, formant, rms_db, tmp)
            except Exception as e:  # noqa: BLE001 - any failure names the line
                results[n] = e
    return results
