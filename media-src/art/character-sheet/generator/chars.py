# Zada and Vod, seated in the car, drawn in the vehicle's local space.
# Zada's head centre sits at (122, 36) (x -2 at speed level 3); the cockpit rim is y 65.
import math
from lib import *

ZX, ZY = 122, 36      # Zada head centre
VX, VY = 66, 44       # Vod eye-line centre
RIM = 65
HEAD_SCALE = 1.12


def ribbon(x0, y0, ang, length, amp, phase, w0=6.5, w1=3.5, waves=1.3, n=14):
    """Tapered fluttering ribbon (a bandana tail) starting at (x0, y0), heading ang degrees."""
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    top, bot = [], []
    for i in range(n + 1):
        t = i / n
        off = amp * t * math.sin(phase + t * waves * 2 * math.pi)
        cx = x0 + ux * length * t + nx * off
        cy = y0 + uy * length * t + ny * off
        w = (w0 + (w1 - w0) * t) / 2
        top.append((cx + nx * w, cy + ny * w))
        bot.append((cx - nx * w, cy - ny * w))
    ex, ey = (top[-1][0] + bot[-1][0]) / 2 - ux * 3, (top[-1][1] + bot[-1][1]) / 2 - uy * 3
    pts = top + [(ex, ey)] + bot[::-1]
    d = 'M' + ' L'.join(f'{x:.1f},{y:.1f}' for x, y in pts) + ' Z'
    return p(d, BAND)


TAILS = {  # level -> (angle of tail 1, angle of tail 2, length, amplitude)
    0: (122, 104, 20, 1.5),
    1: (168, 150, 24, 3),
    2: (192, 174, 28, 4.5),
    3: (198, 182, 32, 3),
    4: (210, 190, 30, 6),
    5: (200, 186, 30, 2.5),
    6: (110, 96, 20, 1.5),
}


def zada_tails(level, frame, hat=False, dx=0, nframes=2):
    a1, a2, L, A = TAILS[level]
    kx, ky = (106 + dx, 25) if not hat else (106 + dx, 33)
    ph = frame * 2 * math.pi / max(nframes, 2)
    return (ribbon(kx, ky, a2, L * 0.85, A, ph + 1.2) +
            ribbon(kx, ky, a1, L, A, ph))


def zada_knot(hat=False, dx=0):
    kx, ky = (106 + dx, 25) if not hat else (106 + dx, 33)
    return ell(kx, ky, 4.5, 4, BAND) + ell(kx + 1, ky - 1, 1.6, 1.2, '#F0564B', stroke=False)


def zada_torso():
    return (p(f'M103,{RIM} L105,60 Q107,55.5 114,55.5 L129,55.5 Q135,55.5 137,60 L138,{RIM} Z', SHIRT) +
            pn(f'M131,57 Q135,56.5 136.5,60.5 L137,{RIM - 1.5} L130,{RIM - 1.5} Z', SHIRT_D) +
            line(f'M104,{RIM} L138,{RIM}'))


def zada_neck(dx=0):
    return p(f'M{116 + dx},49 L{117},57 L{125},57 L{126 + dx},49 Z', SKIN) + \
        pn(f'M{122 + dx},50 L{123},56.5 L{124.5},56.5 L{125.5 + dx},50 Z', SKIN_D)


