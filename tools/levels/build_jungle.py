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
from jungle_map import Level  # noqa: E402



def key(lv, x, y):
    """The stage's one key (the second of the five that open the secret
    door: docs/levels.md, the key plan), off the main path. Exactly five
    open the door, so no other jungle level holds one."""
    return lv.point("Key", x, y, name="Key")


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
    lv.prop("jungle-flowers", 15.5, g, front=True)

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

    # Off the path: up the branches of a giant tree, a heart.
    for r in range(g, lv.H):
        lv.back_tile(169, r, "jungle-trunk-2" if r % 4 == 1 else "jungle-trunk")
    lv.branch(164, 167, g + 2)
    lv.branch(167, 170, g + 4)
    lv.branch(170, 173, g + 6)
    lv.branch(166, 169, g + 8)
    lv.heart(167.5, g + 8)
    lv.hang("jungle-vine-2", 165, g + 1.95)
    lv.hang("jungle-vine", 171.5, g + 5.95)
    lv.prop("jungle-parrot", 172.3, g + 6)
    lv.prop("jungle-sign-up", 163, g)

    # The last stretch: a jumping rat, a football, the way out.
    jump_rat(lv, 183, g)
    football(lv, 189, g)
    trees(lv, [186, 198.5], g)
    lv.carrots(192, 195, g + 0.5)
    lv.point("Exit", 197, g)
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
    # Off the path: the key, up two branches from the high bridge's far
    # end (each a jump above the last, overlapping it), in sight from the
    # bridge. The football hops short of the lower one.
    lv.branch(93, 96, canopy + 5)
    lv.carrots(94, 95, canopy + 5.5, step=1)
    lv.branch(89, 94, canopy + 7)
    lv.carrots(91.5, 92.5, canopy + 7.5, step=1)
    key(lv, 90, canopy + 7.6)
    lv.hang("jungle-vine-2", 90.5, canopy + 6.95)
    lv.prop("jungle-parrot", 93.3, canopy + 7)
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


# ------------------------------------------------------------------------------------
def ruin(lv, x0, x1, y0, y1):
    """Ruin stone behind the action (Back layer)."""
    names = ["jungle-stone", "jungle-stone-2", "jungle-stone", "jungle-stone-carved"]
    for c in range(x0, x1):
        for r in range(y0, y1):
            lv.back_tile(c, r, names[(c * 3 + r) % 4 if (c + r) % 5 == 0 else (c + r) % 2])


def perch(lv, x0, x1, top):
    """A ledge of mossy boulders in the air, ground a hound can run off."""
    for c in range(x0, x1):
        lv.block(c, top - 1, "jungle-boulder-2" if c % 2 else "jungle-boulder")


