"""Writes the jungle's levels, assets/levels/stage2/2-1.tmj to 2-4.tmj:

    python3 tools/levels/build_jungle.py

Each level below reads left to right as a player meets it. The stage
brings its pieces in one at a time and then together: 2-1 the falling
planks, lily pads, the raft, the rats, the wild duck and the football; 2-2
the little dog, the lift and the canopy; 2-3 the ruins with the hound, the
sinking stone plates and the shuttles that rise or run on a slant; 2-4 the
gorilla's arena.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from jungle_map import Level, ROOT  # noqa: E402

HAVE_KEY = os.path.exists(os.path.join(ROOT, "assets", "prefabs", "Key.json"))


def key(lv, x, y):
    """A key off the main path (a marker until the key template exists)."""
    if HAVE_KEY:
        return lv.point("Key", x, y)
    return lv.point("", x, y, name="Key Spot")


# Heights of the things that stand on the ground, from their templates.
RAT_Y = 0.2          # rats: the middle of their box above their feet
DUCK_BOX = 0.4
BALL_Y = 0.28
HOUND_Y = 0.29
DOG_Y = 0.24
RAFT_TOP = 0.32      # raft: walkable top above its position
PLANK_TOP = 0.25
LIFT_TOP = 0.24
PLATE_TOP = 0.26
PAD_TOP = 0.16


def rat(lv, x, ground, walk=4.0, speed=1.0):
    return lv.point("Rat", x, ground + RAT_Y, offSet=float(walk), **{"Stage1Enemies.speed": float(speed)})


def jump_rat(lv, x, ground):
    return lv.point("JumpRat", x, ground + RAT_Y + 0.01)


def duck(lv, x, top, bob=1.5, speed=1.0):
    return lv.point("WildDuck", x, top, offSet=float(bob), **{"Stage1Enemies.speed": float(speed)})


def football(lv, x, ground, xj=60.0, yj=320.0):
    return lv.point("Football", x, ground + BALL_Y, xJump=float(xj), yJump=float(yj))


def raft(lv, x, top, xdir=1.5, ydir=0.0, delay=4.0, small=False):
    return lv.point("RaftSmall" if small else "Raft", x, top - RAFT_TOP, xDir=float(xdir), yDir=float(ydir),
                    delay=float(delay))


def planks(lv, x, top, small=False):
    return lv.point("FallingPlatformSmall" if small else "FallingPlatform", x, top - PLANK_TOP)


def lily(lv, x, top):
    return lv.point("LilyPad", x, top - PAD_TOP)


def plate(lv, x, top):
    return lv.point("StonePlate", x, top - PLATE_TOP)


def hound(lv, x, y, look):
    """A hound lurking with its middle at y, looking `look` units to its left."""
    return lv.point("Hound", x, y, offSet=float(look))


def girl_dog(lv, bush_x, ground, path_xs, path_y=None):
    """The dog's bush on the ground at bush_x and the twelve points of her run."""
    path_y = ground + DOG_Y if path_y is None else path_y
    pts = []
    for i, p in enumerate(path_xs):
        px, py = p if isinstance(p, tuple) else (p, path_y)
        pts.append(lv.point("", px, py, name=f"Dog Path {i}"))
    props = {f"Dog/GirlDog.target[{i}]": r for i, r in enumerate(pts)}
    return lv.point("GirlDog", bush_x, ground, **props)


def trees(lv, xs, ground):
    for i, x in enumerate(xs):
        lv.prop("jungle-tree", x, ground - 0.05, flip=i % 2 == 1)


