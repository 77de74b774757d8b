"""Drawing helpers for the character art: shapes placed by 2x3 matrices,
painted in the house style (ink outline around each group, shade on the
lower right, a soft mid band, a light spot at the top left).

The SVGs this writes are the sources of truth in assets/art; the scripts
beside this file only save redrawing by hand when a pose changes.
"""
import math
import os

INK = "#3B2416"
OUTLINE = 7.0      # drawn under the fills, so 3.5 px shows
LINE = 2.3         # inner ink lines
LIGHT_DIR = (-0.6, -0.8)  # towards the top left, in picture space (y down)


def mat(a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
    return (a, b, c, d, e, f)


def mul(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2,
            a * c2 + c * d2, b * c2 + d * d2,
            a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def T(x, y):
    return mat(e=x, f=y)


def R(deg):
    r = math.radians(deg)
    return mat(math.cos(r), math.sin(r), -math.sin(r), math.cos(r))


def S(sx, sy=None):
    return mat(a=sx, d=sx if sy is None else sy)


def chain(*ms):
    out = mat()
    for m in ms:
        out = mul(out, m)
    return out


def apply(m, p):
    a, b, c, d, e, f = m
    return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)


def linear_inv(m, v):
    a, b, c, d, _, _ = m
    det = a * d - b * c
    return ((d * v[0] - c * v[1]) / det, (-b * v[0] + a * v[1]) / det)


def scale_of(m):
    a, b, c, d, _, _ = m
    return math.sqrt(abs(a * d - b * c))


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def mstr(m):
    return "matrix(" + " ".join(fmt(v) for v in m) + ")"


class Mat:
    """A material: base, shade (lower right), mid band, light spot."""

    def __init__(self, base, shade, mid=None, light=None):
        self.base, self.shade = base, shade
        self.mid = mid or mix(base, shade, 0.5)
        self.light = light


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(c1, c2, t):
    a, b = hexrgb(c1), hexrgb(c2)
    return "#" + "".join(f"{round(a[i] + (b[i] - a[i]) * t):02X}" for i in range(3))


class Shape:
    """An ellipse or a path in local coordinates, placed by a matrix."""

    def __init__(self, m, material, ellipse=None, path=None, center=(0, 0), size=10,
                 outline=True, shading=True, light=True, light_at=None, light_size=None):
        self.m, self.material = m, material
        self.ellipse, self.path = ellipse, path
        self.center = ellipse[:2] if ellipse else center
        self.size = min(ellipse[2], ellipse[3]) if ellipse else size
        self.outline, self.shading, self.light = outline, shading, light
        self.light_at, self.light_size = light_at, light_size

    def element(self, m, fill, extra=""):
        if self.ellipse:
            cx, cy, rx, ry = self.ellipse
            return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
                    f'transform="{mstr(m)}" fill="{fill}"{extra}/>')
        return f'<path d="{self.path}" transform="{mstr(m)}" fill="{fill}"{extra}/>'

    def outline_svg(self):
        return self.element(self.m, INK)

    def fill_svg(self):
        mt = self.material
        if not self.shading:
            return [self.element(self.m, mt.base)]
        out = [self.element(self.m, mt.shade)]
        world = scale_of(self.m) * self.size
        # Smaller copies towards the light leave a crescent of shade on the
        # lower right; the nearer to the edge, the thinner the band.
        for s, col in ((0.9, mt.mid), (0.8, mt.base)):
            k = (1 - s) * world * 0.62
            shift = T(LIGHT_DIR[0] * k, LIGHT_DIR[1] * k)
            cx, cy = self.center
            inner = chain(shift, self.m, T(cx, cy), S(s), T(-cx, -cy))
            out.append(self.element(inner, col))
        if self.light and mt.light:
            out.append(self.light_svg())
        return out

    def light_svg(self):
        mt = self.material
        if self.light_at:
            p = apply(self.m, self.light_at)
            r = self.light_size or max(1.4, self.size * scale_of(self.m) * 0.22)
            return (f'<ellipse cx="{fmt(p[0])}" cy="{fmt(p[1])}" rx="{fmt(r * 1.35)}" ry="{fmt(r * 0.8)}" '
                    f'transform="rotate(-35 {fmt(p[0])} {fmt(p[1])})" fill="{mt.light}" opacity="0.9"/>')
        if not self.ellipse:
            return ""
        cx, cy, rx, ry = self.ellipse
        d = linear_inv(self.m, LIGHT_DIR)
        n = math.hypot(d[0] / rx, d[1] / ry)
        t = 0.58 / n
        p = (cx + d[0] * t, cy + d[1] * t)
        wp = apply(self.m, p)
        wr = scale_of(self.m)
        r = self.light_size or max(1.3, min(rx, ry) * wr * 0.22)
        return (f'<ellipse cx="{fmt(wp[0])}" cy="{fmt(wp[1])}" rx="{fmt(r * 1.4)}" ry="{fmt(r * 0.8)}" '
                f'transform="rotate(-35 {fmt(wp[0])} {fmt(wp[1])})" fill="{mt.light}" opacity="0.9"/>')


class Picture:
    """Groups drawn in order; each group is outlined as one silhouette."""

    def __init__(self, width, height, pivot=None, comment="", outline=OUTLINE):
        self.width, self.height, self.pivot, self.comment = width, height, pivot, comment
        self.outline = outline  # drawn under the fills, so half of it shows
        self.layers = []   # ("group", [Shape]) or ("raw", str)

    def group(self, shapes, outline=None):
        """outline: this group's own outline width (for shapes drawn scaled)."""
        shapes = [s for s in shapes if s is not None]
        if shapes:
            self.layers.append(("group", shapes, outline))

    def raw(self, svg):
        if svg:
            self.layers.append(("raw", svg, None))

    def svg(self):
        piv = f' data-pivot="{fmt(self.pivot[0])} {fmt(self.pivot[1])}"' if self.pivot else ""
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                 f'viewBox="0 0 {self.width} {self.height}"{piv}>']
        if self.comment:
            lines.append(f"  <!-- {self.comment} -->")
        for kind, item, width in self.layers:
            if kind == "raw":
                lines.append("  " + item)
                continue
            outl = [s.outline_svg() for s in item if s.outline]
            if outl:
                lines.append(f'  <g stroke="{INK}" stroke-width="{width or self.outline}" stroke-linejoin="round">'
                             + "".join(outl) + "</g>")
            fills = []
            for s in item:
                fills.extend(s.fill_svg())
            lines.append("  " + "".join(f for f in fills if f))
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


def ink_path(d, m=None, width=LINE, color=INK, fill="none", opacity=None):
    tr = f' transform="{mstr(m)}"' if m else ""
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<path d="{d}"{tr} fill="{fill}" stroke="{color}" stroke-width="{fmt(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"{op}/>')


def disc(p, r, fill, stroke=None, width=None, opacity=None):
    st = f' stroke="{stroke}" stroke-width="{fmt(width)}"' if stroke else ""
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<circle cx="{fmt(p[0])}" cy="{fmt(p[1])}" r="{fmt(r)}" fill="{fill}"{st}{op}/>'


def oval(m, cx, cy, rx, ry, fill, opacity=None, stroke=None, width=None):
    st = f' stroke="{stroke}" stroke-width="{fmt(width)}"' if stroke else ""
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" transform="{mstr(m)}" '
            f'fill="{fill}"{st}{op}/>')


def pts(points):
    return " ".join(f"{fmt(x)} {fmt(y)}" for x, y in points)


def star(cx, cy, r, points=5, inner=0.48, rot=-90):
    ps = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / points)
        ps.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in ps) + " Z"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
