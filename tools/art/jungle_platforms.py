"""The jungle's moving platforms, the screen-edge vine curtain and the gorilla
arena's pieces. build() returns (folder, name, svg); animators() returns
(name, controller) for assets/animators/.

Every platform's picture has its walkable top at the top edge of the
picture, its pivot at the centre; the templates give the box (docs/art-stage2.md
lists the sizes).
"""
import math

from jungle_kit import (INK, BARK, BARK_LINE, WOOD, BAMBOO, ROPE, STONE, MORTAR, MOSS, LEAF, LEAF_DARK, f, svg, P, C, E,
                        Rr, leaves)

TREE_CANOPY = ("#5CB843", "#3F8F38", "#9BD86A")


OLD_WOOD = ("#B98B5E", "#8C6540", "#D8B48A")


def planks(x0, x1, y, h, n, mat=WOOD, gap=3, loose=False):
    out = []
    w = (x1 - x0 - gap * (n - 1)) / n
    for i in range(n):
        x = x0 + i * (w + gap)
        tilt = (2.5 if i % 2 else -2.0) if loose else 0
        g = [Rr(x, y, w, h, mat[1], rx=5), Rr(x, y, w - 3, h - 5, mat[0], rx=5),
             P(f"M{f(x + 6)} {f(y + 6)} L{f(x + w * 0.45)} {f(y + 6)}", stroke=mat[2], sw=3, cap="round"),
             P(f"M{f(x + w * 0.2)} {f(y + h * 0.62)} L{f(x + w * 0.55)} {f(y + h * 0.62)} M{f(x + w * 0.6)} {f(y + h * 0.4)} L{f(x + w * 0.85)} {f(y + h * 0.4)}",
               stroke=mat[1], sw=2.5, cap="round"),
             C(x + w - 8, y + 8, 2.2, INK), C(x + 8, y + h - 9, 2.2, INK),
             Rr(x, y, w, h, "none", rx=5, stroke=INK, sw=3.5)]
        if tilt:
            g = [f'<g transform="rotate({f(tilt)} {f(x + w / 2)} {f(y + h / 2)})">'] + g + ["</g>"]
        out += g
    return out


def falling(width):
    """An old plank walkway, cracked and loose: it falls once stepped on."""
    w, h = width, 56
    n = 2 if width <= 100 else 4
    body = [P(f"M10 26 L{w - 10} 26", stroke=INK, sw=12, cap="round"), P(f"M10 26 L{w - 10} 26", stroke=BARK[0], sw=6, cap="round")]
    body += planks(3, w - 3, 4, 30, n, OLD_WOOD, loose=True)
    # a split in one plank, so it reads as unsafe
    pw = (w - 6) / n
    x = 3 + pw * (n - 1) + pw * 0.45
    body.append(P(f"M{f(x - 5)} 5 L{f(x + 1)} 15 L{f(x - 3)} 23 L{f(x + 3)} 33", stroke=INK, sw=2.5, cap="round"))
    body.append(P(f"M{f(w * 0.3)} 34 L{f(w * 0.3 + 4)} 52 M{f(w * 0.72)} 34 L{f(w * 0.72 - 3)} 48", stroke=INK, sw=8, cap="round"))
    body.append(P(f"M{f(w * 0.3)} 34 L{f(w * 0.3 + 4)} 52 M{f(w * 0.72)} 34 L{f(w * 0.72 - 3)} 48", stroke=ROPE[0], sw=3.5, cap="round"))
    body += [C(w * 0.3 + 4, 53, 2.5, ROPE[1]), C(w * 0.72 - 3, 49, 2.5, ROPE[1])]
    name = "jungle-falling-platform" + ("-small" if width <= 100 else "")
    return "platforms", name, svg(w, h, body, f"Cracked old planks, {width // 100} unit(s) wide: they fall once a hero steps on them. Walkable top at the top edge.")


