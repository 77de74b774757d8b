#!/usr/bin/env python3
"""Writes the SVG art of the game's screens and level scaffolding:
buttons, panels and icons (assets/art/ui/), the title, level card, game
over and companion pieces (assets/art/screens/), the story pictures
(assets/art/story/) and the exits (assets/art/items/exits/).

    python3 tools/art/screen_art.py          # from the repository root

The SVGs are committed; run this only to change them. It needs fontTools
(Debian: python3-fonttools) for the lettering.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (INK, PALETTE, circle, ellipse, fmt, g, lettering, limb, line, path, rect, svg, write)  # noqa: E402
from characters import critter  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")
UI = os.path.join(ROOT, "ui")
SCREENS = os.path.join(ROOT, "screens")
STORY = os.path.join(ROOT, "story")
EXITS = os.path.join(ROOT, "items", "exits")

BUTTONS = {
    "orange": ("#FFA534", "#E0741C", "#FFD08A"),
    "green": ("#7DC242", "#4E9A34", "#B5E35C"),
    "red": ("#F2474A", "#B82A36", "#FF9A9C"),
    "blue": ("#4DB8E8", "#2C82BC", "#B8E8FA"),
}


def lighten(hex_colour, k):
    r, gg, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    f = lambda c: int(c + (255 - c) * k) if k > 0 else int(c * (1 + k))
    return "#%02X%02X%02X" % (f(r), f(gg), f(b))


# --- UI pieces -------------------------------------------------------------

def button(colour, state, w=440, h=136):
    base, shade, light = BUTTONS[colour]
    if state == "lit":
        base, shade, light = lighten(base, 0.28), lighten(shade, 0.2), "#FFFFFF"
    depth = 0 if state == "pressed" else 12
    top = 8 + (12 - depth)
    r = (h - 20) / 2
    body = rect(6, top, w - 12, h - 20, INK, rx=r + 2, stroke=INK, sw=8)
    if depth:
        body += rect(6, top + depth, w - 12, h - 20 - depth + 2, INK, rx=r, stroke=INK, sw=8)
        body += rect(10, top + depth - 2, w - 20, h - 24 - depth + 4, shade, rx=r - 4)
    inner_h = h - 28 - depth
    body += rect(10, top + 4, w - 20, inner_h, shade if state == "pressed" else base, rx=inner_h / 2)
    if state == "pressed":
        body += rect(14, top + 10, w - 28, inner_h - 10, base, rx=(inner_h - 10) / 2)
    body += rect(34, top + 12, w - 68, inner_h * 0.22, light, rx=inner_h * 0.11, opacity=0.75)
    body += circle(30, top + inner_h * 0.45, 5, light, opacity=0.8)
    return svg(w, h, body, note=f"A {colour} menu button, {state}: its label is a text on top.")


def round_button(icon, pressed):
    base, shade, light = BUTTONS["blue"]
    if pressed:
        base, shade = shade, lighten(shade, -0.2)
    body = circle(64, 64, 56, INK) + circle(64, 66, 50, shade) + circle(62, 62, 48, base)
    body += ellipse(46, 42, 16, 9, light, rot=-35, opacity=0.8)
    w = "#FFFFFF"
    if icon == "pause":
        body += rect(44, 40, 14, 46, w, rx=5, stroke=INK, sw=4) + rect(70, 40, 14, 46, w, rx=5, stroke=INK, sw=4)
    else:
        speaker = "M34 54 L48 54 L64 38 L64 90 L48 74 L34 74 Z"
        body += path(speaker, fill=w, stroke=INK, sw=4)
        if icon == "sound-on":
            body += path("M74 50 Q82 64 74 78", stroke=INK, sw=9, cap="round") + path("M74 50 Q82 64 74 78", stroke=w, sw=4, cap="round")
            body += path("M83 42 Q96 64 83 86", stroke=INK, sw=9, cap="round") + path("M83 42 Q96 64 83 86", stroke=w, sw=4, cap="round")
        else:
            for d in ("M74 50 L94 78", "M94 50 L74 78"):
                body += path(d, stroke=INK, sw=11, cap="round") + path(d, stroke=PALETTE["red"][0], sw=6, cap="round")
    return svg(128, 128, body, note=f"Round overlay button: {icon}{', pressed' if pressed else ''}.")


def panel(w, h, note, wood=True):
    """A cream card in a wooden frame, drawn at the size it is shown."""
    wb, ws, wl = PALETTE["wood"]
    body = rect(6, 6, w - 12, h - 12, INK, rx=44)
    body += rect(10, 10, w - 20, h - 20, ws if wood else "#E9D7B4", rx=40)
    body += rect(10, 10, w - 20, h - 30, wb if wood else "#F6E7C8", rx=40)
    body += rect(34, 34, w - 68, h - 72, INK, rx=26)
    body += rect(38, 38, w - 76, h - 80, "#EFDDBA", rx=23)
    body += rect(38, 38, w - 76, h - 88, "#FFF6E3", rx=23)
    body += rect(60, 50, w * 0.35, 10, "#FFFFFF", rx=5, opacity=0.9)
    for x, y in ((22, 22), (w - 22, 22), (22, h - 24), (w - 22, h - 24)):
        body += circle(x, y, 6, "#8A5A32", INK, 2.5)
    return svg(w, h, body, note=note)


def counter_plate():
    body = rect(4, 4, 292, 92, INK, rx=46, opacity=0.55)
    body += rect(10, 10, 280, 80, "#FFFFFF", rx=40, opacity=0.16)
    return svg(300, 100, body, note="The plate behind a counter of the level overlay.")


def power_frame():
    body = rect(4, 4, 392, 48, INK, rx=24) + rect(10, 10, 380, 36, "#5A3A28", rx=18)
    body += rect(16, 14, 368, 8, "#FFFFFF", rx=4, opacity=0.18)
    return svg(400, 56, body, note="The ability gauge's frame; the fill sits inside.")


def power_fill():
    body = rect(0, 0, 360, 32, "#C4C4C4", rx=16) + rect(0, 0, 360, 24, "#FFFFFF", rx=12) + rect(12, 5, 336, 7, "#FFFFFF", rx=3.5, opacity=0.9)
    return svg(360, 32, body, note=("The ability gauge's fill, light grey so that the gauge's colour tints\n"
                                    "       it (green when full, red when low): a shade along the bottom, a light\n"
                                    "       streak at the top."))


def fades():
    for i, a in enumerate((0.2, 0.4, 0.6, 0.8, 1.0), start=1):
        write(os.path.join(UI, "fades", f"fx-fade-{i}.svg"),
              svg(16, 16, rect(0, 0, 16, 16, "#1A0E08", opacity=a), note=f"A frame of the black fades: {int(a * 100)} %."))


def curtain(side, frame, frames=6):
    """One half of the stage curtain that opens a level, gathered further to
    its side in each frame (frame 1 closed). 960 x 1080 of the screen."""
    open_k = (frame - 1) / (frames - 1)
    w = 960 * (1 - open_k) + 70 * open_k
    base, shade, light = "#D93A43", "#9E2131", "#F26A6E"
    folds = 7
    fw = w / folds
    body = ""
    d = f"M0 0 L{fmt(w + 10)} 0 "
    # hem swings in to the tie-back as it opens
    tie = 1080 * (0.62 if open_k > 0 else 1.0)
    d += f"L{fmt(w + 10)} {fmt(tie)} Q{fmt(w * (1 - 0.3 * open_k))} {fmt(tie + 120 * open_k)} {fmt(w * (1 - 0.5 * open_k))} 1080 L0 1080 Z"
    body += path(d, fill=base, stroke=INK, sw=8)
    for i in range(folds):
        x = i * fw + fw * 0.62
        body += path(f"M{fmt(x)} 0 Q{fmt(x + fw * 0.15)} 540 {fmt(x - fw * 0.1 * open_k)} 1080 L{fmt(x + fw * 0.3)} 1080 Q{fmt(x + fw * 0.42)} 540 {fmt(x + fw * 0.3)} 0 Z", fill=shade)
        body += path(f"M{fmt(x - fw * 0.35)} 0 L{fmt(x - fw * 0.27)} 1080", stroke=light, sw=max(4, fw * 0.06), cap="round", opacity=0.7)
    # gold trim along the hem and a tassel rope when open
    body += rect(0, 1040, w, 40, PALETTE["gold"][1])
    if open_k > 0:
        body += path(f"M0 {fmt(tie)} Q{fmt(w * 0.5)} {fmt(tie + 40)} {fmt(w + 12)} {fmt(tie - 10)}", stroke=INK, sw=20, cap="round")
        body += path(f"M0 {fmt(tie)} Q{fmt(w * 0.5)} {fmt(tie + 40)} {fmt(w + 12)} {fmt(tie - 10)}", stroke=PALETTE["gold"][0], sw=12, cap="round")
    body = path("M0 0 L960 0", stroke="none") + body
    if side == "right":
        body = g(body, transform="translate(960 0) scale(-1 1)")
    # the valance across the top
    body += rect(-10, -10, 980, 90, INK) + rect(-10, -10, 980, 80, "#B82A36")
    for i in range(9):
        body += circle(i * 120 + 60 - (0 if side == "left" else 0), 66, 30, INK) + circle(i * 120 + 60, 62, 26, "#D93A43")
    return svg(480, 540, body, view=(0, 0, 960, 1080), note=f"The {side} half of the opening curtain, frame {frame}.")


def tap_prompt(dim):
    fills = ("#FFFFFF", "#CFE5F5") if not dim else ("#FFE9B0", "#E8C77A")
    body, w = lettering("TAP TO START", 420, 90, 82, fills, 7, depth=8)
    return svg(840, 130, body, note="The tap-to-start prompt; it blinks between two looks.")


def get_ready():
    wb, ws, wl = PALETTE["wood"]
    body = rect(30, 40, 840, 190, INK, rx=30) + rect(36, 46, 828, 178, ws, rx=26) + rect(36, 46, 828, 160, wb, rx=26)
    body += rect(60, 62, 760, 14, wl, rx=7, opacity=0.8)
    for x in (70, 830):
        body += circle(x, 136, 10, "#8A5A32", INK, 3)
    text, _ = lettering("GET READY!", 450, 180, 118, (PALETTE["gold"][0], PALETTE["gold"][1]), 8, depth=10)
    return svg(900, 270, body + text, note="The get-ready sign of a level's opening.")


def level_plank():
    wb, ws, wl = PALETTE["wood"]
    body = rect(20, 20, 1060, 230, INK, rx=36) + rect(26, 26, 1048, 218, ws, rx=32) + rect(26, 26, 1048, 196, wb, rx=32)
    for y in (96, 160):
        body += path(f"M70 {y} Q300 {y - 8} 560 {y} T1030 {y}", stroke=ws, sw=4, cap="round")
    body += rect(60, 44, 700, 14, wl, rx=7, opacity=0.8)
    for x, y in ((60, 60), (1040, 60), (60, 210), (1040, 210)):
        body += circle(x, y, 10, "#8A5A32", INK, 3)
    return svg(1100, 270, body, note="The plank of the level card; the level's name is a text on it.")


# --- title -----------------------------------------------------------------

def logo(frame, frames=6):
    n1, n2 = len("LOPKIN'S"), len("RESCUE")
    ph = (frame - 1) / frames * 2 * math.pi
    wave = lambda n, k: [(-14 * max(0.0, math.sin(ph - i * 0.7))) if frame > 1 else 0 for i in range(n)]
    rots = lambda n: [(4 * math.sin(ph - i * 0.7 + 1)) if frame > 1 else 0 for i in range(n)]
    carrot = [(PALETTE["carrot"][0], PALETTE["carrot"][1])] * n1
    green = [(PALETTE["grass"][0], PALETTE["grass"][1])] * n2
    t1, _ = lettering("LOPKIN'S", 600, 210, 196, carrot, 10, depth=16, offsets=wave(n1, 0), rotations=rots(n1))
    t2, _ = lettering("RESCUE", 600, 400, 150, green, 9, depth=13, offsets=wave(n2, 0), rotations=rots(n2))
    return svg(1200, 440, t1 + t2, note=f"The title logo, frame {frame}: the letters ripple.")


def title_heroes(frame):
    """The four heroes on the title, taking turns to hop; frame 1 all stand."""
    cast = [("mewsel", "cheer", "happy"), ("lopkin", "wave", "open"), ("quadle", "cheer", "open"), ("whirlan", "cheer", "happy")]
    xs = [150, 390, 620, 850]
    body = ""
    for i, ((sp, arms, eyes), x) in enumerate(zip(cast, xs)):
        up = 46 if frame - 2 == i else 0  # frame 1 is the rest pose
        shadow_k = 1 - up / 120
        body += ellipse(x + 10, 402, 78 * shadow_k, 12 * shadow_k, INK, opacity=0.25)
        body += critter(x, 400 - up, 220 if sp != "lopkin" else 236, sp, arms=arms if up or frame == 0 else "down",
                        eyes=eyes if up else "open", mouth="open" if up else "smile")
    return svg(1000, 420, body, note=f"The heroes of the title, frame {frame}.", pivot=(0.5, 0.04))


def vantor_shadow():
    """Vantor drawn in one dusky colour, arms spread, with glowing eyes."""
    import re
    c = "#8573B0"
    figure = critter(350, 690, 400, "vantor", arms="up", eyes="open", mouth="smile", blush=False)
    figure = re.sub(r'(fill|stroke)="#[0-9A-Fa-f]{6}"', lambda m: f'{m.group(1)}="{c}"', figure)
    body = figure
    s = 4.0
    for dx in (-9, 9):
        ex, ey = 350 + (6 + dx) * s, 690 - 75 * s
        body += path(f"M{fmt(ex - 26)} {fmt(ey + 4)} Q{fmt(ex)} {fmt(ey - 16)} {fmt(ex + 26)} {fmt(ey + 4)} Q{fmt(ex)} {fmt(ey + 12)} {fmt(ex - 26)} {fmt(ey + 4)} Z",
                     fill=PALETTE["gold"][0])
        body += circle(ex + 3, ey + 2, 6, INK)
    return svg(700, 700, body, pivot=(0.5, 0), note="Vantor's shadow looming over the title until the heroes wake.")


# --- level card, companion, game over -------------------------------------

def card_runner():
    body = ""
    for i, x in enumerate((40, 70, 100)):
        body += path(f"M{x} {150 + i * 26} L{x + 60} {150 + i * 26}", stroke="#FFFFFF", sw=10, cap="round", opacity=0.8)
    body += critter(230, 330, 230, "lopkin", body="run", arms="run", eyes="open", mouth="open")
    return svg(340, 350, body, note="Lopkin running, on the level card.")


def pick_quadle():
    body = circle(180, 180, 160, "#CFEFFB") + circle(180, 180, 160, "none", stroke="#8CCBE8", sw=8)
    for x, y, k in ((70, 110, 1), (260, 80, 0.8), (290, 250, 0.7)):
        body += cloud_puff(x, y, 60 * k)
    for y in (250, 280, 310):
        body += path(f"M60 {y} L120 {y}", stroke="#FFFFFF", sw=9, cap="round")
    body += critter(190, 315, 230, "quadle", arms="cheer", eyes="happy", mouth="open")
    return svg(360, 360, body, note="Quadle flying: the companion card's portrait.")


def pick_whirlan():
    body = circle(180, 180, 160, "#FFE1DC") + circle(180, 180, 160, "none", stroke="#F2A199", sw=8)
    for r, a0 in ((140, 0), (118, 2), (96, 4)):
        body += path(f"M{fmt(180 + r * math.cos(a0))} {fmt(200 + r * 0.45 * math.sin(a0))} A{r} {fmt(r * 0.45)} 0 0 1 {fmt(180 + r * math.cos(a0 + 2.4))} {fmt(200 + r * 0.45 * math.sin(a0 + 2.4))}",
                     stroke="#FFFFFF", sw=10, cap="round")
    body += critter(180, 320, 230, "whirlan", arms="cheer", eyes="happy", mouth="grin")
    body += path("M60 300 A130 40 0 0 0 300 300", stroke=INK, sw=14, cap="round") + path("M60 300 A130 40 0 0 0 300 300", stroke="#FFFFFF", sw=7, cap="round")
    return svg(360, 360, body, note="Whirlan spinning: the companion card's portrait.")


def pick_mewsel():
    body = circle(180, 180, 160, "#E4E0F0") + circle(180, 180, 160, "none", stroke="#ADA4C8", sw=8)
    sb, ss, sl = PALETTE["stone"]
    body += rect(250, 30, 90, 310, INK, rx=10) + rect(256, 36, 78, 298, ss, rx=8) + rect(256, 36, 64, 298, sb, rx=8)
    for y in (80, 160, 240):
        body += path(f"M258 {y} L332 {y}", stroke=INK, sw=4)
    for y in (120, 200, 280):
        body += path(f"M295 {y - 40} L295 {y}", stroke=INK, sw=4)
    for i, y in enumerate((90, 130, 170)):
        body += path(f"M{236 - i * 2} {y} L{236 - i * 2} {y + 26}", stroke="#FFFFFF", sw=8, cap="round")
    body += critter(170, 318, 230, "mewsel", face=-1, arms="up", eyes="open", mouth="smile")
    return svg(360, 360, body, note="Mewsel at a wall: the companion card's portrait.")


def cloud_puff(x, y, s):
    return (circle(x, y, s * 0.5, "#FFFFFF") + circle(x + s * 0.45, y + s * 0.1, s * 0.38, "#FFFFFF") +
            circle(x - s * 0.45, y + s * 0.12, s * 0.34, "#FFFFFF") + rect(x - s * 0.75, y, s * 1.55, s * 0.42, "#FFFFFF", rx=s * 0.2))


def gameover_sign():
    wb, ws, wl = PALETTE["wood"]
    body = ""
    for x in (150, 650):
        body += rect(x - 14, 0, 28, 70, INK, rx=8) + rect(x - 8, 0, 16, 70, "#8A5A32")
    body += rect(20, 50, 760, 230, INK, rx=34) + rect(27, 57, 746, 216, ws, rx=30) + rect(27, 57, 746, 196, wb, rx=30)
    for y in (120, 190):
        body += path(f"M70 {y} Q260 {y - 10} 400 {y} T730 {y}", stroke=ws, sw=5, cap="round")
    body += rect(60, 72, 480, 14, wl, rx=7, opacity=0.8)
    for x, y in ((60, 90), (740, 90), (60, 240), (740, 240)):
        body += circle(x, y, 10, "#8A5A32", INK, 3)
    text, _ = lettering("GAME OVER", 400, 212, 100, (PALETTE["red"][0], PALETTE["red"][1]), 9, depth=11)
    return svg(800, 300, body + text, note="The game-over sign that drops and bounces.")


def gameover_lopkin():
    body = critter(150, 250, 200, "lopkin", body="sit", arms="hold", eyes="sad", mouth="frown")
    body += path("M100 130 Q96 150 104 156 Q112 150 108 130 Z", fill=PALETTE["water"][0], stroke=INK, sw=3)
    return svg(300, 260, body, pivot=(0.5, 0.04), note="Lopkin sitting sadly on the game-over screen.")


# --- story ----------------------------------------------------------------

def room(tv_content="off"):
    """The hero's living room, 1920 x 1080: wall, window, floor, sofa, TV."""
    b = rect(0, 0, 1920, 1080, "#FBE3B0")
    for x in range(0, 1920, 160):
        b += rect(x + 70, 0, 20, 800, "#F4D58D", opacity=0.6)
    b += rect(0, 780, 1920, 300, "#C48A4F") + rect(0, 780, 1920, 24, "#96603A")
    for x in range(0, 1920, 240):
        b += path(f"M{x} 804 L{x - 60} 1080", stroke="#96603A", sw=5)
    # window with the sky and a hill
    b += rect(150, 130, 460, 380, INK, rx=20) + rect(166, 146, 428, 348, "#8ED6F5", rx=10)
    b += path("M166 494 L166 420 Q300 360 420 400 Q520 430 594 410 L594 494 Z", fill="#A6D66E")
    b += cloud_puff(280, 230, 90) + cloud_puff(490, 300, 60)
    b += rect(372, 146, 16, 348, INK) + rect(166, 312, 428, 16, INK)
    b += rect(120, 500, 520, 34, INK, rx=10) + rect(126, 504, 508, 22, "#DDA86E", rx=8)
    # rug
    b += ellipse(820, 960, 520, 90, "#E8413C", INK, 7) + ellipse(820, 960, 440, 66, "#F26A6E")
    # lamp
    b += rect(1790, 400, 16, 390, INK) + path("M1720 260 L1876 260 L1840 400 L1756 400 Z", fill=PALETTE["gold"][0], stroke=INK, sw=8)
    b += ellipse(1798, 800, 70, 16, INK)
    # sofa
    sb, ss, sl = ("#4DB8E8", "#2C82BC", "#9EDCF5")
    b += rect(180, 560, 840, 300, INK, rx=60) + rect(188, 568, 824, 284, ss, rx=54) + rect(188, 568, 824, 250, sb, rx=54)
    b += rect(140, 640, 170, 240, INK, rx=50) + rect(148, 648, 154, 224, sb, rx=44)
    b += rect(890, 640, 170, 240, INK, rx=50) + rect(898, 648, 154, 224, ss, rx=44)
    b += rect(300, 690, 600, 120, INK, rx=40) + rect(306, 696, 588, 108, sl, rx=36)
    for x in (220, 980):
        b += rect(x, 860, 30, 50, INK, rx=8)
    # TV on a cabinet, to the right
    b += rect(1260, 700, 420, 140, INK, rx=16) + rect(1268, 708, 404, 124, "#96603A", rx=12) + rect(1268, 708, 404, 100, "#C48A4F", rx=12)
    b += circle(1470, 770, 12, INK)
    b += path("M1420 470 L1380 380 M1520 470 L1570 370", stroke=INK, sw=8, cap="round")
    b += rect(1200, 450, 540, 280, INK, rx=30) + rect(1214, 464, 512, 252, "#5A5A66", rx=22)
    screen = (1236, 484, 468, 212)
    if tv_content == "off":
        b += rect(*screen, "#3E4A5C", rx=14) + path("M1260 500 L1330 500 L1290 560 Z", fill="#FFFFFF", opacity=0.15)
    else:
        b += rect(*screen, "#CFEFFB" if tv_content == "vantor" else "#F2D0E0", rx=14)
    return b, screen


