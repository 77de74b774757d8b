"""Building blocks for the jungle's Tiled maps (stage 2): ground, slopes,
ruin stone, branches and water painted cell by cell, then dressed with the
right tile for each cell (grass on top, earth below, the ends of a piece),
and the objects of the level placed in world units (y up from the map's
bottom, as in the game).

The maps it writes are ordinary Tiled maps: open and edit them in Tiled, or
change the level's script and run it again (it overwrites the map).
"""
import json
import os

from tiledmap import Ref, object_properties

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
STAGE = os.path.join(ROOT, "assets", "levels", "stage2")
PX = 100  # pixels per cell in Tiled

GROUND, STONE, BRANCH, BRIDGE, DECK, SLOPE, TRUNK, BLOCK = ("ground", "stone", "branch", "bridge", "deck", "slope",
                                                           "trunk", "block")
SOLID = {GROUND, STONE, SLOPE, TRUNK, BLOCK}


def tileset():
    ts = json.load(open(os.path.join(STAGE, "jungle.tsj")))
    ids, sizes = {}, {}
    for t in ts["tiles"]:
        name = os.path.splitext(os.path.basename(t["image"]))[0]
        if name in ids:
            # A second entry of a picture: without collider for the Back
            # layer, or with another tag.
            name += f" ({t['type'].lower()})" if "type" in t else " (back)"
        ids[name] = t["id"]
        sizes[name] = (t["imagewidth"], t["imageheight"])
    return ids, sizes


