#!/usr/bin/env python3
"""The town's throwers and what they throw: the anvil rat, the bucket dog,
the can dog in its dustbin, the bucket man and the thrown bucket, with
their animator controllers.

    python3 tools/art/draw_throwers.py      # from the repository root

Writes assets/art/enemies/<name>/*.svg and
assets/animators/{AnvilRat,BucketDog,CanDog,BucketMan,Bucket}.json. The
anvil itself is stage 1's sprite `anvil`.
Enemies face left at scale +1 (the game mirrors them to face right).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bunny  # noqa: E402
from rig import INK, Mat, Picture, R, S, Shape, T, apply, chain, disc, fmt, ink_path, oval, write  # noqa: E402
import draw_town  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ENEMIES = os.path.join(REPO, "assets", "art", "enemies")
ANIMATORS = os.path.join(REPO, "assets", "animators")
TAU = 2 * math.pi

TIN = Mat("#B9C6CF", "#8797A3", "#A0AFBA", "#E4ECF1")
TIN_DARK = Mat("#8797A3", "#6A7986", "#788895")
WATER = Mat("#7CCBEF", "#4DB8E8", "#62C1EC", "#E6F8FF")
SUDS = Mat("#FFFFFF", "#D5E9F5", "#E8F3FA")
PINK = Mat("#F7A8B8", "#E88DA1", "#EF9AAD", "#FFD6DE")
RED = Mat("#E8413C", "#B82A2E", "#D03537", "#FF9183")
BLUSH = "#F79A9A"
NOSE_PINK = "#F27A93"


def limb(points, mat, width):
    """A limb or tail along points (a smooth line): ink, shade, then the base
    pulled up-left so the shade shows on the lower right."""
    d = "M " + " ".join(f"{fmt(x)} {fmt(y)}" for x, y in points[:1])
    if len(points) == 2:
        d += f" L {fmt(points[1][0])} {fmt(points[1][1])}"
    elif len(points) == 3:
        d += f" Q {fmt(points[1][0])} {fmt(points[1][1])} {fmt(points[2][0])} {fmt(points[2][1])}"
    else:
        d += " C " + " ".join(f"{fmt(x)} {fmt(y)}" for x, y in points[1:4])
    out = ink_path(d, width=width + 7)
    out += ink_path(d, width=width, color=mat.shade)
    k = width * 0.14
    out += f'<g transform="translate({fmt(-k)} {fmt(-k)})">{ink_path(d, width=width * 0.6, color=mat.base)}</g>'
    return out


def eye(p, rx, ry, kind="open", look=(0.0, 0.0)):
    m = T(0, 0)
    return bunny.eye(m, p[0], p[1], rx, ry, kind, look)


def brow(p, w, angle, width=2.6):
    a = math.radians(angle)
    dx, dy = math.cos(a) * w / 2, math.sin(a) * w / 2
    return ink_path(f"M {fmt(p[0] - dx)} {fmt(p[1] - dy)} L {fmt(p[0] + dx)} {fmt(p[1] + dy)}", width=width)


# ------------------------------------------------------------------ the anvil
# Drawn like stage 1's `anvil` sprite (the thrown object), so the one a
# rat carries or the skater swings is the one that flies: the same outline,
# horn to the right, the same iron.
IRON = Mat("#6F6B7A", "#4D4958", "#5E5A69", "#A29EAE")
ANVIL_PATH = ("M -36 -22 L 20 -22 Q 38 -22 38 -16 Q 24 -14 18 -8 L 10 0 L 16 12 L 24 12 L 24 22 L -24 22 "
              "L -24 12 L -16 12 L -10 0 L -20 -8 Q -34 -10 -36 -16 Z")


def anvil_shapes(m):
    return [Shape(m, IRON, path=ANVIL_PATH, center=(0, 0), size=16, light=False)]


def anvil_details(m):
    out = ink_path("M -30 -18 L 16 -18", m, width=3, color=IRON.light)
    out += ink_path("M -6 4 L 6 4", m, width=2.4, color=IRON.shade)
    return out


# ------------------------------------------------------------------ the anvil rat

RAT = Mat("#A9A3B8", "#857E96", "#978FA8", "#CFCADB")
RAT_BACK = Mat("#9A93AA", "#7A7290", "#8A829D")
RAT_BELLY = Mat("#EDE6F0", "#D2C8DC", "#DFD6E6")
BANDANA = Mat("#E8413C", "#B82A2E", "#D03537", "#FF9183")

RAT_W, RAT_H = 120, 130
RAT_FEET = 124
RAT_MID = 40   # the object's position: the body's middle, this far above the feet


def rat(carry, phase, throw=None, dead=False, walk=True):
    """carry: the anvil on his back; phase: 0..1 of the walk cycle;
    throw: None, 1 (the heave, arms high) or 2 (the follow-through)."""
    pic = Picture(RAT_W, RAT_H, (0.5, (RAT_H - RAT_FEET + RAT_MID) / RAT_H),
                  "The anvil rat, facing left: " + ("death" if dead else f"throw {throw}" if throw else
                                                   ("walking with his anvil" if carry else "walking empty-handed")))
    ph = phase * TAU
    step = math.sin(ph) if walk else 0.0
    bob = abs(math.cos(ph)) * 2.0 if walk else 0.0
    if dead:
        lean, bx, by = 0.0, 60.0, 108.0
    elif carry:
        lean, bx, by = -28.0, 64.0, 96.0 - bob
    elif throw == 1:
        lean, bx, by = -8.0, 60.0, 90.0
    elif throw == 2:
        lean, bx, by = -30.0, 58.0, 94.0
    else:
        lean, bx, by = -6.0, 62.0, 92.0 - bob
    squash = (1.25, 0.62) if dead else (1.0, 1.0)
    body = chain(T(bx, by), R(lean), S(*squash))
    head = chain(T(*apply(body, (-10, -22 if not dead else -16))), R(-lean * 0.4 + (-14 if throw == 1 else 0)))
    if dead:
        head = chain(T(bx - 26, by + 2), R(-8), S(1.0, 0.85))

    # Tail: from the rump, curling up behind him.
    root = apply(body, (16, 10))
    sw = 8 * math.sin(ph + 1.2) if walk else 0
    pic.raw(limb([root, (root[0] + 26, root[1] + 10), (root[0] + 40, root[1] - 8 + sw * 0.3),
                  (root[0] + 34, root[1] - 24 + sw)], PINK, 4.5))
    # Far leg and far ear behind.
    hip_far = apply(body, (6, 14))
    foot_far = (bx + 6 - 8 * step, RAT_FEET - 4 - max(0.0, -step) * 5)
    if dead:
        foot_far = (bx + 24, RAT_FEET - 4)
    pic.raw(limb([hip_far, foot_far], RAT_BACK, 9))
    pic.group([Shape(chain(T(*foot_far), R(-4)), PINK, ellipse=(-3, 0, 9, 4.5), light=False)])
    ear_far = chain(head, T(16, -12), R(24))
    pic.group([Shape(ear_far, RAT_BACK, ellipse=(0, 0, 9, 10), light=False)])
    pic.raw(oval(ear_far, 0.5, 1, 5, 6, PINK.shade))
    # Far arm: up to the anvil, or forward in the throw.
    sh_far = apply(body, (-4, -12))
    if carry:
        hand_far = apply(body, (4, -34))
    elif throw == 1:
        hand_far = (sh_far[0] - 16, sh_far[1] - 30)
    elif throw == 2:
        hand_far = (sh_far[0] - 24, sh_far[1] + 4)
    elif dead:
        hand_far = (sh_far[0] + 14, sh_far[1] - 2)
    else:
        hand_far = (sh_far[0] + 10 * step, sh_far[1] + 14)
    pic.raw(limb([sh_far, hand_far], RAT_BACK, 7.5))
    pic.group([Shape(T(*hand_far), PINK, ellipse=(0, 0, 4.5, 4.5), light=False)])

    # Body, belly, bandana.
    pic.group([Shape(body, RAT, ellipse=(0, 0, 20, 21))])
    pic.group([Shape(chain(body, T(-7, 4)), RAT_BELLY, ellipse=(0, 0, 11, 14), outline=False, light=False)])
    # The anvil rides on his back.
    if carry:
        am = chain(T(*apply(body, (16, -36))), R(lean * 0.5 + 8 + 3 * step), S(0.9))
        pic.group(anvil_shapes(am))
        pic.raw(anvil_details(am))
    # Near leg.
    hip = apply(body, (-6, 14))
    foot = (bx - 10 + 8 * step, RAT_FEET - 4 - max(0.0, step) * 5)
    if dead:
        foot = (bx - 6, RAT_FEET - 4)
    pic.raw(limb([hip, foot], RAT, 9.5))
    pic.group([Shape(chain(T(*foot), R(4)), PINK, ellipse=(-4, 0, 10, 4.8), light=False)])

    def near_arm():
        sh = apply(body, (-10, -10))
        if carry:
            hand = apply(body, (0, -36))
        elif throw == 1:
            hand = (sh[0] - 22, sh[1] - 28)
        elif throw == 2:
            hand = (sh[0] - 30, sh[1] + 8)
        elif dead:
            hand = (sh[0] - 20, sh[1] + 6)
        else:
            hand = (sh[0] - 10 * step, sh[1] + 14)
        pic.raw(limb([sh, hand], RAT, 8))
        pic.group([Shape(T(*hand), PINK, ellipse=(0, 0, 5, 5), light=False)])
        if throw == 1:
            pic.raw(ink_path(f"M {fmt(hand[0] - 12)} {fmt(hand[1] - 10)} Q {fmt(hand[0] - 20)} {fmt(hand[1] + 4)} {fmt(hand[0] - 14)} {fmt(hand[1] + 16)}",
                             width=2.4, color="#FFFFFF") )

    if carry:
        near_arm()
    # Head: skull, snout, near ear.
    snout = "M 4 -10 C -10 -12 -24 -6 -30 2 C -26 8 -12 10 6 8 Z"
    pic.group([Shape(head, RAT, ellipse=(4, -2, 16, 14)),
               Shape(head, RAT, path=snout, center=(-10, 0), size=8, light=False)])
    ear = chain(head, T(9, -15), R(10))
    pic.group([Shape(ear, RAT, ellipse=(0, 0, 10, 11), light=False)])
    pic.raw(oval(ear, 0.5, 1.5, 6, 7, PINK.base))
    # Bandana round the neck.
    neck = chain(T(*apply(body, (-6, -18))), R(lean * 0.5))
    pic.group([Shape(neck, BANDANA, path="M -14 -2 C -4 4 8 4 14 -3 L 14 4 C 6 11 -6 11 -14 5 Z", center=(0, 3), size=4, light=False),
               Shape(chain(neck, T(12, 2), R(30 + 10 * math.sin(ph))), BANDANA, path="M 0 -3 L 13 -6 L 9 2 L 13 8 L 0 4 Z",
                     center=(6, 1), size=3, light=False)])
    face = ""
    nose = apply(head, (-30, 1))
    face += disc(nose, 4.2, NOSE_PINK, INK, 2.2)
    face += disc((nose[0] - 1.2, nose[1] - 1.4), 1.2, "#FFFFFF")
    # Buck teeth under the snout.
    tp = apply(head, (-20, 8))
    face += (f'<path d="M {fmt(tp[0] - 3)} {fmt(tp[1] - 1)} L {fmt(tp[0] + 4)} {fmt(tp[1] - 1)} L {fmt(tp[0] + 3.5)} {fmt(tp[1] + 6)} '
             f'L {fmt(tp[0] - 2.5)} {fmt(tp[1] + 6)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>')
    face += ink_path(f"M {fmt(tp[0] + 0.5)} {fmt(tp[1] - 0.5)} L {fmt(tp[0] + 0.5)} {fmt(tp[1] + 5.5)}", width=1.4)
    mouth = apply(head, (-12, 7))
    face += ink_path(f"M {fmt(tp[0] - 6)} {fmt(tp[1] - 2)} Q {fmt(mouth[0])} {fmt(mouth[1] + 3)} {fmt(mouth[0] + 6)} {fmt(mouth[1] - 2)}", width=2.2)
    # Whiskers.
    wp = apply(head, (-22, 2))
    for dy, dx in ((-4, -10), (1, -12)):
        face += ink_path(f"M {fmt(wp[0])} {fmt(wp[1])} L {fmt(wp[0] + dx)} {fmt(wp[1] + dy)}", width=1.6)
    e1, e2 = apply(head, (-10, -5)), apply(head, (2, -6))
    if dead:
        face += eye(e1, 3.6, 3.6, "x") + eye(e2, 3.6, 3.6, "x")
    else:
        kind = "open"
        look = (-1.0, 0.5 if carry else 0.0)
        face += eye(e1, 3.4, 4.6, kind, look) + eye(e2, 3.0, 4.2, kind, look)
        if carry or throw:
            face += brow(apply(head, (-11, -12)), 9, 18) + brow(apply(head, (3, -13)), 8, -14)
            if carry:
                sweat = apply(head, (-20, -12))
                face += (f'<path d="M {fmt(sweat[0])} {fmt(sweat[1] - 5)} Q {fmt(sweat[0] + 4)} {fmt(sweat[1] + 1)} {fmt(sweat[0])} {fmt(sweat[1] + 3)} '
                         f'Q {fmt(sweat[0] - 4)} {fmt(sweat[1] + 1)} {fmt(sweat[0])} {fmt(sweat[1] - 5)} Z" fill="#BFE8FA" stroke="{INK}" stroke-width="1.6"/>')
        else:
            face += brow(apply(head, (-11, -12)), 8, 8) + brow(apply(head, (3, -13)), 7, -4)
    face += oval(head, -2, 4, 4, 2.5, BLUSH, opacity=0.6)
    pic.raw(face)
    if not carry:
        near_arm()
    return pic


# ------------------------------------------------------------------ dogs

DOG = Mat("#D9A066", "#B87A45", "#C88D55", "#F2C993")
DOG_BACK = Mat("#C99058", "#A76C3C", "#B87E4A")
DOG_EAR = Mat("#8A5A36", "#6A4228", "#7A4E2F")
DOG_MUZZLE = Mat("#FFF1DC", "#EED3A6", "#F6E2C2")
CAP = Mat("#4C8FD6", "#336DB0", "#3F7EC3", "#8DBDF0")
TONGUE = "#F27A86"

DOG_W, DOG_H = 116, 112
DOG_FEET = 108
DOG_MID = 38


def bucket_shapes(m, water=True):
    """A tin bucket, its mouth up, in local coords about its middle
    (36 wide at the rim, 34 tall)."""
    out = [Shape(m, TIN, path="M -18 -15 L 18 -15 L 14 17 L -14 17 Z", center=(0, 0), size=15, light=False)]
    return out


def bucket_details(m, water=True, handle=True):
    out = ink_path("M -15.5 -3 L 15.5 -3", m, width=2.2) + ink_path("M -14.5 8 L 14.5 8", m, width=2.2)
    out += ink_path("M -12 -10 L -11 12", m, width=3, color=TIN.light)
    rim = oval(m, 0, -15, 19, 4.5, TIN.shade, stroke=INK, width=2.6)
    if water:
        rim += oval(m, 0, -14.4, 15.5, 2.8, WATER.base)
    if handle:
        rim = ink_path("M -17 -14 Q 0 -40 17 -14", m, width=5.5) + ink_path("M -17 -14 Q 0 -40 17 -14", m, width=2.2, color=TIN.shade) + rim
    return out + rim


def dog_head(pic, head, mood, ear_swing=0.0, cap=True):
    """A floppy-eared dog's head facing left, in head space about its middle."""
    far_ear = chain(head, T(15, -9), R(-24 + ear_swing))
    pic.group([Shape(far_ear, DOG_EAR, path="M -4 -4 C 6 -6 12 4 10 16 C 8 22 2 22 0 16 Z", center=(4, 8), size=6, light=False)])
    pic.group([Shape(head, DOG, ellipse=(2, 0, 17, 15)),
               Shape(head, DOG_MUZZLE, path="M -6 -4 C -16 -6 -26 -2 -27 5 C -26 12 -14 14 -4 10 Z", center=(-14, 4), size=7, light=False)])
    face = ""
    nose = apply(head, (-26, 0))
    face += oval(T(0, 0), nose[0], nose[1], 5.2, 4.2, INK)
    face += disc((nose[0] - 1.8, nose[1] - 1.5), 1.4, "#FFFFFF")
    e1, e2 = apply(head, (-8, -6)), apply(head, (4, -6.5))
    if mood == "dead":
        face += eye(e1, 3.6, 3.6, "x") + eye(e2, 3.6, 3.6, "x")
        face += ink_path(f"M {fmt(nose[0] + 6)} {fmt(nose[1] + 9)} Q {fmt(nose[0] + 12)} {fmt(nose[1] + 5)} {fmt(nose[0] + 18)} {fmt(nose[1] + 9)}", width=2.2)
    else:
        kind = "happy" if mood == "rest" else "open"
        face += eye(e1, 3.4, 4.4, kind, (-0.8, 0)) + eye(e2, 3.0, 4.0, kind, (-0.8, 0))
        if mood == "throw":
            face += brow(apply(head, (-9, -13)), 8, 20) + brow(apply(head, (4, -13.5)), 7, -16)
        mouth = apply(head, (-16, 7))
        if mood in ("throw", "rest"):
            face += (f'<path d="M {fmt(mouth[0] - 6)} {fmt(mouth[1] - 1)} Q {fmt(mouth[0])} {fmt(mouth[1] + 9)} {fmt(mouth[0] + 7)} {fmt(mouth[1] - 2)} Z" '
                     f'fill="{INK}" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>')
            face += oval(T(0, 0), mouth[0] + 1, mouth[1] + 4, 3.5, 2.6, TONGUE)
        else:
            face += ink_path(f"M {fmt(mouth[0] - 6)} {fmt(mouth[1] - 1)} Q {fmt(mouth[0])} {fmt(mouth[1] + 5)} {fmt(mouth[0] + 6)} {fmt(mouth[1] - 1)}", width=2.2)
    face += oval(head, 8, 5, 4, 2.5, BLUSH, opacity=0.55)
    pic.raw(face)
    if cap:
        cm = chain(head, T(2, -13), R(8))
        pic.group([Shape(cm, CAP, path="M -14 2 C -14 -10 14 -12 15 1 Z", center=(0, -4), size=7, light=False),
                   Shape(cm, CAP, path="M 12 -1 L 28 2 L 26 6 L 12 4 Z", center=(18, 2), size=2.5, light=False, shading=False)])
        pic.raw(oval(cm, -5, -5, 4, 2, CAP.light, opacity=0.8))
    near_ear = chain(head, T(8, -9), R(14 + ear_swing))
    pic.group([Shape(near_ear, DOG_EAR, path="M -4 -4 C 6 -6 12 4 10 18 C 8 24 2 24 0 18 Z", center=(4, 8), size=6, light=False)])