def tv_vantor(screen):
    x, y, w, h = screen
    b = rect(x, y, w, h, "#B59BDB", rx=14)
    for i in range(5):
        b += rect(x, y + 20 + i * 44, w, 10, "#FFFFFF", opacity=0.12)
    b += critter(x + w / 2, 750, 220, "vantor", eyes="angry", mouth="grin", arms="point")
    # the bezel again, over his lower half
    b += path("M1200 450 L1740 450 L1740 730 L1200 730 Z M1236 484 L1236 696 L1704 696 L1704 484 Z", fill="#5A5A66")
    b += path("M1236 484 L1704 484 L1704 696 L1236 696 Z", stroke=INK, sw=6)
    b += rect(1200, 450, 540, 280, "none", rx=30, stroke=INK, sw=14)
    return b


def story_home():
    b, screen = room("off")
    b += critter(560, 780, 300, "lopkin", body="sit", arms="hold", eyes="closed", mouth="smile", tilt=-8)
    # a carrot in the hand, and a "z"
    b += g(path("M0 -30 C6 -20 8 10 0 30 C-8 10 -6 -20 0 -30 Z", fill=PALETTE["carrot"][0], stroke=INK, sw=5) +
           path("M0 -30 L-12 -52 M0 -30 L10 -54 M0 -30 L0 -58", stroke=PALETTE["green"][1], sw=8, cap="round"),
           transform="translate(740 610) rotate(40) scale(2)")
    for i, (x, y, s) in enumerate(((700, 300, 60), (770, 230, 46), (830, 175, 34))):
        t, _ = lettering("Z", x, y, s, ("#FFFFFF", "#CFE5F5"), 5, depth=4)
        b += t
    return svg(1024, 576, b, view=(0, 0, 1920, 1080), note="Story 1: Lopkin relaxing at home.")


