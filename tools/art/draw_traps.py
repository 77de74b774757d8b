"""Traps and thrown things of the coast: python3 tools/art/draw_traps.py
Writes assets/art/stage1/traps/*.svg and their animator controllers."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import (INK, PROP, SMALL, Picture, T, R, S, chain, fmt, ink_path, disc, rrect, poly, spikes, ell, pth,  # noqa: E402
                 sparkle, glow, star, save, frames, animator, trig, state, go, when,
                 WOOD, WOOD_DARK, IRON, IRON_LIGHT, GOLD, BRASS, STONE, ROCK, CREAM, RED, SACK, FLAME)
from rig import Mat  # noqa: E402

DIR = "stage1/traps"
DUST = ("#D9BC80", "#F1D9A0", "#FAEBC7")   # a sandy puff: outline tint, body, light
SMOKE = ("#9CA3B5", "#C9CEDA", "#EEF0F5")


def puff(blobs, colours=DUST, sw=5):
    """Soft cloud puffs outlined in their own darker tint, like fx-poof."""
    edge, body, light = colours
    out = "".join(disc((x, y), r, edge, edge, sw) for x, y, r in blobs)
    out += "".join(disc((x, y), r, body) for x, y, r in blobs)
    out += "".join(disc((x - r * 0.2, y - r * 0.2), r * 0.72, light) for x, y, r in blobs)
    return out


def chain_links(a, b, size=4.5, every=10.0):
    """Iron links from a to b, alternately seen flat and edge on."""
    (x0, y0), (x1, y1) = a, b
    n = max(2, int(math.hypot(x1 - x0, y1 - y0) / every))
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    out = ""
    for i in range(n + 1):
        t = i / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        ry = size * 0.62 if i % 2 == 0 else size * 0.3
        out += (f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(size)}" ry="{fmt(ry)}" transform="rotate({fmt(ang)} {fmt(x)} {fmt(y)})" '
                f'fill="{IRON_LIGHT.base if i % 2 else IRON.base}" stroke="{INK}" stroke-width="2.4"/>')
    return out


def flame(x, y, lean, tall=1.0):
    """A candle flame standing on (x, y), leaning by `lean` degrees."""
    h = 15 * tall
    d = f"M 0 0 C -6 -3 -6 {fmt(-h * 0.55)} 0 {fmt(-h)} C 6 {fmt(-h * 0.55)} 6 -3 0 0 Z"
    inner = f"M 0 -1 C -3 -2 -3 {fmt(-h * 0.4)} 0 {fmt(-h * 0.7)} C 3 {fmt(-h * 0.4)} 3 -2 0 -1 Z"
    tr = f"translate({fmt(x)} {fmt(y)}) rotate({fmt(lean)})"
    return (glow(x, y - h * 0.45, 12, "#FFE98A", 0.35)
            + f'<path d="{d}" transform="{tr}" fill="#F79530" stroke="{INK}" stroke-width="2.6" stroke-linejoin="round"/>'
            + f'<path d="{inner}" transform="{tr}" fill="#FFE98A"/>')


def candle(pic, x, base, h=22, rot=0.0, lit=True, lean=0.0, tall=1.0):
    m = chain(T(x, base), R(rot))
    pic.group([pth(m, rrect(-6, -h, 12, h, 3), CREAM, (0, -h / 2), 6, light_at=(-2.5, -h + 6), light_size=1.8),
               pth(m, "M -6 -18 Q -7 -12 -4 -11 Q -2 -12 -2 -17 Z", CREAM, (-4, -14), 2, outline=False, shading=False)])
    if lit:
        tip = (x + math.sin(math.radians(rot)) * h, base - math.cos(math.radians(rot)) * h)
        pic.raw(ink_path(f"M {fmt(tip[0])} {fmt(tip[1])} L {fmt(tip[0])} {fmt(tip[1] - 3)}", width=2.2))
        pic.raw(flame(tip[0], tip[1] - 2, lean + rot, tall))


# ---------------------------------------------------------------- chandelier
CH_W, CH_H = 150, 140


def chandelier(i):
    """A cartwheel chandelier of the harbour tavern, hanging by three chains."""
    pic = Picture(CH_W, CH_H, None, f"The chandelier, hanging: frame {i}.", PROP)
    lean = -9 if i == 1 else 7
    tall = 1.0 if i == 1 else 1.15
    ring = (75, 12)
    pic.raw(f'<circle cx="{ring[0]}" cy="{ring[1]}" r="7" fill="none" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="{ring[0]}" cy="{ring[1]}" r="7" fill="none" stroke="{IRON_LIGHT.base}" stroke-width="3"/>')
    for end in ((22, 90), (128, 90)):
        pic.raw(chain_links((ring[0] + (end[0] - ring[0]) * 0.08, 20), end))
    pic.raw(chain_links((75, 21), (75, 78)))
    # The rim seen a little from above: its front band, then its top.
    pic.group([pth(T(0, 0), "M 11 92 A 64 15 0 0 0 139 92 L 139 101 A 64 15 0 0 1 11 101 Z", WOOD_DARK, (75, 104), 8, light=False),
               ell(T(0, 0), 75, 92, 64, 15, WOOD, light=False)])
    pic.raw(f'<ellipse cx="75" cy="90.5" rx="47" ry="8.5" fill="#5A3A24" stroke="{INK}" stroke-width="2.5"/>'
            + ink_path("M 28 85 Q 75 79 122 85", width=3, color="#DDA868"))
    for bx in (30, 75, 120):
        y = 104 + (0 if bx == 75 else -3)
        pic.raw(f'<rect x="{bx - 4}" y="{y - 6}" width="8" height="10" rx="2" fill="{IRON.base}" stroke="{INK}" stroke-width="2.2"/>')
    # Hub and finial under the wheel.
    pic.group([ell(T(0, 0), 75, 113, 10, 7, IRON), pth(T(0, 0), "M 70 118 L 80 118 L 75 132 Z", BRASS, (75, 123), 5, light=False)])
    for x in (46, 104):
        candle(pic, x, 83, 20, lean=lean, tall=tall)
    for x, b in ((25, 98), (75, 104), (125, 98)):
        candle(pic, x, b, 24, lean=lean, tall=tall)
    return pic


def chandelier_break(i):
    """Breaking on the ground: the wheel splits, candles fly, dust rises."""
    pic = Picture(CH_W, CH_H, None, f"The chandelier breaks on the ground: frame {i}.", PROP)
    spread = [0, 0, 6, 12][i]
    drop = [0, 6, 10, 12][i]
    if i < 3:
        for side, rot in ((-1, -18 - spread * 0.6), (1, 22 + spread * 0.5)):
            m = chain(T(75 + side * (30 + spread), 104 + drop), R(rot))
            half = "M -27 -4 A 29 8 0 0 0 27 -4 L 27 4 A 29 8 0 0 1 -27 4 Z"
            pic.group([pth(m, half, WOOD, (0, 2), 8, light=False)])
            pic.raw(f'<path d="M -27 -4 A 29 8 0 0 0 27 -4" transform="translate({fmt(75 + side * (30 + spread))} {fmt(104 + drop)}) rotate({fmt(rot)})" '
                    f'fill="none" stroke="#DDA868" stroke-width="3" stroke-linecap="round"/>')
        # Candles thrown up, their flames out.
        for x, y, rot in ((30 - spread, 70 - spread * 0.4, -50 - spread * 2), (116 + spread, 66 - spread * 0.3, 60 + spread * 2),
                          (80, 58 - spread * 0.8, 15 + spread * 3)):
            candle(pic, x, y, 20, rot=rot, lit=False)
        pic.raw(ink_path(f"M {fmt(75 - 10)} {fmt(56 - spread)} L {fmt(75 - 16)} {fmt(46 - spread)} M {fmt(75 + 12)} {fmt(50 - spread)} L {fmt(75 + 20)} {fmt(42 - spread)}", width=3))
    # Splinters and the dust cloud at the foot.
    for x, y, rot in ((40 - spread, 96 - spread, 30), (108 + spread, 92 - spread, -40), (60, 84 - spread, 70), (96, 86 - spread, -10)):
        pic.group([pth(chain(T(x, y), R(rot)), "M -7 -2 L 7 -3 L 6 2 L -6 3 Z", WOOD, (0, 0), 3, light=False)])
    k = [0, 0.75, 1.0, 1.1][i]
    blobs = [(75 + dx * k, 118 + dy * k, r * k) for dx, dy, r in ((-40, 0, 13), (-18, -6, 17), (6, -8, 19), (30, -4, 16), (50, 2, 12))]
    if i == 3:
        blobs = [(x, y - 6, r * 0.8) for x, y, r in blobs]
    pic.raw(puff(blobs))
    if i == 3:
        pic.raw(sparkle(32, 86, 7, "#FFE98A") + sparkle(118, 80, 6, "#FFE98A"))
    return pic


# ---------------------------------------------------------------- drop traps
def spike_trap(shake=0):
    """Stalactites hanging from a cave roof: they tremble, then drop."""
    rot = [0, -4, 4][shake]
    pic = Picture(100, 118, None, "The stalactite drop trap" + (f", shaking {shake}" if shake else ", at rest") + ".", PROP)
    m = chain(T(50, 10), R(rot), T(-50, -10))
    base = "M 6 6 Q 50 -4 94 6 Q 98 16 90 22 L 6 22 Q 2 14 6 6 Z"
    cones = [("M 10 18 L 32 18 L 21 84 Z", (21, 40), 8), ("M 30 18 L 70 18 L 50 112 Z", (50, 50), 12),
             ("M 66 18 L 90 18 L 79 74 Z", (79, 36), 8)]
    pic.group([pth(m, d, ROCK, c, s, light=False) for d, c, s in cones] + [pth(m, base, ROCK, (50, 12), 10, light=False)])
    tr = f"rotate({fmt(rot)} 50 10)"
    pic.raw(f'<g transform="{tr}">' + ink_path("M 44 30 L 48 72", width=3, color="#ABA396")
            + ink_path("M 17 28 L 19 54 M 74 28 L 76 50", width=2.6, color="#ABA396")
            + ink_path("M 30 60 L 36 52 M 62 44 L 66 36", width=2.2)
            + disc((50, 108), 3.2, "#BFE8FA", INK, 2) + "</g>")
    if shake:
        pic.raw(disc((20 + 8 * shake, 100), 3, ROCK.shade, INK, 2) + disc((84 - 6 * shake, 92), 2.5, ROCK.shade, INK, 2))
    return pic


def crusher():
    """A stone crusher block with iron teeth underneath."""
    pic = Picture(110, 110, None, "The crusher: a stone block with iron teeth that drops on the hero.", PROP)
    teeth = [pth(T(0, 0), poly([(x - 9, 82), (x + 9, 82), (x, 104)]), IRON_LIGHT, (x, 88), 6, light=False) for x in (18, 42, 66, 90)]
    pic.group(teeth + [pth(T(0, 0), rrect(6, 8, 98, 78, 10), STONE, (55, 47), 38, light_at=(24, 22), light_size=6)])
    pic.raw(f'<rect x="6" y="62" width="98" height="12" fill="{IRON.base}" stroke="{INK}" stroke-width="2.6"/>'
            + "".join(disc((x, 68), 2.6, IRON_LIGHT.light, INK, 1.6) for x in (16, 40, 70, 94))
            + ink_path("M 30 24 L 40 34 L 36 46 M 76 22 L 70 36", width=2.6, color="#8E8579")
            + f'<rect x="6" y="8" width="98" height="78" rx="10" fill="none" stroke="{INK}" stroke-width="4"/>')
    # An angry brow so a player reads it as a threat from afar.
    pic.raw(ink_path("M 32 44 L 48 50 M 78 44 L 62 50", width=4) + disc((42, 54), 4, INK) + disc((68, 54), 4, INK))
    return pic


def spike_ball():
    """An iron ball with cone spikes, swung up and down on its chain."""
    pic = Picture(96, 96, None, "The spiked ball.", PROP)
    pic.group([pth(T(0, 0), spikes(48, 48, 26, 45, 8, -90), IRON_LIGHT, (48, 48), 30, light=False),
               ell(T(0, 0), 48, 48, 29, 29, IRON, light_at=(38, 38), light_size=6)])
    pic.raw(disc((48, 48), 7, IRON.shade, INK, 2.4) + disc((48, 48), 3, INK))
    return pic


def spike_ball_chain():
    """Links hung above the ball; tiled upwards (drawSize, tiled)."""
    out = chain_links((12, 2), (12, 38), size=6, every=12)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="40" viewBox="0 0 24 40" data-pivot="0.5 0">\n'
            f"  <!-- The spiked ball's chain: a tiled strip that repeats upwards. -->\n  {out}\n</svg>\n")


# ---------------------------------------------------------------- cannon
def cannon():
    """A harbour cannon on its wooden carriage, facing right."""
    pic = Picture(150, 100, None, "The cannon, facing right (mirror it to fire left).", PROP)
    barrel = chain(T(72, 44), R(-8))
    pic.group([pth(barrel, "M -44 -18 Q -58 -18 -58 0 Q -58 18 -44 18 L 56 12 L 56 -12 Z", IRON, (0, 0), 15, light_at=(-30, -10), light_size=4),
               pth(barrel, rrect(50, -17, 14, 34, 5), IRON_LIGHT, (57, 0), 8, light=False),
               ell(barrel, -60, 0, 8, 8, IRON_LIGHT, light=False)])
    pic.raw(f'<g transform="translate(72 44) rotate(-8)"><ellipse cx="64" cy="0" rx="4" ry="9" fill="{INK}"/>'
            + f'<rect x="-20" y="-17" width="8" height="33" fill="{IRON_LIGHT.base}" stroke="{INK}" stroke-width="2.4"/></g>')
    pic.group([pth(T(0, 0), "M 20 54 L 96 54 L 90 78 L 26 78 Z", WOOD, (58, 66), 12, light_at=(34, 60), light_size=3)])
    pic.raw(ink_path("M 28 66 L 88 66", width=2.4, color="#96603A"))
    for x in (38, 82):
        pic.group([ell(T(0, 0), x, 80, 15, 15, WOOD_DARK, light=False)])
        pic.raw(disc((x, 80), 5, IRON.base, INK, 2.4) + ink_path(f"M {x - 10} 80 L {x + 10} 80 M {x} 70 L {x} 90", width=2.4, color="#74492A"))
    return pic


def cannon_flash(i):
    """The muzzle flash and smoke, shown at the mouth for 0.3 s."""
    pic = Picture(100, 90, (0.2, 0.5), f"The cannon's muzzle flash: frame {i}. Pivot at the muzzle.", PROP)
    k = [0, 1.0, 0.8, 0.55][i]
    cx, cy = 20, 45
    if i < 3:
        d = star(cx + 26 * k, cy, 34 * k, 7, 0.5, 0)
        pic.raw(f'<path d="{d}" fill="#F79530" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
                + f'<path d="{star(cx + 24 * k, cy, 20 * k, 7, 0.55, 10)}" fill="#FFE98A"/>')
    blobs = [(cx + 22 + 10 * i, cy - 6 * i, 8 + 3 * i), (cx + 12 + 8 * i, cy + 8 + 3 * i, 7 + 2 * i),
             (cx + 36 + 9 * i, cy + 5, 6 + 2 * i)]
    if i > 1:
        pic.raw(puff(blobs, SMOKE))
    return pic


def money_bag(i):
    """A sack of coins fired by the cannon, wobbling as it flies."""
    rot = [0, -8, 8][i]
    pic = Picture(60, 62, None, f"The money bag: frame {i}.", SMALL)
    m = chain(T(30, 32), R(rot), T(-30, -32))
    body = "M 20 20 C 4 28 4 56 30 58 C 56 56 56 28 40 20 Z"
    neck = "M 20 12 L 24 20 L 36 20 L 40 12 Q 30 16 20 12 Z"
    pic.group([pth(m, body, SACK, (30, 40), 18), pth(m, neck, SACK, (30, 16), 5, light=False)])
    tr = f"rotate({fmt(rot)} 30 32)"
    pic.raw(f'<g transform="{tr}"><path d="M 21 21 Q 30 25 39 21" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M 21 21 Q 30 25 39 21" fill="none" stroke="#C22D3A" stroke-width="2" stroke-linecap="round"/>'
            f'<circle cx="30" cy="41" r="10" fill="{GOLD.base}" stroke="{INK}" stroke-width="2.6"/>'
            f'<circle cx="30" cy="41" r="5.5" fill="none" stroke="{GOLD.shade}" stroke-width="2.4"/>'
            f'<circle cx="27" cy="38" r="2.2" fill="{GOLD.light}"/></g>')
    if i == 2:
        pic.raw(sparkle(48, 14, 6, "#FFF1A8"))
    return pic


# ---------------------------------------------------------------- thrown things
def anvil():
    pic = Picture(84, 58, None, "An anvil, thrown by rats and the skater.", PROP)
    d = ("M 6 8 L 62 8 Q 80 8 80 14 Q 66 16 60 22 L 52 30 L 58 42 L 66 42 L 66 52 L 18 52 L 18 42 L 26 42 L 32 30 "
         "L 22 22 Q 8 20 6 14 Z")
    pic.group([pth(T(0, 0), d, IRON, (40, 28), 18, light_at=(24, 12), light_size=4)])
    pic.raw(ink_path("M 12 12 L 58 12", width=3, color=IRON.light) + ink_path("M 36 34 L 48 34", width=2.4, color=IRON.shade))
    return pic


BARREL_W, BARREL_H = 86, 70


def barrel(i):
    """The captain's barrel lying on its side; its staves turn as it rolls."""
    pic = Picture(BARREL_W, BARREL_H, None, f"The rolling barrel: frame {i} of 4.", PROP)
    body = "M 10 12 Q 43 2 76 12 Q 84 35 76 58 Q 43 68 10 58 Q 2 35 10 12 Z"
    pic.group([pth(T(0, 0), body, WOOD, (43, 35), 30, light=False)])
    # Staves: lines that travel down over the curved side as it rolls.
    ph = (i - 1) / 4
    for k in range(4):
        t = ((k + ph) / 4)
        y = 8 + 54 * (0.5 - 0.5 * math.cos(math.pi * t))
        pic.raw(ink_path(f"M 13 {fmt(y)} Q 43 {fmt(y + 3 * (t - 0.5) * 2)} 73 {fmt(y)}", width=2.2, color="#96603A"))
    # Shade at the bottom, light on top.
    pic.raw('<path d="M 8 44 Q 43 56 78 44 Q 78 52 76 58 Q 43 68 10 58 Q 8 52 8 44 Z" fill="#96603A" opacity="0.55"/>'
            + ink_path("M 20 14 Q 43 9 64 14", width=3, color="#DDA868"))
    for x in (20, 66):
        pic.raw(f'<path d="M {x} 7 Q {x - 5} 35 {x} 63" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M {x} 7 Q {x - 5} 35 {x} 63" fill="none" stroke="{IRON_LIGHT.base}" stroke-width="4" stroke-linecap="round"/>')
        ny = 12 + 46 * ((ph + (0.5 if x > 40 else 0)) % 1)
        pic.raw(disc((x - 4 * math.sin(math.pi * (ny - 7) / 56), ny), 2, INK))
    pic.raw(f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    return pic


# ---------------------------------------------------------------- balloon
BAL_W, BAL_H = 70, 124
BAL_PIVOT = (0.5, 1 - 36 / BAL_H)   # the middle of the balloon


def balloon(i):
    """A red balloon on a string: stomp it and it lets go of what it holds."""
    sway = [0, -3, 3][i]
    stretch = [0, 1.0, 1.03][i]
    pic = Picture(BAL_W, BAL_H, BAL_PIVOT, f"The balloon, floating: frame {i}. Pivot in the middle of the balloon.", SMALL)
    pic.raw(f'<path d="M 35 68 C {fmt(30 + sway)} 84 {fmt(42 + sway)} 98 {fmt(35 + sway * 2)} 120" fill="none" stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>')
    m = chain(T(35, 36), S(1 / stretch, stretch))
    pic.group([ell(m, 0, 0, 28, 32, RED, light=False), pth(m, "M -5 30 L 5 30 L 7 37 L -7 37 Z", RED, (0, 33), 4, light=False, shading=False)])
    pic.raw(f'<ellipse cx="25" cy="22" rx="7" ry="10" transform="rotate(30 25 22)" fill="#FFFFFF" opacity="0.85"/>'
            + disc((22, 38), 3, "#FFFFFF", opacity=0.7))
    return pic


def balloon_pop(i):
    """The burst: rubber shreds flying out from a white flash."""
    pic = Picture(BAL_W, BAL_H, BAL_PIVOT, f"The balloon bursts: frame {i}.", SMALL)
    r = [0, 22, 29][i]
    if i == 1:
        pic.raw(f'<path d="{star(35, 36, 30, 8, 0.45, 0)}" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    shreds = []
    for k in range(6):
        a = math.radians(k * 60 + 20 + i * 8)
        x, y = 35 + r * math.cos(a), 36 + r * math.sin(a)
        shreds.append(pth(chain(T(x, y), R(math.degrees(a) + 90)), "M -6 -3 Q 0 -6 6 -3 L 4 3 Q 0 1 -4 3 Z", RED, (0, 0), 3, light=False))
    pic.group(shreds)
    pic.raw(f'<path d="M 35 {fmt(70 + 8 * i)} C 30 {fmt(84 + 6 * i)} 42 {fmt(98 + 4 * i)} 35 120" fill="none" stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>')
    return pic


def main():
    for i in (1, 2):
        save(DIR, f"chandelier-{i}", chandelier(i))
    for i in (1, 2, 3):
        save(DIR, f"chandelier-break-{i}", chandelier_break(i))
    save(DIR, "spike-trap", spike_trap(0))
    for i in (1, 2):
        save(DIR, f"spike-trap-shake-{i}", spike_trap(i))
    save(DIR, "trap-crusher", crusher())
    save(DIR, "spike-ball", spike_ball())
    save(DIR, "spike-ball-chain", spike_ball_chain())
    save(DIR, "cannon", cannon())
    for i in (1, 2, 3):
        save(DIR, f"cannon-flash-{i}", cannon_flash(i))
    for i in (1, 2):
        save(DIR, f"money-bag-{i}", money_bag(i))
    save(DIR, "anvil", anvil())
    for i in (1, 2, 3, 4):
        save(DIR, f"barrel-roll-{i}", barrel(i))
    for i in (1, 2):
        save(DIR, f"balloon-{i}", balloon(i))
        save(DIR, f"balloon-pop-{i}", balloon_pop(i))

    animator("Chandelier", [trig("break")],
             [state("Hang", frames("chandelier", 2), 5), state("Break", frames("chandelier-break", 3), 12, False)],
             [go("*", "Break", [when("break")])], "Hang")
    animator("SpikeTrap", [],
             [state("Shake", ["spike-trap-shake-1", "spike-trap", "spike-trap-shake-2", "spike-trap"], 24)],
             [], "Shake")
    animator("CannonFlash", [], [state("Flash", frames("cannon-flash", 3) + ["Transparent"], 12, False)], [], "Flash")
    animator("MoneyBag", [], [state("Fly", frames("money-bag", 2), 8)], [], "Fly")
    animator("Barrel", [], [state("Roll", frames("barrel-roll", 4), 12)], [], "Roll")
    animator("Baloon", [trig("pop")],
             [state("Float", frames("balloon", 2), 2), state("BaloonPop", frames("balloon-pop", 2) + ["Transparent"], 14, False)],
             [go("*", "BaloonPop", [when("pop")])], "Float")


if __name__ == "__main__":
    main()
