"""Backgrounds of the sunny gym and the game's buttons, hints and panels."""

from svg import (PLUM, WHITE, BLACK, CREAM, SUNSHINE, SPORT_BLUE, GRASS, CORAL, SKY, LEMON, TANGERINE, GRAPE,
                 Doc, capsule, dark, light, rounded_rect, shine)
from objects import sparkle

W, H = 640, 480
DISCO_BALL_Y = 58  # the top of the disco ball's own string in location 3
WALLS = {1: SUNSHINE, 2: "#9FE0F5", 3: "#B7F0D8", 4: "#FFE3B3", "welcome": SKY, "dressup": "#FFE3EC", "result": "#FFF0B3"}


def room(d, key, floor_y=330):
    wall = WALLS[key]
    out = ['<rect x="-2" y="-2" width="644" height="%d" fill="%s" stroke="none"/>' % (floor_y + 2, d.grad(wall, 0.35, 0.05)),
           '<rect x="-2" y="%d" width="644" height="%d" fill="%s"/>' % (floor_y, H - floor_y + 4, d.grad("#E9B872", 0.2, 0.12))]
    for x in range(-40, 680, 90):
        out.append('<path d="M%d,%d L%d,482" fill="none" stroke="%s" stroke-width="3"/>' % (x + 40, floor_y, x + 10 - (x - 320) * 0.3, dark("#E9B872", 0.2, toward=BLACK)))
    out.append('<rect x="-2" y="%d" width="644" height="14" fill="%s"/>' % (floor_y - 10, d.grad(WHITE, 0, 0.1)))
    return out


def sun_window(d, x, y, w, h):
    return [rounded_rect(x, y, w, h, 14, d.grad(CREAM, 0.2, 0.1)), rounded_rect(x + 10, y + 10, w - 20, h - 20, 8, d.grad(SKY, 0.3, 0.05)),
            '<circle cx="%d" cy="%d" r="20" fill="%s"/>' % (x + w - 40, y + 38, d.grad(SUNSHINE, 0.3, 0.05)),
            '<ellipse cx="%d" cy="%d" rx="24" ry="10" fill="#FFFFFF"/>' % (x + 44, y + h - 34),
            '<path d="M%d,%d L%d,%d M%d,%d L%d,%d" fill="none" stroke-width="5" stroke="%s"/>' % (
                x + w / 2, y + 10, x + w / 2, y + h - 10, x + 10, y + h / 2, x + w - 10, y + h / 2, CREAM)]


def wall_bars(d, x, y):
    out = []
    for i in range(2):
        out.append(rounded_rect(x + i * 90, y, 14, 250, 6, d.grad("#C98B4B")))
    for j in range(8):
        out.append(capsule([(x + 10, y + 20 + j * 28), (x + 94, y + 20 + j * 28)], 6, "#E0A868"))
    return out


def location_background(n):
    d = Doc(W, H, "Location %d of the gym: wall, sunny window and wooden floor." % n)
    out = room(d, n)
    if n == 1:
        # the window lies exactly under the blinds (object_1), so they open onto it
        out += wall_bars(d, 500, 80) + sun_window(d, 250, 40, 160, 140)
    elif n == 2:
        # low wide windows: the fan (object_1) stands below the left one, never in front of it
        out += sun_window(d, 40, 62, 170, 86) + sun_window(d, 430, 62, 170, 86)
        # the rack's wall sign, wholly behind the progress bar while the key actions show it
        out.append(rounded_rect(250, 16, 140, 26, 12, d.grad(SPORT_BLUE)))
        out.append('<circle cx="320" cy="260" r="40" fill="%s"/>' % d.grad(GRASS))
    elif n == 3:
        out.append(rounded_rect(40, 70, 560, 200, 10, d.grad("#DDF3FF", 0.3, 0.05)))
        out += ['<path d="M%d,84 L%d,256" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-opacity="0.7"/>' % (x, x - 40) for x in (140, 170, 420)]
        out.append(capsule([(40, 230), (600, 230)], 8, "#C98B4B"))
        # the lights and the disco ball (object_1) hang from the ceiling on long strings, below the
        # progress bar that the key actions show at the top
        out.append('<path d="M320,-2 L320,%d" fill="none" stroke-width="4"/>' % (DISCO_BALL_Y + 2))
        for x, c in zip((100, 210, 430, 540), [CORAL, SUNSHINE, SPORT_BLUE, GRAPE]):
            out.append('<path d="M%d,-2 L%d,62" fill="none" stroke-width="3"/><circle cx="%d" cy="72" r="10" fill="%s"/>' % (x, x, x, c))
    else:
        for i, c in enumerate([SPORT_BLUE, CORAL, GRASS, GRAPE, SPORT_BLUE]):
            out.append(rounded_rect(300 + i * 66, 70, 60, 256, 8, d.grad(c, 0.3, 0.15)))
            out.append(rounded_rect(314 + i * 66, 96, 32, 8, 4, dark(c, 0.3, toward=BLACK)))
            out.append('<circle cx="%d" cy="200" r="5" fill="%s"/>' % (346 + i * 66, LEMON))
        out += sun_window(d, 40, 70, 200, 140)
        out.append(rounded_rect(60, 360, 200, 26, 10, d.grad("#C98B4B")))
    d.add(*out)
    return d


def plain_background(key, comment):
    d = Doc(W, H, comment)
    out = room(d, key, 360)
    d.add(*out)
    return d


