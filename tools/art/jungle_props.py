"""The jungle's props: decorations without colliders, placed as tile objects
(centre pivot, so the game draws them where Tiled shows them).
build() returns (name, svg, width, height)."""
import math

from jungle_kit import (INK, BARK, BARK_LINE, WOOD, STONE, MORTAR, MOSS, LEAF, LEAF_DARK, FLOWER, PETAL_GOLD, ROPE,
                        WATER, f, svg, P, C, E, Rr, line, leaves, leaf_path, smooth)

TREE_CANOPY = ("#5CB843", "#3F8F38", "#9BD86A")
TREE_CANOPY_BACK = ("#4A9E3E", "#347A34", "#6DB04E")


def blob_group(circles, mat, ink=4.0):
    """Overlapping discs outlined as one silhouette (the cloud recipe): every
    disc stroked, then every disc in its shade, then in its base pulled up
    and left, then small light spots."""
    out = [C(x, y, r, INK, INK, ink * 2) for x, y, r in circles]
    out += [C(x, y, r, mat[1]) for x, y, r in circles]
    out += [C(x - r * 0.12, y - r * 0.14, r * 0.86, mat[0]) for x, y, r in circles]
    out += [E(x - r * 0.4, y - r * 0.45, r * 0.26, r * 0.14, mat[2], rot=-35, op=0.9) for x, y, r in circles if r > 14]
    return out


def tree():
    w, h = 260, 440
    body = []
    # trunk with buttress roots
    trunk = "M112 440 C118 400 116 320 118 240 L142 240 C144 320 142 400 150 440 Z"
    roots = "M70 440 C96 430 108 410 112 380 L150 380 C152 410 166 430 192 440 Z"
    body += [P(trunk, INK, INK, 8), P(roots, INK, INK, 8)]
    body += [P(trunk, BARK[1]), P(roots, BARK[1]),
             P("M112 440 C118 400 116 320 118 240 L134 240 C136 320 134 400 140 440 Z", BARK[0]),
             P("M74 440 C98 430 108 410 112 384 L136 384 C138 410 150 430 170 440 Z", BARK[0]),
             P("M122 250 L122 380", stroke=BARK[2], sw=4, cap="round"),
             P("M130 270 C134 300 126 330 132 360 M96 430 C104 420 110 410 114 398 M160 428 C152 420 148 410 146 398", stroke=BARK_LINE, sw=3, cap="round")]
    # a branch with a vine
    body += [P("M138 290 C160 280 176 268 196 262", stroke=INK, sw=18, cap="round"),
             P("M138 290 C160 280 176 268 196 262", stroke=BARK[0], sw=10, cap="round")]
    back = [(70, 150, 56), (190, 150, 54), (130, 110, 60)]
    front = [(58, 196, 48), (112, 190, 56), (170, 200, 50), (212, 186, 40), (92, 130, 50), (160, 120, 54), (128, 70, 52), (40, 160, 36)]
    body += blob_group(back, TREE_CANOPY_BACK)
    body += blob_group(front, TREE_CANOPY)
    # a few leaf points and hanging vines from the canopy
    body += [P("M84 230 C80 260 88 290 82 320", stroke=INK, sw=9, cap="round"), P("M84 230 C80 260 88 290 82 320", stroke=LEAF[1], sw=4, cap="round")]
    body += leaves([(83, 300, 20, 7, 150), (85, 270, 18, 6, 30)], LEAF, 3)
    body += [P("M196 236 C200 262 194 280 198 300", stroke=INK, sw=9, cap="round"), P("M196 236 C200 262 194 280 198 300", stroke=LEAF[1], sw=4, cap="round")]
    body += leaves([(197, 286, 18, 6, 20)], LEAF, 3)
    return "jungle-tree", svg(w, h, body, "A big jungle tree with buttress roots, behind the action."), w, h