def raft(width):
    """A log raft seen from the side: two logs lashed together, the shuttle
    that goes to and fro."""
    w, h = width, 72
    body = []
    # the lower log, a little shorter, behind
    low = f"M24 34 L{f(w - 22)} 34 C{f(w - 8)} 34 {f(w - 8)} 64 {f(w - 22)} 64 L24 64 C10 64 10 34 24 34 Z"
    body += [P(low, INK, INK, 8), P(low, BARK[1]), P(f"M24 34 L{f(w - 22)} 34 C{f(w - 12)} 34 {f(w - 12)} 56 {f(w - 22)} 56 L24 56 Z", BARK[0])]
    top = f"M18 4 L{f(w - 18)} 4 C{f(w - 2)} 4 {f(w - 2)} 38 {f(w - 18)} 38 L18 38 Z"
    body += [P(top, INK, INK, 8), P(top, BARK[1]), P(f"M18 4 L{f(w - 18)} 4 C{f(w - 6)} 4 {f(w - 6)} 30 {f(w - 18)} 30 L18 30 Z", BARK[0]),
             P(f"M26 12 L{f(w * 0.45)} 12", stroke=BARK[2], sw=3.5, cap="round"),
             P(f"M{f(w * 0.55)} 24 L{f(w * 0.8)} 24 M{f(w * 0.3)} 48 L{f(w * 0.5)} 48", stroke=BARK_LINE, sw=2.5, cap="round")]
    # the end grain of the near log
    body += [E(18, 21, 14, 17, "#E8C28A", INK, 4), E(18, 21, 7, 9, "none", "#C49A62", 2.5), C(18, 21, 2, "#C49A62")]
    for x in (w * 0.25, w * 0.72):
        body += [Rr(x - 9, 0, 18, 66, ROPE[0], rx=5, stroke=INK, sw=3),
                 P(f"M{f(x - 9)} 14 L{f(x + 9)} 19 M{f(x - 9)} 30 L{f(x + 9)} 35 M{f(x - 9)} 46 L{f(x + 9)} 51", stroke=ROPE[1], sw=2.5)]
    name = "jungle-raft" + ("-small" if width <= 200 else "")
    return "platforms", name, svg(w, h, body, f"A log raft, {width // 100} units wide: a platform that moves to and fro. Walkable top at the top edge.")


def lift():
    """A bamboo lift that rises with the hero; ropes hang from its corners."""
    w, h = 200, 64
    body = []
    for x in (22, 178):
        body += [P(f"M{x} 0 L{x} 20", stroke=INK, sw=10, cap="round"), P(f"M{x} 0 L{x} 20", stroke=ROPE[0], sw=5, cap="round")]
    body += [Rr(2, 8, 196, 22, BAMBOO[1], rx=11)]
    body += [Rr(2, 8, 196, 18, BAMBOO[0], rx=9), P("M14 14 L120 14", stroke=BAMBOO[2], sw=3.5, cap="round")]
    for x in (52, 100, 148):
        body.append(P(f"M{x} 9 L{x} 28", stroke=BAMBOO[1], sw=3, cap="round"))
    body.append(Rr(2, 8, 196, 22, "none", rx=11, stroke=INK, sw=4))
    # the woven basket rail under the pole
    body += [Rr(12, 30, 176, 26, WOOD[1], rx=6), Rr(12, 30, 172, 22, WOOD[0], rx=6)]
    for i in range(8):
        x = 20 + i * 21.5
        body.append(P(f"M{f(x)} 32 L{f(x + 12)} 52", stroke=WOOD[1], sw=3, cap="round"))
    body.append(Rr(12, 30, 176, 26, "none", rx=6, stroke=INK, sw=3.5))
    for x in (22, 178):
        body += [C(x, 19, 7, ROPE[0], INK, 3), P(f"M{x - 4} 17 L{x + 4} 21", stroke=ROPE[1], sw=2)]
    return "platforms", "jungle-lift", svg(w, h, body, "A bamboo lift, 2 units wide: it rises while a hero rides it. Walkable top 8 px below the picture's top (the rope knots).")


def lift_rope():
    """Tiled upwards above the lift's corners (drawSize [0.2, N], tiled)."""
    w, h = 20, 50
    body = [Rr(3, 0, 14, 50, INK), Rr(6, 0, 8, 50, ROPE[0]),
            P("M6 4 L14 16 M6 29 L14 41", stroke=ROPE[1], sw=2.5)]
    return "platforms", "jungle-lift-rope", svg(w, h, body, "Rope above the lift, repeated upwards (tiled).", pivot=(0.5, 0))


