"""The jungle's look sheets, scenes the engine draws (docs/art-stage2.md):

    python3 tools/art/jungle_sheets.py       (from the repository root)

writes assets/scenes/JungleSheet.json (the cast, the gorilla and the
platforms, labelled) and assets/scenes/JungleFrames.json (every frame of
every new enemy and of the gorilla). Shoot them with
    ./build/lopkin --headless --scene JungleSheet --frames 2 --screenshot docs/art-stage2.png
    ./build/lopkin --headless --scene JungleFrames --frames 2 --screenshot docs/art-stage2-frames.png
"""
import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from sheet import sprite_obj, camera  # noqa: E402

SIZE = 3.6            # the camera's half height: 100 screen pixels a unit at 720 p
HALF_W = SIZE * 16 / 9
K = 540 / SIZE        # canvas units a world unit (the canvas is 1080 high)
INK = "#3B2416"


def svg_info():
    info = {}
    for path in glob.glob("assets/**/*.svg", recursive=True):
        with open(path) as fh:
            head = fh.read(400)
        w = float(re.search(r'width="([\d.]+)"', head).group(1))
        h = float(re.search(r'height="([\d.]+)"', head).group(1))
        m = re.search(r'data-pivot="([\d.]+) ([\d.]+)"', head)
        piv = (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)
        info[os.path.splitext(os.path.basename(path))[0]] = (w / 100, h / 100, piv)
    return info


class Sheet:
    def __init__(self, name, bg):
        self.name, self.bg = name, bg
        self.objects, self.labels = [], []
        self.info = svg_info()
        self.n = 0

    def row(self, baseline, names, scale=1.0, gap=0.18, label=True, left=None, right=None):
        """Sprites standing on one baseline, spread over the view's width."""
        left = -HALF_W + 0.15 if left is None else left
        right = HALF_W - 0.15 if right is None else right
        widths = [self.info[n.split("@")[0]][0] * scale for n in names]
        spare = (right - left) - sum(widths)
        if spare < gap * (len(names) - 1):
            raise SystemExit(f"{self.name}: the row {names[0]} ... is {-spare + gap * (len(names) - 1):.2f} units too wide")
        step = spare / max(len(names) - 1, 1) if len(names) > 1 else 0
        x = left if len(names) > 1 else (left + right - widths[0]) / 2
        for n, wd in zip(names, widths):
            sprite, _, ctrl = n.partition("@")
            w, h, (px, py) = self.info[sprite]
            pos = (x + px * w * scale, baseline + py * h * scale)
            self.n += 1
            self.objects.append(sprite_obj(f"{sprite} {self.n}", pos[0], pos[1], sprite, order=10, scale=scale, controller=ctrl or None))
            if label:
                self.label(x + wd / 2, baseline - 0.08, sprite)
            x += wd + step

    def at(self, x, baseline, sprite, scale=1.0, order=10, label=True):
        w, h, (px, py) = self.info[sprite]
        self.n += 1
        self.objects.append(sprite_obj(f"{sprite} {self.n}", x + px * w * scale, baseline + py * h * scale, sprite, order=order, scale=scale))
        if label:
            self.label(x + w * scale / 2, baseline - 0.08, sprite)

    def band(self, y0, y1, color):
        self.n += 1
        self.objects.append({"name": f"band {self.n}", "position": [0, round((y0 + y1) / 2, 3)],
                             "components": [{"type": "SpriteRenderer", "sprite": "fx-square", "sortingLayer": "Background",
                                             "sortingOrder": 0, "color": color, "drawSize": [2 * HALF_W + 2, y1 - y0]}]})

    def title(self, x, y, text):
        self.label(x, y, text, size=26, bold=True, width=900, align="MiddleLeft")

    def label(self, x, y, text, size=19, bold=False, width=260, align="UpperCenter"):
        cx, cy = 960 + x * K, 540 + y * K
        pivot = [0.5, 1] if align.startswith("Upper") else [0, 0.5]
        self.labels.append({"name": f"label {len(self.labels) + 1}", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": pivot,
             "anchoredPosition": [round(cx, 1), round(cy, 1)], "sizeDelta": [width, 60]},
            {"type": "Text", "text": text, "font": "Comfortaa-Bold" if bold else "Comfortaa-Regular", "fontSize": size,
             "color": INK, "alignment": align, "wrap": False}]})

    def scene(self):
        canvas = {"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
                  "children": self.labels}
        return {"name": self.name, "objects": [camera(SIZE, self.bg)] + self.objects + ([canvas] if self.labels else [])}


