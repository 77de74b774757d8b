"""Quadle the duck: a round yellow body and head, a flat orange bill, aviator
goggles, wings that fold on the side or open to fly, thin orange legs. A pose
is a dict of joint angles and offsets (see POSE); the standing pose is the
one of the menus and the story."""
import companion_rig as cr
from rig import Mat, Picture, Shape, T, R, S, chain, apply, ink_path, disc, oval

DUCK = Mat("#FFD84D", "#E8A82A", "#F4C23C", "#FFF3B0")
DUCK_BACK = Mat("#F4C63C", "#D99A22", "#E6B02E")
BELLY = Mat("#FFF1B8", "#F6D877", "#FBE69A")
BILL = Mat("#FF9A2E", "#E0641C", "#F07822", "#FFC27A")
BILL_LOW = Mat("#F07822", "#D0561A")
LENS = Mat("#BFE8FA", "#7CC3E6", "#9DD6F0", "#FFFFFF")
STRAP = Mat("#A5643A", "#7E4526", "#915434")
MOUTH = Mat("#8A2B2E", "#8A2B2E")
BLUSH = "#F79A9A"

# The object stands 44.2 px above the feet (the collider's bottom).
PIVOT = cr.pivot(44.2)

POSE = dict(
    hip=(-3.0, -27.0),        # body centre from the ground point
    tilt=0.0,                 # body lean, degrees clockwise (forward)
    squash=(1.0, 1.0),
    head=(0.0, 0.0), head_rot=0.0, head_scale=1.0,
    wing_near=(-8.0, 0.0),    # (degrees, open): open 0 folds it on the side;
    wing_far=None,            # open, it points along the angle (0 forward, -90 up)
    foot_near=(-6.0, -3.0, 0.0), foot_far=(6.0, -4.0, 0.0),  # from the ground point, and turn
    tail=0.0,                 # tail feathers, degrees up
    goggles="up",             # "up" on the forehead, "down" over the eyes
    eyes="open", look=(0.0, 0.0), brows=None, bill="shut",   # bill "shut" | "open" | "grin"
    world=None, flip=1.0,
    extras=(),
)

FOLDED = "M -4 -8 C 8 -10 16 -2 14 8 C 12 13 6 15 2 14 L 4 10 L -1 12 L 0 7 L -5 8 C -9 2 -9 -5 -4 -8 Z"
OPEN = ("M -3 -8 C 10 -13 30 -12 43 -4 C 41 0 37 1 33 1 C 36 4 36 7 33 8 C 30 7 28 6 26 5 "
        "C 28 8 28 11 24 12 C 21 10 19 9 17 7 C 11 11 3 11 -3 8 Z")
FOOT_NEAR = "M -6 -1 L 13 -3 L 15 1 L 10 3 L 12 5 L -5 5 Z"
FOOT_FAR = "M -6 0 L 12 -2 L 14 3 L -4 4 Z"


def pose(**kw):
    p = dict(POSE)
    p.update(kw)
    return p


def wing(shoulder, w, mat):
    angle, opened = w
    if opened <= 0:
        return Shape(chain(T(*shoulder), R(angle)), mat, path=FOLDED, center=(3, 2), size=9)
    m = chain(T(*shoulder), R(angle), S(0.45 + 0.55 * opened, 1.0))
    return Shape(m, mat, path=OPEN, center=(18, 0), size=10)


