"""The companions, Lulie and Vantor, standing and idling (menus and story):
python3 tools/art/draw_cast.py [ART_DIR] (default assets/art)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bunny  # noqa: E402
import draw_vantor  # noqa: E402
from rig import (INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, oval, write)  # noqa: E402

TAU = 2 * math.pi
IDLE = 4   # frames after the standing pose
WHITE = Mat("#FFFFFF", "#E9E4F0", "#F4F1F7")
BLUSH = "#F79A9A"
NOSE = "#F27A93"


def breath(i):
    """0 for the standing pose, then a breath over the idle frames."""
    return 0.0 if i == 0 else math.sin((i - 1) / IDLE * TAU)


def eyes(m, pairs, kind="open"):
    return "".join(bunny.eye(m, x, y, rx, ry, kind, (0.0, 0.0)) for x, y, rx, ry in pairs)


# ---------------------------------------------------------------- Quadle, the duck
DUCK = Mat("#FFD84D", "#E8A82A", "#F4C23C", "#FFF3B0")
DUCK_BACK = Mat("#F4C63C", "#D99A22", "#E6B02E")
BILL = Mat("#FF9A2E", "#E0641C", "#F07822", "#FFC27A")
LENS = Mat("#BFE8FA", "#7CC3E6", "#9DD6F0", "#FFFFFF")
STRAP = Mat("#A5643A", "#7E4526", "#915434")


def quadle(i):
    b = breath(i)
    w, h = 110, 100
    feet = (55.0, 96.0)
    pic = Picture(w, h, (0.5, (h - feet[1] + 44.2) / h), f"Quadle the duck, {'standing' if i == 0 else f'idle {i} of {IDLE}'}")
    body = chain(T(feet[0] - 3, feet[1] - 27), S(1 - 0.01 * b, 1 + 0.025 * b))
    head = chain(T(*apply(body, (7, -27))), R(-2 * b))
    wing_a = -8 + 6 * b
    # Far foot, tail feathers and the far wing tip behind the body.
    pic.group([Shape(chain(T(feet[0] + 6, feet[1] - 4)), BILL, path="M -6 0 L 12 -2 L 14 3 L -4 4 Z", center=(3, 1), size=3.5, light=False),
               Shape(chain(T(*apply(body, (-21, -6))), R(-30 + 4 * b)), DUCK_BACK, path="M 0 -5 L -13 -9 L -9 -2 L -14 2 L 0 6 Z",
                     center=(-5, 0), size=5, light=False)])
    pic.group([Shape(body, DUCK, ellipse=(0, 0, 23, 21)),
               Shape(head, DUCK, ellipse=(0, 0, 18, 17)),
               Shape(chain(head, T(-3, -16), R(-20)), DUCK, path="M 0 0 C -2 -8 2 -12 6 -13 C 4 -9 5 -5 8 -1 Z", center=(3, -6), size=4, light=False),
               Shape(chain(head, T(2, -16), R(15)), DUCK, path="M 0 0 C 0 -7 5 -10 9 -10 C 6 -7 6 -3 7 0 Z", center=(4, -5), size=4, light=False),
               Shape(body, WHITE_BELLY, ellipse=(6, 5, 13, 12), outline=False, light=False)])
    # Bill: a round flat beak, the lower half a shade darker.
    bill = chain(head, T(14, 3))
    pic.group([Shape(bill, BILL, path="M -4 -5 C 6 -8 16 -6 17 -1 C 17 3 8 4 -3 3 Z", center=(6, -1), size=4.5),
               Shape(bill, BILL_LOW, path="M -3 2 C 6 3 13 2 15 0 C 14 5 6 8 -2 6 Z", center=(5, 4), size=3, light=False)])
    face = [oval(head, 1, 8, 3.6, 2.2, BLUSH, opacity=0.6)]
    kind = "blink" if i == 3 else "open"
    face.append(eyes(head, [(2.5, -2, 4.2, 5.8), (12.5, -2.8, 3.3, 5.2)], kind))
    face.append(ink_path("M 15.5 4.5 L 18.5 4.2", head, width=1.6))
    pic.raw("".join(face))
    # Aviator goggles pushed up on the forehead.
    gog = chain(head, T(4, -10.5), R(-8))
    pic.group([Shape(gog, STRAP, path="M -19 -1 C -8 -5 8 -5 18 -1 L 18 4 C 8 0 -8 0 -19 4 Z", center=(0, 0), size=2.5, light=False)])
    pic.group([Shape(chain(gog, T(-2, 0)), LENS, ellipse=(0, 0, 6.2, 5.6)), Shape(chain(gog, T(10, -0.5)), LENS, ellipse=(0, 0, 5.4, 5))])
    pic.raw(disc(apply(gog, (-4, -2)), 1.5, "#FFFFFF") + disc(apply(gog, (8.3, -2.3)), 1.3, "#FFFFFF"))
    # Near wing folded on the side, near foot in front.
    wing = chain(T(*apply(body, (-6, -4))), R(wing_a))
    pic.group([Shape(wing, DUCK, path="M -4 -8 C 8 -10 16 -2 14 8 C 12 13 6 15 2 14 L 4 10 L -1 12 L 0 7 L -5 8 C -9 2 -9 -5 -4 -8 Z",
                     center=(3, 2), size=9)])
    pic.group([Shape(T(feet[0] - 6, feet[1] - 3), BILL, path="M -6 -1 L 13 -3 L 15 1 L 10 3 L 12 5 L -5 5 Z", center=(4, 1), size=3.5, light=False)])
    return pic


WHITE_BELLY = Mat("#FFF1B8", "#F6D877", "#FBE69A")
BILL_LOW = Mat("#F07822", "#D0561A")


# ---------------------------------------------------------------- Mewsel, the cat
CAT = Mat("#9AAACB", "#7385AB", "#8797BB", "#C9D5EA")
CAT_BACK = Mat("#8A9ABD", "#66789E", "#7888AD")
CAT_WHITE = Mat("#FFFFFF", "#E3E7F0", "#F1F3F8")
COLLAR = Mat("#5DBB63", "#3F8F45", "#4EA854")
BELL = Mat("#FFD23F", "#E8A317", "#F4BA2A", "#FFF1A8")
STRIPE = "#6C7DA3"


def tail(points, width, mat, tip_mat=None):
    """A thick round tail along a path: an ink band with the fur on top."""
    d = "M " + " ".join(points)
    out = ink_path(d, width=width + 7, color=INK)
    out += ink_path(d, width=width, color=mat.shade)
    out += f'<g transform="translate(-1 -1)">{ink_path(d, width=width * 0.62, color=mat.base)}</g>'
    return out


def mewsel(i):
    b = breath(i)
    w, h = 120, 105
    feet = (58.0, 100.0)
    pic = Picture(w, h, (0.5, (h - feet[1] + 42.0) / h), f"Mewsel the cat, {'standing' if i == 0 else f'idle {i} of {IDLE}'}")
    torso = chain(T(feet[0] - 2, feet[1] - 16), S(1 - 0.01 * b, 1 + 0.03 * b))
    head = chain(T(*apply(torso, (4, -30))), R(1.5 * b))
    sway = 6 * (math.sin((i - 1) / IDLE * TAU + 1) if i else 0)
    # The tail curls up behind.
    tx, ty = apply(torso, (-14, 0))
    pic.raw(tail([f"{fmt(tx)} {fmt(ty)}", f"C {fmt(tx - 18)} {fmt(ty + 2)} {fmt(tx - 22)} {fmt(ty - 20)}",
                  f"{fmt(tx - 14 + sway * 0.4)} {fmt(ty - 30)}", f"S {fmt(tx - 4 + sway)} {fmt(ty - 46)}", f"{fmt(tx - 12 + sway)} {fmt(ty - 50)}"],
                 7.0, CAT))
    far_ear = chain(head, T(9, -14), R(24))
    pic.group([Shape(chain(T(feet[0] + 8, feet[1] - 5)), CAT_BACK, ellipse=(0, 0, 8, 5)),
               Shape(far_ear, CAT_BACK, path="M -8 2 L 1 -15 L 8 2 Z", center=(0, -3), size=5, light=False),
               Shape(chain(T(*apply(torso, (9, -18))), R(-8)), CAT_BACK, ellipse=(0, 8, 4.4, 9))])
    pic.group([Shape(torso, CAT, ellipse=(0, -10, 15, 17)),
               Shape(torso, CAT_WHITE, ellipse=(6, -10, 8.5, 12), outline=False, light=False)])
    # Collar with its bell.
    col = chain(T(*apply(torso, (4, -24))), R(-4))
    pic.group([Shape(col, COLLAR, path="M -13 -2 C -4 3 8 3 15 -3 L 15 3 C 8 9 -4 9 -13 4 Z", center=(0, 3), size=3, light=False)])
    pic.group([Shape(chain(col, T(7, 7)), BELL, ellipse=(0, 0, 4.2, 4.2))])
    pic.raw(ink_path("M 5.5 8.5 L 8.5 8.5", col, width=1.4))
    near_ear = chain(head, T(-7, -13), R(-14 + (10 if i == 2 else 0)))
    pic.group([Shape(head, CAT, ellipse=(0, 0, 21, 17.5)),
               Shape(near_ear, CAT, path="M -9 3 L 0 -15 L 9 3 Z", center=(0, -3), size=6, light=False),
               Shape(near_ear, PINK_EAR, path="M -4.5 1 L 0 -9 L 4.5 1 Z", center=(0, -2), size=3, outline=False, shading=False),
               Shape(head, CAT_WHITE, ellipse=(11, 7, 10.5, 7.5), outline=False, light=False)])
    face = [ink_path("M -14 -6 L -8 -5 M -15 0 L -9 -1", head, width=2.0, color=STRIPE),
            ink_path("M -2 -16 L -2 -11 M 3 -17 L 2.5 -12", head, width=2.0, color=STRIPE),
            oval(head, -1, 7.5, 3.8, 2.4, BLUSH, opacity=0.6), oval(head, 17, 6, 2.2, 1.8, BLUSH, opacity=0.6)]
    kind = "blink" if i == 3 else ("half" if i == 4 else "open")
    face.append(eyes(head, [(3.5, -2, 4.2, 5.8), (15, -2.8, 3.3, 5.2)], kind))
    face.append(oval(head, 19.5, 3.2, 2.4, 1.8, NOSE, stroke=INK, width=1.6))
    face.append(ink_path("M 19.5 5 L 19.5 7 M 15.5 7.5 Q 17.5 9.5 19.5 7 Q 21.5 9.5 23 7", head, width=2.0))
    face.append(ink_path("M 24 4 L 31 2.5 M 24 6.5 L 31 7.5", head, width=1.6))
    pic.raw("".join(face))
    legs = [Shape(T(feet[0] - 4, feet[1] - 5), CAT_WHITE, ellipse=(0, 0, 8.5, 5.2)),
            Shape(chain(T(*apply(torso, (-6, -2))), R(-15)), CAT, ellipse=(0, 0, 9.5, 9.5))]
    pic.group(legs)
    pic.group([Shape(chain(T(*apply(torso, (-1, -18))), R(10 - 2 * b)), CAT, ellipse=(0, 8, 4.4, 9)),
               Shape(chain(T(*apply(torso, (-1, -18))), R(10 - 2 * b)), CAT_WHITE, ellipse=(0, 15, 5, 4.6))])
    return pic


PINK_EAR = Mat("#F7A8B8", "#E88DA1")


# ---------------------------------------------------------------- Whirlan, the little devil
IMP = Mat("#F0584A", "#C63B3A", "#DC4A42", "#FF9C8A")
IMP_BACK = Mat("#DD4B40", "#B13234", "#C7403B")
IMP_BELLY = Mat("#FF9E84", "#EE7A66", "#F78C75")
HORN = Mat("#FFF1C9", "#E8C98A", "#F4DDA9", "#FFFFFF")
WING = Mat("#7A4DB3", "#5A3590", "#6A41A2", "#A57FE0")


def whirlan(i):
    b = breath(i)
    w, h = 130, 100
    feet = (62.0, 95.0)
    pic = Picture(w, h, (0.5, (h - feet[1] + 44.5) / h), f"Whirlan the little devil, {'standing' if i == 0 else f'idle {i} of {IDLE}'}")
    body = chain(T(feet[0] - 2, feet[1] - 16), S(1 - 0.015 * b, 1 + 0.03 * b))
    head = chain(T(*apply(body, (3, -28))), R(-2 * b))
    flap = 10 * b
    # Wings and the tail behind.
    wl = chain(T(*apply(body, (-8, -16))), R(-20 - flap))
    wf = chain(T(*apply(body, (6, -18))), R(10 + flap * 0.6))
    wing = "M 0 0 C -8 -10 -20 -14 -28 -10 C -24 -6 -24 -2 -26 2 C -20 0 -16 2 -14 6 C -10 2 -5 2 0 4 Z"
    tx, ty = apply(body, (-12, 2))
    sw = 4 * b
    pic.raw(tail([f"{fmt(tx)} {fmt(ty)}", f"C {fmt(tx - 14)} {fmt(ty + 6)} {fmt(tx - 26)} {fmt(ty - 2)}", f"{fmt(tx - 24)} {fmt(ty - 14 + sw)}"], 3.2, IMP))
    spade = chain(T(tx - 24, ty - 16 + sw), R(-10))
    pic.group([Shape(wl, WING, path=wing, center=(-14, -2), size=5, light=False),
               Shape(chain(wf, S(-1, 1)), WING, path=wing, center=(-14, -2), size=5, light=False),
               Shape(spade, IMP, path="M 0 -8 C 3 -4 7 -1 5 3 C 3 5 1 4 0 2 C -1 4 -3 5 -5 3 C -7 -1 -3 -4 0 -8 Z", center=(0, -1), size=4, light=False)])
    pic.group([Shape(T(feet[0] + 7, feet[1] - 4.5), IMP_BACK, ellipse=(0, 0, 7.5, 4.8)),
               Shape(chain(T(*apply(body, (9, -12))), R(-30 - 4 * b)), IMP_BACK, ellipse=(0, 7, 4.4, 8))])
    pic.group([Shape(body, IMP, ellipse=(0, -6, 16, 15)), Shape(body, IMP_BELLY, ellipse=(5, -4, 9, 9.5), outline=False, light=False)])
    # Horns, then the head over their roots.
    hn = chain(head, T(-9, -13), R(-25))
    hf = chain(head, T(8, -15), R(20))
    horn = "M -5 2 C -5 -6 -2 -12 4 -15 C 2 -9 4 -3 5 2 Z"
    pic.group([Shape(hn, HORN, path=horn, center=(0, -4), size=4, light=False), Shape(hf, HORN, path=horn, center=(0, -4), size=4, light=False),
               Shape(head, IMP, ellipse=(0, 0, 21, 18.5)),
               Shape(chain(head, T(-19, 0), R(-60)), IMP, path="M -5 4 L 0 -9 L 5 4 Z", center=(0, 0), size=4, light=False)])
    face = [oval(head, -2, 8, 4, 2.5, "#FFB0A0", opacity=0.8), oval(head, 16, 6.5, 2.4, 1.8, "#FFB0A0", opacity=0.8)]
    kind = "blink" if i == 2 else "open"
    face.append(eyes(head, [(3, -1, 4.4, 6), (15, -2, 3.4, 5.4)], kind))
    face.append(ink_path("M -2 -9 L 7 -6.5 M 12 -7 L 19 -9.5", head, width=2.4))  # mischief
    look = 1.5 * b
    face.append(f'<path d="M {fmt(apply(head, (6, 7))[0])} {fmt(apply(head, (6, 7))[1])} ' +
                f'Q {fmt(apply(head, (13, 15 + look))[0])} {fmt(apply(head, (13, 15 + look))[1])} {fmt(apply(head, (21, 6))[0])} {fmt(apply(head, (21, 6))[1])} Z" '
                f'fill="#8A2B2E" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    f0, f1, f2 = apply(head, (9, 7.6)), apply(head, (10.5, 11)), apply(head, (12, 7.8))
    face.append(f'<path d="M {fmt(f0[0])} {fmt(f0[1])} L {fmt(f1[0])} {fmt(f1[1])} L {fmt(f2[0])} {fmt(f2[1])} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')
    face.append(oval(head, 19.5, 1.5, 2.0, 1.5, "#C63B3A"))
    pic.raw("".join(face))
    pic.group([Shape(T(feet[0] - 5, feet[1] - 4.5), IMP, ellipse=(0, 0, 8, 5)),
               Shape(chain(T(*apply(body, (-6, 0))), R(-12)), IMP, ellipse=(0, 0, 8, 8.5))])
    pic.group([Shape(chain(T(*apply(body, (-3, -13))), R(30 + 6 * b)), IMP, ellipse=(0, 7, 4.4, 8.5))])
    return pic


# ---------------------------------------------------------------- Lulie, the friend
LULIE = dict(bunny.LOPKIN)
LULIE.update(fur=Mat("#FBE3D2", "#EDBFA0", "#F4D1B9", "#FFFFFF"), back=Mat("#F1D1BA", "#DDAE8E", "#E7BFA4"),
             tip=Mat("#F2B38F", "#DD9670", "#E8A47F"), scarf=None, bow=Mat("#F25C9A", "#C93D78", "#DE4C89", "#FFB3D3"),
             lashes=True, dress=Mat("#B28BEA", "#8A63C9", "#9E77DA", "#D9C4FA"))


def lulie(i):
    b = breath(i)
    p = bunny.pose(squash=(1.0 - 0.01 * b, 1.0 + 0.025 * b), ear_near=(-10 + 2 * b, 28 + (14 if i == 2 else 0)),
                   ear_far=(14 - b, 30 + 2 * b), arm_near=30 + 3 * b, arm_far=22 - 2 * b, head_rot=-3 + 1.5 * b,
                   foot_near=(-2.0, -5.5, 0.0), foot_far=(5.0, -6.0, 0.0),
                   eyes="blink" if i == 3 else "open", mouth="smile")
    pic = bunny.draw(p, LULIE, f"Lulie, {'standing' if i == 0 else f'idle {i} of {IDLE}'}: faces right, feet on the ground line")
    pic.pivot = (0.5, (bunny.H - bunny.GROUND[1]) / bunny.H)
    return pic


# ---------------------------------------------------------------- Vantor, the villain
def vantor(i):
    b = breath(i)
    w, h = 170, 170
    feet = (84.0, 164.0)
    pic = Picture(w, h, (0.5, (h - feet[1]) / h), f"Vantor, {'standing' if i == 0 else f'idle {i} of {IDLE}'}: faces right, feet on the ground line")
    rub = 0 if i == 0 else 3 * math.sin((i - 1) / IDLE * TAU * 2)
    draw_vantor.figure(pic, T(*feet), draw_vantor.pose(breath=b, rub=rub, eyes="half" if i != 3 else "blink"))
    return pic


CAST = {"quadle": ("heroes/quadle", quadle), "mewsel": ("heroes/mewsel", mewsel), "whirlan": ("heroes/whirlan", whirlan),
        "lulie": ("characters/lulie", lulie), "vantor": ("characters/vantor", vantor)}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art")
    for name, (folder, fn) in CAST.items():
        for i in range(IDLE + 1):
            stem = f"{name}-stand" if i == 0 else f"{name}-idle-{i}"
            write(os.path.join(root, folder, stem + ".svg"), fn(i).svg())


if __name__ == "__main__":
    main()
