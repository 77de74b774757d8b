"""Building blocks for the town's Tiled maps (stage 3): streets, house walls
with their roofs, brick, the canal and its quays, awnings, balconies and
bridges painted cell by cell, then dressed with the right tile for each cell
(the kerb on top, cobbles below, the eaves at a roof's ends), and the level's
objects placed in world units (y up from the map's bottom, as in the game).

The maps it writes are ordinary Tiled maps: open and edit them in Tiled, or
change the level's script and run it again (it overwrites the map).
"""
import json
import os

from tiledmap import Ref, object_properties

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
STAGE = os.path.join(ROOT, "assets", "levels", "stage3")
PX = 100  # pixels per cell in Tiled

STREET, HOUSE, BRICK, QUAY, SLOPE, AWNING, AWNING_GREEN, BALCONY, BRIDGE, SKATE = (
    "street", "house", "brick", "quay", "slope", "awning", "awning-green", "balcony", "bridge", "skate")
SOLID = {STREET, HOUSE, BRICK, QUAY, SLOPE, SKATE}
LEDGES = {AWNING: "town-awning", AWNING_GREEN: "town-awning-green", BALCONY: "town-balcony", BRIDGE: "town-bridge"}


def read_tileset(file):
    ts = json.load(open(os.path.join(STAGE, file)))
    names, sizes = {}, {}
    for t in ts["tiles"]:
        name = os.path.splitext(os.path.basename(t["image"]))[0]
        if name in names:
            name += " (back)"  # the second entry of a picture: no collider
        names[name] = t["id"]
        sizes[name] = (t["imagewidth"], t["imageheight"])
    return names, sizes, ts["tilecount"]


