"""The final fight's cast and things, and their animator controllers:
python3 tools/art/draw_stage5.py (from the repository root).

- Vantor at his spots: rising out of magic smoke, fully out, laughing, hurt,
  beaten (assets/art/stage5/vantor/, animator Vantor).
- The punch: a boxing glove on a scissor arm, its blow, a warning sign
  (assets/art/stage5/punch/, animators Punch and PunchWarning).
- The coin chest and its spinning coin (assets/art/stage5/chest/, animators
  CoinChest and Coin).
- The reunion: Lulie cheering, hearts rising (assets/art/stage5/reunion/,
  animators LulieCheer and ReunionHearts).

Vantor is drawn by draw_vantor.figure, Lulie by the rabbit rig, so both are
the characters of the menus and the story.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bunny  # noqa: E402
import draw_cast  # noqa: E402
import draw_vantor as dv  # noqa: E402
from rig import (INK, Mat, Picture, Shape, T, R, S, chain, disc, fmt, ink_path, star, write)  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "stage5")
ANIM = os.path.join(ROOT, "assets", "animators")

GOLD = dv.GOLD
RED = Mat("#F2474A", "#C22D3A", "#D93A43", "#FF9C9C")
PURPLE = Mat("#7A4DB3", "#5A3590", "#6A41A2", "#A57FE0")
STEEL = Mat("#B7B1A8", "#8E8579", "#A39B90", "#DAD6CF")
WOOD = Mat("#A8683A", "#7E4A2A", "#935932", "#C98A58")
VELVET = Mat("#7A2E5A", "#5A1F42", "#6A274E")

# ---------------------------------------------------------------- Vantor in the fight
# Drawn 1.3 times the menus' size (about 1.9 units with the hat), on one
# canvas for every frame with his feet at the pivot.
VW, VH = 300, 280
VFEET = (150.0, 268.0)
VSCALE = 1.3


def vpic(note):
    return Picture(VW, VH, (0.5, (VH - VFEET[1]) / VH), note)


def vplace(dx=0.0, dy=0.0):
    return chain(T(VFEET[0] + dx, VFEET[1] + dy), S(VSCALE))


def at(x, y):
    """Figure space (feet at 0, 0; units of the menus' drawing) to pixels."""
    return VFEET[0] + x * VSCALE, VFEET[1] + y * VSCALE


def puffs(points):
    return [(at(x, y)[0], at(x, y)[1], r * VSCALE) for x, y, r in points]


def spark_at(points):
    return dv.sparkles([(at(x, y)[0], at(x, y)[1], r * VSCALE) for x, y, r in points])


def vantor_1():
    pic = vpic("Vantor appearing: a puff of purple smoke, his hat popping out of it")
    dv.hat_shapes(pic, chain(vplace(), T(2, -78), R(-8)))
    dv.smoke(pic, puffs([(-26, -30, 26), (4, -46, 30), (30, -26, 24), (-2, -14, 28), (-40, -10, 16), (42, -8, 15)]))
    pic.raw(spark_at([(-52, -58, 7), (50, -64, 6), (0, -92, 5)]))
    return pic


def vantor_2():
    pic = vpic("Vantor appearing: out of the smoke, which still hides his legs")
    dv.figure(pic, vplace(), dv.pose(arms="rub", eyes="half"))
    dv.smoke(pic, puffs([(-34, -14, 20), (-6, -8, 22), (22, -12, 20), (44, -6, 14), (-52, -4, 12)]))
    pic.raw(spark_at([(-58, -70, 6), (56, -96, 7), (62, -40, 5)]))
    return pic


def vantor_3():
    pic = vpic("Vantor fully out (the sprite the fight tests for): pointing at the hero, a hand on his hip")
    dv.figure(pic, vplace(), dv.pose(arms=(20, 78), eyes="half", brows="scheme", mouth="grin", lean=-3, swish=-4))
    dv.smoke(pic, puffs([(-40, -3, 9), (40, -3, 8)]))
    return pic


def vantor_laugh(i):
    pic = vpic(f"Vantor laughing at a hero who missed him, {i} of 2")
    lean = (-9, -13)[i - 1]
    dv.figure(pic, vplace(), dv.pose(arms=(-20 - 10 * i, 38 + 6 * i), eyes="happy", brows="none", mouth="laugh", lean=lean,
                                     head_rot=-6 - 4 * i, squash=(1.0 + 0.02 * i, 1.0 - 0.02 * i), swish=-6 + 4 * i))
    return pic


def vantor_hurt(i):
    pic = vpic(f"Vantor hit on the head, {i} of 2: squashed, his hat knocked up, stars")
    sq = ((1.14, 0.84), (1.06, 0.93))[i - 1]
    hat = ((6, -150, 18), (-2, -144, -14))[i - 1]
    dv.figure(pic, vplace(), dv.pose(arms=((-110, 62), (-140, 86))[i - 1], eyes=("x", "spiral")[i - 1], brows="worried",
                                     mouth="wail", squash=sq, drop=(8, 3)[i - 1], hat=hat, swish=(-8, 6)[i - 1]))
    hx, hy = at(4, -100 + (8, 3)[i - 1])
    pic.raw(dv.stars(hx, hy - 4, 38, 9, (0, 60)[i - 1], r=8))
    return pic


def vantor_defeat(i):
    """1: jolted, 2: tipping over, 3: down on the floor, 4 and 5: dazed (loop)."""
    pic = vpic(f"Vantor beaten, {i} of 5")
    if i == 1:
        dv.figure(pic, vplace(), dv.pose(arms=(-150, 108), eyes="x", brows="worried", mouth="wail", squash=(1.1, 0.9), drop=4,
                                         hat=(44, -160, 40), legs="kick", swish=-10))
        pic.raw(dv.stars(*at(4, -100), 40, 10, 20, r=8))
    elif i == 2:
        dv.figure(pic, vplace(-6, 0), dv.pose(arms=(-160, 100), eyes="spiral", brows="worried", mouth="wail", lean=-24,
                                              hat=(74, -120, 110), swish=10))
        pic.raw(dv.stars(*at(-14, -100), 36, 9, 80, r=7.5))
    else:
        dv.figure(pic, vplace(-18, 0), dv.pose(legs="sit", arms=(-30, 30), eyes="spiral", brows="worried",
                                               mouth="wail" if i == 3 else "frown", lean=-6 if i == 3 else -2,
                                               head_rot=6 if i == 3 else 10, hat=(76, -4, -18), swish=4))
        pic.raw(dv.stars(*at(-14, -104), 32, 8, (0, 30, 90)[i - 3], r=7.5))
    return pic


def animator_vantor():
    return {
        "parameters": [{"name": "showing", "type": "bool"}, {"name": "damaged", "type": "trigger"}, {"name": "death", "type": "trigger"}],
        "states": [
            {"name": "Hidden", "frames": ["Transparent"]},
            {"name": "Rise", "frames": ["Vantor_1", "Vantor_2"], "frameRate": 8, "loop": False},
            {"name": "Shown", "frames": ["Vantor_3"]},
            {"name": "Laugh", "frames": ["vantor-laugh-1", "vantor-laugh-2", "vantor-laugh-1", "vantor-laugh-2"], "frameRate": 10, "loop": False},
            {"name": "Sink", "frames": ["Vantor_2", "Vantor_1"], "frameRate": 10, "loop": False},
            {"name": "VantorDamaged", "frames": ["vantor-hurt-1", "vantor-hurt-2"], "frameRate": 8},
            {"name": "VantorDefeat", "frames": ["vantor-defeat-1", "vantor-defeat-2", "vantor-defeat-3"], "frameRate": 6, "loop": False},
            {"name": "VantorBeaten", "frames": ["vantor-defeat-4", "vantor-defeat-5"], "frameRate": 4},
        ],
        "defaultState": "Hidden",
        "transitions": [
            {"from": "*", "to": "VantorDefeat", "conditions": [{"parameter": "death"}]},
            {"from": "*", "to": "VantorDamaged", "conditions": [{"parameter": "damaged"}], "canTransitionToSelf": True},
            {"from": "Hidden", "to": "Rise", "conditions": [{"parameter": "showing"}]},
            {"from": "Rise", "to": "Sink", "conditions": [{"parameter": "showing", "mode": "false"}]},
            {"from": "Rise", "to": "Shown", "exitTime": 1.0},
            {"from": "Shown", "to": "Laugh", "conditions": [{"parameter": "showing", "mode": "false"}]},
            {"from": "Laugh", "to": "Sink", "exitTime": 1.0},
            {"from": "VantorDamaged", "to": "Sink", "conditions": [{"parameter": "showing", "mode": "false"}]},
            {"from": "Sink", "to": "Hidden", "exitTime": 1.0},
            {"from": "VantorDefeat", "to": "VantorBeaten", "exitTime": 1.0},
        ],
    }


# ---------------------------------------------------------------- the punch
GW, GH = 220, 130
GCUFF = (20.0, 65.0)   # the back of the cuff: the glove's pivot, where its arm joins


def glove_shapes(m):
    """A big red boxing glove facing right, purple cuff with a gold band."""
    return [Shape(chain(m, T(18, 0)), PURPLE, path="M -8 -26 L 22 -28 L 24 28 L -8 26 C -12 10 -12 -10 -8 -26 Z", center=(6, 0), size=14),
            Shape(chain(m, T(18, 0)), GOLD, path="M 10 -27 L 18 -27.6 L 19.6 27.4 L 11.6 27 Z", center=(14, 0), size=3, light=False),
            Shape(m, RED, ellipse=(76, -4, 46, 40)),
            Shape(chain(m, T(70, 30), R(-12)), RED, ellipse=(0, 0, 26, 16), light=False)]


def punch_glove(frame):
    """frame 0: the glove in flight; 1 and 2: the blow with its burst."""
    pic = Picture(GW, GH, (GCUFF[0] / GW, 1 - GCUFF[1] / GH),
                  "The punch: a boxing glove facing right, pivot at the back of its cuff where the scissor arm joins"
                  + ("" if frame == 0 else f"; the blow {frame} of 2"))
    sq = (1.0, 1.0) if frame != 1 else (0.9, 1.08)
    m = chain(T(*GCUFF), S(*sq))
    if frame:
        r = (40, 30)[frame - 1]
        cx = GCUFF[0] + 130 * sq[0]
        pic.raw(f'<path d="{star(cx + 12, GCUFF[1] - 4, r + 12, points=8, inner=0.55, rot=frame * 11)}" fill="#FFF1A8" stroke="{INK}" '
                f'stroke-width="3.5" stroke-linejoin="round"/>'
                f'<path d="{star(cx + 12, GCUFF[1] - 4, r * 0.6, points=8, inner=0.55, rot=frame * 11 + 22)}" fill="#FFD23F"/>')
    pic.group(glove_shapes(m))
    # The thumb's seam and the knuckle lines.
    pic.raw(ink_path("M 58 18 C 70 22 84 22 94 14", m, width=2.6) + ink_path("M 104 -30 C 110 -24 112 -14 110 -6", m, width=2.4))
    return pic


def punch_arm():
    """One link of the scissor arm, 100 x 40 px, tiling along x."""
    body = ""
    for y0, y1 in ((6, 34), (34, 6)):
        d = f"M 0 {y0} L 100 {y1}"
        body += ink_path(d, width=13, color=INK) + ink_path(d, width=7, color=STEEL.base) + ink_path(f"M 0 {y0 - 1.5} L 100 {y1 - 1.5}", width=2, color=STEEL.light)
    for x, y in ((50, 20), (0, 6), (0, 34), (100, 6), (100, 34)):
        body += disc((x, y), 6, GOLD.base, stroke=INK, width=2.5) + disc((x - 1.5, y - 1.5), 2, GOLD.light)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40" viewBox="0 0 100 40">\n'
            "  <!-- One link of the punch's scissor arm; tiles along x (SpriteRenderer tiled, drawSize [n, 0.4]). -->\n"
            f"  {body}\n</svg>\n")