def banana():
    w, h = 180, 210
    body = []
    stems = [(90, 210, 90, 110)]
    body += [P("M84 210 C86 170 88 140 90 110 L98 110 C98 140 98 170 100 210 Z", INK, INK, 8),
             P("M84 210 C86 170 88 140 90 110 L98 110 C98 140 98 170 100 210 Z", "#8FBF4A"),
             P("M88 200 C90 170 91 140 93 116", stroke="#B8DB72", sw=3, cap="round")]
    big = [(94, 112, 86, 26, -160), (94, 112, 84, 24, -20), (94, 110, 70, 22, -115), (94, 110, 72, 22, -65), (94, 118, 60, 18, 165), (94, 118, 60, 18, 15)]
    body += leaves(big, LEAF, 4)
    # the leaves' tears, as in a real banana plant
    body += [P("M34 80 L44 86 M152 82 L142 88", stroke=INK, sw=3, cap="round")]
    return "jungle-banana", svg(w, h, body, "A banana plant, big torn leaves."), w, h


def fern():
    w, h = 150, 90
    parts = []
    for a, L in ((-170, 70), (-150, 72), (-125, 60), (-90, 50), (-55, 60), (-30, 72), (-10, 70)):
        parts.append((75, 88, L, 11, a))
    body = leaves(parts, LEAF, 3.5, vein=True)
    # leaflet notches along each frond
    for x, y, L, wd, a in parts:
        r = math.radians(a)
        for t in (0.45, 0.7):
            px, py = x + math.cos(r) * L * t, y + math.sin(r) * L * t
            nx, ny = -math.sin(r), math.cos(r)
            body.append(P(f"M{f(px + nx * 7)} {f(py + ny * 7)} L{f(px + nx * 3 + math.cos(r) * 3)} {f(py + ny * 3 + math.sin(r) * 3)}", stroke=LEAF[1], sw=2, cap="round"))
    return "jungle-fern", svg(w, h, body, "A fern."), w, h


def bush():
    w, h = 170, 100
    parts = [(85, 98, 70, 26, -170), (85, 98, 76, 26, -10), (85, 98, 66, 24, -140), (85, 98, 66, 24, -40), (85, 98, 60, 24, -105), (85, 98, 60, 24, -75)]
    body = leaves(parts[:4], LEAF_DARK, 4) + leaves(parts[4:], LEAF, 4)
    return "jungle-bush", svg(w, h, body, "A bush of big glossy jungle leaves."), w, h


def flower():
    w, h = 70, 96
    body = [P("M35 96 C34 80 36 66 35 52", stroke=INK, sw=9, cap="round"), P("M35 96 C34 80 36 66 35 52", stroke=LEAF[1], sw=4, cap="round")]
    body += leaves([(35, 84, 26, 8, -150), (35, 78, 24, 8, -30)], LEAF, 3)
    petals = [(35, 36, 22, 11, a) for a in (-90, -18, 54, 126, 198)]
    ds = [leaf_path(x, y, L, wd, a) for x, y, L, wd, a in petals]
    body += [P(d, INK, INK, 7) for d in ds]
    body += [P(d, FLOWER[1]) for d in ds]
    body += [P(leaf_path(x - 0.8, y - 0.8, L * 0.9, wd * 0.8, a), FLOWER[0]) for x, y, L, wd, a in petals]
    body += [C(35, 36, 7, PETAL_GOLD[0], INK, 2.5), C(33, 34, 2.5, PETAL_GOLD[2])]
    return "jungle-flower", svg(w, h, body, "A big red jungle flower."), w, h


def flowers():
    w, h = 96, 54
    body = leaves([(48, 52, 34, 10, -160), (48, 52, 34, 10, -20), (48, 52, 26, 9, -90)], LEAF, 3)
    for x, y in ((22, 22), (48, 14), (74, 24)):
        ps = [(x + 8 * math.cos(math.radians(a)), y + 8 * math.sin(math.radians(a))) for a in range(-90, 270, 72)]
        body += [C(px, py, 6, INK, INK, 6) for px, py in ps]
        body += [C(px, py, 6, PETAL_GOLD[0]) for px, py in ps]
        body += [C(x, y, 4.5, "#F07822", INK, 2)]
    return "jungle-flowers", svg(w, h, body, "A clump of little yellow flowers."), w, h


