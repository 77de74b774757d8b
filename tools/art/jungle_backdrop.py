"""The jungle's parallax backdrop: a hazy sky, the sun behind the haze, far
misty mountains with a waterfall, a far canopy, shafts of light, a row of
mid trees and near foliage, each a strip that repeats sideways; and the
engine-only templates that lay them out (JungleBackground) and play the
jungle's ambient loops (JungleAmbience).

Background art has no ink: each layer is outlined in a darker tint of its
own colour, and the further it is, the paler and bluer.
"""
import math

from jungle_kit import f, svg, P, C, E, Rr

# (base, shade, light, outline) per depth
MOUNTAIN = ("#A9D8CC", "#96CBBE", "#C6E8DE", "#86BCAE")
CANOPY_FAR = ("#93CC8E", "#80BC80", "#B2DDA8", "#70AC73")
CANOPY_MID = ("#6DB45A", "#5AA04C", "#93CF78", "#4E8E44")
TRUNK_MID = ("#96765A", "#7F6249", "#B0916F", "#6A5240")
FOLIAGE = ("#5EA04A", "#4E8B3F", "#7DBB62", "#3F7536")

# The strips are long enough for a level 500 units wide.
# Where a typical level's camera sits (its centre's height); the layers are
# placed so that they look right from there.
CAM_Y = 6.0


def wave_line(pts):
    d = f"M{f(pts[0][0])} {f(pts[0][1])}"
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        h = (xb - xa) / 2
        d += f" C{f(xa + h)} {f(ya)} {f(xb - h)} {f(yb)} {f(xb)} {f(yb)}"
    return d


def sky():
    body = ['<defs><linearGradient id="jsky" x1="0" y1="0" x2="0" y2="256" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#5DBFE4"/><stop offset="0.6" stop-color="#A4DDE6"/><stop offset="1" stop-color="#E4F5D8"/>'
            '</linearGradient></defs>',
            '<rect width="32" height="256" fill="url(#jsky)"/>']
    return "jungle-sky", svg(32, 256, body, "The jungle's hazy sky, stretched over the view (drawSize, parallax 0).")


def sun():
    body = [C(80, 80, 78, "#FFF6D0", op=0.35), C(80, 80, 58, "#FFF0B0", op=0.5), C(80, 80, 40, "#FFE27A", "#F6CF5A", 5),
            E(66, 64, 12, 7, "#FFF6D0", rot=-35)]
    return "jungle-sun", svg(160, 160, body, "The sun in the haze.")


def mountains():
    w, h = 1600, 360
    ridge = [(0, 150), (120, 90), (260, 40), (380, 110), (470, 80), (600, 150), (760, 60), (900, 20), (1040, 120), (1160, 90),
             (1300, 150), (1420, 70), (1520, 110), (1600, 150)]
    d = wave_line(ridge)
    body = [P(d + f" L{w} {h} L0 {h} Z", MOUNTAIN[0])]
    # shaded sides: the right flanks of the big peaks
    for px, py, base in ((260, 40, 380), (900, 20, 1040), (1420, 70, 1520)):
        body.append(P(f"M{px} {py} C{px + 30} {py + 60} {px + 20} {h - 120} {px - 10} {h} L{base + 80} {h} C{base + 40} {h - 140} {base} {py + 100} {px} {py} Z", MOUNTAIN[1]))
    # lit left flanks
    for px, py in ((260, 40), (900, 20), (1420, 70)):
        body.append(P(f"M{px} {py + 6} C{px - 30} {py + 40} {px - 60} {py + 70} {px - 100} {py + 90} C{px - 60} {py + 60} {px - 30} {py + 44} {px} {py + 6} Z", MOUNTAIN[2]))
    # the waterfall from the cleft by the tallest peak
    fall = "M948 96 C950 150 946 210 952 300 L972 300 C966 210 970 150 968 96 Z"
    body += [P(fall, "#E6F8FF", "#B7E0EC", 4), P("M956 110 L956 290", stroke="#C9EDF6", sw=3, cap="round"),
             E(962, 300, 40, 12, "#E6F8FF", "#B7E0EC", 4)]
    body.append(P(d, stroke=MOUNTAIN[3], sw=5))
    # mist at the foot
    mist = wave_line([(0, 270), (200, 250), (420, 276), (640, 252), (880, 274), (1100, 250), (1340, 272), (1600, 270)])
    body.append(P(mist + f" L{w} {h} L0 {h} Z", "#E4F5EC", op=0.85))
    return "jungle-mountains", svg(w, h, body, "Far misty mountains with a waterfall, repeated sideways.", pivot=(0, 0))