# ------------------------------------------------------------------------------------
def level_2_1():
    lv = Level("2-1", 200, 16, 2, 1)
    g = 3
    lv.scenery()
    lv.kit(3, g + 0.6)

    # The start: a clearing at the jungle's edge.
    lv.ground(0, 30, g)
    trees(lv, [0.8, 13.5], g)
    lv.prop("jungle-banana", 8.5, g)
    lv.prop("jungle-sign-right", 5.2, g)
    lv.prop("jungle-fern", 11, g)
    lv.prop("jungle-tuft", 2, g - 0.05, front=True)
    lv.carrots(7, 11, g + 0.5)

    # A rat walks its stretch: stomp it.
    rat(lv, 27, g, walk=5)
    lv.arc(21, 26, g + 0.6, 1.6, 6)
    lv.prop("jungle-bush", 18.5, g)
    lv.prop("jungle-flowers", 24, g, front=True)

    # A low hill.
    lv.slope(30, g, True)
    lv.ground(31, 38, g + 1)
    lv.slope(38, g, False)
    lv.ground(39, 41, g)
    lv.prop("jungle-mushrooms", 34, g + 1)
    lv.carrots(32, 36, g + 1.5)

    # A pond with old planks across: they give way, but the water is kind.
    lv.pool(41, 46, g, 1)
    planks(lv, 43.5, g + 1.2)
    lv.prop("jungle-sign-jump", 39.8, g)
    lv.tile("jungle-lilypads", 45.3, g - 0.12, layer=lv.front)
    lv.carrot(43.5, g + 1.8)

    # Rats that jump: under them while they are up, or on them while they sit.
    lv.ground(46, 64, g)
    jump_rat(lv, 55, g)
    jump_rat(lv, 60.5, g)
    trees(lv, [52, 63], g)
    lv.prop("jungle-fern", 57.8, g)
    lv.carrots(54, 56, g + 2.4)

    # A river with lily pads: they sink under a hero's weight.
    lv.pool(64, 76, g - 1, 1)
    for x in (65, 68, 71, 74):
        lily(lv, x, g)
    lv.carrots(65, 74, g + 1.2, step=1.5)
    lv.prop("jungle-banana", 62.3, g)

    # Up two steps to a wild duck that bobs over the path.
    lv.ground(76, 84, g)
    lv.slope(84, g, True)
    lv.ground(85, 86, g + 1)
    lv.slope(86, g + 1, True)
    lv.ground(87, 100, g + 2)
    duck(lv, 91.5, g + 2 + 2.4, bob=1.8)
    lv.prop("jungle-stump", 80, g)
    lv.carrots(89, 94, g + 2.5)
    lv.heart(97.5, g + 2)

    # A raft over a ravine: wait for it, ride across.
    lv.pit(100, 110)
    raft(lv, 101.7, g + 2, xdir=1.65, delay=4)
    lv.prop("jungle-sign-jump", 98.8, g + 2)
    lv.carrots(102, 108, g + 3.6, step=1.5)
    lv.ground(110, 132, g + 2)
    trees(lv, [112.5], g + 2)

    # A football hops to and fro.
    football(lv, 119, g + 2)
    lv.prop("jungle-rock", 115, g + 2)

    # The switch ball, just above the path.
    lv.point("TransformBall", 127.5, g + 2 + 2.5)
    lv.prop("jungle-totem", 129.5, g + 2)
    lv.slope(132, g + 1, False)
    lv.ground(133, 134, g + 1)
    lv.slope(134, g, False)
    lv.ground(135, 142, g)

    # Planks over a real gap this time, and a rat waiting beyond.
    lv.pit(142, 146)
    planks(lv, 144, g + 0.3)
    lv.prop("jungle-sign-jump", 140.5, g)
    lv.ground(146, 160, g)
    rat(lv, 157, g, walk=4)
    lv.arc(142, 146.5, g + 1.2, 1.2, 6)

    # A duck bobbing over a gap: over it while it is low.
    lv.pit(160, 162)
    duck(lv, 161, g + 1.9, bob=1.5)
    lv.ground(162, 200, g)

    # Off the path: up the branches of a giant tree, a key.
    for r in range(g, lv.H):
        lv.back_tile(169, r, "jungle-trunk-2" if r % 4 == 1 else "jungle-trunk")
    lv.branch(164, 167, g + 2)
    lv.branch(167, 170, g + 4)
    lv.branch(170, 173, g + 6)
    lv.branch(166, 169, g + 8)
    key(lv, 167.5, g + 8.6)
    lv.hang("jungle-vine-2", 165, g + 1.95)
    lv.hang("jungle-vine", 171.5, g + 5.95)
    lv.prop("jungle-parrot", 172.3, g + 6)
    lv.prop("jungle-sign-up", 163, g)

    # The last stretch: a jumping rat, a football, the way out.
    jump_rat(lv, 183, g)
    football(lv, 189, g)
    trees(lv, [186, 198.5], g)
    lv.carrots(192, 195, g + 0.5)
    lv.point("KeyExit", 197, g)
    lv.prop("jungle-tuft-2", 193, g - 0.05, front=True)
    return lv


