# Full-body, poseable Zada and Vod for the set pieces, built from the riders' generator
# (same head, faces, colours and outline as the character sheet).
import math, os, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'generator'))
from lib import *            # noqa: E402,F401
from chars import (zada_head, zada_tails, zada_knot, face_vod, ribbon, arm,  # noqa: E402,F401
                   vod_arm, riders)

PANTS, PANTS_D = '#6B4A2E', '#5A3C24'
PAPER, PAPER_D, PAPER_L = '#FFFFFF', '#D9ECFF', '#9CC7F0'
CLOUD_D = '#D9ECFF'


def rot(px, py, ang, cx=0.0, cy=0.0):
    a = math.radians(ang)
    dx, dy = px - cx, py - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)


def limb(pts, w, fill, ol=OL):
    d = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts)
    return line(d, w + 5, ol) + line(d, w, fill)


def boot(x, y, ang):
    # a chunky boot whose heel sits at (x, y), toe pointing along ang degrees
    body = p('M-4,-5 L9,-5 Q15,-5 15,1 L15,3 L-5,3 Z', HAIR)
    return g(body, f'translate({x:.1f} {y:.1f}) rotate({ang:.1f})')


def leg(hip, knee, foot, ang, far=False):
    col = PANTS_D if far else PANTS
    return limb([hip, knee, foot], 8.5, col) + boot(foot[0], foot[1], ang)


def zarm(sh, el, hand, far=False):
    col = SKIN_D if far else SKIN
    o = limb([sh, el, hand], 5, col)
    mx, my = sh[0] + (el[0] - sh[0]) * 0.55, sh[1] + (el[1] - sh[1]) * 0.55
    o += line(f'M{sh[0]:.1f},{sh[1]:.1f} L{mx:.1f},{my:.1f}', 6, SHIRT_D if far else SHIRT)
    o += circ(hand[0], hand[1], 4.6, col, w=2.5)
    return o


def zada_full(level=2, lean=0.0, legs=None, arms=None, frame=0, tails=True, head_tilt=None,
              tails_level=2, hat=False):
    """Zada standing on his own, hips at (0, 0), facing right. lean: torso angle in degrees
    (positive leans forward). legs / arms: ((knee, foot, toe angle), ...) and ((elbow, hand), ...)
    as (near, far); coordinates relative to the hips. Head from the character sheet."""
    if legs is None:
        legs = (((4, 18), (5, 36), 0), ((-4, 18), (-5, 36), 0))
    if arms is None:
        arms = (((10, -10), (16, 2)), ((-8, -10), (-12, 2)))
    sh = rot(0, -25, lean)
    neck = rot(2, -31, lean)
    hc = rot(4, -48, lean)
    tilt = lean * 0.5 if head_tilt is None else head_tilt
    o = []
    # far side first
    (kn_n, ft_n, a_n), (kn_f, ft_f, a_f) = legs
    o.append(leg((-3, 0), kn_f, ft_f, a_f, far=True))
    (el_f, hd_f) = arms[1]
    o.append(zarm((sh[0] - 3, sh[1] + 3), el_f, hd_f, far=True))
    # head group: tails, knot, head (from the sheet), turned around its centre
    hg = ''
    if tails:
        hg += zada_tails(tails_level, frame, hat, 0, 2)
    hg += zada_knot(hat)
    head = g(hg + zada_head(level, frame, hat),
             f'translate({hc[0]:.1f} {hc[1]:.1f}) rotate({tilt:.1f}) translate(-122 -36)')
    # torso
    torso = (p('M-15,2 L-14,-22 Q-13,-27 -6,-27 L7,-27 Q13,-27 14,-22 L15,2 Z', SHIRT) +
             pn('M8,-25 Q12,-24.5 12.5,-20 L13.4,0.5 L8,0.5 Z', SHIRT_D) +
             p('M-15.5,-3 L15.5,-3 L15.5,3 L-15.5,3 Z', PANTS) +
             p('M3,-3 L8,-3 L8,3 L3,3 Z', GOLD, 'stroke-width="2"'))
    o.append(leg((3, 0), kn_n, ft_n, a_n))
    o.append(g(p('M-4,0 L-4,-12 L4,-12 L4,0 Z', SKIN) , f'translate({neck[0]:.1f} {neck[1]:.1f}) rotate({lean:.1f})'))
    o.append(g(torso, f'rotate({lean:.1f})'))
    o.append(head)
    (el_n, hd_n) = arms[0]
    o.append(zarm((sh[0] + 3, sh[1] + 3), el_n, hd_n))
    return ''.join(o)


