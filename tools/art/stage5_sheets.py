"""Pictures of the stage-5 art for docs/art-stage5.md, drawn by the engine:

- assets/levels/stage5/manor-sheet.tmj: the manor's tiles and props in use in
  front of the ManorBackground (docs/art-stage5-manor.png);
- assets/levels/stage5/throne-sheet.tmj: the throne hall dressed for the
  final fight (docs/art-stage5-throne.png);
- assets/scenes/Stage5Sheet.json: every sprite of the fight and the reunion,
  animated by its controller (docs/art-stage5.png).

python3 tools/art/stage5_sheets.py writes the three files; then

    ./build/lopkin --headless --scene-file assets/levels/stage5/manor-sheet.tmj --frames 2 --screenshot docs/art-stage5-manor.png
    ./build/lopkin --headless --scene-file assets/levels/stage5/throne-sheet.tmj --frames 2 --screenshot docs/art-stage5-throne.png
    ./build/lopkin --headless --scene Stage5Sheet --frames 20 --screenshot docs/art-stage5.png

Neither map is a level of the game: they hold decorations, the backdrop and a
camera, nothing to play.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LEVELS = os.path.join(ROOT, "assets", "levels", "stage5")


def tileset():
    with open(os.path.join(LEVELS, "manor.tsj")) as f:
        ts = json.load(f)
    gid = {}
    size = {}
    for t in ts["tiles"]:
        name = os.path.splitext(os.path.basename(t["image"]))[0]
        gid.setdefault(name, t["id"] + 1)
        size[name] = (t["imagewidth"], t["imageheight"])
    return gid, size


def tmj(width, height, rows_back, rows_ground, rows_water, objects, props, front, camera, ortho, legend):
    gid, size = tileset()

    def layer_data(rows):
        data = []
        assert len(rows) == height, (len(rows), height)
        for r in rows:
            assert len(r) == width, (r, len(r), width)
            for ch in r:
                data.append(0 if ch in ". " else gid[legend[ch]])
        return data

    nid = [1]

    def oid():
        nid[0] += 1
        return nid[0] - 1

    def tile_obj(name, x, y, anchor="bottom", flip=False):
        """A decoration whose bottom (or top) middle is at world (x, y): Tiled
        tile objects are placed by their bottom-left corner."""
        w, h = size[name]
        if anchor == "top":
            y -= h / 100
        g = gid[name] | (0x80000000 if flip else 0)
        return {"gid": g, "x": round(x * 100 - w / 2, 1), "y": round((height - y) * 100, 1), "width": w, "height": h,
                "type": "", "id": oid(), "name": "", "rotation": 0, "visible": True}

    def point(kind, x, y, props_=None, name=""):
        o = {"point": True, "x": x * 100, "y": (height - y) * 100, "width": 0, "height": 0, "type": kind, "name": name,
             "id": oid(), "rotation": 0, "visible": True}
        if props_:
            o["properties"] = props_
        return o

    def objlayer(lid, name, objs, extra=None):
        layer = {"draworder": "topdown", "id": lid, "name": name, "objects": objs, "opacity": 1, "type": "objectgroup",
                 "visible": True, "x": 0, "y": 0}
        if extra:
            layer["properties"] = extra
        return layer

    def tilelayer(lid, name, rows, extra, opacity=1):
        return {"data": layer_data(rows), "height": height, "id": lid, "name": name, "opacity": opacity, "type": "tilelayer",
                "visible": True, "width": width, "x": 0, "y": 0, "properties": extra}

    cam = point("LevelCamera", camera[0], camera[1], [
        {"name": "Camera.orthographicSize", "type": "float", "value": ortho},
        {"name": "Camera.boundsMax", "type": "string", "value": f"{width}, {height}"},
        {"name": "Camera.backgroundColor", "type": "string", "value": "#2A2448"}], name="Main Camera")
    bg = point("ManorBackground", 0, 0)
    layers = [
        objlayer(1, "Props", [tile_obj(*p) for p in props], [{"name": "sortingOrder", "type": "int", "value": -10}]),
        tilelayer(2, "Back", rows_back, [{"name": "sortingOrder", "type": "int", "value": -5}]),
        tilelayer(3, "Ground", rows_ground, [{"name": "sortingOrder", "type": "int", "value": 0}]),
        objlayer(4, "Objects", [cam, bg] + [tile_obj(*o) for o in objects]),
        tilelayer(5, "Water", rows_water, [{"name": "sortingLayer", "type": "string", "value": "Foreground"},
                                           {"name": "sortingOrder", "type": "int", "value": 0}], opacity=0.85),
        objlayer(6, "Front", [tile_obj(*o) for o in front], [{"name": "sortingLayer", "type": "string", "value": "Foreground"},
                                                          {"name": "sortingOrder", "type": "int", "value": 1}]),
    ]
    return {"compressionlevel": -1, "height": height, "infinite": False, "layers": layers, "nextlayerid": 7,
            "nextobjectid": nid[0], "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2",
            "tileheight": 100, "tilesets": [{"firstgid": 1, "source": "manor.tsj"}], "tilewidth": 100, "type": "map",
            "version": "1.8", "width": width}


LEGEND = {
    "c": "manor-check", "C": "manor-check-2", "<": "manor-check-left", ">": "manor-check-right",
    "w": "manor-wood", "W": "manor-wood-2", "[": "manor-wood-left", "]": "manor-wood-right",
    "r": "manor-carpet", "R": "manor-carpet-2", "{": "manor-carpet-left", "}": "manor-carpet-right",
    "s": "manor-stone", "S": "manor-stone-2", "(": "manor-stone-left", ")": "manor-stone-right",
    "/": "manor-slope-45-up", "\\": "manor-slope-45-down", "1": "manor-slope-30-up-1", "2": "manor-slope-30-up-2",
    "3": "manor-slope-30-down-1", "4": "manor-slope-30-down-2", "f": "manor-slope-45-up-foot", "g": "manor-slope-45-down-foot",
    "h": "manor-slope-30-up-foot", "j": "manor-slope-30-down-foot",
    "b": "manor-brick", "B": "manor-brick-2", "t": "manor-brick-top", "a": "manor-brick-arch", "A": "manor-archway",
    "p": "manor-panel", "P": "manor-panel-2", "q": "manor-panel-top", "k": "manor-block", "K": "manor-cabinet",
    "l": "manor-shelf-left", "m": "manor-shelf", "n": "manor-shelf-right",
    "x": "manor-balcony-left", "y": "manor-balcony", "z": "manor-balcony-right",
    "~": "manor-water-top", "o": "manor-water",
    "u": "manor-pillar-base", "i": "manor-pillar", "e": "manor-pillar-top",
}


def manor_sheet():
    """A corner of the manor: a carpeted hall with a window, a 45° step up to a
    parquet landing, a 30° run down, the moat under a balcony, a brick tower
    on an arch beside panelling, shelves and furniture."""
    w, h = 22, 12
    ground = [
        "......................",
        "......................",
        "......................",
        "......................",
        "...................tq.",
        ".............xyyyz.bp.",
        "...................BP.",
        "..........lmn......bp.",
        "...../wWww34.......apK",
        "{rRrrfsssssjr}....{rRr",
        "sSsssSssssSss)....(sSs",
        "ssSssssSssssS)....(ssS",
    ]
    water = ["." * w for _ in range(h)]
    water[10] = "." * 14 + "~~~~" + "." * 4
    water[11] = "." * 14 + "oooo" + "." * 4
    back = ["." * w for _ in range(h)]
    back[8] = "." * 19 + "A" + ".."
    props = [("manor-candelabra-1", 0.7, 3), ("manor-window", 2.6, 4.2), ("manor-drape-left", 1.65, 7.1, "top"),
             ("manor-drape-right", 3.55, 7.1, "top"), ("manor-vase", 4.4, 3), ("manor-bookcase", 7.0, 4), ("manor-clock", 9.0, 4),
             ("manor-portrait-vantor", 8.0, 7.0), ("manor-candelabra-1", 11.2, 8), ("manor-sconce-1", 5.6, 5.2),
             ("manor-armour", 12.6, 3), ("manor-portrait-hill", 15.5, 8.3), ("manor-chandelier-1", 15.5, 12, "top"),
             ("manor-sign-jump", 18.45, 3)]
    return tmj(w, h, back, ground, water, [], props, [], (11.0, 6.0), 6.0, LEGEND)


def throne_sheet():
    """The throne hall, dressed for the fight: pillars, banners, the throne,
    his two spots, the chest, a punch coming in from the left."""
    w, h = 20, 11
    ground = ["." * w for _ in range(h)]
    ground[8] = "rRrRrRrRrRrRrRrRrRrR"
    ground[9] = "sSssSsssSsssSsssSsss"
    ground[10] = "ssSssSssssSssSsssSss"
    back = ["." * w for _ in range(h)]
    for col in (1, 6, 13, 18):
        for row in range(1, 8):
            r = list(back[row])
            r[col] = "e" if row == 1 else ("u" if row == 7 else "i")
            back[row] = "".join(r)
    props = [("throne-chair", 10, 3), ("throne-banner", 4, 9.6, "top"), ("throne-banner", 16, 9.6, "top"),
             ("manor-chandelier-1", 10, 11, "top"), ("manor-candelabra-1", 7.6, 3), ("manor-candelabra-1", 12.4, 3)]
    props += [("throne-pelmet", 1 + 2 * i, 11, "top") for i in range(10)]
    objects = [("throne-spot", 4, 2.8), ("throne-spot", 16, 2.8)]
    return tmj(w, h, back, ground, ["." * w for _ in range(h)], objects, props, [], (10.0, 5.5), 5.5, LEGEND), [
        # Sprites that are not tiles, placed as plain objects by the scene below.
    ]


def sprite_obj(name, sprite, x, y, scale=1.0, order=10, controller=None, flip=False, **extra):
    r = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order, "sortingLayer": "Default"}
    r.update(extra)
    comps = [r]
    if controller:
        comps.append({"type": "Animator", "controller": controller})
    return {"name": name, "position": [round(x, 3), round(y, 3)], "scale": [-scale if flip else scale, scale], "components": comps}


def strip(name, sprite, x0, y0, w, h, order, **extra):
    """A tiled sprite covering x0..x0+w, y0..y0+h (centre-pivoted sprites tile
    round their position)."""
    return sprite_obj(name, sprite, x0 + w / 2, y0 + h / 2, order=order, drawSize=[w, h], tiled=True, **extra)


def stage5_scene():
    """Every sprite of the fight and the reunion at 100 pixels a unit (a
    1280 x 720 picture), the animated ones with their controllers."""
    objs = [{"name": "Main Camera", "position": [0, 0], "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": "#43376A"}]}]
    objs.append(strip("Wall", "manor-brick", -6.4, -3.6, 12.8, 7.2, 0, color=[0.55, 0.5, 0.7, 1]))
    rows = (-3.3, -1.0, 1.4)
    for i, y in enumerate(rows):
        objs.append(strip(f"Shelf {i + 1}", "manor-shelf", -6.4, y - 1.0, 12.8, 1.0, 1))
    # Vantor: appearing, out, laughing, hurt, beaten (0.55 of his size).
    frames = ["Vantor_1", "Vantor_2", "Vantor_3", "vantor-laugh-1", "vantor-laugh-2", "vantor-hurt-1", "vantor-hurt-2",
              "vantor-defeat-1", "vantor-defeat-2", "vantor-defeat-3", "vantor-defeat-5"]
    for i, f in enumerate(frames):
        objs.append(sprite_obj(f, f, -5.9 + i * 1.18, rows[0], scale=0.55))
    # The punch from the left: its arm, the glove, the blow; the warning; the chest and the coin.
    y = rows[1]
    objs.append(strip("Punch arm", "punch-arm", -6.4, y + 0.55, 0.9, 0.4, 9))
    objs.append(sprite_obj("Punch", "punch-glove", -5.5, y + 0.75, controller="Punch"))
    objs.append(sprite_obj("Punch hit", "punch-glove-hit-1", -3.5, y + 0.75))
    objs.append(sprite_obj("Warning", "punch-warning", -1.0, y + 0.75, controller="PunchWarning"))
    for i, f in enumerate(("chest-shut", "chest-rattle", "chest-ajar", "chest-open")):
        objs.append(sprite_obj(f, f, -0.1 + i * 1.35, y + 0.54))
    objs.append(sprite_obj("Chest", "chest-shut", 5.6, y + 0.54, controller="CoinChest"))
    # Coins in the air over the chests.
    y = rows[1] + 1.75
    for i in range(6):
        objs.append(sprite_obj(f"coin {i + 1}", f"coin-spin-{i + 1}", -0.2 + i * 0.55, y))
    objs.append(sprite_obj("Coin", "coin-spin-1", 3.4, y, controller="Coin"))
    for i in range(3):
        objs.append(sprite_obj(f"coin pop {i + 1}", f"coin-pop-{i + 1}", 4.1 + i * 0.55, y))
    # The reunion: the rabbit and Lulie face to face, hearts over them; Lulie's cheer; the victory curtain.
    y = rows[2]
    objs.append(sprite_obj("Lopkin", "lopkin-idle-1", -5.6, y + 0.585 * 1.2, scale=1.2, controller="Lopkin"))
    objs.append(sprite_obj("Lulie", "lulie-cheer-1", -4.5, y, scale=1.2, controller="LulieCheer", flip=True))
    objs.append(sprite_obj("Hearts", "reunion-hearts-1", -5.05, y + 0.9, controller="ReunionHearts"))
    for i in range(4):
        objs.append(sprite_obj(f"Lulie cheer {i + 1}", f"lulie-cheer-{i + 1}", -3.1 + i * 1.2, y))
    objs.append(strip("Curtain", "throne-curtain", 1.9, y + 0.6, 4.5, 1.65, 5))
    objs.append(sprite_obj("Curtain hem", "throne-curtain-hem", 1.9, y, order=6, drawSize=[4.5, 0.6], tiled=True))
    objs.append(sprite_obj("Spot", "throne-spot-lit", 5.8, y, order=2))
    objs.append(sprite_obj("Vantor out", "Vantor_3", 5.8, y, scale=0.75))
    return {"name": "Stage5Sheet", "objects": objs}


def main():
    m = manor_sheet()
    with open(os.path.join(LEVELS, "manor-sheet.tmj"), "w") as f:
        json.dump(m, f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "scenes", "Stage5Sheet.json"), "w") as f:
        json.dump(stage5_scene(), f, indent=1)
        f.write("\n")
    t, _ = throne_sheet()
    with open(os.path.join(LEVELS, "throne-sheet.tmj"), "w") as f:
        json.dump(t, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
