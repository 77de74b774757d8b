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

    L.border()
    L.point(0, oy, "TownBackground")
    # The fight's music is an object of its own, which the skater removes
    # when he is beaten; the kit's music plays it as its theme.
    music = L.point(ox + 7.5, oy + 6, "LevelMusic", name="LevelMusic", clip="boss")
    L.point(ox + 6.2, oy + 1, "LevelKit", **{
        "Main Camera/Camera.boundsMax": "19, 10",
        "LevelScaffold/SoundManager/SoundManager.themeSource": music,
        "LevelScaffold/SoundManager/Theme/AudioSource.clip": "",
        "PlayerManager/SaveManager.stageNo": 3,
        "PlayerManager/SaveManager.levelNo": 4,
        "PlayerManager/SaveManager.companionNo": 1,
    })
    points = [L.point(ox + x, oy + y, name=f"Track {i}") for i, (x, y) in enumerate(TRACK)]
    key = L.point(ox + 7.5, oy + 1.6, "BossKey", name="BossKey", visible=False)
    props = {f"pos[{i}]": p for i, p in enumerate(points)}
    props.update({f"move[{i}]": False for i in range(10)})
    props.update({"key": key, "soundManager": music})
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


def backdrop(L, y, width):
    """The town's backdrop at the map's origin, its three rows of houses
    drawn long enough for the level (each repeats without a seam)."""
    def reach(piece, parallax):
        # A layer is drawn centred on its start (x -16) and follows the
        # camera at 1 - parallax of its pace: it must reach half a screen past
        # the camera at the map's far end.
        need = 2 * (25 + (width - 9) * parallax)
        return f"{-(-need // piece) * piece:g}, "
    L.point(0, y, "TownBackground", **{
        "Far Town/SpriteRenderer.drawSize": reach(10, 0.12) + "2.4",
        "Houses Far/SpriteRenderer.drawSize": reach(10, 0.3) + "3",
        "Houses/SpriteRenderer.drawSize": reach(8, 0.5) + "3.2",
    })


def kit(L, x, y, level, width, height):
    """The hero's start with the level's furniture, camera and tune."""
    L.point(x, y, "LevelKit", **{
        "Main Camera/Camera.boundsMax": f"{width}, {height}",
        "LevelScaffold/SoundManager/Theme/AudioSource.clip": "town",
        "PlayerManager/SaveManager.stageNo": 3,
        "PlayerManager/SaveManager.levelNo": level,
        # A first start with no save file plays the duck at the switch ball.
        "PlayerManager/SaveManager.companionNo": 1,
    })


def carrots(L, x0, y, n, dx=1.0, dy=0.0):
    for i in range(n):
        L.point(x0 + i * dx, y + i * dy, "Carrot")


def patrol(L, type, x, y, left, right, names=("leftPos", "rightPos"), **props):
    a = L.point(left, y, name=f"{type} Left")
    b = L.point(right, y, name=f"{type} Right")
    return L.point(x, y, type, **{names[0]: a, names[1]: b}, **props)


def bucket_dog(L, x, street, door=True):
    """A bucket dog who steps out of a doorway (his position is 0.43 above his soles)."""
    if door:
        L.prop("town-door", x, street)
    return L.point(x, street + 0.43, "BucketDog")


def can_dog(L, x, street):
    """A can dog in his dustbin: the bin stays in the street while he hides."""
    L.prop("town-bin", x, street)
    return L.point(x, street + 0.43, "CanDog")


