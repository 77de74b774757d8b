#!/usr/bin/env python3
"""Scenes that show stage 4's art at game size for the docs, drawn by the
engine: Stage4Flyers, Stage4Bosses, Stage4Tiles and Stage4TileSet
(assets/scenes/).

    python3 tools/art/stage4_sheets.py       # writes the four scenes
    python3 tools/art/stage4_sheets.py --shoot   # also takes the pictures

--shoot runs the game headless on each scene and writes docs/art-stage4.png
(the flyers over the bosses, stacked with ImageMagick's convert) and
docs/art-stage4-tiles.png (the tiles and props built into a piece of level in
front of the backdrop, over every picture of the tileset in its order).
"""
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENES = os.path.join(ROOT, "assets", "scenes")


def sprite_index():
    """name -> (width, height, pivot) in units, from the SVGs themselves."""
    out = {}
    for folder, _, files in os.walk(os.path.join(ROOT, "assets")):
        for f in files:
            if not f.endswith(".svg"):
                continue
            head = open(os.path.join(folder, f)).read(400)
            w = float(re.search(r'width="([\d.]+)"', head).group(1))
            h = float(re.search(r'height="([\d.]+)"', head).group(1))
            m = re.search(r'data-pivot="([-\d.]+) ([-\d.]+)"', head)
            pivot = (float(m.group(1)), float(m.group(2))) if m else (0.5, 0.5)
            out[f[:-4]] = (w / 100, h / 100, pivot)
    return out


SPRITES = sprite_index()


class Scene:
    def __init__(self, name, centre, ortho=5.0):
        self.name = name
        self.objects = [{"name": "Main Camera", "position": list(centre),
                         "components": [{"type": "Camera", "orthographicSize": ortho, "backgroundColor": "#24305C"}]},
                        {"prefab": "ForestBackground", "name": "Backdrop"}]
        self.count = 0

    def put(self, sprite, x, y, order=5, layer="Default", scale=1.0, controller=None, draw=None, tiled=False, label=None,
            color=None):
        self.count += 1
        comp = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "sortingOrder": order}
        if color:
            comp["color"] = color
        if draw:
            comp["drawSize"] = draw
        if tiled:
            comp["tiled"] = True
        o = {"name": label or f"{sprite} {self.count}", "position": [round(x, 3), round(y, 3)]}
        if scale != 1.0:
            o["scale"] = [scale, abs(scale)]
        o["components"] = [comp]
        if controller:
            o["components"].append({"type": "Animator", "controller": controller})
        self.objects.append(o)

    def stand(self, sprite, x, ground, foot=0.0, **kw):
        """Stands a sprite on `ground`; foot is how far its feet sit above
        its picture's bottom edge (units), for pictures pivoted elsewhere."""
        w, h, (px, py) = SPRITES[sprite]
        self.put(sprite, x, ground + py * h - foot, **kw)

    def tile(self, sprite, col, row_bottom, order=0):
        w, h, (px, py) = SPRITES[sprite]
        self.put(sprite, col + 0.5, row_bottom + py * h, order=order)

    def strip(self, sprite, x0, x1, row_bottom, order=0):
        w, h, _ = SPRITES[sprite]
        self.put(sprite, (x0 + x1) / 2, row_bottom + h / 2, order=order, draw=[x1 - x0, h], tiled=True)

    def ground(self, x0, x1, top, order=0):
        self.strip("forest-moss-top", x0, x1, top - 1, order)
        self.put("forest-soil", (x0 + x1) / 2, (top - 1) / 2 - 0.5, order=order, draw=[x1 - x0, top + 1], tiled=True)

    def save(self):
        path = os.path.join(SCENES, self.name + ".json")
        with open(path, "w") as f:
            json.dump({"name": self.name, "objects": self.objects}, f, indent=1)
            f.write("\n")