def story_tv():
    b, screen = room("vantor")
    b += tv_vantor(screen)
    b += rect(1200, 700, 540, 140, INK, rx=16) + rect(1208, 708, 524, 124, "#96603A", rx=12) + rect(1208, 708, 524, 100, "#C48A4F", rx=12)
    b += critter(560, 780, 300, "lopkin", body="sit", arms="up", eyes="shocked", mouth="open")
    t, _ = lettering("!", 700, 330, 180, (PALETTE["red"][0], PALETTE["red"][1]), 8, depth=8)
    b += t
    for a in range(8):
        ang = a * math.pi / 4
        b += path(f"M{fmt(1470 + 300 * math.cos(ang))} {fmt(590 + 170 * math.sin(ang))} L{fmt(1470 + 340 * math.cos(ang))} {fmt(590 + 195 * math.sin(ang))}",
                  stroke="#FFFFFF", sw=10, cap="round")
    return svg(1024, 576, b, view=(0, 0, 1920, 1080), note="Story 2: Vantor appears on the TV.")


def story_lulie():
    """The TV's picture, close: Lulie in Vantor's cage in his castle."""
    b = rect(0, 0, 1920, 1080, INK) + rect(40, 30, 1840, 1020, "#5A5A66", rx=60)
    b += rect(90, 70, 1740, 940, "#6E5A8C", rx=40)
    # castle wall
    for row in range(8):
        for col in range(10):
            x = 90 + col * 180 + (90 if row % 2 else 0)
            b += rect(x, 70 + row * 120, 176, 116, "#7D6A9A", rx=10)
    b += rect(90, 860, 1740, 150, "#4E3F66")
    # window with the moon
    b += rect(260, 160, 260, 340, INK, rx=130) + rect(272, 172, 236, 316, "#2E3560", rx=118) + circle(420, 280, 50, "#FFF1A8")
    # the cage
    b += ellipse(980, 900, 360, 40, INK, opacity=0.35)
    b += critter(980, 880, 380, "lulie", eyes="sad", mouth="open", arms="up")
    for x in range(660, 1320, 66):
        b += rect(x - 9, 300, 18, 600, INK, rx=9) + rect(x - 4, 304, 8, 592, "#B7B1A8", rx=4)
    b += path("M640 320 Q980 130 1320 320 Z", fill="#8E8579", stroke=INK, sw=12)
    b += rect(620, 880, 720, 50, INK, rx=14) + rect(628, 886, 704, 36, "#8E8579", rx=10)
    b += rect(960, 150, 40, 60, INK, rx=10)
    # tears and a speech bubble
    b += path("M1480 170 Q1720 120 1760 260 Q1780 380 1600 400 L1560 470 L1540 400 Q1420 380 1420 280 Q1420 200 1480 170 Z", fill="#FFFFFF", stroke=INK, sw=10)
    t, _ = lettering("HELP!", 1590, 320, 110, (PALETTE["red"][0], PALETTE["red"][1]), 7, depth=6)
    b += t
    for i in range(6):
        b += rect(90, 90 + i * 160, 1740, 16, "#FFFFFF", opacity=0.06)
    return svg(1024, 576, b, view=(0, 0, 1920, 1080), note="Story 3: Lulie kidnapped, on the TV.")


