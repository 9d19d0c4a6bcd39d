"""The gym's clickable things, each in two looks: frame 1 waiting, frame 2 clicked.
Every function draws into a box of its own size, top left at (0, 0), and returns the elements."""

from svg import (PLUM, WHITE, CREAM, SUNSHINE, SPORT_BLUE, GRASS, CORAL, SKY, LEMON, TANGERINE, GRAPE,
                 capsule, dark, light, rounded_rect, shine)


def sparkle(cx, cy, r, color=WHITE):
    return ('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" fill="%s" stroke-width="2"/>'
            % (cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy, cx, cy - r, color))


def note(x, y, color):
    return ('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" fill="none" stroke-width="3"/>'
            '<ellipse cx="%.1f" cy="%.1f" rx="8" ry="6" fill="%s" stroke-width="2.5"/>'
            % (x + 7, y + 22, x + 7, y, x + 18, y + 6, x, y + 22, color))


def blinds(d, clicked):
    out = [rounded_rect(4, 4, 152, 132, 14, d.grad(CREAM, 0.2, 0.1)),
           rounded_rect(16, 16, 128, 108, 8, d.grad(SKY, 0.3, 0.05))]
    if clicked:
        out += ['<circle cx="106" cy="54" r="22" fill="%s"/>' % d.grad(SUNSHINE, 0.3, 0.05),
                '<ellipse cx="50" cy="96" rx="26" ry="12" fill="#FFFFFF"/>',
                rounded_rect(12, 12, 136, 16, 8, d.grad(SPORT_BLUE)),
                sparkle(36, 48, 10), sparkle(132, 96, 8)]
    else:
        for i in range(9):
            out.append(rounded_rect(12, 12 + i * 12, 136, 13, 5, d.grad(SPORT_BLUE, 0.3, 0.1)))
        out.append('<line x1="80" y1="120" x2="80" y2="134"/><circle cx="80" cy="138" r="6" fill="%s"/>' % SUNSHINE)
    return out


def mat(d, clicked):
    if clicked:
        return [rounded_rect(4, 40, 232, 34, 12, d.grad(GRASS, 0.3, 0.15)),
                '<path d="M22,50 L218,50" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4"/>']
    return [rounded_rect(40, 8, 120, 66, 30, d.grad(GRASS, 0.3, 0.15)),
            '<ellipse cx="152" cy="41" rx="20" ry="32" fill="%s"/>' % light(GRASS, 0.2),
            '<ellipse cx="152" cy="41" rx="11" ry="18" fill="none" stroke-width="3"/>',
            '<ellipse cx="152" cy="41" rx="4" ry="7" fill="none" stroke-width="2"/>',
            shine(40, 8, 110, 66, 30)]


def bottle(d, clicked, color=SPORT_BLUE):
    out = [rounded_rect(2, 104, 96, 22, 10, d.grad(TANGERINE))]
    if clicked:
        out += [sparkle(50, 70, 16, LEMON), sparkle(26, 40, 9), sparkle(76, 50, 8)]
    else:
        out += [rounded_rect(30, 8, 40, 16, 6, d.grad(GRASS)),
                '<path d="M26,30 Q26,24 34,24 L66,24 Q74,24 74,30 L78,96 Q78,106 68,106 L32,106 Q22,106 22,96 Z" fill="%s"/>' % d.grad(color, 0.4, 0.1),
                rounded_rect(24, 54, 52, 24, 4, d.grad(WHITE, 0, 0.05)),
                '<path d="M38,66 L48,72 L62,58" fill="none" stroke="%s" stroke-width="5"/>' % GRASS,
                '<path d="M32,34 L34,94" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="5"/>']
    return out


