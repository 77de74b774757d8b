"""The picture sheet of stage 1's traps, sea enemies, keys, captain and
ship: python3 tools/art/stage1_sheet.py writes assets/scenes/Stage1Sheet.json,
a scene of engine components only. Draw it with

    ./build/lopkin --headless --scene Stage1Sheet --frames 20 --screenshot docs/art-stage1.png

Left, under water: the sea's enemies among the cave's plants. Middle: the
traps under a cave roof, the keys on a pier and the key door. Right: the
captain on his deck with his crew, mast and ledges.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from kit import ROOT  # noqa: E402

G = -4.46            # the top of the ground row
SHELF = -0.9         # the top of the pier in the middle
ROOF = 4.4           # the underside of the cave roof
OBJECTS = []


def obj(name, pos, sprite=None, order=5, layer="Default", scale=None, animator=None, **r):
    o = {"name": name, "position": [round(pos[0], 3), round(pos[1], 3)]}
    if scale is not None:
        o["scale"] = [scale, abs(scale)] if isinstance(scale, (int, float)) else scale
    comps = []
    if sprite is not None:
        c = {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "sortingOrder": order}
        c.update(r)
        comps.append(c)
    if animator:
        comps.append({"type": "Animator", "controller": animator})
    o["components"] = comps
    OBJECTS.append(o)


def tiles(name, sprite, x0, x1, top, rows=1, rise=0.0, order=0, layer="Default", **r):
    """Tiles of one picture from x0 to x1, `rows` cells deep under `top`
    (a picture that rises above its cell adds `rise`)."""
    h = rows + rise
    obj(name, ((x0 + x1) / 2, top - rows + h / 2), sprite, order, layer, drawSize=[x1 - x0, h], tiled=True, **r)


def main():
    OBJECTS.append({"name": "Main Camera", "position": [0, 0],
                    "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#6E5F93"}]})
    OBJECTS.append({"prefab": "CoastDuskBackground", "name": "Backdrop", "position": [0, -2.6]})

    # ---- left: under water
    tiles("Cave floor", "cove-rock-top", -9.6, -3.6, G, 1, 0.12)
    tiles("Cave floor fill", "cove-rock", -9.6, -3.6, G - 1, 1)
    # The water behind the swimmers here, so they show at full colour (a
    # level draws it see-through in front of them).
    tiles("Water surface", "cove-water-top", -9.6, -3.6, 0.3, 1, order=-6)
    tiles("Water", "cove-water", -9.6, -3.6, -0.7, 4, order=-6)
    obj("Kelp", (-9.2, G), "cove-kelp-1-1", -3, animator="Kelp1")
    obj("Kelp 2", (-4.1, G), "cove-kelp-2-1", -3, animator="Kelp2")
    obj("Coral", (-6.3, G), "cove-coral", -2)
    obj("Urchin", (-7.9, G + 0.3), "urchin-1", 5, animator="Urchin")
    obj("Piranha", (-8.1, -2.3), "piranha-swim-1", 5, animator="Piranha")
    obj("Piranha fast", (-5.6, -3.0), "piranha-fast-1", 5)
    obj("Jellyfish", (-7.1, -0.9), "jellyfish-rise-1", 5, animator="Jellyfish")
    obj("Jellyfish sinking", (-4.9, -1.2), "jellyfish-fall-1", 5)
    obj("Bubble", (-6.3, -2.0), "bubble", 6)
    obj("Bubble popping", (-4.4, -2.7), "bubble-pop", 6)
    # A rock shelf above the water with the cave's roof pieces.
    tiles("Shelf", "cove-rock-top", -9.6, -6.6, 2.2, 1, 0.12)
    obj("Shelf end", (-6.1, 2.2 - 0.5 + 0.06), "cove-rock-right", 0)
    obj("Rocks", (-8.4, 2.2), "cove-rocks", 8, "Foreground")
    obj("Stalactite", (-4.6, ROOF), "cove-stalactite", -1)

    # ---- middle: the traps under a cave roof, keys on a pier, the doors
    tiles("Roof", "cove-ceiling", -9.6, 3.4, ROOF + 1, 1)
    tiles("Floor", "coast-sand-top", -3.6, 3.4, G, 1, 0.12)
    tiles("Floor fill", "coast-earth", -3.6, 3.4, G - 1, 1)
    obj("Key door shut", (-2.55, G), "key-door-shut", -1)
    obj("Key door open", (-0.45, G), "key-door-open", -1)
    obj("Cannon", (1.45, G + 0.5), "cannon", 4)
    obj("Cannon flash", (2.2, G + 0.54 + 0.14), "cannon-flash-1", 5)
    obj("Money bag", (2.95, G + 0.95), "money-bag-1", 5, animator="MoneyBag")
    tiles("Pier", "coast-pier", -3.6, 3.4, SHELF, 1, order=1)
    for x in (-3.3, 0.5, 3.1):
        tiles(f"Pier post {x}", "coast-pier-post", x - 0.5, x + 0.5, SHELF, 1, order=-1)
    obj("Key", (-3.0, SHELF + 0.42), "key-1", 5, animator="Key")
    obj("Key flying", (-2.35, SHELF + 0.62), "key-throw-air", 5)
    obj("Key landed", (-1.75, SHELF + 0.3), "key-throw-ground", 5)
    obj("Big key", (-0.45, SHELF + 0.95), "big-key-1", 5, animator="BigKey")
    obj("Barrel", (1.0, SHELF + 0.37), "barrel-roll-1", 5, animator="Barrel")
    obj("Anvil", (2.0, SHELF + 0.31), "anvil", 5)
    obj("Balloon", (2.85, SHELF + 1.25), "balloon-1", 5, animator="Baloon")
    obj("Stalactite trap", (-3.0, ROOF - 0.59), "spike-trap", 4)
    obj("Stalactite trap shaking", (-2.0, ROOF - 0.59), "spike-trap-shake-1", 4, animator="SpikeTrap")
    obj("Crusher", (-0.75, ROOF - 0.9), "trap-crusher", 4)
    obj("Crusher chain", (-0.75, ROOF - 0.35), "spike-ball-chain", 3, drawSize=[0.24, 0.35], tiled=True)
    obj("Spiked ball", (0.6, 2.1), "spike-ball", 4)
    obj("Spiked ball chain", (0.6, 2.1 + 0.4), "spike-ball-chain", 3, drawSize=[0.24, ROOF - 2.5], tiled=True)
    obj("Chandelier", (2.3, ROOF - 0.95), "chandelier-1", 4, animator="Chandelier")

    # ---- right: the captain's ship
    tiles("Deck", "ship-deck", 3.4, 9.6, G, 1)
    tiles("Hull", "ship-hull-porthole", 3.4, 9.6, G - 1, 1)
    tiles("Rail", "ship-rail", 3.4, 9.6, G + 1, 1, order=-5)
    tiles("Mast", "ship-mast", 6.1, 7.1, 5.4, 10, order=-6)
    obj("Sail", (6.6, 4.2), "ship-sail", -7, scale=0.7)
    obj("Flag", (6.85, 4.7), "ship-flag-1", -7, scale=0.7, animator="ShipFlag")
    obj("Lantern", (8.9, 2.6), "ship-lantern", 2)
    tiles("Crow's ledge", "ship-plank", 8.0, 9.6, 2.6, 1, order=1)
    obj("Captain", (4.9, G + 0.93), "captain-laugh-1", 10)
    obj("Lopkin", (3.9, G + 0.585), "lopkin-idle-1", 10)
    obj("Pirate", (8.75, G + 0.5), "pirate-walk-1", 9, animator="Pirate")
    obj("Wheel", (7.5, G), "ship-wheel", -2)
    obj("Ledge", (7.9, -0.95), "ship-ledge", 1)
    obj("Captain dizzy", (7.9, -0.73 + 0.93), "captain-dizzy-1", 10)
    obj("Captain falling", (4.6, 1.9), "captain-death-3", 10, scale=0.8)

    scene = {"name": "Stage1Sheet", "objects": OBJECTS}
    with open(os.path.join(ROOT, "assets", "scenes", "Stage1Sheet.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