def story_setoff():
    b = rect(0, 0, 1920, 1080, "#8ED6F5")
    b += rect(0, 0, 1920, 420, "#6CC6EE")
    b += cloud_puff(300, 180, 150) + cloud_puff(1300, 120, 110) + cloud_puff(1700, 260, 90)
    # far hills and Vantor's castle on a peak
    b += ellipse(1500, 700, 700, 330, "#AEDCC3", "#8CC2A8", 8) + ellipse(300, 760, 600, 260, "#AEDCC3", "#8CC2A8", 8)
    cx = 1540
    b += path(f"M{cx - 150} 420 L{cx - 150} 260 L{cx - 110} 260 L{cx - 110} 300 L{cx - 70} 300 L{cx - 70} 200 L{cx - 20} 120 L{cx + 30} 200 L{cx + 30} 300 L{cx + 70} 300 L{cx + 70} 260 L{cx + 110} 260 L{cx + 110} 420 Z",
              fill="#7D6A9A", stroke="#5B3F7A", sw=8)
    b += circle(cx - 20, 230, 16, "#FFD23F")
    # near hills, path and grass
    b += ellipse(500, 1000, 1100, 360, "#A6D66E", "#6E9E48", 8) + ellipse(1700, 1060, 800, 300, "#98CC65", "#6E9E48", 8)
    b += path("M0 1080 Q600 880 1100 860 Q1500 850 1920 780 L1920 1080 Z", fill="#7DC242", stroke=INK, sw=8)
    b += path("M200 1080 Q700 930 1200 900 Q1500 890 1920 840 L1920 880 Q1500 930 1200 950 Q760 980 520 1080 Z", fill="#F4D58D", stroke=INK, sw=6)
    # palm and bush
    b += path("M150 900 Q170 700 140 520", stroke=INK, sw=46, cap="round") + path("M150 900 Q170 700 140 520", stroke="#C48A4F", sw=34, cap="round")
    for a in (-160, -120, -60, -20, 20):
        r = math.radians(a)
        b += path(f"M140 520 Q{fmt(140 + 120 * math.cos(r))} {fmt(470 + 90 * math.sin(r))} {fmt(140 + 220 * math.cos(r))} {fmt(540 + 160 * math.sin(r) + 60)}",
                  stroke=INK, sw=40, cap="round")
        b += path(f"M140 520 Q{fmt(140 + 120 * math.cos(r))} {fmt(470 + 90 * math.sin(r))} {fmt(140 + 220 * math.cos(r))} {fmt(540 + 160 * math.sin(r) + 60)}",
                  stroke="#6DBE45", sw=28, cap="round")
    # Lopkin running towards the castle
    for i in range(3):
        b += path(f"M{560 - i * 30} {770 + i * 40} L{660 - i * 30} {770 + i * 40}", stroke="#FFFFFF", sw=12, cap="round", opacity=0.9)
    b += critter(860, 930, 330, "lopkin", body="run", arms="run", eyes="open", mouth="open")
    return svg(1024, 576, b, view=(0, 0, 1920, 1080), note="Story 4: Lopkin sets off to save Lulie.")


