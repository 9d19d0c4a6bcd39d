"""Props of the story: things to find, tools, gifts. Each draws into a Doc at its own origin."""
import math
from svglib import *
from scenery import lotus, heart, star


def cup(d, w=100, h=80):
    """The gold cup, top-left at the origin, w x h."""
    d.path(f'M4,6 L{w - 4},6 Q{w - 8},{h * 0.62} {w / 2},{h * 0.66} Q8,{h * 0.62} 4,6 Z', GOLD, radial=True)
    d.rect(12, h * 0.22, w - 24, 10, 5, LAPIS, 2.5)
    d.ell(w / 2, 6, w / 2 - 4, 6, dark(GOLD, 0.25), 2.5)
    d.rect(w / 2 - 7, h * 0.64, 14, h * 0.18, 3, GOLD, 2.5)
    d.ell(w / 2, h - 7, w * 0.3, 6, GOLD, 2.5)


def pounder(d):
    """Mortar and pestle, 56 x 56."""
    d.limb('M34,30 L50,4', 8, dark(SAND, 0.3))
    d.path('M4,24 L52,24 Q50,52 28,52 Q6,52 4,24 Z', light(SAND, 0.1))
    d.ell(28, 24, 24, 6, dark(SAND, 0.35), 2.5)
    d.rect(12, 32, 32, 6, 3, TERRA, 2)


def torch(d, lit=False):
    """A torch, 44 x 120: the stick below, the flame (when lit) above."""
    d.path('M16,44 L28,44 L25,118 L19,118 Z', dark(SAND, 0.35))
    d.path('M8,40 L36,40 L30,56 L14,56 Z', TERRA, 2.5)
    d.rect(10, 36, 24, 8, 4, GOLD, 2.5)
    if lit:
        d.path('M22,2 C8,18 4,30 12,38 L32,38 C40,30 36,16 22,2 Z', '#FF9F43', 2.5)
        d.path('M22,14 C14,24 14,32 18,37 L27,37 C31,31 30,24 22,14 Z', GOLD, 0)


def ankh(d):
    """A gold ankh, 48 x 80."""
    d.path('M24,4 C6,4 6,34 20,40 L4,40 L4,50 L18,50 L16,78 L32,78 L30,50 L44,50 L44,40 L28,40 C42,34 42,4 24,4 Z '
           'M24,14 C18,14 16,30 24,34 C32,30 30,14 24,14 Z', GOLD, radial=True, extra='fill-rule="evenodd"')


def statue(d):
    """A little cat statue on a plinth, 56 x 80."""
    d.rect(4, 64, 48, 14, 4, LAPIS)
    d.path('M12,64 Q10,36 22,28 L20,10 L28,20 L34,20 L40,10 L38,30 Q48,40 44,64 Z', dark(SAND, 0.5))
    d.ell(24, 30, 2.5, 3, GOLD, 0, flat=True)
    d.ell(36, 30, 2.5, 3, GOLD, 0, flat=True)
    d.rect(18, 40, 24, 5, 2, GOLD, 1.5)
    d.line('M44,56 Q56,50 50,36', dark(SAND, 0.5), 5)


def gift(d, w=72, c1=LAPIS, c2=GOLD):
    """A wrapped gift box, w x w."""
    d.rect(4, w * 0.34, w - 8, w * 0.62, 8, c1)
    d.rect(0, w * 0.22, w, w * 0.18, 6, light(c1, 0.1))
    d.rect(w / 2 - 7, w * 0.22, 14, w * 0.74, 3, c2, 2.5)
    d.path(f'M{w / 2},{w * 0.22} C{w * 0.2},{w * 0.02} {w * 0.06},{w * 0.2} {w / 2},{w * 0.22} Z', c2, 2.5)
    d.path(f'M{w / 2},{w * 0.22} C{w * 0.8},{w * 0.02} {w * 0.94},{w * 0.2} {w / 2},{w * 0.22} Z', c2, 2.5)


def salver(d):
    """A round gold tray with fruit, 72 x 44."""
    d.ell(36, 30, 34, 12, GOLD, radial=True)
    d.ell(24, 22, 9, 9, TERRA, 2)
    d.ell(40, 20, 9, 9, '#9B6BD3', 2)
    d.ell(52, 24, 7, 7, LEAF, 2)