def flyers():
    s = Scene("Stage4Flyers", (8.9, 5.0))
    s.ground(-1, 19, 2)
    # Bats and bees up high, owls and ghosts below them.
    for k, (name, ctrl) in enumerate((("bat1-fly-1", "Bat1"), ("bat1-fly-3", None), ("bat1-death-1", None),
                                      ("bat2-fly-1", None), ("bat2-fly-3", None), ("bat2-death-1", None),
                                      ("bee-fly-1", "Bee"), ("bee-fly-2", None), ("bee-death-1", None))):
        s.put(name, 1.0 + k * 1.25 + (0.3 if k >= 6 else 0), 8.9, controller=ctrl)
    for k, (name, ctrl) in enumerate((("owl-fly-1", "Owl"), ("owl-fly-3", None), ("owl-death-1", None))):
        s.put(name, 1.2 + k * 1.65, 7.1, controller=None)
    for k, name in enumerate(("ghost-float-1", "ghost-float-3", "ghost-death-1")):
        s.put(name, 6.6 + k * 1.1, 7.0, controller="Ghost" if k == 0 else None)
    # A branch for the hanging bats and a perched owl.
    s.tile("forest-branch-left", 12, 5.8)
    for c in range(13, 17):
        s.tile("forest-branch" if c % 2 else "forest-branch-2", c, 5.8)
    s.tile("forest-branch-right", 17, 5.8)
    s.put("bat2-hang-1", 13.0, 6.8 - 0.5, controller="Bat2")
    s.put("bat2-hang-2", 14.0, 6.8 - 0.5)
    s.stand("owl-perch-1", 15.6, 6.6, foot=0.06, controller="Owl")
    s.stand("owl-perch-2", 16.8, 6.6, foot=0.06)
    s.put("ghost-float-2", 10.6, 7.3, controller="Ghost")
    # On the ground: the ghosts' tomb, both butlers.
    s.stand("ghost-tomb-1", 1.2, 2, controller="GhostTomb", order=-2)
    for k, name in enumerate(("butler-run-1", "butler-blow-1", "butler-snicker-1", "butler-flee-2")):
        s.stand(name, 3.2 + k * 1.15, 2, controller="Butler" if k == 0 else None)
    for k, name in enumerate(("butler2-run-1", "butler2-blow-1", "butler2-snicker-2", "butler2-flee-3")):
        s.stand(name, 8.2 + k * 1.15, 2, controller="Butler2" if k == 0 else None)
    s.stand("lopkin-idle-1", 13.2, 2, foot=0.0, controller="Lopkin")
    s.stand("forest-mushrooms", 14.6, 2, order=-3)
    s.stand("forest-lantern", 16.0, 2, order=-3)
    s.put("forest-fireflies-1", 17.0, 3.6, order=-3, controller="Fireflies")
    s.put("blackout-eyes-1", 16.4, 9.0, controller="BlackOutEyes")
    s.save()


def bosses():
    s = Scene("Stage4Bosses", (8.9, 5.0))
    s.ground(-1, 19, 2)
    # The bat tree asleep and letting its bats out: trunk, then the crown 2.2 up.
    for x, trunk, ctrl in ((2.0, "evil-tree-sleep-1", "EvilTree"), (5.7, "evil-tree-release-1", None)):
        s.stand(trunk, x, 2, controller=ctrl, order=3)
        s.stand("evil-tree-crown", x, 4.2, order=4)
    s.put("bat1-fly-2", 5.7 - 1.2, 6.2, order=6)
    s.put("bat1-fly-4", 5.7 + 0.05, 6.9, order=6)
    # The wolf: running, howling, stunned on the ground; pouncing down,
    # charging, knocked out and hiding on a ledge of stone above.
    for k, name in enumerate(("wolf-run-1", "wolf-howl-3", "wolf-hit-1")):
        s.stand(name, 9.7 + k * 2.85, 2, order=5)
    for c in range(10, 19):
        s.tile("forest-ruin-top", c, 4.9)
        s.tile("forest-ruin", c, 3.9)
    s.stand("wolf-run-4", 11.4, 5.9, order=5)
    s.stand("wolf-death-1", 14.0, 5.9, order=5)
    s.stand("wolf-drop-1", 8.6, 6.6, order=5)
    s.stand("wolf-hide-bush", 16.6, 5.9, order=8, layer="Foreground")
    s.stand("wolf-drop-2", 16.6, 6.1, order=5)
    s.save()