class Level:
    def __init__(self, name, width, height, stage, number):
        self.name, self.W, self.H = name, width, height
        self.stage, self.number = stage, number
        self.ids, self.sizes = tileset()
        self.cells = {}      # (col, row) -> kind, for the Ground layer
        self.fixed = {}      # (col, row) -> tile name that the dressing keeps
        self.water = {}
        self.back = {}
        self.props, self.objects, self.front = [], [], []
        self.next_id = 1

    # --- painting cells (col, row: row 0 is the bottom row) ----------------------
    def ground(self, x0, x1, top, bottom=0):
        """Solid ground in columns x0 .. x1-1, from `bottom` up to `top`."""
        for c in range(x0, x1):
            for r in range(bottom, top):
                self.cells[(c, r)] = GROUND

    def pit(self, x0, x1):
        for c in range(x0, x1):
            for r in range(self.H):
                self.cells.pop((c, r), None)
                self.fixed.pop((c, r), None)

    def slope(self, col, row, up):
        """A 45° slope in cell (col, row): rising to the right when `up`."""
        self.cells[(col, row)] = SLOPE
        self.fixed[(col, row)] = "jungle-slope-45-up" if up else "jungle-slope-45-down"
        for r in range(row):
            self.cells[(col, r)] = GROUND
        if row > 0:
            self.fixed[(col, row - 1)] = "jungle-slope-45-up-foot" if up else "jungle-slope-45-down-foot"

    def stone(self, x0, x1, top, bottom=0):
        for c in range(x0, x1):
            for r in range(bottom, top):
                self.cells[(c, r)] = STONE

    def branch(self, x0, x1, top):
        """A one-way branch ledge whose walkable top is at `top`."""
        for c in range(x0, x1):
            self.cells[(c, top - 1)] = BRANCH

    def bridge(self, x0, x1, top, solid=False):
        """Rope-bridge planks: one-way, or solid ground that walkers run along."""
        for c in range(x0, x1):
            self.cells[(c, top - 1)] = DECK if solid else BRIDGE

    def block(self, col, row, tile):
        """One boulder or crate cell."""
        self.cells[(col, row)] = BLOCK
        self.fixed[(col, row)] = tile

    def trunk(self, col, bottom, top):
        """A tree trunk one cell wide standing on `bottom`, its cut top at `top`."""
        for r in range(bottom, top):
            self.cells[(col, r)] = TRUNK
        self.fixed[(col, bottom)] = "jungle-trunk-base"
        for r in range(bottom + 1, top - 1):
            self.fixed[(col, r)] = "jungle-trunk-2" if r % 3 == 1 else "jungle-trunk"
        self.fixed[(col, top - 1)] = "jungle-trunk-top"

    def pool(self, x0, x1, top, bottom=0):
        """Water in columns x0 .. x1-1 up to `top`, over a bed at `bottom`."""
        for c in range(x0, x1):
            for r in range(bottom, top):
                self.cells.pop((c, r), None)
                self.water[(c, r)] = "jungle-water-top" if r == top - 1 else "jungle-water"
            for r in range(bottom):
                self.cells[(c, r)] = GROUND

    def back_tile(self, col, row, tile):
        self.back[(col, row)] = tile + " (back)"

    # --- dressing ----------------------------------------------------------------------
    def _kind(self, c, r):
        return self.cells.get((c, r))

    def _dress(self):
        out = {}
        for (c, r), kind in self.cells.items():
            if (c, r) in self.fixed:
                out[(c, r)] = self.fixed[(c, r)]
                continue
            above = self._kind(c, r + 1)
            left, right = self._kind(c - 1, r), self._kind(c + 1, r)
            v = (c * 7 + r * 3) % 5 == 0  # the second picture now and then
            if kind == GROUND:
                open_top = above not in SOLID
                open_left = left not in SOLID and c > 0
                open_right = right not in SOLID and c < self.W - 1
                if open_top:
                    if open_left:
                        out[(c, r)] = "jungle-grass-left"
                    elif open_right:
                        out[(c, r)] = "jungle-grass-right"
                    else:
                        out[(c, r)] = "jungle-grass-top-2" if v else "jungle-grass-top"
                else:
                    if open_left:
                        out[(c, r)] = "jungle-earth-left"
                    elif open_right:
                        out[(c, r)] = "jungle-earth-right"
                    else:
                        out[(c, r)] = "jungle-earth-2" if v else "jungle-earth"
            elif kind == STONE:
                if above not in SOLID:
                    out[(c, r)] = "jungle-stone-top"
                else:
                    out[(c, r)] = ["jungle-stone", "jungle-stone-2", "jungle-stone", "jungle-stone-carved"][(c * 5 + r * 3) % 4 if (c + r) % 6 == 0 else (c + r) % 2]
            elif kind == BRANCH:
                l, rr = left == BRANCH, right == BRANCH
                if not l and not rr:
                    out[(c, r)] = "jungle-branch-2"
                elif not l:
                    out[(c, r)] = "jungle-branch-left"
                elif not rr:
                    out[(c, r)] = "jungle-branch-right"
                else:
                    out[(c, r)] = "jungle-branch-2" if v else "jungle-branch"
            elif kind == BRIDGE:
                out[(c, r)] = "jungle-bridge"
            elif kind == DECK:
                out[(c, r)] = "jungle-bridge (ground)"
        return out

    def _layer_data(self, cells):
        data = []
        for row in range(self.H):
            r = self.H - 1 - row
            for c in range(self.W):
                name = cells.get((c, r))
                data.append(0 if name is None else self.ids[name] + 1)
        return data

    # --- objects (world units) --------------------------------------------------------
    def _take(self):
        self.next_id += 1
        return self.next_id - 1

    def _ty(self, y):
        return round((self.H - y) * PX, 2)

    def point(self, kind, x, y, name="", layer=None, **props):
        """A template instance (kind) or, with kind "", a marker."""
        o = {"point": True, "x": round(x * PX, 2), "y": self._ty(y), "width": 0, "height": 0, "type": kind,
             "name": name, "id": self._take(), "rotation": 0, "visible": props.pop("visible", True)}
        if props:
            o["properties"] = object_properties(props)
        (self.objects if layer is None else layer).append(o)
        return Ref(o["id"])

    def area(self, kind, x0, y0, x1, y1, name="", rotation=0):
        o = {"x": round(x0 * PX, 2), "y": self._ty(y1), "width": round((x1 - x0) * PX, 2),
             "height": round((y1 - y0) * PX, 2), "type": kind, "name": name, "id": self._take(),
             "rotation": rotation, "visible": True}
        self.objects.append(o)
        return Ref(o["id"])

    def tile(self, name, cx, cy, kind="", layer=None, flip=False, obj_name=""):
        """A tile object centred on (cx, cy): a decoration, or with `kind` a template."""
        w, h = self.sizes[name]
        gid = self.ids[name] + 1
        if flip:
            gid |= 0x80000000
        o = {"gid": gid, "x": round(cx * PX - w / 2, 2), "y": round(self._ty(cy) + h / 2, 2), "width": w, "height": h,
             "type": kind, "id": self._take(), "name": obj_name, "rotation": 0, "visible": True}
        (self.objects if layer is None else layer).append(o)
        return Ref(o["id"])

    def prop(self, name, cx, bottom, flip=False, front=False):
        """A decoration standing on `bottom` (its picture's lower edge)."""
        h = self.sizes[name][1] / PX
        return self.tile(name, cx, bottom + h / 2, layer=self.front if front else self.props, flip=flip)

    def hang(self, name, cx, top):
        """A decoration hanging from `top` (vines, roots)."""
        h = self.sizes[name][1] / PX
        return self.tile(name, cx, top - h / 2, layer=self.props)

    def carrot(self, x, y):
        return self.tile("carrot", x, y, kind="Carrot")

    def carrots(self, x0, x1, y, step=0.8):
        x = x0
        while x <= x1 + 1e-6:
            self.carrot(x, y)
            x += step

    def arc(self, x0, x1, y, height, count):
        """Carrots along a jump's arc."""
        for i in range(count):
            t = i / (count - 1)
            self.carrot(x0 + (x1 - x0) * t, y + 4 * height * t * (1 - t))

    def heart(self, x, ground):
        return self.tile("heart", x, ground + 0.2, kind="Heart")

    # --- the whole map ---------------------------------------------------------------------
    def kit(self, x, y, theme="jungle", lives=3):
        self.point("LevelKit", x, y, **{
            "Main Camera/Camera.boundsMax": f"{self.W}, {self.H}",
            "Main Camera/Camera.backgroundColor": "#9FD6C8",
            "LevelScaffold/SoundManager/Theme/AudioSource.clip": theme,
            "PlayerManager/SaveManager.stageNo": self.stage,
            "PlayerManager/SaveManager.levelNo": self.number,
            "PlayerManager/SaveManager.lifeCount": lives,
            # A first start (no save file) has the duck at the switch ball.
            "PlayerManager/SaveManager.companionNo": 1,
        })

    def scenery(self, lift=0.0):
        self.point("JungleBackground", 0, lift)
        self.point("JungleAmbience", 1, 1)
        # Below the whole map: a hero falling into any pit dies.
        self.area("Border", -8, -1.5, self.W + 8, -0.5)

    def write(self):
        def tl(i, name, cells, props, opacity=1):
            d = {"data": self._layer_data(cells), "height": self.H, "id": i, "name": name, "opacity": opacity,
                 "type": "tilelayer", "visible": True, "width": self.W, "x": 0, "y": 0}
            if props:
                d["properties"] = props
            return d

        def ol(i, name, objects, props=None):
            d = {"draworder": "topdown", "id": i, "name": name, "objects": objects, "opacity": 1,
                 "type": "objectgroup", "visible": True, "x": 0, "y": 0}
            if props:
                d["properties"] = props
            return d

        order = lambda n: [{"name": "sortingOrder", "type": "int", "value": n}]
        front = [{"name": "sortingLayer", "type": "string", "value": "Foreground"}]
        layers = [
            ol(1, "Props", self.props, order(-10)),
            tl(2, "Back", self.back, order(-5)),
            tl(3, "Ground", self._dress(), order(0)),
            ol(4, "Objects", self.objects),
            tl(5, "Water", self.water, front + order(0), 0.78),
            ol(6, "Front", self.front, front + order(1)),
        ]
        m = {"compressionlevel": -1, "height": self.H, "infinite": False, "layers": layers, "nextlayerid": 7,
             "nextobjectid": self.next_id, "orientation": "orthogonal", "renderorder": "right-down",
             "tiledversion": "1.8.2", "tileheight": PX, "tilesets": [{"firstgid": 1, "source": "jungle.tsj"}],
             "tilewidth": PX, "type": "map", "version": "1.8", "width": self.W}
        path = os.path.join(STAGE, self.name + ".tmj")
        with open(path, "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")
        return path