def zada_head(level, frame=0, hat=False, dx=0, blink=False):
    x, y = ZX + dx, ZY
    o = []
    # hair at the back of the head
    if not hat:
        o.append(p(f'M{x - 13},{y - 6} L{x - 19},{y - 17} L{x - 9},{y - 14} L{x - 8},{y - 25} '
                   f'L{x - 1},{y - 16} L{x + 4},{y - 27} L{x + 6},{y - 15} L{x + 14},{y - 21} '
                   f'L{x + 12},{y - 8} Z', HAIR))
    # head
    o.append(ell(x, y, 15.5, 16.5, SKIN))
    o.append(pn(f'M{x + 8},{y + 12} Q{x + 15},{y + 4} {x + 14},{y - 6} Q{x + 17},{y + 8} {x + 5},{y + 15} Z', SKIN_D))
    # ear
    o.append(ell(x - 10, y + 2, 3.5, 4.5, SKIN))
    o.append(line(f'M{x - 10.5},{y} Q{x - 8.5},{y + 2} {x - 10.5},{y + 4}', 1.5))
    # bandana band: round the upper head
    if not hat:
        o.append(p(f'M{x - 15},{y - 7} Q{x},{y - 14} {x + 15},{y - 9} L{x + 15.5},{y - 3} '
                   f'Q{x},{y - 8} {x - 15.5},{y - 1} Z', BAND))
    else:
        # flatter, lower band hugging the skull; hair swept flat, crown left clear for a hat
        o.append(p(f'M{x - 13},{y - 9} Q{x - 3},{y - 17.5} {x + 11},{y - 12} Q{x},{y - 12} {x - 13},{y - 5} Z', HAIR))
        o.append(p(f'M{x - 15.5},{y - 3} Q{x},{y - 9} {x + 15.5},{y - 5} L{x + 15.5},{y + 0.5} '
                   f'Q{x},{y - 3.5} {x - 15.5},{y + 3} Z', BAND))
    o.append(face_zada(level, x, y, frame, blink))
    return g(''.join(o), f'translate({x} {y}) scale({HEAD_SCALE}) translate({-x} {-y})')