# --- ending ---------------------------------------------------------------

def ending_hug():
    b = rect(0, 0, 780, 700, "#FFE1DC")
    for i in range(10):
        a = i * math.pi / 5
        b += path(f"M390 360 L{fmt(390 + 700 * math.cos(a))} {fmt(360 + 700 * math.sin(a))} L{fmt(390 + 700 * math.cos(a + 0.3))} {fmt(360 + 700 * math.sin(a + 0.3))} Z", fill="#FFF1EC")
    b += rect(0, 600, 780, 100, "#A6D66E") + path("M0 600 L780 600", stroke="#6E9E48", sw=6)
    b += critter(320, 640, 380, "lopkin", arms="hug", eyes="happy", mouth="open")
    b += critter(470, 640, 360, "lulie", face=-1, arms="hug", eyes="happy", mouth="smile")
    for x, y, s in ((140, 150, 1.0), (640, 120, 0.8), (600, 260, 0.6)):
        b += g(path("M0 8 C-14 -8 -34 4 -20 22 L0 40 L20 22 C34 4 14 -8 0 8 Z", fill=PALETTE["red"][0], stroke=INK, sw=5), transform=f"translate({x} {y}) scale({s * 2})")
    return svg(390, 350, b, view=(0, 0, 780, 700), note="Ending 1: Lopkin and Lulie together again.")


