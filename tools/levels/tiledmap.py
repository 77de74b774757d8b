"""A small writer of ordinary Tiled maps (.tmj) for the game's levels.

World units are tiles, y points up from the map's bottom edge (as the game
reads maps); this module turns them into Tiled's pixels and rows. A map has
the layers every level uses (docs/levels.md): Props, Back, Ground, Objects,
Water and Front.
"""
import json
import os

PX = 100  # Tiled pixels per tile


class Tileset:
    """An image-collection tileset: ids by picture name, sizes in pixels."""

    def __init__(self, path, firstgid=1):
        self.path = path
        self.firstgid = firstgid
        data = json.load(open(path))
        self.ids, self.sizes, self.types = {}, {}, {}
        for t in data["tiles"]:
            name = os.path.splitext(os.path.basename(t["image"]))[0]
            # The first tile of a picture wins; later copies (no colliders) by id.
            self.ids.setdefault(name, t["id"])
            self.sizes[t["id"]] = (t["imagewidth"], t["imageheight"])
            self.types[t["id"]] = t.get("type", t.get("class", ""))

    def gid(self, name_or_id):
        tid = name_or_id if isinstance(name_or_id, int) else self.ids[name_or_id]
        return self.firstgid + tid

    def size(self, name_or_id):
        tid = name_or_id if isinstance(name_or_id, int) else self.ids[name_or_id]
        return self.sizes[tid]


class Map:
    def __init__(self, width, height, tileset, tileset_source):
        self.w, self.h = width, height
        self.ts = tileset
        self.source = tileset_source
        self.layers = {name: [0] * (width * height) for name in ("Back", "Ground", "Water")}
        self.groups = {name: [] for name in ("Props", "Objects", "Front")}
        self.next_id = 1
        self.properties = []

    # --- tiles -----------------------------------------------------------------
    def tile(self, x, y, name, layer="Ground"):
        """The tile whose bottom-left corner is world (x, y)."""
        if not (0 <= x < self.w and 0 <= y < self.h):
            raise ValueError(f"tile {name} at ({x}, {y}) is outside the map")
        row = self.h - 1 - y
        self.layers[layer][row * self.w + x] = 0 if name is None else self.ts.gid(name)

    def get(self, x, y, layer="Ground"):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return 0
        return self.layers[layer][(self.h - 1 - y) * self.w + x]

    # --- objects ---------------------------------------------------------------
    def _add(self, group, obj):
        obj["id"] = self.next_id
        self.next_id += 1
        obj.setdefault("name", "")
        obj.setdefault("type", "")
        obj.setdefault("rotation", 0)
        obj.setdefault("visible", True)
        self.groups[group].append(obj)
        return obj["id"]

    def point(self, type_, x, y, name="", props=None, group="Objects", visible=True):
        """A template instance (or a marker when type_ is "") at world (x, y)."""
        obj = {"point": True, "x": round(x * PX, 2), "y": round((self.h - y) * PX, 2), "width": 0, "height": 0,
               "type": type_, "name": name, "visible": visible}
        p = object_properties(props)
        if p:
            obj["properties"] = p
        return Ref(self._add(group, obj))

    def area(self, type_, x0, y0, x1, y1, name="", props=None):
        """An area (Border, Water, ...) over world x0..x1, y0..y1."""
        obj = {"x": round(x0 * PX, 2), "y": round((self.h - y1) * PX, 2), "width": round((x1 - x0) * PX, 2),
               "height": round((y1 - y0) * PX, 2), "type": type_, "name": name}
        p = object_properties(props)
        if p:
            obj["properties"] = p
        return Ref(self._add("Objects", obj))

    def prop(self, name, x, y, group="Props", flip=False, type_="", obj_name="", props=None):
        """A picture of the tileset standing with its bottom edge's middle at
        world (x, y), drawn as Tiled draws it."""
        w, h = self.ts.size(name)
        gid = self.ts.gid(name) | (0x80000000 if flip else 0)
        obj = {"gid": gid, "x": round(x * PX - w / 2, 2), "y": round((self.h - y) * PX, 2), "width": w,
               "height": h, "type": type_, "name": obj_name}
        p = object_properties(props)
        if p:
            obj["properties"] = p
        return Ref(self._add(group, obj))

    # --- output ----------------------------------------------------------------
    def carrots(self, x0, y, count, step=1.0, rise=0.0):
        for i in range(count):
            self.prop("carrot", x0 + i * step, y + i * rise, group="Objects")

    def heart(self, x, y):
        self.prop("heart", x, y, group="Objects")

    def border(self, y=-0.5):
        """A solid border under the whole map, its top at y: a hero falling
        into any pit dies."""
        self.area("Border", 0, y - 1, self.w, y)

    def save(self, path):
        layer_id = 0

        def tile_layer(name, props, opacity=1):
            nonlocal layer_id
            layer_id += 1
            return {"id": layer_id, "name": name, "type": "tilelayer", "width": self.w, "height": self.h,
                    "x": 0, "y": 0, "opacity": opacity, "visible": True, "data": self.layers[name],
                    "properties": props}

        def object_layer(name, props):
            nonlocal layer_id
            layer_id += 1
            out = {"id": layer_id, "name": name, "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
                   "opacity": 1, "visible": True, "objects": self.groups[name]}
            if props:
                out["properties"] = props
            return out

        layers = [
            object_layer("Props", [{"name": "sortingOrder", "type": "int", "value": -10}]),
            tile_layer("Back", [{"name": "sortingOrder", "type": "int", "value": -5}]),
            tile_layer("Ground", [{"name": "sortingOrder", "type": "int", "value": 0}]),
            object_layer("Objects", None),
            tile_layer("Water", [{"name": "sortingLayer", "type": "string", "value": "Foreground"},
                                 {"name": "sortingOrder", "type": "int", "value": 0}], 0.78),
            object_layer("Front", [{"name": "sortingLayer", "type": "string", "value": "Foreground"},
                                   {"name": "sortingOrder", "type": "int", "value": 1}]),
        ]
        data = {"compressionlevel": -1, "height": self.h, "width": self.w, "infinite": False,
                "nextlayerid": layer_id + 1, "nextobjectid": self.next_id, "orientation": "orthogonal",
                "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": PX, "tilewidth": PX,
                "type": "map", "version": "1.8",
                "tilesets": [{"firstgid": self.ts.firstgid, "source": self.source}], "layers": layers}
        if self.properties:
            data["properties"] = self.properties
        with open(path, "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


class Ref:
    """An object of the map, for object properties; where it stands when the
    builder knows it."""

    def __init__(self, id_, x=None, y=None):
        self.id, self.x, self.y = id_, x, y


def object_properties(props):
    """Tiled's custom properties for a dict of values (a Ref names an object)."""
    out = []
    for name, value in (props or {}).items():
        if isinstance(value, Ref):
            out.append({"name": name, "type": "object", "value": value.id})
        elif isinstance(value, bool):
            out.append({"name": name, "type": "bool", "value": value})
        elif isinstance(value, int):
            out.append({"name": name, "type": "int", "value": value})
        elif isinstance(value, float):
            out.append({"name": name, "type": "float", "value": value})
        else:
            out.append({"name": name, "type": "string", "value": str(value)})
    return out
