#!/usr/bin/env python3
"""Writes the night forest's levels, assets/levels/stage4/4-1.tmj to 4-4.tmj.

    python3 tools/levels/stage4_levels.py            # from the repository root

The maps are ordinary Tiled maps: open them in Tiled to look or to try a
change, then carry the change over here (this script is their source).
docs/levels.md, section "Stage 4", tells what each level teaches.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forest import GROUND, Forest  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
STAGE = os.path.join(ROOT, "assets", "levels", "stage4")
TILESET = os.path.join(STAGE, "forest.tsj")
H = 14


def scenery(m, xs, kinds=("forest-bush", "forest-mushrooms", "forest-stump", "forest-mushrooms-amber", "forest-fern")):
    """Bushes, mushrooms and stumps behind the action, one at each x."""
    for i, x in enumerate(xs):
        name = kinds[i % len(kinds)]
        m.prop(name, x, m.heights[int(x)], group="Front" if name == "forest-fern" else "Props")


def lanterns(m, xs):
    for x in xs:
        m.prop("forest-lantern", x, m.heights[int(x)])


# --- 4-4: the wolf ---------------------------------------------------------------------

def level_4_4():
    """The wolf's clearing: a floor over two bottomless drops, a rock ledge high
    on each side with two hiding places, the moonbeam sweeping above."""
    m = Forest(24, H, TILESET, 4, 4)
    floor = GROUND
    m.run(3, 21, floor)
    m.paint_ground()
    ledge = floor + 4
    m.rocks(3, 7, ledge - 1, ledge)
    m.rocks(17, 21, ledge - 1, ledge)

    music = m.point("LevelMusic", 12, floor, name="Fight music")
    m.kit(12, floor, music=music)
    m.border(-8)  # far below the drops: the wolf falls past y -5 before he meets it

    beam_y = floor + 8
    column = m.point("MoonBeam", 20, beam_y, name="Moonbeam")
    left = m.point("", 4, beam_y, name="Beam left")
    mid = m.point("", 12, beam_y, name="Beam middle")
    right = m.point("", 20, beam_y, name="Beam right")
    spots = [(4.1, "wolf-hide-bush"), (6.1, "wolf-hide-log-2"), (17.9, "wolf-hide-log"), (19.9, "wolf-hide-bush-2")]
    refs = []
    for i, (x, picture) in enumerate(spots):
        refs.append(m.point("", x, ledge + 0.4, name=f"Hiding spot {i}"))
        m.prop(picture, x, ledge, group="Front")
    key = m.point("BossKey", 12, floor + 1.5, name="Boss key", visible=False)
    props = {"column": column, "columnLeft": left, "columnMid": mid, "columnRight": right, "key": key,
             "soundManager": music}
    props.update({f"pos[{i}]": r for i, r in enumerate(refs)})
    m.point("Wolf", 18.9, ledge + 0.4, name="Wolf", props=props)

    m.prop("forest-oak", 1.2, floor + 0.2, group="Props")
    lanterns(m, [8.6, 15.4])
    scenery(m, [10, 14.5], kinds=("forest-mushrooms", "forest-mushrooms-amber"))
    m.heart(9.5, floor + 0.3)
    m.carrots(11, floor + 2.4, 3)
    return m


LEVELS = {"4-4": level_4_4}


def main():
    for name, build in LEVELS.items():
        path = os.path.join(STAGE, name + ".tmj")
        build().save(path)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
