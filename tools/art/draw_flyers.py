#!/usr/bin/env python3
"""The night forest's flyers and their controllers: two bats, the bee, the
owl, the ghost and the tomb the ghosts rise from.

    python3 tools/art/draw_flyers.py         # from the repository root

Writes assets/art/stage4/enemies/<kind>/*.svg and assets/animators/
Bat1, Bat2, Bee, Owl, Ghost, GhostTomb.json. Every frame of one flyer shares
its canvas and pivot (the centre), so swapping frames never jumps.

Facing: the bats, the bee and the owl face right at x scale +1; the ghost
faces LEFT at +1, because its behaviour turns it to +1 when the hero is on
its left.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bunny  # noqa: E402
from rig import INK, Mat, Picture, Shape, T, R, S, chain, apply, fmt, ink_path, disc, oval, write  # noqa: E402
from kit import animator, go, state, trig, when  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art", "stage4", "enemies"))
TAU = 2 * math.pi


def death_state(first):
    """A stomped flyer's last look, then the shared puff of dust."""
    return state("EnemyDeath", [first, "fx-poof-1", "fx-poof-2", "fx-poof-3"], 12, loop=False)


def eyes(m, pairs, kind="open", look=(0.0, 0.0)):
    return "".join(bunny.eye(m, x, y, rx, ry, kind, look) for x, y, rx, ry in pairs)


def P(m, x, y):
    q = apply(m, (x, y))
    return f"{fmt(q[0])} {fmt(q[1])}"


def fangs(m, xs, y, h=3.6):
    out = ""
    for x in xs:
        out += (f'<path d="M {P(m, x - 1.8, y)} L {P(m, x + 1.8, y)} L {P(m, x, y + h)} Z" fill="#FFFFFF" '
                f'stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>')
    return out


# ---------------------------------------------------------------- bats
BAT_LOOKS = {
    "bat1": dict(fur=Mat("#A07FD0", "#7A5BAA", "#8C6CBD", "#D2BDF2"), wing=Mat("#6B4C93", "#4E3470", "#5C4082"),
                 belly=Mat("#D6C3F4", "#B7A0DC", "#C6B1E8"), inner=Mat("#F7A8C8", "#E88DB0"), bone="#3B2416", tuft=False),
    "bat2": dict(fur=Mat("#D9785E", "#AE5448", "#C36553", "#F7B09A"), wing=Mat("#833D4C", "#612A38", "#723342"),
                 belly=Mat("#F6C3A6", "#E39F82", "#EDB194"), inner=Mat("#FFC1B0", "#F29A88"), bone="#3B2416", tuft=True),
}
BAT_W, BAT_H = 124, 88
WING = ("M 0 -5 C 9 -17 27 -25 46 -21 C 43 -13 43 -6 46 3 C 40 -1 35 0 32 6 "
        "C 27 0 22 0 18 7 C 14 1 8 1 2 6 Z")
BONES = "M 4 -4 L 42 -18 M 4 -4 L 31 3 M 4 -4 L 17 4"


def bat_wing(m, look):
    return Shape(m, look["wing"], path=WING, center=(22, -4), size=9, light=False)


