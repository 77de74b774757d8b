"""Vantor's manor drawn with the tiles of manor.tsj: floors of carpet,
marble or parquet over stone, stairs with a red runner, brick walls the cat
cannot cling to, panelling she can, shelves and balconies, flooded cellars,
and the props and furniture every level of the stage places."""
from tiledmap import Map, Ref, Tileset  # noqa: F401

FLOOR = 2  # the usual floor top: a course of stone under the floor tiles
TOPS = {
    "carpet": ("manor-carpet", "manor-carpet-2", "manor-carpet-left", "manor-carpet-right"),
    "check": ("manor-check", "manor-check-2", "manor-check-left", "manor-check-right"),
    "wood": ("manor-wood", "manor-wood-2", "manor-wood-left", "manor-wood-right"),
}


class Manor(Map):
    def __init__(self, width, height, tileset_path, stage, level):
        super().__init__(width, height, Tileset(tileset_path), "manor.tsj")
        self.heights = [None] * width  # floor top of each column, None over a pit
        self.kinds = ["flat"] * width  # "flat", or a slope "up" / "down" (its high end's top in heights)
        self.floors = ["carpet"] * width
        self.stage, self.level = stage, level

    # --- floors ----------------------------------------------------------------
    def run(self, x0, x1, top, floor="carpet"):
        for x in range(x0, x1):
            self.heights[x] = top
            self.kinds[x] = "flat"
            self.floors[x] = floor

    def slope(self, x, top, kind):
        """A 45-degree stair in column x whose high end is at `top`; stairs
        carry the carpet runner."""
        self.heights[x] = top
        self.kinds[x] = kind
        self.floors[x] = "carpet"

    def stairs(self, x, base, top, width, floor="carpet"):
        """Up from base to top, flat for `width`, and down again; returns the
        column after the last stair."""
        rise = top - base
        for i in range(rise):
            self.slope(x + i, base + 1 + i, "up")
        self.run(x + rise, x + rise + width, top, floor)
        for i in range(rise):
            self.slope(x + rise + width + i, top - i, "down")
        return x + 2 * rise + width

    def cellar(self, x0, x1, bottom, surface=FLOOR):
        """A flooded cellar: the floor drops to `bottom` and water fills it to
        the floor's level."""
        self.run(x0, x1, bottom, "check")
        for x in range(x0, x1):
            for y in range(bottom, surface):
                self.tile(x, y, "manor-water-top" if y == surface - 1 else "manor-water", "Water")

    def _edge(self, x, side):
        if x < 0 or x >= self.w:  # the floor goes on past the map's edge
            return 99
        if self.heights[x] is None:
            return -99
        h, k = self.heights[x], self.kinds[x]
        if k == "up":
            return h - 1 if side == "left" else h
        if k == "down":
            return h if side == "left" else h - 1
        return h

    def paint_floor(self):
        for x in range(self.w):
            h = self.heights[x]
            if h is None:
                continue
            k = self.kinds[x]
            left, right = self._edge(x - 1, "right"), self._edge(x + 1, "left")
            top, top2, top_left, top_right = TOPS[self.floors[x]]
            for y in range(h):
                if y == h - 1 and k != "flat":
                    name = "manor-slope-45-up" if k == "up" else "manor-slope-45-down"
                elif y == h - 2 and k != "flat":
                    name = "manor-slope-45-up-foot" if k == "up" else "manor-slope-45-down-foot"
                elif y == h - 1:
                    if left < h and right >= h:
                        name = top_left
                    elif right < h and left >= h:
                        name = top_right
                    else:
                        name = top if (x * 7) % 3 else top2
                else:
                    if left <= y and right > y:
                        name = "manor-stone-left"
                    elif right <= y and left > y:
                        name = "manor-stone-right"
                    else:
                        name = "manor-stone" if (x * 5 + y * 3) % 4 else "manor-stone-2"
                self.tile(x, y, name)

    def brick(self, x0, x1, y0, y1):
        """Castle brick, tagged Wall: the cat cannot cling to it."""
        for x in range(x0, x1):
            for y in range(y0, y1):
                self.tile(x, y, "manor-brick-top" if y == y1 - 1 else
                          ("manor-brick" if (x + y) % 3 else "manor-brick-2"))

    def panel(self, x0, x1, y0, y1):
        """Wood panelling: the cat slides down it and jumps off it."""
        for x in range(x0, x1):
            for y in range(y0, y1):
                self.tile(x, y, "manor-panel-top" if y == y1 - 1 else
                          ("manor-panel" if (x + y) % 2 else "manor-panel-2"))

    def blocks(self, x0, x1, y0, y1, kind="manor-block"):
        for x in range(x0, x1):
            for y in range(y0, y1):
                self.tile(x, y, kind)

    def ledge(self, x0, x1, top, kind="shelf"):
        """A one-way shelf or balcony whose standing surface is at `top`."""
        for x in range(x0, x1):
            if x == x0:
                name = f"manor-{kind}-left"
            elif x == x1 - 1:
                name = f"manor-{kind}-right"
            else:
                name = f"manor-{kind}"
            self.tile(x, top - 1, name)

    def archway(self, x, y0, height=2):
        """A doorway through a brick wall: the arch course on top, the opening
        drawn behind."""
        for y in range(y0, y0 + height):
            self.tile(x, y, None)
            self.tile(x, y, "manor-archway", "Back")
        self.tile(x, y0 + height, "manor-brick-arch")

    def pillars(self, xs, y0, y1):
        """Columns behind the action, from the floor at y0 to y1."""
        for x in xs:
            for y in range(y0, y1):
                name = "manor-pillar-base" if y == y0 else ("manor-pillar-top" if y == y1 - 1 else "manor-pillar")
                self.tile(x, y, name, "Back")

    # --- pickups and furniture -------------------------------------------------------
    def kit(self, x, y, theme="level5", camera=None, size=None):
        """The level kit with the hero starting on the floor at (x, y).
        `camera` (x0, y0, x1, y1) are the camera's bounds, the map by default;
        `size` its half height."""
        self.point("ManorBackground", 0, 0)
        x0, y0, x1, y1 = camera or (0, 0, self.w, self.h)
        props = {
            "Main Camera/Camera.boundsMin": f"{x0}, {y0}",
            "Main Camera/Camera.boundsMax": f"{x1}, {y1}",
            "Main Camera/Camera.backgroundColor": "#2A2448",
            "LevelScaffold/SoundManager/Theme/AudioSource.clip": theme,
            "PlayerManager/SaveManager.stageNo": self.stage,
            "PlayerManager/SaveManager.levelNo": self.level,
            # Started on its own with no save file, the level has the duck to
            # give at its switch ball.
            "PlayerManager/SaveManager.companionNo": 1,
        }
        if size:
            props["Main Camera/Camera.orthographicSize"] = float(size)
        return self.point("LevelKit", x, y + 0.6, props=props)