def knot_pos(lean=0.0, head_tilt=None, hat=False):
    """Where the bandana knot of zada_full lands, relative to the hips."""
    hc = rot(4, -48, lean)
    tilt = lean * 0.5 if head_tilt is None else head_tilt
    kx, ky = rot(106 - 122, (33 if hat else 25) - 36, tilt)
    return hc[0] + kx, hc[1] + ky


# ------------------------------------------------------------------ Vod
def _qpt(p0, p1, p2, t):
    return ((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
            (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])


def vod_full(level=1, base=(0, 0), ctrl=(0, -30), top=(0, -58), arms=None, foot=True, frame=0,
             face_dx=0.0, W=34, face_rot=None):
    """Vod as a bent tube from base (his bottom, resting on his tail) through ctrl to top
    (centre of the round head end), facing right. The face of the sheet sits on the head."""
    o = []
    pts = [_qpt(base, ctrl, top, i / 16) for i in range(17)]
    d = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts)
    if foot:
        o.append(ell(base[0] + 2, base[1] + 2, 22, 7.5, VOD_D))
    if arms:
        o.append(''.join(vod_arm(*a) for a in arms[1:]))
    o.append(line(d, W + 6, OL))
    o.append(line(d, W, VOD_D))
    # lit side: the same spine nudged up-left and thinner
    d2 = 'M' + ' L'.join(f'{x - 3.5:.1f},{y - 1.5:.1f}' for x, y in pts[:-1]) + f' L{top[0] - 2:.1f},{top[1] - 1.5:.1f}'
    o.append(line(d2, W - 10, VOD))
    o.append(circ(top[0] - 2.5, top[1] - 1.5, (W - 10) / 2 + 0.5, VOD, stroke=False))
    # belly band between t = 0.42 and 0.56
    bpts = [_qpt(base, ctrl, top, 0.42 + 0.14 * i / 6) for i in range(7)]
    db = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in bpts)
    o.append(f'<path d="{db}" fill="none" stroke="{OL}" stroke-width="{W + 6}" stroke-linecap="butt"/>')
    bpts2 = [_qpt(base, ctrl, top, 0.44 + 0.10 * i / 6) for i in range(7)]
    db2 = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in bpts2)
    o.append(f'<path d="{db2}" fill="none" stroke="{BELLY}" stroke-width="{W}" stroke-linecap="butt"/>')
    # highlight stroke near the top left
    hp = [_qpt(base, ctrl, top, t) for t in (0.72, 0.8, 0.88)]
    tx, ty = top[0] - base[0], top[1] - base[1]
    L = math.hypot(tx, ty) or 1
    nx, ny = ty / L * (W / 2 - 6), -tx / L * (W / 2 - 6)
    o.append(line('M' + ' L'.join(f'{x - abs(nx):.1f},{y - ny * 0.3:.1f}' for x, y in hp), 2.5, '#A6DC72'))
    # the face (sheet's eye-line centre (66, 44)) on the head end, turned with the tube
    ang = math.degrees(math.atan2(top[0] - ctrl[0], -(top[1] - ctrl[1])))
    fx, fy = top
    o.append(g(face_vod(level, frame), f'translate({fx:.1f} {fy:.1f}) rotate({(ang * 0.6 if face_rot is None else face_rot):.1f}) translate({-66 + face_dx} -44)'))
    if arms:
        o.append(vod_arm(*arms[0]))
    return ''.join(o)


def doc(w, h, body, comment=''):
    return svg(w, h, body, comment=comment)


def put(path, w, h, body, comment=''):
    write(path, doc(w, h, body, comment))


def inner(path):
    """The drawing inside an SVG file written by put() (to reuse pieces in a cover)."""
    import re
    t = open(path, encoding='utf-8').read()
    m = re.search(r'<svg[^>]*>(.*)</svg>', t, re.S)
    return m.group(1)