def bat_body(pic, look, body, kind="open", mouth="fangs", ears=0.0, ear_size=1.0):
    """Ears, the round furry body with its face, and the feet; body is the
    body's centre matrix."""
    fur, inner = look["fur"], look["inner"]
    ear_l = chain(body, T(-9, -13), R(-18 - ears), S(ear_size))
    ear_r = chain(body, T(9, -13), R(18 + ears), S(ear_size))
    ear = "M -7 5 C -7 -4 -4 -13 1 -19 C 5 -12 8 -4 7 5 Z"
    ear_in = "M -3.5 3 C -3.5 -3 -2 -9 0.5 -13 C 3 -8 4.5 -3 3.5 3 Z"
    shapes = [Shape(ear_l, fur, path=ear, center=(0, -5), size=6, light=False),
              Shape(ear_r, fur, path=ear, center=(0, -5), size=6, light=False),
              Shape(body, fur, ellipse=(0, 0, 19, 17))]
    if look["tuft"]:
        shapes.append(Shape(chain(body, T(1, -15)), fur, path="M -8 2 L -4 -6 L 0 0 L 4 -6 L 8 2 Z", center=(0, -1), size=4, light=False))
    pic.group(shapes)
    pic.group([Shape(ear_l, inner, path=ear_in, center=(0, -4), size=3, outline=False, shading=False),
               Shape(ear_r, inner, path=ear_in, center=(0, -4), size=3, outline=False, shading=False),
               Shape(body, look["belly"], ellipse=(3, 7, 10, 8.5), outline=False, light=False)])
    face = [oval(body, -7, 6, 3.2, 2, "#F79AB0", opacity=0.55), oval(body, 12, 5, 2.4, 1.7, "#F79AB0", opacity=0.55)]
    face.append(eyes(body, [(-2.5, -2.5, 4.2, 5.4), (9, -3, 3.6, 5)], kind, (0.8, 0)))
    if mouth == "fangs":
        face.append(ink_path(f"M {P(body, 0, 5.5)} Q {P(body, 3.5, 8.5)} {P(body, 7, 5.5)}", width=2.0))
        face.append(fangs(body, (1.5, 5.5), 6.2))
    elif mouth == "open":
        face.append(f'<ellipse cx="0" cy="0" rx="3.4" ry="3.8" transform="{bunny._at(body, 3.5, 7.5)}" fill="#8A2B2E" stroke="{INK}" stroke-width="1.8"/>')
    elif mouth == "tongue":
        face.append(ink_path(f"M {P(body, -1, 6)} L {P(body, 8, 5.5)}", width=2.0))
        face.append(f'<path d="M {P(body, 2.5, 6)} Q {P(body, 3, 11.5)} {P(body, 5.5, 11)} Q {P(body, 7, 9)} {P(body, 6, 6)} Z" fill="#F27A86" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')
    pic.raw("".join(face))


def bat_feet(body, fur, up=False):
    s = -1 if up else 1
    return [Shape(chain(body, T(-5, 16 * s)), fur, ellipse=(0, 0, 3.6, 3.2), light=False),
            Shape(chain(body, T(6, 16 * s)), fur, ellipse=(0, 0, 3.6, 3.2), light=False)]


def bat_fly(kind, i, n=4):
    look = BAT_LOOKS[kind]
    ph = i / n * TAU
    ang = -34 * math.cos(ph) + 6          # up at frame 1, down at frame 3
    squash = 0.78 + 0.22 * abs(math.cos(ph))
    bob = 3 * math.cos(ph)
    pic = Picture(BAT_W, BAT_H, (0.5, 0.5), f"{kind}: flying, {i + 1} of {n}; faces right")
    body = T(BAT_W / 2, BAT_H / 2 + 4 + bob)
    far = chain(body, T(-14, -3), S(-1, squash), R(ang))
    near = chain(body, T(14, -3), S(1, squash), R(ang))
    pic.group([bat_wing(far, look)])
    pic.raw(ink_path(BONES, far, width=2.0))
    pic.group([bat_wing(near, look)])
    pic.raw(ink_path(BONES, near, width=2.0))
    pic.group(bat_feet(body, look["fur"]))
    bat_body(pic, look, body, ears=4 * math.cos(ph))
    return pic