def ending_jail():
    b = rect(0, 0, 840, 340, "#7D6A9A")
    for row in range(3):
        for col in range(6):
            b += rect(col * 150 + (75 if row % 2 else 0) - 10, row * 116, 146, 112, "#8E7BAA", rx=8)
    b += critter(420, 330, 220, "vantor", eyes="sad", mouth="frown", arms="down")
    for x in range(250, 600, 50):
        b += rect(x - 7, 0, 14, 340, INK, rx=7) + rect(x - 3, 4, 6, 332, "#B7B1A8", rx=3)
    return svg(420, 170, b, view=(0, 0, 840, 340), note="Ending 2: Vantor behind bars.")


def ending_picnic():
    b = rect(0, 0, 840, 340, "#8ED6F5") + cloud_puff(160, 80, 90) + cloud_puff(650, 60, 70)
    b += ellipse(420, 420, 600, 190, "#A6D66E", "#6E9E48", 6)
    b += ellipse(420, 300, 240, 36, "#E8413C", INK, 5)
    for x in range(220, 640, 60):
        b += rect(x, 270, 30, 60, "#FFFFFF", opacity=0.5, rot=0)
    b += critter(190, 310, 170, "quadle", eyes="happy", mouth="open", arms="cheer")
    b += critter(650, 310, 170, "mewsel", face=-1, eyes="closed", arms="down")
    b += critter(420, 300, 150, "whirlan", body="sit", eyes="happy", mouth="grin", arms="hold")
    return svg(420, 170, b, view=(0, 0, 840, 340), note="Ending 3: the companions at peace.")