def face_zada(level, x, y, frame=0, blink=False):
    o = []
    ey = y - 1
    e1, e2 = x + 2, x + 10.5  # far eye, near eye
    # long nose
    nose = p(f'M{x + 13},{y + 1} Q{x + 22},{y + 3} {x + 19},{y + 8} Q{x + 16},{y + 9} {x + 13},{y + 7}', SKIN)
    def eyes(rx, ry, px, py, pr, lid=0.0):
        s = ''
        for ex in (e1, e2):
            s += ell(ex, ey, rx, ry, WHITE, w=2.5)
            s += circ(ex + px, ey + py, pr, OL, stroke=False)
            s += circ(ex + px - pr * 0.35, ey + py - pr * 0.4, pr * 0.35, WHITE, stroke=False)
            if lid > 0:
                ly = ey - ry + 2 * ry * lid
                s += p(f'M{ex - rx - 0.5},{ey} A{rx + 0.5},{ry + 0.5} 0 0 1 {ex + rx + 0.5},{ey} '
                       f'L{ex + rx + 0.5},{ly} Q{ex},{ly + 1} {ex - rx - 0.5},{ly} Z', SKIN, 'stroke-width="2.5"')
        return s
    if level == 0:   # bored
        if blink:
            o.append(line(f'M{e1 - 4},{ey + 1} Q{e1},{ey + 3} {e1 + 4},{ey + 1}', 2.5))
            o.append(line(f'M{e2 - 4},{ey + 1} Q{e2},{ey + 3} {e2 + 4},{ey + 1}', 2.5))
        else:
            o.append(eyes(4.5, 5.5, 1.2, 2, 2.2, lid=0.55))
        o.append(line(f'M{e1 - 4},{ey - 8} L{e1 + 3},{ey - 7.5}', 2))
        o.append(line(f'M{e2 - 3},{ey - 7.5} L{e2 + 4},{ey - 8}', 2))
        o.append(nose)
        o.append(line(f'M{x + 4},{y + 11} Q{x + 9},{y + 10} {x + 13},{y + 12}', 2.5))
    elif level == 1:  # happy
        o.append(eyes(4.5, 5.8, 1.5, 0.5, 2.4))
        o.append(line(f'M{e1 - 4},{ey - 9} Q{e1},{ey - 11} {e1 + 3},{ey - 9}', 2))
        o.append(line(f'M{e2 - 3},{ey - 9} Q{e2 + 1},{ey - 11} {e2 + 4},{ey - 9}', 2))
        o.append(nose)
        o.append(p(f'M{x - 2},{y + 9} Q{x + 8},{y + 17} {x + 16},{y + 9} Q{x + 8},{y + 12} {x - 2},{y + 9} Z', MOUTH, 'stroke-width="2.5"'))
    elif level == 2:  # excited
        o.append(eyes(5, 6.5, 1.5, 0, 2.6))
        o.append(line(f'M{e1 - 4},{ey - 10.5} Q{e1},{ey - 13} {e1 + 3},{ey - 11}', 2))
        o.append(line(f'M{e2 - 3},{ey - 11} Q{e2 + 1},{ey - 13.5} {e2 + 4},{ey - 10.5}', 2))
        o.append(nose)
        o.append(p(f'M{x - 5},{y + 8} Q{x + 7},{y + 22} {x + 17},{y + 8} Z', MOUTH, 'stroke-width="2.5"'))
        o.append(pn(f'M{x - 3.5},{y + 9} L{x + 15.5},{y + 9} L{x + 14},{y + 11.5} L{x - 2},{y + 11.5} Z', WHITE))
        o.append(pn(f'M{x + 3},{y + 15} Q{x + 7},{y + 12.5} {x + 11},{y + 15} Q{x + 7},{y + 17.5} {x + 3},{y + 15} Z', TONGUE))
    elif level == 3:  # thrilled: squeezed happy eyes, ear-to-ear grin
        o.append(line(f'M{e1 - 4.5},{ey + 1} Q{e1},{ey - 6} {e1 + 4.5},{ey + 1}', 3))
        o.append(line(f'M{e2 - 4.5},{ey + 1} Q{e2},{ey - 6} {e2 + 4.5},{ey + 1}', 3))
        o.append(line(f'M{e1 - 4},{ey - 9} Q{e1},{ey - 12} {e1 + 3},{ey - 10}', 2))
        o.append(line(f'M{e2 - 3},{ey - 10} Q{e2 + 1},{ey - 12.5} {e2 + 4},{ey - 9}', 2))
        o.append(nose)
        o.append(p(f'M{x - 9},{y + 6} Q{x + 6},{y + 26} {x + 18},{y + 7} Q{x + 5},{y + 10} {x - 9},{y + 6} Z', MOUTH, 'stroke-width="2.5"'))
        o.append(pn(f'M{x - 7},{y + 7.5} Q{x + 5},{y + 11} {x + 16},{y + 8.5} L{x + 15},{y + 11} Q{x + 5},{y + 13} {x - 6},{y + 10} Z', WHITE))
        o.append(pn(f'M{x + 1},{y + 17} Q{x + 6},{y + 13.5} {x + 11},{y + 16} Q{x + 6},{y + 20} {x + 1},{y + 17} Z', TONGUE))
        o.append(circ(x - 4, y + 6, 2.2, '#E98A6A', stroke=False))
    elif level == 5:  # bracing: narrowed eyes, gritted teeth
        o.append(eyes(4.8, 5.5, 1.8, 0.5, 2.4, lid=0.35))
        o.append(line(f'M{e1 - 5},{ey - 9} L{e1 + 3},{ey - 6}', 2.6))
        o.append(line(f'M{e2 - 3},{ey - 6} L{e2 + 5},{ey - 9.5}', 2.6))
        o.append(nose)
        o.append(p(f'M{x - 3},{y + 9} L{x + 16},{y + 8.5} Q{x + 16.5},{y + 14} {x + 14},{y + 14} L{x - 1},{y + 14.5} Q{x - 3.5},{y + 14} {x - 3},{y + 9} Z', WHITE, 'stroke-width="2.5"'))
        o.append(line(f'M{x - 2.5},{y + 11.7} L{x + 16},{y + 11.3}', 1.5))
        for tx in (2, 6.5, 11):
            o.append(line(f'M{x + tx},{y + 9} L{x + tx},{y + 14.3}', 1.2))
    elif level == 6:  # dizzy
        for ex in (e1, e2):
            o.append(ell(ex, ey, 4.8, 5.8, WHITE, w=2.5))
            o.append(line(f'M{ex},{ey} m-0.5,0 a1,1 0 1 1 1.5,0.5 a2.2,2.2 0 1 1 -3.4,-1.5 a3.3,3.3 0 1 1 5.6,2.6', 1.4))
        o.append(nose)
        o.append(p(f'M{x + 1},{y + 11} Q{x + 5},{y + 9} {x + 9},{y + 12} Q{x + 13},{y + 14} {x + 15},{y + 11}', 'none', 'stroke-width="2.5"'))
        o.append(p(f'M{x + 8},{y + 11.5} Q{x + 10},{y + 18} {x + 12.5},{y + 12.5} Z', TONGUE, 'stroke-width="2"'))
    else:  # terrified
        o.append(eyes(6, 7.5, 0.8, 0, 1.4))
        o.append(line(f'M{e1 - 5},{ey - 10} L{e1 + 2},{ey - 14}', 2.2))
        o.append(line(f'M{e2 - 2},{ey - 14} L{e2 + 5},{ey - 11}', 2.2))
        o.append(nose)
        sh = 1 if frame % 2 else 0
        o.append(ell(x + 6 + sh * 0.5, y + 13, 6, 5.5 + sh, MOUTH, w=2.5))
        o.append(pn(f'M{x + 1.5},{y + 10} L{x + 10.5},{y + 10} L{x + 10},{y + 11.8} L{x + 2},{y + 11.8} Z', WHITE))
        # sweat drops
        o.append(p(f'M{x - 14},{y - 12} Q{x - 17},{y - 7} {x - 14},{y - 6} Q{x - 11},{y - 7} {x - 14},{y - 12} Z', '#BFE4FF', 'stroke-width="2"'))
    return ''.join(o)


