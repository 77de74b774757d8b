"""The sea cave: wet rock, a cave roof and back wall, dark water and the
plants of a swim: python3 tools/art/draw_cove.py
Writes assets/art/stage1/cove/*.svg and assets/levels/stage1/cove.tsj."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import (INK, Picture, PROP, T, R, S, chain, fmt, ink_path, disc, ell, pth, poly, save, wave, svg_doc, tileset,  # noqa: E402
                 animator, state)
from rig import Mat  # noqa: E402

DIR = "stage1/cove"
ROCK, ROCK_SH, ROCK_LT, ROCK_LINE = "#6F6A82", "#58536C", "#8C87A0", "#3E3852"
PEBBLE, PEBBLE_SH = "#7E7992", "#5E5973"
MOSS, MOSS_SH, MOSS_LT = "#4FA67A", "#3A8A66", "#7CCB9C"
BACK, BACK_BLOB, BACK_LINE = "#46415C", "#504A68", "#3D3852"
WATER, WATER_MID, FOAM, WATER_EDGE = "#3A9BC8", "#52ACD3", "#D5F0FA", "#23709E"
WET = "#BFD8EE"
KELP = Mat("#4FA67A", "#3A8A66", "#459870", "#7CCB9C")
CORAL = Mat("#F58A7A", "#D9625A", "#E87668", "#FFC0B0")
STONE = Mat(ROCK_LT, ROCK, "#7D788F", "#A9A4BA")


def pebbles(spots):
    out = ""
    for x, y, rx, ry in spots:
        out += (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{PEBBLE}" stroke="{ROCK_LINE}" stroke-width="2"/>'
                f'<path d="M {fmt(x - rx * 0.8)} {fmt(y + ry * 0.3)} Q {x} {fmt(y + ry * 1.1)} {fmt(x + rx * 0.8)} {fmt(y + ry * 0.3)}" fill="none" stroke="{PEBBLE_SH}" stroke-width="2"/>')
    return out


def glints(spots):
    return "".join(ink_path(f"M {x} {y} L {x + w} {y}", width=2.4, color=WET) for x, y, w in spots)


def rock_fill(variant):
    spots = [[(26, 62, 8, 5), (70, 84, 6, 4)], [(64, 40, 7, 4), (24, 82, 9, 5)]][variant]
    dots = [[(52, 40), (86, 62), (12, 86)], [(18, 30), (84, 86), (44, 64)]][variant]
    body = [f'<rect width="100" height="100" fill="{ROCK}"/>', pebbles(spots),
            "".join(disc(p, 1.8, ROCK_LINE) for p in dots),
            ink_path("M 40 70 L 46 78 L 44 88" if variant else "M 56 56 L 62 64 L 60 72", width=2.2, color=ROCK_LINE)]
    return svg_doc(100, 100, "Wet cave rock, the fill under the mossy tops; details keep off the borders.", body)


def moss_top(y0=12, drip=True):
    """The moss band of a rock top: its edge at y0, drips below."""
    top = f"M0 {y0} " + wave(y0, 2.5)
    lower = 44
    drips = "L100 44 C92 44 90 50 86 50 C82 50 80 44 70 44 C60 44 58 48 50 48 C42 48 40 44 30 44 C22 44 20 52 14 52 C8 52 6 44 0 44 Z"
    band = top[1:]
    return (f'<path d="M{band} {drips}" fill="{MOSS}"/>'
            + f'<path d="M0 32 C30 29 70 34 100 32 L100 44 C92 44 90 50 86 50 C82 50 80 44 70 44 C60 44 58 48 50 48 C42 48 40 44 30 44 C22 44 20 52 14 52 C8 52 6 44 0 44 Z" fill="{MOSS_SH}"/>'
            + f'<path d="M0 {y0 + 5} ' + wave(y0 + 5, 2.5) + f'" fill="none" stroke="{MOSS_LT}" stroke-width="3" stroke-linecap="round"/>'
            + f'<path d="M100 44 C92 44 90 50 86 50 C82 50 80 44 70 44 C60 44 58 48 50 48 C42 48 40 44 30 44 C22 44 20 52 14 52 C8 52 6 44 0 44" fill="none" stroke="{ROCK_LINE}" stroke-width="2.5"/>'
            + f'<path d="M0 {y0} ' + wave(y0, 2.5) + f'" fill="none" stroke="{INK}" stroke-width="4"/>')


def rock_top(variant):
    spots = [[(26, 80, 8, 5), (72, 98, 6, 4)], [(62, 78, 7, 4), (20, 98, 8, 5)]][variant]
    body = [f'<rect y="30" width="100" height="82" fill="{ROCK}"/>',
            f'<path d="M0 38 L100 38 L100 58 C80 62 70 54 50 58 C30 62 20 54 0 58 Z" fill="{ROCK_SH}"/>',
            pebbles(spots), glints([(40, 70, 8), (84, 84, 6)] if variant == 0 else [(30, 74, 8), (76, 96, 6)]),
            moss_top()]
    return svg_doc(100, 112, "Mossy wet rock, a cave floor or shore; rises 12 px above its cell like the grass.", body)


def rock_end(left):
    """The end of a rocky shelf: the moss curls down its side."""
    body = [f'<rect x="4" y="30" width="96" height="82" fill="{ROCK}"/>',
            f'<path d="M100 38 L14 38 L14 64 C24 60 26 58 30 58 C50 54 70 62 100 58 Z" fill="{ROCK_SH}"/>',
            pebbles([(70, 96, 6, 4)]),
            f'<path d="M100 12 C92 12 89 9.5 81 9.5 C73 9.5 70 12 62 12 C54 12 51 9.5 43 9.5 C35 9.5 32 12 24 12 '
            f'C12 12 2 14 2 26 L2 60 C8 62 12 56 16 56 C22 56 24 48 30 48 C50 44 70 52 100 44 Z" fill="{MOSS}"/>',
            f'<path d="M100 32 C70 29 50 35 26 32 C20 32 17 36 16 42 L16 54 C22 52 26 47 30 48 C50 44 70 52 100 44 Z" fill="{MOSS_SH}"/>',
            f'<path d="M100 17 C92 17 89 14.5 81 14.5 C73 14.5 70 17 62 17 C54 17 51 14.5 43 14.5 C35 14.5 32 17 24 17 C14 17 7 20 7 28 L7 46" fill="none" stroke="{MOSS_LT}" stroke-width="3" stroke-linecap="round"/>',
            f'<path d="M2 60 C8 62 12 56 16 56 C22 56 24 48 30 48 C50 44 70 52 100 44" fill="none" stroke="{ROCK_LINE}" stroke-width="2.5"/>',
            f'<path d="M4 60 L4 112" stroke="{INK}" stroke-width="4"/>',
            f'<path d="M100 12 C92 12 89 9.5 81 9.5 C73 9.5 70 12 62 12 C54 12 51 9.5 43 9.5 C35 9.5 32 12 24 12 C12 12 2 14 2 26 L2 60" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>']
    text = svg_doc(100, 112, "The " + ("left" if left else "right") + " end of a mossy rock shelf.", body)
    if not left:
        text = text.replace('viewBox="0 0 100 112">', 'viewBox="0 0 100 112">\n  <g transform="translate(100 0) scale(-1 1)">', 1)
        text = text.replace("\n</svg>", "\n  </g>\n</svg>")
    return text


def rock_side(left):
    body = [f'<rect width="100" height="100" fill="{ROCK}"/>', f'<rect x="6" width="9" height="100" fill="{ROCK_LT}" opacity="0.6"/>',
            pebbles([(60, 62, 7, 4)]), disc((80, 30), 1.8, ROCK_LINE), f'<path d="M4 0 L4 100" stroke="{INK}" stroke-width="4"/>']
    text = svg_doc(100, 100, "The " + ("left" if left else "right") + " side of a rock mass.", body)
    if not left:
        text = text.replace('viewBox="0 0 100 100">', 'viewBox="0 0 100 100">\n  <g transform="translate(100 0) scale(-1 1)">', 1)
        text = text.replace("\n</svg>", "\n  </g>\n</svg>")
    return text


def ceiling(variant):
    """The cave roof seen from below: knobbly drips along its underside."""
    nubs = [(18, 10, 12), (50, 14, 8), (80, 8, 14)] if variant == 0 else [(30, 12, 16), (66, 10, 9), (88, 6, 8)]
    under = "M0 84 "
    for cx, w, depth in nubs:
        under += f"L{cx - w} 84 Q{cx - w * 0.4} {84 + depth} {cx} {84 + depth} Q{cx + w * 0.4} {84 + depth} {cx + w} 84 "
    under += "L100 84"
    body = [f'<rect width="100" height="84" fill="{ROCK}"/>',
            f'<path d="{under} L100 0 L0 0 Z" fill="{ROCK}"/>',
            f'<path d="{under} L100 70 C70 74 30 66 0 70 Z" fill="{ROCK_SH}"/>',
            pebbles([(30, 34, 8, 5)] if variant == 0 else [(66, 40, 7, 4)]),
            disc((70, 22), 1.8, ROCK_LINE) + disc((16, 52), 1.6, ROCK_LINE),
            f'<path d="{under}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>']
    if variant == 1:
        body.append(f'<path d="M30 99 q -4 -6 0 -10 q 4 4 0 10 Z" fill="{WET}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    return svg_doc(100, 100, "The cave roof from below: solid over the whole cell, knobbly underneath.", body)


def back(variant):
    blobs = [[(28, 30, 16, 10), (72, 70, 20, 12)], [(60, 26, 18, 11), (24, 74, 14, 9)]][variant]
    body = [f'<rect width="100" height="100" fill="{BACK}"/>']
    for x, y, rx, ry in blobs:
        body.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{BACK_BLOB}"/>'
                    f'<path d="M {x - rx * 0.7} {y + ry * 0.5} Q {x} {y + ry * 1.2} {x + rx * 0.7} {y + ry * 0.5}" fill="none" stroke="{BACK_LINE}" stroke-width="3" stroke-linecap="round"/>')
    return svg_doc(100, 100, "The cave's back wall: far, so dark and without ink; no collider.", body)


def water(top):
    if top:
        body = [f'<path d="M0 14 {wave(14, 3)} L100 100 L0 100 Z" fill="{WATER}"/>',
                f'<path d="M0 24 {wave(24, 3)} L100 30 L0 30 Z" fill="{WATER_MID}"/>',
                f'<path d="M0 14 {wave(14, 3)}" fill="none" stroke="{FOAM}" stroke-width="6" stroke-linecap="round"/>',
                f'<path d="M0 14 {wave(14, 3)}" fill="none" stroke="{WATER_EDGE}" stroke-width="2" stroke-linecap="round" transform="translate(0 -3.5)"/>',
                ink_path("M18 52 C26 48 34 48 42 52 M62 76 C68 73 76 73 82 76", width=3, color=WATER_MID)]
        return svg_doc(100, 100, "The surface of the cave's water; the water layer is drawn see-through in front of the heroes.", body)
    body = [f'<rect width="100" height="100" fill="{WATER}"/>',
            ink_path("M22 30 C30 26 38 26 46 30 M60 66 C66 63 74 63 80 66 M14 82 C18 80 22 80 26 82", width=3, color=WATER_MID)]
    return svg_doc(100, 100, "The cave's deep water, darker than the bay's.", body)


def slope(up, foot=False):
    """A rocky slope at 45 degrees; the moss band lies along the collision edge."""
    if foot:
        body = [f'<rect width="100" height="100" fill="{ROCK}"/>',
                f'<path d="M0 0 L0 34 L34 0 Z" fill="{MOSS}"/>', f'<path d="M0 22 L22 0 L34 0 L0 34 Z" fill="{MOSS_SH}"/>',
                f'<path d="M0 34 L34 0" fill="none" stroke="{ROCK_LINE}" stroke-width="2.5"/>',
                pebbles([(66, 62, 7, 4)])]
        text = svg_doc(100, 100, "Under the low end of a rock slope: the end of its moss band.", body)
    else:
        body = [f'<path d="M0 112 L100 12 L100 112 Z" fill="{ROCK}"/>',
                f'<path d="M0 112 C10 102 11.5 93.5 21.5 83.5 C31.5 73.5 40 72 50 62 C60 52 61.5 43.5 71.5 33.5 C81.5 23.5 90 22 100 12 L100 46 L0 146 Z" fill="{MOSS}"/>',
                f'<path d="M0 134 L100 34 L100 46 L0 146 Z" fill="{MOSS_SH}"/>',
                f'<path d="M0 117 C10 107 11.5 98.5 21.5 88.5 C31.5 78.5 40 77 50 67 C60 57 61.5 48.5 71.5 38.5 C81.5 28.5 90 27 100 17" fill="none" stroke="{MOSS_LT}" stroke-width="3" stroke-linecap="round"/>',
                f'<path d="M0 146 L100 46" fill="none" stroke="{ROCK_LINE}" stroke-width="2.5"/>',
                f'<path d="M0 112 C10 102 11.5 93.5 21.5 83.5 C31.5 73.5 40 72 50 62 C60 52 61.5 43.5 71.5 33.5 C81.5 23.5 90 22 100 12" fill="none" stroke="{INK}" stroke-width="4"/>',
                pebbles([(80, 84, 7, 4)])]
        text = svg_doc(100, 112, "A mossy rock slope rising to the right; the moss line follows the collision edge.", body)
    if not up:
        h = 112 if not foot else 100
        text = text.replace(f'viewBox="0 0 100 {h}">', f'viewBox="0 0 100 {h}">\n  <g transform="translate(100 0) scale(-1 1)">', 1)
        text = text.replace("\n</svg>", "\n  </g>\n</svg>")
        text = text.replace("rising to the right", "falling to the right").replace("low end of a rock slope", "low end of a falling rock slope")
    return text


# ---------------------------------------------------------------- plants and props
def kelp(variant, frame):
    """A kelp frond, swaying; stands on its foot."""
    h = 240 if variant == 1 else 180
    sway = (1 if frame == 1 else -1) * 6
    pic = Picture(90, h, (0.5, 0), f"Kelp {variant}, swaying: frame {frame}.", PROP)
    n = 5 if variant == 1 else 4
    pts = []
    for k in range(n + 1):
        t = k / n
        pts.append((45 + sway * t * t + 6 * math.sin(t * 5 + variant), h - 4 - (h - 20) * t))
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    pic.raw(ink_path(d, width=14) + ink_path(d, width=6, color=KELP.base))
    leaves = []
    for k in range(1, n + 1):
        x, y = pts[k]
        side = 1 if k % 2 else -1
        m = chain(T(x, y + 8), R(side * (50 + sway)), S(1.0))
        leaves.append(pth(m, "M 0 0 C 8 -10 26 -10 32 0 C 24 6 10 8 0 0 Z", KELP, (16, -2), 7, light=False))
    pic.group(leaves)
    for k in range(2, n + 1, 2):
        x, y = pts[k]
        pic.raw(disc((x + 14, y - 4), 3.5, "#BFE8FA", INK, 2))
    return pic


def coral():
    pic = Picture(130, 100, (0.5, 0), "A branching coral on the sea floor.", PROP)
    branches = [("M 64 98 L 62 60 L 40 34", 0), ("M 62 66 L 86 40 L 90 18", 0), ("M 62 60 L 64 24", 0),
                ("M 48 44 L 30 40", 0), ("M 86 44 L 104 50", 0)]
    for d, _ in branches:
        pic.raw(ink_path(d, width=22))
    for d, _ in branches:
        pic.raw(ink_path(d, width=13, color=CORAL.base))
    for x, y in ((40, 34), (90, 18), (64, 24), (30, 40), (104, 50)):
        pic.raw(disc((x - 2, y - 2), 3, CORAL.light))
    pic.raw(ink_path("M 70 90 L 68 70", width=4, color=CORAL.shade))
    return pic


def stalactite():
    pic = Picture(70, 100, (0.5, 1), "A stalactite hanging from the cave roof (a picture: it does not fall).", PROP)
    pic.group([pth(T(0, 0), "M 4 0 L 66 0 Q 60 10 52 14 L 36 98 L 26 20 Q 12 14 4 0 Z", STONE, (34, 30), 14, light=False)])
    pic.raw(ink_path("M 32 24 L 34 60", width=3, color=ROCK_LT) + f'<path d="M36 99 q -4 -6 0 -10 q 4 4 0 10 Z" fill="{WET}"/>')
    return pic


def front_rocks():
    pic = Picture(180, 70, (0.5, 0), "Rocks in front of the action (the Front layer).", PROP)
    pic.group([ell(T(0, 0), 48, 52, 44, 26, STONE, light_at=(30, 38), light_size=6),
               ell(T(0, 0), 118, 48, 52, 30, STONE, light_at=(96, 32), light_size=7),
               ell(T(0, 0), 160, 58, 20, 14, STONE, light=False)])
    pic.raw(f'<path d="M 70 34 C 80 26 96 24 110 26" fill="none" stroke="{MOSS}" stroke-width="6" stroke-linecap="round"/>')
    return pic


def glow(radius_share):
    """The light the rabbit sees by in the dark cave: a soft disc for his
    mask, opaque in the middle and fading out towards its rim."""
    r = 320 * radius_share
    body = ['<defs><radialGradient id="g" cx="320" cy="320" r="' + fmt(r) + '" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
            '<stop offset="0.45" stop-color="#FFFFFF" stop-opacity="1"/>'
            '<stop offset="0.75" stop-color="#FFFFFF" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>',
            f'<circle cx="320" cy="320" r="{fmt(r)}" fill="url(#g)"/>']
    return svg_doc(640, 640, "The rabbit's light in the dark cave, a mask shape: only its alpha counts.", body)


def dark_fade():
    """Where the cave's darkness begins: clear on the left, dark on the right."""
    body = ['<defs><linearGradient id="f" x1="0" y1="0" x2="200" y2="0" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="1"/></linearGradient></defs>',
            '<rect width="200" height="100" fill="url(#f)"/>']
    return svg_doc(200, 100, "The edge of the cave's darkness, white to be tinted; mirror it for the far edge.", body)