def level_2_3():
    lv = Level("2-3", 200, 18, 2, 3)
    g = 3
    lv.scenery()
    lv.kit(3, g + 0.6)

    # The start, among old ruins.
    lv.ground(0, 31, g)
    ruin(lv, 6, 10, g, g + 3)
    ruin(lv, 7, 9, g + 3, g + 4)
    lv.prop("jungle-totem", 12, g)
    lv.prop("jungle-sign-right", 4.8, g)
    trees(lv, [1, 20], g)
    lv.carrots(14, 18, g + 0.5)

    # A hound on a ledge ahead: it drops and charges at whoever passes
    # under its gaze. This one runs into the gap before it reaches you.
    lv.pit(31, 33)
    lv.ground(33, 47, g)
    perch(lv, 36, 42, g + 4)
    ruin(lv, 37, 41, g, g + 3)
    hound(lv, 40, g + 4 + HOUND_Y, look=16)
    lv.prop("jungle-sign-jump", 29.7, g)
    lv.carrots(34, 37, g + 0.5)

    # The next one means it: jump as it lands, or onto it as it comes.
    lv.heart(44.5, g)
    lv.pit(47, 49)
    lv.ground(49, 64, g)
    perch(lv, 56, 61, g + 5)
    ruin(lv, 57, 60, g, g + 4)
    hound(lv, 59, g + 5 + HOUND_Y, look=8)
    lv.prop("jungle-sign-jump", 50.5, g)
    trees(lv, [62.5], g)

    # Stone plates over a chasm: they sink under a hero's weight.
    lv.pit(64, 80)
    for x in (65, 68.5, 72, 75.5, 79):
        plate(lv, x, g)
    lv.carrots(66.75, 77.25, g + 1.4, step=3.5)
    ruin(lv, 70, 73, 0, 2)

    # A raft lifts to the terrace above the wall.
    lv.ground(80, 90, g)
    lv.stone(90, 108, g + 4)
    lv.ground(90, 108, g + 5, g + 4)
    raft(lv, 88.5, g, xdir=0, ydir=1.25, delay=4.1)
    lv.prop("jungle-sign-up", 84.5, g)
    lv.carrots(88.5, 88.5, g + 2)
    lv.carrots(88.5, 88.5, g + 4)

    # On the terrace: a duck over the way and a jumping rat.
    duck(lv, 96, g + 5 + 2.3, bob=1.6)
    jump_rat(lv, 101.5, g + 5)
    lv.point("TransformBall", 104.5, g + 5 + 3.0)
    lv.prop("jungle-totem", 106.5, g + 5)
    ruin(lv, 93, 95, g + 5, g + 7)

    # A raft that runs down on a slant across the next chasm.
    lv.pit(108, 116)
    raft(lv, 109.5, g + 5, xdir=1.4, ydir=-0.75, delay=4)
    lv.ground(116, 141, g + 2)
    lv.prop("jungle-sign-down", 106.8, g + 5)

    # A football, then a hound waiting above the far end of the ledge.
    lv.heart(118.5, g + 2)
    football(lv, 124, g + 2)
    perch(lv, 134, 139, g + 2 + 4)
    hound(lv, 137, g + 2 + 4 + HOUND_Y, look=7)
    ruin(lv, 135, 138, g + 2, g + 5)
    lv.carrots(126, 129, g + 2.5)
    lv.slope(141, g + 1, False)
    lv.ground(142, 143, g + 1)
    lv.slope(143, g, False)
    lv.ground(144, 155, g)

    # The little dog, with sinking plates behind her.
    girl_dog(lv, 153, g, [152.5 - i for i in range(12)])
    trees(lv, [146], g)
    lv.pit(155, 166)
    for x in (156.5, 160.5, 164.5):
        plate(lv, x, g)
    lv.prop("jungle-sign-jump", 150, g)

    # Off the path: a raft up a ruined tower, and a heart on top.
    lv.ground(166, 200, g)
    ruin(lv, 175, 178, g, g + 7)
    lv.stone(175, 178, g + 8, g + 7)
    raft(lv, 173, g, xdir=0, ydir=1.25, delay=6.4, small=True)
    lv.heart(176.5, g + 8)
    lv.prop("jungle-parrot", 177.4, g + 8)

    # The way out, past two jumping rats.
    jump_rat(lv, 184, g)
    jump_rat(lv, 189.5, g)
    trees(lv, [181, 198], g)
    lv.carrots(191, 194, g + 0.5)
    lv.point("Exit", 196, g)
    return lv


# ------------------------------------------------------------------------------------
LEDGE_TOP = 0.51  # an arena ledge's walkable top above its position


def arena_ledge(lv, x, top, small=False, name="", **props):
    return lv.point("ArenaLedgeSmall" if small else "ArenaLedge", x, top - LEDGE_TOP, name=name, **props)