def ending_sunset():
    b = rect(0, 0, 1920, 1080, "#FFB36B") + rect(0, 0, 1920, 380, "#F58B6B") + rect(0, 0, 1920, 160, "#D9707E")
    b += circle(960, 640, 260, "#FFE08A") + circle(960, 640, 200, "#FFF1A8")
    b += ellipse(480, 880, 900, 300, "#98CC65", "#6E9E48", 8) + ellipse(1500, 900, 800, 280, "#A6D66E", "#6E9E48", 8)
    b += rect(0, 900, 1920, 180, "#7DC242") + path("M0 900 L1920 900", stroke=INK, sw=8)
    xs = [(380, "quadle", 260, 1, "cheer"), (640, "lopkin", 300, 1, "wave"), (880, "lulie", 290, 1, "wave"),
          (1140, "mewsel", 260, -1, "cheer"), (1400, "whirlan", 250, -1, "cheer")]
    for x, sp, h, face, arms in xs:
        b += ellipse(x, 930, 90, 16, INK, opacity=0.25)
        b += critter(x, 930, h, sp, face=face, arms=arms, eyes="happy", mouth="open" if sp in ("quadle", "whirlan") else "smile")
    return svg(1024, 576, b, view=(0, 0, 1920, 1080), note="The closing picture: everyone at sunset.")


# --- exits -----------------------------------------------------------------

def exit_flag():
    wb, ws, _ = PALETTE["wood"]
    b = rect(44, 20, 14, 170, INK, rx=7) + rect(48, 24, 6, 164, ws) + rect(46, 24, 6, 164, wb)
    b += circle(51, 18, 10, PALETTE["gold"][0], INK, 3.5)
    b += path("M58 30 Q90 22 118 34 Q110 50 120 66 Q92 56 58 68 Z", fill=PALETTE["red"][0], stroke=INK, sw=4)
    b += path("M62 36 Q88 30 108 38", stroke=PALETTE["red"][2], sw=4, cap="round")
    b += ellipse(51, 192, 34, 8, INK, opacity=0.3)
    return svg(130, 200, b, pivot=(0.4, 0.02), note="The ordinary exit: a flag on a pole.")


def key_shape(x, y, s, colour=None):
    base, shade, light = colour or PALETTE["gold"]
    body = circle(0, 0, 26, INK) + circle(0, 0, 21, shade) + circle(-2, -2, 19, base) + circle(0, 0, 9, INK) + circle(0, 0, 5, "#FFF6E3")
    body += rect(20, -8, 80, 16, INK, rx=6) + rect(22, -4, 76, 8, base)
    body += rect(70, 4, 12, 22, INK, rx=3) + rect(88, 4, 12, 18, INK, rx=3)
    body += rect(73, 4, 6, 18, shade) + rect(91, 4, 6, 14, shade)
    body += ellipse(-8, -10, 7, 4, light, rot=-30)
    return g(body, transform=f"translate({x} {y}) scale({s})")


def exit_key_sign():
    wb, ws, wl = PALETTE["wood"]
    b = rect(58, 70, 14, 120, INK, rx=6) + rect(62, 74, 6, 116, ws)
    b += rect(10, 18, 110, 76, INK, rx=14) + rect(15, 23, 100, 66, ws, rx=11) + rect(15, 23, 100, 58, wb, rx=11)
    b += key_shape(40, 56, 0.62)
    b += ellipse(65, 192, 36, 8, INK, opacity=0.3)
    return svg(130, 200, b, pivot=(0.5, 0.02), note="The key exit: a signpost with a key, where the keys found are stored.")


def boss_key():
    b = g(key_shape(0, 0, 0.78), transform="translate(30 56) rotate(-18)")
    for a in (0, 60, 120, 180, 240, 300):
        r = math.radians(a)
        b += path(f"M{fmt(60 + 52 * math.cos(r))} {fmt(46 + 40 * math.sin(r))} L{fmt(60 + 62 * math.cos(r))} {fmt(46 + 48 * math.sin(r))}", stroke=PALETTE["gold"][0], sw=5, cap="round")
    return svg(130, 96, b, note="The boss key: the stage's prize, left by a beaten boss.")


