"""Writes animator controllers (docs/animation.md) in the compact layout the
hand-made ones use: one parameter, state or transition a line."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ANIMATORS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "animators"))


def state(name, frames, rate=12, loop=True):
    s = {"name": name, "frames": list(frames), "frameRate": rate}
    if not loop:
        s["loop"] = False
    return s


def when(parameter, mode=None, value=None):
    c = {"parameter": parameter}
    if mode is not None:
        c["mode"] = mode
    if value is not None:
        c["value"] = value
    return c


def go(src, dst, *conditions, exit_time=None):
    t = {"from": src, "to": dst}
    if conditions:
        t["conditions"] = list(conditions)
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def trigger(name):
    return {"name": name, "type": "trigger"}


def flag(name, default=None):
    p = {"name": name, "type": "bool"}
    if default is not None:
        p["default"] = default
    return p


def death_state(first, poof=True):
    """A stomped enemy's last look, then the shared puff of dust."""
    return state("EnemyDeath", [first] + (["fx-poof-1", "fx-poof-2", "fx-poof-3"] if poof else []), 12, loop=False)


def write_controller(name, parameters, states, transitions, default=None):
    lines = ["{", '  "parameters": [']
    lines.append(",\n".join("    " + json.dumps(p) for p in parameters))
    lines += ["  ],", '  "states": [']
    lines.append(",\n".join("    " + json.dumps(s) for s in states))
    lines.append("  ],")
    if default:
        lines.append(f'  "defaultState": {json.dumps(default)},')
    lines.append('  "transitions": [')
    lines.append(",\n".join("    " + json.dumps(t) for t in transitions))
    lines += ["  ]", "}"]
    text = "\n".join(lines) + "\n"
    text = text.replace('"parameters": [\n\n  ]', '"parameters": []').replace('"transitions": [\n\n  ]', '"transitions": []')
    os.makedirs(ANIMATORS, exist_ok=True)
    with open(os.path.join(ANIMATORS, name + ".json"), "w") as f:
        f.write(text)