def bat_hang(kind, i):
    """Asleep upside down, the wings folded over its back; it hangs from its
    feet at the top of the picture."""
    look = BAT_LOOKS[kind]
    sway = (-4, 4)[i]
    pic = Picture(BAT_W, BAT_H, (0.5, 0.5), f"{kind}: hanging asleep, {i + 1} of 2")
    root = chain(T(BAT_W / 2, 8), R(sway))
    centre = chain(root, T(0, 40))
    body = chain(centre, R(180))
    pic.raw(ink_path(f"M {P(root, -5, 0)} L {P(root, -5, 22)} M {P(root, 6, 0)} L {P(root, 6, 22)}", width=2.6))
    pic.group([Shape(chain(root, T(-5, 22)), look["fur"], ellipse=(0, 0, 3.6, 3.2), light=False),
               Shape(chain(root, T(6, 22)), look["fur"], ellipse=(0, 0, 3.6, 3.2), light=False)])
    bat_body(pic, look, body, kind="blink", mouth="none", ears=12, ear_size=0.85)
    # The folded wings cloak the top of the body; the face below stays clear.
    cloak = "M -23 0 C -24 -16 -12 -22 0 -22 C 12 -22 24 -16 23 0 C 16 -5 8 -4 0 1 C -8 -4 -16 -5 -23 0 Z"
    pic.group([Shape(centre, look["wing"], path=cloak, center=(0, -10), size=12, light=False)])
    pic.raw(ink_path(f"M {P(centre, 0, -20)} L {P(centre, 0, 0)}", width=2.0)
            + ink_path(f"M {P(centre, -12, -18)} L {P(centre, -14, -4)} M {P(centre, 12, -18)} L {P(centre, 14, -4)}", width=1.8))
    return pic


def bat_death(kind):
    look = BAT_LOOKS[kind]
    pic = Picture(BAT_W, BAT_H, (0.5, 0.5), f"{kind}: stomped")
    body = chain(T(BAT_W / 2, BAT_H / 2 + 10), S(1.15, 0.82))
    far = chain(body, T(-14, 0), S(-1, 0.8), R(48))
    near = chain(body, T(14, 0), S(1, 0.8), R(48))
    pic.group([bat_wing(far, look), bat_wing(near, look)])
    bat_body(pic, look, body, kind="x", mouth="tongue", ears=-20)
    pic.raw(disc((BAT_W / 2 - 26, 18), 3, "#FFD23F", stroke=INK, width=1.6) + disc((BAT_W / 2 + 22, 14), 2.4, "#FFD23F", stroke=INK, width=1.6))
    return pic


# ---------------------------------------------------------------- bee
BEE = Mat("#FFD23F", "#E8A317", "#F4BA2A", "#FFF1A8")
BEE_HEAD = Mat("#FFDC5A", "#EBAE24", "#F6C43A", "#FFF4BE")
BEE_WING = Mat("#F2FAFF", "#C8E4F4", "#DDEFFA")
BEE_W, BEE_H = 84, 72


