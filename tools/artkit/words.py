"""The words of the art in one language. A generator asks for each text by its catalogue id
(msgctxt) and its English words; without a language it gets the English as it stands, with one
the translation from that language's catalogue (po/LANG.po, read with python3-polib). A text with
no translation, or whose English no longer matches the catalogue's, stops the generator naming
the entry, and so does one that does not fit its place even at its smallest size.

    words = Words.from_args(args)       # --lang LANG --po po/LANG.po (both, or neither)
    text = words("chat1.3.friend", "Yes! And she is so kind.")
    size = words.fit("chat1.3.friend", text, 24, 22, lambda s: text_width(text, s) <= 340)
"""

import sys


class Words:
    def __init__(self, lang=None, po_path=None):
        self.lang = lang or "en"
        self.po_path = po_path
        self._entries = {}
        if self.lang == "en":
            return
        if not po_path:
            sys.exit(f"language {self.lang}: its catalogue is needed (--po po/{self.lang}.po)")
        import polib  # only a translation needs it

        for e in polib.pofile(po_path):
            if e.msgctxt:
                self._entries[e.msgctxt] = e

    @property
    def english(self):
        return self.lang == "en"

    @staticmethod
    def add_arguments(parser, out_help):
        parser.add_argument("--lang", help="the language's code (de, it); none: English, into the source tree")
        parser.add_argument("--po", help="the language's catalogue, po/LANG.po")
        parser.add_argument("--out", help=out_help)

    @classmethod
    def from_args(cls, args):
        if bool(args.lang) != bool(args.out):
            sys.exit("--lang and --out go together: a language's art is written into the build tree")
        return cls(args.lang, args.po)

    def fail(self, entry, why):
        where = self.po_path or "the English art"
        sys.exit(f"{where}: \"{entry}\": {why}")

    def __call__(self, entry, english):
        if self.english:
            return english
        e = self._entries.get(entry)
        if e is None:
            self.fail(entry, f"no entry (English \"{english}\")")
        if e.msgid != english:
            self.fail(entry, f"the catalogue's English \"{e.msgid}\" is not the art's \"{english}\"")
        if not e.msgstr.strip() or "fuzzy" in e.flags:
            self.fail(entry, f"not translated (English \"{english}\")")
        return e.msgstr

    def fit(self, entry, text, size, floor, fits):
        """The largest size from size down to floor (whole pixels) at which fits(size) holds."""
        s = size
        while not fits(s):
            s -= 1
            if s < floor:
                self.fail(entry, f"\"{text}\" does not fit its place even at {floor} px")
        return s
