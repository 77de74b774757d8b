"""Writes the heroes' animator controllers (format: docs/animation.md).

A hero's live states are chosen by conditions that exclude one another, so
from any live state the one whose conditions hold is entered: the
transitions are every state to every other with the target's conditions.
A state may instead be reached only from some states, may skip some
targets, and a transition may wait for an exit time."""
import json


def cond(name, mode=None, value=None):
    c = {"parameter": name}
    if mode:
        c["mode"] = mode
    if value is not None:
        c["value"] = value
    return c


def off(name):
    return cond(name, "false")


def controller(params, states, prefix, frame_counts, rules, only_from=None, skip=None, exit_times=None, death="Death"):
    """params: parameter records; states: (name, frames' state, frame rate,
    loop); rules: state -> conditions that select it. only_from: state ->
    the states it may be entered from; skip: state -> targets it never goes
    to directly; exit_times: (from, to) -> exit time."""
    only_from, skip, exit_times = only_from or {}, skip or {}, exit_times or {}
    out_states = []
    for name, key, rate, loop in states:
        st = {"name": name, "frames": [f"{prefix}-{key}-{i + 1}" for i in range(frame_counts[key])], "frameRate": rate}
        if not loop:
            st["loop"] = False
        out_states.append(st)
    trans = [{"from": "*", "to": death, "conditions": [cond("death")]}]
    for src in rules:
        for dst, conds in rules.items():
            if dst == src or dst in skip.get(src, ()) or (dst in only_from and src not in only_from[dst]):
                continue
            t = {"from": src, "to": dst, "conditions": conds}
            if (src, dst) in exit_times:
                t["exitTime"] = exit_times[(src, dst)]
            trans.append(t)
    lines = ["{", '  "parameters": [']
    lines.append(",\n".join("    " + json.dumps(p) for p in params))
    lines += ["  ],", '  "states": [']
    lines.append(",\n".join("    " + json.dumps(s) for s in out_states))
    lines += ["  ],", '  "defaultState": "Idle",', '  "transitions": [']
    lines.append(",\n".join("    " + json.dumps(t) for t in trans))
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"