def bee(i, n=3, dead=False):
    ph = i / n * TAU
    pic = Picture(BEE_W, BEE_H, (0.5, 0.5), "bee: stomped" if dead else f"bee: buzzing, {i + 1} of {n}; faces right")
    bob = 0 if dead else 2.5 * math.sin(ph)
    body = chain(T(BEE_W / 2 - 4, BEE_H / 2 + 8 + bob), R(-8 if not dead else 10), S(1.1, 0.85) if dead else S(1))
    wing_a = 0 if dead else -26 * math.cos(ph)
    wings = []
    for dx, k in ((-4, 0.9), (6, 1.0)):
        wm = chain(body, T(dx, -12), R(-30 + wing_a))
        wings.append(Shape(wm, BEE_WING, path="M 0 0 C -6 -10 -4 -22 4 -24 C 12 -24 14 -12 8 -2 Z", center=(4, -12), size=7, light=False))
    if not dead:
        pic.group(wings[:1])
    stinger = chain(body, T(-20, 3), R(10))
    pic.group([Shape(stinger, Mat(INK, INK), path="M 2 -4 L -9 0 L 2 4 Z", center=(-2, 0), size=3, shading=False, light=False),
               Shape(body, BEE, ellipse=(-4, 2, 18, 14)),
               Shape(chain(body, T(13, -4)), BEE_HEAD, ellipse=(0, 0, 12, 11.5))])
    # Stripes across the body, kept inside its outline.
    st = ""
    for dx in (-13, -4):
        hh = 14 * math.sqrt(max(0.0, 1 - ((dx + 4) / 18) ** 2)) - 1.5
        st += ink_path(f"M {P(body, dx, 2 - hh)} Q {P(body, dx + 3.5, 2)} {P(body, dx, 2 + hh)}", width=4.6)
    pic.raw(st)
    head = chain(body, T(13, -4))
    ant = ""
    for x0, x1, y1 in ((-2, -6, -22), (4, 6, -23)):
        ant += ink_path(f"M {P(head, x0, -10)} Q {P(head, (x0 + x1) / 2 - 3, -18)} {P(head, x1, y1)}", width=2.2)
    pic.raw(ant)
    pic.group([Shape(chain(head, T(-6, -22)), BEE, ellipse=(0, 0, 3.2, 3.2), light=False),
               Shape(chain(head, T(6, -23)), BEE, ellipse=(0, 0, 3.2, 3.2), light=False)])
    face = [oval(head, 1, 6, 3, 2, "#F79A9A", opacity=0.6)]
    face.append(eyes(head, [(4, -2, 3.6, 4.6)], "x" if dead else "open", (0.8, 0)))
    face.append(ink_path(f"M {P(head, 5, 5.5)} Q {P(head, 8, 8)} {P(head, 10.5, 4.5)}", width=2.0) if not dead else
                ink_path(f"M {P(head, 4, 6)} Q {P(head, 7, 4)} {P(head, 10, 6)}", width=2.0))
    face.append(ink_path(f"M {P(head, 0, -8)} L {P(head, 7, -6)}", width=2.2))   # a cross little brow
    pic.raw("".join(face))
    pic.group([Shape(chain(body, T(-2, 15), R(20)), Mat(INK, INK), ellipse=(0, 0, 1.8, 4), shading=False, light=False),
               Shape(chain(body, T(6, 15), R(10)), Mat(INK, INK), ellipse=(0, 0, 1.8, 4), shading=False, light=False)])
    if not dead:
        pic.group(wings[1:])
    else:
        pic.group([Shape(chain(body, T(2, -12), R(70)), BEE_WING, path="M 0 0 C -6 -10 -4 -22 4 -24 C 12 -24 14 -12 8 -2 Z", center=(4, -12), size=7, light=False)])
    return pic


# ---------------------------------------------------------------- owl
OWL = Mat("#B98A5E", "#8E6443", "#A37650", "#E0B68C")
OWL_BACK = Mat("#A57A52", "#7E583A", "#916846")
OWL_FACE = Mat("#F6E2C0", "#E0C498", "#EBD3AC")
OWL_BELLY = Mat("#EFD8B2", "#D8BA8C", "#E4C99F")
OWL_EYE = "#FF9A2E"
BEAK = Mat("#FFB33A", "#E07E1C", "#F09A2A")
OWL_W, OWL_H = 156, 116
FEATHER_WING = ("M 0 -6 C 14 -16 34 -20 56 -14 C 60 -12 62 -8 58 -6 C 62 -2 60 2 54 2 C 56 6 52 9 46 8 "
                "C 46 12 40 14 34 11 C 32 15 26 16 22 12 C 18 15 12 15 8 10 C 4 10 0 6 0 2 Z")