def draw(p, comment=""):
    pic = Picture(cr.W, cr.H, PIVOT, comment)
    gx, gy = cr.GROUND
    sx, sy = p["squash"]
    hip = T(gx + p["hip"][0], gy + p["hip"][1])
    torso = chain(hip, R(p["tilt"]), S(sx, sy))
    hc = apply(torso, (7.0 + p["head"][0], -27.0 + p["head"][1]))
    head = chain(T(*hc), R(p["tilt"] + p["head_rot"]), S(p["head_scale"]))

    def foot(f, path, mat):
        return Shape(chain(T(gx + f[0], gy + f[1]), R(f[2])), mat, path=path, center=(4, 1), size=3.5, light=False)

    def leg(top, f):
        return cr.segment(apply(torso, top), apply(chain(T(gx + f[0], gy + f[1]), R(f[2])), (0.0, -1.0)), BILL, 3.2, pad=1.0)

    # Far side: wing (when it shows), legs, far foot, tail feathers.
    back = []
    if p["wing_far"]:
        back.append(wing(apply(torso, (5.0, -12.0)), (p["wing_far"][0] + p["tilt"], p["wing_far"][1]), DUCK_BACK))
    back += [leg((5.0, 15.0), p["foot_far"]), leg((-7.0, 15.0), p["foot_near"]), foot(p["foot_far"], FOOT_FAR, BILL)]
    back.append(Shape(chain(torso, T(-21.0, -6.0), R(-30.0 - p["tail"])), DUCK_BACK,
                      path="M 0 -5 L -13 -9 L -9 -2 L -14 2 L 0 6 Z", center=(-5, 0), size=5, light=False))
    pic.group(back)

    # Body and head as one silhouette, the crest on top.
    pic.group([Shape(torso, DUCK, ellipse=(0, 0, 23, 21)),
               Shape(head, DUCK, ellipse=(0, 0, 18, 17)),
               Shape(chain(head, T(-3, -16), R(-20)), DUCK, path="M 0 0 C -2 -8 2 -12 6 -13 C 4 -9 5 -5 8 -1 Z", center=(3, -6), size=4, light=False),
               Shape(chain(head, T(2, -16), R(15)), DUCK, path="M 0 0 C 0 -7 5 -10 9 -10 C 6 -7 6 -3 7 0 Z", center=(4, -5), size=4, light=False),
               Shape(torso, BELLY, ellipse=(6, 5, 13, 12), outline=False, light=False)])

    # Bill: a round flat beak, the lower half a shade darker; open, it drops.
    bill = chain(head, T(14, 3))
    low = chain(bill, T(-3, 3), R({"open": 24, "grin": 12}.get(p["bill"], 0)), T(3, -3))
    parts = []
    if p["bill"] != "shut":
        parts.append(Shape(bill, MOUTH, path="M -3 0 L 12 0 L 10 9 L -3 6 Z", center=(4, 3), size=3, outline=False, shading=False))
    parts += [Shape(low, BILL_LOW, path="M -3 2 C 6 3 13 2 15 0 C 14 5 6 8 -2 6 Z", center=(5, 4), size=3, light=False),
              Shape(bill, BILL, path="M -4 -5 C 6 -8 16 -6 17 -1 C 17 3 8 4 -3 3 Z", center=(6, -1), size=4.5)]
    pic.group(parts)

    face = [oval(head, 1, 8, 3.6, 2.2, BLUSH, opacity=0.6)]
    eye_at = [(2.5, -2, 4.2, 5.8), (12.5, -2.8, 3.3, 5.2)]
    if p["goggles"] == "down":
        eye_at = [(2.5, -1.6, 3.2, 4.4), (12.8, -2.4, 2.5, 4.0)]
    goggles_down = []
    if p["goggles"] == "down":
        gog = chain(head, T(4.5, -2.2), R(-4))
        pic.group([Shape(gog, STRAP, path="M -20 -1 C -10 -4 6 -4 14 -2 L 14 3 C 6 1 -10 1 -20 4 Z", center=(0, 0), size=2.5, light=False)])
        pic.group([Shape(chain(head, T(2.5, -1.8)), LENS, ellipse=(0, 0, 7.0, 6.6), light=False),
                   Shape(chain(head, T(12.9, -2.6)), LENS, ellipse=(0, 0, 5.6, 5.8), light=False)])
        goggles_down = [disc(apply(head, (-0.6, -5.2)), 1.7, "#FFFFFF"), disc(apply(head, (10.7, -5.8)), 1.4, "#FFFFFF")]
    face.append(cr.eyes(head, eye_at, p["eyes"], p["look"]))
    face += goggles_down
    if p["brows"] is not None:
        b = p["brows"]  # degrees; positive frowns
        for (x, y, sgn) in ((2.5, -10.5, 1), (12.5, -10.8, -1)):
            face.append(ink_path("M -3.5 0 L 3.5 0", chain(head, T(x, y), R(b * sgn)), width=2.4))
    face.append(ink_path("M 15.5 4.5 L 18.5 4.2", head, width=1.6))
    pic.raw("".join(face))

    if p["goggles"] == "up":
        gog = chain(head, T(4, -10.5), R(-8))
        pic.group([Shape(gog, STRAP, path="M -19 -1 C -8 -5 8 -5 18 -1 L 18 4 C 8 0 -8 0 -19 4 Z", center=(0, 0), size=2.5, light=False)])
        pic.group([Shape(chain(gog, T(-2, 0)), LENS, ellipse=(0, 0, 6.2, 5.6)), Shape(chain(gog, T(10, -0.5)), LENS, ellipse=(0, 0, 5.4, 5))])
        pic.raw(disc(apply(gog, (-4, -2)), 1.5, "#FFFFFF") + disc(apply(gog, (8.3, -2.3)), 1.3, "#FFFFFF"))

    # Near wing on the side (or open), near foot in front.
    wn = p["wing_near"]
    if wn[1] <= 0:
        pic.group([wing(apply(torso, (-6.0, -4.0)), (wn[0] + p["tilt"], 0), DUCK)])
    else:
        pic.group([wing(apply(torso, (-7.0, -7.0)), (wn[0] + p["tilt"], wn[1]), DUCK)])
    pic.group([foot(p["foot_near"], FOOT_NEAR, BILL)])

    cr.place(pic, cr.world(p))
    for x in p["extras"]:
        pic.raw(cr.extra(x, p))
    return pic