def bag(d):
    """A tied coin bag, 56 x 60."""
    d.path('M20,16 Q2,30 6,48 Q10,58 28,58 Q46,58 50,48 Q54,30 36,16 Z', TERRA, radial=True)
    d.path('M18,6 L38,6 L34,16 L22,16 Z', dark(TERRA, 0.1), 2.5)
    d.line('M20,16 L36,16', GOLD, 4)
    d.ell(28, 40, 8, 8, GOLD, 2)


def cake(d):
    """A honey cake, 64 x 56."""
    d.rect(6, 22, 52, 30, 10, '#E0A060')
    d.path('M6,30 Q14,38 20,30 Q28,40 34,30 Q42,38 48,30 Q54,38 58,30 L58,26 Q32,14 6,26 Z', CREAM, 2.5)
    d.ell(32, 14, 6, 6, TERRA, 2)
    d.line('M32,8 L34,2', PALM, 3)


def bouquet(d):
    """A bunch of lotus flowers, 56 x 70."""
    d.path('M18,40 L38,40 L32,68 L24,68 Z', PALM)
    lotus(d, 16, 30, 0.7, ROSE)
    lotus(d, 40, 30, 0.7, '#C3A6FF')
    lotus(d, 28, 20, 0.8, GOLD)
    d.rect(20, 50, 16, 6, 3, GOLD, 2)


def chicken(d):
    """A plump little hen, 64 x 60."""
    d.path('M10,30 Q10,56 34,56 Q58,56 58,34 Q58,26 50,24 L52,14 Q44,8 40,18 Q30,14 22,22 Q10,20 10,30 Z', WHITE)
    d.path('M46,12 Q48,2 52,8 Q56,2 56,12 Z', TERRA, 2)
    d.path('M56,20 L64,23 L56,26 Z', GOLD, 2)
    d.ell(50, 19, 2.5, 3, PLUM, 0, flat=True)
    d.path('M22,34 Q32,28 40,38 Q30,44 22,34 Z', light(SAND, 0.3), 2)
    d.line('M28,56 L26,60 M40,56 L42,60', GOLD, 3)


def pineapple(d):
    """A pineapple, 48 x 76."""
    d.path('M24,28 L12,4 L22,16 L24,2 L28,16 L38,4 L30,28 Z', PALM, 2.5)
    d.ell(24, 50, 18, 24, GOLD, radial=True)
    for k in range(-2, 3):
        d.line(f'M{10 + k * 2},{36 + k * 8 + 16} L{38},{30 + k * 8}', dark(GOLD, 0.3), 1.5)
        d.line(f'M{10},{30 + k * 8} L{38 + k * 2},{36 + k * 8 + 16}', dark(GOLD, 0.3), 1.5)


def ring(d):
    """A gold ring with a lapis stone, 48 x 52."""
    d.ell(24, 32, 18, 16, 'none', 0, flat=True)
    d.raw(f'<ellipse cx="24" cy="32" rx="17" ry="15" fill="none" stroke="{PLUM}" stroke-width="11"/>')
    d.raw(f'<ellipse cx="24" cy="32" rx="17" ry="15" fill="none" stroke="{GOLD}" stroke-width="5"/>')
    d.path('M24,4 L34,12 L24,22 L14,12 Z', LAPIS, 2.5)
    d.ell(21, 11, 2, 2, WHITE, 0, flat=True)


def candle(d, flame=0):
    """A candle in a gold holder, 40 x 90; flame 0..2 sways the flame."""
    d.ell(20, 84, 19, 5, GOLD, 2.5)
    d.rect(11, 34, 18, 50, 5, CREAM)
    d.path('M11,40 Q16,46 20,40 Q24,48 29,40', 'none', 0, flat=True)
    d.line('M20,34 L20,28', PLUM, 2)
    sway = (-2, 0, 2)[flame]
    d.ell(20, 14, 14, 14, light(GOLD, 0.5), 0, flat=True, extra='opacity="0.45"')
    d.path(f'M{20 + sway},2 C{11 + sway},14 10,22 14,28 L26,28 C30,22 {29 + sway},14 {20 + sway},2 Z', '#FF9F43', 2.5)
    d.path(f'M{20 + sway / 2},12 C16,18 16,24 17,27 L23,27 C24,24 24,18 {20 + sway / 2},12 Z', GOLD, 0)