def crowns(circles, mat, sw, w):
    """Round tree crowns as one silhouette with a soft tinted outline; discs
    that cross a border are repeated on the other side so the strip tiles."""
    out = []
    cs = []
    for x, y, r in circles:
        cs.append((x, y, r))
        if x - r < 0:
            cs.append((x + w, y, r))
        if x + r > w:
            cs.append((x - w, y, r))
    out += [C(x, y, r, mat[3], mat[3], sw * 2) for x, y, r in cs]
    out += [C(x, y, r, mat[1]) for x, y, r in cs]
    out += [C(x - r * 0.1, y - r * 0.12, r * 0.88, mat[0]) for x, y, r in cs]
    out += [E(x - r * 0.42, y - r * 0.45, r * 0.24, r * 0.12, mat[2], rot=-35) for x, y, r in cs if r > 30]
    return out


def canopy_far():
    w, h = 1200, 300
    circles = []
    for i in range(16):
        x = i * 75 + (18 if i % 2 else 0)
        r = 62 + (i * 37) % 30
        circles.append((x, 120 + (i * 53) % 40, r))
    body = [Rr(0, 150, w, h - 150, CANOPY_FAR[1])]
    body += crowns(circles, CANOPY_FAR, 2.5, w)
    # faint trunks below the crowns
    for x in (90, 330, 610, 880, 1110):
        body.append(Rr(x - 8, 170, 16, 130, "#86B784"))
    body.append(Rr(0, 250, w, 50, CANOPY_FAR[1]))
    return "jungle-canopy-far", svg(w, h, body, "The far canopy of the jungle, repeated sideways.", pivot=(0, 0))


def sunrays():
    """Slanting shafts of light from the top left, fading in and out along
    their length so no edge shows (a sky thing: the one place for gradients)."""
    w, h = 640, 800
    body = ['<defs><linearGradient id="jray" x1="0" y1="0" x2="0" y2="800" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#FFF6C8" stop-opacity="0"/><stop offset="0.3" stop-color="#FFF6C8" stop-opacity="0.32"/>'
            '<stop offset="0.65" stop-color="#FFF6C8" stop-opacity="0.16"/><stop offset="1" stop-color="#FFF6C8" stop-opacity="0"/>'
            '</linearGradient></defs>']
    for x0, wd in ((40, 46), (150, 70), (300, 38)):
        body.append(P(f"M{x0} 0 L{x0 + wd} 0 L{x0 + wd + 300} {h} L{x0 + 300 - wd * 0.2} {h} Z", "url(#jray)"))
    return "jungle-sunrays", svg(w, h, body, "Slanting shafts of light through the canopy, fading at both ends.", pivot=(0, 0))


