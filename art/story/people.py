"""The story's people, each drawn in their own coordinates: the queen, the priest, the midwife,
the bearers. Each function draws into a Doc at the current origin."""
from svglib import *


def queen_head(d, expr='smile'):
    """The queen's head, face centre (80, 75); about 0..160 x 0..150."""
    d.path('M34,72 C30,18 130,18 126,72 L140,138 Q126,150 112,136 L108,100 L52,100 L48,136 Q34,150 20,138 Z', LAPIS)
    for x0, x1 in ((30, 44), (130, 116)):
        for k in range(3):
            y = 100 + k * 13
            d.line(f'M{x0 + (2 if x0 < 80 else -2) * k},{y} L{x1 - (3 if x0 < 80 else -3) * k},{y + 2}', GOLD, 4)
    d.ell(80, 76, 34, 38, SKIN)
    d.rect(44, 40, 72, 13, 6, GOLD)
    d.path('M80,16 C72,22 70,34 80,42 C90,34 88,22 80,16 Z', GOLD, 2)
    d.ell(80, 30, 4, 4, LAPIS, 2)
    d.ell(60, 92, 8, 5, ROSE, 0, flat=True, extra='opacity="0.55"')
    d.ell(100, 92, 8, 5, ROSE, 0, flat=True, extra='opacity="0.55"')
    if expr == 'smile':
        for x in (66, 94):
            d.ell(x, 76, 8, 10, WHITE, 2, flat=True)
            d.ell(x + 1, 78, 5, 6.5, PLUM, 0, flat=True)
            d.ell(x + 3, 75, 2, 2, WHITE, 0, flat=True)
        d.line('M55,72 L50,69', PLUM, 2.5)
        d.line('M105,72 L110,69', PLUM, 2.5)
        d.line('M58,62 Q66,57 74,61', PLUM, 2.5)
        d.line('M86,61 Q94,57 102,62', PLUM, 2.5)
        d.path('M68,96 Q80,110 92,96 Q80,101 68,96 Z', TERRA, 2.5, flat=True)
    elif expr == 'effort':
        d.line('M58,72 L70,77 L58,82', PLUM, 3)
        d.line('M102,72 L90,77 L102,82', PLUM, 3)
        d.line('M57,62 Q66,64 74,66', PLUM, 2.5)
        d.line('M86,66 Q94,64 103,62', PLUM, 2.5)
        d.ell(58, 92, 10, 6, ROSE, 0, flat=True, extra='opacity="0.8"')
        d.ell(102, 92, 10, 6, ROSE, 0, flat=True, extra='opacity="0.8"')
        d.line('M71,99 Q80,103 89,99', PLUM, 3)
    else:  # breathing out
        d.line('M59,78 Q66,83 73,78', PLUM, 3)
        d.line('M87,78 Q94,83 101,78', PLUM, 3)
        d.line('M58,63 Q66,59 74,62', PLUM, 2.5)
        d.line('M86,62 Q94,59 102,63', PLUM, 2.5)
        d.ell(80, 100, 6, 7, TERRA, 2.5, flat=True)
        d.line('M116,96 Q126,90 132,98 Q138,106 146,98', light(SKY, 0.2), 4)
        d.line('M120,110 Q128,106 134,112', light(SKY, 0.2), 3)


def queen_collar(d, y=136):
    d.path(f'M42,{y} Q80,{y + 46} 118,{y} L110,{y - 8} Q80,{y + 22} 50,{y - 8} Z', GOLD)
    d.line(f'M47,{y + 2} Q80,{y + 34} 113,{y + 2}', LAPIS, 4)


def queen_body(d, tummy=0, arms='down'):
    """The standing queen below her head: neck to sandals, 0..160 x 100..360."""
    d.rect(70, 104, 20, 30, 8, SKIN)
    d.path('M50,140 Q80,130 110,140 L130,348 Q80,362 30,348 Z', CREAM)
    d.rect(50, 174, 60, 12, 6, LAPIS)
    d.path('M72,184 L86,184 L84,300 L74,300 Z', LAPIS, 2)
    if tummy:
        r = 20 + 14 * tummy
        d.ell(82, 236, r + 4, r, light(CREAM, 0.2), radial=True)
    queen_collar(d)
    if arms == 'down':
        d.limb('M48,146 Q36,200 40,262', 13, SKIN)
        d.limb('M112,146 Q124,200 120,262', 13, SKIN)
        d.rect(32, 226, 17, 9, 4, GOLD, 2)
        d.rect(111, 226, 17, 9, 4, GOLD, 2)
    else:  # hands resting on the tummy
        d.limb('M48,146 Q30,200 62,236', 13, SKIN)
        d.limb('M112,146 Q132,210 104,246', 13, SKIN)
        d.rect(40, 200, 17, 9, 4, GOLD, 2, extra='transform="rotate(30 48 204)"')
        d.rect(112, 206, 17, 9, 4, GOLD, 2, extra='transform="rotate(-30 120 210)"')
    d.ell(60, 352, 16, 8, GOLD, 2)
    d.ell(100, 352, 16, 8, GOLD, 2)


def queen_standing(d, tummy=0, arms='down', expr='smile'):
    queen_body(d, tummy, arms)
    queen_head(d, expr)


