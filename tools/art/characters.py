"""The cast, drawn for the screens: the rabbit Lopkin, his friend Lulie, the
companions Quadle (duck), Mewsel (cat) and Whirlan (devil), and the villain
Vantor. Each is one function returning SVG shapes for a figure standing with
its feet at (x, y), `h` pixels tall without ears, hat or horns, facing right
(face=-1 mirrors it). Poses: body "stand" | "sit" | "run"; arms "down" | "up"
| "wave" | "hug" | "cheer" | "hold"; eyes "open" | "closed" | "happy" |
"shocked" | "sad" | "angry"; mouth "smile" | "open" | "frown" | "grin" |
"shout".
"""
import math

from svgkit import INK, PALETTE, circle, ellipse, fmt, g, limb, path, rect

OUTLINE_PX = 5.0  # final pixels of the outer outline at any size


def _eyes(kind, cx, cy, gap, r, ink_w, look=0.0):
    out = ""
    for sx in (-1, 1):
        ex = cx + sx * gap + look
        if kind in ("closed", "happy"):
            d = (f"M{fmt(ex - r)} {fmt(cy + r * 0.2)} Q{fmt(ex)} {fmt(cy - r * 1.1)} {fmt(ex + r)} {fmt(cy + r * 0.2)}"
                 if kind == "happy" else
                 f"M{fmt(ex - r)} {fmt(cy)} Q{fmt(ex)} {fmt(cy + r * 0.9)} {fmt(ex + r)} {fmt(cy)}")
            out += path(d, stroke=INK, sw=ink_w * 1.1, cap="round")
            continue
        if kind == "shocked":
            out += ellipse(ex, cy, r * 0.95, r * 1.25, "#FFFFFF", INK, ink_w * 0.8)
            out += circle(ex + look * 0.3, cy, r * 0.42, INK)
            continue
        ry = r * (1.35 if kind != "sad" else 1.2)
        out += ellipse(ex, cy, r, ry, INK)
        out += circle(ex - r * 0.35, cy - ry * 0.4, r * 0.38, "#FFFFFF")
        out += circle(ex + r * 0.35, cy + ry * 0.35, r * 0.16, "#FFFFFF")
        if kind == "sad":
            out += path(f"M{fmt(ex - r * 1.2)} {fmt(cy - ry * 1.5 + sx * r * 0.0)} L{fmt(ex + r * 1.1)} {fmt(cy - ry * 1.5 + sx * r * 0.6)}",
                        stroke=INK, sw=ink_w * 0.9, cap="round")
        if kind == "angry":
            out += path(f"M{fmt(ex - sx * r * 1.3)} {fmt(cy - ry * 1.7)} L{fmt(ex + sx * r * 1.0)} {fmt(cy - ry * 0.9)}",
                        stroke=INK, sw=ink_w * 1.2, cap="round")
    return out


def _mouth(kind, cx, cy, w, ink_w, inside="#C22D3A"):
    if kind == "smile":
        return path(f"M{fmt(cx - w)} {fmt(cy)} Q{fmt(cx)} {fmt(cy + w * 0.9)} {fmt(cx + w)} {fmt(cy)}", stroke=INK, sw=ink_w, cap="round")
    if kind == "frown":
        return path(f"M{fmt(cx - w * 0.8)} {fmt(cy + w * 0.4)} Q{fmt(cx)} {fmt(cy - w * 0.4)} {fmt(cx + w * 0.8)} {fmt(cy + w * 0.4)}", stroke=INK, sw=ink_w, cap="round")
    if kind in ("open", "shout"):
        ry = w * (0.8 if kind == "open" else 1.1)
        return (ellipse(cx, cy + ry * 0.5, w * 0.7, ry, INK) +
                ellipse(cx, cy + ry * 0.95, w * 0.42, ry * 0.4, inside))
    if kind == "grin":
        d = f"M{fmt(cx - w * 1.2)} {fmt(cy - w * 0.1)} Q{fmt(cx)} {fmt(cy + w * 1.5)} {fmt(cx + w * 1.2)} {fmt(cy - w * 0.1)} Z"
        teeth = path(f"M{fmt(cx - w * 0.9)} {fmt(cy + w * 0.05)} L{fmt(cx + w * 0.9)} {fmt(cy + w * 0.05)} L{fmt(cx + w * 0.7)} {fmt(cy + w * 0.35)} L{fmt(cx - w * 0.7)} {fmt(cy + w * 0.35)} Z", fill="#FFFFFF")
        return path(d, fill=INK, stroke=INK, sw=ink_w * 0.8) + teeth
    return ""