def cast_sheet():
    s = Sheet("JungleSheet", "#DDF1E4")
    s.band(1.35, 3.6, "#CBE9D6")
    s.title(-HALF_W + 0.15, 3.42, "Harambe (two fifths of his size): idle, roar (drumming, roaring), jump (crouch, leap), land, hit, death")
    s.row(1.78, ["harambe-idle-1", "harambe-roar-1", "harambe-roar-3", "harambe-jump-1", "harambe-jump-2",
                 "harambe-land-1", "harambe-hit-1", "harambe-death-3"], scale=0.42, gap=0.05, left=-HALF_W + 0.1, right=HALF_W - 0.1)
    s.title(-HALF_W + 0.15, 1.15, "Jumpers and chasers, at game size, beside the rabbit")
    s.row(-0.22, ["lopkin-idle-1", "rat-walk-1", "rat-jump-1", "jumprat-sit-1", "jumprat-jump-1", "wild-duck-fly-1", "wild-duck-fly-3",
                 "football-sit-1", "football-hop-2"], left=-HALF_W + 0.3, right=HALF_W - 0.3)
    s.row(-1.75, ["girldog-bush-1", "girldog-leap-1", "girldog-run-2", "hound-lurk-1", "hound-run-1", "monkey-fall-1", "monkey-run-2"],
          left=-HALF_W + 0.3, right=HALF_W - 0.3)
    s.row(-3.2, ["rat-death-1", "jumprat-death-1", "wild-duck-death-1", "football-death-1", "girldog-death-1", "hound-death-1", "monkey-death-1"],
          left=-HALF_W + 0.3, right=HALF_W - 0.3)
    return s.scene()


def platforms_sheet():
    s = Sheet("JunglePlatforms", "#DDF1E4")
    s.band(-0.05, 3.6, "#CBE9D6")
    s.title(-HALF_W + 0.15, 3.42, "Moving platforms, at game size (walkable tops just under the top edge)")
    s.row(2.25, ["jungle-falling-platform", "jungle-falling-platform-small", "jungle-raft", "jungle-raft-small", "jungle-lift"],
          left=-HALF_W + 0.3, right=HALF_W - 0.3)
    s.row(0.75, ["jungle-plate", "jungle-lilypad-platform", "jungle-lift-rope", "jungle-edge-vines", "lopkin-idle-1"],
          left=-HALF_W + 0.3, right=HALF_W - 1.5)
    s.title(-HALF_W + 0.15, -0.25, "The gorilla's arena, at half size: the ledges whole and cracking, the monkeys' bough, the gate")
    s.row(-1.75, ["arena-ledge", "arena-ledge-crack-1", "arena-ledge-crack-2", "arena-ledge-crack-3", "arena-gate"], scale=0.5,
          left=-HALF_W + 0.2, right=HALF_W - 0.2)
    s.row(-3.35, ["arena-ledge-small", "arena-ledge-small-crack-1", "arena-ledge-small-crack-2", "arena-ledge-small-crack-3",
                  "arena-drop-bough"], scale=0.5, left=-HALF_W + 0.2, right=HALF_W - 0.2)
    return s.scene()


def tiles_sheet():
    import jungle_tiles
    import jungle_props
    s = Sheet("JungleTiles", "#DDF1E4")
    tiles = [t[0] for t in jungle_tiles.build()]
    s.title(-HALF_W + 0.15, 3.42, "The tileset's tiles (half size) and props (a third), in tileset order")
    per = 19
    for r in range(0, len(tiles), per):
        s.row(2.3 - (r // per) * 0.95, tiles[r:r + per], scale=0.5, gap=0.1, left=-HALF_W + 0.2, right=HALF_W - 0.2, label=False)
    props = [p[0] for p in jungle_props.build()]
    big = [p for p in props if p in ("jungle-tree", "jungle-banana", "jungle-vine", "jungle-vine-2", "jungle-totem")]
    small = [p for p in props if p not in big]
    s.row(-1.5, big + small[:7], scale=0.34, left=-HALF_W + 0.2, right=HALF_W - 0.2, label=False)
    s.row(-3.3, small[7:], scale=0.5, left=-HALF_W + 0.2, right=HALF_W - 0.2, label=False)
    return s.scene()


def frames_sheet():
    s = Sheet("JungleFrames", "#DDF1E4")
    import draw_jungle_enemies as en
    import draw_harambe as ha
    names = [n for _, n, _ in en.frames()]
    groups = [[n for n in names if n.startswith(p)] for p in ("rat-", "jumprat-", "wild-duck-", "football-", "girldog-", "hound-", "monkey-")]
    s.title(-HALF_W + 0.15, 3.45, "Every frame in file order: rats, jumping rat / duck, football / little dog and bush / hound, monkey / Harambe (a third)")
    rows = [(groups[0] + groups[1], 0.62), (groups[2] + groups[3], 0.62), (groups[4], 0.6), (groups[5] + groups[6], 0.5)]
    y = 2.55
    for r, sc in rows:
        s.row(y, r, scale=sc, left=-HALF_W + 0.15, right=HALF_W - 0.15, label=False, gap=0.05)
        y -= 0.8
    gor = [f"harambe-{k}-{n}" for k, n, _ in ha.FRAMES]
    s.row(-1.85, gor[:9], scale=0.34, left=-HALF_W + 0.15, right=HALF_W - 0.15, label=False, gap=0.02)
    s.row(-3.55, gor[9:], scale=0.34, left=-HALF_W + 0.15, right=HALF_W - 0.15, label=False, gap=0.02)
    return s.scene()


def main():
    for scene in (cast_sheet(), platforms_sheet(), tiles_sheet(), frames_sheet()):
        with open(f"assets/scenes/{scene['name']}.json", "w") as fh:
            json.dump(scene, fh, indent=1)
            fh.write("\n")


if __name__ == "__main__":
    main()
