"""The captain's ship, the arena of the stage's last fight:
python3 tools/art/draw_ship.py. Writes assets/art/stage1/ship/*.svg, the
ship tileset assets/levels/stage1/ship.tsj and the ShipFlag animator."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import (INK, PROP, Picture, T, R, S, chain, fmt, ink_path, disc, rrect, ell, pth, poly, save, svg_doc, tileset,  # noqa: E402
                 animator, state, frames, BRASS, GOLD, IRON)
from rig import Mat  # noqa: E402

DIR = "stage1/ship"
DECK, DECK_SH, DECK_LT = "#B07A48", "#8A5A34", "#D29A63"
HULL, HULL_SH, HULL_LT, HULL_LINE = "#8A5634", "#6A3F26", "#A86E44", "#4E2E1C"
CABIN, CABIN_SH, CABIN_LT = "#A8473A", "#7C362C", "#C46452"
TRIM = "#E6B547"
NAIL = "#4E2E1C"
GLASS, GLASS_LIT = "#3E5A7A", "#FFD77A"
CANVAS = Mat("#F3E6CC", "#D9C39C", "#E7D5B3", "#FFF8EA")
PATCH = Mat("#E0C89A", "#C2A676")
FLAG = Mat("#43394F", "#2E2638", "#392F44", "#5E5470")
WOOD = Mat(DECK, DECK_SH, "#9D6A3E", DECK_LT)
HULLM = Mat(HULL, HULL_SH, "#7A4A2D", HULL_LT)


def nails(pts):
    return "".join(disc(p, 2.2, NAIL) for p in pts)


def planks(seams, joints, y_top=0):
    """Horizontal hull boards: seam lines at the given heights, short joints
    (x, y0, y1) between boards, with a nail beside each."""
    out = ""
    for y in seams:
        out += ink_path(f"M 0 {y} L 100 {y}", width=2.5, color=HULL_LINE)
        out += ink_path(f"M 0 {y + 4} L 100 {y + 4}", width=2.5, color=HULL_LT)
    for x, y0, y1 in joints:
        out += ink_path(f"M {x} {y0} L {x} {y1}", width=2.5, color=HULL_LINE) + nails([(x - 5, (y0 + y1) / 2), (x + 5, (y0 + y1) / 2)])
    return out


def deck(variant):
    j = [[(36, 16, 44), (78, 48, 72), (20, 76, 98)], [(64, 16, 44), (24, 48, 72), (58, 76, 98)]][variant]
    body = [f'<rect width="100" height="100" fill="{HULL}"/>',
            f'<rect width="100" height="16" fill="{DECK}"/>', f'<rect y="11" width="100" height="5" fill="{DECK_SH}"/>',
            ink_path("M 0 7 L 100 7", width=3, color=DECK_LT),
            planks([44, 72], j), ink_path("M 0 16 L 100 16", width=3, color=HULL_LINE),
            f'<path d="M0 2 L100 2" stroke="{INK}" stroke-width="4"/>']
    if variant == 1:
        body.append(f'<ellipse cx="36" cy="58" rx="6" ry="3.5" fill="none" stroke="{HULL_LINE}" stroke-width="2.2"/>')
    return svg_doc(100, 100, "The ship's deck: its planks on top, the hull's boards below.", body)


def hull(variant, porthole=False):
    j = [[(30, 4, 30), (72, 36, 63), (46, 70, 96)], [(62, 4, 30), (18, 36, 63), (80, 70, 96)]][variant]
    body = [f'<rect width="100" height="100" fill="{HULL}"/>', planks([32, 66], [] if porthole else j),
            ink_path("M 0 98.7 L 100 98.7", width=2.5, color=HULL_LINE)]
    if porthole:
        body.append(disc((50, 50), 26, BRASS.base, INK, 4) + disc((50, 50), 17, GLASS, INK, 3)
                    + f'<path d="M 40 42 A 12 12 0 0 1 52 36" fill="none" stroke="#8FB4D6" stroke-width="4" stroke-linecap="round"/>'
                    + nails([(50, 28), (72, 50), (50, 72), (28, 50)]))
    return svg_doc(100, 100, "The ship's hull boards" + (" with a porthole" if porthole else "") + "; details keep off the borders.", body)


def plank(kind):
    """A plank ledge: one-way, jumped through from below."""
    x0, x1 = (6, 100) if kind == "left" else (0, 94) if kind == "right" else (0, 100)
    body = [f'<rect x="{x0}" y="2" width="{x1 - x0}" height="14" fill="{DECK}"/>',
            f'<rect x="{x0}" y="16" width="{x1 - x0}" height="9" fill="{DECK_SH}"/>',
            ink_path(f"M {x0 + 4} 8 L {x1 - 4} 8", width=3, color=DECK_LT),
            ink_path(f"M {x0} 16 L {x1} 16", width=2.5, color=INK)]
    if kind == "mid":
        body.append(ink_path("M 50 16 L 50 25", width=2.5, color=INK))
    body.append(nails([(20, 20), (80, 20)]))
    if kind == "left":
        body += [f'<path d="M 6 2 L 6 25" stroke="{INK}" stroke-width="4"/>', f'<path d="M 6 25 L 26 25 L 6 52 Z" fill="{IRON.base}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>']
    if kind == "right":
        body += [f'<path d="M 94 2 L 94 25" stroke="{INK}" stroke-width="4"/>', f'<path d="M 94 25 L 74 25 L 94 52 Z" fill="{IRON.base}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>']
    body.append(f'<path d="M{x0} 2 L{x1} 2 M{x0} 25 L{x1} 25" stroke="{INK}" stroke-width="4"/>')
    return svg_doc(100, 100, f"A ship's plank ledge ({kind}): a one-way ledge, jumped through from below.", body)


def rail(end=False):
    """The ship's rail: a top rail on turned posts, standing on the deck."""
    body = []
    posts = (20, 60) if not end else (50,)
    for x in posts:
        w = 12 if not end else 20
        body.append(f'<path d="M {x - w / 2} 22 Q {x - w / 2 - 4} 56 {x - w / 2} 92 L {x + w / 2} 92 Q {x + w / 2 + 4} 56 {x + w / 2} 22 Z" '
                    f'fill="{DECK}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
        body.append(ink_path(f"M {x + w / 2 - 2} 28 Q {x + w / 2 + 1} 56 {x + w / 2 - 2} 86", width=3, color=DECK_SH))
    if end:
        body.append(f'<rect x="34" y="2" width="32" height="22" rx="8" fill="{DECK}" stroke="{INK}" stroke-width="4"/>'
                    + disc((50, 12), 5, BRASS.base, INK, 2.4))
        note = "The end post of the ship's rail (a picture, no collider)."
    else:
        body.append(f'<rect x="0" y="8" width="100" height="14" fill="{DECK}"/><rect x="0" y="17" width="100" height="5" fill="{DECK_SH}"/>'
                    + ink_path("M 0 12 L 100 12", width=2.6, color=DECK_LT)
                    + f'<path d="M0 8 L100 8 M0 22 L100 22" stroke="{INK}" stroke-width="4"/>')
        note = "The ship's rail on the deck, tiled sideways (a picture, no collider)."
    body.append(f'<rect x="0" y="92" width="100" height="8" fill="{DECK_SH}"/><path d="M0 92 L100 92" stroke="{INK}" stroke-width="3"/>' if not end else "")
    return svg_doc(100, 100, note, body)


def mast(band=False):
    body = [f'<rect x="28" width="44" height="100" fill="{DECK}"/>', f'<rect x="58" width="14" height="100" fill="{DECK_SH}"/>',
            ink_path("M 38 6 L 38 94", width=3, color=DECK_LT), ink_path("M 50 20 L 50 50 M 46 64 L 46 86", width=2.2, color=DECK_SH),
            f'<path d="M28 0 L28 100 M72 0 L72 100" stroke="{INK}" stroke-width="4"/>']
    if band:
        body.append(f'<rect x="24" y="40" width="52" height="14" rx="3" fill="{IRON.base}" stroke="{INK}" stroke-width="3"/>'
                    + nails([(34, 47), (50, 47), (66, 47)])
                    + f'<path d="M 28 66 Q 50 74 72 66 M 28 74 Q 50 82 72 74" fill="none" stroke="{INK}" stroke-width="7"/>'
                    + f'<path d="M 28 66 Q 50 74 72 66 M 28 74 Q 50 82 72 74" fill="none" stroke="#D9B77E" stroke-width="3.5"/>')
    return svg_doc(100, 100, "The mast, tiled upwards (a picture, no collider)" + (": an iron band and a rope lashing." if band else "."), body)


def cabin(kind):
    body = [f'<rect width="100" height="100" fill="{CABIN}"/>']
    for x in (25, 50, 75):
        body.append(ink_path(f"M {x} 0 L {x} 100", width=2.5, color=CABIN_SH))
        body.append(ink_path(f"M {x + 4} 4 L {x + 4} 96", width=2, color=CABIN_LT))
    if kind == "window":
        body.append(f'<rect x="22" y="22" width="56" height="52" rx="6" fill="{TRIM}" stroke="{INK}" stroke-width="4"/>'
                    f'<rect x="30" y="30" width="40" height="36" rx="3" fill="{GLASS_LIT}" stroke="{INK}" stroke-width="3"/>'
                    + ink_path("M 50 30 L 50 66 M 30 48 L 70 48", width=3.5)
                    + f'<rect x="34" y="34" width="10" height="5" rx="2" fill="#FFF1C4"/>')
    if kind == "top":
        body.append(f'<rect x="0" y="2" width="100" height="18" fill="{TRIM}"/><rect x="0" y="14" width="100" height="6" fill="#B9842A"/>'
                    f'<path d="M0 2 L100 2" stroke="{INK}" stroke-width="4"/><path d="M0 20 L100 20" stroke="{INK}" stroke-width="3"/>')
    note = {"wall": "The captain's cabin wall: red boards, a wall the cat does not slide on.",
            "window": "The cabin wall with a lit window.", "top": "The top of the cabin wall, under a gilded beam."}[kind]
    return svg_doc(100, 100, note, body)


# ---------------------------------------------------------------- props
def ledge(width):
    """A whole ledge for the arena's named ledges: a plank on two brackets."""
    h = 56
    pic = Picture(width, h, (0.5, 1 - 18 / h), f"A ledge {width / 100:g} units wide; its plank is 0.32 high, centred on the pivot.", PROP)
    pic.group([pth(T(0, 0), poly([(14, 30), (40, 30), (18, 54)]), Mat(IRON.base, IRON.shade), (22, 38), 6, light=False),
               pth(T(0, 0), poly([(width - 14, 30), (width - 40, 30), (width - 18, 54)]), Mat(IRON.base, IRON.shade), (width - 22, 38), 6, light=False)])
    pic.group([pth(T(0, 0), rrect(4, 2, width - 8, 32, 6), WOOD, (width / 2, 18), 14, light=False)])
    pic.raw(f'<rect x="8" y="22" width="{width - 16}" height="10" fill="{DECK_SH}"/>'
            + ink_path(f"M 14 10 L {width - 14} 10", width=3, color=DECK_LT)
            + "".join(ink_path(f"M {x} 22 L {x} 32", width=2.5) for x in range(100, width - 20, 100))
            + nails([(24, 17), (width - 24, 17)] + [(x - 10, 17) for x in range(100, width - 20, 100)])
            + f'<rect x="4" y="2" width="{width - 8}" height="32" rx="6" fill="none" stroke="{INK}" stroke-width="4"/>')
    return pic


def sail():
    pic = Picture(280, 330, (0.5, 1), "A sail on its yard, behind the arena; its pivot is the middle of the yard, where it meets the mast.", PROP)
    pic.group([pth(T(0, 0), "M 30 28 L 250 28 Q 270 160 244 300 Q 140 318 36 300 Q 10 160 30 28 Z", CANVAS, (140, 160), 90, light=False)])
    pic.group([pth(T(0, 0), rrect(170, 150, 44, 40, 4), PATCH, (192, 170), 14, light=False, shading=False)], PROP * 0.6)
    pic.raw(ink_path("M 172 158 L 180 158 M 204 182 L 212 182 M 176 186 L 184 186", width=2.2)
            + ink_path("M 96 40 Q 84 170 94 298 M 184 40 Q 196 170 186 298", width=3, color=CANVAS.shade)
            + f'<path d="M 36 300 Q 140 318 244 300" fill="none" stroke="#B9842A" stroke-width="3"/>')
    pic.group([pth(T(0, 0), rrect(4, 14, 272, 22, 11), WOOD, (140, 25), 10, light=False)])
    pic.raw(nails([(40, 25), (240, 25)]) + ink_path("M 30 36 L 8 300 M 250 36 L 272 300", width=2.4, color="#8A6A4A"))
    return pic


def flag(i):
    """The captain's black flag with skull and bones; it flies to the right
    of its pole (the pivot)."""
    pic = Picture(140, 100, (0, 0.5), f"The captain's flag, flying: frame {i}.", PROP)
    a = 6 if i == 1 else -6
    d = (f"M 6 12 C 40 {fmt(4 + a)} 80 {fmt(20 - a)} 134 {fmt(12 + a)} L 128 {fmt(50 + a * 0.5)} L 134 {fmt(88 - a)} "
         f"C 80 {fmt(96 + a)} 40 {fmt(80 - a)} 6 88 Z")
    pic.group([pth(T(0, 0), d, FLAG, (70, 50), 30, light=False)])
    cx, cy = 62, 48 + a * 0.3
    pic.raw(ink_path(f"M {cx - 22} {fmt(cy + 4)} L {cx + 22} {fmt(cy + 30)} M {cx + 22} {fmt(cy + 4)} L {cx - 22} {fmt(cy + 30)}", width=11)
            + ink_path(f"M {cx - 22} {fmt(cy + 4)} L {cx + 22} {fmt(cy + 30)} M {cx + 22} {fmt(cy + 4)} L {cx - 22} {fmt(cy + 30)}", width=6, color="#FFF6E6")
            + f'<path d="M {cx - 16} {fmt(cy)} C {cx - 16} {fmt(cy - 26)} {cx + 16} {fmt(cy - 26)} {cx + 16} {fmt(cy)} L {cx + 10} {fmt(cy + 8)} L {cx - 10} {fmt(cy + 8)} Z" '
              f'fill="#FFF6E6" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            + disc((cx - 7, cy - 6), 5, FLAG.shade) + disc((cx + 7, cy - 6), 5, FLAG.shade)
            + ink_path(f"M {cx - 4} {fmt(cy + 6)} L {cx - 4} {fmt(cy + 2)} M {cx + 4} {fmt(cy + 6)} L {cx + 4} {fmt(cy + 2)}", width=2.4))
    pic.raw(f'<rect x="0" y="0" width="8" height="100" rx="3" fill="{DECK}" stroke="{INK}" stroke-width="3"/>')
    return pic


def wheel():
    pic = Picture(130, 150, (0.5, 0), "The ship's wheel on its stand.", PROP)
    pic.group([pth(T(0, 0), "M 50 150 L 54 70 L 76 70 L 80 150 Z", WOOD, (65, 110), 12, light=False)])
    spokes = []
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        spokes.append(pth(chain(T(65, 62), R(math.degrees(a))), rrect(0, -4, 58, 8, 4), WOOD, (29, 0), 4, light=False))
    pic.group(spokes)
    pic.raw(f'<circle cx="65" cy="62" r="40" fill="none" stroke="{INK}" stroke-width="16"/>'
            f'<circle cx="65" cy="62" r="40" fill="none" stroke="{DECK}" stroke-width="9"/>'
            f'<path d="M 34 40 A 38 38 0 0 1 60 24" fill="none" stroke="{DECK_LT}" stroke-width="3" stroke-linecap="round"/>'
            + disc((65, 62), 12, BRASS.base, INK, 3.5) + disc((62, 59), 3.5, BRASS.light))
    return pic


def lantern():
    pic = Picture(60, 96, (0.5, 1), "A lantern hung from a beam or the rigging; pivot at its ring.", PROP)
    pic.raw(disc((30, 58), 30, "#FFE98A", opacity=0.25) + disc((30, 58), 20, "#FFE98A", opacity=0.35))
    pic.raw(f'<circle cx="30" cy="8" r="6" fill="none" stroke="{INK}" stroke-width="7"/><circle cx="30" cy="8" r="6" fill="none" stroke="{IRON.base}" stroke-width="3"/>')
    pic.group([pth(T(0, 0), "M 14 24 L 46 24 L 40 14 L 20 14 Z", IRON, (30, 20), 6, light=False),
               pth(T(0, 0), rrect(14, 24, 32, 44, 4), Mat(GLASS_LIT, "#F4B545", "#FAC85F", "#FFF6D0"), (30, 46), 14, light=False),
               pth(T(0, 0), "M 12 68 L 48 68 L 42 80 L 18 80 Z", IRON, (30, 74), 6, light=False)])
    pic.raw(ink_path("M 22 26 L 22 66 M 38 26 L 38 66", width=3) + f'<path d="M 30 56 C 24 50 26 42 30 36 C 34 42 36 50 30 56 Z" fill="#F79530"/>')
    return pic


TILES = []


def tile(name, text, w, h, tag, shapes):
    save(DIR, name, text)
    TILES.append((name, w, h, tag, shapes))


def main():
    full, strip = [(0, 0, 100, 100)], [(0, 0, 100, 20)]
    tile("ship-deck", deck(0), 100, 100, "Ground", full)
    tile("ship-deck-2", deck(1), 100, 100, "Ground", full)
    tile("ship-hull", hull(0), 100, 100, "Ground", full)
    tile("ship-hull-2", hull(1), 100, 100, "Ground", full)
    tile("ship-hull-porthole", hull(0, True), 100, 100, "Ground", full)
    tile("ship-plank", plank("mid"), 100, 100, "Platform", strip)
    tile("ship-plank-left", plank("left"), 100, 100, "Platform", strip)
    tile("ship-plank-right", plank("right"), 100, 100, "Platform", strip)
    tile("ship-cabin", cabin("wall"), 100, 100, "Wall", full)
    tile("ship-cabin-window", cabin("window"), 100, 100, "Wall", full)
    tile("ship-cabin-top", cabin("top"), 100, 100, "Wall", full)
    tile("ship-rail", rail(), 100, 100, None, None)
    tile("ship-rail-end", rail(True), 100, 100, None, None)
    tile("ship-mast", mast(), 100, 100, None, None)
    tile("ship-mast-band", mast(True), 100, 100, None, None)
    # Collider-less copies of the hull for drawing it behind other things.
    TILES.append(("ship-hull", 100, 100, None, None))
    TILES.append(("ship-hull-porthole", 100, 100, None, None))
    props = [("ship-ledge", ledge(260), 260, 56), ("ship-ledge-long", ledge(620), 620, 56), ("ship-sail", sail(), 280, 330),
             ("ship-wheel", wheel(), 130, 150), ("ship-lantern", lantern(), 60, 96)]
    for name, pic, w, h in props:
        save(DIR, name, pic)
        TILES.append((name, w, h, None, None))
    for i in (1, 2):
        save(DIR, f"ship-flag-{i}", flag(i))
    TILES.append(("ship-flag-1", 140, 100, None, None))
    # A shorter ledge, added last so that the tiles before it keep their numbers.
    save(DIR, "ship-ledge-short", ledge(200))
    TILES.append(("ship-ledge-short", 200, 56, None, None))
    tileset("ship", DIR, TILES)
    animator("ShipFlag", [], [state("Fly", frames("ship-flag", 2), 3)], [], "Fly")


if __name__ == "__main__":
    main()
