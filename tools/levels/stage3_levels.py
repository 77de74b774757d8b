"""Stage 3's levels: the town (3-1, 3-2, 3-3) and the skate park (3-4).

    python3 tools/levels/stage3_levels.py          # writes every level
    python3 tools/levels/stage3_levels.py 3-4      # one of them

Each level is a function that paints the map and places its objects; the
comments say what the player meets, left to right.
"""
import sys

from town_map import (AWNING, AWNING_GREEN, BALCONY, BRIDGE, Level)

# The half-pipe, 15 cells wide, as the art draws it (rows top to bottom).
ARENA_ROWS = [
    "LDl.........rDR",
    "PPv.........VPP",
    "PPPb......./PPP",
    "PPPPb...../PPPP",
    "PPPPf_-_-_nPPPP",
]
ARENA_TILES = {
    "L": "skate-deck-left", "D": "skate-deck", "R": "skate-deck-right", "l": "skate-coping-left",
    "r": "skate-coping-right", "v": "skate-vert-left", "V": "skate-vert-right", "P": "skate-panel",
    "b": "skate-bank-down", "/": "skate-bank-up", "f": "skate-bank-down-foot", "n": "skate-bank-up-foot",
    "_": "skate-floor", "-": "skate-floor-2",
}
# The skater's ten track points from the half-pipe's bottom-left corner:
# 0.7 off every surface, where his wheels are.
TRACK = [(9.61, 1.7), (11.3, 3.29), (11.3, 5.7), (11.25, 3.24), (9.71, 1.7),
         (5.39, 1.7), (3.7, 3.29), (3.7, 5.7), (3.75, 3.24), (5.29, 1.7)]


def level_3_4():
    """The skate park: the skater's half-pipe in the middle of a town square."""
    ox, oy = 2, 1  # the half-pipe's bottom-left corner in the map
    L = Level("3-4", 19, 10, skatepark=True)
    for row, line in enumerate(ARENA_ROWS):
        y = oy + len(ARENA_ROWS) - 1 - row
        for i, ch in enumerate(line):
            if ch in ARENA_TILES:
                L.tile(ox + i, y, ARENA_TILES[ch])
    # Concrete under the floor, panels under the decks.
    for i in range(15):
        L.tile(ox + i, 0, "skate-fill" if 4 <= i <= 10 else "skate-panel")
    # Houses close the square on both sides.
    L.house(0, ox, 9)
    L.house(ox + 15, 19, 9)

    L.point(0, oy, "TownBackground")
    L.point(ox + 6.2, oy + 1, "LevelKit", **{
        "Main Camera/Camera.boundsMax": "19, 10",
        "LevelScaffold/SoundManager/Theme/AudioSource.clip": "boss",
        "PlayerManager/SaveManager.stageNo": 3,
        "PlayerManager/SaveManager.levelNo": 4,
    })
    points = [L.point(ox + x, oy + y, name=f"Track {i}") for i, (x, y) in enumerate(TRACK)]
    key = L.point(ox + 7.5, oy + 1.6, "BossKey", name="BossKey", visible=False)
    props = {f"pos[{i}]": p for i, p in enumerate(points)}
    props.update({f"move[{i}]": False for i in range(10)})
    props.update({"key": key})
    L.point(ox + TRACK[0][0], oy + TRACK[0][1], "Skater", name="Skater", **props)

    # The park's furniture: floodlights and rails on the decks, a cone on the
    # floor, and arrows painted on the ramps along his way round.
    for x in (0.4, 14.6):
        L.prop("skate-floodlight", ox + x, oy + 5)
    for x in (1.2, 13.8):
        L.prop("skate-rail", ox + x, oy + 5)
    L.prop("skate-graffiti", ox + 13.6, oy + 2.6, layer="front")
    L.prop("skate-graffiti", ox + 1.4, oy + 2.6, layer="front", flip=True)
    for x in (1.6, 13.4):
        L.prop("skate-fence", ox + x, oy + 5.0)
    L.write()


LEVELS = {"3-4": level_3_4}

if __name__ == "__main__":
    for name in sys.argv[1:] or LEVELS:
        LEVELS[name]()
        print("wrote", name)