def level_3_1():
    """The old town: streets, the first roofs and the canal. The bucket dog
    and the can dog come one at a time, then with the harbour's walkers."""
    W, H, S = 212, 14, 4  # S: the street's top
    L = Level("3-1", W, H)
    L.border()
    backdrop(L, S - 1, W)
    kit(L, 4, S + 0.4, 1, W, H)
    L.brick(0, 1, H)  # the town wall behind the start

    # The first street: carrots, a kerb to step up on.
    L.street(0, 36, S)
    L.house_front(9, 15, S + 4, S)
    L.prop("town-sign-right", 6, S)
    L.prop("town-lamp", 9.5, S)
    L.prop("town-bench", 12.5, S)
    carrots(L, 10, S + 0.6, 3)
    L.street(17, 23, S + 1)
    carrots(L, 18, S + 1.6, 4)
    L.prop("town-hydrant", 25, S)

    # A shop with an awning: up onto the awning, then the roof.
    L.prop("town-sign-jump", 24.5, S)
    L.house_front(25, 28, S + 3, S, roof=False)
    L.ledge(26, 28, S + 2, AWNING)
    L.house(28, 34, S + 3)
    L.prop("town-chimney", 31, S + 3)
    carrots(L, 29, S + 3.6, 4)

    # The first bucket dog steps out of his doorway as the hero comes near.
    L.house_front(38, 46, S + 4, S)
    bucket_dog(L, 43, S)
    L.prop("town-lamp", 47, S)

    # The canal: over the footbridge, or a swim under it.
    L.street(36, 50, S)
    L.quay(50, 51, S)
    L.canal(51, 59, S - 1, 1)
    L.quay(59, 60, S)
    L.ledge(50, 60, S, BRIDGE)
    carrots(L, 52, S + 0.6, 3, 2)
    L.prop("town-boat", 54.5, S - 1.67)

    # The can dog in his bin.
    L.street(60, 78, S)
    L.prop("town-postbox", 63, S)
    can_dog(L, 69, S)
    carrots(L, 72, S + 0.6, 3)
    L.house_front(64, 76, S + 5, S)

    # Over the roofs: a balcony up to a higher one, a gap between two.
    L.house(78, 84, S + 2)
    L.ledge(84, 86, S + 3, BALCONY)
    L.house(86, 92, S + 4)
    carrots(L, 87, S + 4.6, 4)
    L.house(94, 101, S + 4)
    L.prop("town-chimney", 98, S + 4)
    bucket_dog(L, 99, S + 4, door=False)
    L.house(101, 104, S + 2)
    L.street(92, 94, S)
    L.street(104, 140, S)

    # The street again: a pumpkin rolls at the hero, and both dogs together.
    L.point(112, S + 0.28, "Pumpkin")
    L.house_front(106, 113, S + 4, S)
    bucket_dog(L, 118, S)
    carrots(L, 121, S + 0.6, 3)
    can_dog(L, 128, S)

    # The switch ball on a balcony, up from a green awning: only those who
    # want it reach it.
    L.house_front(132, 141, S + 6, S)
    L.ledge(133, 135, S + 2, AWNING_GREEN)
    L.ledge(136, 139, S + 4, BALCONY)
    L.point(137.5, S + 4.5, "TransformBall")
    L.prop("town-tree", 130.6, S)

    # The second canal, wider, under a high footbridge, houses across the water.
    L.house_front(141, 153, S + 5, S - 1, roof=False)
    L.quay(140, 141, S)
    L.canal(141, 153, S - 1, 1)
    L.quay(153, 154, S)
    L.ledge(140, 152, S + 2, BRIDGE)
    L.street(138, 140, S + 2)
    L.street(152, 154, S + 2)
    L.street(154, 166, S)
    carrots(L, 143, S + 2.6, 3, 3)

    # The last street: a can dog and a bucket dog on a balcony above it.
    can_dog(L, 160, S)
    L.ledge(164, 166, S + 2, BALCONY)
    L.house(166, 174, S + 4)
    bucket_dog(L, 172, S + 4, door=False)
    # Home along the market street: a hedgehog rolls to and fro, a last can dog.
    L.street(174, W, S)
    carrots(L, 176, S + 0.6, 5)
    L.house_front(177, 186, S + 5, S)
    L.prop("town-lamp", 182, S)
    L.prop("town-cafe-table", 184.5, S)
    hx = [180.5, 182.5, 184.5, 186.5, 188.5, 190.5]
    L.point(hx[0], S + 0.21, "Hedgehog", **{f"target[{i}]": f"{x}, {S + 0.21}" for i, x in enumerate(hx)})
    L.house_front(189, 199, S + 4, S)
    L.prop("town-bench", 193, S)
    can_dog(L, 197, S)
    L.prop("town-flowerbox", 201, S)
    L.prop("town-lamp", 203, S)
    L.point(206, S, "Exit")
    L.brick(W - 1, W, H)
    L.write()


PLANK_TOP = 0.25  # a falling plank's top above its position
RAFT_TOP = 0.32   # a raft's


def anvil_rat(L, x, y, left, right):
    """An anvil rat walking between `left` and `right` (his position is 0.43
    above his soles). He starts towards `right`; his start marker lies on the
    right, so he faces the way he walks."""
    end = L.point(left, y + 0.43, name="AnvilRat End")
    start = L.point(right, y + 0.43, name="AnvilRat Start")
    return L.point(x, y + 0.43, "AnvilRat", startPos=start, endPos=end)