def bucket_dog(state, i):
    """state: idle (holding a full bucket), throw, rest, death."""
    pic = Picture(DOG_W, DOG_H, (0.5, (DOG_H - DOG_FEET + DOG_MID) / DOG_H), f"The bucket dog, facing left: {state} {i}")
    wag = math.sin(i * math.pi) if state != "death" else 0
    dead = state == "death"
    bx, by = 62.0, 80.0 + (14 if dead else 0) + (1.5 if state == "idle" and i else 0)
    lean = {"idle": -4.0, "throw": -18.0 - 8 * i, "rest": 2.0, "death": 0.0}[state]
    body = chain(T(bx, by), R(lean), S(*((1.25, 0.7) if dead else (1.0, 1.0))))
    # Tail and far legs.
    root = apply(body, (18, 0))
    pic.raw(limb([root, (root[0] + 12, root[1] - 6 + 4 * wag), (root[0] + 16 + 4 * wag, root[1] - 20 + 2 * wag)], DOG, 6))
    for hx, fx in ((10, 12), (-8, -6)):
        hip = apply(body, (hx, 14))
        foot = (bx + fx + (8 if dead else 0), DOG_FEET - 4)
        pic.raw(limb([hip, foot], DOG_BACK, 9))
        pic.group([Shape(T(*foot), DOG_BACK, ellipse=(-3, 0, 8.5, 4.5), light=False)])
    sh_far = apply(body, (-6, -12))
    if state == "idle":
        hand_far = apply(body, (-20, 6))
    elif state == "throw":
        hand_far = (sh_far[0] - 26, sh_far[1] - 12 + 18 * i)
    elif state == "rest":
        hand_far = (sh_far[0] - 4, sh_far[1] + 16)
    else:
        hand_far = (sh_far[0] + 16, sh_far[1] + 2)
    pic.raw(limb([sh_far, hand_far], DOG_BACK, 7.5))
    pic.group([Shape(T(*hand_far), DOG_BACK, ellipse=(0, 0, 5, 5), light=False)])
    pic.group([Shape(body, DOG, ellipse=(0, 0, 20, 19)),
               Shape(chain(body, T(-8, 4)), DOG_MUZZLE, ellipse=(0, 0, 10, 13), outline=False, light=False)])
    # Brown patch on the back.
    pic.raw(oval(body, 10, -8, 8, 6, DOG_EAR.base, opacity=0.85))
    head = chain(T(*apply(body, (-10, -24))), R(-lean * 0.3 + (8 if state == "rest" else 0)))
    if dead:
        head = chain(T(bx - 28, by + 2), R(-6), S(1, 0.85))
    dog_head(pic, head, {"idle": "idle", "throw": "throw", "rest": "rest", "death": "dead"}[state],
             ear_swing=6 * wag if not dead else 30)
    if state == "idle":
        bm = chain(T(*apply(body, (-22, 10))), R(4 * wag))
        pic.group(bucket_shapes(bm))
        pic.raw(bucket_details(bm, handle=True))
    sh = apply(body, (-12, -10))
    if state == "idle":
        hand = apply(body, (-30, 0))
    elif state == "throw":
        hand = (sh[0] - 30, sh[1] - 16 + 22 * i)
    elif state == "rest":
        hand = (sh[0] - 8, sh[1] + 15)
    else:
        hand = (sh[0] - 18, sh[1] + 6)
    pic.raw(limb([sh, hand], DOG, 8))
    pic.group([Shape(T(*hand), DOG, ellipse=(0, 0, 5.5, 5.5), light=False)])
    if state == "throw" and i == 0:
        # A whoosh where the bucket went.
        pic.raw(ink_path(f"M {fmt(hand[0] - 8)} {fmt(hand[1] - 14)} Q {fmt(hand[0] - 18)} {fmt(hand[1] - 2)} {fmt(hand[0] - 10)} {fmt(hand[1] + 10)}",
                         width=2.6, color="#FFFFFF"))
    return pic


