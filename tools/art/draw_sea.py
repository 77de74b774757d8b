"""The sea's enemies: python3 tools/art/draw_sea.py
Writes assets/art/enemies/sea/*.svg (bubble, urchin, piranha, jellyfish and
the fox pirate) and their animator controllers."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import (INK, SMALL, Picture, T, R, S, chain, fmt, ink_path, disc, rrect, poly, spikes, ell, pth,  # noqa: E402
                 eye, x_eye, sparkle, save, frames, animator, trig, boolean, state, go, when, IRON_LIGHT, GOLD, SCARF, CHEEK)
from rig import Mat, mstr  # noqa: E402

DIR = "enemies/sea"
TAU = 2 * math.pi

BUBBLE = "#CDEFFC"
URCHIN = Mat("#7D5FA0", "#5B3F7A", "#6C4F8D", "#A98BCB")
SPINE = Mat("#5B3F7A", "#432C5C", "#4F3569")
FEET = Mat("#F9A8C9", "#E27FA8")
FISH = Mat("#7D8FB3", "#5B6B8F", "#6C7DA1", "#B4C3DE")
BELLY = Mat("#F56B3D", "#C94E2A", "#DF5C33", "#FFA07A")
FIN = Mat("#66779C", "#4D5B7D")
JELLY = Mat("#F7A6D0", "#D877AE", "#E88FBF", "#FFE0F0")
FRILL = Mat("#E88FBF", "#C9649C")
FOX = Mat("#F08A3C", "#C9652A", "#DD7733", "#FFC08A")
FOX_WHITE = Mat("#FFF6E6", "#F0D9B5", "#F8E8CD", "#FFFFFF")
SHIRT = Mat("#FFF6E6", "#E3D1B8", "#F1E3CF")
PANTS = Mat("#5B6F9E", "#43527A", "#4F608C")
BOOT = Mat("#6B4530", "#4E3022", "#5D3B29", "#8E6448")
STEEL = Mat("#DCE3EA", "#A9B4C0", "#C3CCD6", "#FFFFFF")
STRIPE = "#4A78C2"


# ---------------------------------------------------------------- bubble
def bubble():
    """A grumpy bubble: it rises, sways down and pops."""
    pic = Picture(60, 60, None, "The bubble enemy.", SMALL)
    pic.raw(disc((30, 30), 25, BUBBLE, INK, 3.5, opacity=None)
            + f'<path d="M 12 26 A 19 19 0 0 1 26 11" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'
            + disc((16, 36), 2.5, "#FFFFFF")
            + f'<path d="M 30 51 A 21 21 0 0 0 49 36" fill="none" stroke="#8ED6F5" stroke-width="3.5" stroke-linecap="round"/>'
            + eye(24, 30, 4.2, (0.4, 0.3), white=False) + eye(38, 30, 4.2, (0.4, 0.3), white=False)
            + ink_path("M 19 23 L 28 26 M 43 23 L 34 26", width=2.6)
            + ink_path("M 26 41 Q 31 37 36 41", width=2.4))
    return pic


def bubble_pop():
    pic = Picture(60, 60, None, "The bubble bursting: drops flying out.", SMALL)
    out = ""
    for k in range(8):
        a = k * TAU / 8 + 0.3
        x, y = 30 + 20 * math.cos(a), 30 + 20 * math.sin(a)
        x2, y2 = 30 + 27 * math.cos(a), 30 + 27 * math.sin(a)
        out += ink_path(f"M {fmt(30 + 11 * math.cos(a))} {fmt(30 + 11 * math.sin(a))} L {fmt(x)} {fmt(y)}", width=2.4, color="#8ED6F5")
        out += disc((x2, y2), 3.2, BUBBLE, INK, 2.2)
    pic.raw(out + sparkle(30, 30, 8, "#FFFFFF"))
    return pic


# ---------------------------------------------------------------- urchin
URCHIN_SIZE = 80


def urchin(i):
    """A sea urchin creeping on its tube feet; its spines ripple."""
    pic = Picture(URCHIN_SIZE, URCHIN_SIZE, None, f"The sea urchin: frame {i}. The surface it crawls on is under its feet, 0.32 below the centre.", SMALL)
    c = (40, 40)
    feet = []
    for k, x in enumerate((26, 40, 54)):
        up = 2.5 if (k + i) % 2 else 0
        feet.append(ell(T(0, 0), x, 66 - up, 5, 5, FEET, light=False))
    pic.group(feet)
    pic.group([pth(T(0, 0), spikes(c[0], c[1], 18, 35, 13, -90 + (7 if i == 2 else 0), 0.3), SPINE, c, 22, light=False),
               ell(T(0, 0), c[0], c[1] + 2, 22, 21, URCHIN, light_at=(32, 32), light_size=4)])
    pic.raw(eye(32, 42, 5.2, (0.2, 0.2)) + eye(48, 42, 5.2, (0.2, 0.2))
            + ink_path("M 25 33 L 36 36 M 55 33 L 44 36", width=2.6)
            + ink_path("M 35 52 Q 40 49 45 52", width=2.3)
            + disc((27, 50), 2.6, CHEEK, opacity=0.6) + disc((53, 50), 2.6, CHEEK, opacity=0.6))
    return pic


# ---------------------------------------------------------------- piranha
PIR_W, PIR_H = 104, 74


def piranha(i, fast):
    """A piranha facing right: a big underbite, swimming or chomping."""
    ph = (i - 1) / 2 * TAU
    tail = (10 if fast else 7) * math.cos(ph)
    jaw = 13 if fast and i == 1 else (6 if fast else 2)
    name = f"{'fast' if fast else 'swim'}-{i}"
    pic = Picture(PIR_W, PIR_H, None, f"The piranha, facing right: {name}.", SMALL)
    pic.group([pth(chain(T(22, 38), R(tail)), "M 2 0 L -18 -18 Q -14 0 -18 18 Z", FIN, (-10, 0), 8, light=False),
               pth(T(0, 0), "M 44 14 Q 54 0 68 6 Q 64 12 62 18 Z", FIN, (56, 11), 6, light=False)])
    top = "M 18 38 Q 26 14 56 12 Q 82 12 92 30 Q 94 38 90 40 L 54 42 Z"
    low = f"M 18 38 Q 24 58 52 62 Q 80 62 {fmt(94 - jaw * 0.2)} {fmt(44 + jaw)} L 54 42 Z"
    pic.group([pth(T(0, 0), top, FISH, (56, 26), 16, light_at=(44, 20), light_size=4),
               pth(T(0, 0), low, BELLY, (56, 52), 12, light=False)])
    # The mouth: dark inside, teeth on the jaw's edge.
    pic.raw(f'<path d="M 90 40 L 70 41 L {fmt(92 - jaw * 0.2)} {fmt(44 + jaw)} Z" fill="#7A2A2A" stroke="{INK}" stroke-width="2.4" stroke-linejoin="round"/>')
    teeth = ""
    for k in range(3):
        x = 76 + k * 6
        y = 41 + (jaw * (k + 1) / 4)
        teeth += f'<path d="M {fmt(x - 3)} {fmt(y)} L {fmt(x)} {fmt(y - 6)} L {fmt(x + 3)} {fmt(y)} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>'
    teeth += f'<path d="M 80 40.5 L 83 46 L 86 40.3 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>'
    pic.raw(teeth)
    pic.group([pth(chain(T(50, 46), R(20 + 10 * math.sin(ph))), "M 0 0 Q 8 8 2 16 Q -6 10 0 0 Z", FIN, (1, 7), 4, light=False)])
    pic.raw(eye(70, 26, 6, (0.5, 0.1)) + ink_path("M 61 17 L 77 22", width=3.2))
    pic.raw(ink_path("M 36 30 Q 40 38 36 46", width=2.2, color=FISH.shade))
    return pic


# ---------------------------------------------------------------- jellyfish
JEL_W, JEL_H = 84, 112
JEL_PIVOT = (0.5, 1 - 34 / JEL_H)  # the middle of the bell


def jellyfish(i, falling):
    """A jellyfish: squeezing its bell to rise, spread wide as it sinks."""
    ph = (i - 1) / 2 * TAU
    if falling:
        w, h = 34 + 1.5 * math.cos(ph), 22
    else:
        w, h = 27 - 2.5 * math.cos(ph), 28 + 2 * math.cos(ph)
    cx, base = 42, 44
    name = f"{'fall' if falling else 'rise'}-{i}"
    pic = Picture(JEL_W, JEL_H, JEL_PIVOT, f"The jellyfish: {name}. Pivot in the middle of its bell.", SMALL)
    # Tentacles: trailing straight down as it rises, lifted and curled as it sinks.
    strands = ""
    for k, x in enumerate((-14, -5, 5, 14)):
        x0 = cx + x * w / 30
        if falling:
            sway = 5 * math.sin(ph + k)
            d = f"M {fmt(x0)} {fmt(base + 2)} Q {fmt(x0 + x * 0.9 + sway)} {fmt(base + 24)} {fmt(x0 + x * 1.3)} {fmt(base + 40 + 3 * math.cos(ph + k))}"
        else:
            sway = 4 * math.sin(ph + k * 1.3)
            d = f"M {fmt(x0)} {fmt(base + 2)} Q {fmt(x0 + sway)} {fmt(base + 32)} {fmt(x0 - sway * 0.6)} {fmt(base + 62)}"
        strands += ink_path(d, width=8) + ink_path(d, width=3.5, color=FRILL.base)
    pic.raw(strands)
    bell = (f"M {fmt(cx - w)} {fmt(base)} Q {fmt(cx - w)} {fmt(base - h * 1.25)} {fmt(cx)} {fmt(base - h * 1.25)} "
            f"Q {fmt(cx + w)} {fmt(base - h * 1.25)} {fmt(cx + w)} {fmt(base)} "
            + " ".join(f"Q {fmt(cx + w - (k + 0.5) * w / 3)} {fmt(base + 6)} {fmt(cx + w - (k + 1) * w / 3)} {fmt(base)}" for k in range(6))
            + " Z")
    pic.group([pth(T(0, 0), bell, JELLY, (cx, base - h * 0.5), h * 0.8, light_at=(cx - w * 0.45, base - h * 0.85), light_size=4)])
    ey = base - h * 0.42
    pic.raw(eye(cx - 8, ey, 4.6, (0, 0.3), white=False) + eye(cx + 8, ey, 4.6, (0, 0.3), white=False)
            + ink_path(f"M {fmt(cx - 4)} {fmt(ey + 8)} Q {fmt(cx)} {fmt(ey + (5 if falling else 11))} {fmt(cx + 4)} {fmt(ey + 8)}", width=2.3)
            + disc((cx - 15, ey + 6), 3, CHEEK, opacity=0.7) + disc((cx + 15, ey + 6), 3, CHEEK, opacity=0.7))
    if not falling and i == 1:
        pic.raw(disc((cx - w - 4, base - 6), 3, "#E6F8FF", INK, 1.8) + disc((cx + w + 6, base - 14), 2.2, "#E6F8FF", INK, 1.8))
    return pic


# ---------------------------------------------------------------- pirate
PIRATE_W, PIRATE_H = 100, 116


def pirate(i, dead=False):
    """The fox pirate, facing left, cutlass out. Feet at the bottom, its
    position 0.5 above the ground like the harbour guard's."""
    ph = (i - 1) / 4 * TAU
    bob = -1.5 * abs(math.sin(ph)) if not dead else 0
    G = chain(T(50, 108), S(1.25, 0.5), T(-50, -108)) if dead else T(0, 0)
    pic = Picture(PIRATE_W, PIRATE_H, None, "The fox pirate, facing left: " + ("death." if dead else f"walk {i} of 4."), SMALL)

    def at(x, y, rot=0.0):
        return chain(G, T(x, y + bob), R(rot))

    def raw(svg):
        pic.raw(f'<g transform="{mstr(G)}">{svg}</g>' if dead else svg)

    swing = 0 if dead else math.cos(ph)
    # Tail and far arm behind the body.
    pic.group([pth(at(68, 74, -35 + 6 * swing), "M 0 0 C 6 -14 24 -18 30 -8 C 30 2 14 8 0 6 Z", FOX, (16, -4), 9, light=False),
               pth(at(68, 74, -35 + 6 * swing), "M 22 -12 C 28 -12 32 -8 30 -4 C 26 -2 22 -4 20 -8 Z", FOX_WHITE, (26, -8), 3,
                   light=False, shading=False)])
    pic.group([pth(at(60, 64, -20 - 25 * swing), rrect(-5, 0, 10, 22, 5), FOX, (0, 11), 5, light=False)])
    # Legs and boots, stepping.
    legs = []
    for k, side in enumerate((1, -1)):
        dx = 7 * side * swing
        lift = max(0.0, 3.5 * side * math.sin(ph)) if not dead else 0
        hip = (54 - 8 * k, 88)
        foot = (hip[0] + dx, 104 - lift)
        legs.append(pth(at(0, 0), poly([(hip[0] - 5, hip[1]), (hip[0] + 5, hip[1]), (foot[0] + 5, foot[1]), (foot[0] - 5, foot[1])]),
                        PANTS, (hip[0], 96), 5, light=False))
        legs.append(ell(at(foot[0] - 3, foot[1] + 3), 0, 0, 10, 6, BOOT, light=False))
    pic.group(legs)
    # Body: a striped shirt and a belt.
    pic.group([ell(at(52, 76), 0, 0, 19, 17, SHIRT, light=False)])
    stripes = ""
    for y, half in ((68, 13), (76, 17), (84, 15)):
        stripes += ink_path(f"M {fmt(52 - half)} {fmt(y + bob)} L {fmt(52 + half)} {fmt(y + bob)}", width=3.5, color=STRIPE)
    raw(stripes + f'<rect x="34" y="{fmt(86 + bob)}" width="36" height="6" rx="2" fill="{BOOT.base}" stroke="{INK}" stroke-width="2.2"/>'
        + f'<rect x="46" y="{fmt(85 + bob)}" width="8" height="8" rx="1.5" fill="{GOLD.base}" stroke="{INK}" stroke-width="2"/>')
    # Head: ears, then the head, the muzzle, the bandana over the ear roots.
    hm = at(46, 42)
    pic.group([pth(chain(hm, T(-10, -16), R(-12)), "M -8 4 L 0 -16 L 8 4 Z", FOX, (0, -3), 6, light=False),
               pth(chain(hm, T(10, -17), R(14)), "M -8 4 L 0 -16 L 8 4 Z", FOX, (0, -3), 6, light=False),
               ell(hm, 0, 0, 21, 19, FOX),
               ell(chain(hm, T(-19, 8)), 0, 0, 13, 8, FOX_WHITE, light=False)])
    raw(f'<path d="M {fmt(46 - 12)} {fmt(42 - 14 + bob)} L {fmt(46 - 10)} {fmt(42 - 28 + bob)} L {fmt(46 - 4)} {fmt(42 - 16 + bob)} Z" fill="{FOX_WHITE.shade}"/>')
    pic.group([pth(hm, "M -21 -6 C -20 -22 18 -26 22 -4 C 10 -12 -8 -12 -21 -6 Z", SCARF, (0, -12), 8, light=False),
               pth(chain(hm, T(22, -6)), "M 0 0 L 14 6 L 10 12 Z M 0 0 L 16 -2 L 14 5 Z", SCARF, (9, 4), 5, light=False)])
    raw("".join(disc((46 + x, 42 + y + bob), 2.2, "#FFFFFF") for x, y in ((-10, -12), (2, -16), (12, -10)))
        + disc((46 - 31, 42 + 6 + bob), 4, INK) + disc((46 - 32, 42 + 5 + bob), 1.3, "#FFFFFF")
        + ink_path(f"M {fmt(46 - 24)} {fmt(42 + 13 + bob)} Q {fmt(46 - 18)} {fmt(42 + 16 + bob)} {fmt(46 - 12)} {fmt(42 + 12 + bob)}", width=2.3))
    if dead:
        raw(x_eye(46 - 12, 42 - 2, 4) + x_eye(46 + 4, 42 - 2, 4))
    else:
        pic.raw(eye(46 - 11, 42 - 1 + bob, 5.2, (-0.5, 0.1), lid=-2.5)
                + f'<ellipse cx="{fmt(46 + 4)}" cy="{fmt(42 - 1 + bob)}" rx="6" ry="5.5" fill="{INK}"/>'
                + ink_path(f"M {fmt(46 - 3)} {fmt(42 - 6 + bob)} L {fmt(46 + 20)} {fmt(42 - 14 + bob)}", width=2.4))
    # Near arm with the cutlass held out in front.
    arm = at(44, 64, 28 + 8 * swing)
    blade_m = chain(arm, T(0, 20), R(150))
    pic.group([pth(blade_m, "M 4 -3 Q 16 -8 26 -4 Q 17 3 4 3 Z", STEEL, (14, -1), 4, light=False)])
    pic.group([pth(chain(blade_m, T(2, 0)), rrect(-3, -7, 6, 14, 2), GOLD, (0, 0), 3, light=False, shading=False)])
    pic.group([pth(arm, rrect(-5, 0, 10, 22, 5), FOX, (0, 11), 5, light=False), ell(chain(arm, T(0, 21)), 0, 0, 6, 6, FOX_WHITE, light=False)])
    return pic


