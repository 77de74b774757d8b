"""The night forest's ground, drawn with the tiles of forest.tsj: runs of
ground with 45-degree slopes, ponds, branches, boulders, trunks and old
walls, plus the props and the furniture every level of the stage places."""
from tiledmap import Map, Ref, Tileset

GROUND = 3  # the usual ground top: three rows of soil


class Forest(Map):
    def __init__(self, width, height, tileset_path, stage, level):
        super().__init__(width, height, Tileset(tileset_path), "forest.tsj")
        self.heights = [None] * width  # ground top of each column, None over a pit
        self.kinds = ["flat"] * width  # "flat", or a slope "up" / "down" (high end's top in heights)
        self.stage, self.level = stage, level

    # --- ground ----------------------------------------------------------------
    def run(self, x0, x1, top):
        for x in range(x0, x1):
            self.heights[x] = top
            self.kinds[x] = "flat"

    def slope(self, x, top, kind):
        """A 45-degree slope in column x whose high end is at `top`."""
        self.heights[x] = top
        self.kinds[x] = kind

    def hill(self, x, top, width, base=GROUND):
        """Up from base to top over 45-degree slopes, flat for `width`, and down."""
        rise = top - base
        for i in range(rise):
            self.slope(x + i, base + 1 + i, "up")
        self.run(x + rise, x + rise + width, top)
        for i in range(rise):
            self.slope(x + rise + width + i, top - i, "down")
        return x + 2 * rise + width

    def pond(self, x0, x1, bottom, surface=GROUND):
        self.run(x0, x1, bottom)
        for x in range(x0, x1):
            for y in range(bottom, surface):
                self.tile(x, y, "forest-pond-top" if y == surface - 1 else "forest-pond", "Water")

    def _edge(self, x, side):
        if x < 0 or x >= self.w:  # the ground goes on past the map's edge
            return 99
        if self.heights[x] is None:
            return -99
        h, k = self.heights[x], self.kinds[x]
        if k == "up":
            return h - 1 if side == "left" else h
        if k == "down":
            return h if side == "left" else h - 1
        return h

    def paint_ground(self):
        for x in range(self.w):
            h = self.heights[x]
            if h is None:
                continue
            k = self.kinds[x]
            left, right = self._edge(x - 1, "right"), self._edge(x + 1, "left")
            for y in range(h):
                if y == h - 1 and k != "flat":
                    name = "forest-slope-45-up" if k == "up" else "forest-slope-45-down"
                elif y == h - 2 and k != "flat":
                    name = "forest-slope-45-up-foot" if k == "up" else "forest-slope-45-down-foot"
                elif y == h - 1:
                    if left < h and right >= h:
                        name = "forest-moss-left"
                    elif right < h and left >= h:
                        name = "forest-moss-right"
                    else:
                        name = "forest-moss-top" if (x * 7) % 3 else "forest-moss-top-2"
                else:
                    if left <= y and right > y:
                        name = "forest-soil-left"
                    elif right <= y and left > y:
                        name = "forest-soil-right"
                    else:
                        name = "forest-soil" if (x * 5 + y * 3) % 4 else "forest-soil-2"
                self.tile(x, y, name)

    def rocks(self, x0, x1, y0, y1):
        for x in range(x0, x1):
            for y in range(y0, y1):
                self.tile(x, y, "forest-rock" if (x + y) % 2 else "forest-rock-2")

    def trunk(self, x, y0, y1, width=1):
        """A trunk wall (the cat slides on bark) from y0 up to y1."""
        for i in range(width):
            for y in range(y0, y1):
                self.tile(x + i, y, "forest-bark-top" if y == y1 - 1 else
                          ("forest-bark" if (y + i) % 2 else "forest-bark-2"))

    def ruin(self, x0, x1, y0, y1):
        """Old stone (tagged Wall: no sliding)."""
        for x in range(x0, x1):
            for y in range(y0, y1):
                self.tile(x, y, "forest-ruin-top" if y == y1 - 1 else
                          ("forest-ruin" if (x + y) % 3 else "forest-ruin-2"))

    def branch(self, x0, x1, top, leaves=()):
        """A one-way branch whose standing surface is at `top`."""
        for x in range(x0, x1):
            if x == x0:
                name = "forest-branch-left"
            elif x == x1 - 1:
                name = "forest-branch-right"
            elif x in leaves:
                name = "forest-branch-leaves"
            else:
                name = "forest-branch" if x % 2 else "forest-branch-2"
            self.tile(x, top - 1, name)

    # --- pickups and furniture -------------------------------------------------------
    def kit(self, x, y, theme="level4", music=None):
        """The level kit with the hero starting on the ground at (x, y). With
        `music` (a map object with an AudioSource) the level's music is that
        object instead of the kit's own theme, so a boss can silence it."""
        self.point("ForestBackground", 0, 1)
        self.point("ForestAmbience", x, y)
        props = {
            "Main Camera/Camera.boundsMax": f"{self.w}, {self.h}",
            "Main Camera/Camera.backgroundColor": "#24305C",
            "LevelScaffold/SoundManager/Theme/AudioSource.clip": "" if music else theme,
            "PlayerManager/SaveManager.stageNo": self.stage,
            "PlayerManager/SaveManager.levelNo": self.level,
            # A first start with no save file plays the duck at the switch ball.
            "PlayerManager/SaveManager.companionNo": 1,
        }
        if music:
            props["LevelScaffold/SoundManager/SoundManager.themeSource"] = music
        return self.point("LevelKit", x, y + 0.6, props=props)



    # --- the stage's enemies ---------------------------------------------------------
    def bat(self, x, under, left=False, name=""):
        """A waiting bat hanging 0.4 below the underside of a branch whose
        standing surface is at `under`."""
        return self.point("Bat2Left" if left else "Bat2", x, under - 0.25 - 0.4, name=name)

    def owl(self, x, on, name=""):
        """An owl perched on a surface at `on`."""
        return self.point("Owl", x, on + 0.58, name=name)

    def bee(self, x, y, name="", speed=None):
        """A bee: it hunts the hero from the level's start, at 1 a second
        unless `speed` says otherwise."""
        return self.point("Bee", x, y, name=name, props={"Bee.speed": float(speed)} if speed else None)

    def tomb(self, x, ground, ghosts, name=""):
        """A ghosts' tomb on the ground at `ground`, with ghosts given as
        (dx, height above the ground, width, height, speed, delay)."""
        refs = []
        for i, (dx, up, w, h, speed, delay) in enumerate(ghosts):
            refs.append(self.point("Ghost", x + dx, ground + up, name=f"{name or 'Ghost'}{'abcdefgh'[i]}",
                                   props={"Ghost.width": float(w), "Ghost.height": float(h), "Ghost.speed": float(speed),
                                          "Ghost.delay": bool(delay)}))
        props = {f"ghost[{i}]": r for i, r in enumerate(refs)}
        return self.point("SpawnGhosts", x, ground + 0.05, name=name or "Tomb", props=props)

