#!/usr/bin/env python3
"""Writes the shopping game's music recipe art/sounds/BackgroundSound.json: 16 bars in F major
at 116 beats a minute (about 33 s), a marimba tune over off-beat ukulele strums, a soft bass,
claps on two and four and a glockenspiel sparkle every other bar. The effects' recipes
(ClickSound, MagicSound, PaymentSound) are written by hand beside it."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "art", "sounds", "BackgroundSound.json"))

CHORDS = ["F", "C", "Dm", "Bb", "F", "C", "Bb", "C", "Dm", "Bb", "F", "C", "Bb", "C", "F", "C"]
TUNE = [
    "A5/0.5 C6 A5 F5 G5/1 A5", "G5/0.5 E5 C5/1 E5/0.5 G5 C6/1", "D6/1 C6/0.5 A5 F5/1 A5",
    "Bb5/1.5 A5/0.5 G5/1 F5", "A5/0.5 C6 A5 F5 G5/1 A5", "G5/0.5 A5 G5 E5 C5/2",
    "D5/0.5 F5 Bb5/1 A5/0.5 G5 F5/1", "E5/1 G5 C6/2", "F6/1 E6/0.5 D6 A5/2",
    "Bb5/0.5 D6 Bb5 F5 G5/1 A5", "C6/1 A5/0.5 C6 F6/2", "E6/1 D6/0.5 C6 G5/2",
    "D6/0.5 C6 Bb5 A5 G5/1 Bb5", "C6/1 G5 E5 G5", "A5/0.5 G5 F5 A5 C6/1 A5", "G5/1 E5 C5/0.5 D5 E5 G5",
]
VOICING = {"F": "F4+A4+C5", "C": "E4+G4+C5", "Dm": "D4+F4+A4", "Bb": "D4+F4+Bb4"}
BASS = {"F": "F2/1.5 F2/0.5 C3/1 F2/1", "C": "C3/1.5 C3/0.5 G2/1 C3/1", "Dm": "D3/1.5 D3/0.5 A2/1 D3/1",
        "Bb": "Bb2/1.5 Bb2/0.5 F2/1 Bb2/1"}
SPARKLE = {"F": "-/3 C7/0.5 A6/0.5", "C": "-/3 G6/0.5 E6/0.5", "Dm": "-/3 A6/0.5 F6/0.5",
           "Bb": "-/3 D7/0.5 Bb6/0.5"}


def main():
    bars = len(CHORDS)
    recipe = {
        "comment": "shopping music: 16 bars of 4/4 at 116 bpm in F major (about 33 s), written by "
                   "tools/shopping-art/make_sounds.py",
        "tempo": 116, "beats": 4 * bars, "loop": True,
        "echo": {"delay": 0.75, "feedback": 0.2, "mix": 0.14},
        "tracks": [
            {"instrument": "marimba", "gain": 1.0, "pan": -0.15, "velocity": 0.8,
             "phrases": [{"at": 4 * i, "seq": t} for i, t in enumerate(TUNE)]},
            {"instrument": "pluck", "gain": 0.32, "pan": 0.25, "velocity": 0.6,
             "phrases": [{"at": 4 * i, "seq": ("-/0.5 %s/0.5 " % VOICING[c]) * 4} for i, c in enumerate(CHORDS)]},
            {"instrument": "bass", "gain": 0.55, "velocity": 0.8,
             "phrases": [{"at": 4 * i, "seq": BASS[c]} for i, c in enumerate(CHORDS)]},
            {"instrument": "glockenspiel", "gain": 0.2, "pan": 0.4, "velocity": 0.7,
             "phrases": [{"at": 4 * i, "seq": SPARKLE[c]} for i, c in enumerate(CHORDS) if i % 2 == 1]},
            {"instrument": "clap", "gain": 0.28, "pan": -0.2, "velocity": 0.5,
             "phrases": [{"at": 0, "seq": "-/1 x/1 -/1 x/1", "repeat": bars, "every": 4}]},
        ],
    }
    with open(OUT, "w") as f:
        json.dump(recipe, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
