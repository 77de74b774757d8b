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


def has_template(name):
    return os.path.exists(os.path.join(ROOT, "assets", "prefabs", name + ".json"))


H = 14       # the halls' height
FLOOR = 3    # the usual floor top
CEILING = 9  # where a low hall's ceiling begins
CHANDELIER_HEIGHT = 3.4  # its point above the floor, so that its ray reaches a hero's head


def hall(m, x0, x1, y, every=6, props=("manor-portrait-hill", "manor-sconce-1", "manor-window", "manor-sconce-1")):
    """Pictures, candles and windows along a hall's wall."""
    lift = {"manor-sconce-1": 2.4, "manor-portrait-hill": 2.6, "manor-portrait-vantor": 2.4, "manor-window": 1.0}
    for i, x in enumerate(range(x0 + 2, x1 - 1, every)):
        name = props[i % len(props)]
        m.prop(name, x, y + lift.get(name, 0))


def divider(m, x, floor, width=1):
    """A brick wall across the hall from the ceiling down, with a doorway
    two cells high on the floor."""
    for i in range(width):
        m.brick(x + i, x + i + 1, floor + 2, H)
        m.archway(x + i, floor)


def ceiling(m, x0, x1, y=CEILING):
    m.brick(x0, x1, y, H)


def chandelier(m, x, y, roof=CEILING, name=""):
    """A chandelier that drops when the hero passes below it (its ray reaches
    3 below it, from 0.55 left of its middle), its chain up to the roof. A
    walking hero does not get out from under it: he lures it down and steps
    back, or sprints."""
    ring = y + CHANDELIER_HEIGHT + 0.68
    return m.point("Chandelier", x, y + CHANDELIER_HEIGHT, name=name,
                   props={"Chain/SpriteRenderer.drawSize": f"0.24, {roof - ring + 0.3:.2f}"})


def spike_trap(m, x, roof, ahead=1.2, name=""):
    """Stalactites against a roof: they fall when the hero comes within
    `ahead` of them, and stay where they land, still deadly."""
    return m.point("SpikeTrap", x, roof - 0.45, name=name, props={"offSet": float(ahead)})


def spike_ball(m, x, roof, low, high, name):
    """A spiked ball on a chain from the roof, going between `low` and `high`
    (its middle) and resting at each end."""
    down = m.point("", x, low, name=f"{name}Down")
    up = m.point("", x, high, name=f"{name}Up")
    return m.point("SpikeBall", x, high, name=name,
                   props={"upPos": up, "downPos": down, "spike2": True,
                          "Chain/SpriteRenderer.drawSize": f"0.24, {roof - low + 0.5:.2f}"})


def crusher(m, x, roof, ahead=0.0, name=""):
    """A crusher under a roof: it drops when the hero is below (a positive
    `ahead` sets it off before), and lies where it lands."""
    return m.point("Trap1", x, roof - 0.5, name=name, props={"offSet": float(ahead)})


def walker(m, kind, x0, x1, y, name):
    """A walker patrolling between two markers on a floor at y (markers at
    the height of its middle)."""
    up = {"Guard": 0.5}.get(kind, 0.2)
    a = m.point("", x0, y + up, name=f"{name}Left")
    b = m.point("", x1, y + up, name=f"{name}Right")
    props = {"leftPos": a, "rightPos": b} if kind == "Guard" else {"startPos": a, "endPos": b}
    return m.point(kind, (x0 + x1) / 2, y + up, name=name, props=props)


def hedgehog(m, xs, y, name):
    """A hedgehog rolling through the waypoints xs on a floor at y; it rests
    at the sixth."""
    targets = {f"target[{i}]": f"{x}, {y + 0.2}" for i, x in enumerate(xs)}
    return m.point("Hedgehog", xs[0], y + 0.2, name=name, props=targets)


def bat(m, x, under, left=False, name=""):
    """A waiting bat hanging 0.4 below the underside of a ledge whose
    underside is at `under`: it swoops when the hero comes within 2.5."""
    if has_template("Bat2"):
        return m.point("Bat2Left" if left else "Bat2", x, under - 0.25 - 0.4, name=name)