class Level:
    def __init__(self, name, width, height, skatepark=False):
        self.name, self.W, self.H = name, width, height
        self.gids, self.sizes = {}, {}
        self.tilesets = []
        first = 1
        for file in ["town.tsj"] + (["skatepark.tsj"] if skatepark else []):
            names, sizes, count = read_tileset(file)
            for n, i in names.items():
                self.gids[n] = first + i
                self.sizes[n] = sizes[n]
            self.tilesets.append({"firstgid": first, "source": file})
            first += count
        self.cells = {}   # (col, row) -> kind; row 0 is the bottom row
        self.fixed = {}   # (col, row) -> tile name kept by the dressing
        self.water = {}
        self.back = {}
        self.props, self.objects, self.front = [], [], []
        self.next_id = 1
        self.map_properties = []

    # --- painting cells ---------------------------------------------------------------
    def street(self, x0, x1, top, bottom=0):
        """Paved street in columns x0 .. x1-1, solid from `bottom` up to `top`."""
        self._fill(x0, x1, bottom, top, STREET)

    def house(self, x0, x1, top, bottom=0, roof=True):
        """A house to climb: plastered walls with windows up to `top`, its
        roof ridge the walkable top (a flat wall top without `roof`)."""
        self._fill(x0, x1, bottom, top, HOUSE)
        if not roof:
            for c in range(x0, x1):
                self.fixed[(c, top - 1)] = "town-plaster"

    def brick(self, x0, x1, top, bottom=0):
        """A brick wall (the cat cannot grip it), capped with stone."""
        self._fill(x0, x1, bottom, top, BRICK)

    def quay(self, x0, x1, top, bottom=0):
        self._fill(x0, x1, bottom, top, QUAY)

    def _fill(self, x0, x1, r0, r1, kind):
        for c in range(x0, x1):
            for r in range(r0, r1):
                self.cells[(c, r)] = kind
                self.fixed.pop((c, r), None)

    def clear(self, x0, x1, r0, r1):
        for c in range(x0, x1):
            for r in range(r0, r1):
                self.cells.pop((c, r), None)
                self.fixed.pop((c, r), None)

    def slope45(self, col, row, up, roof=False):
        """A 45° street (or roof) slope in cell (col, row), rising to the right when `up`."""
        kind = "roof" if roof else "pave"
        self.cells[(col, row)] = SLOPE
        self.fixed[(col, row)] = f"town-{kind}-slope-45-{'up' if up else 'down'}"
        for r in range(row):
            self.cells.setdefault((col, r), HOUSE if roof else STREET)
        if row > 0:
            self.fixed[(col, row - 1)] = f"town-{kind}-slope-45-{'up' if up else 'down'}-foot"

    def slope30(self, col, row, up, roof=False):
        """A 30° slope over cells col and col+1 of `row`."""
        kind = "roof" if roof else "pave"
        d = "up" if up else "down"
        for i, c in enumerate((col, col + 1)):
            self.cells[(c, row)] = SLOPE
            self.fixed[(c, row)] = f"town-{kind}-slope-30-{d}-{i + 1}"
            for r in range(row):
                self.cells.setdefault((c, r), HOUSE if roof else STREET)
            if row > 0:
                self.fixed[(c, row - 1)] = f"town-{kind}-slope-30-{d}-foot"

    def ledge(self, x0, x1, top, kind=AWNING):
        """A one-way ledge (awning, balcony, bridge) whose walkable top is at `top`."""
        for c in range(x0, x1):
            self.cells[(c, top - 1)] = kind

    def canal(self, x0, x1, top, bottom=0):
        """Water in columns x0 .. x1-1 up to `top` over a bed at `bottom`."""
        for c in range(x0, x1):
            for r in range(bottom, top):
                self.cells.pop((c, r), None)
                self.water[(c, r)] = "town-canal-top" if r == top - 1 else "town-canal"
                self.back[(c, r)] = "town-canal-wall"
            for r in range(bottom):
                self.cells[(c, r)] = QUAY

    def tile(self, col, row, name, kind=SKATE):
        """One cell with a named tile (the skate park's pieces)."""
        self.cells[(col, row)] = kind
        self.fixed[(col, row)] = name

    def back_tile(self, col, row, name):
        self.back[(col, row)] = name

    def house_front(self, x0, x1, top, bottom, roof=True):
        """A house front behind the action (no colliders): walls, windows and a roof."""
        for c in range(x0, x1):
            for r in range(bottom, top):
                pick = "town-back-window" if ((r - bottom) % 2 == 1 and (c - x0) % 2 == 1) else "town-back-plaster"
                if (c * 5 + r * 3) % 13 == 0:
                    pick = "town-back-timber"
                elif pick == "town-back-plaster" and (c + r) % 3 == 0:
                    pick = "town-back-plaster-2"
                self.back.setdefault((c, r), pick)
        if roof:
            # A gable: two 45° slopes from the eaves to the ridge.
            span = x1 - x0
            for i in range((span + 1) // 2):
                r = top + i
                left, right = x0 + i, x1 - 1 - i
                if left >= right:
                    self.back[(left, r)] = "town-back-roof-top"
                    break
                self.back[(left, r)] = "town-back-roof-slope-45-up"
                self.back[(right, r)] = "town-back-roof-slope-45-down"
                for c in range(left + 1, right):
                    self.back[(c, r)] = "town-back-plaster"

    # --- dressing -----------------------------------------------------------------------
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
            open_top = above not in SOLID
            open_left = left not in SOLID and c > 0
            open_right = right not in SOLID and c < self.W - 1
            v = (c * 7 + r * 3) % 5 == 0
            if kind == STREET:
                if open_top:
                    if open_left and not open_right:
                        out[(c, r)] = "town-pave-left"
                    elif open_right and not open_left:
                        out[(c, r)] = "town-pave-right"
                    else:
                        out[(c, r)] = "town-pave-top-2" if v else "town-pave-top"
                else:
                    if open_left and not open_right:
                        out[(c, r)] = "town-cobble-left"
                    elif open_right and not open_left:
                        out[(c, r)] = "town-cobble-right"
                    else:
                        out[(c, r)] = "town-cobble-2" if v else "town-cobble"
            elif kind == HOUSE:
                if open_top:
                    if open_left and not open_right:
                        out[(c, r)] = "town-roof-left"
                    elif open_right and not open_left:
                        out[(c, r)] = "town-roof-right"
                    else:
                        out[(c, r)] = "town-roof-top-2" if v else "town-roof-top"
                else:
                    # Windows on every other floor, half-timbering now and then.
                    pick = "town-window" if (r % 2 == 0 and c % 2 == 1) else "town-plaster"
                    if (c * 5 + r * 3) % 11 == 0:
                        pick = "town-timber"
                    elif pick == "town-plaster" and (c + r) % 3 == 0:
                        pick = "town-plaster-2"
                    out[(c, r)] = pick
            elif kind == BRICK:
                out[(c, r)] = "town-brick-top" if open_top else ("town-brick-2" if v else "town-brick")
            elif kind == QUAY:
                out[(c, r)] = "town-quay-top" if open_top else "town-quay"
            elif kind in LEDGES:
                base = LEDGES[kind]
                l, rr = left == kind, right == kind
                out[(c, r)] = base + ("-left" if not l and rr else "-right" if l and not rr else "")
        return out

    # --- objects ------------------------------------------------------------------------------
    def _id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def point(self, x, y, type="", name="", visible=True, layer=None, **props):
        """A point object: a template instance (`type`) or a marker (no type)."""
        o = {"point": True, "x": round(x * PX, 2), "y": round((self.H - y) * PX, 2), "width": 0, "height": 0,
             "type": type, "name": name, "id": self._id(), "rotation": 0, "visible": visible}
        if props:
            o["properties"] = object_properties(props)
        (layer if layer is not None else self.objects).append(o)
        return Ref(o["id"], x, y)

    def area(self, x0, y0, x1, y1, type, name="", **props):
        """A rectangle area (Border, Wall, ...) from (x0, y0) to (x1, y1) in world units."""
        o = {"x": x0 * PX, "y": (self.H - y1) * PX, "width": (x1 - x0) * PX, "height": (y1 - y0) * PX, "type": type,
             "name": name, "rotation": 0, "id": self._id(), "visible": True}
        if props:
            o["properties"] = object_properties(props)
        self.objects.append(o)
        return Ref(o["id"], (x0 + x1) / 2, (y0 + y1) / 2)

    def border(self):
        """A Border under the whole map: a hero falling out of it dies."""
        return self.area(0, -1.5, self.W, -0.5, "Border")

    def prop(self, name, x, bottom, layer="props", flip=False, type="", **props):
        """A tile picture standing with its bottom middle at (x, bottom)."""
        w, h = self.sizes[name]
        gid = self.gids[name] | (0x80000000 if flip else 0)
        o = {"gid": gid, "x": round(x * PX - w / 2, 2), "y": round((self.H - bottom) * PX, 2), "width": w, "height": h,
             "type": type, "id": self._id(), "name": "", "rotation": 0, "visible": True}
        if props:
            o["properties"] = object_properties(props)
        {"props": self.props, "front": self.front, "objects": self.objects}[layer].append(o)
        return Ref(o["id"], x, bottom + h / PX / 2)

    # --- writing ------------------------------------------------------------------------------
    def _layer_data(self, cells):
        data = [0] * (self.W * self.H)
        for (c, r), name in cells.items():
            if 0 <= c < self.W and 0 <= r < self.H:
                data[(self.H - 1 - r) * self.W + c] = self.gids[name]
        return data

    def write(self, path=None):
        tiles = self._dress()
        layers = [
            {"draworder": "topdown", "id": 1, "name": "Props", "objects": self.props, "opacity": 1,
             "type": "objectgroup", "visible": True, "x": 0, "y": 0,
             "properties": [{"name": "sortingOrder", "type": "int", "value": -10}]},
            # House fronts go behind the street's lamps, benches and doors.
            {"data": self._layer_data(self.back), "height": self.H, "id": 2, "name": "Back", "opacity": 1,
             "type": "tilelayer", "visible": True, "width": self.W, "x": 0, "y": 0,
             "properties": [{"name": "sortingOrder", "type": "int", "value": -12}]},
            {"data": self._layer_data(tiles), "height": self.H, "id": 3, "name": "Ground", "opacity": 1,
             "type": "tilelayer", "visible": True, "width": self.W, "x": 0, "y": 0,
             "properties": [{"name": "sortingOrder", "type": "int", "value": 0}]},
            {"draworder": "topdown", "id": 4, "name": "Objects", "objects": self.objects, "opacity": 1,
             "type": "objectgroup", "visible": True, "x": 0, "y": 0},
            {"data": self._layer_data(self.water), "height": self.H, "id": 5, "name": "Water", "opacity": 0.78,
             "type": "tilelayer", "visible": True, "width": self.W, "x": 0, "y": 0,
             "properties": [{"name": "sortingLayer", "type": "string", "value": "Foreground"},
                            {"name": "sortingOrder", "type": "int", "value": 0}]},
            {"draworder": "topdown", "id": 6, "name": "Front", "objects": self.front, "opacity": 1,
             "type": "objectgroup", "visible": True, "x": 0, "y": 0,
             "properties": [{"name": "sortingLayer", "type": "string", "value": "Foreground"},
                            {"name": "sortingOrder", "type": "int", "value": 1}]},
        ]
        m = {"compressionlevel": -1, "height": self.H, "infinite": False, "layers": layers, "nextlayerid": 7,
             "nextobjectid": self.next_id, "orientation": "orthogonal", "renderorder": "right-down",
             "tiledversion": "1.8.2", "tileheight": PX, "tilesets": self.tilesets, "tilewidth": PX, "type": "map",
             "version": "1.8", "width": self.W}
        if self.map_properties:
            m["properties"] = self.map_properties
        path = path or os.path.join(STAGE, self.name + ".tmj")
        with open(path, "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")
        return path

