"""The captain, the walrus pirate who ends stage 1:
python3 tools/art/draw_captain.py. Writes assets/art/bosses/captain/*.svg
and the TheCaptain animator controller.

He faces LEFT at scale +1 (the fight turns him with his walking direction).
Every frame has the same canvas; the pivot is the middle of his box.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import (INK, BOSS, Picture, T, R, S, chain, apply, fmt, ink_path, disc, rrect, poly, ell, pth,  # noqa: E402
                 spiral_eye, x_eye, stars_ring, sparkle, save, frames, animator, trig, boolean, state, go, when, GOLD)
from rig import Mat, mstr  # noqa: E402

DIR = "bosses/captain"
TAU = 2 * math.pi
W, H = 240, 260
HIP = (120.0, 216.0)
PIVOT = (0.5, 93 / H)      # the middle of his box: 1.3 wide, 1.7 high, its bottom at his soles

SKIN = Mat("#B98A6A", "#94684E", "#A8795C", "#D8B092")
PAD = Mat("#EBCDAE", "#CDA683", "#DDBA98", "#FFF0DC")
TUSK = Mat("#FFF6E6", "#E6D2B0", "#F2E4CC")
COAT = Mat("#D8393A", "#A8262F", "#C02F35", "#FF7A72")
SHIRT = Mat("#FFF1D6", "#E6CFA6", "#F3E0BE")
HAT = Mat("#3F3A5E", "#2B2744", "#353052", "#67618C")
PANTS = Mat("#4A4568", "#34304C", "#3F3A5A")
BOOT = Mat("#5A3A28", "#3E271B", "#4C3122", "#84604A")
MOUTH = "#7A2A2A"
TONGUE = "#F27A93"


def pose(**kw):
    p = dict(bob=0.0, tilt=0.0, squash=(1.0, 1.0), head_rot=0.0, head_dy=0.0,
             feet=((-24, 0, 0), (22, 0, 0)),      # (dx, lift, toe angle) near, far
             arm_near=30.0, arm_far=-20.0, hand_near="fist", eyes="angry", mouth="grim",
             hat=(0.0, 0.0, 0.0), stars=None, extras=())
    p.update(kw)
    return p


def captain(p, comment):
    pic = Picture(W, H, PIVOT, f"The captain, facing left: {comment}.", BOSS)
    sx, sy = p["squash"]
    B = chain(T(HIP[0], HIP[1] + p["bob"]), R(p["tilt"]), S(sx, sy))
    Hd = chain(B, T(-14, -98 + p["head_dy"]), R(p["head_rot"]))

    def arm(shoulder, angle, mat_arm, hand=True):
        m = chain(B, T(*shoulder), R(angle))
        out = [pth(m, rrect(-12, -4, 24, 50, 12), mat_arm, (0, 20), 11, light=False)]
        if hand:
            out.append(ell(chain(m, T(0, 48)), 0, 0, 14, 13, SKIN, light=False))
        return out

    # Far arm and far leg behind the coat.
    pic.group(arm((44, -68), p["arm_far"], COAT))
    legs = []
    for k, (dx, lift, toe) in enumerate(p["feet"]):
        hip = (-20 if k == 0 else 22, -6)
        foot = (hip[0] + dx * 0.4, 26 - lift)
        legs.append(pth(B, poly([(hip[0] - 13, hip[1]), (hip[0] + 13, hip[1]), (foot[0] + 11, foot[1]), (foot[0] - 11, foot[1])]),
                        PANTS, (hip[0], 10), 10, light=False))
        legs.append(pth(chain(B, T(foot[0] - 5, foot[1] + 4), R(toe)), "M -20 4 Q -22 -10 -6 -10 L 12 -10 Q 18 -4 16 6 Z",
                        BOOT, (-2, -2), 9, light_at=(-12, -5), light_size=3))
    pic.group(legs[2:] + legs[3:])  # far leg
    pic.group(legs[:2])             # near leg
    # Coat with its tails, the shirt front, the belt.
    pic.group([pth(B, "M 34 -20 Q 62 -6 66 16 L 40 12 Z", COAT, (50, 0), 10, light=False),
               ell(B, 2, -38, 62, 54, COAT, light_at=(-30, -70), light_size=8)])
    pic.group([ell(B, -26, -40, 25, 36, SHIRT, light=False)], BOSS * 0.7)
    bt = mstr(B)
    pic.raw(f'<g transform="{bt}">'
            + f'<path d="M -55 -18 Q 2 -6 58 -18 L 56 -4 Q 2 8 -52 -4 Z" fill="{BOOT.base}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            + f'<rect x="-40" y="-21" width="22" height="20" rx="4" fill="{GOLD.base}" stroke="{INK}" stroke-width="3"/>'
            + f'<rect x="-34" y="-15" width="10" height="8" rx="2" fill="{BOOT.base}"/>'
            + "".join(disc((x, y), 4.5, GOLD.base, INK, 2.4) for x, y in ((4, -66), (8, -46), (10, -28)))
            + ink_path("M -2 -88 Q -8 -60 -4 -20", width=3, color=COAT.shade)
            + "</g>")
    # Head: the walrus's dome, tusks, whisker pads, nose, eyes.
    tusk_len = 34 if p["mouth"] != "laugh" else 30
    pic.group([ell(Hd, 0, 0, 48, 40, SKIN, light_at=(-14, -24), light_size=7)])
    mouth = p["mouth"]
    ht = mstr(Hd)
    if mouth in ("open", "laugh", "yell", "ko"):
        my, mr = (38, 14) if mouth != "laugh" else (36, 16)
        pic.raw(f'<g transform="{ht}"><ellipse cx="-16" cy="{my}" rx="{mr}" ry="{mr * 0.8}" fill="{MOUTH}" stroke="{INK}" stroke-width="3"/>'
                f'<ellipse cx="-14" cy="{my + mr * 0.35}" rx="{mr * 0.6}" ry="{mr * 0.35}" fill="{TONGUE}"/></g>')
    tusks = [pth(Hd, f"M -38 22 Q -42 {22 + tusk_len * 0.6} -34 {22 + tusk_len} Q -30 {22 + tusk_len * 0.5} -28 24 Z", TUSK, (-34, 40), 4, light=False),
             pth(Hd, f"M -12 26 Q -14 {26 + tusk_len * 0.6} -6 {26 + tusk_len} Q -2 {26 + tusk_len * 0.5} -2 26 Z", TUSK, (-7, 44), 4, light=False)]
    pic.group(tusks, BOSS * 0.7)
    pic.group([ell(Hd, -30, 14, 19, 14, PAD, light=False), ell(Hd, -6, 17, 19, 14, PAD, light=False)], BOSS * 0.8)
    face = "".join(disc(apply(Hd, (x, y)), 1.8, "#94684E") for x, y in ((-36, 14), (-28, 20), (-20, 13), (-10, 20), (-2, 14), (4, 22)))
    nose = apply(Hd, (-22, 3))
    face += f'<ellipse cx="{fmt(nose[0])}" cy="{fmt(nose[1])}" rx="10" ry="7" fill="{INK}"/>' + disc((nose[0] - 3, nose[1] - 2), 2.6, "#FFFFFF", opacity=0.8)
    if mouth == "ko":
        t = apply(Hd, (-14, 52))
        face += f'<ellipse cx="{fmt(t[0])}" cy="{fmt(t[1])}" rx="7" ry="10" fill="{TONGUE}" stroke="{INK}" stroke-width="2.6"/>'
    eyes = p["eyes"]
    e1, e2 = apply(Hd, (-20, -12)), apply(Hd, (6, -14))
    if eyes == "angry":
        face += disc(e1, 7.5, "#FFFFFF", INK, 2.6) + disc((e1[0] - 2, e1[1] + 1), 4, INK) + disc((e1[0] - 3.5, e1[1] - 0.5), 1.4, "#FFFFFF")
    elif eyes == "wide":
        face += disc(e1, 9, "#FFFFFF", INK, 2.6) + disc(e1, 3, INK)
    elif eyes == "shut":      # squeezed > with the hit
        face += ink_path(f"M {fmt(e1[0] - 7)} {fmt(e1[1] - 6)} L {fmt(e1[0] + 5)} {fmt(e1[1])} L {fmt(e1[0] - 7)} {fmt(e1[1] + 6)}", width=3.5)
    elif eyes == "happy":
        face += ink_path(f"M {fmt(e1[0] - 7)} {fmt(e1[1] + 2)} Q {fmt(e1[0])} {fmt(e1[1] - 8)} {fmt(e1[0] + 7)} {fmt(e1[1] + 2)}", width=3.5)
    elif eyes == "spiral":
        face += spiral_eye(e1[0], e1[1], 7.5, p.get("turn", 0.0))
    elif eyes == "x":
        face += x_eye(e1[0], e1[1], 6, 3.5)
    # The far eye under a patch; a strap round the head.
    face += ink_path(f"M {fmt(apply(Hd, (-36, -26))[0])} {fmt(apply(Hd, (-36, -26))[1])} Q {fmt(apply(Hd, (8, -30))[0])} {fmt(apply(Hd, (8, -30))[1])} "
                     f"{fmt(apply(Hd, (40, -6))[0])} {fmt(apply(Hd, (40, -6))[1])}", width=4)
    face += f'<ellipse cx="{fmt(e2[0])}" cy="{fmt(e2[1])}" rx="9" ry="8" fill="{INK}"/>'
    if eyes in ("angry", "wide"):
        b0, b1 = apply(Hd, (-32, -26)), apply(Hd, (-10, -20))
        face += ink_path(f"M {fmt(b0[0])} {fmt(b0[1] - (4 if eyes == 'wide' else 0))} L {fmt(b1[0])} {fmt(b1[1] - (8 if eyes == 'wide' else 0))}", width=6)
    pic.raw(face)
    # The hat, perhaps knocked off.
    if p["hat"] is not None:
        hx, hy, hr = p["hat"]
        Ht = chain(Hd, T(6 + hx, -42 + hy), R(hr), S(0.9))
        brim = "M -66 6 Q -70 -18 -50 -22 Q -30 -10 0 -12 Q 34 -12 54 -24 Q 72 -18 66 8 Q 0 22 -66 6 Z"
        crown = "M -40 -14 Q -36 -48 2 -50 Q 38 -48 42 -14 Z"
        pic.group([pth(Ht, crown, HAT, (0, -30), 22, light_at=(-18, -38), light_size=4), pth(Ht, brim, HAT, (0, -2), 12, light=False)])
        tt = mstr(Ht)
        pic.raw(f'<g transform="{tt}">'
                + f'<path d="M -64 4 Q 0 18 64 6" fill="none" stroke="{GOLD.base}" stroke-width="4.5" stroke-linecap="round"/>'
                + f'<path d="M -50 -22 Q -30 -10 0 -12 Q 34 -12 54 -24" fill="none" stroke="{GOLD.base}" stroke-width="4" stroke-linecap="round"/>'
                + ink_path("M -10 -22 L 12 -36 M -10 -36 L 12 -22", width=7) + ink_path("M -10 -22 L 12 -36 M -10 -36 L 12 -22", width=3.2, color="#FFFFFF")
                + disc((1, -32), 8, "#FFFFFF", INK, 2.6) + disc((-2, -33), 2, INK) + disc((4, -33), 2, INK)
                + "</g>")
    # The near arm in front of all.
    pic.group(arm((-28, -56), p["arm_near"], COAT))
    if p["stars"] is not None:
        top = apply(Hd, (4, -44 if p["hat"] is None else -96))
        pic.raw(stars_ring(top[0], top[1], 44, 10, 4, p["stars"], 9))
    for kind, *args in p["extras"]:
        if kind == "har":
            x, y, r = args
            pic.raw(sparkle(x, y, r, "#FFF1A8"))
        elif kind == "sweat":
            x, y = args
            pic.raw(f'<path d="M {x} {y} q -6 10 0 14 q 6 -4 0 -14 Z" fill="#BFE8FA" stroke="{INK}" stroke-width="2.4" stroke-linejoin="round"/>')
        elif kind == "lines":
            for x0, y0, x1, y1 in args[0]:
                pic.raw(ink_path(f"M {x0} {y0} L {x1} {y1}", width=4, color="#FFFFFF"))
    return pic


def walk(i):
    ph = (i - 1) / 4 * TAU
    c, s = math.cos(ph), math.sin(ph)
    return pose(bob=-4 * abs(s), tilt=-3, head_rot=-2 * c,
                feet=((-24 + 16 * c, max(0, 10 * s), -6 * c), (22 - 16 * c, max(0, -10 * s), 6 * c)),
                arm_near=44 - 22 * c, arm_far=-16 + 22 * c)


def laugh(i):
    k = 1 if i == 1 else -1
    return pose(bob=-3 if i == 1 else 0, squash=(1.0, 1.02 if i == 1 else 0.98), head_rot=8 + 3 * k, head_dy=-2 if i == 1 else 0,
                arm_near=-12, arm_far=24, eyes="happy", mouth="laugh", hat=(0, -3 if i == 1 else 0, 4),
                extras=(("har", 40, 82 if i == 1 else 90, 9), ("har", 200, 90 if i == 1 else 80, 7)))


def jump(i):
    return pose(bob=-6, tilt=6 if i == 1 else 2, squash=(0.96, 1.05) if i == 1 else (1.02, 0.98),
                feet=((-10, 22, -20), (14, 14, 20)) if i == 1 else ((-14, 18, -10), (18, 20, 14)),
                arm_near=150 if i == 1 else 130, arm_far=-150 if i == 1 else -135, eyes="wide", mouth="yell")


def hurt(i):
    return pose(bob=4 if i == 1 else 0, squash=(1.12, 0.86) if i == 1 else (1.04, 0.95), eyes="shut", mouth="open",
                arm_near=66, arm_far=-64, hat=(0, -26, -14) if i == 1 else (0, -14, -6),
                extras=(("lines", ((28, 90, 44, 100), (22, 120, 40, 122), (206, 92, 192, 102))),) if i == 1 else (("sweat", 176, 92),))


def dizzy(i):
    ph = (i - 1) / 4 * TAU
    return pose(tilt=5 * math.sin(ph), head_rot=-6 * math.sin(ph), squash=(1.0, 1.0),
                feet=((-16, 6, 30), (18, 4, 26)), arm_near=18 + 10 * math.sin(ph), arm_far=-12 - 10 * math.sin(ph),
                eyes="spiral", mouth="open", stars=ph, turn=ph * 2, hat=(0, 0, -10 * math.sin(ph)))


def death(i):
    if i == 1:
        return pose(bob=-2, squash=(1.0, 1.04), eyes="wide", mouth="yell", arm_near=120, arm_far=-120, hat=(16, -18, 26))
    if i == 2:
        return pose(bob=-4, tilt=-8, eyes="x", mouth="open", arm_near=140, arm_far=-150, hat=None,
                    feet=((-14, 10, -20), (18, 12, 20)), extras=(("sweat", 180, 86),))
    return pose(bob=-4, tilt=-12, eyes="x", mouth="ko", arm_near=160, arm_far=-165, hat=None,
                feet=((-10, 16, -30), (16, 18, 30)))


def main():
    sets = [("laugh", 2, laugh), ("walk", 4, walk), ("jump", 2, jump), ("hurt", 2, hurt), ("dizzy", 4, dizzy), ("death", 3, death)]
    for name, n, fn in sets:
        for i in range(1, n + 1):
            save(DIR, f"captain-{name}-{i}", captain(fn(i), f"{name} {i} of {n}"))

    animator("TheCaptain", [boolean("grounded"), boolean("damaged"), trig("death")],
             [state("Idle", frames("captain-laugh", 2), 5),
              state("Walk", frames("captain-walk", 4), 8),
              state("Jump", frames("captain-jump", 2), 6),
              state("Hurt", frames("captain-hurt", 2), 6, False),
              state("Dizzy", frames("captain-dizzy", 4), 8),
              state("Death", frames("captain-death", 3), 4, False)],
             [go("*", "Death", [when("death")]),
              go("Idle", "Hurt", [when("damaged")]),
              go("Idle", "Walk", [when("grounded")]),
              go("Idle", "Jump", [when("grounded", "false")]),
              go("Walk", "Hurt", [when("damaged")]),
              go("Walk", "Jump", [when("grounded", "false")]),
              go("Jump", "Hurt", [when("damaged")]),
              go("Jump", "Walk", [when("grounded")]),
              go("Hurt", "Jump", [when("damaged", "false")]),
              go("Hurt", "Dizzy", exit_time=1.0),
              go("Dizzy", "Jump", [when("damaged", "false")])], "Idle")


if __name__ == "__main__":
    main()