def owl(m, x, on, name=""):
    """An owl perched on a surface at `on`: it takes off within 3.5."""
    if has_template("Owl"):
        return m.point("Owl", x, on + 0.58, name=name)


def butlers(m, posts, y):
    """Butlers who run to their spots and blow the candles out, one handing
    over to the next: posts are (where he waits, his spot to the left)."""
    if not has_template("Butler"):
        return
    following = None
    for i in reversed(range(len(posts))):
        x, spot = posts[i]
        dark = m.point("LightsOut", 0, 0, name=f"Blackout{i + 1}")  # drawn with the camera: at the origin
        mark = m.point("", spot, y, name=f"Butler spot {i + 1}")
        props = {"pos0": mark, "blackOut": dark}
        if following:
            props.update({"butler": following, "butler1": True})
        following = m.point("Butler" if i % 2 == 0 else "Butler2", x, y, name=f"Butler{i + 1}", props=props)
        m.prop("manor-armour", x + 0.4, y, group="Front")


# --- 5-1: the manor's halls ---------------------------------------------------------

def level_5_1():
    """The way in: the entrance hall (where the keys are spent), the long
    gallery under its chandeliers, the grand stairs, the flooded cellar, the
    balconies over the drop, the servants' corridor where the butler puts
    the candles out, and the armoury's door up to 5-2."""
    m = Manor(196, H, TILESET, 5, 1)
    f = FLOOR
    m.run(0, 18, f)                       # A: the entrance hall
    m.run(18, 52, f, "check")             # B: the gallery
    x = m.stairs(52, f, f + 3, 8)         # C: the grand stairs, 52..66
    m.run(x, x + 3, f)                    # 66..69
    m.cellar(69, 81, 1)                   # D: the flooded cellar
    m.run(81, 88, f)
    m.run(120, 126, f)                    # E: the drop from 88 to 120
    m.run(126, 166, f, "wood")            # F: the servants' corridor
    x = m.stairs(166, f, f + 2, 16)       # G: the armoury, 166..186
    m.run(x, 196, f)
    m.paint_floor()
    m.brick(0, 1, f, H)  # the wall behind the start
    m.border()
    m.kit(3, f)
    if has_template("KeyResetter"):
        m.point("KeyResetter", 1.5, f)

    # A: the entrance hall
    m.prop("manor-clock", 6, f)
    m.prop("manor-portrait-vantor", 10, f + 2.4)
    m.blocks(13, 14, f, f + 1, "manor-cabinet")
    m.carrots(12.5, f + 1.6, 3)
    m.prop("manor-sign-right", 16, f)
    divider(m, 18, f)

    # B: three chandeliers down the gallery, a guard under the last two
    ceiling(m, 19, 50)
    hall(m, 19, 50, f)
    for i, x in enumerate((25, 34, 45)):
        chandelier(m, x, f, name=f"Chandelier{i + 1}")
    walker(m, "Guard", 37, 43, f, "GalleryGuard")
    m.carrots(28, f + 0.5, 3)
    m.heart(48, f)
    divider(m, 50, f)

    # C: the grand stairs, a hedgehog rolling on the landing, the armour
    top = f + 3
    m.prop("manor-armour", 57, top)
    m.prop("manor-armour", 62, top)
    hedgehog(m, [62, 60, 58, 57, 56, 55.5], top, "LandingHedgehog")
    m.ledge(57, 61, top + 3)
    m.carrots(57.5, top + 3.5, 4)

    # D: the flooded cellar, swum through
    m.prop("manor-sign-down", 67.5, f)
    m.carrots(71, 2.2, 5, step=2)
    m.heart(86, f)

    # E: balconies over the drop; the switch ball on the high one, a bat
    # hanging under it, an owl on the last but one
    # (a walking rabbit jumps a gap of one going up, of two level or down)
    for x0, x1, y in ((89, 93, f + 1), (94, 98, f + 2), (99, 103, f + 3), (105, 108, f + 2), (110, 113, f + 1),
                      (114, 118, f + 1)):
        m.ledge(x0, x1, y, "balcony")
    m.ledge(99, 104, f + 5, "balcony")
    bat(m, 103.5, f + 5 - 0.2, name="BalconyBat")
    owl(m, 111.5, f + 1, name="BalconyOwl")
    m.point("TransformBall", 100.5, f + 5.6)
    m.carrots(96, f + 2.5, 2)
    m.carrots(106, f + 2.5, 2)
    divider(m, 126, f)

    # F: the servants' corridor: a butler blows the candles out, then hands
    # over to a second one further on, stalactites between them; a guard
    # comes after the second
    ceiling(m, 127, 164)
    hall(m, 127, 164, f, props=("manor-sconce-1", "manor-bookcase", "manor-sconce-1", "manor-clock"))
    butlers(m, [(136, 131.5), (150, 145.5)], f)
    spike_trap(m, 141, CEILING, name="CorridorSpikes")
    walker(m, "Guard", 155, 162, f, "CorridorGuard")
    m.carrots(132, f + 0.5, 5)
    divider(m, 164, f)

    # G: the armoury: a chest of drawers to hop over, and a squirrel running
    # round the cupboard on the wall above it (across the top leftwards,
    # under it rightwards): cross while it is on top
    top = f + 2
    m.blocks(176, 178, top, top + 1, "manor-cabinet")
    m.blocks(176, 178, top + 2, top + 3, "manor-cabinet")
    m.point("Squirrel", 178, top + 3, name="ArmourySquirrel",
            props={"target[0]": f"178, {top + 3}", "target[1]": f"176, {top + 3}",
                   "target[2]": f"176, {top + 2}", "target[3]": f"178, {top + 2}"})
    m.prop("manor-armour", 172, top)
    m.prop("manor-armour", 182, top)
    m.point("Exit", 192, f)
    return m