def priest(d):
    """The priest, 0..120 x 0..290, head on top."""
    d.path('M30,110 Q60,96 90,110 L108,282 Q60,294 12,282 Z', WHITE)
    d.path('M38,180 L82,180 L76,280 L44,280 Z', light(SAND, 0.3), 2)
    d.rect(30, 168, 60, 12, 6, LAPIS)
    d.path('M24,110 Q60,150 96,110 L90,102 Q60,132 30,102 Z', GOLD)
    # staff with an ankh
    d.limb('M8,120 L8,282', 5, dark(SAND, 0.3))
    d.path('M8,60 C-2,60 -2,86 8,92 C18,86 18,60 8,60 Z M8,68 C4,70 4,82 8,86 C12,82 12,70 8,68 Z', GOLD, 2.5)
    d.rect(-8, 92, 32, 8, 4, GOLD, 2.5)
    d.limb('M30,116 Q14,140 12,150', 11, SKIN2)
    d.limb('M90,116 Q104,160 90,190', 11, SKIN2)
    d.ell(60, 58, 32, 36, SKIN2)
    d.path('M30,48 Q60,10 90,48 Q60,36 30,48 Z', dark(SKIN2, 0.2), 2, flat=True)
    for x in (48, 72):
        d.ell(x, 58, 6, 7, WHITE, 2, flat=True)
        d.ell(x + 1, 60, 3.5, 4, PLUM, 0, flat=True)
    d.line('M40,46 Q48,42 56,46', PLUM, 2.5)
    d.line('M64,46 Q72,42 80,46', PLUM, 2.5)
    d.path('M50,76 Q60,86 70,76 Z', TERRA, 2.5, flat=True)
    d.path('M46,84 Q60,118 74,84 Q60,96 46,84 Z', light(SKY, 0.6), 2)
    d.ell(60, 286, 40, 7, dark(SAND, 0.2), 2)


def midwife_head(d, cx=80, cy=55):
    d.path(f'M{cx - 38},{cy + 4} C{cx - 40},{cy - 50} {cx + 40},{cy - 50} {cx + 38},{cy + 4} L{cx + 42},{cy + 40} '
           f'Q{cx + 20},{cy + 30} {cx + 26},{cy} L{cx - 26},{cy} Q{cx - 20},{cy + 30} {cx - 42},{cy + 40} Z', PALM)
    d.ell(cx, cy + 4, 28, 31, SKIN2)
    d.path(f'M{cx - 30},{cy - 8} Q{cx},{cy - 34} {cx + 30},{cy - 8} Q{cx},{cy - 22} {cx - 30},{cy - 8} Z', light(PALM, 0.2), 2.5)
    for x in (cx - 11, cx + 11):
        d.ell(x, cy + 3, 6, 7, WHITE, 2, flat=True)
        d.ell(x + 1, cy + 5, 3.5, 4.5, PLUM, 0, flat=True)
        d.ell(x + 2, cy + 3, 1.3, 1.3, WHITE, 0, flat=True)
    d.ell(cx - 17, cy + 16, 6, 4, ROSE, 0, flat=True, extra='opacity="0.5"')
    d.ell(cx + 17, cy + 16, 6, 4, ROSE, 0, flat=True, extra='opacity="0.5"')
    d.line(f'M{cx - 9},{cy + 18} Q{cx},{cy + 26} {cx + 9},{cy + 18}', PLUM, 2.5)
    d.ell(cx - 30, cy + 14, 4, 5, GOLD, 2)
    d.ell(cx + 30, cy + 14, 4, 5, GOLD, 2)


def midwife_body(d):
    """The kneeling midwife's dress, 0..160 x 80..260."""
    d.path('M20,256 Q18,200 48,182 L112,182 Q142,200 140,256 Z', dark(TERRA, 0.1))
    d.path('M52,92 Q80,84 108,92 L118,200 Q80,212 42,200 Z', TERRA)
    d.path('M50,94 Q80,124 110,94 L104,88 Q80,110 56,88 Z', GOLD, 2.5)


def bearer(d, x, stride):
    """One bearer (his hands up at the pole), feet at y 130; stride 0 or 1 swaps the legs."""
    a, b = (-10, 10) if stride else (8, -8)
    d.limb(f'M{x + 24},84 L{x + 22 + a},128', 9, SKIN2)
    d.limb(f'M{x + 36},84 L{x + 38 + b},128', 9, SKIN2)
    d.path(f'M{x + 14},60 L{x + 46},60 L{x + 50},92 L{x + 10},92 Z', WHITE, 2.5)
    d.rect(x + 14, 56, 32, 8, 4, PALM, 2.5)
    d.path(f'M{x + 16},24 Q{x + 30},18 {x + 44},24 L{x + 46},60 L{x + 14},60 Z', SKIN2, 2.5)
    d.limb(f'M{x + 18},30 Q{x + 8},16 {x + 16},2', 8, SKIN2)
    d.limb(f'M{x + 42},30 Q{x + 52},16 {x + 44},2', 8, SKIN2)
    d.ell(x + 30, 6, 15, 16, SKIN2, 2.5)
    d.path(f'M{x + 15},2 Q{x + 30},-16 {x + 45},2 Q{x + 30},-6 {x + 15},2 Z', PLUM, 2, flat=True)
    d.ell(x + 25, 8, 2, 2.5, PLUM, 0, flat=True)
    d.ell(x + 35, 8, 2, 2.5, PLUM, 0, flat=True)
    d.line(f'M{x + 25},15 Q{x + 30},19 {x + 35},15', PLUM, 2)