def punch_warning(lit):
    """A round red sign with an exclamation mark: where the next punch comes."""
    w = h = 90
    pic = Picture(w, h, None, f"Punch warning, {'lit' if lit else 'dim'}")
    base = RED if lit else Mat("#C9585A", "#9E3A44", "#B4494F")
    pic.group([Shape(T(45, 45), base, ellipse=(0, 0, 36, 36))])
    mark = "#FFFFFF" if lit else "#F3D6D6"
    pic.raw(f'<path d="M 39 20 L 51 20 L 48.5 54 L 41.5 54 Z" fill="{mark}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            + disc((45, 66), 6.5, mark, stroke=INK, width=3))
    return pic


def animator_punch():
    return {
        "parameters": [{"name": "punching", "type": "bool"}],
        "states": [
            {"name": "Fly", "frames": ["punch-glove"]},
            {"name": "Punching", "frames": ["punch-glove-hit-1", "punch-glove-hit-2", "punch-glove-hit-2", "punch-glove"], "frameRate": 10, "loop": False},
        ],
        "defaultState": "Fly",
        "transitions": [
            {"from": "Fly", "to": "Punching", "conditions": [{"parameter": "punching"}]},
            {"from": "Punching", "to": "Fly", "conditions": [{"parameter": "punching", "mode": "false"}]},
        ],
    }


def animator_warning():
    return {"parameters": [], "states": [{"name": "Blink", "frames": ["punch-warning", "punch-warning-dim"], "frameRate": 6}],
            "transitions": []}


# ---------------------------------------------------------------- the coin chest
CW, CH = 140, 150
CMOUTH = (70.0, 84.0)      # the chest's opening: its pivot, where coins come out
CFLOOR = 138.0             # where it stands


def chest(lid, glow=False, note=""):
    """lid: 0 shut, 1 ajar, 2 wide open; the pivot sits at its opening."""
    pic = Picture(CW, CH, (CMOUTH[0] / CW, 1 - CMOUTH[1] / CH), note)
    # Inside of the lid when it is open, behind the box.
    hinge = (CMOUTH[0], CMOUTH[1] - 2)
    if lid == 2:
        m = chain(T(hinge[0], hinge[1] - 2), S(1, -1))
        pic.group([Shape(chain(m, T(0, 0)), WOOD, path="M -54 0 L 54 0 L 52 34 C 30 46 -30 46 -52 34 Z", center=(0, 18), size=20)])
        pic.group([Shape(m, VELVET, path="M -46 4 L 46 4 L 44 30 C 26 38 -26 38 -44 30 Z", center=(0, 16), size=16, outline=False, light=False)])
    # The box.
    box = T(CMOUTH[0], CMOUTH[1])
    pic.group([Shape(box, WOOD, path=f"M -54 -2 L 54 -2 L 52 {fmt(CFLOOR - CMOUTH[1])} L -52 {fmt(CFLOOR - CMOUTH[1])} Z", center=(0, 26), size=40)])
    if lid:
        pic.group([Shape(box, VELVET, path="M -46 -2 L 46 -2 L 44 8 L -44 8 Z", center=(0, 3), size=4, outline=False, shading=False)])
        if glow:
            pic.raw(f'<ellipse cx="{fmt(CMOUTH[0])}" cy="{fmt(CMOUTH[1] - 4)}" rx="40" ry="12" fill="#FFF1A8" opacity="0.85"/>'
                    + dv.sparkles([(CMOUTH[0] - 30, CMOUTH[1] - 30, 7), (CMOUTH[0] + 26, CMOUTH[1] - 40, 8), (CMOUTH[0], CMOUTH[1] - 56, 6)]))
    for x in (-40, 40):
        pic.group([Shape(box, GOLD, path=f"M {x - 7} -2 L {x + 7} -2 L {x + 7} {fmt(CFLOOR - CMOUTH[1])} L {x - 7} {fmt(CFLOOR - CMOUTH[1])} Z",
                         center=(x, 26), size=6, light=False)])
    pic.raw(ink_path(f"M {fmt(CMOUTH[0] - 52)} {fmt(CMOUTH[1] + 30)} L {fmt(CMOUTH[0] + 52)} {fmt(CMOUTH[1] + 30)}", width=2.4))
    # The lock plate with his hat on it.
    lock = T(CMOUTH[0], CMOUTH[1] + 12)
    pic.group([Shape(lock, GOLD, path="M -13 -12 L 13 -12 L 13 8 C 8 16 -8 16 -13 8 Z", center=(0, 0), size=10)])
    pic.raw(f'<path d="M {fmt(CMOUTH[0] - 6)} {fmt(CMOUTH[1] + 8)} L {fmt(CMOUTH[0] - 5)} {fmt(CMOUTH[1] - 1)} L {fmt(CMOUTH[0] + 5)} '
            f'{fmt(CMOUTH[1] - 1)} L {fmt(CMOUTH[0] + 6)} {fmt(CMOUTH[1] + 8)} Z M {fmt(CMOUTH[0] - 10)} {fmt(CMOUTH[1] + 8)} L {fmt(CMOUTH[0] + 10)} '
            f'{fmt(CMOUTH[1] + 8)} L {fmt(CMOUTH[0] + 10)} {fmt(CMOUTH[1] + 11)} L {fmt(CMOUTH[0] - 10)} {fmt(CMOUTH[1] + 11)} Z" fill="{dv.HAT.base}"/>')
    # The lid: shut on the box, tipped up, or open behind.
    if lid in (0, 0.5, 1):
        lift, rot = {0: (0, 0), 0.5: (5, -3), 1: (14, -7)}[lid]
        m = chain(T(CMOUTH[0], CMOUTH[1] - lift), R(rot))
        pic.group([Shape(m, WOOD, path="M -56 0 L 56 0 L 54 -26 C 30 -44 -30 -44 -54 -26 Z", center=(0, -16), size=22)])
        for x in (-40, 40):
            pic.group([Shape(m, GOLD, path=f"M {x - 7} 0 L {x + 7} 0 L {x + 7} {-30 if abs(x) < 50 else -24} L {x - 7} {-30 if abs(x) < 50 else -24} Z",
                             center=(x, -14), size=6, light=False)])
        pic.raw(ink_path("M -50 -20 C -26 -32 26 -32 50 -20", m, width=2.2, color=WOOD.light, opacity=0.9))
        if lid == 0.5 and glow:
            pic.raw(dv.sparkles([(CMOUTH[0] + 30, CMOUTH[1] - 22, 7)]))
    return pic


def animator_chest():
    return {
        "parameters": [{"name": "open", "type": "trigger"}, {"name": "close", "type": "trigger"}, {"name": "start", "type": "trigger"}],
        "states": [
            {"name": "Idle", "frames": ["chest-shut", "chest-shut", "chest-shut", "chest-rattle"], "frameRate": 4},
            {"name": "Open", "frames": ["chest-ajar", "chest-open"], "frameRate": 8, "loop": False},
            {"name": "Close", "frames": ["chest-ajar", "chest-shut"], "frameRate": 8, "loop": False},
        ],
        "defaultState": "Idle",
        "transitions": [
            {"from": "Idle", "to": "Open", "conditions": [{"parameter": "open"}]},
            {"from": "Open", "to": "Close", "conditions": [{"parameter": "close"}]},
            {"from": "Close", "to": "Idle", "conditions": [{"parameter": "start"}]},
        ],
    }


def chest_rattle():
    pic = chest(0.5, glow=True, note="The chest rattling: its lid lifts a crack and gold shines out")
    return pic


COIN = 48


def coin(frame):
    """Spin frames 1..6: the face turns edge-on and round to the back."""
    k = (1.0, 0.62, 0.16, 0.62, 1.0, 0.62)[frame - 1]
    back = frame in (3, 4)
    c = COIN / 2
    rx, ry = 19 * k + 3, 19
    out = f'<ellipse cx="{c}" cy="{c}" rx="{fmt(rx + 3.5)}" ry="{fmt(ry + 3.5)}" fill="{INK}"/>'
    out += f'<ellipse cx="{c}" cy="{c}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{GOLD.shade}"/>'
    if k > 0.3:
        out += f'<ellipse cx="{fmt(c - 1.5 * k)}" cy="{fmt(c - 1.5)}" rx="{fmt(rx - 3)}" ry="{fmt(ry - 3)}" fill="{GOLD.base}"/>'
        out += f'<ellipse cx="{fmt(c)}" cy="{fmt(c)}" rx="{fmt(rx - 7)}" ry="{fmt(ry - 7)}" fill="none" stroke="{GOLD.shade}" stroke-width="2.2"/>'
        if not back:
            # His top hat, embossed.
            hx = lambda x: fmt(c + x * k)
            out += (f'<path d="M {hx(-6)} {fmt(c + 5)} L {hx(-5)} {fmt(c - 8)} L {hx(5)} {fmt(c - 8)} L {hx(6)} {fmt(c + 5)} Z '
                    f'M {hx(-10)} {fmt(c + 5)} L {hx(10)} {fmt(c + 5)} L {hx(10)} {fmt(c + 8)} L {hx(-10)} {fmt(c + 8)} Z" fill="{GOLD.shade}"/>')
        else:
            out += f'<path d="{star(c, c, 7.5)}" transform="translate({fmt(c)} 0) scale({fmt(k)} 1) translate({fmt(-c)} 0)" fill="{GOLD.shade}"/>'
        out += f'<ellipse cx="{fmt(c - 8 * k)}" cy="{fmt(c - 10)}" rx="{fmt(3.5 * k + 1)}" ry="2.4" fill="{GOLD.light}" transform="rotate(-30 {fmt(c - 8 * k)} {fmt(c - 10)})"/>'
    else:
        out += f'<rect x="{fmt(c - 2)}" y="{fmt(c - ry + 3)}" width="4" height="{fmt(2 * ry - 6)}" rx="2" fill="{GOLD.base}"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{COIN}" height="{COIN}" viewBox="0 0 {COIN} {COIN}">\n'
            f"  <!-- The chest's coin, spin {frame} of 6. -->\n  {out}\n</svg>\n")


