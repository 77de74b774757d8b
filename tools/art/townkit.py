"""Helpers for the town's tiles and props (stage 3): shaded shapes clipped
by hand to a tile's solid part, since the atlas rasteriser draws no clip
paths. Coordinates are SVG pixels, y down, 100 px a unit."""
import math

from svgkit import INK, fmt

# Materials: (base, shade, light).
PAVE = ("#E3DACB", "#C2B6A2", "#F7F2E8")
COBBLE = ("#C4B39B", "#A08E75", "#DDD0BB")
COBBLE_BED = "#968470"
COBBLE_LINE = "#6F5D4C"
ROOF = ("#DE6B48", "#B24A33", "#F5A07E")
ROOF_MID = "#C95A3D"
BARGE = ("#8A5A36", "#6A4228", "#A8744A")
PLASTER = ("#F6E3BF", "#E3C995", "#FFF4DE")
PLASTER_SPOT = "#EDD5A8"
BRICK = ("#C8643F", "#9E4A30", "#E8946C")
MORTAR = "#E6D6BE"
QUAY = ("#B4B3B0", "#8C8A86", "#D8D7D3")
QUAY_JOINT = "#6E6B66"
WATER = ("#4DB8E8", "#2C8AC4", "#E6F8FF")
CANAL_BACK = ("#7F8B86", "#66716D", "#97A29C")
MOSS = "#6F9A4A"
IRON = ("#3F6A5C", "#2B4B41", "#6E9C8C")
WOOD = ("#C48A4F", "#96603A", "#DDA868")
RED = ("#E8413C", "#B82A2E", "#FF7A72")
CREAM = ("#FFF1D6", "#EED3A6", "#FFFFFF")
GREEN = ("#5CB843", "#3F8F38", "#9BD86A")
BLUE = ("#4C8FD6", "#336DB0", "#8DBDF0")
GLASS = ("#9ED8F0", "#6BB6DA", "#E6F8FF")
GOLD = ("#FFD23F", "#E8A317", "#FFF1A8")
TIN = ("#B9C6CF", "#8797A3", "#E4ECF1")


def pts(points):
    return " ".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points)


def poly(points, fill, stroke=None, sw=None, opacity=None):
    st = f' stroke="{stroke}" stroke-width="{fmt(float(sw))}" stroke-linejoin="round"' if stroke else ""
    op = f' opacity="{fmt(float(opacity))}"' if opacity is not None else ""
    return f'<path d="M{pts(points)} Z" fill="{fill}"{st}{op}/>'


def pline(points, stroke, sw, cap="round", opacity=None):
    op = f' opacity="{fmt(float(opacity))}"' if opacity is not None else ""
    return (f'<path d="M{pts(points)}" fill="none" stroke="{stroke}" stroke-width="{fmt(float(sw))}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')