def _arms(kind, sx, sy, colour, w, ink_w, reach, face_sign=1, hand=None):
    """Two arms from shoulder points (sx +- ..., sy). Returns (back, front)."""
    L = reach
    poses = {
        "down": ((-0.35, 0.95), (0.35, 0.95)),
        "up": ((-0.5, -0.9), (0.5, -0.9)),
        "wave": ((-0.35, 0.95), (0.8, -0.65)),
        "hug": ((0.9, 0.3), (1.0, 0.1)),
        "cheer": ((-0.85, -0.55), (0.85, -0.55)),
        "hold": ((0.7, 0.6), (0.85, 0.4)),
        "run": ((-0.9, 0.3), (0.85, -0.25)),
        "point": ((-0.35, 0.95), (1.0, -0.1)),
    }
    (bx, by), (fx, fy) = poses.get(kind, poses["down"])
    back_sh = (sx - 14, sy)
    front_sh = (sx + 14, sy)

    def arm(sh, dx, dy):
        ex, ey = sh[0] + dx * L, sh[1] + dy * L
        mx, my = sh[0] + dx * L * 0.5 + (-dy) * L * 0.12, sh[1] + dy * L * 0.5 + dx * L * 0.12
        d = f"M{fmt(sh[0])} {fmt(sh[1])} Q{fmt(mx)} {fmt(my)} {fmt(ex)} {fmt(ey)}"
        return limb(d, colour, w, ink_w) + circle(ex, ey, w * (0.62 if hand is None else 0.75), hand or colour, INK, ink_w)

    return arm(back_sh, bx, by), arm(front_sh, fx, fy)