def knife(d, held=False):
    """A small, round-tipped gold knife. Lying on a cushion (70 x 40), or held (tip at 15, 15)."""
    if not held:
        d.rect(2, 18, 66, 20, 10, ROSE)
        d.path('M8,22 Q28,10 44,20 L44,26 Q26,28 8,22 Z', light(GOLD, 0.2), 2.5)
        d.rect(44, 18, 22, 10, 5, LAPIS, 2.5)
    else:
        d.open('rotate(45 15 15)')
        d.path('M15,11 Q32,4 46,13 L46,20 Q30,22 15,18 Q11,15 15,11 Z', light(GOLD, 0.2), 2.5)
        d.rect(46, 10, 28, 12, 6, LAPIS, 2.5)
        d.close()


def finger(d):
    """A pointing hand, the finger to the right; 84 x 56, centred at (42, 28)."""
    d.path('M6,14 Q4,6 14,8 L40,12 L76,18 Q84,22 76,28 L48,30 Q52,40 46,48 L22,50 Q6,50 6,38 Z', light(SKIN, 0.45))
    d.line('M46,30 Q36,32 30,30', PLUM, 2.5)
    d.line('M44,40 L30,40', PLUM, 2.5)
    d.rect(2, 10, 12, 42, 5, GOLD, 2.5)


def hand(d):
    """An open, kind hand seen from above, fingers up; about 90 x 100."""
    d.path('M22,96 Q12,70 14,52 L8,30 Q6,20 14,22 L26,44 L24,14 Q24,4 32,6 Q38,8 38,16 L40,40 L44,6 Q46,-2 54,2 '
           'Q58,4 56,14 L54,42 L62,14 Q66,6 72,10 Q76,14 74,22 L66,52 L78,40 Q86,36 88,44 Q88,50 80,58 Q68,82 64,96 Z',
           light(SKIN, 0.45))
    d.ell(40, 70, 10, 6, ROSE, 0, flat=True, extra='opacity="0.4"')


def arrow(d):
    """A straight, fat arrow pointing up: 84 x 140, centred at (42, 70)."""
    d.path('M42,4 L80,52 L58,52 L58,128 Q58,136 50,136 L34,136 Q26,136 26,128 L26,52 L4,52 Z', GOLD)
    d.line('M42,22 L66,46', light(GOLD, 0.6), 4)
    for y in (72, 96, 120):
        d.line(f'M34,{y} L42,{y - 8} L50,{y}', dark(GOLD, 0.3), 3)


def arrow_circle(d):
    """A circular arrow going round clockwise, 200 x 200 with its box top-left."""
    d.ell(100, 100, 92, 92, light(GOLD, 0.6), 0, flat=True, extra='opacity="0.35"')
    d.raw(f'<path d="M100,22 A78,78 0 1 1 30,64" fill="none" stroke="{PLUM}" stroke-width="30" stroke-linecap="round"/>')
    d.raw(f'<path d="M100,22 A78,78 0 1 1 30,64" fill="none" stroke="{GOLD}" stroke-width="22" stroke-linecap="round"/>')
    d.raw(f'<path d="M100,22 A78,78 0 1 1 30,64" fill="none" stroke="{light(GOLD, 0.6)}" stroke-width="4" '
          'stroke-dasharray="6 18" stroke-linecap="round"/>')
    d.path('M96,2 L128,22 L96,44 Z', GOLD, 3)


def smoke(d, k=0):
    """A soft wisp of smoke, 80 x 180; k shifts the puffs."""
    s = math.sin(k)
    d.path(f'M40,180 C{30 + 12 * s},150 {54 - 10 * s},120 {40 + 6 * s},96 C{28 + 8 * s},74 {50 - 6 * s},50 {40},30',
           'none', 0, flat=True)
    d.line(f'M40,178 C{30 + 12 * s},150 {54 - 10 * s},120 {40 + 6 * s},96 C{28 + 8 * s},74 {50 - 6 * s},50 {40},30',
           light('#C3A6FF', 0.55), 14, extra='opacity="0.9"')
    d.line(f'M40,178 C{30 + 12 * s},150 {54 - 10 * s},120 {40 + 6 * s},96 C{28 + 8 * s},74 {50 - 6 * s},50 {40},30',
           WHITE, 5, extra='opacity="0.8"')


