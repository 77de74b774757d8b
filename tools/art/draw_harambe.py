"""Harambe, the gorilla who rules the jungle, and his animator:

    python3 tools/art/draw_harambe.py        (from the repository root)

writes assets/art/bosses/harambe/harambe-<state>-<n>.svg and
assets/animators/Harambe.json. He faces the player (drawn from the front), so
he reads the same wherever the arena puts him. Every frame shares one canvas
and pivot: the pivot is the centre of a 2.2 x 2.2 unit box standing on his
feet line.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bunny  # noqa: E402
from rig import INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, oval, write, star  # noqa: E402

OUT = "assets/art/bosses/harambe"
W, H = 340, 300
FEET = 292.0
BOX = 220.0
CX = W / 2

FUR = Mat("#5F5A68", "#4A4653", "#55505E", "#8A8596")
SKIN = Mat("#A8928A", "#8A766F", "#998479", "#CDB9B0")
SILVER = Mat("#B8B5C2", "#9895A3", "#A8A5B2", "#DEDCE6")
CHEST = Mat("#8F7C76", "#75645F", "#826F69", "#A99690")
MOUTH = "#6E2430"
DUST = Mat("#E8D9BC", "#CDB893", "#DAC8A6", "#FFF6E2")
STAR = Mat("#FFD23F", "#E8A317", "#F4BA2A", "#FFF1A8")


def seg(p0, p1, width, mat, light=True):
    """A limb part from p0 to p1: an ellipse along the segment."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    length = math.hypot(dx, dy)
    ang = math.degrees(math.atan2(dy, dx))
    mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
    return Shape(chain(T(*mid), R(ang)), mat, ellipse=(0, 0, length / 2 + width * 0.3, width / 2), light=light)


def pose(**kw):
    p = dict(squash=(1.0, 1.0), rise=0.0, head=(0.0, 0.0), head_rot=0.0,
             arms=None, feet=((-58, 0), (58, 0)), knees=((-52, -40), (52, -40)),
             face="idle", mouth="frown", brow=1.0, dust=0, stars=0, sweat=False, lean=0.0)
    p.update(kw)
    return p


def knuckles(spread=108, lift=0.0, breath=0.0):
    """Arms down to the fists on the ground, the knuckle stance. Shoulders are
    in the body's space, elbows and fists relative to (centre, feet line)."""
    return [((-70, -44 + breath), (-104, -96 + breath), (-spread, -20 - lift)), ((70, -44 + breath), (104, -96 + breath), (spread, -20 - lift))]