def trees_mid():
    w, h = 1200, 540
    body = []
    # (x, trunk half-width, crown drop, crown pattern, vine length)
    trees = [(150, 26, 0, 0, 170), (520, 34, 50, 1, 110), (900, 28, 20, 2, 200)]
    patterns = [
        [(-80, 150, 70), (80, 140, 76), (0, 90, 86), (-140, 190, 48), (150, 196, 50), (10, 180, 60)],
        [(-110, 120, 62), (-30, 90, 72), (60, 96, 70), (130, 130, 56), (0, 150, 64), (-170, 160, 40)],
        [(-50, 110, 78), (60, 70, 66), (120, 140, 58), (-120, 170, 50), (20, 170, 56)],
    ]
    for x, tw, drop, _, vine in trees:
        top = 150 + drop
        d = f"M{x - tw} {h} C{x - tw * 0.7} {h - 160} {x - tw * 0.5} {top + 150} {x - tw * 0.45} {top} L{x + tw * 0.45} {top} C{x + tw * 0.5} {top + 150} {x + tw * 0.7} {h - 160} {x + tw} {h} Z"
        body += [P(d, TRUNK_MID[1], TRUNK_MID[3], 4),
                 P(f"M{x - tw * 0.45} {top} C{x - tw * 0.5} {top + 150} {x - tw * 0.7} {h - 160} {x - tw} {h} L{x + tw * 0.1} {h} C{x} {h - 160} {x - tw * 0.05} {top + 150} {x} {top} Z", TRUNK_MID[0]),
                 P(f"M{x - tw * 0.25} {top + 50} L{x - tw * 0.35} {top + 270}", stroke=TRUNK_MID[2], sw=4, cap="round")]
        by = top + 110
        body += [P(f"M{x} {by} C{x + 40} {by - 10} {x + 70} {by - 30} {x + 100} {by - 34}", stroke=TRUNK_MID[3], sw=16, cap="round"),
                 P(f"M{x} {by} C{x + 40} {by - 10} {x + 70} {by - 30} {x + 100} {by - 34}", stroke=TRUNK_MID[0], sw=9, cap="round")]
        body += [P(f"M{x + 96} {by - 32} C{x + 90} {by + vine * 0.35} {x + 104} {by + vine * 0.7} {x + 98} {by - 32 + vine}", stroke=CANOPY_MID[3], sw=7, cap="round"),
                 P(f"M{x + 96} {by - 32} C{x + 90} {by + vine * 0.35} {x + 104} {by + vine * 0.7} {x + 98} {by - 32 + vine}", stroke=CANOPY_MID[0], sw=3, cap="round")]
    circles = []
    for x, tw, drop, pat, vine in trees:
        circles += [(x + cx, cy + drop, r) for cx, cy, r in patterns[pat]]
    body += crowns(circles, CANOPY_MID, 2.5, w)
    # the undergrowth bank the trees stand in
    bank = wave_line([(0, 470), (120, 450), (260, 476), (420, 448), (600, 474), (760, 452), (940, 476), (1080, 456), (1200, 470)])
    body += [P(bank + f" L{w} {h} L0 {h} Z", CANOPY_MID[1]), P(bank, stroke=CANOPY_MID[3], sw=5)]
    return "jungle-trees-mid", svg(w, h, body, "A row of jungle trees in the middle distance, repeated sideways.", pivot=(0, 0))


def foliage_near():
    w, h = 1000, 220
    body = []
    leaves = []
    for i in range(14):
        x = i * 72 + 20
        L = 110 + (i * 41) % 60
        a = -90 + ((i * 37) % 70 - 35)
        leaves.append((x, h + 10, L, 30 + (i * 13) % 14, a))
        leaves.append((x + 30, h + 10, L * 0.8, 24, a - 40 if i % 2 else a + 40))
    def leaf(x, y, L, wd, a):
        r = math.radians(a)
        ux, uy, nx, ny = math.cos(r), math.sin(r), -math.sin(r), math.cos(r)
        tip = (x + ux * L, y + uy * L)
        m1 = (x + ux * L * 0.45 + nx * wd, y + uy * L * 0.45 + ny * wd)
        m2 = (x + ux * L * 0.45 - nx * wd, y + uy * L * 0.45 - ny * wd)
        return f"M{f(x)} {f(y)} Q{f(m1[0])} {f(m1[1])} {f(tip[0])} {f(tip[1])} Q{f(m2[0])} {f(m2[1])} {f(x)} {f(y)} Z"
    # repeat the leaves that cross the borders on the other side
    all_leaves = []
    for part in leaves:
        all_leaves.append(part)
        all_leaves.append((part[0] - w, *part[1:]))
        all_leaves.append((part[0] + w, *part[1:]))
    ds = [leaf(*s) for s in all_leaves]
    body += [P(d, FOLIAGE[3], FOLIAGE[3], 8) for d in ds]
    body += [P(d, FOLIAGE[1]) for d in ds]
    body += [P(leaf(s[0] - 2, s[1] - 2, s[2] * 0.92, s[3] * 0.75, s[4]), FOLIAGE[0]) for s in all_leaves]
    body.append(Rr(0, 190, w, 30, FOLIAGE[1]))
    return "jungle-foliage-near", svg(w, h, body, "Near leaves at the foot of the backdrop, repeated sideways.", pivot=(0, 0))