# --- 5-2: up to the throne ---------------------------------------------------------

def tomb(m, x, ground, ghosts, name):
    """A ghosts' tomb on the ground with its ghosts given as (dx, height above
    the ground, width, height, speed, delay)."""
    if not has_template("SpawnGhosts"):
        return
    refs = []
    for i, (dx, up, w, h, speed, delay) in enumerate(ghosts):
        refs.append(m.point("Ghost", x + dx, ground + up, name=f"{name}{'abcdefgh'[i]}",
                            props={"Ghost.width": float(w), "Ghost.height": float(h), "Ghost.speed": float(speed),
                                   "Ghost.delay": bool(delay)}))
    m.point("SpawnGhosts", x, ground + 0.05, name=name, props={f"ghost[{i}]": r for i, r in enumerate(refs)})


def level_5_2():
    """The way up: the back stairs, the library climbed by its shelves, the
    crypt under the manor with its tombs, the kitchen, the ballroom over its
    flooded floor, and the antechamber where the last butlers wait before
    the throne hall's door."""
    m = Manor(204, H, TILESET, 5, 2)
    f = FLOOR
    m.run(0, 20, f)                          # A: the back stairs
    m.run(20, 62, f, "wood")                 # B: the library
    x = m.stairs(62, f, f + 2, 4)            # 62..70, then down into the crypt
    m.run(x, 72, f)
    m.run(72, 74, f - 1, "check")
    m.run(74, 98, f - 2, "check")            # C: the crypt, two below the floor
    m.run(98, 100, f - 1, "check")
    m.run(100, 134, f, "wood")               # D: the kitchen
    m.run(134, 138, f)
    m.cellar(138, 162, 1)                    # E: the ballroom's flooded floor
    m.run(162, 204, f)                       # F: the antechamber
    m.paint_floor()
    m.brick(0, 1, f, H)
    m.border()
    m.kit(3, f)

    # A: the back stairs, a rat leaping in the way (onto it as it lands)
    m.prop("manor-sign-right", 6, f)
    m.carrots(8, f + 0.5, 3)
    m.point("JumpRat", 14, f + 0.21, name="StairsRat")
    divider(m, 19, f)

    # B: the library: panelling across the floor (the cat slides down it),
    # so the way is up the shelves, each reaching in under the next, to the
    # gallery; a bat under the gallery; the switch ball on a low shelf by
    # the door
    ceiling(m, 20, 62, 11)
    for x in range(22, 60, 5):
        m.prop("manor-bookcase", x, f)
    m.ledge(21, 24, f + 2, "shelf")
    m.point("TransformBall", 22.5, f + 2.6)
    for x0, x1, y in ((26, 30, f + 2), (29, 35, f + 4), (34, 54, f + 6), (56, 60, f + 4)):
        m.ledge(x0, x1, y, "shelf")
    m.panel(37, 38, f, f + 5)
    bat(m, 45, f + 6 - 0.2, name="LibraryBat")
    m.carrots(39, f + 6.5, 6, step=2)
    m.heart(60, f)
    walker(m, "Guard", 42, 50, f, "LibraryGuard")

    # C: the crypt: tombs whose ghosts come out ahead, a spiked ball between them
    m.prop("manor-sign-down", 64, f + 2)
    ceiling(m, 72, 100, f + 6)
    tomb(m, 80, f - 2, [(4, 1.8, 1.2, 1.2, 1.8, False)], name="CryptTomb1")
    tomb(m, 90, f - 2, [(3, 1.8, 1.2, 1.2, 2.0, False), (6, 2.0, 1.0, 1.2, 1.6, True)], name="CryptTomb2")
    spike_ball(m, 87.5, f + 6, f - 2 + 0.45, f + 2.5, "CryptBall")
    m.carrots(76, f - 1.5, 3)
    divider(m, 100, f)

    # D: the kitchen: a crusher under its roof, a hedgehog between the cabinets
    ceiling(m, 101, 134)
    hall(m, 101, 134, f, props=("manor-sconce-1", "manor-clock", "manor-sconce-1", "manor-vase"))
    crusher(m, 105, CEILING, name="KitchenCrusher")
    m.blocks(110, 112, f, f + 1, "manor-cabinet")
    m.blocks(122, 124, f, f + 1, "manor-cabinet")
    hedgehog(m, [120, 118, 116, 115, 114, 113], f, "KitchenHedgehog")
    m.carrots(110.5, f + 1.6, 2)
    m.heart(132, f)

    # E: the ballroom: balconies over the flooded floor, an owl on the third,
    # chandeliers; a piranha in the water for whoever falls in or swims
    for x0, x1, y in ((139, 143, f + 1), (144, 148, f + 2), (150, 154, f + 2), (156, 160, f + 1)):
        m.ledge(x0, x1, y, "balcony")
    owl(m, 152.5, f + 2, name="BallroomOwl")
    for x in (144.5, 156.5):
        m.prop("manor-chandelier-1", x, f + 5.6)
    m.carrots(145, f + 2.5, 3)
    fish_from = m.point("", 140, 1.8, name="BallroomFishLeft")
    fish_to = m.point("", 160, 1.8, name="BallroomFishRight")
    m.point("Piranha", 150, 1.8, name="BallroomPiranha",
            props={"startPos": fish_from, "endPos": fish_to, "moveRight": True})

    # F: the antechamber: the last butlers, a guard, the door
    ceiling(m, 163, 204)
    hall(m, 163, 204, f, props=("manor-portrait-vantor", "manor-sconce-1", "manor-window", "manor-sconce-1"))
    divider(m, 163, f)
    butlers(m, [(174, 169.5), (188, 183.5)], f)
    # a rat with an anvil between the butlers: he throws it once he faces the hero
    rat_right = m.point("", 181, f + 0.43, name="AnvilRatRight")
    rat_left = m.point("", 176, f + 0.43, name="AnvilRatLeft")
    m.point("AnvilRat", 178.5, f + 0.43, name="AnvilRat", props={"startPos": rat_right, "endPos": rat_left})
    walker(m, "Guard", 192, 197, f, "AntechamberGuard")
    m.point("Exit", 201, f)
    return m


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
    level_5_1().save(os.path.join(STAGE, "5-1.tmj"))
    level_5_2().save(os.path.join(STAGE, "5-2.tmj"))
    level_5_3().save(os.path.join(STAGE, "5-3.tmj"))


if __name__ == "__main__":
    main()