def button(d, w, h, color, mark):
    """A chunky rounded button, drawn around its centre (the picture is w x h, registered at the centre)."""
    out = [rounded_rect(3, 3, w - 6, h - 6, min(h, w) / 2 - 3, d.grad(color, 0.35, 0.15)), shine(3, 3, w - 6, h - 6, min(h, w) / 2 - 3)]
    cx, cy = w / 2, h / 2
    if mark == "play":
        out.append('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" fill="%s"/>' % (cx - 14, cy - 22, cx + 24, cy, cx - 14, cy + 22, CREAM))
    elif mark == "next":
        out.append('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" fill="%s"/>' % (
            cx - 26, cy - 9, cx + 2, cy - 9, cx + 2, cy - 22, cx + 28, cy, cx + 2, cy + 22, cx + 2, cy + 9, cx - 26, cy + 9, CREAM))
    elif mark == "again":
        out.append('<path d="M%.1f,%.1f A20,20 0 1 1 %.1f,%.1f" fill="none" stroke="%s" stroke-width="14"/>' % (cx + 18, cy + 8, cx - 20, cy + 2, PLUM))
        out.append('<path d="M%.1f,%.1f A20,20 0 1 1 %.1f,%.1f" fill="none" stroke="%s" stroke-width="8"/>' % (cx + 18, cy + 8, cx - 20, cy + 2, CREAM))
        out.append('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" fill="%s"/>' % (cx - 34, cy - 2, cx - 6, cy - 2, cx - 20, cy + 20, CREAM))
    elif mark == "gym":
        out += [capsule([(cx - 22, cy), (cx + 22, cy)], 8, CREAM),
                rounded_rect(cx - 34, cy - 18, 12, 36, 5, CREAM), rounded_rect(cx + 22, cy - 18, 12, 36, 5, CREAM),
                rounded_rect(cx - 44, cy - 11, 10, 22, 4, CREAM), rounded_rect(cx + 34, cy - 11, 10, 22, 4, CREAM)]
    elif mark == "logo":
        out.append('<circle cx="%.1f" cy="%.1f" r="10" fill="%s"/>' % (cx, cy, SUNSHINE))
    elif mark == "more":
        out += ['<circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>' % (cx + dx, cy, CREAM) for dx in (-12, 0, 12)]
    d.add(*out)
    return d


def arrow_key(d, code):
    """An on-screen arrow key, 96 x 96, pointing the way of its key code."""
    angle = {37: 180, 38: 270, 39: 0, 40: 90}[code]
    d.add(rounded_rect(4, 4, 88, 88, 22, d.grad(SPORT_BLUE, 0.4, 0.15)), shine(4, 4, 88, 88, 22),
          '<g transform="rotate(%d 48 48)"><path d="M22,40 L50,40 L50,24 L76,48 L50,72 L50,56 L22,56 Z" fill="%s"/></g>' % (angle, CREAM))
    return d


def pointer_hand(d):
    """The hint: a white glove pointing down, its fingertip at (40, 96)."""
    d.add('<path d="M32,96 Q28,70 30,50 L30,14 Q30,4 40,4 Q50,4 50,14 L50,44 Q60,40 66,46 Q76,44 80,52 L80,70 Q80,88 66,96 Z" fill="%s" transform="rotate(180 48 50) translate(8 0)"/>' % d.grad(WHITE, 0, 0.12),
          '<path d="M50,70 L50,54 M62,70 L62,56" fill="none" stroke-width="2" transform="rotate(180 48 50) translate(8 0)"/>')
    return d


def cursor(d, kind):
    if kind == "hand":
        # the hint's glove the right way up: a pointer points up, its fingertip at (40, 4)
        d.add('<path d="M32,96 Q28,70 30,50 L30,14 Q30,4 40,4 Q50,4 50,14 L50,44 Q60,40 66,46 Q76,44 80,52 L80,70 Q80,88 66,96 Z" fill="%s"/>' % d.grad(WHITE, 0, 0.12),
              '<path d="M50,70 L50,54 M62,70 L62,56" fill="none" stroke-width="2"/>')
    else:
        d.add('<path d="M6,4 L6,52 L18,40 L28,60 L38,55 L28,36 L44,36 Z" fill="%s"/>' % d.grad(CORAL))
    return d


# The sound manager's button square is 46 x 46; the skin's disc is wider, 54 across, so that a small
# finger finds it, and covers the square's own dark disc whole. Its centre stands 4 px above the
# square's, keeping its foot off whatever lies below the button.
SKIN_SIDE, SKIN_SQUARE = 60, 46
SKIN_AT = (SKIN_SIDE / 2 - SKIN_SQUARE / 2, SKIN_SIDE / 2 - SKIN_SQUARE / 2 + 4)  # registration


def sound_skin(d, on):
    k = 54 / 46
    d.add('<g transform="translate(%g,%g) scale(%.4f) translate(-23,-23)">' % (SKIN_SIDE / 2, SKIN_SIDE / 2, k),
          '<circle cx="23" cy="23" r="21.7" fill="%s" stroke-width="%.2f"/>' % (d.grad("#990033", 0.3, 0.05), 3 / k),
          '<path d="M10,18 L16,18 L24,11 L24,35 L16,28 L10,28 Z" fill="#FFFFFF" stroke="none"/>')
    if on:
        d.add('<path d="M28,17 Q33,23 28,29 M31,13 Q39,23 31,33" fill="none" stroke="#FFFFFF" stroke-width="3"/>')
    else:
        d.add('<path d="M30,15 L38,31 M38,15 L30,31" fill="none" stroke="#FF5A6E" stroke-width="4"/>')
    d.add('</g>')
    return d


def panel(d, w, h, color):
    d.add(rounded_rect(3, 3, w - 6, h - 6, 20, d.grad(color, 0.4, 0.08)))
    return d
