#!/usr/bin/env python3
"""Writes the story's two road scripts (tests/data/scripts/games/story-alone.script and
story-phone.script): every gesture of the fourteen scenes spelt out as pointer lines, since
rubbing takes a moved pointer on every counted frame. Run from the checkout's root."""
import sys
# Game coordinates to stage: the container stands at (480, 0) turned 90 degrees clockwise.
# The cursor hangs 3 px below and right of the pointer, so aim the pointer 3 px short.
def S(gx, gy):
    px, py = gx - 3, gy - 3
    return f"{480 - py:g} {px:g}"
out = []
def w(*lines): out.extend(lines)
def tap(gx, gy):
    w(f"move {S(gx, gy)}", "frames 1", f"click {S(gx, gy)}", "frames 1")
def next_():
    w("move **.next_btn", "frames 1", "click **.next_btn", "frames 2")
def drag(a, b, steps=4):
    (ax, ay), (bx, by) = a, b
    w(f"move {S(ax, ay)}", "frames 1", f"down {S(ax, ay)}", "frames 1")
    for i in range(1, steps + 1):
        x = ax + (bx - ax) * i / steps; y = ay + (by - ay) * i / steps
        w(f"move {S(x, y)}", "frames 1")
    w("frames 1", f"up {S(bx, by)}", "frames 1")
def rub(p, n, d=6):
    (x, y) = p
    for i in range(n):
        o = d if i % 2 else 0
        w(f"move {S(x + o, y + o)}", "frames 1")
def find(name):
    w(f"move **.{name}", "frames 1", f"click **.{name}", "frames 1")
phone = False
def probes():
    w("expect @engine.listeners == 17", "expect @engine.enterFrame == 0", "expect @engine.timers == 2",
      "expect @engine.tweens == 0", "expect @engine.channels == 1", "expect @engine.objects == 47")
def field(name, value):
    if not phone: w(f"expect ${name} == {value}")

def story():
    w("# the menu: Play builds the procession")
    w("click **.play_btn", "frames 2")
    field("Game.levelId", 0)
    w("frames 150", "expect **.next_btn:exists == true")
    w("expect @sound.started contains \"Fanfare_snd\"")
    next_()
    w("# 2: four phrases, eight finds, the torch lit at the fire and then the cup")
    field("Game.levelId", 1)
    w("expect **.cloud:frame == 2")
    for i in range(4): tap(320, 300)
    w("expect **.back:frame == 2")
    field("Level.count", 0)
    for n in ["flower3_obj", "cup_obj", "pounder_obj", "torch_obj", "flower1_obj", "flower2_obj", "flower4_obj", "flower5_obj"]:
        find(n)
    field("Level.count", 8)
    w("frames 80", "expect **.cupAnim:frame == 75")
    drag((462, 304), (595, 385))
    w("expect **.torch:frame == 2")
    drag((595, 385), (277, 220))
    w("expect **.smoke:exists == true", "expect **.next_btn:visible == true")
    next_()
    w("# 3: the smoking cup carried over the mark until the steam fills the garden")
    field("Game.levelId", 2)
    w(f"move {S(60, 390)}", "frames 1", f"down {S(60, 390)}", "frames 1")
    rub((250, 300), 175)
    w(f"up {S(250, 300)}", "frames 2")
    field("Level.count", 160)
    w("expect **.cup:exists == false", "expect **.next_btn:visible == true")
    next_()
    w("# 4: the ankh and the cat statue for the queen, the priest's blessing, the palanquin")
    field("Game.levelId", 3)
    drag((354, 368), (159, 323))
    w("expect **.ank_obj:exists == false")
    drag((410, 368), (159, 323))
    w("expect **.cloud:frame == 6")
    tap(320, 300)
    w("expect **.cloud:frame == 7")
    next_()
    w("frames 105")
    w("# 5: four picture pages")
    field("Game.levelId", 4)
    for i in range(4): next_()
    w("# 6: the queen's phrases")
    field("Game.levelId", 5)
    w("expect **.cloud:frame == 8")
    tap(500, 200); tap(500, 200)
    w("expect **.cloud:frame == 10")
    next_()
    w("# 7: seven gifts")
    field("Game.levelId", 6)
    for n in ["ring_obj", "salver_obj", "bag_obj", "cake_obj", "flower_obj", "chicken_obj", "pineapple_obj"]:
        find(n)
    next_()
    w("# 8: the gift carried to the queen")
    field("Game.levelId", 7)
    drag((239, 213), (110, 240))
    w("expect **.gift:x == 48", "expect **.gift:y == 211")
    next_()
    w("# 9: the servant's news")
    field("Game.levelId", 8)
    w("expect **.cloud:frame == 11")
    next_()
    w("# 10: the first push")
    field("Game.levelId", 9)
    rub((205, 330), 34)
    w("expect **.cloud:frame == 12")
    next_()
    w("# 11: the massage, both ways")
    field("Game.levelId", 10)
    rub((290, 190), 150)
    w("expect **.progressBar:frame == 10")
    field("Level.count", 0)
    rub((290, 190), 8)
    w("expect **.progressBar:frame == 1")
    rub((290, 190), 150)
    field("Game.levelId", 11)
    w("# 12: a push, the cup and the candle to the midwife, the sweet steam waved")
    rub((205, 330), 28)
    w("expect **.cloud:frame == 14")
    drag((40, 418), (410, 330))
    drag((521, 403), (410, 330))
    w(f"move {S(380, 320)}", "frames 2")
    rub((380, 320), 320)
    w("expect **.next_btn:visible == true")
    next_()
    w("# 13: the birth: a push, six breaths with rests, the knife, the candle, the cord")
    field("Game.levelId", 12)
    rub((205, 330), 28)
    w("expect **.cloud:frame == 15")
    for b in range(6):
        rub((205, 262), 28)
        w("frames 37")
        if b == 2: w("expect **.slave1_obj:frame == 2")
    w("expect **.slave1_obj:frame == 3", "expect **.cloud:frame == 16")
    drag((65, 424), (410, 330))
    w("expect **.cloud:frame == 17")
    drag((521, 403), (410, 330))
    w("frames 125", "expect **.candleAnim:exists == false")
    rub((228, 372), 30)
    w("expect **.pupovina_obj:visible == false", "expect **.cloud:frame == 18")
    next_()
    w("# 14: the celebration")
    field("Game.levelId", 13)
    w("expect @sound.playing contains \"Crowd_snd\"", "frames 30")