def owl_face(pic, head, kind="open", look=(0.0, 0.0)):
    pic.group([Shape(chain(head, T(-8.5, 1)), OWL_FACE, ellipse=(0, 0, 10.5, 10), outline=False, light=False),
               Shape(chain(head, T(9.5, 1)), OWL_FACE, ellipse=(0, 0, 10.5, 10), outline=False, light=False)])
    out = ""
    if kind == "open":
        for x in (-8, 10):
            q = apply(head, (x, 1))
            out += disc(q, 7.4, OWL_EYE, stroke=INK, width=2.2)
            out += disc((q[0] + look[0] + 0.8, q[1] + look[1]), 4.1, INK)
            out += disc((q[0] + look[0] - 0.6, q[1] + look[1] - 1.6), 1.5, "#FFFFFF")
    elif kind == "blink":
        for x in (-8, 10):
            out += ink_path(f"M {P(head, x - 6, 1)} Q {P(head, x, 5)} {P(head, x + 6, 1)}", width=2.6)
    elif kind == "x":
        out += eyes(head, [(-8, 1, 5, 5), (10, 1, 5, 5)], "x")
    # Stern brows that make the owl a little cross.
    out += ink_path(f"M {P(head, -16, -9)} L {P(head, -3, -6)} M {P(head, 4, -6)} L {P(head, 17, -9)}", width=2.6)
    pic.raw(out)
    pic.group([Shape(chain(head, T(1, 6)), BEAK, path="M -4 -2 L 4 -2 L 0.5 8 Z", center=(0, 1), size=3, light=False)])


def owl_perch(i):
    kinds = ("open", "blink", "open")
    looks = ((0, 0), (0, 0), (1.5, 0.5))
    pic = Picture(OWL_W, OWL_H, (0.5, 0.5), f"owl: perched, {i + 1} of 3; faces right, talons on the perch")
    base = (OWL_W / 2, OWL_H - 6)      # where the talons grip
    body = chain(T(base[0], base[1] - 34), S(1, 1 + 0.015 * (i == 2)))
    head = chain(body, T(1, -16), R(4 if i == 2 else 0))
    pic.group([Shape(chain(body, T(0, 30)), OWL_BACK, path="M -8 -6 L 8 -6 L 12 6 L -12 6 Z", center=(0, 0), size=5, light=False)])
    pic.group([Shape(body, OWL, ellipse=(0, 4, 25, 30)),
               Shape(chain(head, T(-16, -16), R(-24)), OWL, path="M -5 6 L -2 -9 L 6 6 Z", center=(0, 1), size=4, light=False),
               Shape(chain(head, T(18, -16), R(24)), OWL, path="M -6 6 L 2 -9 L 5 6 Z", center=(0, 1), size=4, light=False)])
    pic.group([Shape(body, OWL_BELLY, ellipse=(1, 14, 15, 17), outline=False, light=False)])
    marks = "".join(ink_path(f"M {P(body, x - 2.5, y)} L {P(body, x, y + 2.5)} L {P(body, x + 2.5, y)}", width=1.8, color="#A37650")
                    for x, y in ((-6, 8), (6, 8), (0, 15), (-7, 21), (7, 21)))
    pic.raw(marks)
    owl_face(pic, head, kinds[i], looks[i])
    wing = "M 0 -14 C 8 -12 10 4 6 20 C 4 26 -2 28 -6 24 C -8 10 -6 -6 0 -14 Z"
    pic.group([Shape(chain(body, T(-22, 8), R(8)), OWL_BACK, path=wing, center=(0, 4), size=7),
               Shape(chain(body, T(23, 8), S(-1, 1), R(8)), OWL_BACK, path=wing, center=(0, 4), size=7)])
    pic.group([Shape(T(base[0] - 8, base[1] - 1), BEAK, path="M -6 -3 L 6 -3 L 7 3 L 3 2 L 0 4 L -3 2 L -7 3 Z", center=(0, 0), size=3, light=False),
               Shape(T(base[0] + 8, base[1] - 1), BEAK, path="M -6 -3 L 6 -3 L 7 3 L 3 2 L 0 4 L -3 2 L -7 3 Z", center=(0, 0), size=3, light=False)])
    return pic