def level_3_2():
    """Over the roofs: the anvil rat, then the rats with the dogs, the
    harbour's guards and the traps of the coast; key 3 up a tower."""
    W, H, S = 222, 16, 4
    L = Level("3-2", W, H)
    L.border()
    backdrop(L, S - 1, W)
    kit(L, 4, S + 0.4, 2, W, H)
    L.brick(0, 1, H)

    # The street out of the first square.
    L.street(0, 62, S)
    L.house_front(6, 13, S + 5, S)
    L.prop("town-sign-right", 5, S)
    L.prop("town-postbox", 12.5, S)
    carrots(L, 8, S + 0.6, 4)
    # The switch ball up an awning and a balcony, above the hero's way.
    L.ledge(13, 15, S + 2, AWNING_GREEN)
    L.ledge(16, 18, S + 4, BALCONY)
    L.point(17, S + 4.6, "TransformBall")

    # The first anvil rat: he walks to the corner, turns and heaves his
    # anvil at whoever comes; empty-handed he is easy game.
    L.house_front(19, 36, S + 4, S)
    L.prop("town-lamp", 18, S)
    anvil_rat(L, 29, S, 24, 33)
    L.prop("town-bench", 36, S)

    # Up over the roofs: a rat walks the first one.
    L.prop("town-sign-jump", 38.5, S)
    L.ledge(39, 41, S + 2, AWNING)
    L.house(41, 49, S + 3)
    anvil_rat(L, 44, S + 3, 42.5, 47.5)
    L.prop("town-chimney", 45.5, S + 3)
    L.house(51, 58, S + 3)
    carrots(L, 52, S + 3.6, 5)
    L.house(58, 60, S + 1)

    # An archway over the street.
    L.house(64, 70, S + 7, S + 3)
    L.house_front(60, 74, S + 3, S, roof=False)
    carrots(L, 63, S + 0.6, 3)
    # A spiked ball on a chain goes up and down under the arch, resting at
    # each end: under it while it is up.
    up = L.point(67, S + 2.3, name="SpikeBall Up")
    down = L.point(67, S + 0.55, name="SpikeBall Down")
    L.point(67, S + 2.3, "SpikeBall", upPos=up, downPos=down, spike2=True)
    L.street(62, 74, S)

    # The harbour canal, crossed from quay to quay.
    L.quay(74, 75, S)
    L.canal(75, 97, S - 1, 1)
    L.quay(97, 98, S)
    L.house_front(75, 97, S + 4, S - 1, roof=False)
    L.ledge(77, 84, S, BRIDGE)
    L.ledge(88, 95, S, BRIDGE)
    # Between the bridges, planks that give way underfoot.
    for x in (85, 87):
        L.point(x, S - PLANK_TOP, "FallingPlatform")
    L.prop("town-boat", 86, S - 1.67)

    # The tower with key 3 on top, up its balconies beside the roofs.
    L.street(98, 150, S)
    L.ledge(102, 104, S + 2, AWNING_GREEN)
    L.house_front(108, 120, S + 10, S + 3)
    L.house(104, 124, S + 3)
    L.ledge(109, 111, S + 5, BALCONY)
    L.ledge(112, 114, S + 7, BALCONY)
    L.ledge(115, 118, S + 9, BALCONY)
    carrots(L, 109.5, S + 5.6, 2)
    carrots(L, 112.5, S + 7.6, 2)
    # Key 3, up the balconies of the tall house; the roof walks on under them.
    L.point(117, S + 9.6, "Key")
    L.prop("town-chimney", 121, S + 3)

    # The market: a bucket dog and an anvil rat side by side.
    L.house_front(128, 146, S + 5, S)
    bucket_dog(L, 131, S)
    anvil_rat(L, 138, S, 135, 143)
    L.prop("town-cafe-table", 146.5, S)
    carrots(L, 133, S + 0.6, 3)

    # Roofs again, a guard on the long one.
    L.ledge(150, 152, S + 2, AWNING)
    L.house(152, 168, S + 3)
    patrol(L, "Guard", 160, S + 3.49, 154, 166)
    L.house(170, 178, S + 5)
    L.ledge(168, 170, S + 4, BALCONY)
    anvil_rat(L, 173, S + 5, 171, 176.5)
    L.house(178, 182, S + 2)
    L.street(182, W, S)

    # The last street: a can dog under a balcony and the key sign.
    L.house_front(186, 200, S + 5, S)
    can_dog(L, 192, S)
    carrots(L, 196, S + 0.6, 4)
    L.prop("town-lamp", 204, S)
    # A rat of the jungle has come to town.
    L.point(209, S + 0.2, "Rat", offSet=3.0)
    L.point(214, S, "KeyExit")
    L.brick(W - 1, W, H)
    L.write()