def locked_door():
    sb, ss, sl = PALETTE["stone"]
    wb, ws, wl = PALETTE["wood"]
    b = path("M10 250 L10 90 Q10 10 100 10 Q190 10 190 90 L190 250 Z", fill=INK)
    b += path("M16 250 L16 92 Q16 16 100 16 Q184 16 184 92 L184 250 Z", fill=ss)
    b += path("M16 240 L16 92 Q16 16 100 16 Q176 16 176 92 L176 240 Z", fill=sb)
    b += path("M40 250 L40 100 Q40 44 100 44 Q160 44 160 100 L160 250 Z", fill=INK)
    b += path("M46 250 L46 102 Q46 50 100 50 Q154 50 154 102 L154 250 Z", fill=ws)
    b += path("M46 250 L46 102 Q46 50 100 50 Q146 50 146 102 L146 250 Z", fill=wb)
    for x in (73, 100, 127):
        b += path(f"M{x} 56 L{x} 250", stroke=ws, sw=4)
    b += rect(46, 120, 108, 14, INK, rx=3) + rect(46, 200, 108, 14, INK, rx=3)
    # padlock
    b += path("M82 168 L82 150 Q82 130 100 130 Q118 130 118 150 L118 168", stroke=INK, sw=12, cap="round")
    b += path("M82 168 L82 150 Q82 130 100 130 Q118 130 118 150 L118 168", stroke=PALETTE["stone"][2], sw=5, cap="round")
    b += rect(72, 160, 56, 46, INK, rx=10) + rect(77, 165, 46, 36, PALETTE["gold"][1], rx=7) + rect(77, 165, 42, 30, PALETTE["gold"][0], rx=7)
    b += circle(100, 178, 5, INK) + rect(98, 180, 4, 12, INK)
    # five keyholes on the arch, one for each key
    for i in range(5):
        a = math.radians(200 + i * 35)
        x, y = 100 + 70 * math.cos(a), 98 + 70 * math.sin(a)
        b += circle(x, y, 8, PALETTE["gold"][0], INK, 3)
    return svg(200, 250, b, pivot=(0.5, 0), note="The locked door that five keys open.")


def main():
    for colour in BUTTONS:
        for state, suffix in (("normal", ""), ("pressed", "-pressed"), ("lit", "-lit")):
            write(os.path.join(UI, "buttons", f"ui-button-{colour}{suffix}.svg"), button(colour, state))
    for icon in ("pause", "sound-on", "sound-off"):
        write(os.path.join(UI, "buttons", f"ui-{icon}.svg"), round_button(icon, False))
        write(os.path.join(UI, "buttons", f"ui-{icon}-pressed.svg"), round_button(icon, True))
    write(os.path.join(UI, "panels", "ui-panel-confirm.svg"), panel(1040, 560, "The title's new-game question."))
    write(os.path.join(UI, "panels", "ui-panel-pause.svg"), panel(760, 640, "The pause panel."))
    write(os.path.join(UI, "panels", "ui-panel-offer.svg"), panel(1040, 600, "The offer to continue after a game over."))
    write(os.path.join(UI, "panels", "ui-card.svg"), panel(460, 700, "A companion's card."))
    write(os.path.join(UI, "panels", "ui-panel-story.svg"), panel(1280, 250, "The strip under the story pictures."))
    write(os.path.join(UI, "overlay", "ui-counter.svg"), counter_plate())
    write(os.path.join(UI, "overlay", "ui-power-frame.svg"), power_frame())
    write(os.path.join(UI, "overlay", "ui-power-fill.svg"), power_fill())
    fades()
    for f in range(1, 7):
        write(os.path.join(UI, "curtain", f"ui-curtain-left-{f}.svg"), curtain("left", f))
        write(os.path.join(UI, "curtain", f"ui-curtain-right-{f}.svg"), curtain("right", f))
    write(os.path.join(UI, "signs", "ui-tap-prompt.svg"), tap_prompt(False))
    write(os.path.join(UI, "signs", "ui-tap-prompt-dim.svg"), tap_prompt(True))
    write(os.path.join(UI, "signs", "ui-get-ready.svg"), get_ready())
    write(os.path.join(UI, "signs", "ui-level-plank.svg"), level_plank())

    for f in range(1, 7):
        write(os.path.join(SCREENS, "title", f"title-logo-{f}.svg"), logo(f))
    for f in range(1, 6):
        write(os.path.join(SCREENS, "title", f"title-heroes-{f}.svg"), title_heroes(f))
    write(os.path.join(SCREENS, "title", "title-vantor-shadow.svg"), vantor_shadow())
    write(os.path.join(SCREENS, "card", "card-runner.svg"), card_runner())
    write(os.path.join(SCREENS, "companion", "pick-quadle.svg"), pick_quadle())
    write(os.path.join(SCREENS, "companion", "pick-whirlan.svg"), pick_whirlan())
    write(os.path.join(SCREENS, "companion", "pick-mewsel.svg"), pick_mewsel())
    write(os.path.join(SCREENS, "gameover", "gameover-sign.svg"), gameover_sign())
    write(os.path.join(SCREENS, "gameover", "gameover-lopkin.svg"), gameover_lopkin())

    write(os.path.join(STORY, "story-home.svg"), story_home())
    write(os.path.join(STORY, "story-tv.svg"), story_tv())
    write(os.path.join(STORY, "story-lulie.svg"), story_lulie())
    write(os.path.join(STORY, "story-setoff.svg"), story_setoff())
    write(os.path.join(STORY, "ending-hug.svg"), ending_hug())
    write(os.path.join(STORY, "ending-jail.svg"), ending_jail())
    write(os.path.join(STORY, "ending-picnic.svg"), ending_picnic())
    write(os.path.join(STORY, "ending-sunset.svg"), ending_sunset())

    write(os.path.join(EXITS, "exit-flag.svg"), exit_flag())
    write(os.path.join(EXITS, "exit-key-sign.svg"), exit_key_sign())
    write(os.path.join(EXITS, "boss-key.svg"), boss_key())
    write(os.path.join(EXITS, "locked-door.svg"), locked_door())


if __name__ == "__main__":
    main()