def boombox(d, clicked, color=CORAL):
    out = ['<path d="M40,26 Q40,6 70,6 L110,6 Q140,6 140,26" fill="none" stroke-width="12" stroke="%s"/>' % PLUM,
           '<path d="M40,26 Q40,6 70,6 L110,6 Q140,6 140,26" fill="none" stroke-width="6" stroke="%s"/>' % light(color, 0.3),
           rounded_rect(6, 24, 168, 92, 18, d.grad(color, 0.3, 0.15)), shine(6, 24, 168, 92, 18)]
    big = 25 if clicked else 22
    for cx in (44, 136):
        out += ['<circle cx="%d" cy="72" r="%d" fill="%s"/>' % (cx, big, d.grad(PLUM, 0.3, 0)),
                '<circle cx="%d" cy="72" r="%d" fill="%s"/>' % (cx, big // 2, light(PLUM, 0.5))]
    out.append(rounded_rect(72, 50, 36, 22, 5, d.grad(SUNSHINE if clicked else CREAM, 0.2, 0.1)))
    out.append('<circle cx="90" cy="96" r="8" fill="%s"/>' % (GRASS if clicked else WHITE))
    if clicked:
        out += [note(8, -26 + 30, SUNSHINE), note(150, -4, GRASS)]
    return out


def towel(d, clicked, color=GRAPE):
    out = ['<circle cx="60" cy="14" r="9" fill="%s"/>' % d.grad("#C0C0D0"),
           '<path d="M60,22 L60,30" fill="none" stroke-width="6"/>']
    if clicked:
        out.append(sparkle(60, 70, 14, LEMON))
    else:
        out += ['<path d="M20,40 Q60,18 100,40 L104,128 Q60,118 16,128 Z" fill="%s"/>' % d.grad(color, 0.35, 0.1),
                '<path d="M18,108 Q60,98 102,108" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.8"/>',
                '<path d="M18,116 Q60,106 102,116" fill="none" stroke="%s" stroke-width="4"/>' % SUNSHINE]
    return out


def fan(d, clicked):
    out = [rounded_rect(44, 124, 52, 16, 7, d.grad(SPORT_BLUE)),
           '<path d="M70,124 L70,90" fill="none" stroke="%s" stroke-width="12"/><path d="M70,124 L70,90" fill="none" stroke="%s" stroke-width="6"/>'
           % (PLUM, light(SPORT_BLUE, 0.3)),
           '<circle cx="70" cy="56" r="50" fill="%s"/>' % d.grad(SKY, 0.4, 0)]
    spin = 30 if clicked else 0
    out.append('<g transform="rotate(%d 70 56)">' % spin)
    for a in (0, 120, 240):
        out.append('<ellipse cx="70" cy="30" rx="14" ry="24" fill="%s" transform="rotate(%d 70 56)"/>' % (d.grad(WHITE, 0, 0.1), a))
    out.append('</g><circle cx="70" cy="56" r="9" fill="%s"/>' % CORAL)
    if clicked:
        out += ['<path d="M126,%d Q138,%d 150,%d" fill="none" stroke="%s" stroke-width="4"/>' % (y, y - 8, y, SPORT_BLUE) for y in (36, 56, 76)]
    return out


def jump_rope(d, clicked):
    out = ['<circle cx="60" cy="12" r="9" fill="%s"/>' % d.grad("#C0C0D0")]
    if clicked:
        out.append(sparkle(60, 70, 14, LEMON))
    else:
        out += [capsule([(38, 30), (30, 90), (60, 124), (90, 90), (82, 30)], 5, CORAL),
                capsule([(38, 20), (38, 48)], 12, SUNSHINE), capsule([(82, 20), (82, 48)], 12, SUNSHINE)]
    return out


def apple(d, clicked):
    out = ['<ellipse cx="60" cy="104" rx="56" ry="16" fill="%s"/>' % d.grad(WHITE, 0, 0.1)]
    if clicked:
        out += [sparkle(60, 60, 16, LEMON), sparkle(30, 40, 8)]
    else:
        out += ['<path d="M60,36 C30,18 6,44 18,74 C26,96 46,104 60,96 C74,104 94,96 102,74 C114,44 90,18 60,36 Z" fill="%s"/>' % d.grad("#E63946", 0.3, 0.1),
                '<path d="M60,36 Q60,20 68,10" fill="none" stroke-width="5"/>',
                '<path d="M64,22 Q80,6 92,16 Q78,30 64,22 Z" fill="%s"/>' % d.grad(GRASS),
                '<ellipse cx="36" cy="52" rx="8" ry="12" fill="#FFFFFF" fill-opacity="0.55" stroke="none"/>']
    return out


def dumbbells(d, clicked):
    out = [rounded_rect(4, 70, 172, 20, 8, d.grad("#9AA5B1")),
           rounded_rect(16, 86, 14, 34, 4, d.grad("#7B8794")), rounded_rect(150, 86, 14, 34, 4, d.grad("#7B8794"))]
    pairs = [(44, CORAL), (92, SPORT_BLUE), (140, GRASS)]
    for i, (cx, c) in enumerate(pairs):
        if clicked and i == 1:
            out.append(sparkle(cx, 44, 14, LEMON))
            continue
        out += [capsule([(cx - 18, 50), (cx + 18, 50)], 8, "#C0C0D0"),
                rounded_rect(cx - 26, 30, 14, 40, 6, d.grad(c)), rounded_rect(cx + 12, 30, 14, 40, 6, d.grad(c))]
    return out


def medal(d, clicked):
    out = ['<circle cx="60" cy="12" r="9" fill="%s"/>' % d.grad("#C0C0D0")]
    if clicked:
        out.append(sparkle(60, 70, 14, LEMON))
    else:
        out += ['<path d="M40,20 L56,80 L64,80 L80,20" fill="none" stroke-width="14" stroke="%s"/>' % PLUM,
                '<path d="M40,20 L56,80 L64,80 L80,20" fill="none" stroke-width="8" stroke="%s"/>' % SPORT_BLUE,
                '<circle cx="60" cy="96" r="28" fill="%s"/>' % d.grad("#F4B400", 0.4, 0.1),
                '<path d="M60,80 L65,92 L78,92 L67,100 L71,112 L60,105 L49,112 L53,100 L42,92 L55,92 Z" fill="%s" stroke-width="2"/>' % LEMON]
    return out


def disco_ball(d, clicked):
    out = ['<path d="M70,0 L70,20" fill="none" stroke-width="4"/>',
           '<circle cx="70" cy="66" r="46" fill="%s"/>' % d.grad("#B8C4D6" if not clicked else GRAPE, 0.4, 0.1)]
    for y in (40, 56, 72, 88):
        out.append('<path d="M%d,%d L%d,%d" fill="none" stroke-width="2" stroke-opacity="0.6"/>' % (30, y, 110, y))
    for x in (46, 62, 78, 94):
        out.append('<path d="M%d,24 Q%d,66 %d,108" fill="none" stroke-width="2" stroke-opacity="0.6"/>' % (x, x + (x - 70) * 0.3, x))
    if clicked:
        out += [sparkle(20, 30, 12, SUNSHINE), sparkle(124, 40, 10, GRASS), sparkle(18, 104, 9, CORAL), sparkle(122, 106, 12, SKY)]
    return out


def juice(d, clicked):
    out = ['<ellipse cx="50" cy="118" rx="46" ry="10" fill="%s"/>' % d.grad(WHITE, 0, 0.1)]
    if clicked:
        out += [sparkle(50, 70, 16, LEMON), sparkle(24, 44, 8)]
    else:
        out += ['<path d="M22,30 L78,30 L70,114 L30,114 Z" fill="%s"/>' % d.grad(WHITE, 0, 0.1),
                '<path d="M26,50 L74,50 L70,110 L30,110 Z" fill="%s" stroke="none"/>' % d.grad(TANGERINE, 0.3, 0.05),
                '<path d="M60,34 L72,4" fill="none" stroke-width="8" stroke="%s"/><path d="M60,34 L72,4" fill="none" stroke-width="4" stroke="%s"/>' % (PLUM, CORAL),
                '<circle cx="24" cy="32" r="14" fill="%s"/>' % d.grad(LEMON)]
    return out


def stopwatch(d, clicked):
    out = [rounded_rect(52, 2, 36, 16, 6, d.grad(CORAL)),
           '<circle cx="70" cy="74" r="52" fill="%s"/>' % d.grad(SPORT_BLUE, 0.3, 0.1),
           '<circle cx="70" cy="74" r="40" fill="%s"/>' % d.grad(WHITE, 0, 0.08)]
    hand = (98, 62) if clicked else (70, 42)
    out.append('<path d="M70,74 L%d,%d" fill="none" stroke-width="6"/>' % hand)
    out.append('<circle cx="70" cy="74" r="6" fill="%s"/>' % CORAL)
    if clicked:
        out.append('<path d="M70,74 L70,34 A40,40 0 0 1 104,56 Z" fill="%s" fill-opacity="0.5" stroke="none"/>' % GRASS)
    return out


def trophy(d, clicked):
    out = [rounded_rect(10, 120, 120, 16, 6, d.grad("#C8553D"))]
    if clicked:
        out += [sparkle(70, 80, 18, LEMON), sparkle(36, 56, 9), sparkle(104, 60, 9)]
    else:
        gold = d.grad("#F4B400", 0.45, 0.1)
        out += ['<path d="M34,30 Q6,30 14,56 Q20,72 44,72" fill="none" stroke-width="14"/>',
                '<path d="M106,30 Q134,30 126,56 Q120,72 96,72" fill="none" stroke-width="14"/>',
                '<path d="M34,30 Q6,30 14,56 Q20,72 44,72" fill="none" stroke-width="8" stroke="#F4B400"/>',
                '<path d="M106,30 Q134,30 126,56 Q120,72 96,72" fill="none" stroke-width="8" stroke="#F4B400"/>',
                '<path d="M30,14 L110,14 Q110,80 70,86 Q30,80 30,14 Z" fill="%s"/>' % gold,
                rounded_rect(60, 84, 20, 20, 4, gold), rounded_rect(42, 100, 56, 20, 6, gold),
                '<path d="M70,28 L75,40 L88,40 L78,48 L82,60 L70,53 L58,60 L62,48 L52,40 L65,40 Z" fill="%s" stroke-width="2"/>' % LEMON]
    return out


# name: (drawing, width, height)
OBJECTS = {
    "Blinds": (blinds, 160, 140),
    "Mat": (mat, 240, 80),
    "Bottle": (bottle, 100, 130),
    "Boombox": (boombox, 180, 120),
    "Towel": (towel, 120, 132),
    "Fan": (fan, 160, 144),
    "JumpRope": (jump_rope, 120, 130),
    "Apple": (apple, 120, 124),
    "Dumbbells": (dumbbells, 180, 124),
    "Medal": (medal, 120, 128),
    "DiscoBall": (disco_ball, 140, 116),
    "Juice": (juice, 100, 130),
    "Stopwatch": (stopwatch, 140, 130),
    "Trophy": (trophy, 140, 140),
}