def owl_fly(i, n=4, dead=False):
    """Wings spread to both sides like the bats', the face turned right."""
    ph = i / n * TAU
    ang = 40 if dead else -36 * math.cos(ph) + 4
    squash = 0.8 if dead else 0.74 + 0.26 * abs(math.cos(ph))
    bob = 0 if dead else 3.5 * math.cos(ph)
    pic = Picture(OWL_W, OWL_H, (0.5, 0.5), "owl: stomped" if dead else f"owl: flying, {i + 1} of {n}; faces right")
    body = chain(T(OWL_W / 2, OWL_H / 2 + 12 + bob), S(1.12, 0.84) if dead else R(6))
    head = chain(body, T(2, -20), R(-6))
    far = chain(body, T(-16, -8), S(-1, squash), R(ang))
    near = chain(body, T(16, -8), S(1, squash), R(ang))
    quills = "M 10 -8 L 50 -13 M 12 -2 L 44 3"
    pic.group([Shape(far, OWL_BACK, path=FEATHER_WING, center=(26, -2), size=10, light=False)])
    pic.raw(ink_path(quills, far, width=2.0, color="#6E4C33"))
    pic.group([Shape(near, OWL, path=FEATHER_WING, center=(26, -2), size=10, light=False)])
    pic.raw(ink_path(quills, near, width=2.0, color="#7E583A"))
    pic.group([Shape(chain(body, T(-5, 22)), BEAK, path="M -5 -2 L 5 -2 L 4 4 L 0 6 L -4 4 Z", center=(0, 1), size=3, light=False),
               Shape(chain(body, T(7, 22)), BEAK, path="M -5 -2 L 5 -2 L 4 4 L 0 6 L -4 4 Z", center=(0, 1), size=3, light=False)])
    pic.group([Shape(body, OWL, ellipse=(0, 2, 22, 22)),
               Shape(head, OWL, ellipse=(0, 0, 21, 17)),
               Shape(chain(head, T(-16, -12), R(-26)), OWL, path="M -5 6 L -2 -9 L 6 6 Z", center=(0, 1), size=4, light=False),
               Shape(chain(head, T(17, -12), R(26)), OWL, path="M -6 6 L 2 -9 L 5 6 Z", center=(0, 1), size=4, light=False)])
    pic.group([Shape(body, OWL_BELLY, ellipse=(2, 10, 13, 11), outline=False, light=False)])
    pic.raw("".join(ink_path(f"M {P(body, x - 2.5, y)} L {P(body, x, y + 2.5)} L {P(body, x + 2.5, y)}", width=1.8, color="#A37650")
                    for x, y in ((-4, 6), (8, 6), (2, 13))))
    owl_face(pic, head, "x" if dead else "open", (1.6, 0))
    return pic


# ---------------------------------------------------------------- ghost (faces left)
GHOST = Mat("#F4F7FF", "#C2CDEE", "#DAE1F7", "#FFFFFF")
GHOST_W, GHOST_H = 96, 104


def ghost_body(ph, lean=0.0):
    """The sheet: a dome on top, a waving hem that trails to the right."""
    w = 27
    hem = []
    for k in range(5):
        x = w - k * (2 * w / 4)
        y = 30 + 3.5 * math.sin(ph + k * 1.3) + k * 1.2
        hem.append((x + lean * (y / 30), y))
    d = f"M {-w} 8 C {-w} -16 -14 -32 0 -32 C 14 -32 {w} -16 {w} 6"
    d += f" C {fmt(w + 2 + lean * 0.4)} 16 {fmt(w + 4 + lean)} 24 {fmt(hem[0][0] + 6)} {fmt(hem[0][1])}"
    for a, b in zip(hem, hem[1:]):
        mx = (a[0] + b[0]) / 2
        d += f" Q {fmt(mx)} {fmt(min(a[1], b[1]) - 9)} {fmt(b[0])} {fmt(b[1])}"
    d += f" C {fmt(-w - 2)} 24 {-w - 1} 16 {-w} 8 Z"
    return d