# The can dog: a terrier in the dustbin.
TERRIER = Mat("#FFF6E6", "#E6D2B4", "#F2E4CC", "#FFFFFF")
TERRIER_PATCH = "#C98B55"
CAN_W, CAN_H = 100, 160
CAN_BOTTOM = 156
# The object's position is the middle of the bin, so the dog sprite and a
# town-bin prop placed at the same point draw the same bin.
CAN_MID = 41


def can_dog(pose):
    """pose 0: up in the bin, lid on his head; 1: stretched tall, throwing;
    2: ducked, peeking under the lid; 'death'."""
    pic = Picture(CAN_W, CAN_H, (0.5, (CAN_H - CAN_BOTTOM + CAN_MID) / CAN_H),
                  {0: "The can dog up in his bin (CanDog_0)", 1: "The can dog throwing (CanDog_1)",
                   2: "The can dog ducked under his lid (CanDog_2)", "death": "The can dog knocked flat"}[pose])
    cx = CAN_W / 2
    rim = CAN_BOTTOM - 60 - 4
    rise = {0: 22, 1: 46, 2: 4, "death": 6}[pose]
    body = chain(T(cx + 2, rim - rise + (30 if pose == 1 else 22)), R({0: -4, 1: -12, 2: 0, "death": 0}[pose]))
    head = chain(T(*apply(body, (-4, -24))), R({0: 0, 1: -10, 2: 0, "death": -10}[pose]))
    if pose == 2:
        head = chain(T(cx - 2, rim - 8), S(0.95))
    # Far arm behind the body.
    if pose == 1:
        sh = apply(body, (4, -12))
        pic.raw(limb([sh, (sh[0] + 14, sh[1] - 8)], TERRIER, 7))
    if pose != 2:
        pic.group([Shape(body, TERRIER, ellipse=(0, 0, 18, 20))])
        pic.raw(oval(body, 8, -6, 7, 6, TERRIER_PATCH, opacity=0.9))
    # Head: pointed ears up, a patch over one eye.
    if pose in (0, 1):
        for ex, rot, mat in ((9, 22, TERRIER), (-7, -14, TERRIER)):
            em = chain(head, T(ex, -12), R(rot))
            pic.group([Shape(em, mat, path="M -6 2 L 0 -14 L 7 2 Z", center=(0, -3), size=4, light=False)])
            pic.raw(oval(em, 0, -2, 2.5, 5, PINK.base))
    pic.group([Shape(head, TERRIER, ellipse=(0, 0, 16, 14)),
               Shape(head, TERRIER, path="M -4 -2 C -14 -4 -22 0 -23 6 C -21 11 -10 12 -2 9 Z", center=(-12, 4), size=6, light=False)])
    face = oval(head, 5, -4, 7, 6.5, TERRIER_PATCH, opacity=0.9)
    nose = apply(head, (-22, 3))
    face += oval(T(0, 0), nose[0], nose[1], 4.5, 3.6, INK) + disc((nose[0] - 1.4, nose[1] - 1.3), 1.2, "#FFFFFF")
    e1, e2 = apply(head, (-8, -3)), apply(head, (4, -4))
    if pose == "death":
        face += eye(e1, 3.4, 3.4, "x") + eye(e2, 3.4, 3.4, "x")
    else:
        face += eye(e1, 3.2, 4.2, "open", (-0.8, 0.4 if pose == 2 else 0)) + eye(e2, 2.9, 3.9, "open", (-0.8, 0.4 if pose == 2 else 0))
        if pose == 1:
            face += brow(apply(head, (-9, -10)), 7, 20) + brow(apply(head, (4, -11)), 6, -16)
        if pose != 2:
            mouth = apply(head, (-13, 8))
            face += (f'<path d="M {fmt(mouth[0] - 5)} {fmt(mouth[1] - 1)} Q {fmt(mouth[0])} {fmt(mouth[1] + 7)} {fmt(mouth[0] + 6)} {fmt(mouth[1] - 1)} Z" '
                     f'fill="{INK}" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>') if pose == 1 else \
                ink_path(f"M {fmt(mouth[0] - 5)} {fmt(mouth[1] - 1)} Q {fmt(mouth[0])} {fmt(mouth[1] + 4)} {fmt(mouth[0] + 5)} {fmt(mouth[1] - 1)}", width=2.1)
    pic.raw(face)
    # The bin in front of the dog, the same drawing as the town-bin prop.
    pic.raw(draw_town.dustbin(cx, CAN_BOTTOM, closed=False))
    # Paws on the rim, the lid worn as a hat (or lifted, or knocked off).
    if pose in (0, 2):
        for px in (cx - 14, cx + 8):
            pic.group([Shape(T(px, rim - 2), TERRIER, ellipse=(0, 0, 6.5, 5), light=False)])
    if pose == 0:
        pic.raw(draw_town.lid(cx + 4, rim - rise - 14, rot=-14))
    elif pose == 2:
        pic.raw(draw_town.lid(cx + 4, rim - 19, rot=-10))
    elif pose == 1:
        sh = apply(body, (-8, -10))
        hand = (sh[0] - 12, sh[1] - 26)
        pic.raw(limb([sh, hand], TERRIER, 7.5))
        pic.group([Shape(T(*hand), TERRIER, ellipse=(0, 0, 5.5, 5.5), light=False)])
        pic.raw(ink_path(f"M {fmt(hand[0] - 6)} {fmt(hand[1] - 14)} Q {fmt(hand[0] - 16)} {fmt(hand[1] - 4)} {fmt(hand[0] - 12)} {fmt(hand[1] + 8)}",
                         width=2.4, color="#FFFFFF"))
        pic.raw(draw_town.lid(cx + 14, rim - rise - 16, rot=24))
    else:
        pic.raw(draw_town.lid(cx + 22, rim + 2, rot=60))
        for sx, sy in ((cx - 20, rim - 36), (cx + 6, rim - 42)):
            pic.raw(f'<path d="{bunny.star(sx, sy, 6)}" fill="#FFD23F" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    return pic


# ------------------------------------------------------------------ the bucket man

PIG = Mat("#F9B8C4", "#E8919F", "#F2A5B2", "#FFE0E6")
OVERALLS = Mat("#4C8FD6", "#336DB0", "#3F7EC3", "#8DBDF0")
SHIRT = Mat("#FFD23F", "#E8A317", "#F4BA2A", "#FFF1A8")
BOOT = Mat("#5A3A24", "#3F2817", "#4C301D")
SNOUT = Mat("#F49AAC", "#DD7A8E", "#E88A9D", "#FFD0DA")
MAN_W, MAN_H = 124, 124
MAN_FEET = 120
MAN_MID = 44


def bucket_man(i, dead=False):
    pic = Picture(MAN_W, MAN_H, (0.5, (MAN_H - MAN_FEET + MAN_MID) / MAN_H),
                  "The bucket man, facing left: " + ("death" if dead else f"walk {i + 1} of 4"))
    ph = i / 4 * TAU
    step = math.sin(ph) if not dead else 0
    bob = abs(math.cos(ph)) * 2.5 if not dead else 0
    bx, by = 64.0, 80.0 - bob + (20 if dead else 0)
    body = chain(T(bx, by), S(*((1.2, 0.72) if dead else (1, 1))))
    # Far leg, far arm (holding the bucket of suds on his hip).
    hip_far = apply(body, (8, 18))
    foot_far = (bx + 8 - 9 * step, MAN_FEET - 5 - max(0.0, -step) * 5)
    if dead:
        foot_far = (bx + 26, MAN_FEET - 5)
    pic.raw(limb([hip_far, foot_far], Mat("#3F7EC3", "#2C5E9A"), 10))
    pic.group([Shape(T(*foot_far), BOOT, ellipse=(-4, 0, 10, 5.5), light=False)])
    # Round body in overalls over a yellow shirt.
    pic.group([Shape(body, SHIRT, ellipse=(0, 0, 24, 25))])
    pic.group([Shape(body, OVERALLS, path="M -22 -2 L 22 -2 C 24 14 14 26 0 26 C -14 26 -24 14 -22 -2 Z", center=(0, 10), size=14, outline=False),
               Shape(body, OVERALLS, path="M -12 -16 L 10 -16 L 10 -2 L -12 -2 Z", center=(0, -8), size=8, outline=False, light=False)])
    pic.raw(ink_path("M -22 -2 L 22 -2", body, width=2.2) + ink_path("M -12 -16 L -12 -2 M 10 -16 L 10 -2 M -12 -16 L 10 -16", body, width=2.2))
    pic.raw(ink_path("M -10 -16 L -16 -24 M 8 -16 L 14 -24", body, width=4.5, color=OVERALLS.shade))
    for p in ((-8, -12), (6, -12)):
        q = apply(body, p)
        pic.raw(disc(q, 2.4, "#FFD23F", INK, 1.6))
    hip = apply(body, (-8, 18))
    foot = (bx - 10 + 9 * step, MAN_FEET - 5 - max(0.0, step) * 5)
    if dead:
        foot = (bx - 4, MAN_FEET - 5)
    pic.raw(limb([hip, foot], OVERALLS, 10.5))
    pic.group([Shape(T(*foot), BOOT, ellipse=(-5, 0, 11, 6), light=False)])
    # The pig's head: round, snout forward, little ears, a flat cap.
    head = chain(T(*apply(body, (-8, -36))), R(-3 * step))
    if dead:
        head = chain(T(bx - 30, by + 4), R(-8), S(1, 0.85))
    far_ear = chain(head, T(10, -15), R(28))
    pic.group([Shape(far_ear, PIG, path="M -6 2 L 2 -10 L 7 3 Z", center=(1, -1), size=4, light=False)])
    pic.group([Shape(head, PIG, ellipse=(0, 0, 19, 17))])
    near_ear = chain(head, T(15, -13), R(40))
    pic.group([Shape(near_ear, PIG, path="M -6 3 L 0 -11 L 7 2 Z", center=(0, -1), size=4, light=False)])
    pic.raw(oval(near_ear, 0.3, -1.5, 2.2, 4.5, PIG.shade))
    sn = chain(head, T(-19, 3))
    pic.group([Shape(sn, SNOUT, ellipse=(0, 0, 7, 8.5), light=False)])
    face = oval(sn, -1, -2, 1.6, 2.6, "#C26A7C") + oval(sn, -1, 3, 1.6, 2.6, "#C26A7C")
    e1, e2 = apply(head, (-7, -4)), apply(head, (5, -5))
    if dead:
        face += eye(e1, 3.5, 3.5, "x") + eye(e2, 3.5, 3.5, "x")
    else:
        face += eye(e1, 3.2, 4.3, "open", (-0.6, 0)) + eye(e2, 2.9, 4.0, "open", (-0.6, 0))
    m = apply(head, (-8, 9))
    face += ink_path(f"M {fmt(m[0] - 5)} {fmt(m[1])} Q {fmt(m[0])} {fmt(m[1] + 4)} {fmt(m[0] + 6)} {fmt(m[1] - 1)}", width=2.1)
    face += oval(head, 4, 6, 4.5, 2.8, "#F27A93", opacity=0.5)
    pic.raw(face)
    cm = chain(head, T(2, -14), R(-6))
    pic.group([Shape(cm, Mat("#6E7F5A", "#536345", "#61714F", "#98A885"), path="M -18 3 C -18 -10 16 -12 18 3 Z", center=(0, -3), size=8, light=False),
               Shape(cm, Mat("#6E7F5A", "#536345"), path="M -16 1 L -30 5 L -28 9 L -14 6 Z", center=(-22, 5), size=2.5, light=False, shading=False)])
    # The near arm carries the bucket of suds in front; bubbles rise from it.
    sh = apply(body, (-14, -12))
    bucket_at = (sh[0] - 14 + (0 if dead else 2 * step), sh[1] + 26)
    if dead:
        bucket_at = (bx + 34, MAN_FEET - 16)
    hand = (bucket_at[0] + 2, bucket_at[1] - 20)
    bm = chain(T(*bucket_at), S(0.9), R(4 * step if not dead else 70))
    pic.group(bucket_shapes(bm))
    pic.raw(bucket_details(bm, water=False))
    if not dead:
        foam = [Shape(chain(bm, T(x, -16)), SUDS, ellipse=(0, 0, r, r * 0.8), light=False) for x, r in ((-9, 7), (0, 8.5), (9, 6.5))]
        pic.group(foam)
        for bxx, byy, r in ((-16 + 2 * math.sin(ph), -30, 4.5), (-24, -44 - 3 * math.cos(ph), 3.2)):
            q = apply(bm, (bxx, byy))
            pic.raw(disc(q, r, "#E6F8FF", "#7CC3E6", 2) + disc((q[0] - r * 0.35, q[1] - r * 0.35), r * 0.3, "#FFFFFF"))
        pic.raw(limb([sh, hand], SHIRT, 8))
        pic.group([Shape(T(*hand), PIG, ellipse=(0, 0, 5.5, 5.5), light=False)])
    else:
        pic.raw(limb([sh, (sh[0] - 18, sh[1] + 8)], SHIRT, 8))
    return pic


# ------------------------------------------------------------------ the thrown bucket

def thrown_bucket(i):
    pic = Picture(64, 64, comment=f"A thrown bucket, tumbling: {i + 1} of 4")
    m = chain(T(32, 32), R(-90 * i), S(0.95))
    pic.group(bucket_shapes(m))
    pic.raw(bucket_details(m, water=False))
    # Drops flung from it, trailing behind (to the right, as it flies left).
    for dx, dy, r in ((22, -14, 3.4), (26, -3, 2.4)):
        pic.raw(disc((32 + dx, 32 + dy), r, WATER.base, INK, 1.8))
    return pic


# ------------------------------------------------------------------ controllers

def controller(params, states, default, transitions):
    return {"parameters": params, "states": states, "defaultState": default, "transitions": transitions}


def death_state(first):
    return {"name": "EnemyDeath", "frames": [first, "fx-poof-1", "fx-poof-2", "fx-poof-3"], "frameRate": 12, "loop": False}


def save_controller(name, data):
    path = os.path.join(ANIMATORS, name + ".json")
    with open(path, "w") as f:
        f.write(json_compact(data))


def json_compact(data):
    """The controllers' house layout: one parameter, state or transition a line."""
    lines = ["{"]
    keys = list(data.keys())
    for k in keys:
        v = data[k]
        if isinstance(v, list):
            lines.append(f'  "{k}": [')
            lines.append(",\n".join("    " + json.dumps(x) for x in v))
            lines.append("  ]" + ("," if k != keys[-1] else ""))
        else:
            lines.append(f'  "{k}": {json.dumps(v)}' + ("," if k != keys[-1] else ""))
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    out = lambda folder, name, pic: write(os.path.join(ENEMIES, folder, name + ".svg"), pic.svg())
    for i in range(4):
        out("anvil-rat", f"anvil-rat-walk-{i + 1}", rat(True, i / 4))
        out("anvil-rat", f"anvil-rat-empty-{i + 1}", rat(False, i / 4))
    for i in (1, 2):
        out("anvil-rat", f"anvil-rat-throw-{i}", rat(False, 0, throw=i, walk=False))
    out("anvil-rat", "anvil-rat-death-1", rat(False, 0, dead=True, walk=False))
    save_controller("AnvilRat", controller(
        [{"name": "throw", "type": "trigger"}, {"name": "death", "type": "trigger"}],
        [{"name": "Walk", "frames": [f"anvil-rat-walk-{i}" for i in range(1, 5)], "frameRate": 6},
         {"name": "Throw", "frames": ["anvil-rat-throw-1", "anvil-rat-throw-2"], "frameRate": 8, "loop": False},
         {"name": "WalkEmpty", "frames": [f"anvil-rat-empty-{i}" for i in range(1, 5)], "frameRate": 8},
         death_state("anvil-rat-death-1")],
        "Walk",
        [{"from": "*", "to": "EnemyDeath", "conditions": [{"parameter": "death"}]},
         {"from": "Walk", "to": "Throw", "conditions": [{"parameter": "throw"}]},
         {"from": "Throw", "to": "WalkEmpty", "exitTime": 1.0}]))

    for st, n in (("idle", 2), ("throw", 2), ("rest", 2)):
        for i in range(n):
            out("bucket-dog", f"bucket-dog-{st}-{i + 1}", bucket_dog(st, i))
    out("bucket-dog", "bucket-dog-death-1", bucket_dog("death", 0))
    save_controller("BucketDog", controller(
        [{"name": "throwing", "type": "bool"}, {"name": "death", "type": "trigger"}],
        [{"name": "DogIdle", "frames": ["bucket-dog-idle-1", "bucket-dog-idle-2"], "frameRate": 5},
         {"name": "DogThrow", "frames": ["bucket-dog-throw-1", "bucket-dog-throw-2"], "frameRate": 8, "loop": False},
         {"name": "DogRest", "frames": ["bucket-dog-rest-1", "bucket-dog-rest-2"], "frameRate": 5},
         death_state("bucket-dog-death-1")],
        "DogIdle",
        [{"from": "*", "to": "EnemyDeath", "conditions": [{"parameter": "death"}]},
         {"from": "DogIdle", "to": "DogThrow", "conditions": [{"parameter": "throwing"}]},
         {"from": "DogRest", "to": "DogThrow", "conditions": [{"parameter": "throwing"}]},
         {"from": "DogThrow", "to": "DogRest", "conditions": [{"parameter": "throwing", "mode": "false"}]}]))

    for p in (0, 1, 2):
        out("can-dog", f"CanDog_{p}", can_dog(p))
    out("can-dog", "can-dog-death-1", can_dog("death"))
    save_controller("CanDog", controller(
        [{"name": "throwing", "type": "bool"}, {"name": "death", "type": "trigger"}],
        [{"name": "CandogIdle", "frames": ["CanDog_0"]},
         {"name": "CandogThrow", "frames": ["CanDog_1"]},
         {"name": "CandogDuck", "frames": ["CanDog_2"], "frameRate": 4, "loop": False},
         death_state("can-dog-death-1")],
        "CandogIdle",
        [{"from": "*", "to": "EnemyDeath", "conditions": [{"parameter": "death"}]},
         {"from": "CandogIdle", "to": "CandogThrow", "conditions": [{"parameter": "throwing"}]},
         {"from": "CandogThrow", "to": "CandogDuck", "conditions": [{"parameter": "throwing", "mode": "false"}]},
         {"from": "CandogDuck", "to": "CandogThrow", "conditions": [{"parameter": "throwing"}]},
         {"from": "CandogDuck", "to": "CandogIdle", "exitTime": 1.0}]))

    for i in range(4):
        out("bucket-man", f"bucket-man-walk-{i + 1}", bucket_man(i))
    out("bucket-man", "bucket-man-death-1", bucket_man(0, dead=True))
    save_controller("BucketMan", controller(
        [{"name": "death", "type": "trigger"}],
        [{"name": "Walk", "frames": [f"bucket-man-walk-{i}" for i in range(1, 5)], "frameRate": 6},
         death_state("bucket-man-death-1")],
        "Walk",
        [{"from": "*", "to": "EnemyDeath", "conditions": [{"parameter": "death"}]}]))

    for i in range(4):
        out("bucket", f"bucket-spin-{i + 1}", thrown_bucket(i))
    save_controller("Bucket", controller(
        [],
        [{"name": "Spin", "frames": [f"bucket-spin-{i}" for i in range(1, 5)], "frameRate": 14}],
        "Spin", []))


if __name__ == "__main__":
    main()
