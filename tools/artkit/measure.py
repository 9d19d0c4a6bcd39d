"""Text measured as the engine draws it: Pango through PyGObject, Comic Neue Bold by default.
Needs the system Python with python3-gi and gir1.2-pango-1.0."""

import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

FONT = "Comic Neue"
_layout = Pango.Layout.new(PangoCairo.FontMap.get_default().create_context())


def _set(text, size, font, bold, wrap_width=None):
    weight = " Bold" if bold else ""
    _layout.set_font_description(Pango.FontDescription.from_string(f"{font}{weight} {size}px"))
    _layout.set_width(-1 if wrap_width is None else int(wrap_width * Pango.SCALE))
    _layout.set_wrap(Pango.WrapMode.WORD_CHAR)
    _layout.set_text(text, -1)


def text_width(text, size, font=FONT, bold=True):
    """The width in pixels of one line of text."""
    _set(text, size, font, bold)
    return _layout.get_pixel_extents()[1].width


def wrapped(text, size, wrap_width, font=FONT, bold=True):
    """(lines, height, widest line) of text wrapped at wrap_width pixels."""
    _set(text, size, font, bold, wrap_width)
    logical = _layout.get_pixel_extents()[1]
    return _layout.get_line_count(), logical.height, logical.width
