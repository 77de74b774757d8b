"""Small helpers for drawing the game's screen art as SVG in the house style
(docs/art.md): ink outlines, a base, a shade on the lower right and a light
on the upper left. Everything is plain shapes, since the atlas rasteriser
draws no text, filters, masks or clip paths.

Lettering is turned into paths from the game's own font (needs fontTools:
Debian package python3-fonttools), so logos and signs keep the UI's face.
"""
import math
import os

INK = "#3B2416"

PALETTE = {
    "ink": INK,
    "grass": ("#7DC242", "#5DA83A", "#B5E35C"),
    "leaf": ("#6DBE45", "#3F8F38", "#9BD86A"),
    "soil": ("#C98545", "#B5733A", "#E0A566"),
    "wood": ("#C48A4F", "#96603A", "#DDA86E"),
    "carrot": ("#FF8F2B", "#E0641C", "#FFC27A"),
    "red": ("#F2474A", "#C22D3A", "#FF8A8C"),
    "gold": ("#FFD23F", "#E8A317", "#FFF1A8"),
    "sand": ("#F4D58D", "#DDB165", "#FFF0C4"),
    "water": ("#4DB8E8", "#2C8AC4", "#E6F8FF"),
    "stone": ("#B7B1A8", "#8E8579", "#DAD6CF"),
    "fur": ("#FFF6E6", "#F0D9B5", "#FFFFFF"),
    "scarf": ("#E8413C", "#B82A2E", "#FF7A72"),
    "green": ("#5CB843", "#3F8F38", "#9BD86A"),
    "purple": ("#8E6BB5", "#6E4F94", "#B595DA"),
    "plum": ("#5B3F7A", "#432C5C", "#7D5FA0"),
    "pink": ("#F9C9D9", "#E9A0BA", "#FFE8F0"),
    "grey": ("#A9A3B8", "#857E96", "#CFCADB"),
    "cream": ("#FFF1D6", "#EED3A6", "#FFFFFF"),
}


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def svg(width, height, body, view=None, pivot=None, ppu=None, note=None):
    view = view or (0, 0, width, height)
    extra = ""
    if pivot:
        extra += f' data-pivot="{fmt(pivot[0])} {fmt(pivot[1])}"'
    if ppu:
        extra += f' data-ppu="{fmt(ppu)}"'
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(width)}" height="{fmt(height)}" '
            f'viewBox="{" ".join(fmt(v) for v in view)}"{extra}>\n')
    comment = f"  <!-- {note} -->\n" if note else ""
    return head + comment + body + "\n</svg>\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def g(body, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    a = attrs(**kw)
    return f"<g{t}{' ' + a if a else ''}>{body}</g>"


def path(d, fill="none", stroke=None, sw=None, cap=None, opacity=None, transform=None):
    t = f' transform="{transform}"' if transform else ""
    return (f'<path d="{d}" {attrs(fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin="round" if stroke else None, stroke_linecap=cap, opacity=opacity)}{t}/>')


def circle(cx, cy, r, fill, stroke=None, sw=None, opacity=None):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, rot=0, opacity=None):
    t = f' transform="rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})"' if rot else ""
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)}{t}/>'


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=None, opacity=None, rot=0):
    t = f' transform="rotate({fmt(rot)} {fmt(x + w / 2)} {fmt(y + h / 2)})"' if rot else ""
    return (f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin="round" if stroke else None, opacity=opacity)}{t}/>')


def line(points, stroke, sw, cap="round", opacity=None):
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
    return path(d, stroke=stroke, sw=sw, cap=cap, opacity=opacity)


def limb(d, colour, width, ink_w, shade=None):
    """A limb, tail or ear drawn as a thick stroke with an ink edge: the path
    stroked in ink, then in its colour a little narrower."""
    out = path(d, stroke=INK, sw=width + 2 * ink_w, cap="round")
    out += path(d, stroke=colour, sw=width, cap="round")
    if shade:
        out += path(d, stroke=shade, sw=width * 0.35, cap="round", opacity=None, transform=f"translate({fmt(width * 0.22)} {fmt(width * 0.18)})")
    return out