def mushrooms():
    w, h = 80, 56
    body = []
    for cx, by, r, hgt in ((26, 54, 18, 26), (58, 54, 13, 18)):
        stem = f"M{cx - r * 0.35} {by} L{cx - r * 0.3} {by - hgt * 0.7} L{cx + r * 0.3} {by - hgt * 0.7} L{cx + r * 0.35} {by} Z"
        cap = f"M{cx - r} {by - hgt * 0.65} C{cx - r} {by - hgt * 1.6} {cx + r} {by - hgt * 1.6} {cx + r} {by - hgt * 0.65} Z"
        body += [P(stem, INK, INK, 7), P(cap, INK, INK, 7), P(stem, "#FFF1D6"), P(cap, "#C22D3A"),
                 P(cap, "#F2474A", tr="translate(-2 -2)"),
                 C(cx - r * 0.4, by - hgt * 1.05, r * 0.18, "#FFFFFF"), C(cx + r * 0.35, by - hgt * 0.9, r * 0.13, "#FFFFFF")]
    return "jungle-mushrooms", svg(w, h, body, "Two red toadstools."), w, h


def vine(name, length, seed):
    w, h = 70, length
    pts = []
    for i in range(0, int(length) + 1, 30):
        pts.append((35 + 9 * math.sin(i / 55 + seed), i))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    body = [P(d, stroke=INK, sw=11, cap="round"), P(d, stroke="#4FA63C", sw=5, cap="round"),
            P(d, stroke="#6DBE45", sw=2, cap="round", tr="translate(-1 0)")]
    parts = []
    for i, (x, y) in enumerate(pts[1:-1]):
        side = 1 if (i + seed) % 2 else -1
        parts.append((x, y, 22, 8, 90 + side * 55))
    parts.append((pts[-1][0], pts[-1][1] - 6, 20, 8, 90))
    body += leaves(parts, LEAF, 3)
    return name, svg(w, h, body, "A vine hanging from a branch or the canopy (top at the top edge)."), w, h


def roots():
    w, h = 110, 64
    body = []
    for d in ("M14 0 C16 20 8 34 14 52", "M40 0 C38 18 46 30 40 44", "M66 0 C70 22 60 40 66 60", "M92 0 C90 14 96 24 92 34"):
        body += [P(d, stroke=INK, sw=11, cap="round"), P(d, stroke=BARK[0], sw=5, cap="round")]
    return "jungle-roots", svg(w, h, body, "Roots hanging under a ledge (top at the top edge)."), w, h


def log():
    w, h = 210, 76
    d = "M20 10 L180 8 C196 8 204 24 204 40 C204 56 196 70 180 70 L20 70 Z"
    body = [P(d, INK, INK, 8), P(d, BARK[1]), P("M20 10 L180 8 C190 8 196 20 196 36 L20 50 Z", BARK[0]),
            P("M34 24 L150 22 M50 58 L120 58", stroke=BARK_LINE, sw=3, cap="round"),
            E(22, 40, 18, 30, "#E8C28A", INK, 4), E(22, 40, 10, 18, "none", "#C49A62", 2.5), E(22, 40, 3, 5, "#C49A62")]
    body += [P("M70 10 Q90 -2 110 8 Q124 4 136 10 Q110 18 70 10 Z", MOSS[0], INK, 3)]
    body += [P("M150 70 C154 60 160 54 170 50", stroke=INK, sw=9, cap="round"), P("M150 70 C154 60 160 54 170 50", stroke=MOSS[0], sw=4, cap="round")]
    return "jungle-log", svg(w, h, body, "A fallen mossy log."), w, h