def draw(p, note):
    # bosses wear a 5-px outline (drawn under the fills, so half shows)
    pic = Picture(W, H, (0.5, (H - FEET + BOX / 2) / H), note, outline=10.0)
    sx, sy = p["squash"]
    lean = p["lean"]
    hip_y = FEET - 64 - p["rise"]
    torso = chain(T(CX, hip_y - 58), R(lean), S(sx, sy))
    head = chain(T(*apply(torso, (p["head"][0], -70 + p["head"][1]))), R(p["head_rot"]))
    # legs: short and bent
    legs = []
    for k, side in enumerate((-1, 1)):
        hip = apply(torso, (side * 36, 50))
        knee = (CX + p["knees"][k][0], FEET - 36 + p["knees"][k][1] + 40 - p["rise"] * 0.5)
        foot = (CX + p["feet"][k][0], FEET - 12 + p["feet"][k][1])
        legs += [seg(hip, knee, 48, FUR), seg(knee, foot, 40, FUR, light=False)]
        legs.append(Shape(T(foot[0] + side * 8, foot[1]), SKIN, ellipse=(0, 0, 30, 13), light=False))
    pic.group(legs)
    # arms behind the body when they hang at the sides
    arms = p["arms"] or knuckles()
    arm_shapes, fists = [], []
    for (sh, el, fi) in arms:
        s0 = apply(torso, sh)
        e0 = (CX + el[0], FEET + el[1])
        f0 = (CX + fi[0], FEET + fi[1])
        arm_shapes += [seg(s0, e0, 58, FUR), seg(e0, f0, 60, FUR)]
        fists.append(Shape(T(*f0), SKIN, ellipse=(0, 0, 24, 20)))
    front = p.get("arms_front", False)
    if not front:
        pic.group(arm_shapes + fists)
    # the barrel body, silver on the shoulders, the chest
    pic.group([Shape(torso, FUR, ellipse=(0, 0, 92, 80)),
               Shape(chain(torso, T(-58, -46), R(-25)), SILVER, ellipse=(0, 0, 40, 22), light=False),
               Shape(chain(torso, T(58, -46), R(25)), SILVER, ellipse=(0, 0, 40, 22), light=False)])
    pic.group([Shape(torso, CHEST, path="M -46 -30 C -30 -38 -10 -34 0 -28 C 10 -34 30 -38 46 -30 C 54 -10 44 12 24 14 C 12 15 4 10 0 6 C -4 10 -12 15 -24 14 C -44 12 -54 -10 -46 -30 Z",
                     center=(0, -10), size=22, light=False)])
    pic.raw(ink_path(f"M {fmt(apply(torso, (0, -24))[0])} {fmt(apply(torso, (0, -24))[1])} L {fmt(apply(torso, (0, 2))[0])} {fmt(apply(torso, (0, 2))[1])}", width=3, color=CHEST.shade)
            + ink_path("M {} Q {} {}".format(*[f"{fmt(apply(torso, q)[0])} {fmt(apply(torso, q)[1])}" for q in ((-30, 40), (0, 52), (30, 40))]), width=3, color=FUR.shade))
    if front:
        pic.group(arm_shapes + fists)
    # the head: crest, brow ridge, face
    pic.group([Shape(chain(head, T(0, -30)), FUR, ellipse=(0, 0, 30, 24)),
               Shape(head, FUR, ellipse=(0, 0, 46, 42)),
               Shape(chain(head, T(-46, 2)), SKIN, ellipse=(0, 0, 8, 10), light=False),
               Shape(chain(head, T(46, 2)), SKIN, ellipse=(0, 0, 8, 10), light=False)])
    mouth_open = p["mouth"] in ("roar", "shout", "oh")
    pic.group([Shape(head, SKIN, path="M -34 -8 C -34 -24 -12 -22 0 -14 C 12 -22 34 -24 34 -8 C 40 10 30 38 0 40 C -30 38 -40 10 -34 -8 Z",
                     center=(0, 6), size=22, light=False)])
    face = []
    b = p["brow"]
    # a heavy brow ridge
    face.append(f'<path d="M {pts(head, [(-36, -12), (-14, -20 + 2 * b), (0, -12 + 4 * b), (14, -20 + 2 * b), (36, -12)])} '
                f'L {pts(head, [(34, -4)])} C {pts(head, [(20, -8 + 4 * b), (8, -4 + 4 * b), (0, -2 + 4 * b)])} '
                f'C {pts(head, [(-8, -4 + 4 * b), (-20, -8 + 4 * b), (-34, -4)])} Z" fill="{FUR.shade}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    ek = p["face"]
    if ek == "idle":
        face.append(eyes(head, [(-14, 2, 5, 6), (14, 2, 5, 6)], "open"))
    elif ek == "blink":
        face.append(eyes(head, [(-14, 2, 5, 6), (14, 2, 5, 6)], "blink"))
    elif ek == "squint":
        face.append(eyes(head, [(-14, 2, 5, 6)], "squint") + eyes(head, [(14, 2, 5, 6)], "squint2"))
    elif ek == "spiral":
        face.append(eyes(head, [(-14, 2, 6, 6), (14, 2, 6, 6)], "spiral"))
    elif ek == "x":
        face.append(eyes(head, [(-14, 2, 6, 6), (14, 2, 6, 6)], "x"))
    elif ek == "wide":
        face.append(eyes(head, [(-14, 2, 5, 6), (14, 2, 5, 6)], "wide"))
    # nose and nostrils
    face.append(oval(head, 0, 10, 13, 8, SKIN.shade, stroke=INK, width=3))
    face.append(oval(head, -5, 11, 3.5, 2.6, INK) + oval(head, 5, 11, 3.5, 2.6, INK))
    m = p["mouth"]
    if m == "frown":
        face.append(ink_path("M {} Q {} {}".format(*[f"{fmt(apply(head, q)[0])} {fmt(apply(head, q)[1])}" for q in ((-16, 30), (0, 24), (16, 30))]), width=3.5))
    elif m == "grit":
        face.append(f'<path d="M {pts(head, [(-18, 24), (18, 24), (14, 32), (-14, 32)])} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        face.append(ink_path(f"M {pts(head, [(-16, 28)])} L {pts(head, [(16, 28)])} M {pts(head, [(-6, 24)])} L {pts(head, [(-6, 32)])} M {pts(head, [(6, 24)])} L {pts(head, [(6, 32)])}", width=2))
    elif mouth_open:
        big = {"roar": 1.0, "shout": 0.75, "oh": 0.45}[m]
        mo = chain(head, T(0, 28), S(1.0, big))
        face.append(oval(mo, 0, 0, 22 * (0.7 + 0.3 * big), 16, INK))
        face.append(oval(mo, 0, 2, 17 * (0.7 + 0.3 * big), 11, MOUTH))
        face.append(oval(mo, 0, 9, 10 * (0.7 + 0.3 * big), 4, "#C94A5A"))
        if big > 0.5:
            for sx_ in (-1, 1):
                a, b_, c = apply(mo, (sx_ * 13, -12)), apply(mo, (sx_ * 9, -2)), apply(mo, (sx_ * 5, -12))
                face.append(f'<path d="M {fmt(a[0])} {fmt(a[1])} L {fmt(b_[0])} {fmt(b_[1])} L {fmt(c[0])} {fmt(c[1])} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    pic.raw("".join(face))
    # dust kicked up in front of the feet, and the stomp's impact lines
    if p["dust"]:
        puffs = []
        k_ = 1.0 if p["dust"] == 1 else 0.75
        for side in (-1, 1):
            for dx, dy, r in ((96, -8, 15), (126, -14, 13), (150, -6, 10), (40, -4, 11)):
                puffs.append(Shape(T(CX + side * (dx + (10 if p["dust"] == 2 else 0)), FEET + dy - (8 if p["dust"] == 2 else 0)), DUST,
                                   ellipse=(0, 0, r * 1.3 * k_, r * k_)))
        pic.group(puffs)
        if p["dust"] == 1:
            for side in (-1, 1):
                pic.raw(ink_path(f"M {fmt(CX + side * 150)} {fmt(FEET - 40)} L {fmt(CX + side * 162)} {fmt(FEET - 56)} "
                                 f"M {fmt(CX + side * 132)} {fmt(FEET - 48)} L {fmt(CX + side * 136)} {fmt(FEET - 66)}", width=4))
    if p["sweat"]:
        d = apply(head, (40, -26))
        pic.raw(f'<path d="M {fmt(d[0])} {fmt(d[1] - 10)} C {fmt(d[0] + 7)} {fmt(d[1])} {fmt(d[0] + 6)} {fmt(d[1] + 8)} {fmt(d[0])} {fmt(d[1] + 8)} '
                f'C {fmt(d[0] - 6)} {fmt(d[1] + 8)} {fmt(d[0] - 7)} {fmt(d[1])} {fmt(d[0])} {fmt(d[1] - 10)} Z" fill="#BFE8FA" stroke="{INK}" stroke-width="2.5"/>')
    if p["stars"]:
        c = apply(head, (0, -58))
        out = ""
        for k in range(3):
            a = math.radians(p["stars"] * 40 + k * 120)
            x, y = c[0] + 50 * math.cos(a), c[1] + 12 * math.sin(a)
            d = star(x, y, 12, 5, 0.5)
            out += (f'<path d="{d}" fill="{STAR.shade}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
                    f'<path d="{star(x - 0.8, y - 0.8, 10, 5, 0.5)}" fill="{STAR.base}"/>')
        pic.raw(out)
    return pic


def pts(m, points):
    return " ".join(f"{fmt(apply(m, q)[0])} {fmt(apply(m, q)[1])}" for q in points)


def eyes(m, pairs, kind):
    return "".join(bunny.eye(m, x, y, rx, ry, kind, (0.0, 0.0)) for x, y, rx, ry in pairs)


# ---------------------------------------------------------------- the poses
def idle(i):
    b = math.sin((i - 1) / 4 * 2 * math.pi)
    return pose(squash=(1.0 - 0.01 * b, 1.0 + 0.02 * b), rise=1.5 * b, head=(0, 1.5 * b), arms=knuckles(breath=2 * b),
                face="blink" if i == 3 else "idle")


def roar(i):
    """1, 2: fists drum on the chest in turn; 3, 4: head up, roaring."""
    if i <= 2:
        near = ((-70, -44), (-100, -118), (-30, -142)) if i == 1 else ((-70, -44), (-112, -126), (-104, -182))
        far = ((70, -44), (112, -126), (104, -182)) if i == 1 else ((70, -44), (100, -118), (30, -142))
        return pose(squash=(0.98, 1.04), rise=8, arms=[near, far], arms_front=True, face="squint", mouth="shout", brow=1.4)
    up = 4 if i == 3 else 8
    return pose(squash=(0.97, 1.06), rise=12, head=(0, -up), head_rot=0, face="squint", mouth="roar", brow=1.6,
                arms=[((-70, -44), (-128, -190), (-140, -246 - up)), ((70, -44), (128, -190), (140, -246 - up))])


def jump(i):
    if i == 1:
        # the crouch before the leap
        return pose(squash=(1.08, 0.88), rise=-18, head=(0, 10), arms=knuckles(spread=122, breath=10), knees=((-70, -10), (70, -10)),
                    face="squint", mouth="grit", brow=1.3)
    return pose(squash=(0.96, 1.06), rise=22, feet=((-40, -44), (40, -44)), knees=((-64, -44), (64, -44)),
                arms=[((-70, -44), (-122, -204), (-118, -262)), ((70, -44), (122, -204), (118, -262))], face="wide", mouth="roar", brow=1.2)


def land(i):
    if i == 1:
        return pose(squash=(1.12, 0.84), rise=-24, head=(0, 14), arms=knuckles(spread=134, breath=14), knees=((-80, -6), (80, -6)),
                    face="squint", mouth="grit", brow=1.5, dust=1)
    return pose(squash=(1.04, 0.95), rise=-8, head=(0, 6), arms=knuckles(spread=118, breath=6), knees=((-62, -24), (62, -24)),
                face="idle", mouth="frown", dust=2)


def hit(i):
    return pose(squash=(0.98, 1.02), rise=4, head=(-8, 4), head_rot=-10, lean=-5,
                arms=[((-70, -44), (-112, -150), (-62, -206)), ((70, -44), (110, -100), (114, -30))], arms_front=True,
                face="squint", mouth="oh", brow=0.6, sweat=True)


def death(i):
    if i == 1:
        return pose(squash=(0.98, 1.04), rise=6, head_rot=4, face="wide", mouth="oh", brow=0.4,
                    arms=[((-70, -44), (-126, -172), (-140, -228)), ((70, -44), (126, -172), (140, -228))])
    if i == 2:
        return pose(squash=(1.02, 0.98), rise=0, head_rot=-12, lean=-6, face="spiral", mouth="oh", brow=0.2,
                    arms=[((-70, -44), (-124, -140), (-140, -166)), ((70, -44), (124, -150), (138, -196))], stars=1)
    return pose(squash=(1.04, 0.96), rise=-4, head_rot=10 if i == 3 else -10, lean=4 if i == 3 else -4, face="spiral", mouth="oh", brow=0.2,
                arms=[((-70, -44), (-120, -100), (-132, -34)), ((70, -44), (120, -100), (132, -34))], stars=i)


FRAMES = ([("idle", n, idle) for n in range(1, 5)] + [("roar", n, roar) for n in range(1, 5)] +
          [("jump", n, jump) for n in (1, 2)] + [("land", n, land) for n in (1, 2)] + [("hit", 1, hit)] +
          [("death", n, death) for n in range(1, 5)])


def animator():
    st = lambda name, frames, rate=10, loop=True: {"name": name, "frames": frames, "frameRate": rate, "loop": loop}
    f = lambda k, ns: [f"harambe-{k}-{n}" for n in ns]
    return {
        "parameters": [{"name": "roar", "type": "trigger"}, {"name": "jump", "type": "trigger"},
                       {"name": "land", "type": "trigger"}, {"name": "hit", "type": "trigger"},
                       {"name": "death", "type": "trigger"}],
        "states": [st("Idle", f("idle", (1, 2, 3, 4)), 5),
                   st("Roar", f("roar", (1, 2, 1, 2, 3, 4, 3, 4, 3)), 6, False),
                   st("Jump", f("jump", (1, 1, 2)), 10, False),
                   st("Land", f("land", (1, 1, 1, 2, 2)), 10, False),
                   st("Hit", f("hit", (1, 1, 1)), 8, False),
                   st("Death", f("death", (1, 1, 2, 2) + (3, 4) * 8), 8, False)],
        "defaultState": "Idle",
        "transitions": [
            {"from": "*", "to": "Death", "conditions": [{"parameter": "death"}]},
            {"from": "Idle", "to": "Roar", "conditions": [{"parameter": "roar"}]},
            {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "jump"}]},
            {"from": "Idle", "to": "Land", "conditions": [{"parameter": "land"}]},
            {"from": "Idle", "to": "Hit", "conditions": [{"parameter": "hit"}]},
            {"from": "Roar", "to": "Jump", "conditions": [{"parameter": "jump"}]},
            {"from": "Roar", "to": "Hit", "conditions": [{"parameter": "hit"}]},
            {"from": "Roar", "to": "Idle", "exitTime": 1.0},
            {"from": "Jump", "to": "Land", "conditions": [{"parameter": "land"}]},
            {"from": "Land", "to": "Jump", "conditions": [{"parameter": "jump"}]},
            {"from": "Land", "to": "Roar", "conditions": [{"parameter": "roar"}]},
            {"from": "Land", "to": "Idle", "exitTime": 1.0},
            {"from": "Hit", "to": "Jump", "conditions": [{"parameter": "jump"}]},
            {"from": "Hit", "to": "Land", "conditions": [{"parameter": "land"}]},
            {"from": "Hit", "to": "Idle", "exitTime": 1.0},
        ],
    }


def main():
    for kind, n, fn in FRAMES:
        pic = draw(fn(n), f"Harambe the gorilla, {kind} {n}; drawn from the front.")
        write(os.path.join(OUT, f"harambe-{kind}-{n}.svg"), pic.svg())
    write("assets/animators/Harambe.json", json.dumps(animator(), indent=2) + "\n")


if __name__ == "__main__":
    main()