def main():
    save(DIR, "bubble", bubble())
    save(DIR, "bubble-pop", bubble_pop())
    for i in (1, 2):
        save(DIR, f"urchin-{i}", urchin(i))
        save(DIR, f"piranha-swim-{i}", piranha(i, False))
        save(DIR, f"piranha-fast-{i}", piranha(i, True))
        save(DIR, f"jellyfish-rise-{i}", jellyfish(i, False))
        save(DIR, f"jellyfish-fall-{i}", jellyfish(i, True))
    for i in range(1, 5):
        save(DIR, f"pirate-walk-{i}", pirate(i))
    save(DIR, "pirate-death-1", pirate(1, dead=True))

    animator("Urchin", [], [state("Crawl", frames("urchin", 2), 4)], [], "Crawl")
    animator("Piranha", [boolean("fast")],
             [state("Swim", frames("piranha-swim", 2), 5), state("Fast", frames("piranha-fast", 2), 10)],
             [go("Swim", "Fast", [when("fast")]), go("Fast", "Swim", [when("fast", "false")])], "Swim")
    animator("Jellyfish", [boolean("falling")],
             [state("Rise", frames("jellyfish-rise", 2), 4), state("Fall", frames("jellyfish-fall", 2), 3)],
             [go("Rise", "Fall", [when("falling")]), go("Fall", "Rise", [when("falling", "false")])], "Rise")
    animator("Pirate", [trig("death")],
             [state("Walk", frames("pirate-walk", 4), 7),
              state("EnemyDeath", ["pirate-death-1", "fx-poof-1", "fx-poof-2", "fx-poof-3"], 12, False)],
             [go("*", "EnemyDeath", [when("death")])], "Walk")


if __name__ == "__main__":
    main()