def coin_pop(frame):
    """The coin taken: a flash of gold and sparkles, 1 to 3."""
    c = COIN / 2
    r = (17, 21, 23)[frame - 1]
    out = ""
    if frame < 3:
        out += f'<path d="{star(c, c, r, points=8, inner=0.5, rot=frame * 20)}" fill="#FFF1A8" stroke="{GOLD.shade}" stroke-width="2.5" stroke-linejoin="round"/>'
    pts = [(c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a)), (5, 4.5, 3.5)[frame - 1]) for a in (-90, 30, 150)]
    out += dv.sparkles(pts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{COIN}" height="{COIN}" viewBox="0 0 {COIN} {COIN}">\n'
            f"  <!-- The coin taken, {frame} of 3. -->\n  {out}\n</svg>\n")


def animator_coin():
    return {
        "parameters": [{"name": "death", "type": "trigger"}],
        "states": [
            {"name": "Spin", "frames": [f"coin-spin-{i}" for i in range(1, 7)], "frameRate": 12},
            {"name": "CoinDeath", "frames": ["coin-pop-1", "coin-pop-2", "coin-pop-3", "Transparent"], "frameRate": 12, "loop": False},
        ],
        "defaultState": "Spin",
        "transitions": [{"from": "*", "to": "CoinDeath", "conditions": [{"parameter": "death"}]}],
    }


