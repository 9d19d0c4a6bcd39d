"""Scenery and props of the ancient court, drawn into a Doc at given places."""
from svglib import *


def sky(d, w=640, h=480, top=SKY, bottom='#FFE9B0'):
    d.defs.append(f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                  f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    d.raw(f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#sky)"/>')


def sun(d, x, y, r=34):
    d.ell(x, y, r + 14, r + 14, light(GOLD, 0.6), 0, flat=True, extra='opacity="0.5"')
    d.ell(x, y, r, r, GOLD, radial=True)


def ground(d, y, c=SAND, w=640, h=480):
    d.path(f'M-4,{y} Q{w / 2},{y - 16} {w + 4},{y} L{w + 4},{h + 4} L-4,{h + 4} Z', c)


def pyramid(d, x, y, w, h, c=SAND):
    d.path(f'M{x},{y} L{x + w / 2},{y - h} L{x + w},{y} Z', c)
    d.path(f'M{x + w / 2},{y - h} L{x + w},{y} L{x + w * 0.62},{y} Z', dark(c, 0.12), 0, flat=True, extra='opacity="0.6"')


def palm(d, x, y, s=1.0):
    d.open(f'translate({x},{y}) scale({s})')
    d.limb('M0,0 Q-6,-60 6,-120', 12, dark(SAND, 0.35))
    for k in range(5):
        d.line(f'M-5,{-22 - k * 22} L7,{-26 - k * 22}', dark(SAND, 0.55), 2)
    for a in ('M6,-120 Q-40,-150 -70,-110 Q-36,-128 6,-118 Z', 'M6,-120 Q50,-150 80,-108 Q44,-128 6,-118 Z',
              'M6,-122 Q-20,-170 -50,-160 Q-20,-150 6,-120 Z', 'M6,-122 Q36,-172 64,-158 Q30,-150 6,-120 Z',
              'M6,-122 Q4,-170 10,-176 Q14,-150 8,-120 Z'):
        d.path(a, PALM, 2.5)
    d.ell(2, -116, 7, 6, dark(TERRA, 0.2), 2)
    d.ell(12, -114, 7, 6, dark(TERRA, 0.2), 2)
    d.close()


def column(d, x, y, h, w=36, c=light(SAND, 0.2)):
    d.rect(x, y - h, w, h, 4, c)
    for k in range(1, 3):
        d.line(f'M{x + k * w / 3},{y - h + 16} L{x + k * w / 3},{y - 8}', dark(c, 0.2), 2)
    d.path(f'M{x - 10},{y - h} Q{x + w / 2},{y - h - 34} {x + w + 10},{y - h} Z', PALM)
    d.rect(x - 6, y - h - 4, w + 12, 10, 4, GOLD, 2.5)
    d.rect(x - 4, y - 8, w + 8, 10, 3, dark(c, 0.1), 2.5)


def obelisk(d, x, y, h, w=30):
    d.path(f'M{x},{y} L{x + 5},{y - h} L{x + w / 2},{y - h - 16} L{x + w - 5},{y - h} L{x + w},{y} Z', light(SAND, 0.15))
    d.path(f'M{x + 5},{y - h} L{x + w / 2},{y - h - 16} L{x + w - 5},{y - h} Z', GOLD, 2)
    for k in range(3):
        d.ell(x + w / 2, y - h + 30 + k * 26, 4, 6, TERRA, 0, flat=True, extra='opacity="0.6"')


def lotus(d, x, y, s=1.0, c=ROSE):
    d.open(f'translate({x},{y}) scale({s})')
    d.path('M0,0 Q-22,-6 -18,-22 Q-6,-16 0,-2 Z', light(c, 0.1), 2)
    d.path('M0,0 Q22,-6 18,-22 Q6,-16 0,-2 Z', light(c, 0.1), 2)
    d.path('M0,0 Q-12,-18 0,-32 Q12,-18 0,0 Z', c, 2)
    d.path('M-20,2 Q0,10 20,2 Q0,-2 -20,2 Z', PALM, 2)
    d.close()


def bush(d, x, y, w, c=PALM):
    r = w / 4
    for k, (dx, dy) in enumerate(((0.25, 0), (0.75, 0), (0.5, -0.5))):
        d.ell(x + w * dx, y + r * dy, r * 1.3, r, c, 2.5)


def pool(d, x, y, w, h):
    d.ell(x + w / 2, y + h / 2, w / 2, h / 2, light(SAND, 0.1))
    d.ell(x + w / 2, y + h / 2, w / 2 - 10, h / 2 - 7, '#4FA3D1', 2.5)
    d.line(f'M{x + w * 0.3},{y + h * 0.45} Q{x + w * 0.4},{y + h * 0.38} {x + w * 0.5},{y + h * 0.45}', light(SKY, 0.5), 3)


def wall(d, y0, y1, c=light(SAND, 0.1), w=640):
    d.rect(-4, y0, w + 8, y1 - y0, 0, c)
    d.rect(-4, y0, w + 8, 14, 0, LAPIS, 2.5)
    for k in range(0, w + 40, 40):
        d.ell(k, y0 + 7, 5, 5, GOLD, 1.5)


def tiles(d, y, c1=light(SAND, 0.15), c2=SAND, w=640, h=480, size=48):
    d.rect(-4, y, w + 8, h - y + 4, 0, c1)
    for i, x in enumerate(range(0, w, size)):
        for j, yy in enumerate(range(int(y), h, size // 2)):
            if (i + j) % 2:
                d.rect(x, yy, size, size // 2, 0, c2, 0, flat=True, extra='opacity="0.45"')
    d.line(f'M-4,{y} L{w + 4},{y}', PLUM, 3)


def curtain(d, x, y, w, h, c=TERRA, side='left'):
    if side == 'left':
        d.path(f'M{x},{y} L{x + w},{y} Q{x + w * 0.4},{y + h * 0.5} {x + w * 0.55},{y + h} L{x},{y + h} Z', c)
    else:
        d.path(f'M{x + w},{y} L{x},{y} Q{x + w * 0.6},{y + h * 0.5} {x + w * 0.45},{y + h} L{x + w},{y + h} Z', c)
    d.rect(x - 4, y - 6, w + 8, 12, 6, GOLD, 2.5)


def lamp(d, x, y):
    d.ell(x, y - 26, 22, 22, light(GOLD, 0.5), 0, flat=True, extra='opacity="0.45"')
    d.path(f'M{x - 10},{y - 18} Q{x},{y - 46} {x + 10},{y - 18} Q{x},{y - 12} {x - 10},{y - 18} Z', '#FF9F43', 2)
    d.path(f'M{x - 18},{y - 14} L{x + 18},{y - 14} Q{x + 14},{y + 4} {x},{y + 4} Q{x - 14},{y + 4} {x - 18},{y - 14} Z', GOLD, 2.5)


def cushion(d, x, y, w, h, c=LAPIS):
    d.rect(x, y, w, h, h / 2.2, c)
    d.line(f'M{x + 12},{y + h * 0.3} Q{x + w / 2},{y + h * 0.15} {x + w - 12},{y + h * 0.3}', light(c, 0.4), 3)
    for tx in (x + 4, x + w - 4):
        d.ell(tx, y + h / 2, 6, 6, GOLD, 2)


def person(d, x, y, c, skin=SKIN2, s=1.0, arms_up=False):
    """A small figure of the court for crowds, feet at (x, y)."""
    d.open(f'translate({x},{y}) scale({s})')
    if arms_up:
        d.limb('M-12,-58 L-24,-86', 7, skin)
        d.limb('M12,-58 L24,-86', 7, skin)
    d.path('M-16,-62 Q0,-70 16,-62 L20,0 L-20,0 Z', c, 2.5)
    d.ell(0, -78, 14, 15, skin, 2.5)
    d.path('M-14,-80 Q0,-100 14,-80 Q0,-88 -14,-80 Z', PLUM, 2, flat=True)
    d.ell(-5, -78, 2, 2.5, PLUM, 0, flat=True)
    d.ell(5, -78, 2, 2.5, PLUM, 0, flat=True)
    d.line('M-5,-70 Q0,-66 5,-70', PLUM, 2)
    d.close()


def heart(d, x, y, s=1.0, c=ROSE):
    d.open(f'translate({x},{y}) scale({s})')
    d.path('M0,10 C-4,4 -22,-2 -22,-14 C-22,-26 -6,-28 0,-16 C6,-28 22,-26 22,-14 C22,-2 4,4 0,10 Z', c, 2.5, radial=True)
    d.close()


def star(d, x, y, r=8, c=GOLD):
    pts = []
    import math
    for k in range(10):
        a = math.pi / 5 * k - math.pi / 2
        rr = r if k % 2 == 0 else r * 0.5
        pts.append(f'{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}')
    d.path('M' + ' L'.join(pts) + ' Z', c, 2)


def garland(d, x0, x1, y, sag=30):
    d.line(f'M{x0},{y} Q{(x0 + x1) / 2},{y + sag * 2} {x1},{y}', PALM, 4)
    n = 7
    for k in range(1, n):
        t = k / n
        px = x0 + (x1 - x0) * t
        py = y + 4 * sag * t * (1 - t)
        lotus(d, px, py + 14, 0.55, [ROSE, GOLD, '#FF9F43'][k % 3])


def frame_border(d, w=640, h=480):
    d.raw(f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="18" fill="none" stroke="{GOLD}" stroke-width="6"/>')
    d.raw(f'<rect x="2.5" y="2.5" width="{w - 5}" height="{h - 5}" rx="20" fill="none" stroke="{PLUM}" stroke-width="3"/>')