# ------------------------------------------------------------------------------------
def level_2_2():
    lv = Level("2-2", 172, 30, 2, 2)
    g = 3
    canopy = 21   # where every lift stops: its top is half a unit above
    lv.scenery()
    lv.kit(3, g + 0.6)

    # The start, and a football to warm up on.
    lv.ground(0, 58, g)
    trees(lv, [1, 16], g)
    lv.prop("jungle-sign-right", 5, g)
    lv.prop("jungle-fern", 9, g)
    football(lv, 13, g)
    lv.carrots(7, 10, g + 0.5)

    # The little dog in her bush: she leaps out as a hero comes near and
    # runs back the way he came. Over her, or onto her.
    lv.prop("jungle-sign-jump", 27.5, g)
    girl_dog(lv, 36, g, [35.5 - i for i in range(12)])
    lv.prop("jungle-flowers", 31, g, front=True)
    lv.carrots(29, 33, g + 2.2)
    trees(lv, [40.5], g)

    # Up the branches of a great tree to the lift.
    for r in range(g, lv.H):
        lv.back_tile(52, r, "jungle-trunk-2" if r % 4 == 2 else "jungle-trunk")
    lv.prop("jungle-sign-up", 43, g)
    lv.branch(44, 48, g + 2)
    lv.branch(46, 50, g + 4)
    lv.branch(44, 48, g + 6)
    lv.branch(46, 52, g + 8)
    lv.hang("jungle-vine-2", 44.6, g + 1.95)
    lv.hang("jungle-vine", 49.4, g + 7.95)
    lv.carrots(44.5, 45.5, g + 2.5, step=1)
    lv.carrots(48.5, 49.5, g + 4.5, step=1)
    lv.carrots(44.5, 45.5, g + 6.5, step=1)
    lift_y = g + 8 - 0.08 - 0.24
    lv.point("Lift", 53, lift_y)
    for y in (14, 16.5, 19):
        lv.carrot(53, y)

    # The canopy, high over a ravine that a cliff keeps the path from.
    lv.ground(55, 58, canopy - 1)
    lv.pit(58, 116)
    lv.bridge(54, 66, canopy)
    lv.carrots(56, 64, canopy + 0.5, step=1.6)
    planks(lv, 68.8, canopy + 0.3)
    lv.bridge(71, 80, canopy)
    duck(lv, 75.5, canopy + 2.2, bob=1.7)
    lv.carrots(73, 78, canopy + 0.5)
    # A raft that rises to the bridge above.
    raft(lv, 81.5, canopy, xdir=0, ydir=1, delay=3.2, small=True)
    lv.bridge(83, 96, canopy + 3, solid=True)
    football(lv, 89, canopy + 3, xj=40, yj=280)
    # Off the path: a branch above the high bridge holds a key.
    lv.branch(91, 94, canopy + 6)
    key(lv, 92.5, canopy + 6.6)
    lv.hang("jungle-vine-2", 93.5, canopy + 5.95)
    lv.prop("jungle-parrot", 91.5, canopy + 6)
    # Down again, branch by branch.
    for i, top in enumerate(range(canopy + 1, g + 2, -3)):
        x0 = 96 + 3 * i
        lv.branch(x0, x0 + 3, top)
        if i % 2 == 0:
            lv.hang("jungle-vine-2", x0 + 1.5, top - 0.05)
    lv.prop("jungle-sign-down", 95.2, canopy + 3)
    lv.ground(116, 172, g)

    # The dog again, with old planks over a gap behind her.
    trees(lv, [118.5], g)
    girl_dog(lv, 131, g, [130.5 - i for i in range(12)])
    lv.pit(134, 138)
    planks(lv, 136, g + 0.3)
    lv.prop("jungle-sign-jump", 132.8, g)
    lv.heart(122, g)

    # Two footballs out of step, and the switch ball above them.
    football(lv, 143, g)
    football(lv, 147.5, g, xj=60, yj=260)
    lv.point("TransformBall", 151, g + 2.6)
    lv.prop("jungle-totem", 153, g)

    # The way out.
    trees(lv, [157, 169], g)
    lv.carrots(158, 163, g + 0.5)
    lv.point("KeyExit", 166, g)
    lv.prop("jungle-tuft", 161, g - 0.05, front=True)
    return lv


LEVELS = {"2-1": level_2_1, "2-2": level_2_2}

if __name__ == "__main__":
    for name in sys.argv[1:] or LEVELS:
        print(LEVELS[name]().write())