def level_2_4():
    """The gorilla's arena: one screen that the camera holds still (the map
    is as wide as the view at 4:3, and as high), walls at the edges of the
    picture, and ground running on past the map for wider screens."""
    lv = Level("2-4", 16, 12, 2, 4)
    g = 2
    size = 6  # the camera's half height: the whole map in view
    lv.scenery()
    # The camera starts where the kit stands, and the gorilla holds it at
    # that height: the map's middle.
    lv.point("LevelKit", 2.5, lv.H / 2, **{
        "Main Camera/Camera.boundsMax": f"{lv.W}, {lv.H}",
        "Main Camera/Camera.orthographicSize": float(size),
        "Main Camera/Camera.backgroundColor": "#9FD6C8",
        "LevelScaffold/SoundManager/Theme/AudioSource.clip": "boss",
        "PlayerManager/SaveManager.stageNo": lv.stage,
        "PlayerManager/SaveManager.levelNo": lv.number,
        "PlayerManager/SaveManager.lifeCount": 3,
    })
    lv.point("ScreenWalls", lv.W / 2, lv.H / 2)

    # The hero's ground on the left, a chasm, the gorilla's ground on the
    # right; both run on beyond the map for screens wider than 4:3.
    lv.ground(0, 5, g)
    lv.pit(5, 11)
    lv.ground(11, 16, g)
    reach = 7
    lv.area("Ground", -reach, 0, 0, g, name="Left Ground Beyond")
    lv.area("Ground", lv.W, 0, lv.W + reach, g, name="Right Ground Beyond")
    for c in list(range(-reach, 0)) + list(range(lv.W, lv.W + reach)):
        lv.tile("jungle-earth (back)", c + 0.5, 0.5, layer=lv.props)
        lv.tile("jungle-grass-top (back)", c + 0.5, 1.56, layer=lv.props)

    # The arena's ledges: 0 to 3 as the gorilla lets them fall (3 at two
    # kills, 2 at four, 0 at six, his own, 1, at eight).
    # The three over the chasm drop out of sight; his own lands on his ground.
    p0 = arena_ledge(lv, 6.5, g + 3.8, small=True, name="Ledge 0")
    p1 = arena_ledge(lv, 13.5, g + 2.0, name="Gorilla Ledge", tag="Platform")
    p2 = arena_ledge(lv, 9.5, g + 2.4, small=True, name="Ledge 2")
    p3 = arena_ledge(lv, 7.2, g + 1.0, name="Ledge 3")

    # Where the monkeys drop: over the hero's ground, over ledge 0, over ledge 2.
    drops = (2.5, 5.8, 9.8)
    spots = [lv.point("", x, 10.6, name=f"Monkey Spot {i}") for i, x in enumerate(drops)]
    for x in drops:
        lv.tile("arena-drop-bough", x, 10.5 + 0.75, layer=lv.front)

    boss_key = lv.point("BossKey", 3, 6, name="Boss Key", visible=False)
    props = {"key": boss_key}
    props.update({f"monkeyPos[{i}]": s for i, s in enumerate(spots)})
    props.update({f"platform[{i}]": p for i, p in enumerate((p0, p1, p2, p3))})
    lv.point("Harambe", 13.5, g + 2.0 + 1.1 + 0.02, **props)

    lv.prop("arena-gate", 13.5, g)
    trees(lv, [-3, 19], g)
    lv.prop("jungle-fern", 1.2, g)
    lv.prop("jungle-tuft", 3.5, g - 0.05, front=True)
    lv.heart(1.5, g)
    return lv


def left_edge(make):
    """A level whose map's left edge is a wall, so that a hero walking back
    from the start stays in it (the arena has its screen walls instead)."""
    def build():
        lv = make()
        lv.area("Wall", -1, 0, 0, lv.H + 4, name="Left edge")
        return lv
    return build


LEVELS = {"2-1": left_edge(level_2_1), "2-2": left_edge(level_2_2), "2-3": left_edge(level_2_3), "2-4": level_2_4}

if __name__ == "__main__":
    for name in sys.argv[1:] or LEVELS:
        print(LEVELS[name]().write())
