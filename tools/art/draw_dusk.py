"""The coast at dusk with a storm coming in, the backdrop of the levels
near the captain's ship: python3 tools/art/draw_dusk.py

Writes assets/art/stage1/dusk/*.svg and the background template
assets/prefabs/CoastDuskBackground.json. The far town, dunes and boats are
the daytime pictures (assets/art/stage1/background/) graded to evening
light, so the two backdrops always match; the sky, sun, sea, storm clouds
and the pirate ship are drawn here.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import ROOT, fmt, disc, save  # noqa: E402
from rig import hexrgb, mix  # noqa: E402

DIR = "stage1/dusk"
DAY = os.path.join(ROOT, "assets", "art", "stage1", "background")

# Evening grade: colours sink towards a violet dusk and darken; a few
# picked colours become lit windows and warm sunset edges instead.
DUSK = "#7D5685"
LIT = {"#9CC3DD": "#FFD77A"}   # the town's window glass lights up


def grade(c, amount=0.5, dark=0.82):
    c = c.upper()
    if c in LIT:
        return LIT[c]
    r, g, b = hexrgb(mix(c, DUSK, amount))
    return "#" + "".join(f"{max(0, min(255, round(v * k))):02X}" for v, k in ((r, dark), (g, dark * 0.96), (b, dark * 1.06)))


def graded(name, amount=0.5, dark=0.82, note=None):
    text = open(os.path.join(DAY, name + ".svg")).read()
    text = re.sub(r"#[0-9A-Fa-f]{6}", lambda m: grade(m.group(0), amount, dark), text)
    if note:
        text = re.sub(r"<!--.*?-->", f"<!-- {note} -->", text, count=1, flags=re.S)
    return text


def sky():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="256" viewBox="0 0 32 256">\n'
            "  <!-- The evening sky's gradient, stretched over the view (drawSize, parallax 0). -->\n"
            '  <defs>\n    <linearGradient id="dusk" x1="0" y1="0" x2="0" y2="256" gradientUnits="userSpaceOnUse">\n'
            '      <stop offset="0" stop-color="#3B3F73"/>\n      <stop offset="0.14" stop-color="#5E5690"/>\n'
            '      <stop offset="0.27" stop-color="#B07595"/>\n      <stop offset="0.38" stop-color="#F0A07E"/>\n'
            '      <stop offset="1" stop-color="#F8BE8A"/>\n'
            "    </linearGradient>\n  </defs>\n"
            '  <rect width="32" height="256" fill="url(#dusk)"/>\n</svg>\n')


def sun():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
            "  <!-- The setting sun, low and large, with a warm halo. -->\n"
            + disc((100, 100), 98, "#FFB37A", opacity=0.3) + disc((100, 100), 76, "#FFC48A", opacity=0.45)
            + f'<circle cx="100" cy="100" r="54" fill="#FF9F5A" stroke="#F07F4A" stroke-width="5"/>'
            + disc((86, 86), 16, "#FFC890")
            + '<path d="M 50 116 L 150 116 M 58 132 L 142 132" stroke="#E8735A" stroke-width="6" stroke-linecap="round"/>'
            + "\n</svg>\n")


def storm_cloud():
    text = open(os.path.join(ROOT, "assets", "art", "scenery", "cloud.svg")).read()
    for a, b in (("#9CC3DD", "#6A6389"), ("#CFE5F5", "#8B84A8"), ("#FFFFFF", "#A8A1C2")):
        text = text.replace(a, b)
    text = re.sub(r"<!--.*?-->", "<!-- A storm cloud: the cloud in evening greys, outlined in a darker tint of its own colour. -->",
                  text, count=1, flags=re.S)
    return text


def sea():
    glints = "".join(f'<path d="M {x} {y} L {x + w} {y}"/>' for x, y, w in
                     ((30, 44, 30), (140, 36, 40), (250, 52, 24), (330, 40, 34), (70, 92, 26), (190, 80, 36), (300, 104, 30)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="140" viewBox="0 0 400 140" data-pivot="0 1">\n'
            "  <!-- The far sea at dusk, tiled sideways; sunset glints on the swell. -->\n"
            '  <rect y="8" width="400" height="132" fill="#5C6E9E"/>\n'
            '  <rect y="8" width="400" height="24" fill="#8A7FA6"/>\n'
            '  <rect y="70" width="400" height="70" fill="#4C5F90"/>\n'
            '  <path d="M0 8 L400 8" stroke="#6D6A94" stroke-width="3"/>\n'
            f'  <g fill="none" stroke="#F5B08A" stroke-width="3" stroke-linecap="round">{glints}</g>\n'
            '  <g fill="none" stroke="#7E8EB8" stroke-width="2.5" stroke-linecap="round"><path d="M90 120 L120 120"/><path d="M230 126 L262 126"/></g>\n'
            "</svg>\n")


def pirate_ship():
    """The captain's ship at anchor far out: dark hull, patched sails, a
    skull flag and lit stern windows."""
    hull, edge, sail, sail_edge = "#4A3A4E", "#6A5A78", "#B7AFC4", "#7D7699"
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="240" viewBox="0 0 300 240" data-pivot="0.5 0.1">\n'
            "  <!-- The captain's ship far out at dusk; pale and softly outlined. Pivot at the water line. -->\n"
            f'  <path d="M104 190 L104 24 M182 190 L182 40" stroke="#5A4A5E" stroke-width="7" stroke-linecap="round"/>\n'
            f'  <path d="M60 176 C80 130 80 80 104 40 L104 176 Z" fill="{sail}" stroke="{sail_edge}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M110 44 C140 80 146 130 158 176 L110 176 Z" fill="{sail}" stroke="{sail_edge}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M186 54 C212 84 218 130 232 176 L186 176 Z" fill="{sail}" stroke="{sail_edge}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <rect x="122" y="110" width="16" height="14" fill="#9C95B3"/>\n'
            f'  <circle cx="130" cy="84" r="11" fill="#5A4A5E"/><path d="M120 98 L140 108 M140 98 L120 108" stroke="#5A4A5E" stroke-width="5" stroke-linecap="round"/>\n'
            f'  <path d="M104 24 L134 30 L104 38 Z" fill="#3E3450" stroke="{sail_edge}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <path d="M14 168 L252 168 Q270 168 286 150 L276 190 Q260 214 226 216 L60 216 Q30 206 22 186 Z" fill="{hull}" stroke="{edge}" stroke-width="4.5" stroke-linejoin="round"/>\n'
            f'  <path d="M24 184 L270 184" stroke="{edge}" stroke-width="5"/>\n'
            f'  <g fill="#FFD77A"><rect x="70" y="192" width="12" height="10" rx="2"/><rect x="110" y="192" width="12" height="10" rx="2"/>'
            f'<rect x="150" y="192" width="12" height="10" rx="2"/><rect x="190" y="192" width="12" height="10" rx="2"/><rect x="232" y="176" width="14" height="12" rx="2"/></g>\n'
            "</svg>\n")


def sprite(name, pos, sprite_name, order, parallax, scale=None, **extra):
    o = {"name": name, "position": pos}
    if scale is not None:
        o["scale"] = [scale, abs(scale)] if isinstance(scale, (int, float)) else scale
    r = {"type": "SpriteRenderer", "sprite": sprite_name, "sortingLayer": "Background", "sortingOrder": order, "parallax": parallax}
    r.update(extra)
    o["components"] = [r]
    return o


def prefab():
    kids = [sprite("Sky", [0, 1.4], "sky-dusk", 0, 0, drawSize=[30, 8.6]),
            sprite("Sun", [4.5, 2.9], "coast-sun-dusk", 1, 0.02)]
    # A heavy sky: big clouds high up and smaller ones drifting lower.
    clouds = [(-10, 4.1, 1.4), (-4, 4.7, 1.1), (2, 3.9, 1.5), (8, 4.6, 1.2), (14, 4.0, 1.4), (20, 4.7, 1.1), (26, 3.9, 1.5),
              (32, 4.6, 1.2), (38, 4.0, 1.4), (44, 4.7, 1.1), (50, 4.0, 1.3),
              (-7, 2.9, 0.6), (5, 3.0, 0.7), (17, 2.8, 0.6), (29, 3.0, 0.7), (41, 2.9, 0.6)]
    for k, (x, y, s) in enumerate(clouds):
        kids.append(sprite(f"Storm cloud {k + 1}", [x, y], "cloud-storm", 2, 0.06, s))
    kids += [sprite("Sea", [-16, 1.0], "coast-sea-dusk", 3, 0.1, drawSize=[72, 1.4], tiled=True),
             sprite("Deep Sea", [20, -5.35], "fx-square", 3, 0.1, color="#4A5C8E", drawSize=[72, 10]),
             sprite("Pirate ship", [2, 0.92], "coast-pirate-ship", 4, 0.12, 1.5),
             sprite("Ship 1", [-9, 0.95], "coast-ship-2-dusk", 4, 0.12, 0.9),
             sprite("Ship 2", [18, 0.9], "coast-ship-dusk", 4, 0.12, -0.85),
             sprite("Ship 3", [34, 0.95], "coast-ship-2-dusk", 4, 0.12, -0.8),
             sprite("Town", [-16, 1.2], "coast-town-dusk", 5, 0.25, 1.1, drawSize=[108, 3], tiled=True),
             sprite("Dunes", [-16, -0.1], "coast-dunes-dusk", 6, 0.5, drawSize=[176, 2], tiled=True)]
    data = {"name": "CoastDuskBackground", "children": kids}
    with open(os.path.join(ROOT, "assets", "prefabs", "CoastDuskBackground.json"), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    save(DIR, "sky-dusk", sky())
    save(DIR, "coast-sun-dusk", sun())
    save(DIR, "cloud-storm", storm_cloud())
    save(DIR, "coast-sea-dusk", sea())
    save(DIR, "coast-pirate-ship", pirate_ship())
    save(DIR, "coast-town-dusk", graded("coast-town", 0.46, 0.93, "The harbour town at dusk, lights in its windows; far, so pale and softly outlined."))
    save(DIR, "coast-dunes-dusk", graded("coast-dunes", 0.3, 0.86, "Near dunes at dusk, repeated sideways; a soft outline of their own colour."))
    save(DIR, "coast-ship-dusk", graded("coast-ship", 0.5, 0.8, "A tall ship far out at dusk. Pivot at the water line."))
    save(DIR, "coast-ship-2-dusk", graded("coast-ship-2", 0.5, 0.8, "A little sailing boat far out at dusk. Pivot at the water line."))
    prefab()


if __name__ == "__main__":
    main()
