"""Where everything stands on the game's 640 x 480 screens: the numbers the manifest places and
the layout document repeats."""

# Location screens (all four)
HERO_AT, HERO_SCALE = (172, 470), 0.78
REFLECTION_AT, REFLECTION_SCALE = (64, 370), 0.5
MIRROR_GLASS = (12, 104, 104, 272)  # x, y, width, height of the glass behind the reflection
NEXT_AT, BUY_AT, ROUND_BUTTON = (50, 50), (50, 434), 76

# Selection screen
SEL_HERO_AT, SEL_HERO_SCALE = (80, 470), 0.8
SHOP_X = (218, 336, 454, 572)
SHOP_PIC_Y, SHOP_PIC_SIZE = 178, (112, 228)
SHOP_BTN_Y = 342
PAY_AT, PAY_SIZE = (395, 430), (176, 76)

# Welcome screen
GIRL_AT, GIRL_SCALE = (150, 470), 0.9
PLAY_AT, PLAY_SIZE = (456, 412), 120

# Result screen
PHOTO_AT = (30, 20)  # the photo's top left; its hero and reflection stand inside it
PHOTO_SIZE = (330, 440)
PHOTO_HERO_AT, PHOTO_HERO_SCALE = (215, 378), 0.78
PHOTO_REFLECTION_AT = (85, 370)
AGAIN_AT, AGAIN_SIZE = (500, 300), 132

# The sound control's skin: a page of SOUND_SKIN, its disc SOUND_DISC across, centred 4 px above
# the middle of the manager's 46 x 46 button square (so the page's point SOUND_SKIN_AT stands at the
# square's top left)
SOUND_SKIN, SOUND_DISC = 60, 54
SOUND_SKIN_AT = (SOUND_SKIN / 2 - 23, SOUND_SKIN / 2 - 19)

SHOP_COLOURS = {1: "#FF8FAB", 2: "#C3A6FF", 3: "#FFE066", 4: "#9BE3C3"}


def shelf_places(n):
    """{item name: (x, y)} centres of the shelf cards of location n."""
    out = {}
    if n == 1:
        for g, (cat, count) in enumerate((("dress", 7), ("top", 6), ("bottom", 6))):
            for i in range(count):
                r, c = divmod(i, 2)
                out["%s_%d" % (cat, i + 2)] = (236 + 134 * g + 33 + 67 * c, 117 + 102 * r)
    elif n == 2:
        for i in range(15):
            r, c = divmod(i, 5)
            out["shoes_%d" % (i + 2)] = (276 + 80 * c, 110 + 130 * r)
    elif n == 3:
        columns = (("beads", [2, 3, 4, 5, 6, 7, 8]), ("earrings", [2, 3, 4, 5, 6, 7, 8]),
                   ("bag", [2, 4, 5, 6, 7, 8]), ("hat", [2, 3, 4, 5, 6]), ("bracelet", [2, 3, 4, 5, 6]),
                   ("glasses", [2, 3, 4, 5, 6]))
        for c, (cat, frames) in enumerate(columns):
            first_row = 7 - len(frames)  # stacked on the floor; the top right is the sound button's
            for i, k in enumerate(frames):
                out["%s_%d" % (cat, k)] = (267.5 + 67 * c, 43 + 66 * (first_row + i))
    elif n == 4:
        for i in range(10):
            r, c = divmod(i, 5)
            out["hair_%d" % (i + 2)] = (276 + 80 * c, 150 + 170 * r)
    return out