def ghost(i, n=4, dead=False):
    ph = i / n * TAU
    pic = Picture(GHOST_W, GHOST_H, (0.5, 0.5), "ghost: puffed away" if dead else f"ghost: floating, {i + 1} of {n}; faces LEFT at x scale +1")
    bob = 0 if dead else 3 * math.sin(ph)
    body = chain(T(GHOST_W / 2, GHOST_H / 2 + 2 + bob), S(1.08, 0.86) if dead else S(1))
    arm = chain(body, T(-24, 6), R(-40 + 10 * math.sin(ph)))
    arm2 = chain(body, T(22, 8), R(30 - 8 * math.sin(ph)))
    pic.group([Shape(arm2, GHOST, ellipse=(0, 0, 6, 9), light=False),
               Shape(body, GHOST, path=ghost_body(ph, lean=4), center=(0, -2), size=26),
               Shape(arm, GHOST, ellipse=(0, 0, 6, 9.5), light=False)])
    face = [oval(body, -18, 4, 3.6, 2.4, "#F7A8C0", opacity=0.7), oval(body, 2, 4, 3, 2.2, "#F7A8C0", opacity=0.7)]
    if dead:
        face.append(eyes(body, [(-13, -8, 4, 5), (-1, -8, 3.4, 4.6)], "spiral"))
        face.append(ink_path(f"M {P(body, -12, 6)} Q {P(body, -8, 3)} {P(body, -4, 6)}", width=2.2))
    else:
        for x, rx in ((-13, 4.6), (-1, 4)):
            q = apply(body, (x, -8))
            face.append(f'<ellipse cx="{fmt(q[0])}" cy="{fmt(q[1])}" rx="{fmt(rx)}" ry="{fmt(rx * 1.45)}" fill="{INK}"/>')
            face.append(disc((q[0] - rx * 0.3, q[1] - rx * 0.6), rx * 0.42, "#FFFFFF"))
        mo = 1 + 0.15 * math.sin(ph)
        face.append(f'<ellipse cx="0" cy="0" rx="{fmt(3.6 * mo)}" ry="{fmt(4.6 * mo)}" transform="{bunny._at(body, -8, 7)}" fill="#5A3A6E" stroke="{INK}" stroke-width="2"/>')
    pic.raw("".join(face))
    return pic


# ---------------------------------------------------------------- the ghosts' tomb
STONE = Mat("#AEACC2", "#82809C", "#9896B0", "#D6D5E4")
STONE_DARK = Mat("#8F8CA8", "#6C6988", "#7D7A98")
MOSS = Mat("#86C84E", "#5C9C3D", "#71B245", "#E4FFB0")
TOMB_W, TOMB_H = 160, 132
WISP = "#C9FFF0"


def tomb(i, n=3):
    pic = Picture(TOMB_W, TOMB_H, (0.5, 0.03), f"the ghosts' tomb, {i + 1} of {n}: mist curls from its crack; stands on the ground",
                  outline=8.0)
    ph = i / n * TAU
    # Ribbons of mist curling up from behind the stone.
    wisp = ""
    wisp += disc((80, 52), 46, "#9CFFD9", opacity=0.08) + disc((80, 52), 32, "#9CFFD9", opacity=0.08)
    # Puffs of mist drifting up over the stone, drawn behind it.
    for k in range(5):
        t = (i / n + k / 5) % 1.0
        x = 50 + k * 15 + 6 * math.sin(t * TAU + k)
        y = 46 - 40 * t
        r = 7 + 8 * t
        y = max(y, r + 1)
        wisp += disc((x, y), r, WISP, opacity=0.32 * (1 - t) + 0.08)
    pic.raw(wisp)
    head = T(80, 70)
    pic.group([Shape(head, STONE, path="M -40 50 L -40 -10 C -40 -44 40 -44 40 -10 L 40 50 Z", center=(0, 0), size=34)])
    pic.raw(ink_path("M -18 -14 L -8 -2 L -14 8 L -4 22 M 6 -24 L 12 -14 L 8 -6", head, width=2.6)
            + ink_path("M -20 28 L 20 28 M -14 36 L 14 36", head, width=3, color="#7D7A98"))
    glow = apply(head, (-9, 3))
    pic.raw(disc(glow, 7, "#9CFFD9", opacity=0.3) + disc(glow, 3, WISP))
    slab = T(80, 110)
    pic.group([Shape(slab, STONE_DARK, path="M -64 -10 L 64 -10 L 70 18 L -70 18 Z", center=(0, 4), size=20)])
    pic.raw(ink_path("M -60 -2 L 60 -2", slab, width=2.2, color="#6C6988"))
    pic.group([Shape(T(80, 128), MOSS, path="M -76 0 C -70 -8 -56 -6 -48 -10 C -38 -4 -22 -8 -12 -6 C 0 -10 14 -6 26 -9 C 40 -6 56 -10 66 -6 C 72 -6 76 -4 78 0 Z",
                     center=(0, -4), size=6, light=False)])
    return pic


