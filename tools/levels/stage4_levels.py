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


# Keys 4 and 5 of the five lie off the way in 4-1 and 4-2, and the locked
# door stands beside the way near the start of 4-3 (docs/levels.md, the key
# plan).
KEY_LEVELS = (1, 2)


def way_out(m, x, y):
    """The exit: one that keeps the keys in a level with a key."""
    m.point("KeyExit" if m.level in KEY_LEVELS else "Exit", x, y)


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
    on each side with two hiding places, a low branch to drop on him from,
    and the moonbeam sweeping above: only light, it shows where he is coming."""
    m = Forest(24, H, TILESET, 4, 4)
    floor = GROUND
    m.run(3, 21, floor)
    m.paint_ground()
    ledge = floor + 4
    m.rocks(3, 7, ledge - 1, ledge)
    m.rocks(17, 21, ledge - 1, ledge)
    # A low branch he runs under: wait on it and drop on him as he passes. It
    # stops 3 short of the ledges, out of a jump's reach.
    m.branch(10, 14, floor + 2, leaves=(11,))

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
    key = m.point("BossKey", 8.4, floor + 1.5, name="Boss key", visible=False)  # clear of ledge and branch
    props = {"column": column, "columnLeft": left, "columnMid": mid, "columnRight": right, "key": key,
             "soundManager": music}
    props.update({f"pos[{i}]": r for i, r in enumerate(refs)})
    m.point("Wolf", 18.9, ledge + 0.4, name="Wolf", props=props)

    lanterns(m, [8.6, 15.4])
    scenery(m, [10, 14.5], kinds=("forest-mushrooms", "forest-mushrooms-amber"))
    m.heart(9.5, floor + 0.3)
    m.carrots(10.5, floor + 2.5, 4)
    return m


def level_4_1():
    """The moonlit wood. Teaches the waiting bats (one that flies off, then one
    that comes at you), then the owl, then both together; hills, a pond,
    branches and a raised wood with the switch ball up a climb."""
    m = Forest(200, H, TILESET, 4, 1)
    g = GROUND
    m.run(0, 130, g)
    m.run(132, 200, g)  # a pit at 130..132
    m.rocks(16, 18, g, g + 1)
    end = m.hill(46, g + 3, 6)  # 46..58
    m.pond(60, 66, g - 2)
    m.trunk(98, g, g + 2, width=2)
    x = 152
    m.slope(152, g + 1, "up")
    m.slope(153, g + 2, "up")
    m.run(154, 171, g + 2)
    m.slope(171, g + 2, "down")
    m.slope(172, g + 1, "down")
    m.ruin(183, 185, g, g + 2)
    m.paint_ground()
    # the rock step is its own ground
    m.heights[16] = m.heights[17] = g + 1

    m.kit(3, g)
    m.border()

    # A: the way in
    m.prop("forest-oak", 1.3, g)
    lanterns(m, [5.5, 27, 44, 68, 90, 118, 150, 178])
    m.point("Fireflies", 11, g + 2.2)
    scenery(m, [9, 13, 21, 36, 67, 72, 86, 108, 126, 141, 158, 175, 190])
    m.carrots(7, g + 0.5, 5)
    m.carrots(16.5, g + 1.6, 2)

    # B: a bat that drops and flies off ahead, then one that comes at you
    m.branch(29, 35, g + 3, leaves=(31, 33))
    m.bat(31.5, g + 3, name="First bat")
    m.carrots(26, g + 0.5, 3)
    m.branch(38, 44, g + 3, leaves=(40,))
    m.bat(41.5, g + 3, left=True, name="Bat coming back")

    # C: over the hill, through the pond
    m.carrots(49.5, g + 3.5, 5)
    m.carrots(61, g - 0.6, 4)

    # D: an owl on its own
    m.branch(76, 81, g + 3, leaves=(78,))
    m.owl(78.5, g + 3, name="First owl")
    m.carrots(70, g + 0.5, 4)
    m.point("Fireflies", 83, g + 2.5)

    # E: a trunk to climb, branches up to a high row of carrots, a heart
    m.carrots(95, g + 0.5, 2)
    m.carrots(98.5, g + 2.5, 2)
    m.branch(104, 109, g + 2)
    m.branch(108, 113, g + 4, leaves=(111,))
    m.carrots(109.5, g + 4.6, 3)
    m.point("Key", 112.4, g + 4.6, name="Key")
    m.heart(115, g)

    # F: bats and an owl together, and a pit
    m.branch(122, 128, g + 3, leaves=(124,))
    m.bat(125, g + 3, left=True)
    m.carrots(129.8, g + 1.8, 3, step=0.9)
    m.branch(136, 141, g + 3)
    m.owl(138.5, g + 3)
    m.branch(144, 150, g + 3, leaves=(146, 148))
    m.bat(147, g + 3, left=True)

    # G: the raised wood; the switch ball up a climb of branches, off the way
    m.branch(157, 162, g + 4)
    m.branch(161, 166, g + 6, leaves=(164,))
    m.point("TransformBall", 164, g + 6.6, name="Switch ball")
    m.carrots(157.5, g + 4.6, 3)
    m.branch(166, 170, g + 5)
    m.bat(168, g + 5)

    # H: the last owl, over an old wall, to the way out
    m.owl(184, g + 2)
    m.carrots(187, g + 0.5, 4)
    way_out(m, 196, g)
    m.prop("forest-fence", 192, g)
    return m


def graves(m, xs):
    kinds = ("forest-grave", "forest-grave-cross", "forest-grave-slab")
    for i, x in enumerate(xs):
        m.prop(kinds[i % 3], x, m.heights[int(x)])


def level_4_2():
    """The old graveyard. Teaches the bee (it hunts you from the start: jump on
    it), then the ghosts' tombs (walk over one and its ghosts come out ahead:
    wait for them to swing up), then bees, ghosts, bats and owls together."""
    m = Forest(210, H, TILESET, 4, 2)
    g = GROUND
    m.run(0, 200, g)
    m.run(200, 210, g)
    m.hill(84, g + 2, 16)        # the graveyard mound, 84..104
    m.pond(176, 186, g - 2)
    m.run(146, 149, g)
    for x in (147, 148):         # a pit
        m.heights[x] = None
    m.ruin(120, 122, g, g + 2)
    m.rocks(160, 162, g, g + 1)
    m.paint_ground()
    m.heights[160] = m.heights[161] = g + 1

    m.kit(3, g)
    m.border()
    lanterns(m, [6, 40, 58, 82, 106, 118, 142, 170, 198])
    scenery(m, [10, 17, 27, 35, 48, 112, 128, 138, 152, 166, 190, 203])
    m.point("Fireflies", 14, g + 2.4)
    m.point("Fireflies", 131, g + 2.6)

    # A, B: the first bee comes for you as soon as you set out
    m.carrots(8, g + 0.5, 4)
    m.bee(30, g + 2.5, name="Bee1")
    m.carrots(30, g + 0.5, 5)
    m.prop("forest-stump", 44, g)
    m.heart(46, g)

    # C: the first tomb; its ghosts come out ahead of you
    m.prop("forest-fence", 55, g)
    graves(m, [57, 70.5, 74])
    m.tomb(60, g, [(5.5, 1.8, 1.2, 1.2, 1.6, False), (10.5, 1.8, 1.0, 1.2, 2.0, True)], name="Tomb1")
    m.carrots(63, g + 0.5, 8)

    # D: over the graveyard mound: a tomb of three, a bat
    graves(m, [87.5, 90, 93, 101, 102.5])
    m.prop("forest-fence", 96.5, g + 2)
    m.tomb(88.5, g + 2, [(4, 1.8, 1.0, 1.2, 1.8, False), (9, 1.8, 1.2, 1.2, 1.5, True)], name="Tomb2")
    m.branch(97, 102, g + 5, leaves=(99,))
    m.bat(100, g + 5, name="Mound bat")
    m.carrots(89.5, g + 2.5, 3)
    m.carrots(104.5, g + 0.5, 4)

    # E: a second bee, slower, that has been on its way all along; a wall
    m.bee(150, g + 4, name="Bee2", speed=0.6)
    m.carrots(112, g + 0.5, 4)
    m.branch(107, 111, g + 2)
    m.branch(110, 115, g + 4, leaves=(113,))
    m.carrots(111.5, g + 4.6, 2)
    m.point("Key", 114.4, g + 4.6, name="Key")
    m.carrots(120.5, g + 2.5, 2)
    m.branch(126, 131, g + 3)
    m.bat(128.5, g + 3, left=True)
    m.tomb(134, g, [(5, 1.8, 1.2, 1.2, 1.8, False)], name="Tomb3")
    m.carrots(139, g + 0.5, 3)

    # F: a pit, an owl, a tomb by the rocks
    m.carrots(146.6, g + 1.8, 3, step=0.9)
    m.branch(153, 158, g + 3, leaves=(155,))
    m.owl(155.5, g + 3)
    graves(m, [163.5, 165])
    m.tomb(163, g, [(4.5, 1.8, 1.0, 1.2, 2.0, True), (9.5, 1.8, 1.0, 1.2, 1.7, False)], name="Tomb4")
    m.heart(172, g)

    # G: the pond, the switch ball on a branch above it, the way out
    m.branch(179, 183, g + 3, leaves=(181,))
    m.point("TransformBall", 181, g + 3.6, name="Switch ball")
    m.carrots(177, g - 0.6, 8)
    m.bat(194, g + 3, left=True)
    m.branch(191, 197, g + 3, leaves=(193, 195))
    way_out(m, 205, g)
    return m


def level_4_3():
    """The bat tree and the manor road. Teaches the bat tree (it wakes when you
    come close and lets three bats out, again and again while you stay: get
    past it), then the butlers who blow their lanterns out on the road, then
    everything of the stage together before the way out to the wolf."""
    m = Forest(220, H, TILESET, 4, 3)
    g = GROUND
    m.run(0, 220, g)
    m.trunk(41, g, g + 2, width=2)        # a trunk past the first tree
    m.pond(52, 60, g - 2)
    m.hill(66, g + 2, 6)                  # 66..76
    for x in (141, 142):                  # a pit
        m.heights[x] = None
    m.slope(170, g + 1, "up")
    m.slope(171, g + 2, "up")
    m.run(172, 196, g + 2)                # the raised wood
    m.slope(196, g + 2, "down")
    m.slope(197, g + 1, "down")
    m.ruin(207, 209, g, g + 2)
    m.paint_ground()

    m.kit(3, g)
    m.border()
    lanterns(m, [6, 28, 48, 62, 84, 92, 100, 110, 118, 126, 150, 166, 200])
    scenery(m, [11, 18, 24, 44, 63.5, 80, 132, 146, 158, 164, 186, 203, 212])
    m.point("Fireflies", 19, g + 2.4)

    # The secret door, up on a branch over the way: a hero walks on
    # underneath, or with all five keys jumps up to it and goes through to
    # stage 5. It stands in sight of the start, where the key scene that five
    # keys bring plays out during the opening.
    m.branch(10, 16, g + 2, leaves=(14,))
    m.point("SecretDoor", 12.5, g + 2, name="Secret door")
    m.carrots(10.5, g + 2.6, 2, step=3.5)

    # A, B: the first bat tree on open ground, carrots under its crown
    m.carrots(8, g + 0.5, 5)
    m.point("EvilTree", 32, g, name="Tree1")
    m.carrots(30.5, g + 0.5, 4)
    m.carrots(41.5, g + 2.5, 2)
    m.heart(46, g)

    # C: a pond and an owl on the hill
    m.carrots(53, g - 0.6, 6)
    m.branch(68, 72, g + 5, leaves=(70,))
    m.owl(70.5, g + 5)
    m.carrots(68.5, g + 2.5, 5)

    # D: the manor road: a butler runs to his spot and blows his lantern out,
    # then a second one further on
    m.prop("forest-fence", 88, g)
    m.prop("forest-fence", 96, g)
    dark1 = m.point("LightsOut", 0, 0, name="Blackout1")  # drawn with the camera: at the origin
    dark2 = m.point("LightsOut", 0, 0, name="Blackout2")
    spot1 = m.point("", 104.5, g, name="Butler spot 1")
    spot2 = m.point("", 118.5, g, name="Butler spot 2")
    second = m.point("Butler2", 124, g, name="Butler2", props={"pos0": spot2, "blackOut": dark2})
    m.point("Butler", 110, g, name="Butler1", props={"pos0": spot1, "blackOut": dark1, "butler": second,
                                                     "butler1": True})
    m.prop("forest-bush", 110.3, g, group="Front")
    m.prop("forest-bush", 124.3, g, group="Front")
    m.carrots(98, g + 0.5, 6, step=1.5)
    m.carrots(114, g + 0.5, 5, step=1.5)

    # E: everything together: a second tree, a bat, a pit, a tomb, a bee
    m.point("EvilTree", 134, g, name="Tree2")
    m.branch(137, 142, g + 3, leaves=(139,))
    m.bat(140, g + 3, left=True)
    m.carrots(140.6, g + 1.8, 3, step=0.9)
    graves(m, [149, 151.5])
    m.tomb(148, g, [(5, 1.8, 1.2, 1.2, 1.8, False)], name="Tomb1")
    m.bee(185, g + 4, name="Bee1", speed=0.7)
    m.heart(162, g)

    # F: the raised wood; the switch ball up the branches, off the way
    m.branch(176, 181, g + 4)
    m.branch(180, 185, g + 6, leaves=(183,))
    m.point("TransformBall", 183, g + 6.6, name="Switch ball")
    m.carrots(176.5, g + 4.6, 3)
    m.branch(186, 191, g + 5, leaves=(188,))
    m.owl(188.5, g + 5)
    m.carrots(190, g + 2.5, 4)

    # G: an old wall and the way out
    m.point("EvilTree", 204, g, name="Tree3")
    m.carrots(212, g + 0.5, 3)
    way_out(m, 216, g)
    return m


LEVELS = {"4-1": level_4_1, "4-2": level_4_2, "4-3": level_4_3, "4-4": level_4_4}


def main():
    preview = None
    if len(sys.argv) > 2 and sys.argv[1] == "--preview":
        # A copy of one level starting the hero at x, for looking around:
        # --preview 4-1 120 writes /tmp/lopkin-preview/4-1.tmj.
        preview = (sys.argv[2], float(sys.argv[3]))
    for name, build in LEVELS.items():
        if preview and preview[0] != name:
            continue
        m = build()
        if preview:
            out = "/tmp/lopkin-preview"
            os.makedirs(out, exist_ok=True)
            # The tileset beside it, its pictures still the game's own.
            import json
            ts = json.load(open(TILESET))
            for t in ts["tiles"]:
                t["image"] = os.path.relpath(os.path.abspath(os.path.join(STAGE, t["image"])), out)
            json.dump(ts, open(os.path.join(out, "forest.tsj"), "w"), indent=1)
            for o in m.groups["Objects"]:
                if o["type"] in ("LevelKit", "ForestAmbience"):
                    o["x"] = preview[1] * 100
                    col = int(preview[1])
                    o["y"] = (m.h - (m.heights[col] or GROUND) - (0.6 if o["type"] == "LevelKit" else 0)) * 100
            path = os.path.join(out, name + ".tmj")
            m.save(path)
            print("wrote", path)
            continue
        path = os.path.join(STAGE, name + ".tmj")
        m.save(path)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
