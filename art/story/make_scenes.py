# The story's scenes, tools and animations; run by make_story.py in its namespace (pic, clip, ch, obj).

W, H = 640, 480


# ---------------------------------------------------------------- people as clips

def queen_head_pic(expr):
    return pic(f'StQueenHead_{expr}', 164, 152, lambda d: queen_head(d, expr), (2, 2))


clip('StQueenHead', [ch(queen_head_pic(e), frames=(k + 1, k + 1)) for k, e in enumerate(('smile', 'effort', 'breath'))],
     3, stops="all")


def queen_clip(name, tummy, arms):
    body = pic(f'{name}_body', 164, 364, lambda d: queen_body(d, tummy, arms), (2, 2))
    return clip(name, [ch(body), ch('StQueenHead', 'head_obj')])


queen_clip('StQueen', 0, 'down')
queen_clip('StQueenRound', 2, 'hold')
queen_clip('StQueenSmall', 1, 'hold')

obj('StPriest', 160, 300, lambda d: (d.open('translate(-60,0)'), priest(d), d.close()), (80, 4))


def bearers(stride):
    def draw(d):
        bearer(d, 20, stride)
        bearer(d, 250, 1 - stride)
    return pic(f'StBearers{stride}', 324, 150, draw, (2, 18))


clip('StBearersWalk', [ch(bearers(0), frames=(1, 8)), ch(bearers(1), frames=(9, 16), y=-3)], 16)


def palanquin(d):
    d.rect(0, 146, 320, 12, 6, dark(SAND, 0.4))
    d.rect(84, 40, 152, 118, 12, LAPIS)
    d.rect(96, 52, 128, 94, 8, light(LAPIS, 0.15), 2.5)
    d.rect(122, 62, 76, 68, 10, dark(LAPIS, 0.5), 2.5)
    curtain(d, 122, 62, 22, 66, TERRA, 'left')
    curtain(d, 176, 62, 22, 66, TERRA, 'right')
    d.path('M70,44 Q160,-30 250,44 Z', GOLD, radial=True)
    d.ell(160, 4, 10, 10, GOLD, 2.5)
    for x in (84, 236):
        d.ell(x, 150, 10, 10, GOLD, 2.5)
    for k in range(6):
        d.ell(104 + k * 22, 148, 5, 5, GOLD, 2)


pal = pic('StPalanquin', 324, 164, palanquin, (2, 4))
clip('StPalankin', [ch('StBearersWalk', 'slave1_obj', y=150), ch(pal)])
rider = pic('StPalanquinRider', 72, 68, lambda d: (d.open('scale(0.42)'), queen_head(d), d.close()), (2, 2))
RIDER = (126, 62)


def midwife_frame(kind):
    def draw(d):
        midwife_body(d)
        if kind == 2:
            d.path('M4,120 Q80,100 156,120 L150,210 Q80,230 10,210 Z', CREAM)
            d.line('M20,140 Q80,126 140,140', light(ROSE, 0.3), 4)
        if kind == 3:
            props.baby(d, 66, 160, 1.1, 'open')
        if kind == 1:
            d.limb('M52,104 Q34,150 70,166', 12, SKIN2)
            d.limb('M108,104 Q126,150 90,166', 12, SKIN2)
        elif kind == 2:
            d.limb('M52,104 Q30,120 14,124', 12, SKIN2)
            d.limb('M108,104 Q130,120 146,124', 12, SKIN2)
        else:
            d.limb('M52,104 Q26,170 46,188', 12, SKIN2)
            d.limb('M108,104 Q130,170 92,186', 12, SKIN2)
        midwife_head(d)
    return pic(f'StMidwife{kind}', 164, 264, draw, (2, 2))


def cord(d):
    d.limb('M35,185 C10,200 -20,170 -50,188 C-70,200 -80,176 -96,184', 5, ROSE)
    d.ell(-98, 184, 6, 6, ROSE, 2.5)


clip('StMidwife', [ch(midwife_frame(k), frames=(k, k)) for k in (1, 2, 3)] +
     [ch(pic('StCord', 150, 50, cord, (106, -158)), 'pupovina_obj', frames=(3, 3))], 3, stops="all")


def servant_standing(d):
    d.path('M52,92 Q80,84 108,92 L126,300 Q80,312 34,300 Z', TERRA)
    d.path('M50,94 Q80,124 110,94 L104,88 Q80,110 56,88 Z', GOLD, 2.5)
    d.limb('M52,104 Q30,150 44,190', 12, SKIN2)
    d.limb('M108,104 Q140,110 150,78', 12, SKIN2)
    midwife_head(d)


# ---------------------------------------------------------------- tools, gifts, animations

