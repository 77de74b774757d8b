"""A small scene of the jungle tileset in front of its backdrop, built only
from tiles, decorations and engine-only templates (a camera, the backdrop
and the ambience): assets/levels/stage2/jungle-sample.tmj. Its picture is
docs/art-stage2-scene.png.

Cells are set by column and the height of their bottom edge (world units),
as in the game: y points up from the map's bottom.
"""
W, H = 18, 12


class Layer:
    def __init__(self, ids):
        self.ids = ids
        self.cells = {}

    def put(self, col, y, name):
        self.cells[(col, y)] = self.ids[name]

    def column(self, col, y0, y1, names):
        for i, y in enumerate(range(y0, y1)):
            self.put(col, y, names[i % len(names)])

    def data(self):
        out = []
        for row in range(H):
            y = H - 1 - row
            for col in range(W):
                gid = self.cells.get((col, y))
                out.append(0 if gid is None else gid + 1)
        return out


def ground(ids):
    g = Layer(ids)
    earth = ["jungle-earth", "jungle-earth-2"]
    for c, top in ((0, "jungle-grass-top"), (1, "jungle-grass-top-2"), (2, "jungle-grass-top")):
        g.column(c, 0, 3, earth[c % 2:] + earth)
        g.put(c, 3, top)
    g.column(3, 0, 2, earth)
    g.put(3, 2, "jungle-slope-45-down-foot")
    g.put(3, 3, "jungle-slope-45-down")
    g.column(4, 0, 2, earth)
    g.put(4, 2, "jungle-grass-top-2")
    g.column(5, 0, 2, ["jungle-earth-right"])
    g.put(5, 2, "jungle-grass-right")
    for c in (6, 7, 8):
        g.put(c, 0, earth[c % 2])
    g.column(9, 1, 2, ["jungle-earth-left"])
    g.put(9, 0, "jungle-earth")
    g.put(9, 2, "jungle-grass-left")
    g.column(10, 0, 2, earth)
    g.put(10, 2, "jungle-slope-30-up-foot")
    g.put(10, 3, "jungle-slope-30-up-1")
    g.column(11, 0, 3, earth)
    g.put(11, 3, "jungle-slope-30-up-2")
    for c, top in ((12, "jungle-grass-top"), (13, "jungle-grass-top-2"), (14, "jungle-grass-top")):
        g.column(c, 0, 3, earth[c % 2:] + earth)
        g.put(c, 3, top)
    g.put(13, 4, "jungle-trunk-base")
    g.put(13, 5, "jungle-trunk")
    g.put(13, 6, "jungle-trunk-2")
    g.put(13, 7, "jungle-trunk-top")
    g.put(14, 4, "jungle-boulder")
    g.put(1, 4, "jungle-crate")
    for c, names in ((15, ["jungle-stone", "jungle-stone-2"]), (16, ["jungle-stone-2", "jungle-stone-carved", "jungle-stone"]),
                     (17, ["jungle-stone", "jungle-stone-2"])):
        g.column(c, 0, 6, names)
        g.put(c, 6, "jungle-stone-top")
    g.put(3, 5, "jungle-branch-left")
    g.put(4, 5, "jungle-branch")
    g.put(5, 5, "jungle-branch-2")
    g.put(6, 5, "jungle-branch-right")
    return g


def water(ids):
    w = Layer(ids)
    for c in (6, 7, 8):
        w.put(c, 2, "jungle-water-top")
        w.put(c, 1, "jungle-water")
    return w


def back(ids):
    b = Layer(ids)
    b.put(16, 7, "jungle-stone (back)")
    return b


