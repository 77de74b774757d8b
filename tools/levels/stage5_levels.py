#!/usr/bin/env python3
"""Writes the manor's levels, assets/levels/stage5/5-1.tmj to 5-3.tmj.

    python3 tools/levels/stage5_levels.py            # from the repository root

The maps are ordinary Tiled maps: open them in Tiled to look or to try a
change, then carry the change over here (this script is their source).
docs/levels.md, section "Stage 5", tells what each level holds.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from manor import Manor  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
STAGE = os.path.join(ROOT, "assets", "levels", "stage5")
TILESET = os.path.join(STAGE, "manor.tsj")


# --- 5-3: the throne hall ---------------------------------------------------------

THRONE_W, THRONE_H = 24, 9
THRONE_FLOOR = 2
THRONE_VIEW = 4.5  # the camera's half height: the hall is seen closer than the levels
SPOT_OFFSET = 3.5  # his two spots, either side of the middle


def level_5_3():
    """The throne hall: one floor between screen-edge walls, his two spots
    either side of the throne, the coin chest before it, the punches coming
    in from the edges, and the curtain of the victory under the pelmet."""
    m = Manor(THRONE_W, THRONE_H, TILESET, 5, 3)
    floor = THRONE_FLOOR
    mid = THRONE_W / 2
    m.run(0, THRONE_W, floor)
    m.paint_floor()
    m.pillars([2, 6, 17, 21], floor, THRONE_H - 1)

    # The camera stands still in the middle of the hall.
    m.kit(mid - 2, floor, theme="finalboss", camera=(mid, THRONE_VIEW, mid, THRONE_VIEW), size=THRONE_VIEW)

    # The hall: the throne between two candelabras, banners with his hat,
    # a chandelier, the valance along the top.
    m.prop("throne-chair", mid, floor)
    m.prop("manor-candelabra-1", mid - 2.3, floor)
    m.prop("manor-candelabra-1", mid + 2.3, floor)
    m.prop("throne-banner", mid - 4.6, floor + 3.2)
    m.prop("throne-banner", mid + 4.6, floor + 3.2)
    m.prop("manor-window", mid - 8.6, floor + 2.4)
    m.prop("manor-window", mid + 8.6, floor + 2.4)
    m.prop("manor-chandelier-1", mid, THRONE_H - 2.35)
    for i in range(THRONE_W // 2):
        m.prop("throne-pelmet", 1 + 2 * i, THRONE_H - 0.9)

    # His spots: the gold rings on the floor.
    spots = []
    for side, x in (("Left", mid - SPOT_OFFSET), ("Right", mid + SPOT_OFFSET)):
        m.prop("throne-spot", x, floor - 0.2)
        spots.append(m.point("", x, floor, name=f"Spot {side}"))
    m.point("Vantor", mid + SPOT_OFFSET, floor, props={"pos[0]": spots[0], "pos[1]": spots[1]})
    m.point("PunchController", mid, floor)
    # The walls stand at the height the punches come in at.
    m.point("VantorWalls", mid, floor + 0.45)
    m.point("CoinChest", mid, floor + 0.54)
    m.point("VantorVictory", mid, THRONE_VIEW)
    m.border(-0.5)
    return m


def main():
    level_5_3().save(os.path.join(STAGE, "5-3.tmj"))


if __name__ == "__main__":
    main()