def stump():
    w, h = 96, 76
    d = "M14 74 C20 64 18 40 18 22 L78 22 C78 40 76 64 82 74 Z"
    body = [P(d, INK, INK, 8), P(d, BARK[1]), P("M14 74 C20 64 18 40 18 22 L64 22 C64 40 62 64 68 74 Z", BARK[0]),
            P("M34 36 C36 48 32 58 36 68 M58 34 C56 46 60 56 58 66", stroke=BARK_LINE, sw=3, cap="round"),
            E(48, 22, 32, 10, "#E8C28A", INK, 4), E(48, 22, 20, 5.5, "none", "#C49A62", 2.5)]
    return "jungle-stump", svg(w, h, body, "A tree stump."), w, h


def totem():
    w, h = 100, 160
    body = []
    d = "M18 158 L22 30 C24 14 36 6 50 6 C64 6 76 14 78 30 L82 158 Z"
    body += [P(d, INK, INK, 8), P(d, STONE[1]), P("M18 158 L22 30 C24 14 36 6 50 6 C62 6 70 12 72 24 L74 158 Z", STONE[0])]
    body += [Rr(28, 44, 16, 10, MORTAR, rx=4), Rr(56, 44, 16, 10, MORTAR, rx=4),
             P("M50 58 L44 80 L56 80", stroke=MORTAR, sw=5, cap="round"),
             Rr(32, 92, 36, 16, MORTAR, rx=6), P("M38 92 L38 108 M50 92 L50 108 M62 92 L62 108", stroke=STONE[0], sw=4),
             P("M26 124 L74 124 M26 138 L74 138", stroke=MORTAR, sw=4, cap="round"),
             E(36, 22, 9, 4, STONE[2], rot=-25)]
    body += [P("M16 158 C20 146 30 142 40 146 C50 140 66 142 84 158 Z", MOSS[0], INK, 3),
             P("M60 8 Q70 4 78 16 Q82 26 76 34 Q70 24 60 20 Z", MOSS[0], INK, 3)]
    return "jungle-totem", svg(w, h, body, "A carved stone idol, half swallowed by moss."), w, h


def parrot():
    w, h = 64, 84
    body = []
    # tail, body, head, beak, wing
    tail = "M26 56 L18 84 L30 82 L36 58 Z"
    bod = "M20 40 C18 24 26 14 36 14 C46 14 50 24 48 38 C46 54 38 62 30 62 C24 62 20 54 20 40 Z"
    body += [P(tail, INK, INK, 7), P(bod, INK, INK, 7)]
    body += [P(tail, "#2C8AC4"), P("M26 56 L20 82 L26 82 L32 58 Z", "#4DB8E8"), P(bod, "#C22D3A"),
             P(bod, "#F2474A", tr="translate(-1.5 -1.5)")]
    beak = "M44 22 C52 20 56 26 54 34 C52 30 48 28 44 30 Z"
    body += [P(beak, "#FFF1D6", INK, 3), E(38, 24, 5, 5, "#FFFFFF", INK, 2), C(39, 24, 2.4, INK)]
    wing = "M22 36 C30 34 38 42 36 54 C30 56 22 50 22 36 Z"
    body += [P(wing, "#FFD23F", INK, 3), P("M26 46 L34 50", stroke="#4DB8E8", sw=4, cap="round")]
    body += [P("M24 62 L22 68 M34 62 L36 68", stroke=INK, sw=4, cap="round")]
    return "jungle-parrot", svg(w, h, body, "A parrot perched on something (its feet at the bottom)."), w, h


def butterfly():
    w, h = 46, 38
    body = []
    for sx in (-1, 1):
        up = f"M23 18 C{23 + sx * 6} 2 {23 + sx * 22} 0 {23 + sx * 20} 14 C{23 + sx * 18} 20 {23 + sx * 8} 20 23 18 Z"
        lo = f"M23 20 C{23 + sx * 14} 20 {23 + sx * 18} 32 {23 + sx * 10} 34 C{23 + sx * 4} 34 23 28 23 20 Z"
        body += [P(up, "#FF8F2B", INK, 3), P(lo, "#FFD23F", INK, 3)]
    body += [Rr(21, 12, 4, 20, INK, rx=2), P("M22 12 L18 4 M24 12 L28 4", stroke=INK, sw=2, cap="round")]
    return "jungle-butterfly", svg(w, h, body, "A butterfly."), w, h