# ---------------------------------------------------------------- the reunion
CHEER = 4


def heart_path(x, y, s):
    return (f"M {fmt(x)} {fmt(y + 6 * s)} C {fmt(x - 12 * s)} {fmt(y - 2 * s)} {fmt(x - 8 * s)} {fmt(y - 12 * s)} {fmt(x)} {fmt(y - 6 * s)} "
            f"C {fmt(x + 8 * s)} {fmt(y - 12 * s)} {fmt(x + 12 * s)} {fmt(y - 2 * s)} {fmt(x)} {fmt(y + 6 * s)} Z")


def heart(x, y, s):
    return (f'<path d="{heart_path(x, y, s)}" fill="#F2474A" stroke="{INK}" stroke-width="{fmt(2.2)}" stroke-linejoin="round"/>'
            + f'<ellipse cx="{fmt(x - 4 * s)}" cy="{fmt(y - 6 * s)}" rx="{fmt(2.2 * s)}" ry="{fmt(1.4 * s)}" fill="#FFFFFF" opacity="0.85" '
              f'transform="rotate(-35 {fmt(x - 4 * s)} {fmt(y - 6 * s)})"/>')


def lulie_cheer(i):
    """Lulie hopping for joy with both arms up, 1..4."""
    hop = (0.0, 6.0, 10.0, 4.0)[i - 1]
    up = (140, 152, 158, 146)[i - 1]
    p = bunny.pose(hip=(-2.0, -22.0 - hop), squash=((1.04, 0.95), (1.0, 1.02), (0.98, 1.04), (1.0, 1.0))[i - 1],
                   ear_near=(-14, 20 + 6 * (i % 2)), ear_far=(10, 26 - 6 * (i % 2)), arm_near=-up, arm_far=up, arm_near_len=1.5, arm_far_len=1.6,
                   head_rot=-4, foot_near=(-2.0, -5.5 - hop, -10.0 if hop else 0.0), foot_far=(5.0, -6.0 - hop, -8.0 if hop else 0.0),
                   eyes="happy", mouth="open")
    pic = bunny.draw(p, draw_cast.LULIE, f"Lulie cheering, {i} of {CHEER}: faces right, feet on the ground line")
    pic.pivot = (0.5, (bunny.H - bunny.GROUND[1]) / bunny.H)
    hx = (24, 30, 26, 20)[i - 1]
    pic.raw(heart(bunny.GROUND[0] + hx + 14, 28 - 2 * i, 0.8))
    return pic