def critter(x, y, h, species, face=1, body="stand", arms="down", eyes="open", mouth="smile", look=0.0,
            extra_front="", tilt=0.0, blush=True):
    """One figure of the cast. h is the figure's height in final pixels
    (feet to the top of the head)."""
    s = h / 100.0
    ink_w = OUTLINE_PX / s
    sp = SPECIES[species]
    base, shade, light = sp["fur"]
    belly = sp.get("belly")
    parts_back, parts_mid, parts_front, scarf_front = [], [], [], []

    # legs and feet
    leg_col = sp.get("legs", base)
    if body == "stand":
        legs = [(-11, 0), (11, 0)]
        for lx, ly in legs:
            parts_mid.append(limb(f"M{lx} -22 L{lx} -6", leg_col, 11, ink_w))
            parts_mid.append(ellipse(lx + 3, -4, 11, 6.5, sp.get("feet", base), INK, ink_w))
    elif body == "run":
        parts_mid.append(limb("M-8 -24 Q-18 -14 -24 -10", leg_col, 11, ink_w))
        parts_mid.append(ellipse(-26, -8, 10, 6, sp.get("feet", base), INK, ink_w, rot=-25))
        parts_mid.append(limb("M8 -24 Q14 -12 18 -2", leg_col, 11, ink_w))
        parts_mid.append(ellipse(22, -4, 11, 6.5, sp.get("feet", base), INK, ink_w, rot=8))
    elif body == "sit":
        for lx in (-4, 10):
            parts_mid.append(limb(f"M{lx} -14 L{lx + 22} -10", leg_col, 12, ink_w))
            parts_mid.append(ellipse(lx + 30, -14, 7, 10, sp.get("feet", base), INK, ink_w))

    # tail (behind)
    if species in ("lopkin", "lulie"):
        parts_back.append(circle(-24, -30 if body != "sit" else -14, 9, base, INK, ink_w))
    elif species == "mewsel":
        parts_back.append(limb("M-18 -28 Q-42 -30 -38 -58 Q-36 -70 -30 -72", base, 8, ink_w))
    elif species == "whirlan":
        parts_back.append(limb("M-16 -22 Q-40 -16 -40 -40 Q-40 -52 -32 -56", base, 5.5, ink_w))
        parts_back.append(path("M-32 -56 L-40 -66 L-24 -62 Z", fill=base, stroke=INK, sw=ink_w))
    elif species == "quadle":
        parts_back.append(path("M-20 -36 L-34 -46 L-30 -30 Z", fill=base, stroke=INK, sw=ink_w))
    elif species == "vantor":
        parts_back.append(path("M-24 -70 Q-44 -40 -40 -4 L34 -4 Q38 -40 22 -70 Z", fill=sp["cape"][1], stroke=INK, sw=ink_w))
        parts_back.append(path("M-24 -70 Q-44 -40 -40 -4 L-12 -4 Q-18 -40 -10 -66 Z", fill=sp["cape"][0]))

    # body
    by = -38 if body != "sit" else -28
    body_shape = lambda **kw: ellipse(0, by, 21, 23, kw.get("fill"), kw.get("stroke"), kw.get("sw"))
    body_base, body_shade = sp.get("body", (base, shade))
    parts_mid.append(ellipse(0, by, 21, 23, body_base, INK, ink_w))
    parts_mid.append(path(f"M14 {by - 15} Q26 {by} 12 {by + 20} Q4 {by + 24} -6 {by + 22} Q14 {by + 10} 14 {by - 15} Z", fill=body_shade))
    if belly:
        parts_mid.append(ellipse(2, by + 4, 12, 14, belly))
    parts_mid.append(ellipse(-9, by - 11, 5, 3.2, light, rot=-30))

    # scarf / clothes
    if species == "lopkin":
        sc, scs, _ = PALETTE["scarf"]
        scarf_front.append(path(f"M-18 {by - 16} Q0 {by - 6} 18 {by - 16} L18 {by - 8} Q0 {by + 2} -18 {by - 8} Z", fill=sc, stroke=INK, sw=ink_w * 0.8))
        scarf_front.append(path(f"M-12 {by - 6} L-22 {by + 12} L-10 {by + 10} L-5 {by - 3} Z", fill=scs, stroke=INK, sw=ink_w * 0.8))
    if species == "vantor":
        c1, c2, _ = sp["cape"]
        # The cape's near side over his gold waistcoat, its collar, two white buttons.
        parts_front.append(path(f"M-20 {by - 16} Q-26 {by + 2} -22 {by + 34} L-10 {by + 34} Q-14 {by + 4} -8 {by - 16} Z", fill=c1, stroke=INK, sw=ink_w * 0.8))
        parts_front.append(path(f"M-22 {by - 22} Q0 {by - 14} 22 {by - 22} L24 {by - 15} Q0 {by - 6} -24 {by - 15} Z", fill=c1, stroke=INK, sw=ink_w * 0.8))
        for yy in (by - 2, by + 10):
            parts_front.append(circle(4, yy, 2.6, "#FFFFFF", INK, ink_w * 0.5))
    if species == "lulie":
        d1, d2 = sp["dress"]
        parts_front.append(path(f"M-15 {by - 16} Q0 {by - 22} 15 {by - 16} L24 {by + 20} Q0 {by + 28} -24 {by + 20} Z", fill=d1, stroke=INK, sw=ink_w * 0.8))
        parts_front.append(path(f"M10 {by - 12} L24 {by + 20} Q14 {by + 25} 6 {by + 26} Q16 {by + 8} 10 {by - 12} Z", fill=d2))
        parts_front.append(path(f"M-18 {by + 15} Q0 {by + 21} 18 {by + 15}", stroke="#FFFFFF", sw=ink_w * 0.5, cap="round", opacity=0.8))

    # arms
    arm_w = 9 if species != "vantor" else 10
    arm_col = sp.get("arms", base)
    back_arm, front_arm = _arms(arms, 0, by - (-4 if species == "quadle" else 8), arm_col, arm_w, ink_w, 22, hand=sp.get("hands"))

    # head
    hy = -72 if body != "sit" else -62
    head = []
    hr = 27
    ear_back, ear_front = "", ""
    if species in ("lopkin", "lulie"):
        inner = "#F7B3AE" if species == "lopkin" else "#F7A8B8"
        for i, (ex, rot) in enumerate(((-10, -12), (10, 10))):
            e = (ellipse(ex, hy - 40, 9.5, 25, base, INK, ink_w, rot=rot) +
                 ellipse(ex + (0.8 if rot > 0 else -0.8), hy - 38, 4.6, 17, inner, rot=rot))
            if species == "lulie":   # her ears' peach tips, inside the outline
                r = math.radians(rot)
                e += ellipse(ex + 16 * math.sin(r), hy - 40 - 16 * math.cos(r), 7.2, 7.5, sp["tips"], rot=rot)
            if i == 0:
                ear_back = e
            else:
                ear_front = e
        if species == "lulie":
            bow, knot = sp["bow"]
            ear_front += (path(f"M12 {hy - 24} L30 {hy - 34} L28 {hy - 14} Z", fill=bow, stroke=INK, sw=ink_w * 0.8) +
                          path(f"M12 {hy - 24} L-4 {hy - 38} L-2 {hy - 14} Z", fill=bow, stroke=INK, sw=ink_w * 0.8) +
                          circle(12, hy - 24, 4.5, knot, INK, ink_w * 0.7))
    elif species == "mewsel":
        for ex, d in ((-16, -1), (14, 1)):
            ear_back += path(f"M{ex - 10} {hy - 18} L{ex + d * 3} {hy - 44} L{ex + 12} {hy - 20} Z", fill=base, stroke=INK, sw=ink_w)
            ear_back += path(f"M{ex - 5} {hy - 20} L{ex + d * 2} {hy - 36} L{ex + 7} {hy - 21} Z", fill="#F7B3AE")
    elif species == "whirlan":
        for ex, d in ((-13, -1), (13, 1)):
            ear_back += path(f"M{ex - 7} {hy - 20} Q{ex - 2 + d * 4} {hy - 30} {ex + d * 9} {hy - 38} Q{ex + 6 + d * 1} {hy - 28} {ex + 7} {hy - 18} Z", fill="#FFF1A8", stroke=INK, sw=ink_w)
    elif species == "quadle":
        ear_back += path(f"M-2 {hy - 26} Q4 {hy - 44} 12 {hy - 36} Q6 {hy - 34} 6 {hy - 26} Z", fill=base, stroke=INK, sw=ink_w)
    elif species == "vantor":
        ear_back += path(f"M-18 {hy - 8} L-40 {hy - 18} L-22 {hy + 6} Z", fill=base, stroke=INK, sw=ink_w)

    head.append(circle(0, hy, hr, base, INK, ink_w))
    head.append(path(f"M{hr * 0.55} {hy - hr * 0.8} Q{hr * 1.15} {hy} {hr * 0.4} {hy + hr * 0.9} Q{hr * 0.1} {hy + hr} -{hr * 0.3} {hy + hr * 0.95} Q{hr * 0.75} {hy + hr * 0.4} {hr * 0.55} {hy - hr * 0.8} Z", fill=shade))
    if species in ("mewsel",):
        head.append(ellipse(5, hy + 10, 15, 11, "#FFFFFF"))
    head.append(ellipse(-11, hy - 14, 7, 4.2, light, rot=-35))

    # face, a little to the front
    fx = 6
    head.append(_eyes(eyes, fx, hy - 3, 9, 4.4, ink_w, look))
    if species == "quadle":
        bill = PALETTE["carrot"]
        open_bill = mouth in ("open", "shout")
        head.append(path(f"M{fx + 4} {hy + 4} Q{fx + 30} {hy + 0} {fx + 34} {hy + 8} Q{fx + 26} {hy + 14} {fx + 4} {hy + 12} Z", fill=bill[0], stroke=INK, sw=ink_w * 0.9))
        if open_bill:
            head.append(path(f"M{fx + 4} {hy + 14} Q{fx + 24} {hy + 16} {fx + 30} {hy + 24} Q{fx + 14} {hy + 26} {fx + 4} {hy + 18} Z", fill=bill[1], stroke=INK, sw=ink_w * 0.9))
    else:
        nose = {"lopkin": "#F2797B", "lulie": "#E9577E", "mewsel": "#F2797B", "whirlan": "#8E2430", "vantor": INK}[species]
        if species == "vantor":
            head.append(path(f"M{fx - 4} {hy - 1} Q{fx + 26} {hy - 4} {fx + 36} {hy + 4} Q{fx + 24} {hy + 12} {fx - 4} {hy + 10} Z", fill=base, stroke=INK, sw=ink_w * 0.9))
            # His curled moustache, dark plum like his hat.
            for sgn in (-1, 1):
                cx0 = fx + 12
                head.append(path(f"M{cx0} {hy + 9} Q{cx0 + sgn * 12} {hy + 6} {cx0 + sgn * 18} {hy + 13} Q{cx0 + sgn * 20} {hy + 18} {cx0 + sgn * 15} {hy + 17} "
                                 f"Q{cx0 + sgn * 10} {hy + 12} {cx0} {hy + 15} Z", fill="#4A2D5E", stroke=INK, sw=ink_w * 0.7))
        else:
            head.append(ellipse(fx, hy + 7, 3.8, 2.8, nose, INK, ink_w * 0.5))
        my = hy + 13
        if species in ("lopkin", "lulie") and mouth == "smile":
            head.append(path(f"M{fx - 6} {my - 1} Q{fx - 3} {my + 3} {fx} {my - 1} Q{fx + 3} {my + 3} {fx + 6} {my - 1}", stroke=INK, sw=ink_w * 0.8, cap="round"))
        elif species != "vantor" or mouth != "smile":
            head.append(_mouth(mouth, fx + (4 if species == "vantor" else 0), my + (6 if species == "vantor" else 0), 5.5, ink_w * 0.8))
        if species == "mewsel":
            for d in (-1, 1):
                head.append(path(f"M{fx + d * 8} {hy + 8} L{fx + d * 22} {hy + 5} M{fx + d * 8} {hy + 11} L{fx + d * 21} {hy + 13}", stroke=INK, sw=ink_w * 0.5, cap="round"))
    if blush and species not in ("vantor",):
        head.append(ellipse(fx - 15, hy + 8, 5, 3, "#F58B8B", opacity=0.55))
        head.append(ellipse(fx + 17, hy + 8, 4, 3, "#F58B8B", opacity=0.55))
    if species == "vantor":
        hat = ("#4A2D5E", "#33204A")
        head.append(rect(-24, hy - 28, 48, 7, INK, rx=3.5))
        head.append(path(f"M-16 {hy - 24} L-14 {hy - 62} L14 {hy - 62} L16 {hy - 24} Z", fill=hat[0], stroke=INK, sw=ink_w))
        head.append(rect(-15, hy - 36, 30, 6, PALETTE["gold"][0], stroke=INK, sw=ink_w * 0.6))
        head.append(rect(-26, hy - 28, 52, 6, hat[1], rx=3, stroke=INK, sw=ink_w * 0.8))

    body_all = "".join(parts_back) + ear_back + back_arm + "".join(parts_mid) + "".join(parts_front)
    body_all += "".join(head) + "".join(scarf_front) + ear_front + front_arm + extra_front
    tf = f"translate({fmt(x)} {fmt(y)}) scale({fmt(s * face)} {fmt(s)})"
    if tilt:
        tf = f"translate({fmt(x)} {fmt(y)}) rotate({fmt(tilt)}) scale({fmt(s * face)} {fmt(s)})"
    return g(body_all, transform=tf)


SPECIES = {
    "lopkin": {"fur": PALETTE["fur"]},
    # Lulie and Vantor as the game draws them (draw_cast.py, draw_vantor.py).
    "lulie": {"fur": ("#FBE3D2", "#EDBFA0", "#FFFFFF"), "tips": "#F2B38F", "bow": ("#F25C9A", "#C93D78"),
              "dress": ("#B28BEA", "#8A63C9")},
    "quadle": {"fur": PALETTE["gold"], "feet": PALETTE["carrot"][0], "legs": PALETTE["carrot"][0]},
    "mewsel": {"fur": PALETTE["grey"], "belly": "#F4F1F8"},
    "whirlan": {"fur": PALETTE["red"], "belly": "#FF8A8C"},
    "vantor": {"fur": ("#CDE6A8", "#A6C97F", "#EEF8DC"), "body": ("#FFD23F", "#E8A317"), "cape": ("#6B3FA0", "#E8413C", ""),
               "arms": "#6B3FA0", "hands": "#FFFFFF", "legs": "#3E2E5C", "feet": "#4A2D5E"},
}