obj('Cup_obj', 104, 84, props.cup, (2, 2))
obj('Gift_obj', 76, 76, props.gift, (2, 2))
obj('Hand_obj', 126, 136, lambda d: (d.open('scale(1.3)'), props.hand(d), d.close()), (63, 66), (4, 8))
obj('Steam_obj', W, H, props.steam)
clip('Torch_obj', [finger_pad(8, 36, 28, 82),
                   ch(pic('StTorch1', 48, 124, props.torch, (2, 2)), frames=(1, 1)),
                   ch(pic('StTorch2', 48, 124, lambda d: props.torch(d, True), (2, 2)), frames=(2, 2))], 2, stops="all")

flames = [pic(f'StCandle{k}', 44, 94, lambda d, k=k: props.candle(d, k), (2, 2)) for k in range(3)]
clip('Candle_obj', [finger_pad(1, 2, 38, 87)] + [ch(flames[(k // 4) % 3 if (k // 4) % 4 != 3 else 1], frames=(k + 1, k + 4)) for k in range(0, 24, 4)], 24)

fires = [pic(f'StFlame{k}', 74, 64, lambda d, k=k: props.flame(d, k), (2, 2)) for k in range(3)]
clip('StFire', [ch(pic('StBrazier', 74, 114, props.brazier, (2, 2)))] +
     [ch(fires[[0, 1, 2, 1][k]], frames=(k * 3 + 1, k * 3 + 3)) for k in range(4)], 12)

wisps = [pic(f'StSmoke{k}', 84, 184, lambda d, k=k: props.smoke(d, k * 2.1), (2, 2)) for k in range(3)]
puffp = pic('StPuff', 36, 32, props.puff, (18, 16), (2, 2))
clip('Smoke_anim', [ch(wisps[k], frames=(k * 20 + 1, k * 20 + 20)) for k in range(3)] +
     [ch(puffp, x=40, y=150, frames=(1, 60), alpha=0.9, tween=True,
         keys=[{"frame": 30, "x": 30, "y": 70, "alpha": 0.6, "tween": True}, {"frame": 59, "x": 46, "y": 8, "alpha": 0}]),
      ch(puffp, x=44, y=70, frames=(1, 60), alpha=0.6, tween=True,
         keys=[{"frame": 30, "x": 48, "y": 10, "alpha": 0, "tween": False}, {"frame": 31, "x": 36, "y": 160, "alpha": 0.9, "tween": True},
               {"frame": 60, "x": 44, "y": 70, "alpha": 0.6}])], 60)

# Cup_anim: the cup pops onto the altar, the flowers drop in, the pestle pounds three times.
flower_pic = pic('StLotus', 48, 40, lambda d: lotus(d, 24, 34, 0.95), (2, 2))
pounder_pic = pic('StPounder', 60, 60, props.pounder, (2, 2))
CUP_AT = (227, 180)
cup_anim = [ch('Cup_obj', 'cup_obj', x=CUP_AT[0] + 50, y=CUP_AT[1] + 40, scaleX=0.1, scaleY=0.1, tween=True,
               keys=[{"frame": 6, "x": CUP_AT[0] - 5, "y": CUP_AT[1] - 4, "scaleX": 1.1, "scaleY": 1.1, "tween": True},
                     {"frame": 10, "x": CUP_AT[0], "y": CUP_AT[1], "scaleX": 1, "scaleY": 1}])]
for k in range(5):
    f0 = 12 + k * 6
    x = CUP_AT[0] + 10 + k * 14
    cup_anim.append(ch(flower_pic, x=x, y=40, frames=(f0, f0 + 10), tween=True,
                       keys=[{"frame": f0 + 8, "x": x, "y": CUP_AT[1] - 20, "tween": True},
                             {"frame": f0 + 10, "y": CUP_AT[1] + 4, "alpha": 0}]))
pk = [{"frame": 44, "x": CUP_AT[0] + 30, "y": CUP_AT[1] - 70, "alpha": 1, "tween": True}]
for k in range(3):
    pk += [{"frame": 48 + k * 8, "x": CUP_AT[0] + 30, "y": CUP_AT[1] - 30, "tween": True},
           {"frame": 52 + k * 8, "x": CUP_AT[0] + 30, "y": CUP_AT[1] - 60, "tween": True}]
pk += [{"frame": 75, "x": CUP_AT[0] + 140, "y": CUP_AT[1] + 40, "alpha": 0}]
cup_anim.append(ch(pounder_pic, x=CUP_AT[0] + 150, y=CUP_AT[1] - 40, frames=(40, 75), alpha=0, tween=True, keys=pk))
clip('Cup_anim', cup_anim, 75, stops=[75])


def glow(d):
    d.defs.append(f'<radialGradient id="glow"><stop offset="0" stop-color="{light(GOLD, 0.5)}" stop-opacity="0.9"/>'
                  f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    d.raw('<circle cx="0" cy="0" r="150" fill="url(#glow)"/>')


glowp = pic('StCandleGlow', 300, 300, glow, (150, 150))
sparkle = pic('StSparkle', 24, 24, lambda d: star(d, 0, 0, 9), (12, 12))
CANDLE_AT = (-130, 40)   # the candle's place in Candle_anim; the clip stands at (190, 300) on the game
canim = [ch(glowp, x=CANDLE_AT[0] + 20, y=CANDLE_AT[1] + 14, scaleX=0.2, scaleY=0.2, alpha=0, tween=True,
            keys=[{"frame": 50, "scaleX": 1.6, "scaleY": 1.6, "alpha": 0.9, "tween": True},
                  {"frame": 85, "scaleX": 1.4, "scaleY": 1.4, "alpha": 0.7, "tween": True},
                  {"frame": 120, "scaleX": 1.7, "scaleY": 1.7, "alpha": 0.9}]),
         ch('Candle_obj', 'candle_obj', x=CANDLE_AT[0], y=CANDLE_AT[1])]
for k in range(6):
    f0 = 20 + k * 14
    x = CANDLE_AT[0] + 20 + (k % 3 - 1) * 40
    canim.append(ch(sparkle, x=x, y=CANDLE_AT[1] + 10, frames=(f0, min(120, f0 + 40)), alpha=1, tween=True,
                    keys=[{"frame": min(120, f0 + 40), "x": x + (k % 2) * 30 - 15, "y": CANDLE_AT[1] - 110, "alpha": 0}]))
clip('Candle_anim', canim, 120, stops=[120])


def hearts_anim():
    hp = pic('StHeart', 52, 44, lambda d: heart(d, 26, 28, 1.0), (26, 22), (0, 0))
    kids = []
    for k in range(10):
        x = (40 + (k % 5) * 22) if k % 2 == 0 else (600 - (k % 5) * 22)
        f0 = 1 + k * 9
        kids.append(ch(hp, x=x, y=470, scaleX=0.6 + (k % 3) * 0.2, scaleY=0.6 + (k % 3) * 0.2, frames=(1, 90), alpha=0.95, tween=True,
                       rotation=(-12 if k % 2 else 12),
                       keys=[{"frame": max(2, min(89, f0 + 1)), "x": x, "y": 470 - 4, "tween": True},
                             {"frame": 90, "x": x + (18 if k % 2 else -18), "y": -20, "alpha": 0.2}]))
        # each heart starts at a different height so the hearts rise all the time
        kids[-1]["y"] = 470 - (k * 47) % 480
        kids[-1]["keys"] = [{"frame": 90, "x": x + (18 if k % 2 else -18), "y": kids[-1]["y"] - 480, "alpha": 0.4}]
    return clip('Hearts_obj', kids, 90)


hearts_anim()

child_pic = pic('StCradle', 164, 154, props.cradle, (82, 112), (2, 2))
rock = [{"frame": f, "rotation": 7 * math.sin(2 * math.pi * (f - 1) / 60), "tween": True} for f in range(8, 61, 7)]
rock[-1]["frame"] = 60
clip('StChild', [ch(child_pic, tween=True, keys=rock)], 60)
SYMBOLS['StChild']["children"][0]["keys"][-1]["rotation"] = 0


# ---------------------------------------------------------------- Background1_bkg: the procession

def bg1_back(d):
    sky(d)
    sun(d, 520, 70)
    pyramid(d, 20, 250, 260, 150)
    pyramid(d, 230, 250, 180, 100, light(SAND, 0.1))
    ground(d, 250)
    d.rect(-4, 340, W + 8, 90, 0, light(SAND, 0.25))
    d.line('M-4,340 L644,340 M-4,430 L644,430', dark(SAND, 0.3), 3)
    for x in range(0, W, 60):
        d.rect(x + 10, 378, 30, 14, 5, light(LAPIS, 0.5), 2, flat=True)
    obelisk(d, 420, 300, 130)
    palm(d, 60, 300, 1.0)
    palm(d, 360, 300, 0.85)
    palm(d, 600, 300, 1.1)
    for k, x in enumerate(range(20, 640, 52)):
        person(d, x, 336, [TERRA, LAPIS, PALM, WHITE, GOLD][k % 5], SKIN2 if k % 2 else SKIN, 0.8, arms_up=k % 3 == 0)


def herald(up):
    def draw(d):
        d.path('M40,70 Q60,62 80,70 L90,190 L30,190 Z', WHITE)
        d.rect(36, 110, 48, 10, 5, LAPIS, 2.5)
        d.ell(60, 50, 22, 24, SKIN2)
        d.path('M38,44 Q60,14 82,44 L86,70 L78,70 L76,46 L44,46 L42,70 L34,70 Z', LAPIS, 2.5)
        d.ell(52, 50, 3, 3.5, PLUM, 0, flat=True)
        d.ell(66, 50, 3, 3.5, PLUM, 0, flat=True)
        if up:
            d.path('M54,64 L2,20 L-6,4 Q-12,-4 -2,-6 L8,8 L58,58 Z', GOLD, 2.5)
            d.limb('M44,80 Q30,70 34,50', 9, SKIN2)
        else:
            d.path('M46,90 L12,176 L2,184 Q-2,192 8,192 L18,180 L54,94 Z', GOLD, 2.5)
            d.limb('M44,80 Q34,100 38,120', 9, SKIN2)
    return pic(f'StHerald{int(up)}', 120, 210, draw, (20, 14))


def notes(d):
    for x, y in ((0, 30), (30, 0), (58, 24)):
        d.ell(x, y + 22, 8, 6, LAPIS, 2.5)
        d.line(f'M{x + 7},{y + 20} L{x + 7},{y}', PLUM, 3)
        d.line(f'M{x + 7},{y} Q{x + 16},{y + 4} {x + 16},{y + 12}', PLUM, 3)


b1 = obj('StBg1Back', W, H, bg1_back)
hd, hu = herald(False), herald(True)
notep = pic('StNotes', 84, 64, notes, (4, 4))
PAL_Y = 150
pal_keys = [(1, -340, PAL_Y)] + [(f, -340 + (190 + 340) * (f - 1) / 119, PAL_Y + (0 if (f // 8) % 2 else 2)) for f in range(9, 120, 8)] + [(120, 190, PAL_Y)]
keys = curve_keys(pal_keys[1:])
keys[-1]["tween"] = False
rkeys = curve_keys([(f, x + RIDER[0], y + RIDER[1]) for f, x, y in pal_keys[1:]])
rkeys[-1]["tween"] = False
clip('Background1_bkg', [
    ch('StBg1Back', 'back_obj'),
    ch(hd, x=500, y=224, frames=(1, 49)),
    ch(hu, x=500, y=224, frames=(50, 150)),
    ch(notep, x=430, y=200, frames=(50, 110), alpha=1, tween=True, keys=[{"frame": 110, "x": 400, "y": 110, "alpha": 0}]),
    ch('StPalankin', 'palankin_obj', x=pal_keys[0][1], y=PAL_Y, tween=True, keys=keys),
    ch(rider, x=pal_keys[0][1] + RIDER[0], y=PAL_Y + RIDER[1], tween=True, keys=rkeys),
], 150, stops=[150])


# ---------------------------------------------------------------- Background2_bkg: the temple garden

def bg2_back(d):
    sky(d)
    sun(d, 90, 60, 28)
    wall(d, 120, 300)
    for x in (150, 360, 590):
        column(d, x, 300, 170)
    palm(d, 250, 200, 0.7)
    palm(d, 470, 200, 0.7)
    tiles(d, 300)
    d.rect(232, 262, 90, 78, 8, light(SAND, 0.2))
    d.rect(222, 254, 110, 14, 6, GOLD)
    d.rect(226, 334, 102, 12, 5, dark(SAND, 0.2))
    d.rect(320, 408, 124, 14, 6, dark(SAND, 0.35))
    d.limb('M334,422 L334,452 M430,422 L430,452', 5, dark(SAND, 0.35))
    bush(d, 560, 300, 80)
    bush(d, -10, 310, 90)
    lotus(d, 200, 300, 0.7, GOLD)


def icon_tray(x, y, w, h, name):
    return pic(name, w + 4, h + 4, lambda d: d.rect(0, 0, w, h, h / 2.5, CREAM), (2, 2))


FIND2 = [('cup_obj', lambda d: (d.open('scale(0.5)'), props.cup(d), d.close()), 54, 44, (556, 268)),
         ('pounder_obj', props.pounder, 60, 60, (336, 280)),
         ('torch_obj', props.torch, 48, 124, (596, 150)),
         ('flower1_obj', lambda d: lotus(d, 24, 34, 0.95), 48, 40, (24, 300)),
         ('flower2_obj', lambda d: lotus(d, 24, 34, 0.95, '#C3A6FF'), 48, 40, (250, 436)),
         ('flower3_obj', lambda d: lotus(d, 24, 34, 0.95, GOLD), 48, 40, (372, 440)),
         ('flower4_obj', lambda d: lotus(d, 24, 34, 0.95), 48, 40, (534, 96)),
         ('flower5_obj', lambda d: lotus(d, 24, 34, 0.95, '#FF9F43'), 48, 40, (330, 196))]

ICON_TINT = {"tint": dark(SAND, 0.35), "alphaMultiplier": 0.75}


def find_children(items, tray_at, tray_w, icon_y, icon_x0, icon_step, icon_box, frames):
    kids = [ch(icon_tray(0, 0, tray_w, icon_box + 12, f'StTray{len(items)}'), x=tray_at[0], y=tray_at[1], frames=frames)]
    for name, draw, w, h, at in items:
        base = name.split('_')[0]
        sym = padded_obj(f'StFind_{base}_{len(items)}', w + 4, h + 4, draw, (2, 2))
        kids.append(ch(sym, name, x=at[0], y=at[1], frames=frames))
    for i, (name, draw, w, h, at) in enumerate(items):
        base = name.split('_')[0]
        s = min(1.0, icon_box / max(w, h))
        kids.append(ch(f'StFind_{base}_{len(items)}_pic', base + '_icon', frames=frames,
                       x=icon_x0 + i * icon_step + (icon_box - w * s) / 2, y=icon_y + (icon_box - h * s) / 2,
                       scaleX=round(s, 3), scaleY=round(s, 3), color=ICON_TINT))
    return kids


obj('StBg2Back', W, H, bg2_back)
queen2 = dict(scaleX=0.8, scaleY=0.8)
bg2 = [ch('StBg2Back', 'back_obj'),
       ch('StPriest', 'priest1_obj', x=480, y=160),
       ch('StFire', 'fire_obj', x=560, y=330),
       ch(obj('StAnk', 52, 84, props.ankh, (2, 2)), 'ank_obj', x=330, y=328),
       ch(obj('StStatue', 60, 84, props.statue, (2, 2)), 'statue_obj', x=382, y=328),
       ch('StQueenSmall', 'ilvana_obj', x=95, y=178, **queen2)]
bg2 += find_children(FIND2, (296, 6), 336, 12, 304, 41, 40, (2, 2))
bg2 += [ch('Hint_btn', 'hint_btn', x=56, y=440, frames=(2, 2), mouseChildren=False),
        ch('Next_btn', 'next_btn', x=480, y=430, mouseChildren=False)]
clip('Background2_bkg', bg2, 2, stops="all")


# ---------------------------------------------------------------- Background3_bkg: picture pages

def bg3_back(d):
    d.rect(-4, -4, W + 8, H + 8, 0, light(TERRA, 0.55))
    for x in range(0, W, 80):
        lotus(d, x + 40, 470, 0.6, light(GOLD, 0.2))
    d.rect(30, 20, 580, 360, 22, CREAM)
    d.raw(f'<rect x="40" y="30" width="560" height="340" rx="16" fill="none" stroke="{GOLD}" stroke-width="5"/>')


def page(k):
    def draw(d):
        d.raw('<clipPath id="pg"><rect x="44" y="34" width="552" height="332" rx="14"/></clipPath><g clip-path="url(#pg)">')
        if k == 1:  # the queen smiles at the new moon
            d.rect(44, 34, 552, 332, 0, '#3A4E8C', 0)
            for x, y in ((120, 80), (220, 130), (480, 90), (540, 200), (380, 60)):
                star(d, x, y, 8)
            d.path('M470,120 A46,46 0 1 0 520,190 A36,36 0 1 1 470,120 Z', light(GOLD, 0.3), 3)
            d.open('translate(200,70) scale(0.8)')
            queen_standing(d, 0, 'hold')
            d.close()
            heart(d, 360, 150, 0.9)
        elif k == 2:  # the tummy grows, the flowers bloom
            d.rect(44, 34, 552, 332, 0, light(SKY, 0.3), 0)
            ground(d, 300)
            for x in (90, 150, 480, 540):
                lotus(d, x, 320, 0.9, [ROSE, GOLD][x % 2])
            d.open('translate(240,60) scale(0.85)')
            queen_standing(d, 1, 'hold')
            d.close()
            sun(d, 520, 90, 26)
        elif k == 3:  # she rests on cushions, a servant fans her
            d.rect(44, 34, 552, 332, 0, light(TERRA, 0.6), 0)
            cushion(d, 120, 270, 380, 70, LAPIS)
            d.open('translate(190,70) scale(0.75)')
            queen_standing(d, 2, 'hold')
            d.close()
            d.open('translate(420,90) scale(0.8)')
            servant_standing(d)
            d.close()
            d.path('M540,80 Q600,40 590,110 Q560,120 540,80 Z', PALM, 3)
            d.limb('M540,84 L530,160', 5, dark(SAND, 0.3))
        else:  # the cradle is ready
            d.rect(44, 34, 552, 332, 0, light(SAND, 0.4), 0)
            d.rect(44, 300, 552, 70, 0, light(TERRA, 0.3), 3)
            d.open('translate(200,150) scale(1.5)')
            props.cradle(d, False)
            d.close()
            for x, y in ((200, 110), (320, 80), (440, 110)):
                heart(d, x, y, 1.1)
            star(d, 260, 160, 10)
            star(d, 380, 160, 10)
        d.raw('</g>')
    return pic(f'StPage{k}', W, H, draw)


PAGES = 4
obj('StBg3Back', W, H, bg3_back)
clip('Background3_bkg', [ch('StBg3Back', 'back_obj')] + [ch(page(k), frames=(k, k)) for k in range(1, PAGES + 1)] +
     [ch('Next_btn', 'next_btn', x=480, y=430, mouseChildren=False)], PAGES, stops="all")


# ---------------------------------------------------------------- Background4_bkg: the throne hall

def bg4_back(d):
    d.rect(-4, -4, W + 8, 340, 0, light(LAPIS, 0.2))
    for x in range(20, W, 64):
        star(d, x, 40, 7, light(GOLD, 0.2))
    wall(d, 60, 70, LAPIS)
    for x in (230, 560):
        column(d, x, 340, 250, 40, light(SAND, 0.3))
    d.path('M390,340 L390,170 Q440,130 490,170 L490,340 Z', GOLD, radial=True)
    d.rect(400, 250, 80, 60, 12, TERRA)
    tiles(d, 340)
    d.path('M300,480 L340,340 L460,340 L500,480 Z', TERRA, 3)
    d.line('M330,470 L356,350 M470,470 L444,350', GOLD, 4)
    lamp(d, 320, 150)
    lamp(d, 610, 150)


obj('StBg4Back', W, H, bg4_back)
clip('Background4_bkg', [ch('StBg4Back', 'back_obj'), ch('StQueenRound', 'ilvana_obj', x=30, y=60),
                         ch('Next_btn', 'next_btn', x=480, y=430, mouseChildren=False)])


# ---------------------------------------------------------------- Background5_bkg: the gift hall

def bg5_back(d):
    d.rect(-4, -4, W + 8, 360, 0, light(TERRA, 0.45))
    wall(d, 0, 10, TERRA)
    for y in (150, 250):
        d.rect(60, y, 520, 16, 6, dark(SAND, 0.3))
        d.limb(f'M80,{y + 16} L80,{y + 30} M560,{y + 16} L560,{y + 30}', 5, dark(SAND, 0.3))
    for x, y, c in ((100, 150, LAPIS), (300, 150, TERRA), (380, 250, PALM), (200, 250, GOLD), (520, 150, PALM)):
        d.path(f'M{x - 20},{y} Q{x - 26},{y - 40} {x - 10},{y - 54} L{x + 10},{y - 54} Q{x + 26},{y - 40} {x + 20},{y} Z', c)
    tiles(d, 350, light(SAND, 0.2), SAND)
    d.rect(200, 236, 140, 14, 6, GOLD)
    d.ell(80, 340, 60, 24, light(TERRA, 0.1))
    bush(d, 600, 350, 70)


FIND5 = [('salver_obj', props.salver, 72, 44, (424, 104)),
         ('bag_obj', props.bag, 56, 60, (96, 300)),
         ('cake_obj', props.cake, 64, 56, (250, 182)),
         ('flower_obj', props.bouquet, 56, 70, (566, 290)),
         ('chicken_obj', props.chicken, 64, 60, (330, 330)),
         ('pineapple_obj', props.pineapple, 48, 76, (156, 76)),
         ('ring_obj', props.ring, 48, 52, (486, 196))]
obj('StBg5Back', W, H, bg5_back)
clip('Background5_bkg', [ch('StBg5Back', 'back_obj')] + find_children(FIND5, (12, 404), 388, 414, 22, 54, 48, None) +
     [ch('Hint_btn', 'hint_btn', x=586, y=50, mouseChildren=False),
      ch('Next_btn', 'next_btn', x=480, y=430, mouseChildren=False)])


# ---------------------------------------------------------------- Background6_bkg: evening in the queen's room

def bg6_back(d):
    d.rect(-4, -4, W + 8, 360, 0, light('#9B6BD3', 0.45))
    d.rect(330, 40, 180, 180, 90, '#3A4E8C')
    d.path('M440,80 A40,40 0 1 0 480,150 A30,30 0 1 1 440,80 Z', light(GOLD, 0.3), 3)
    star(d, 380, 100, 7)
    star(d, 400, 170, 6)
    curtain(d, 300, 36, 60, 200, TERRA, 'left')
    curtain(d, 480, 36, 60, 200, TERRA, 'right')
    tiles(d, 330, light(SAND, 0.2), SAND)
    d.rect(300, 270, 320, 90, 20, CREAM)
    cushion(d, 310, 236, 120, 50, LAPIS)
    d.open('translate(200,350) scale(0.7)')
    props.cradle(d, False)
    d.close()
    lamp(d, 600, 260)
    d.open('translate(30,170) scale(0.95)')
    servant_standing(d)
    d.close()


obj('StBg6Back', W, H, bg6_back)
clip('Background6_bkg', [ch('StBg6Back', 'back_obj'), ch('Next_btn', 'next_btn', x=480, y=430, mouseChildren=False)])


# ---------------------------------------------------------------- Background7_bkg: the birth room

def bg7_back(d):
    d.rect(-4, -4, W + 8, 340, 0, light(TERRA, 0.5))
    curtain(d, 0, 0, 90, 330, TERRA, 'left')
    curtain(d, 550, 0, 90, 330, TERRA, 'right')
    lamp(d, 130, 70)
    lamp(d, 510, 70)
    tiles(d, 330, light(SAND, 0.25), SAND)
    d.ell(300, 420, 250, 50, light(LAPIS, 0.2))
    d.line('M80,420 Q300,480 520,420', GOLD, 4)
    cushion(d, 100, 250, 280, 80, LAPIS)
    cushion(d, 110, 150, 90, 130, light(LAPIS, 0.1))


def queen_sitting(d):
    d.rect(70, 104, 20, 30, 8, SKIN)
    d.path('M50,140 Q80,130 110,140 L124,260 L36,260 Z', CREAM)
    d.rect(50, 174, 60, 12, 6, LAPIS)
    queen_collar(d)
    d.path('M20,250 Q90,236 210,250 Q232,290 206,318 L24,318 Q6,290 20,250 Z', light(GOLD, 0.45))
    d.line('M40,290 Q110,280 196,290', light(GOLD, 0.1), 3)
    d.ell(214, 300, 12, 9, SKIN, 2.5)


def tummy(d):
    d.ell(0, 0, 48, 44, light(CREAM, 0.2), radial=True)
    d.line('M-20,-24 Q-30,-8 -26,8', WHITE, 4)


def arms(kind):
    def draw(d):
        if kind == 'rest':
            d.limb('M48,146 Q24,210 64,246', 13, SKIN)
            d.limb('M112,146 Q140,220 100,252', 13, SKIN)
            d.rect(38, 206, 17, 9, 4, GOLD, 2, extra='transform="rotate(40 46 210)"')
            d.rect(116, 212, 17, 9, 4, GOLD, 2, extra='transform="rotate(-40 124 216)"')
        else:
            d.limb('M48,146 Q20,150 14,110', 13, SKIN)
            d.limb('M112,146 Q140,150 146,110', 13, SKIN)
            d.ell(14, 104, 9, 9, SKIN, 2.5)
            d.ell(146, 104, 9, 9, SKIN, 2.5)
    return pic(f'StQueenArms_{kind}', 164, 264, draw, (2, 2))


qs = pic('StQueenSitting', 240, 324, queen_sitting, (2, 2))
tm = pic('StTummy', 104, 96, tummy, (52, 48))
heart_small = pic('StHeartSmall', 36, 32, lambda d: heart(d, 18, 20, 0.6), (18, 16), (0, 0))
T0 = (88, 238)
breathe = [{"frame": f, "scaleX": s, "scaleY": s, "tween": True} for f, s in ((9, 1.04), (16, 1.0), (23, 1.04), (30, 1.0))]
breathe[-1]["tween"] = False
shrink = [{"frame": 31, "scaleX": 1.0, "scaleY": 1.0, "tween": True}, {"frame": 45, "x": T0[0], "y": T0[1] + 8, "scaleX": 0.55, "scaleY": 0.5, "tween": False}]
clip('StQueenBirth', [
    ch(qs),
    ch(tm, x=T0[0], y=T0[1], tween=True, keys=breathe + shrink),
    ch(arms('rest'), frames=(1, 30)),
    ch(arms('joy'), frames=(31, 60)),
    ch('StQueenHead', 'head_obj'),
    ch(heart_small, x=150, y=60, frames=(34, 60), alpha=1, tween=True, keys=[{"frame": 60, "x": 170, "y": -10, "alpha": 0}]),
    ch(heart_small, x=20, y=80, frames=(40, 60), alpha=1, tween=True, keys=[{"frame": 60, "x": 0, "y": 0, "alpha": 0}]),
], 60, labels=[["baby", 31]], stops=[1, 30, 60])

clip('StKnife', [dict(finger_pad(2, 10, 66, 28), frames=[1, 1]),
                 ch(pic('StKnife1', 74, 44, props.knife, (2, 2)), frames=(1, 1)),
                 ch(pic('StKnife2', 90, 90, lambda d: props.knife(d, True), (2, 2)), frames=(2, 2))], 2, stops="all")
push_hint = text('StPushHintText', TEXTS['story.hint.push'], 230, 40, 22, entry='story.hint.push')
clip('StPushHint', [ch(pic('StPushHintBack', 250, 50, lambda d: d.rect(0, 0, 246, 46, 23, CREAM), (2, 2))),
                    ch(push_hint, x=8, y=8)])

obj('StBg7Back', W, H, bg7_back)
clip('Background7_bkg', [ch('StBg7Back', 'back_obj'),
                         ch('StQueenBirth', 'ilvana_obj', x=140, y=70),
                         ch('StMidwife', 'slave1_obj', x=330, y=200),
                         ch('StKnife', 'knife_obj', x=30, y=404),
                         ch('StPushHint', 'text_obj', x=16, y=14),
                         ch('Next_btn', 'next_btn', x=480, y=430, mouseChildren=False)])


# ---------------------------------------------------------------- Background8_bkg: the celebration

def bg8_back(d):
    sky(d, top=light(SKY, 0.1), bottom=light(GOLD, 0.6))
    sun(d, 320, 70, 30)
    for x in (30, 610):
        palm(d, x, 320, 1.1)
    garland(d, -10, 330, 30, 24)
    garland(d, 310, 650, 30, 24)
    ground(d, 300, light(SAND, 0.1))
    for k, x in enumerate(range(150, 520, 46)):
        person(d, x, 310, [TERRA, LAPIS, PALM, WHITE, GOLD][k % 5], SKIN2 if k % 2 else SKIN, 0.9, arms_up=True)
    d.open('translate(40,110) scale(0.85)')
    queen_standing(d, 0, 'down')
    d.close()
    d.open('translate(480,120) scale(0.9)')
    servant_standing(d)
    d.close()
    for x, y in ((200, 110), (440, 120), (320, 150)):
        heart(d, x, y, 0.7)


obj('StBg8Back', W, H, bg8_back)
clip('Background8_bkg', [ch('StBg8Back', 'back_obj'), ch('StChild', 'child_obj', x=320, y=330),
                         ch('PlayAgain_btn', 'playAgain_btn', x=320, y=422, mouseChildren=False)])


# ---------------------------------------------------------------- Tummy_scr: the massage

def tummy_back(d):
    d.defs.append(f'<radialGradient id="warm" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="{light(ROSE, 0.7)}"/>'
                  f'<stop offset="1" stop-color="{light(TERRA, 0.45)}"/></radialGradient>')
    d.raw(f'<rect x="-4" y="-4" width="{W + 8}" height="{H + 8}" fill="url(#warm)"/>')
    d.path('M60,-10 Q300,60 580,-10 L600,480 L40,480 Z', CREAM)
    d.path('M80,-8 Q300,50 560,-8 L552,24 Q300,86 88,24 Z', GOLD)
    d.line('M96,20 Q300,76 546,20', LAPIS, 5)
    d.ell(300, 220, 190, 170, light(CREAM, 0.3), radial=True)
    d.line('M180,120 Q150,180 162,240', WHITE, 8)
    heart(d, 300, 220, 0.9, light(ROSE, 0.2))
    d.limb('M60,160 Q30,300 110,380', 34, SKIN)
    d.limb('M580,160 Q610,300 530,380', 34, SKIN)
    d.rect(40, 270, 40, 18, 8, GOLD, 2.5)
    d.rect(560, 270, 40, 18, 8, GOLD, 2.5)
    d.rect(170, 380, 260, 26, 13, LAPIS)


obj('StTummyBack', W, H, tummy_back)
clip('Tummy_scr', [ch('StTummyBack', 'back_obj')])


# ---------------------------------------------------------------- Menu_scr and Preloader1

def menu_back(d):
    sky(d)
    sun(d, 578, 66)
    pyramid(d, 280, 300, 300, 170)
    ground(d, 300)
    palm(d, 230, 320, 1.0)
    palm(d, 620, 330, 0.9)
    # The lotuses stand at the plaque's ends, clear of the title's letters.
    d.rect(124, 22, 392, 76, 38, CREAM)
    lotus(d, 164, 74, 0.8)
    lotus(d, 476, 74, 0.8, GOLD)
    d.open('translate(24,110) scale(0.95)')
    queen_standing(d, 0, 'down')
    d.close()


obj('StMenuBack', W, H, menu_back)
clip('Menu_scr', [ch('StMenuBack'),
                  ch(text('StMenuTitle', TEXTS['story.menu.title'], 320, 50, 34, entry='story.menu.title', room=268),
                     x=160, y=38),
                  ch('Play_btn', 'play_btn', x=340, y=270, mouseChildren=False),
                  ch('MoreGames_btn', 'moreGames_btn', x=580, y=150, mouseChildren=False),
                  ch('banner_1_btncopy30', 'b3', x=460, y=404)])


def preload_back(d):
    d.rect(-4, -4, W + 8, H + 8, 0, light(SAND, 0.3))
    for x in range(40, W, 80):
        lotus(d, x, 460, 0.7, light(GOLD, 0.1))


pre = pic('StPreloadBack', W, H, preload_back)
clip('Preloader1', [ch(pre), ch(pic('StPreloadLotus', 120, 100, lambda d: lotus(d, 60, 80, 2.2), (60, 50), (0, 0)), x=320, y=240, frames=(1, 1))],
     2, stops="all")


# ---------------------------------------------------------------- Palanquin_anim: the queen gets in and is carried away

PA_Y = 150
pa_path = [(1, 680), (40, 150), (55, 150), (100, -420)]


def pa_x(f):
    for (f0, x0), (f1, x1) in zip(pa_path, pa_path[1:]):
        if f0 <= f <= f1:
            return x0 + (x1 - x0) * (f - f0) / (f1 - f0)


pframes = [1] + list(range(8, 40, 8)) + [40, 55] + list(range(63, 100, 8)) + [100]
pk = [(f, round(pa_x(f), 1), PA_Y + (2 if (f // 8) % 2 and f not in (40, 55) else 0)) for f in pframes]
akeys = curve_keys(pk[1:])
akeys[-1]["tween"] = False
clip('Palanquin_anim', [
    ch('StPalankin', 'palankin_obj', x=pk[0][1], y=PA_Y, tween=True, keys=akeys),
    ch(rider, x=pa_x(49) + RIDER[0], y=PA_Y + RIDER[1], frames=(49, 100), tween=True,
       keys=curve_keys([(f, x + RIDER[0], y + RIDER[1]) for f, x, y in pk if f > 49])),
], 100, stops=[100])