TILES = []


def tile(name, text, w, h, tag, shapes):
    save(DIR, name, text)
    TILES.append((name, w, h, tag, shapes))


def main():
    full, top = [(0, 0, 100, 100)], [(0, 12, 100, 100)]
    tile("cove-rock-top", rock_top(0), 100, 112, "Ground", top)
    tile("cove-rock-top-2", rock_top(1), 100, 112, "Ground", top)
    tile("cove-rock-left", rock_end(True), 100, 112, "Ground", top)
    tile("cove-rock-right", rock_end(False), 100, 112, "Ground", top)
    tile("cove-rock", rock_fill(0), 100, 100, "Ground", full)
    tile("cove-rock-2", rock_fill(1), 100, 100, "Ground", full)
    tile("cove-rock-side-left", rock_side(True), 100, 100, "Ground", full)
    tile("cove-rock-side-right", rock_side(False), 100, 100, "Ground", full)
    tile("cove-ceiling", ceiling(0), 100, 100, "Ground", full)
    tile("cove-ceiling-2", ceiling(1), 100, 100, "Ground", full)
    tile("cove-slope-45-up", slope(True), 100, 112, "Ground", [[(0, 112), (100, 12), (100, 112)]])
    tile("cove-slope-45-down", slope(False), 100, 112, "Ground", [[(0, 12), (100, 112), (0, 112)]])
    tile("cove-slope-45-up-foot", slope(True, True), 100, 100, "Ground", full)
    tile("cove-slope-45-down-foot", slope(False, True), 100, 100, "Ground", full)
    tile("cove-water-top", water(True), 100, 100, "Water", full)
    tile("cove-water", water(False), 100, 100, "Water", full)
    tile("cove-back", back(0), 100, 100, None, None)
    tile("cove-back-2", back(1), 100, 100, None, None)
    # Collider-less copies for drawing rock over a hollow in the Back layer.
    TILES.append(("cove-rock-top", 100, 112, None, None))
    TILES.append(("cove-rock", 100, 100, None, None))
    for v in (1, 2):
        for f in (1, 2):
            p = kelp(v, f)
            save(DIR, f"cove-kelp-{v}-{f}", p)
        TILES.append((f"cove-kelp-{v}-1", 90, 240 if v == 1 else 180, None, None))
    for name, pic, w, h in (("cove-coral", coral(), 130, 100), ("cove-stalactite", stalactite(), 70, 100), ("cove-rocks", front_rocks(), 180, 70)):
        save(DIR, name, pic)
        TILES.append((name, w, h, None, None))
    # Collider-less water, added last so that the tiles before it keep their
    # numbers: for a body of water whose shape is one Water area of its own.
    TILES.append(("cove-water-top", 100, 100, None, None))
    TILES.append(("cove-water", 100, 100, None, None))
    tileset("cove", DIR, TILES)
    # Not tiles: the dark cave's light and the edges of its darkness.
    save(DIR, "cove-glow-1", glow(1.0))
    save(DIR, "cove-glow-2", glow(0.94))
    save(DIR, "cove-dark-fade", dark_fade())
    animator("Kelp1", [], [state("Sway", ["cove-kelp-1-1", "cove-kelp-1-2"], 1.2)], [], "Sway")
    animator("Kelp2", [], [state("Sway", ["cove-kelp-2-1", "cove-kelp-2-2"], 1.5)], [], "Sway")


if __name__ == "__main__":
    main()