def build():
    return [sky(), sun(), mountains(), canopy_far(), sunrays(), trees_mid(), foliage_near()]


# --- the templates -------------------------------------------------------------

def sprite(name, x, y, spr, order, p, draw=None, tiled=False, color=None, scale=None):
    c = {"type": "SpriteRenderer", "sprite": spr, "sortingLayer": "Background", "sortingOrder": order, "parallax": p}
    if draw:
        c["drawSize"] = draw
    if tiled:
        c["tiled"] = True
    if color:
        c["color"] = color
    o = {"name": name, "position": [round(x, 3), round(y, 3)], "components": [c]}
    if scale:
        o["scale"] = [scale, scale]
    return o


def at(screen_y, p):
    """The height to give a layer of parallax p so that it shows screen_y
    units above the view's centre while the camera is at CAM_Y."""
    return screen_y + p * CAM_Y


def fill(name, layer_bottom, order, p, width, color, overlap=0.4, depth=16):
    """A plain colour under a layer, so that nothing farther shows below it
    when the camera climbs or drops (fx-square is drawn about its centre)."""
    top = layer_bottom + overlap
    return sprite(name, -16 + width / 2, top - depth / 2, "fx-square", order, p, draw=[width, depth], color=color)


def prefab():
    kids = []
    kids.append(sprite("Sky", 0, 0.6, "jungle-sky", 0, 0, draw=[30, 11]))
    kids.append(sprite("Sun", -4.5, at(3.2, 0.02), "jungle-sun", 1, 0.02))
    p = 0.08
    kids.append(sprite("Mountains", -16, at(-1.2, p), "jungle-mountains", 2, p, draw=[72, 3.6], tiled=True))
    kids.append(fill("Mountain mist", at(-1.2, p), 2, p, 72, "#E4F5EC"))
    p = 0.2
    kids.append(sprite("Far canopy", -16, at(-2.6, p), "jungle-canopy-far", 3, p, draw=[132, 3], tiled=True))
    kids.append(fill("Far canopy fill", at(-2.6, p), 3, p, 132, "#80BC80"))
    p = 0.3
    for i, x in enumerate((-8, 10, 31, 47, 66, 88, 104, 121, 139, 158, 176)):
        kids.append(sprite(f"Light {i + 1}", x, at(-2.8, p), "jungle-sunrays", 4, p))
    p = 0.45
    kids.append(sprite("Mid trees", -16, at(-5.2, p), "jungle-trees-mid", 5, p, draw=[264, 5.4], tiled=True))
    kids.append(fill("Mid trees fill", at(-5.2, p), 5, p, 264, "#5AA04C"))
    p = 0.65
    kids.append(sprite("Near leaves", -16, at(-5.6, p), "jungle-foliage-near", 6, p, draw=[360, 2.2], tiled=True))
    kids.append(fill("Near leaves fill", at(-5.6, p), 6, p, 360, "#4E8B3F"))
    return {"name": "JungleBackground", "children": kids}


def ambience():
    def loop(name, clip, volume):
        return {"name": name, "components": [{"type": "AudioSource", "clip": clip, "loop": True, "playOnAwake": True, "volume": volume}]}
    return {"name": "JungleAmbience", "children": [loop("Birds", "jungle-birds", 0.45), loop("Insects", "jungle-insects", 0.3)]}