class Objects:
    def __init__(self, ids, sizes):
        self.ids, self.sizes = ids, sizes
        self.next = 1
        self.items = []

    def tile(self, name, left, bottom, flip=False):
        w, h = self.sizes[name]
        gid = self.ids[name] + 1
        if flip:
            gid |= 0x80000000
        self.items.append({"gid": gid, "x": round(left * 100, 1), "y": round((H - bottom) * 100, 1), "width": w, "height": h,
                           "type": "", "id": self.take(), "name": "", "rotation": 0, "visible": True})

    def point(self, kind, x, y, props=None, name=""):
        o = {"point": True, "x": round(x * 100, 1), "y": round((H - y) * 100, 1), "width": 0, "height": 0, "type": kind,
             "name": name, "id": self.take(), "rotation": 0, "visible": True}
        if props:
            o["properties"] = props
        self.items.append(o)

    def take(self):
        self.next += 1
        return self.next - 1


def build(ids):
    import json
    ts = json.load(open("assets/levels/stage2/jungle.tsj"))
    sizes = {}
    for name, i in ids.items():
        t = ts["tiles"][i]
        sizes[name] = (t["imagewidth"], t["imageheight"])
    counter = [1]
    props = Objects(ids, sizes)
    props.tile("jungle-tree", -0.4, 4)
    props.tile("jungle-banana", 9.6, 3)
    props.tile("jungle-vine-2", 4.15, 3.95)
    props.tile("jungle-roots", 15.1, 6.4)
    props.tile("jungle-fern", 11.9, 4)
    props.tile("jungle-totem", 15.6, 7)
    props.tile("jungle-parrot", 13.2, 8.08)
    props.tile("jungle-sign-jump", 4.1, 3)
    props.tile("jungle-mushrooms", 2.15, 4)
    props.tile("jungle-flower", 14.15, 5)
    props.tile("jungle-bush", 16.2, 7)
    props.tile("jungle-butterfly", 7.6, 5.2)
    props.next = 100
    objs = Objects(ids, sizes)
    objs.next = 200
    objs.point("JungleBackground", 0, 0)
    objs.point("JungleAmbience", 1, 1)
    objs.point("TestCamera", 9, 6, [{"name": "Camera.orthographicSize", "type": "float", "value": 5},
                                    {"name": "Camera.backgroundColor", "type": "string", "value": "#9FD6C8"}])
    front = Objects(ids, sizes)
    front.next = 300
    front.tile("jungle-lilypads", 6.3, 2.82)
    front.tile("jungle-tuft", 0.5, 3.95)
    front.tile("jungle-tuft-2", 12.2, 3.95)
    front.tile("jungle-flowers", 9.5, 2.95)

    g, w, b = ground(ids), water(ids), back(ids)

    def tl(i, name, layer, props_=None, opacity=1):
        d = {"data": layer.data(), "height": H, "id": i, "name": name, "opacity": opacity, "type": "tilelayer",
             "visible": True, "width": W, "x": 0, "y": 0}
        if props_:
            d["properties"] = props_
        return d

    def ol(i, name, o, props_=None):
        d = {"draworder": "topdown", "id": i, "name": name, "objects": o.items, "opacity": 1, "type": "objectgroup",
             "visible": True, "x": 0, "y": 0}
        if props_:
            d["properties"] = props_
        return d

    layers = [
        ol(1, "Props", props, [{"name": "sortingOrder", "type": "int", "value": -10}]),
        tl(2, "Back", b, [{"name": "sortingOrder", "type": "int", "value": -5}]),
        tl(3, "Ground", g, [{"name": "sortingOrder", "type": "int", "value": 0}]),
        ol(4, "Objects", objs),
        tl(5, "Water", w, [{"name": "sortingLayer", "type": "string", "value": "Foreground"}, {"name": "sortingOrder", "type": "int", "value": 0}], 0.78),
        ol(6, "Front", front, [{"name": "sortingLayer", "type": "string", "value": "Foreground"}, {"name": "sortingOrder", "type": "int", "value": 1}]),
    ]
    return {"compressionlevel": -1, "height": H, "infinite": False, "layers": layers, "nextlayerid": 7, "nextobjectid": 400,
            "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": 100,
            "tilesets": [{"firstgid": 1, "source": "jungle.tsj"}], "tilewidth": 100, "type": "map", "version": "1.8", "width": W}