def plate():
    """A carved stone slab that sinks under a hero and rises back when he
    leaves: the jungle's pressure plate."""
    w, h = 200, 60
    d = "M6 4 L194 4 L194 40 C194 50 188 56 178 56 L22 56 C12 56 6 50 6 40 Z"
    body = [P(d, INK, INK, 8), P(d, STONE[1]), P("M6 4 L194 4 L190 36 C190 44 184 48 176 48 L22 48 C12 48 6 44 6 36 Z", STONE[0]),
            Rr(6, 4, 188, 12, "#C4C2B0"), P("M6 16 L194 16", stroke=INK, sw=3),
            P("M16 9 L70 9", stroke=STONE[2], sw=3, cap="round")]
    # a carved sun glyph, lit gold
    body += [C(100, 32, 11, "#FFD23F", INK, 3)]
    for a in range(0, 360, 45):
        r = math.radians(a)
        body.append(P(f"M{f(100 + math.cos(r) * 15)} {f(32 + math.sin(r) * 11)} L{f(100 + math.cos(r) * 21)} {f(32 + math.sin(r) * 14)}", stroke=INK, sw=3, cap="round"))
    body += [C(97, 29, 3.5, "#FFF1A8"),
             P("M38 28 L58 28 L58 40 M142 28 L162 28 L162 40", stroke=MORTAR, sw=4, cap="round")]
    body += [P("M150 4 Q166 -2 184 4 Q176 10 160 8 Z", MOSS[0], INK, 2.5)]
    body.append(P(d, "none", INK, 4))
    return "platforms", "jungle-plate", svg(w, h, body, "A carved stone slab, 2 units wide: it sinks under a hero and rises back when he leaves. Walkable top at the top edge.")


def lilypad():
    w, h = 200, 40
    d = "M100 4 C160 4 196 10 196 20 C196 30 160 36 100 36 C40 36 4 30 4 20 C4 10 40 4 100 4 Z"
    notch = "M100 20 L122 36 L138 35 Z"
    body = [P(d, INK, INK, 8), P(d, LEAF[1]), P("M100 4 C156 4 190 9 190 17 C190 25 156 29 100 29 C44 29 8 25 8 17 C8 9 44 4 100 4 Z", LEAF[0]),
            P("M100 20 L40 14 M100 20 L62 28 M100 20 L160 12", stroke=LEAF[1], sw=3, cap="round"),
            P("M24 12 Q44 7 70 8", stroke=LEAF[2], sw=3, cap="round"),
            P(notch, "#2F7434", INK, 3)]
    body += [C(160, 10, 9, "#F9C9D9", INK, 3), C(157, 7, 3, "#FFFFFF")]
    return "platforms", "jungle-lilypad-platform", svg(w, h, body, "A giant lily pad, 2 units wide: a sinking platform on water. Walkable top at the top edge.")


def edge_vines():
    """A curtain of vines and leaves that repeats upwards: drawn on the two
    walls that keep the heroes on screen (drawSize [1, N], tiled). Its leafy
    inner edge is on the right, for the left wall; the right wall flips it.
    Half of it shows, since a wall stands on the screen's edge."""
    w, h = 100, 100
    edge = "M0 0 L80 0 C90 14 74 30 84 50 C92 66 76 84 80 100 L0 100 Z"
    body = [P(edge, LEAF_DARK[1]), P("M0 0 L66 0 C74 20 62 36 70 54 C76 70 64 86 66 100 L0 100 Z", "#2F6E31")]
    for x in (18, 44, 66):
        d = f"M{x} 0 C{x + 6} 25 {x - 6} 75 {x} 100"
        body += [P(d, stroke=INK, sw=11), P(d, stroke="#4FA63C", sw=5)]
    body.append(P("M80 0 C90 14 74 30 84 50 C92 66 76 84 80 100", stroke=INK, sw=4))
    parts = [(66, 16, 24, 9, 20), (44, 40, 22, 8, 160), (66, 62, 24, 9, -10), (18, 76, 20, 8, 150), (44, 88, 20, 8, 30), (18, 26, 20, 8, 200)]
    body += leaves(parts, LEAF, 3)
    return "platforms", "jungle-edge-vines", svg(w, h, body, "A curtain of vines for the walls at the screen's edges, repeated upwards (tiled); its leafy inner edge is on the right (the left wall), the right wall flips it.")


# --- the arena --------------------------------------------------------------