def script(for_phone):
    global phone
    phone = for_phone
    out.clear()
    if phone:
        road = open("tests/data/scripts/whole-road.script").read().splitlines()
        start = road.index("frames 2")
        link = road.index("click ma.a2")
        out.append("# args: --set ads.video.available=false")
        out.append("# (the phone asks for a video advert every 150 s; one that plays leaves a task of the")
        out.append("# phone's own pending, so none is offered and the leftover counts are the phone's alone)")
        out.append("# The whole story through the phone: friend 1's number, her chat, the link, a visit left")
        out.append("# in the middle of a carry, then a second visit played through every scene to play again,")
        out.append("# and back to the phone. Nothing of a visit is left behind, and the phone sounds as before.")
        out.extend(l for l in road[start:link + 1] if not l.startswith("expect @engine"))
        w("frames 3", "expect :label == \"s28\"", "expect $ENT[2] == 1", "expect **.menu:exists == true")
        w("move nb14", "frames 1", "expect @pointer.visible == true")
        w(f"move {S(320, 240)}", "frames 1", "expect @pointer.visible == false")
        w("# a first visit, left by the back button while the cup of scene 3 is carried")
        w("click **.play_btn", "frames 152")
        next_()
        for i in range(4): tap(320, 300)
        for n in ["cup_obj", "pounder_obj", "torch_obj", "flower1_obj", "flower2_obj", "flower3_obj", "flower4_obj", "flower5_obj"]:
            find(n)
        w("frames 80")
        drag((462, 304), (595, 385))
        drag((595, 385), (277, 220))
        next_()
        w(f"move {S(60, 390)}", "frames 1", f"down {S(60, 390)}", "frames 1")
        rub((250, 300), 30)
        w("expect @sound.started contains \"Massage_snd\"")
        w("click nb14", "frames 1", "expect :label == \"s1\"")
        probes()
        w("expect @sound.playing contains \"bgsnd1\"", "expect mute_btn:visible == true")
        w("# the second visit, from the chat's link again: a fresh game from its menu")
        w("click w1", "frames 2", "click btn2", "frames 30", "click ma.a2", "frames 3")
        w("expect :label == \"s28\"", "expect **.menu:exists == true", "frames 60")
        w("expect @sound.playing !contains \"Massage_snd\"", "expect @sound.playing contains \"Music1_mus\"")
        story()
        w("move **.playAgain_btn", "frames 1", "click **.playAgain_btn", "frames 3")
        w("expect $BBArr1[1] == 1", "expect :label == \"s28\"", "expect **.menu:exists == true")
        w("click nb14", "frames 1", "expect :label == \"s1\"")
        probes()
        w("expect @sound.playing contains \"bgsnd1\"", "expect mute_btn:visible == true", "expect $outFin == false")
    else:
        out.insert(0, "# args: --game story")
        out.insert(1, "# The whole story alone, scene by scene, by its real tasks.")
        out.append("frames 2")
        story()
        w("move **.playAgain_btn", "frames 1", "click **.playAgain_btn", "frames 2")
        field("Game.levelId", 0)
        w("expect **.back:frame <= 3", "expect $Snd.musicTrigger == true")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    for name, for_phone in (("story-alone", False), ("story-phone", True)):
        with open(f"tests/data/scripts/games/{name}.script", "w") as f:
            f.write(script(for_phone))
