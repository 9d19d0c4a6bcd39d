#!/usr/bin/python3
"""The voice tools in another language: which lines a catalogue lets them say, how a missing
translation stops the build, and that every shipped language's engine speaks.

    /usr/bin/python3 tests/voices/voice_tools_test.py
"""

import os
import subprocess
import sys
import tempfile
import unittest

import polib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOLS = os.path.join(ROOT, "tools", "voices")
sys.path.insert(0, TOOLS)
import lines  # noqa: E402
import synth  # noqa: E402

FIXTURE = os.path.join(ROOT, "tests", "data", "voices", "de.po")


def full_catalogue(path, skip=()):
    """A catalogue translating every spoken line (but those in skip) as "<de> TEXT"."""
    po = polib.POFile()
    po.metadata = {"Language": "de", "Content-Type": "text/plain; charset=UTF-8"}
    for line_id, _, text in lines.all_lines():
        if line_id not in skip:
            po.append(polib.POEntry(msgctxt=line_id, msgid=text, msgstr=f"<de> {text}"))
    po.save(path)


class LinesInALanguage(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.po = os.path.join(self.tmp.name, "de.po")

    def tearDown(self):
        self.tmp.cleanup()

    def test_english_is_the_texts_themselves(self):
        self.assertEqual(lines.lines_in(lines.ENGLISH), lines.all_lines())

    def test_a_full_catalogue_says_every_line_in_its_words(self):
        full_catalogue(self.po)
        english = lines.all_lines()
        said = lines.lines_in("de", self.po)
        self.assertEqual([(i, s) for i, s, _ in said], [(i, s) for i, s, _ in english])
        self.assertEqual([t for _, _, t in said], [f"<de> {t}" for _, _, t in english])

    def test_each_line_without_its_translation_is_named(self):
        with self.assertRaises(SystemExit) as stop:
            lines.lines_in("de", FIXTURE)
        message = str(stop.exception.code)
        self.assertIn('chat1.2.next "Why dancing?": the translation is marked fuzzy', message)
        self.assertIn('chat1.2.child "Why are they dancing?": translated from "Why are they dancing so?"', message)
        self.assertIn('chat1.3.next "A real queen?": no translation', message)
        for translated in ("chat1.1.next", "chat1.1.child", "chat1.1.friend", "story.cloud.2"):
            self.assertNotIn(translated + " ", message)

    def test_the_build_stops_before_speaking_naming_the_missing_line(self):
        full_catalogue(self.po, skip={"workout.completed"})
        out = os.path.join(self.tmp.name, "voices")
        r = subprocess.run([sys.executable, os.path.join(TOOLS, "make_voices.py"), out, "--lang", "de", "--po", self.po],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 1)
        self.assertIn('workout.completed "Completed": no translation', r.stderr)
        self.assertFalse(os.path.exists(out))

    def test_a_language_without_an_engine_is_espeaks_and_one_without_a_catalogue_is_refused(self):
        engine, voices = lines.voice_config("fr")
        self.assertEqual(engine, "espeak-ng-fr+f4")
        self.assertEqual(voices, lines.speakers()["speakers"])
        with self.assertRaises(ValueError):
            synth.engine_for("no-such-engine")
        with self.assertRaises(SystemExit) as stop:
            lines.lines_in("de", os.path.join(self.tmp.name, "nothere.po"))
        self.assertIn("nothere.po is missing", str(stop.exception.code))


class EveryLanguageSpeaks(unittest.TestCase):
    SAMPLES = {"en": "Hi! My ears are dancing!", "de": "Hallo! Meine Ohren tanzen!",
               "it": "Ciao! Le mie orecchie ballano, perché?"}

    def test_each_engine_speaks_a_line_in_each_speakers_voice(self):
        languages = {k for k in lines.speakers()["languages"] if not k.startswith("//")}
        self.assertEqual(languages, set(self.SAMPLES))
        rms_db = lines.speakers()["rms_db"]
        with tempfile.TemporaryDirectory() as tmp:
            for lang, text in self.SAMPLES.items():
                engine, voices = lines.voice_config(lang)
                for speaker in ("bunny", "bear"):
                    with self.subTest(lang=lang, speaker=speaker):
                        s = synth.speak(engine, text, os.path.join(tmp, f"{lang}-{speaker}.ogg"), voices[speaker],
                                        rms_db)
                        self.assertGreater(s["seconds"], 0.8)
                        self.assertLess(s["peak_db"], -0.5)
                        self.assertAlmostEqual(s["rms_db"], rms_db, delta=2)

    def test_a_language_moves_every_speakers_pitch_alike(self):
        _, english = lines.voice_config(lines.ENGLISH)
        shift = lines.speakers()["languages"]["de"]["pitch"]
        _, german = lines.voice_config("de")
        for speaker, voice in english.items():
            self.assertEqual(german[speaker]["pitch"], voice.get("pitch", 0) + shift)
            self.assertEqual(german[speaker].get("formant"), voice.get("formant"))


if __name__ == "__main__":
    unittest.main()