def tuft(v):
    w, h = 96, 44
    if v == 0:
        parts = [(48, 44, 34, 8, -160), (48, 44, 38, 8, -125), (48, 44, 40, 8, -90), (48, 44, 38, 8, -55), (48, 44, 34, 8, -20)]
    else:
        parts = [(30, 44, 32, 8, -140), (30, 44, 34, 8, -95), (62, 44, 34, 8, -70), (62, 44, 30, 8, -30), (46, 44, 28, 7, -110)]
    body = leaves(parts, LEAF, 3.5, vein=False)
    return f"jungle-tuft{'-2' if v else ''}", svg(w, h, body, "Leaves in front of the action."), w, h


def sign(kind):
    w, h = 84, 104
    body = [P("M38 104 L38 44", stroke=INK, sw=14, cap="round"), P("M38 104 L38 44", stroke=WOOD[0], sw=7, cap="round"),
            Rr(6, 8, 72, 46, WOOD[1], rx=8), Rr(6, 8, 68, 42, WOOD[0], rx=8),
            P("M14 16 L40 16", stroke=WOOD[2], sw=3, cap="round"),
            Rr(6, 8, 72, 46, "none", rx=8, stroke=INK, sw=4),
            P("M20 8 L22 2 M62 8 L60 2", stroke=ROPE[1], sw=3, cap="round")]
    arrows = {"right": "M20 31 L50 31 M42 21 L56 31 L42 41",
              "jump": "M18 44 Q30 14 44 26 Q52 32 60 22 M52 18 L62 20 L60 30",
              "down": "M24 18 C40 18 54 26 56 44 M46 38 L56 46 L62 34",
              "up": "M42 46 L42 18 M32 28 L42 16 L52 28"}
    body += [P(arrows[kind], stroke=INK, sw=9, cap="round"), P(arrows[kind], stroke="#FFF1D6", sw=4.5, cap="round")]
    body += leaves([(40, 92, 18, 6, -150), (40, 92, 18, 6, -30)], LEAF, 3, vein=False)
    return f"jungle-sign-{kind}", svg(w, h, body, f"A wooden sign showing the way ({kind})."), w, h


def rock():
    w, h = 76, 46
    d = "M6 44 C4 26 16 10 36 8 C56 6 72 20 70 44 Z"
    body = [P(d, INK, INK, 8), P(d, STONE[1]), P("M6 44 C4 26 16 10 36 8 C50 7 60 14 64 24 L60 44 Z", STONE[0]),
            E(26, 20, 8, 4, STONE[2], rot=-25), P("M30 10 Q44 4 58 14 Q48 16 40 20 Q34 16 30 10 Z", MOSS[0], INK, 2.5)]
    return "jungle-rock", svg(w, h, body, "A mossy stone."), w, h


def lilypads():
    w, h = 140, 30
    body = []
    for cx, rx in ((30, 24), (84, 30), (122, 16)):
        d = f"M{cx} 15 L{cx + rx} 12 C{cx + rx} 24 {cx - rx} 26 {cx - rx} 15 C{cx - rx} 6 {cx + rx * 0.6} 4 {cx + rx * 0.9} 8 Z"
        body += [P(d, INK, INK, 7), P(d, LEAF[1]), P(d, LEAF[0], tr="translate(-1 -1.5)")]
    body += [C(84, 8, 6, "#F9C9D9", INK, 2.5), C(82, 6, 2, "#FFFFFF")]
    return "jungle-lilypads", svg(w, h, body, "Lily pads on the water."), w, h


def build():
    out = [tree(), banana(), fern(), bush(), flower(), flowers(), mushrooms(),
           vine("jungle-vine", 300, 0), vine("jungle-vine-2", 180, 1), roots(), log(), stump(), totem(),
           parrot(), butterfly(), tuft(0), tuft(1), rock(), lilypads()]
    out += [sign(k) for k in ("right", "jump", "down", "up")]
    return out