def bucket_man(L, x, y, left, right):
    """A bucket man walking between `left` and `right` (his position is 0.48
    above his soles), a bubble from his bucket every 3 s."""
    a = L.point(left, y + 0.48, name="BucketMan Left")
    b = L.point(right, y + 0.48, name="BucketMan Right")
    return L.point(x, y + 0.48, "BucketMan", leftPos=a, rightPos=b)


def level_3_3():
    """Along the canal to the park: the bucket man and his bubbles, then every
    thrower of the town together, with the coast's and the jungle's pieces."""
    W, H, S = 226, 16, 4
    L = Level("3-3", W, H)
    L.border()
    backdrop(L, S - 1, W)
    kit(L, 4, S + 0.4, 3, W, H)
    L.brick(0, 1, H)

    # The canal side.
    L.street(0, 80, S)
    L.house_front(7, 16, S + 5, S)
    L.prop("town-sign-right", 5, S)
    carrots(L, 11, S + 0.6, 4)

    # The first bucket man, alone on the quay: his bubbles float up and
    # drift down to head height; onto him between two bubbles.
    L.house_front(20, 38, S + 4, S)
    bucket_man(L, 30, S, 24, 34)
    L.prop("town-lamp", 38.5, S)

    # Under an arcade; a bucket man walks its roof.
    L.house_front(42, 56, S + 3, S, roof=False)
    L.house(44, 54, S + 6, S + 3)
    bucket_man(L, 48, S + 6, 45.5, 52.5)
    L.house(56, 62, S + 2)
    carrots(L, 57, S + 2.6, 4)

    # A bucket dog at his door and a bucket man walking past it.
    L.house_front(64, 80, S + 5, S)
    bucket_dog(L, 70, S)
    L.ledge(72, 80, S + 3, BALCONY)
    bucket_man(L, 76, S + 3, 73, 79)

    # The canal basin, crossed on its bridges.
    L.quay(80, 81, S)
    L.canal(81, 101, S - 1, 1)
    L.quay(101, 102, S)
    L.house_front(81, 101, S + 4, S - 1, roof=False)
    L.ledge(83, 88, S, BRIDGE)
    L.ledge(93, 99, S, BRIDGE)
    # Between the bridges a raft goes to and fro.
    L.point(89.5, S - RAFT_TOP, "Raft", xDir=1.25, yDir=0.0, delay=2.0)
    L.street(102, 162, S)

    # The park: trees, benches, an anvil rat and a can dog.
    for x in (105, 113, 121, 137, 145):
        L.prop("town-tree", x, S)
    # An old cannon on the lawn fires a money bag at a hero coming its way.
    L.point(109.5, S + 0.5, "CannonLeft")
    L.prop("town-bench", 141, S)
    L.point(146, S + 0.2, "Rat", offSet=3.0)
    anvil_rat(L, 118, S, 114, 122)
    can_dog(L, 128, S)
    carrots(L, 131, S + 0.6, 4)
    L.ledge(133, 136, S + 2, AWNING_GREEN)
    L.point(134.5, S + 2.5, "Heart")

    # The switch ball up a balcony; a bucket man below it.
    L.house_front(148, 160, S + 6, S)
    L.ledge(150, 152, S + 2, AWNING)
    L.ledge(153, 156, S + 4, BALCONY)
    L.point(154.5, S + 4.5, "TransformBall")
    L.ledge(144, 149, S + 3, BALCONY)
    bucket_man(L, 146.5, S + 3, 145, 148)

    # The last roofs: a rat and a bucket man on them, a bucket dog below.
    L.ledge(160, 162, S + 2, AWNING)
    L.house(162, 172, S + 3)
    anvil_rat(L, 166, S + 3, 162.6, 170.5)
    L.house_front(172, 188, S + 4, S, roof=False)
    L.house(174, 184, S + 7, S + 4)
    bucket_man(L, 179, S + 7, 175.5, 182.5)
    L.street(172, W, S)
    L.house_front(190, 204, S + 5, S)
    bucket_dog(L, 198, S)
    carrots(L, 201, S + 0.6, 4)
    L.prop("town-lamp", 208, S)
    L.point(216, S, "Exit")
    L.brick(W - 1, W, H)
    L.write()


LEVELS = {"3-1": level_3_1, "3-2": level_3_2, "3-3": level_3_3, "3-4": level_3_4}

if __name__ == "__main__":
    for name in sys.argv[1:] or LEVELS:
        LEVELS[name]()
        print("wrote", name)