def blob(shape_fn, base, shade, light, ink_w, shade_off=(0.12, 0.12), light_spot=None):
    """A filled shape with an ink outline and the house shading: shade_fn(k)
    returns the shape scaled/offset; the shade is the shape, the base is the
    shape pulled up-left, then a light spot."""
    out = shape_fn(fill=INK, stroke=INK, sw=ink_w * 2)
    out += shape_fn(fill=shade)
    out += shape_fn(fill=base, inset=shade_off)
    if light_spot:
        out += light_spot
    return out


# --- lettering -------------------------------------------------------------
_fonts = {}


def _font(name):
    if name not in _fonts:
        from fontTools.ttLib import TTFont
        here = os.path.dirname(os.path.abspath(__file__))
        f = TTFont(os.path.join(here, "..", "..", "assets", "fonts", name + ".ttf"))
        _fonts[name] = f
    return _fonts[name]


def glyph_path(ch, font="Comfortaa-Bold"):
    """The glyph's outline as an SVG path in font units with y down, and its
    advance width."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    f = _font(font)
    gs = f.getGlyphSet()
    name = f.getBestCmap().get(ord(ch))
    if name is None:
        return "", f["head"].unitsPerEm * 0.3
    pen = SVGPathPen(gs)
    gs[name].draw(TransformPen(pen, (1, 0, 0, -1, 0, 0)))
    return pen.getCommands(), gs[name].width


def text_layout(text, size, font="Comfortaa-Bold", tracking=0.0):
    """Letters placed on a baseline from x 0: a list of (path, x, advance) in
    pixels at `size` (cap height about 0.78 of size), and the total width."""
    upm = _font(font)["head"].unitsPerEm
    k = size / upm
    x = 0.0
    out = []
    for ch in text:
        d, adv = glyph_path(ch, font)
        out.append((d, x, adv * k, ch))
        x += adv * k + tracking * size
    width = x - tracking * size
    return out, width, k


def lettering(text, cx, baseline, size, fills, ink_w, depth=0.0, font="Comfortaa-Bold", tracking=0.04,
              offsets=None, rotations=None, light=None):
    """Chunky sign lettering centred on cx: an ink outline (with a dropped
    ink 'depth' below it), each letter in its shade, then its base pulled up
    and left so the shade shows on the lower right. fills is (base, shade) or
    a per-letter list of such pairs. offsets/rotations wave the letters."""
    letters, width, k = text_layout(text, size, font, tracking)
    x0 = cx - width / 2
    layers = {"depth": [], "ink": [], "shade": [], "base": [], "light": []}
    for i, (d, x, adv, ch) in enumerate(letters):
        if not d:
            continue
        dy = offsets[i] if offsets else 0
        rot = rotations[i] if rotations else 0
        lx = x0 + x
        ccx = adv / 2
        tf = f"translate({fmt(lx)} {fmt(baseline + dy)}) rotate({fmt(rot)} {fmt(ccx)} {fmt(-size * 0.35)}) scale({k:.5f})"
        base, shade = fills[i] if isinstance(fills, list) else fills
        sw_units = ink_w * 2 / k
        if depth:
            layers["depth"].append(f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{fmt(sw_units)}" stroke-linejoin="round" transform="translate(0 {fmt(depth)}) {tf}"/>')
        layers["ink"].append(f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="{fmt(sw_units)}" stroke-linejoin="round" transform="{tf}"/>')
        layers["shade"].append(f'<path d="{d}" fill="{shade}" transform="{tf}"/>')
        off = size * 0.035
        layers["base"].append(f'<path d="{d}" fill="{base}" transform="translate({fmt(-off)} {fmt(-off)}) {tf}"/>')
        if light:
            layers["light"].append(f'<path d="{d}" fill="{light}" opacity="0.55" transform="translate({fmt(-off * 1.6)} {fmt(-off * 1.6)}) {tf} scale(1 0.32) translate(0 {fmt(-700)})"/>')
    return "".join("".join(layers[n]) for n in ("depth", "ink", "shade", "base", "light")), width