def tiles():
    s = Scene("Stage4Tiles", (8.9, 5.0))
    # Ground with a rise: flat, a 30-degree climb, a plateau, a 45-degree drop,
    # a pond, a bark wall and an old stone wall with branch ledges.
    layout = {-1: ["forest-moss-top"], 0: ["forest-moss-top-2"], 1: ["forest-moss-top"],
              2: ["forest-slope-30-up-1", "forest-slope-30-up-foot"], 3: ["forest-slope-30-up-2", "forest-soil"],
              4: ["forest-moss-top-2", "forest-soil-2"], 5: ["forest-moss-top", "forest-soil"],
              6: ["forest-slope-45-down", "forest-slope-45-down-foot"], 7: ["forest-moss-top-2"],
              8: ["forest-moss-right"]}
    for c, stack in layout.items():
        h = 2 + len(stack) - 1
        for k, name in enumerate(stack):
            s.tile(name, c, h - 1 - k)
        for y in range(0, h - len(stack)):
            s.tile("forest-soil" if (c + y) % 2 else "forest-soil-2", c, y)
        s.tile("forest-soil-2" if c % 2 else "forest-soil", c, -1)
    # The pond in a dip, its floor of soil.
    for c in (9, 10):
        s.tile("forest-pond-top", c, 1, order=8)
        s.tile("forest-pond", c, 0, order=8)
        s.tile("forest-soil", c, -1)
    s.put("fx-square", 10.0, 0.5, order=-1, draw=[2, 2], color="#5A3A2E")
    for c in range(11, 20):
        s.tile("forest-moss-left" if c == 11 else ("forest-moss-top" if c % 2 else "forest-moss-top-2"), c, 1)
        s.tile("forest-soil-left" if c == 11 else "forest-soil", c, 0)
        s.tile("forest-soil-left" if c == 11 else "forest-soil-2", c, -1)
    # A bark wall (the cat slides on it) and a stone wall (she does not).
    for y in range(2, 6):
        s.tile("forest-bark" if y % 2 else "forest-bark-2", 12, y)
    s.tile("forest-bark-top", 12, 6)
    for y in range(2, 4):
        s.tile("forest-ruin" if y % 2 else "forest-ruin-2", 16, y)
        s.tile("forest-ruin-2" if y % 2 else "forest-ruin", 17, y)
    s.tile("forest-ruin-top", 16, 4)
    s.tile("forest-ruin-top", 17, 4)
    s.tile("forest-branch-left", 13, 4.5)
    s.tile("forest-branch-leaves", 14, 4.5)
    s.tile("forest-branch-right", 15, 4.5)
    s.tile("forest-rock", 9, 5)
    s.tile("forest-rock-2", 10, 5)
    # Props.
    s.stand("forest-oak", 0.6, 2, order=-10)
    s.stand("forest-bush", 5.0, 3, order=-9)
    s.stand("forest-grave", 3.6, 3, order=-8)
    s.stand("forest-grave-cross", 4.3, 3, order=-8)
    s.stand("forest-fence", 2.4, 2.4, order=-9)
    s.stand("forest-lantern", 7.3, 2, order=-7)
    s.stand("forest-mushrooms", 1.6, 2, order=-6)
    s.stand("forest-mushroom-big", 14.4, 2, order=-6)
    s.stand("forest-mushrooms-amber", 11.5, 2, order=-6)
    s.stand("forest-stump", 13.3, 2, order=-6)
    s.stand("forest-log", 15.0, 2, order=-6)
    s.stand("forest-grave-slab", 16.6, 5, order=-6)
    s.stand("forest-tuft", 4.6, 3, order=10, layer="Foreground")
    s.stand("forest-tuft-2", 8.2, 2, order=10, layer="Foreground")
    s.stand("forest-fern", 17.4, 5, order=10, layer="Foreground")
    s.put("forest-lantern-hang", 14.5, 4.6 - 0.36, order=-5)
    s.put("forest-fireflies-1", 9.2, 3.6, order=-4, controller="Fireflies")
    # The moonbeam sweeping over the plateau, and the hero for scale.
    s.put("wolf-moonbeam-1", 6.1, 2 + 4, order=-4, draw=[1.6, 8], tiled=True, controller="MoonBeam")
    s.stand("wolf-moonbeam-foot-1", 6.1, 2.0, foot=-0.3, order=-3, controller="MoonBeamFoot")
    s.stand("lopkin-idle-1", 4.3, 3, controller="Lopkin")
    s.save()


def tileset():
    """Every picture of the tileset in its order, over the backdrop: the
    tiles in rows at the top, the props standing along the bottom."""
    s = Scene("Stage4TileSet", (8.9, 5.0))
    ts = json.load(open(os.path.join(ROOT, "assets", "levels", "stage4", "forest.tsj")))
    solid, props = [], []
    for t in ts["tiles"]:
        name = os.path.basename(t["image"])[:-4]
        if "/stage4/" not in t["image"] or name in solid or name in props:
            continue
        (props if "/props/" in t["image"] else solid).append(name)
    x, bottom = 0.2, 8.5
    for name in solid:
        w, h, _ = SPRITES[name]
        if x + w > 17.7:
            x, bottom = 0.2, bottom - 1.4
        s.tile(name, x, bottom)
        x += w + 0.12
    x, ground = 0.2, bottom - 2.1
    for name in props:
        w, h, _ = SPRITES[name]
        if x + w > 17.7:
            x, ground = 0.2, ground - 1.9
        if name == "forest-lantern-hang":
            s.put(name, x + w / 2, ground + 1.4 - h / 2)
        else:
            s.stand(name, x + w / 2, ground)
        x += w + 0.15
    s.save()


def shoot():
    exe = os.path.join(ROOT, "build", "lopkin")
    shots = {}
    for name in ("Stage4Flyers", "Stage4Bosses", "Stage4Tiles", "Stage4TileSet"):
        out = os.path.join("/tmp", f"{name}.png")
        subprocess.run([exe, "--headless", "--data-dir", "/tmp/lopkin-sheets", "--scene", name, "--frames", "5",
                        "--screenshot", out], check=True)
        shots[name] = out
    subprocess.run(["convert", shots["Stage4Flyers"], shots["Stage4Bosses"], "-append",
                    os.path.join(ROOT, "docs", "art-stage4.png")], check=True)
    subprocess.run(["convert", shots["Stage4Tiles"], shots["Stage4TileSet"], "-append",
                    os.path.join(ROOT, "docs", "art-stage4-tiles.png")], check=True)


def main():
    flyers()
    bosses()
    tiles()
    tileset()
    if "--shoot" in sys.argv:
        shoot()


if __name__ == "__main__":
    main()