def reunion_hearts(i):
    """Hearts rising over the two friends, 1..4 (loop); 120 x 120 px."""
    out = ""
    for k, (x, s) in enumerate(((36, 1.0), (70, 1.3), (96, 0.9))):
        t = ((i - 1) / 4 + k / 3) % 1.0
        y = 104 - 84 * t
        sc = s * (0.6 + 0.5 * math.sin(math.pi * t))
        out += heart(x + 5 * math.sin(t * 6.28 + k), y, sc)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120" data-pivot="0.5 0">\n'
            f"  <!-- Hearts rising over the reunion, {i} of 4; stands on its bottom edge. -->\n  {out}\n</svg>\n")


def animator_lulie_cheer():
    return {"parameters": [], "states": [{"name": "Cheer", "frames": [f"lulie-cheer-{i}" for i in range(1, CHEER + 1)], "frameRate": 8},
                                         {"name": "Stand", "frames": ["lulie-stand"]}],
            "defaultState": "Cheer", "transitions": []}


def animator_hearts():
    return {"parameters": [], "states": [{"name": "Rise", "frames": [f"reunion-hearts-{i}" for i in range(1, 5)], "frameRate": 5}],
            "transitions": []}


# ---------------------------------------------------------------- writing
def write_anim(name, data):
    lines = ["{"]
    lines.append('  "parameters": [' + ", ".join(json.dumps(p) for p in data["parameters"]) + "],")
    lines.append('  "states": [')
    lines.append(",\n".join("    " + json.dumps(s) for s in data["states"]))
    lines.append("  ],")
    if "defaultState" in data:
        lines.append(f'  "defaultState": {json.dumps(data["defaultState"])},')
    if data["transitions"]:
        lines.append('  "transitions": [')
        lines.append(",\n".join("    " + json.dumps(t) for t in data["transitions"]))
        lines.append("  ]")
    else:
        lines.append('  "transitions": []')
    lines.append("}")
    write(os.path.join(ANIM, name + ".json"), "\n".join(lines) + "\n")


