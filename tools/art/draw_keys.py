"""Keys, the big key of the key scene and the key door:
python3 tools/art/draw_keys.py. Writes assets/art/items/keys/*.svg and the
Key and BigKey animator controllers."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import (INK, SMALL, PROP, BOSS, Picture, T, R, S, chain, fmt, ink_path, disc, rrect, poly, ell, pth,  # noqa: E402
                 sparkle, glow, star, save, frames, animator, trig, state, go, when,
                 GOLD, BRASS, STONE, WOOD, WOOD_DARK, IRON, RED)
from rig import Mat  # noqa: E402

DIR = "items/keys"
TAU = 2 * math.pi
GEM = Mat("#F2474A", "#C22D3A", "#D93A43", "#FFB3B5")
SEAL = Mat("#A8A39A", "#837B70", "#958E84", "#C9C4BB")   # the stones that block the shut door
DARK = "#4A3526"


def key_path(bow=22, hole=9, t=7):
    """A key, bow at the origin, shaft to the right, bits below; the bow's
    hole winds the other way so it stays open."""
    bx = math.sqrt(bow ** 2 - t ** 2)
    return (f"M {fmt(bx)} {-t} L 90 {-t} Q 96 {-t} 96 0 Q 96 {t} 90 {t} L 88 {t} L 88 22 L 78 22 L 78 {t} L 72 {t} L 72 26 L 62 26 L 62 {t} "
            f"L {fmt(bx)} {t} A {bow} {bow} 0 1 1 {fmt(bx)} {-t} Z M {hole} 0 A {hole} {hole} 0 1 0 {-hole} 0 A {hole} {hole} 0 1 0 {hole} 0 Z")


def key_shape(m, chunky=False):
    d = key_path(26, 12, 9) if chunky else key_path()
    return pth(m, d, GOLD, (40, 4), 16, light_at=(-12, -14) if chunky else (-10, -10), light_size=3.5)


# ---------------------------------------------------------------- small key
KEY_W, KEY_H = 50, 50


KEY_SCALE = 0.33


def small_key(pic, cx, cy, rot, s=KEY_SCALE):
    m = chain(T(cx, cy), R(rot), S(s), T(-35, -2))
    pic.group([key_shape(m, chunky=True)])
    return m


def key(i):
    """The key pickup: still, then a glint runs from the bow to the tip."""
    pic = Picture(KEY_W, KEY_H, None, f"A key: frame {i} of 4.", SMALL * 0.85 / KEY_SCALE)
    small_key(pic, 25, 25, -45)
    # Points along the key (bow to tip) for the glint, in picture space.
    spots = {2: (11, 37), 3: (23, 25), 4: (36, 12)}
    if i in spots:
        x, y = spots[i]
        pic.raw(sparkle(x, y, 7 if i != 3 else 8, "#FFFFFF"))
    return pic


def key_throw(lying):
    pic = Picture(KEY_W, KEY_H, None, "A thrown key of the key scene, " + ("landed." if lying else "in the air."), SMALL * 0.85 / KEY_SCALE)
    if lying:
        small_key(pic, 25, 32, 0)
    else:
        small_key(pic, 25, 25, -80)
        pic.raw(ink_path("M 4 14 Q 2 24 6 34", width=2.5, color="#FFF1A8") + ink_path("M 42 10 Q 46 20 44 30", width=2.5, color="#FFF1A8"))
    return pic


# ---------------------------------------------------------------- big key
BIG_W, BIG_H = 200, 140
BIG_SCALE = 1.3


def big_key_shapes(pic, k=1.0, rot=-20, glow_rings=0, cracks=False):
    cx, cy = BIG_W / 2, BIG_H / 2
    if glow_rings:
        for r, op in ((68 * k, 0.18), (54 * k, 0.25)):
            pic.raw(glow(cx, cy, r + glow_rings, "#FFFFFF", op))
    m = chain(T(cx, cy), R(rot), S(BIG_SCALE * k), T(-35, 0))
    bow = chain(m, T(-6, 0))
    pic.group([pth(m, "M 16 -8 L 94 -8 Q 102 -8 102 0 Q 102 8 94 8 L 92 8 L 92 24 L 80 24 L 80 8 L 74 8 L 74 28 L 62 28 L 62 8 L 16 8 Z",
                   GOLD, (56, 6), 14, light=False),
               pth(bow, "M 0 -30 C 14 -30 26 -18 26 0 C 26 18 14 30 0 30 C -14 30 -26 18 -26 0 C -26 -18 -14 -30 0 -30 Z",
                   GOLD, (0, 0), 26, light_at=(-12, -14), light_size=4)])
    pic.group([pth(bow, "M 0 -13 L 11 0 L 0 13 L -11 0 Z", GEM, (0, 0), 10, light_at=(-3, -4), light_size=2)])
    tr = f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(rot)}) scale({fmt(BIG_SCALE * k)}) translate(-35 0)"
    pic.raw(f'<g transform="{tr}">' + ink_path("M 30 0 L 90 0", width=2.2, color="#E8A317")
            + ink_path("M -6 -21 C 8 -21 17 -12 17 0", width=2, color="#E8A317") + "</g>")
    if cracks:
        pic.raw(f'<g transform="{tr}">' + ink_path("M -12 -8 L -4 -2 L -8 6 M 40 -8 L 44 0 L 40 8 M 70 -8 L 68 2", width=2.4)
                + "</g>")


def big_key(kind, i):
    k = {"appear": [0, 0.45, 0.8][i] if i < 3 else 1, "shake": 1.02}.get(kind, 1.0)
    pic = Picture(BIG_W, BIG_H, None, f"The big key of the key scene: {kind} {i}.", BOSS / (BIG_SCALE * k))
    cx, cy = BIG_W / 2, BIG_H / 2
    if kind == "appear":
        k = [0, 0.45, 0.8][i]
        big_key_shapes(pic, k)
        for a, r in ((0.3, 60), (2.2, 52), (4.1, 64)):
            pic.raw(sparkle(cx + r * math.cos(a + i), cy + r * 0.6 * math.sin(a + i), 9, "#FFF1A8"))
    elif kind == "glow":
        big_key_shapes(pic, 1.0, glow_rings=6 if i == 2 else 0)
        for k2 in range(8):
            a = k2 * TAU / 8 + (0.2 if i == 2 else 0)
            r0, r1 = 72, 82 + (6 if i == 2 else 0)
            pic.raw(ink_path(f"M {fmt(cx + r0 * math.cos(a))} {fmt(cy + r0 * 0.62 * math.sin(a))} L {fmt(cx + r1 * math.cos(a))} {fmt(cy + r1 * 0.62 * math.sin(a))}",
                             width=5, color="#FFD23F"))
    elif kind == "shake":
        big_key_shapes(pic, 1.02, -20 + (5 if i == 1 else -5), glow_rings=10, cracks=True)
    elif kind == "pop":
        k = [0, 1.0, 1.3, 1.5][i]
        if i < 3:
            pic.raw(f'<path d="{star(cx, cy, 62 * k, 10, 0.5, -90)}" fill="#FFF1A8" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                    + f'<path d="{star(cx, cy, 38 * k, 10, 0.55, -72)}" fill="#FFFFFF"/>')
        shards = []
        for s in range(7):
            a = s * TAU / 7 + 0.4
            r = 30 + 18 * i
            shards.append(pth(chain(T(cx + r * math.cos(a), cy + r * 0.65 * math.sin(a)), R(math.degrees(a) * 2)),
                              "M -8 -5 L 9 -3 L 4 7 Z", GOLD, (1, 0), 5, light=False))
        pic.group(shards)
        if i == 3:
            for a in (0.9, 2.6, 4.4, 5.6):
                pic.raw(sparkle(cx + 70 * math.cos(a), cy + 44 * math.sin(a), 8, "#FFF1A8"))
    return pic


# ---------------------------------------------------------------- key door
DOOR_W, DOOR_H = 200, 250
ARCH = "M 10 250 L 10 90 Q 10 10 100 10 Q 190 10 190 90 L 190 250 Z"
OPENING = "M 40 250 L 40 100 Q 40 44 100 44 Q 160 44 160 100 L 160 250 Z"
SOCKETS = [(34.2, 74.1), (59.9, 40.7), (100, 28), (140.1, 40.7), (165.8, 74.1)]


def keyhole(x, y, s=1.0):
    return (disc((x, y), 9.5 * s, BRASS.base, INK, 3)
            + f'<path d="M {fmt(x)} {fmt(y - 5 * s)} m -2.6 0 a 2.6 2.6 0 1 1 5.2 0 L {fmt(x + 2.4 * s)} {fmt(y + 5 * s)} '
              f'L {fmt(x - 2.4 * s)} {fmt(y + 5 * s)} Z" fill="{INK}"/>')


def arch(pic):
    pic.group([pth(T(0, 0), ARCH, STONE, (100, 130), 80, light=False)])
    pic.raw(ink_path("M 16 120 L 40 120 M 160 120 L 184 120 M 16 190 L 40 190 M 160 190 L 184 190", width=2.6, color="#8E8579")
            + ink_path("M 44 34 L 56 50 M 156 34 L 144 50 M 100 12 L 100 44", width=2.6, color="#8E8579"))


def key_door(open_):
    pic = Picture(DOOR_W, DOOR_H, (0.5, 0), "The key door, " + ("open: five keys in their sockets." if open_ else "shut: five empty keyholes."), PROP)
    arch(pic)
    if open_:
        pic.raw(f'<path d="{OPENING}" fill="{DARK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
        for r, op in ((52, 0.22), (38, 0.3), (24, 0.45)):
            pic.raw(f'<ellipse cx="100" cy="170" rx="{r}" ry="{r * 1.6}" fill="#FFE98A" opacity="{op}"/>')
        pic.raw(f'<path d="M 60 250 L 84 150 L 116 150 L 140 250 Z" fill="#FFE98A" opacity="0.35"/>')
        # The two leaves swung open, seen edge on against the jambs.
        pic.group([pth(T(0, 0), "M 40 100 L 58 112 L 58 244 L 40 250 Z", WOOD, (48, 170), 8, light=False),
                   pth(T(0, 0), "M 160 100 L 142 112 L 142 244 L 160 250 Z", WOOD_DARK, (152, 170), 8, light=False)])
        # Each key sits in its socket: only its bow shows, turned to open.
        for x, y in SOCKETS:
            pic.raw(disc((x, y), 10, BRASS.base, INK, 3) + glow(x, y, 14, "#FFE98A", 0.35))
            pic.group([pth(T(x, y), "M 0 -9 A 9 9 0 1 1 0 9 A 9 9 0 1 1 0 -9 Z M 3.5 0 A 3.5 3.5 0 1 0 -3.5 0 A 3.5 3.5 0 1 0 3.5 0 Z",
                           GOLD, (0, 0), 8, light_at=(-3.5, -4), light_size=1.6)], SMALL * 0.85)
    else:
        stones = []
        rows = [(100, 44, 250)]
        for k, (y0, y1) in enumerate(((56, 100), (100, 140), (140, 180), (180, 220), (220, 250))):
            off = 0 if k % 2 == 0 else 20
            xs = [40] + [x for x in range(60 + off, 160, 40)] + [160]
            for a, b in zip(xs, xs[1:]):
                if b - a < 8:
                    continue
                stones.append((a, y0, b, y1))
        pic.raw(f'<path d="{OPENING}" fill="{SEAL.shade}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
        for a, y0, b, y1 in stones:
            top = y0
            if y0 < 100:   # stones under the round top follow the arch
                top = max(y0, 100 - math.sqrt(max(0.0, 60 ** 2 - (((a + b) / 2) - 100) ** 2)) * 0.93 + 4)
            pic.raw(f'<rect x="{a + 3}" y="{fmt(top + 3)}" width="{b - a - 6}" height="{fmt(y1 - top - 6)}" rx="5" fill="{SEAL.base}" stroke="{INK}" stroke-width="2.4"/>'
                    + f'<rect x="{a + 7}" y="{fmt(top + 6)}" width="{fmt((b - a) * 0.35)}" height="4" rx="2" fill="{SEAL.light}"/>')
        pic.raw(f'<path d="{OPENING}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
        for x, y in SOCKETS:
            pic.raw(keyhole(x, y))
    return pic


def main():
    for i in range(1, 5):
        save(DIR, f"key-{i}", key(i))
    save(DIR, "key-throw-air", key_throw(False))
    save(DIR, "key-throw-ground", key_throw(True))
    for i in (1, 2):
        save(DIR, f"big-key-appear-{i}", big_key("appear", i))
        save(DIR, f"big-key-{i}", big_key("glow", i))
        save(DIR, f"big-key-shake-{i}", big_key("shake", i))
    for i in (1, 2, 3):
        save(DIR, f"big-key-pop-{i}", big_key("pop", i))
    save(DIR, "key-door-shut", key_door(False))
    save(DIR, "key-door-open", key_door(True))

    animator("Key", [], [state("Glint", ["key-1"] * 9 + frames("key", 4)[1:], 10)], [], "Glint")
    animator("BigKey", [trig("idle"), trig("pop")],
             [state("Appear", frames("big-key-appear", 2), 8, False),
              state("Glow", frames("big-key", 2), 5),
              state("Idle", frames("big-key-shake", 2), 16),
              state("Pop", frames("big-key-pop", 3) + ["Transparent"], 12, False)],
             [go("*", "Pop", [when("pop")]),
              go("Appear", "Idle", [when("idle")]),
              go("Appear", "Glow", exit_time=1.0),
              go("Glow", "Idle", [when("idle")])], "Appear")


if __name__ == "__main__":
    main()