def ledge(width, stage):
    """A stone ledge of the gorilla's arena, on roots. stage 0 is whole; 1 to
    3 crack it more and more as it gives way."""
    w, h = width, 110
    top = "M6 12 C6 6 10 4 16 4 L{a} 4 C{b} 4 {c} 6 {c} 12 L{c} 50 C{c} 58 {b} 62 {a} 62 L16 62 C10 62 6 58 6 50 Z".format(a=f(w - 16), b=f(w - 10), c=f(w - 6))
    body = []
    # hanging roots under the slab
    for i, x in enumerate((w * 0.18, w * 0.42, w * 0.66, w * 0.86)):
        dy = 40 if i % 2 else 30
        d = f"M{f(x)} 56 C{f(x - 8)} {f(66 + dy * 0.4)} {f(x + 8)} {f(70 + dy * 0.7)} {f(x + 2)} {f(66 + dy)}"
        body += [P(d, stroke=INK, sw=12, cap="round"), P(d, stroke=BARK[0], sw=5, cap="round")]
    body += [P(top, INK, INK, 9), P(top, STONE[1]),
             P("M6 12 C6 6 10 4 16 4 L{a} 4 C{b} 4 {c} 6 {c} 12 L{c} 44 C{c} 50 {b} 54 {a} 54 L16 54 C10 54 6 50 6 44 Z".format(a=f(w - 22), b=f(w - 16), c=f(w - 12)), STONE[0]),
             P(f"M18 14 L{f(w * 0.35)} 14", stroke=STONE[2], sw=4, cap="round")]
    # block joints
    for x in (w * 0.33, w * 0.67):
        body.append(P(f"M{f(x)} 6 L{f(x - 4)} 60", stroke=MORTAR, sw=3.5, cap="round"))
    # moss on top
    body.append(P(f"M8 8 Q{f(w * 0.1)} -2 {f(w * 0.25)} 4 Q{f(w * 0.3)} 14 {f(w * 0.2)} 16 Q{f(w * 0.1)} 22 8 18 Z", MOSS[0], INK, 3))
    body.append(P(f"M{f(w * 0.6)} 4 Q{f(w * 0.7)} -2 {f(w * 0.8)} 4 Q{f(w * 0.75)} 12 {f(w * 0.6)} 4 Z", MOSS[0], INK, 3))
    if stage >= 1:
        body.append(P(f"M{f(w * 0.5)} 4 L{f(w * 0.47)} 22 L{f(w * 0.53)} 36 L{f(w * 0.49)} 60", stroke=INK, sw=4, cap="round"))
    if stage >= 2:
        body.append(P(f"M{f(w * 0.2)} 4 L{f(w * 0.24)} 26 L{f(w * 0.19)} 44 M{f(w * 0.78)} 60 L{f(w * 0.81)} 40 L{f(w * 0.76)} 22", stroke=INK, sw=4, cap="round"))
        body.append(P(f"M{f(w * 0.47)} 22 L{f(w * 0.38)} 30 M{f(w * 0.53)} 36 L{f(w * 0.62)} 42", stroke=INK, sw=3, cap="round"))
    if stage >= 3:
        # chips breaking off the underside
        for x, y, r in ((w * 0.3, 80, 7), (w * 0.55, 92, 6), (w * 0.72, 74, 5)):
            body.append(P(f"M{f(x - r)} {f(y)} L{f(x)} {f(y - r)} L{f(x + r)} {f(y + 1)} L{f(x + 1)} {f(y + r)} Z", STONE[1], INK, 3))
    wobble = {0: 0, 1: -2, 2: 2, 3: 0}[stage]
    if wobble:
        body = [f'<g transform="translate({wobble} 0)">'] + body + ["</g>"]
    base = "arena-ledge" + ("-small" if width < 400 else "")
    name = base if stage == 0 else f"{base}-crack-{stage}"
    what = "whole" if stage == 0 else f"cracking, {stage} of 3"
    return "arena", name, svg(w, h, body, f"A stone ledge of the gorilla's arena, {width / 100:g} units wide ({what}). Walkable top 4 px below the picture's top.")