def steering():
    return (line('M151,66 L146,57', 4, OL) + line('M151,66 L146,57', 2, STEEL_D) +
            ell(146, 55, 2.8, 7.5, 'none', w=3.2, rot=-18) + ell(146, 55, 2.8, 7.5, 'none', w=1.2, rot=-18).replace(f'stroke="{OL}"', f'stroke="{STEEL_D}"'))


def arm(x0, y0, x1, y1, bend=0, fist=True, skin=True):
    """Thick sleeve-and-skin arm from shoulder (x0,y0) to hand (x1,y1)."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    mx += -dy / L * bend
    my += dx / L * bend
    o = line(f'M{x0},{y0} Q{mx:.1f},{my:.1f} {x1},{y1}', 9.5, OL)
    o += line(f'M{x0},{y0} Q{mx:.1f},{my:.1f} {x1},{y1}', 4.5, SKIN)
    o += line(f'M{x0},{y0} L{x0 + (mx - x0) * 0.45:.1f},{y0 + (my - y0) * 0.45:.1f}', 5, SHIRT)
    if fist:
        o += circ(x1, y1, 4.2, SKIN, w=2.5)
    return o


def zada_arms(level, frame, dx=0):
    if level == 3:   # one fist up, the other on the wheel
        up = -2 if frame % 2 else 0
        return (arm(110, 60, 97, 30 + up, bend=-4) +
                arm(131, 60, 145, 55, bend=3))
    if level == 4:   # both hands thrown up
        sh = 1.5 if frame % 2 else -1.5
        return (arm(110, 60, 98 + sh, 22, bend=-5) +
                arm(131, 60, 150 - sh, 23, bend=5))
    if level == 6:   # limp
        return arm(131, 60, 140, 64, bend=3) + arm(109, 61, 102, 64, bend=2)
    if level == 0:   # elbow on the rim, one hand lazily on the wheel
        return arm(131, 60, 145, 57, bend=4) + arm(109, 61, 100, 64, bend=2)
    return arm(110, 60, 143, 57, bend=5) + arm(131, 60, 146, 54, bend=3)


def zada(level, frame=0, hat=False, blink=False, nframes=2):
    dx = -2 if level == 3 else 0
    o = []
    o.append(zada_tails(level, frame, hat, dx, nframes))
    o.append(zada_knot(hat, dx))
    o.append(zada_torso())
    o.append(zada_neck(dx))
    o.append(zada_head(level, frame, hat, dx, blink))
    o.append(steering())
    o.append(zada_arms(level, frame, dx))
    return ''.join(o)


# ---------------------------------------------------------------- Vod
def vod_body(dy=0, stretch=0, lean=0):
    top = 29 - stretch + dy
    l, r = 49 + lean, 83 + lean
    o = p(f'M47,{RIM} L{l},{top + 17} C{l},{top - 3} {r},{top - 3} {r},{top + 17} L85,{RIM} Z', VOD)
    o += pn(f'M{r - 7},{top + 5} C{r - 1},{top + 10} {r},{top + 16} {r},{top + 18} L84,{RIM - 1.5} L{r - 5},{RIM - 1.5} '
            f'C{r - 3},{top + 22} {r - 3},{top + 12} {r - 7},{top + 5} Z', VOD_D)
    # belly band
    by = 53 + dy * 0.5
    o += p(f'M{47.6},{by} Q66,{by + 3} {84.4},{by - 1} L84.8,{by + 7} Q66,{by + 10} 47.3,{by + 7} Z', BELLY, 'stroke-width="2.5"')
    o += pn(f'M79,{by + 0.6} L84,{by} L84.5,{by + 6.5} L79,{by + 7.6} Z', BELLY_D)
    # a few body rings
    o += line(f'M52,{by - 9} Q58,{by - 7.5} 62,{by - 8}', 1.6, VOD_D)
    o += line(f'M{l + 2},{top + 8} Q{l + 5},{top + 2} {l + 11},{top}', 2.5, '#A6DC72')
    o += line(f'M47.5,{RIM} L84.5,{RIM}')
    return o


def face_vod(level, frame=0, dy=0, stretch=0, lean=0, blink=False):
    x, y = VX + lean, VY + dy - stretch * 0.6
    e1, e2 = x + 1, x + 12
    o = []
    def eyes(rx, ry, px, py, pr, lid=0.0):
        s = ''
        for ex in (e1, e2):
            s += ell(ex, y, rx, ry, WHITE, w=2.5)
            s += circ(ex + px, y + py, pr, OL, stroke=False)
            s += circ(ex + px - pr * 0.35, y + py - pr * 0.4, pr * 0.35, WHITE, stroke=False)
            if lid > 0:
                ly = y - ry + 2 * ry * lid
                s += p(f'M{ex - rx - 0.5},{y} A{rx + 0.5},{ry + 0.5} 0 0 1 {ex + rx + 0.5},{y} '
                       f'L{ex + rx + 0.5},{ly} Q{ex},{ly + 1} {ex - rx - 0.5},{ly} Z', VOD, 'stroke-width="2.5"')
        return s
    def brows(lift=0, worry=3):
        return (line(f'M{e1 - 5},{y - 9 - lift} L{e1 + 3},{y - 9 - lift - worry}', 2.2) +
                line(f'M{e2 - 3},{y - 9 - lift - worry} L{e2 + 5},{y - 9 - lift}', 2.2))
    if level == 0:
        if blink:
            o.append(line(f'M{e1 - 5},{y + 1} Q{e1},{y + 3} {e1 + 5},{y + 1}', 2.5))
            o.append(line(f'M{e2 - 5},{y + 1} Q{e2},{y + 3} {e2 + 5},{y + 1}', 2.5))
        else:
            o.append(eyes(5.5, 6.5, 1, 2.5, 2.4, lid=0.6))
        o.append(line(f'M{x + 4},{y + 11} L{x + 10},{y + 11}', 2.2))
    elif level == 1:
        o.append(eyes(5.8, 7, 1.5, 0.5, 2.6))
        o.append(brows(0, 2))
        o.append(line(f'M{x + 3},{y + 10} Q{x + 7},{y + 13} {x + 11},{y + 10}', 2.2))
    elif level == 2:
        o.append(eyes(6.2, 7.5, 1.5, -0.5, 2.6))
        o.append(brows(2, 3))
        o.append(ell(x + 7, y + 12, 2.6, 3, MOUTH, w=2.2))
    elif level == 3:
        o.append(eyes(6.5, 8, 1.2, 0, 2.2))
        o.append(brows(3, 3.5))
        o.append(p(f'M{x + 1},{y + 10} Q{x + 7},{y + 16} {x + 13},{y + 10} Z', MOUTH, 'stroke-width="2.2"'))
        o.append(pn(f'M{x + 2.5},{y + 10.8} L{x + 11.5},{y + 10.8} L{x + 10.5},{y + 12.3} L{x + 3.5},{y + 12.3} Z', WHITE))
    elif level == 5:  # bracing: eyes squeezed shut, mouth clenched
        o.append(line(f'M{e1 - 5},{y - 3} L{e1 + 3},{y} L{e1 - 5},{y + 3}', 2.6))
        o.append(line(f'M{e2 + 5},{y - 3} L{e2 - 3},{y} L{e2 + 5},{y + 3}', 2.6))
        o.append(brows(-2, -2))
        o.append(p(f'M{x + 1},{y + 10} L{x + 13},{y + 10} L{x + 13},{y + 14} L{x + 1},{y + 14} Z', WHITE, 'stroke-width="2.2"'))
        o.append(line(f'M{x + 1},{y + 12} L{x + 13},{y + 12}', 1.2))
    elif level == 6:  # dizzy
        for ex in (e1, e2):
            o.append(ell(ex, y, 5.8, 7, WHITE, w=2.5))
            o.append(line(f'M{ex},{y} m-0.5,0 a1,1 0 1 1 1.5,0.5 a2.4,2.4 0 1 1 -3.8,-1.6 a3.6,3.6 0 1 1 6.2,2.8', 1.4))
        o.append(line(f'M{x + 2},{y + 12} Q{x + 5},{y + 10} {x + 8},{y + 12.5} Q{x + 11},{y + 14} {x + 13},{y + 11.5}', 2.2))
    else:
        o.append(eyes(7, 8.5, 0.5, 0, 1.3))
        o.append(brows(4, 5))
        w = 0.8 if frame % 2 else 0
        o.append(p(f'M{x + 1},{y + 13 + w} Q{x + 3.5},{y + 9} {x + 6},{y + 12.5} Q{x + 8.5},{y + 9} {x + 11},{y + 12.5} '
                   f'Q{x + 13},{y + 10} {x + 14},{y + 14} Q{x + 7},{y + 18} {x + 1},{y + 13 + w} Z', MOUTH, 'stroke-width="2.2"'))
        o.append(p(f'M{x - 13},{y - 14} Q{x - 16},{y - 9} {x - 13},{y - 8} Q{x - 10},{y - 9} {x - 13},{y - 14} Z', '#BFE4FF', 'stroke-width="2"'))
        o.append(p(f'M{x + 24},{y - 8} Q{x + 21},{y - 3} {x + 24},{y - 2} Q{x + 27},{y - 3} {x + 24},{y - 8} Z', '#BFE4FF', 'stroke-width="2"'))
    return ''.join(o)


def vod_arm(x0, y0, x1, y1, bend=0):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    mx += -dy / L * bend
    my += dx / L * bend
    return (line(f'M{x0},{y0} Q{mx:.1f},{my:.1f} {x1},{y1}', 10, OL) +
            line(f'M{x0},{y0} Q{mx:.1f},{my:.1f} {x1},{y1}', 5, VOD) +
            circ(x1, y1, 4, VOD, w=2.5))


VOD_POSE = {  # level -> dy, stretch, lean
    0: (3, 0, 0), 1: (0, 0, 0), 2: (-1, 2, 1), 3: (1, 0, -1), 4: (-2, 5, 0), 5: (4, 0, 2), 6: (2, 0, 0),
}


def vod(level, frame=0, blink=False):
    dy, st, ln = VOD_POSE[level]
    if level == 4:
        dy += -1 if frame % 2 else 1
    elif level in (1, 2) and frame % 2:
        dy -= 1
    o = vod_body(dy, st, ln)
    o += face_vod(level, frame, dy, st, ln, blink)
    if level == 0:
        o += vod_arm(82, 58, 90, 64, 2)
    elif level == 3:     # gripping the seat in front
        o += vod_arm(82, 56, 97, 60, -3)
    elif level == 5:     # hugging the seat in front
        o += vod_arm(82, 57, 99, 59, -2)
    elif level == 6:
        o += vod_arm(82, 58, 88, 65, 3)
    elif level == 4:     # clutching Zada's shoulder
        o += vod_arm(82, 54, 104, 56 + (1 if frame % 2 else 0), -4)
    else:
        o += vod_arm(82, 57, 93, 62, 2)
    return o


def riders(level, frame=0, hat=False, blink_z=False, blink_v=False, nframes=2):
    return vod(level, frame, blink_v) + zada(level, frame, hat, blink_z, nframes)