def main():
    pics = {}
    for kind in ("bat1", "bat2"):
        for i in range(4):
            pics[f"bats/{kind}-fly-{i + 1}"] = bat_fly(kind, i)
        pics[f"bats/{kind}-death-1"] = bat_death(kind)
    for i in range(2):
        pics[f"bats/bat2-hang-{i + 1}"] = bat_hang("bat2", i)
    for i in range(3):
        pics[f"bee/bee-fly-{i + 1}"] = bee(i)
    pics["bee/bee-death-1"] = bee(0, dead=True)
    for i in range(3):
        pics[f"owl/owl-perch-{i + 1}"] = owl_perch(i)
    for i in range(4):
        pics[f"owl/owl-fly-{i + 1}"] = owl_fly(i)
    pics["owl/owl-death-1"] = owl_fly(0, dead=True)
    for i in range(4):
        pics[f"ghost/ghost-float-{i + 1}"] = ghost(i)
    pics["ghost/ghost-death-1"] = ghost(0, dead=True)
    for i in range(3):
        pics[f"ghost/ghost-tomb-{i + 1}"] = tomb(i)
    for name, pic in pics.items():
        write(os.path.join(ART, name + ".svg"), pic.svg())

    fly4 = lambda k: [f"{k}-fly-{i}" for i in range(1, 5)]  # noqa: E731
    death = [trig("death")]
    animator("Bat1", death, [state("Fly", fly4("bat1"), 12), death_state("bat1-death-1")],
                     [go("*", "EnemyDeath", [when("death")])], "Fly")
    animator("Bat2", [trig("fly"), trig("death")],
                     [state("Hang", ["bat2-hang-1", "bat2-hang-2"], 1.5), state("Fly", fly4("bat2"), 12), death_state("bat2-death-1")],
                     [go("*", "EnemyDeath", [when("death")]), go("Hang", "Fly", [when("fly")])], "Hang")
    animator("Bee", death, [state("Fly", ["bee-fly-1", "bee-fly-2", "bee-fly-3"], 18), death_state("bee-death-1")],
                     [go("*", "EnemyDeath", [when("death")])], "Fly")
    perch = ["owl-perch-1"] * 5 + ["owl-perch-2"] + ["owl-perch-1"] * 3 + ["owl-perch-3"] * 3
    animator("Owl", [trig("fly"), trig("death")],
                     [state("Perch", perch, 4), state("Fly", fly4("owl"), 10), death_state("owl-death-1")],
                     [go("*", "EnemyDeath", [when("death")]), go("Perch", "Fly", [when("fly")])], "Perch")
    animator("Ghost", death, [state("Float", [f"ghost-float-{i}" for i in range(1, 5)], 6), death_state("ghost-death-1")],
                     [go("*", "EnemyDeath", [when("death")])], "Float")
    animator("GhostTomb", [], [state("Haunt", [f"ghost-tomb-{i}" for i in range(1, 4)], 4)], [], "Haunt")


if __name__ == "__main__":
    main()
