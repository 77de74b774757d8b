"""The water tornado's frames: python3 tools/art/draw_tornado.py [OUT_DIR]
(default assets/art/fx). A funnel of water, widest on top, its foam bands
winding round it; the frames loop."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rig import INK, OUTLINE, fmt, ink_path, disc, write  # noqa: E402

W, H = 80, 92
FRAMES = 6
TOP, BOTTOM = 15.0, 84.0
WATER, SHADE, MID, FOAM, DEEP = "#4DB8E8", "#2C8AC4", "#3CA1D6", "#E6F8FF", "#1F6FA3"


def width(y):
    t = (y - TOP) / (BOTTOM - TOP)
    return 29.0 * (1 - t) ** 1.35 + 4.0


def centre(y, ph):
    t = (y - TOP) / (BOTTOM - TOP)
    return W / 2 + 5.0 * math.sin(ph + t * 3.4) * (0.4 + t)


def outline(ph, shrink=1.0, dx=0.0, dy=0.0):
    n = 18
    ys = [TOP + (BOTTOM - TOP) * i / n for i in range(n + 1)]
    left = [(centre(y, ph) - width(y) * shrink + dx, y + dy) for y in ys]
    right = [(centre(y, ph) + width(y) * shrink + dx, y + dy) for y in ys]
    # A rounded rim on top and a soft point at the bottom.
    top_c = centre(TOP, ph) + dx
    tw = width(TOP) * shrink
    d = f"M {fmt(left[0][0])} {fmt(left[0][1])} Q {fmt(top_c)} {fmt(TOP + dy - 9 * shrink)} {fmt(right[0][0])} {fmt(right[0][1])}"
    d += " L " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in right[1:])
    b = centre(BOTTOM, ph) + dx
    d += f" Q {fmt(b)} {fmt(BOTTOM + dy + 5 * shrink)} {fmt(left[-1][0])} {fmt(left[-1][1])}"
    d += " L " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in reversed(left[:-1])) + " Z"
    return d, tw


def bands(ph):
    """Foam bands winding round the funnel: only their front halves show."""
    out = []
    turns = 1.7
    for k in range(2):
        seg = []
        for i in range(121):
            t = i / 120
            y = TOP + 3 + (BOTTOM - TOP - 8) * t
            a = ph + k * math.pi + t * turns * 2 * math.pi
            front = math.sin(a) > 0.12
            x = centre(y, ph) + width(y) * 0.86 * math.cos(a)
            yy = y + 2.2 * math.sin(a) * (1 - t)
            if front:
                seg.append((x, yy))
            elif seg:
                out.append(seg)
                seg = []
        if seg:
            out.append(seg)
    svg = []
    for s in out:
        if len(s) < 3:
            continue
        d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in s)
        wdt = 4.2 - 2.4 * (s[0][1] - TOP) / (BOTTOM - TOP)
        svg.append(ink_path(d, width=wdt, color=FOAM))
    return "".join(svg)


def frame(i):
    ph = i / FRAMES * 2 * math.pi
    d, _ = outline(ph)
    d_mid, _ = outline(ph, 0.86, -2.2, -0.6)
    d_base, _ = outline(ph, 0.7, -4.0, -1.2)
    tc = centre(TOP, ph)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             f"  <!-- The water tornado, frame {i + 1} of {FRAMES}: a funnel of water, its foam winding round. -->"]
    # Droplets thrown off, behind and in front.
    drops = []
    for k in range(4):
        a = ph + k * math.pi / 2
        y = 22 + k * 16
        x = centre(y, ph) + (width(y) + 7) * math.cos(a)
        drops.append((x, y + 3 * math.sin(a), 2.6 - k * 0.3, math.sin(a) > 0))
    for x, y, r, front in drops:
        if not front:
            parts.append("  " + disc((x, y), r, WATER, stroke=SHADE, width=1.5))
    parts.append(f'  <path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    parts.append(f'  <path d="{d}" fill="{SHADE}"/><path d="{d_mid}" fill="{MID}"/><path d="{d_base}" fill="{WATER}"/>')
    # The mouth of the funnel: a darker hollow with a foam lip.
    parts.append(f'  <ellipse cx="{fmt(tc)}" cy="{fmt(TOP + 1)}" rx="{fmt(width(TOP) * 0.8)}" ry="4.2" fill="{DEEP}"/>')
    parts.append("  " + ink_path(f"M {fmt(tc - width(TOP) * 0.82)} {fmt(TOP + 1.5)} Q {fmt(tc)} {fmt(TOP + 8)} {fmt(tc + width(TOP) * 0.82)} {fmt(TOP + 1.5)}",
                                 width=2.6, color=FOAM))
    parts.append("  " + bands(ph))
    # Light on the upper left.
    parts.append(f'  <ellipse cx="{fmt(tc - 15)}" cy="{fmt(TOP + 12)}" rx="4" ry="2.2" transform="rotate(-30 {fmt(tc - 15)} {fmt(TOP + 12)})" fill="#FFFFFF" opacity="0.85"/>')
    for x, y, r, front in drops:
        if front:
            parts.append("  " + disc((x, y), r, FOAM, stroke=SHADE, width=1.5))
    # Splash at the foot.
    bx = centre(BOTTOM, ph)
    for k, (ox, oy, r) in enumerate(((-9, 2, 2.4), (8, 1, 2.0), (-4, 5, 1.6), (5, 5, 1.5))):
        wob = 1.5 * math.sin(ph * 2 + k)
        parts.append("  " + disc((bx + ox + wob, BOTTOM - 2 + oy), r, FOAM, stroke=SHADE, width=1.3))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "fx")
    for i in range(FRAMES):
        write(os.path.join(out, f"tornado-{i + 1}.svg"), frame(i))


if __name__ == "__main__":
    main()
