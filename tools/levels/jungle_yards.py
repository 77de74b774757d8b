"""Writes the jungle's yards, small scenes with one of each platform
and one of each jumper and chaser, for the tests and the pictures in
docs/levels.md:

    python3 tools/levels/jungle_yards.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..')) + '/'

def sr(sprite, **kw):
    d = {"type": "SpriteRenderer", "sprite": sprite}
    d.update(kw)
    return d

def common(cam_x, cam_y, size, ground_from, ground_to):
    objs = [
        {"name": "Main Camera", "position": [cam_x, cam_y], "components": [
            {"type": "Camera", "orthographicSize": size, "backgroundColor": "#9FD6C8"}]},
        {"prefab": "JungleBackground", "name": "Backdrop", "position": [0, -0.8]},
    ]
    w = ground_to - ground_from
    objs.append({"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [(ground_from + ground_to) / 2, -0.5],
                 "components": [sr("jungle-earth", tiled=True, drawSize=[w, 1]),
                                {"type": "BoxCollider2D", "size": [w, 1]}]})
    objs.append({"name": "Grass", "position": [(ground_from + ground_to) / 2, -0.44],
                 "components": [sr("jungle-grass-top", tiled=True, drawSize=[w, 1.12], sortingOrder=1)]})
    objs.append({"name": "Earth", "position": [(ground_from + ground_to) / 2, -2],
                 "components": [sr("jungle-earth-2", tiled=True, drawSize=[w, 2])]})
    return objs

def stand_in(name, x, y):
    return {"name": name, "tag": "Player", "layer": "Player", "position": [x, y], "components": [
        sr("lopkin-idle-1", sortingOrder=10),
        {"type": "BoxCollider2D", "size": [0.5, 0.8], "offset": [0, 0]},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "useFullKinematicContacts": True,
         "constraints": "FreezeRotation"},
        {"type": "Controller2D", "collisionMask": ["Ground", "Platform", "Wall"], "enemyLayer": ["Enemy", "Boss"]}]}

def write(path, name, objs):
    json.dump({"name": name, "objects": objs}, open(ROOT + path, "w"), indent=1)
    open(ROOT + path, "a").write("\n")

# --- platforms ---------------------------------------------------------------------
o = common(8, 2.6, 4.2, -2, 18)
o += [
    {"prefab": "FallingPlatform", "name": "Planks", "position": [1.2, 1.75]},
    {"prefab": "FallingPlatformSmall", "name": "Small Planks", "position": [3.4, 1.75]},
    {"prefab": "Raft", "name": "Raft", "position": [6.2, 1.7], "fields": {"Platform43": {"xDir": 1.0, "delay": 1.5}}},
    {"prefab": "RaftSmall", "name": "Small Raft", "position": [9.6, 2.2],
     "fields": {"Platform43": {"xDir": 0.0, "yDir": 0.8, "delay": 1.5}}},
    {"prefab": "Lift", "name": "Lift", "position": [12.4, 0.3]},
    stand_in("Rider", 12.4, 0.3 + 0.24 + 0.4),
    {"prefab": "StonePlate", "name": "Plate", "position": [14.4, 1.2]},
    stand_in("Weight", 14.4, 1.2 + 0.26 + 0.4),
    {"name": "Pond", "position": [6.0, -0.5], "components": [
        sr("jungle-water-top", tiled=True, drawSize=[4, 1], sortingLayer="Foreground", color="#ffffffc8")]},
    {"prefab": "LilyPad", "name": "Lily Pad", "position": [6.0, -0.2]},
    {"prefab": "ScreenWalls", "name": "Screen Walls", "position": [8, 2.6]},
]
write("tests/data/level/PlatformYard.json", "PlatformYard", o)

# --- jumpers and chasers -------------------------------------------------------------
o = common(8, 2.6, 4.2, -2, 18)
o += [
    {"prefab": "Rat", "name": "Rat", "position": [3.2, 0.2], "fields": {"Stage1Enemies": {"offSet": 2.5, "speed": 1.0}}},
    {"prefab": "JumpRat", "name": "JumpRat", "position": [4.6, 0.21]},
    {"prefab": "WildDuck", "name": "WildDuck", "position": [6.0, 3.0], "fields": {"Stage1Enemies": {"offSet": 1.2, "speed": 1.0}}},
    {"prefab": "Football", "name": "Football", "position": [7.6, 0.28]},
]
o += [{"name": f"Dog Path {i}", "position": [10.5 - 0.8 * i, 0.24]} for i in range(12)]
o.append({"prefab": "GirlDog", "name": "Bush", "position": [11.0, 0],
          "fields": {"Dog/GirlDog": {"target": [{"$ref": f"Dog Path {i}"} for i in range(12)]}}})
o += [
    {"name": "Perch", "tag": "Ground", "layer": "Ground", "position": [14.3, 2.3], "components": [
        sr("jungle-boulder", tiled=True, drawSize=[2, 1]), {"type": "BoxCollider2D", "size": [2, 1]}]},
    {"prefab": "Hound", "name": "Hound", "position": [14.3, 3.09], "fields": {"Hound": {"offSet": 1.6}}},
    stand_in("Lopkin", 12.8, 0.4),
    {"prefab": "Monkey", "name": "Monkey", "position": [9.0, 4.5]},
    {"prefab": "Monkey", "name": "Monkey 2", "position": [1.2, 3.5]},
]
write("tests/data/enemies/JungleYard.json", "JungleYard", o)