def drop_bough():
    """A leafy bough over one of the arena's monkey drop spots."""
    w, h = 240, 150
    circles_back = [(50, 50, 44), (190, 52, 42), (120, 36, 48)]
    circles = [(40, 78, 36), (86, 86, 40), (136, 90, 40), (184, 80, 36), (112, 56, 40), (70, 44, 30), (168, 46, 32)]
    body = [C(x, y, r, INK, INK, 8) for x, y, r in circles_back + circles]
    body += [C(x, y, r, LEAF_DARK[1]) for x, y, r in circles_back]
    body += [C(x - 4, y - 4, r * 0.88, LEAF_DARK[0]) for x, y, r in circles_back]
    body += [C(x, y, r, TREE_CANOPY[1]) for x, y, r in circles]
    body += [C(x - r * 0.12, y - r * 0.14, r * 0.86, TREE_CANOPY[0]) for x, y, r in circles]
    body += [E(x - r * 0.4, y - r * 0.45, r * 0.26, r * 0.14, TREE_CANOPY[2], rot=-35) for x, y, r in circles]
    # a dark gap in the leaves where the monkeys come from
    body += [E(120, 118, 26, 14, INK), E(120, 116, 20, 9, "#2B4A22")]
    for x in (40, 200):
        d = f"M{x} 100 C{x - 6} 118 {x + 6} 132 {x} 148"
        body += [P(d, stroke=INK, sw=9, cap="round"), P(d, stroke="#4FA63C", sw=4, cap="round")]
    body += leaves([(40, 140, 16, 6, 150), (200, 136, 16, 6, 30)], LEAF, 3)
    return "arena", "arena-drop-bough", svg(w, h, body, "Leaves over a monkey drop spot; the gap at the bottom centre is where a monkey falls from.")


def gate():
    """The ruined stone gate behind the gorilla's arena."""
    w, h = 420, 330
    body = []
    def block(x, y, bw, bh, moss=False):
        out = [Rr(x, y, bw, bh, STONE[1], rx=8), Rr(x, y, bw - 5, bh - 6, STONE[0], rx=7),
               P(f"M{f(x + 9)} {f(y + 9)} L{f(x + bw * 0.4)} {f(y + 9)}", stroke=STONE[2], sw=4, cap="round"),
               Rr(x, y, bw, bh, "none", rx=8, stroke=INK, sw=4)]
        return out
    for y in range(90, 330, 60):
        body += block(20, y, 80, 58)
        body += block(320, y, 80, 58)
    body += block(8, 40, 104, 52) + block(308, 40, 104, 52)
    # lintel with a carved gorilla face
    body += block(0, 0, 420, 44)
    body += [E(210, 22, 26, 16, "#8E8A76", INK, 3), C(200, 18, 4, INK), C(220, 18, 4, INK), P("M198 30 Q210 24 222 30", stroke=INK, sw=3, cap="round")]
    # the dark inside of the gate
    body += [Rr(100, 44, 220, 286, "#2E3A2A"), P("M100 44 L320 44 L320 70 L100 70 Z", "#3B4A34")]
    # moss and vines
    body += [P("M0 40 Q30 60 60 44 Q90 60 120 44 L120 36 L0 36 Z", MOSS[0], INK, 3),
             P("M300 44 Q340 66 380 44 Q400 56 420 44 L420 36 L300 36 Z", MOSS[0], INK, 3)]
    for x, L in ((130, 120), (270, 90), (360, 160)):
        d = f"M{x} 40 C{x + 8} {40 + L * 0.4} {x - 8} {40 + L * 0.7} {x} {40 + L}"
        body += [P(d, stroke=INK, sw=10, cap="round"), P(d, stroke="#4FA63C", sw=4.5, cap="round")]
        body += leaves([(x, 40 + L - 6, 18, 7, 60), (x, 40 + L * 0.55, 18, 7, 130)], LEAF, 3)
    return "arena", "arena-gate", svg(w, h, body, "The ruined stone gate behind the gorilla's arena (a decoration).")


def build():
    out = [falling(200), falling(100), raft(300), raft(200), lift(), lift_rope(), plate(), lilypad(), edge_vines()]
    for width in (400, 250):
        for stage in range(4):
            out.append(ledge(width, stage))
    out += [drop_bough(), gate()]
    return out


def animators():
    out = []
    for base, ctrl in (("arena-ledge", "ArenaLedge"), ("arena-ledge-small", "ArenaLedgeSmall")):
        out.append((ctrl, {
            "parameters": [],
            "states": [
                {"name": "Crumble", "frames": [f"{base}-crack-1", f"{base}-crack-2", f"{base}-crack-1", f"{base}-crack-2", f"{base}-crack-3"],
                 "frameRate": 10, "loop": False}
            ],
            "defaultState": "Crumble",
            "transitions": []
        }))
    return out
