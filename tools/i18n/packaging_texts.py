"""The texts of the desktop entry and the AppStream metadata (packaging/), by id: the source of
their translations, which tools/i18n/desktop_files writes into the installed files."""

# (id, English, where it stands)
TEXTS = [
    ("desktop.name", "Toy Phone", "the desktop entry's Name and the metadata's name"),
    ("desktop.generic_name", "Toy telephone for young children", "the desktop entry's GenericName"),
    ("desktop.comment", "Dial a friend's number, chat, and play three little games", "the desktop entry's Comment"),
    ("desktop.keywords", "phone;telephone;children;toddler;kids;dial;",
     "the desktop entry's Keywords: words a menu's search finds it by, each ended by a semicolon"),
    ("desktop.action.kiosk", "Toy Phone, locked for a toddler (hold Escape to leave)",
     "the desktop entry's action that starts it locked"),
    ("metainfo.summary", "A toy telephone for young children", "the AppStream metadata's summary"),
    ("metainfo.description.1",
     "An old-fashioned telephone with three friends as contacts. A child dials a friend's five-digit number on the "
     "rotary dial, chats with the friend, and is invited to one of three little games: a story at an ancient court, "
     "a workout in the gym, and a shopping trip.",
     "the AppStream metadata's first paragraph"),
    ("metainfo.description.2",
     "For parents: a kiosk mode locks the desktop (full screen, the keyboard kept, the close button and Alt+F4 "
     "ignored); holding Escape for three seconds leaves it. Settings are read from /etc/toyphone/toyphone.conf and "
     "~/.config/toyphone/toyphone.conf.",
     "the AppStream metadata's second paragraph"),
]


def entries():
    return list(TEXTS)