def main():
    v = os.path.join(ART, "vantor")
    write(os.path.join(v, "Vantor_1.svg"), vantor_1().svg())
    write(os.path.join(v, "Vantor_2.svg"), vantor_2().svg())
    write(os.path.join(v, "Vantor_3.svg"), vantor_3().svg())
    for i in (1, 2):
        write(os.path.join(v, f"vantor-laugh-{i}.svg"), vantor_laugh(i).svg())
        write(os.path.join(v, f"vantor-hurt-{i}.svg"), vantor_hurt(i).svg())
    for i in range(1, 6):
        write(os.path.join(v, f"vantor-defeat-{i}.svg"), vantor_defeat(i).svg())
    write_anim("Vantor", animator_vantor())

    p = os.path.join(ART, "punch")
    write(os.path.join(p, "punch-glove.svg"), punch_glove(0).svg())
    write(os.path.join(p, "punch-glove-hit-1.svg"), punch_glove(1).svg())
    write(os.path.join(p, "punch-glove-hit-2.svg"), punch_glove(2).svg())
    write(os.path.join(p, "punch-arm.svg"), punch_arm())
    write(os.path.join(p, "punch-warning.svg"), punch_warning(True).svg())
    write(os.path.join(p, "punch-warning-dim.svg"), punch_warning(False).svg())
    write_anim("Punch", animator_punch())
    write_anim("PunchWarning", animator_warning())

    c = os.path.join(ART, "chest")
    write(os.path.join(c, "chest-shut.svg"), chest(0, note="The coin chest, shut; pivot at its opening, where the coins come out").svg())
    write(os.path.join(c, "chest-rattle.svg"), chest_rattle().svg())
    write(os.path.join(c, "chest-ajar.svg"), chest(1, note="The coin chest, its lid half up").svg())
    write(os.path.join(c, "chest-open.svg"), chest(2, glow=True, note="The coin chest, wide open and shining").svg())
    for i in range(1, 7):
        write(os.path.join(c, f"coin-spin-{i}.svg"), coin(i))
    for i in range(1, 4):
        write(os.path.join(c, f"coin-pop-{i}.svg"), coin_pop(i))
    write_anim("CoinChest", animator_chest())
    write_anim("Coin", animator_coin())

    r = os.path.join(ART, "reunion")
    for i in range(1, CHEER + 1):
        write(os.path.join(r, f"lulie-cheer-{i}.svg"), lulie_cheer(i).svg())
    for i in range(1, 5):
        write(os.path.join(r, f"reunion-hearts-{i}.svg"), reunion_hearts(i))
    write_anim("LulieCheer", animator_lulie_cheer())
    write_anim("ReunionHearts", animator_hearts())


if __name__ == "__main__":
    main()