def rrect_points(x, y, w, h, r, steps=4):
    """A rounded rectangle as a polygon, so it can be clipped."""
    r = max(0.0, min(r, w / 2, h / 2))
    out = []
    corners = ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180))
    for cx, cy, a0 in corners:
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def clip(subject, clipper):
    """Sutherland-Hodgman: the part of polygon `subject` inside the convex
    polygon `clipper` (either winding)."""
    def side(a, b, p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
    area = sum(clipper[i][0] * clipper[(i + 1) % len(clipper)][1] - clipper[(i + 1) % len(clipper)][0] * clipper[i][1]
               for i in range(len(clipper)))
    sign = 1 if area > 0 else -1
    out = list(subject)
    for i in range(len(clipper)):
        a, b = clipper[i], clipper[(i + 1) % len(clipper)]
        inp, out = out, []
        if not inp:
            break
        prev = inp[-1]
        for cur in inp:
            cin = side(a, b, cur) * sign >= -1e-9
            pin = side(a, b, prev) * sign >= -1e-9
            if cin:
                if not pin:
                    out.append(_cross(prev, cur, a, b))
                out.append(cur)
            elif pin:
                out.append(_cross(prev, cur, a, b))
            prev = cur
    return out


def _cross(p, q, a, b):
    x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
    x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    if abs(den) < 1e-12:
        return q
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def area(points):
    return abs(sum(points[i][0] * points[(i + 1) % len(points)][1] - points[(i + 1) % len(points)][0] * points[i][1]
                   for i in range(len(points)))) / 2


def shaded_stone(x, y, w, h, r, mat, region, line=COBBLE_LINE, lw=2.5, shade_h=0.3):
    """A rounded stone with a shade along its bottom and a light dash,
    clipped to `region`. Returns '' when it falls outside."""
    base, shade, light = mat
    outer = clip(rrect_points(x, y, w, h, r), region)
    if len(outer) < 3 or area(outer) < 12:
        return ""
    out = poly(outer, shade)
    top = clip(rrect_points(x, y, w, h * (1 - shade_h), r), region)
    if len(top) >= 3:
        out += poly(top, base)
    lx0, lx1, ly = x + min(5, w * 0.2), x + min(w * 0.45, 18), y + 4.5
    if _inside((lx0, ly), region) and _inside((lx1, ly), region) and w > 14:
        out += pline([(lx0, ly), (lx1, ly)], light, 2.5)
    out += poly(outer, "none", stroke=line, sw=lw)
    return out


def _inside(p, region):
    return len(clip([p, (p[0] + 0.01, p[1]), (p[0], p[1] + 0.01)], region)) >= 3


def cobble_rows(variant=0):
    """Cobble stones of a fill tile: rows of 25 px, a joint at both borders."""
    rows = [
        [(0, 50), (50, 100)],
        [(0, 28), (28, 72), (72, 100)],
        [(0, 40), (40, 100)],
        [(0, 22), (22, 62), (62, 100)],
    ]
    if variant:
        rows = [
            [(0, 36), (36, 100)],
            [(0, 60), (60, 100)],
            [(0, 25), (25, 75), (75, 100)],
            [(0, 46), (46, 100)],
        ]
    out = []
    for i, row in enumerate(rows):
        for x0, x1 in row:
            out.append((x0 + 1.5, i * 25 + 1.5, x1 - x0 - 3, 22))
    return out


def cobbles(region, variant=0, dy=0):
    body = ""
    for x, y, w, h in cobble_rows(variant):
        body += shaded_stone(x, y + dy, w, h, 7, COBBLE, region)
    return body


def band_along(line_pts, thickness):
    """The polygon of a band below a surface polyline (vertical thickness)."""
    return list(line_pts) + [(x, y + thickness) for x, y in reversed(line_pts)]


def spots(region, items, colour):
    """Small marks placed only where they fall inside the region."""
    body = ""
    for cx, cy, rx, ry in items:
        if _inside((cx - rx, cy), region) and _inside((cx + rx, cy), region) and _inside((cx, cy + ry), region) \
                and _inside((cx, cy - ry), region):
            body += f'<ellipse cx="{fmt(float(cx))}" cy="{fmt(float(cy))}" rx="{fmt(float(rx))}" ry="{fmt(float(ry))}" fill="{colour}"/>'
    return body


def ink(d, sw=4, cap="round"):
    return f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{fmt(float(sw))}" stroke-linecap="{cap}" stroke-linejoin="round"/>'


def body_shape(d, mat, sw=4, light_d=None, shade_d=None):
    """A prop part: ink outline, base, shade path and a light stroke."""
    base, shade, light = mat
    out = f'<path d="{d}" fill="{base}"/>'
    if shade_d:
        out += f'<path d="{shade_d}" fill="{shade}"/>'
    if light_d:
        out += f'<path d="{light_d}" fill="none" stroke="{light}" stroke-width="3" stroke-linecap="round"/>'
    out += f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{fmt(float(sw))}" stroke-linejoin="round"/>'
    return out


def rr(x, y, w, h, r, fill, stroke=None, sw=None, opacity=None):
    st = f' stroke="{stroke}" stroke-width="{fmt(float(sw))}" stroke-linejoin="round"' if stroke else ""
    rx = f' rx="{fmt(float(r))}"' if r else ""
    op = f' opacity="{fmt(float(opacity))}"' if opacity is not None else ""
    return f'<rect x="{fmt(float(x))}" y="{fmt(float(y))}" width="{fmt(float(w))}" height="{fmt(float(h))}"{rx} fill="{fill}"{st}{op}/>'


def block(x, y, w, h, r, mat, sw=4, shade_frac=0.28, light=True):
    """A shaded box: ink outline, shade along the bottom and right, base,
    light dash at the top left."""
    base, shade, lt = mat
    out = rr(x, y, w, h, r, shade)
    out += rr(x, y, w - max(3, w * 0.08), h * (1 - shade_frac), r, base)
    if light and w > 16 and h > 10:
        out += pline([(x + 5, y + 5), (x + min(w * 0.45, 30), y + 5)], lt, 3)
    out += rr(x, y, w, h, r, "none", INK, sw)
    return out


def circ(cx, cy, r, fill, stroke=None, sw=None, opacity=None):
    st = f' stroke="{stroke}" stroke-width="{fmt(float(sw))}"' if stroke else ""
    op = f' opacity="{fmt(float(opacity))}"' if opacity is not None else ""
    return f'<circle cx="{fmt(float(cx))}" cy="{fmt(float(cy))}" r="{fmt(float(r))}" fill="{fill}"{st}{op}/>'


def ell(cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None, rot=0):
    st = f' stroke="{stroke}" stroke-width="{fmt(float(sw))}"' if stroke else ""
    op = f' opacity="{fmt(float(opacity))}"' if opacity is not None else ""
    t = f' transform="rotate({fmt(float(rot))} {fmt(float(cx))} {fmt(float(cy))})"' if rot else ""
    return f'<ellipse cx="{fmt(float(cx))}" cy="{fmt(float(cy))}" rx="{fmt(float(rx))}" ry="{fmt(float(ry))}" fill="{fill}"{st}{op}{t}/>'


def ball(cx, cy, r, mat, sw=3.5):
    """A shaded disc: shade, base pulled up-left, light spot."""
    base, shade, light = mat
    out = circ(cx, cy, r + sw / 2, INK)
    out += circ(cx, cy, r, shade)
    out += circ(cx - r * 0.12, cy - r * 0.12, r * 0.82, base)
    out += ell(cx - r * 0.4, cy - r * 0.42, r * 0.3, r * 0.18, light, rot=-35, opacity=0.9)
    return out