def puff(d, r=16):
    d.ell(r, r, r, r * 0.85, light('#C3A6FF', 0.6), 2, extra='opacity="0.85"')


def flame(d, k=0):
    """A brazier's fire, 70 x 60, k 0..2 sways it."""
    sw = (-4, 0, 4)[k]
    d.path(f'M8,58 C0,40 14,30 16,{14 + sw} C22,30 26,24 34,{2 - sw} C40,22 48,26 52,{12 + sw} C60,30 70,40 62,58 Z', '#FF9F43', 2.5)
    d.path(f'M18,58 C14,46 24,40 28,{28 + sw} C32,40 40,36 42,{26 - sw} C48,40 56,46 52,58 Z', GOLD, 0)


def brazier(d):
    """The brazier's bowl and legs below the fire: 70 x 110, bowl from y 56."""
    d.limb('M16,80 L8,108', 6, dark(GOLD, 0.3))
    d.limb('M54,80 L62,108', 6, dark(GOLD, 0.3))
    d.limb('M35,82 L35,108', 6, dark(GOLD, 0.3))
    d.path('M2,58 L68,58 Q64,88 35,88 Q6,88 2,58 Z', GOLD, radial=True)
    d.rect(8, 64, 54, 7, 3, TERRA, 2)


def steam(d):
    """Soft steam clouds over the whole scene, 640 x 480."""
    for (x, y, r) in ((60, 80, 70), (200, 50, 80), (360, 90, 90), (520, 60, 80), (620, 170, 70), (90, 230, 80),
                      (260, 200, 90), (440, 240, 95), (580, 320, 80), (140, 380, 85), (330, 380, 90), (500, 430, 80),
                      (20, 420, 60), (640, 460, 60)):
        d.ell(x, y, r, r * 0.75, WHITE, 0, flat=True, extra='opacity="0.55"')
    for (x, y, r) in ((120, 140, 40), (300, 130, 44), (480, 160, 40), (200, 300, 42), (400, 320, 44), (560, 240, 36)):
        d.ell(x, y, r, r * 0.7, light('#C3A6FF', 0.7), 0, flat=True, extra='opacity="0.5"')


def cradle(d, with_baby=True):
    """A gold cradle (with the swaddled baby), 160 x 150, rocking point at (80, 110)."""
    d.path('M6,40 Q80,130 154,40 L146,36 Q80,96 14,36 Z', GOLD, radial=True)
    d.path('M14,40 Q80,104 146,40 Z', LAPIS)
    if with_baby:
        baby(d, 80, 44, 0.9)
    else:
        d.path('M30,46 Q80,30 130,46 Q80,70 30,46 Z', light(ROSE, 0.3), 2.5)
    d.path('M2,44 Q80,150 158,44 Q150,70 80,104 Q10,70 2,44 Z', GOLD)
    d.line('M20,62 Q80,120 140,62', dark(GOLD, 0.3), 3)


def baby(d, cx, cy, s=1.0, eyes='closed'):
    """A swaddled baby, face centre (cx, cy)."""
    d.open(f'translate({cx},{cy}) scale({s})')
    d.path('M-40,-6 Q-44,-36 0,-38 Q44,-36 40,-6 Q44,30 0,40 Q-44,30 -40,-6 Z', ROSE, radial=True)
    d.ell(0, -10, 20, 19, light(SKIN, 0.25))
    d.path('M-20,-14 Q0,-44 20,-14 Q0,-30 -20,-14 Z', ROSE, 2.5)
    if eyes == 'closed':
        d.line('M-11,-10 Q-7,-6 -3,-10', PLUM, 2.5)
        d.line('M3,-10 Q7,-6 11,-10', PLUM, 2.5)
    else:
        d.ell(-7, -10, 3, 3.5, PLUM, 0, flat=True)
        d.ell(7, -10, 3, 3.5, PLUM, 0, flat=True)
    d.ell(-12, -2, 4, 3, ROSE, 0, flat=True, extra='opacity="0.6"')
    d.ell(12, -2, 4, 3, ROSE, 0, flat=True, extra='opacity="0.6"')
    d.line('M-4,0 Q0,4 4,0', PLUM, 2.5)
    d.line('M-30,12 Q0,24 30,12', light(ROSE, 0.5), 4)
    d.close()
