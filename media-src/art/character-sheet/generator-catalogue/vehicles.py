# Vehicle bodies (170 x 80, canvas origin = local (0, 45), pivot (85, 40) = local (85, 85)), their turbine
# off-looks (<id>_s) and on-looks (<id>_t0001..0003). Turbine canvases start at the turbine offset inside the
# holder, i.e. local (x, y + 45). Offsets and depth per vehicle are in TURBINES (and NOTES-catalogue.md).
from cl import *
from car import wheel  # the riders' artist's tyre, shared by every wheeled body

BODY_O = (0, 45)
NOTE_B = 'Vehicle body: canvas (0,0) = local (0,45); pivot (85,40) = local (85,85); cockpit rim local y 65; wheels on y ~95.'

# id -> (turbine offset x, y in the holder, turbines in front, canvas w, h)
TURBINES = {
    'n_chile': (1, 38, False, 44, 62),
    'n_elote': (40, 42, False, 60, 62),
    'n_nube': (52, 38, True, 70, 66),
    'n_cactus': (36, 39, False, 60, 64),
    'n_ataud': (22, 28, True, 96, 62),
    'n_calabaza': (30, 40, False, 60, 60),
    'n_escoba': (3, 30, False, 60, 64),
}


def flame(cx, top, L, w, sway, c3=FIRE3, c2=FIRE2, c1=FIRE1):
    """Downward flame from a nozzle mouth at (cx, top)."""
    outer = p(f'M{cx - w},{top} Q{cx - w - 2},{top + L * 0.45} {cx - w * 0.35 + sway},{top + L * 0.8} '
              f'Q{cx + sway * 1.5},{top + L} {cx + sway},{top + L + 4} Q{cx + w * 0.5 + sway},{top + L * 0.75} '
              f'{cx + w + 1},{top + L * 0.45} Q{cx + w + 1},{top + 6} {cx + w},{top} Z', c3)
    mid = pn(f'M{cx - w * 0.7},{top + 1} Q{cx - w * 0.8},{top + L * 0.45} {cx + sway * 0.6},{top + L * 0.8} '
             f'Q{cx + w * 0.7},{top + L * 0.45} {cx + w * 0.7},{top + 1} Z', c2)
    core = pn(f'M{cx - w * 0.4},{top + 1} Q{cx - w * 0.4},{top + L * 0.3} {cx},{top + L * 0.5} '
              f'Q{cx + w * 0.4},{top + L * 0.3} {cx + w * 0.4},{top + 1} Z', c1)
    return outer + mid + core


FL = [(30, 9, 0), (36, 10.5, -2), (27, 8.5, 1.5)]  # length, half width, sway per frame


def seat(x0, x1, col='#6B2A16'):
    return p(f'M{x0},64 Q{x0},57 {x0 + 5},56 L{x1},56 L{x1},64 Z', col)


def windscreen(x=150):
    return (p(f'M{x},63 L{x + 3},49 Q{x + 4},47 {x + 6},48 L{x + 8},62 Z', '#CFEAFF', 'stroke-width="2.5"') +
            line(f'M{x + 3.6},52 L{x + 4.8},60', 1.4, WHITE))


def hub_wheel(cx, cy, hub, r=12.5):
    w = wheel(cx, cy, r)
    return w.replace(f'fill="{STEEL}"', f'fill="{hub}"', 1)


# ------------------------------------------------------------------ classic
def n_chile():
    o = []
    # body: a fat chile pod, thick end at the tail, pointed tip curling up at the nose
    d = ('M12,84 C4,78 4,62 14,55 C20,51 30,52 36,58 L38,64 L142,64 C152,64 158,66 162.5,63.8 '
         'C166.5,61.8 168.5,66 165.5,71 C160.5,80 146,88 120,89 L30,89 C20,89 15,87 12,84 Z')
    o.append(p(d, CHILE))
    o.append(pn('M9,78 C16,85 24,87.5 32,87.5 L120,87.5 C142,87 156,81 163,74 C150,80 134,81.5 118,81.5 '
                'L34,81.5 C22,81.5 14,80 9,78 Z', CHILE_D))
    o.append(line('M44,69 Q90,71.5 142,68.5', 2.6, CHILE_HI))
    o.append(line('M13,62 Q17,56.5 24,55', 2.2, CHILE_HI))
    # green calyx wrapping the tail and the curly stem
    o.append(p('M16,53.5 C22,50 30,51 35,56 L30,60 L31,66 L25,63 L20,69 L18,62 L11,64 L13,58 L7,56 Z', HUSK))
    o.append(pn('M18,62 L20,69 L25,63 L31,66 L30,60 L27,61 L24,59 Z', HUSK_D))
    o.append(p('M21,53 C18,49 13,48 8,49.5 C5.5,50.5 6,53.5 8.5,53.2 C11,53 12.5,51.6 15,52.4 C17,53 17.5,54 17,55 Z', HUSK_D))
    o.append(line('M38,64 L142,64', 3))
    o.append(seat(40, 49))
    o.append(seat(90, 102))
    # flame decals and seeds as rivets
    for x in (60, 110):
        o.append(p(f'M{x - 8},79 Q{x - 2},76 {x + 3},72 Q{x + 3},75.5 {x + 7},74 Q{x + 4},78 {x + 10},79 Z', GOLD, 'stroke-width="2"'))
    o.append(windscreen(150))
    o.append(hub_wheel(33, 83, HUSK))
    o.append(hub_wheel(135, 83, HUSK))
    return ''.join(o)


def t_chile(f):
    # green stem-coloured nozzle under the tail, fire blowing down and back
    noz = (p('M10,86 L26,86 L24.5,92 L11.5,92 Z', HUSK) + pn('M21,87 L25,87 L24,91 L20.5,91 Z', HUSK_D) +
           ell(18, 93, 8.5, 2.8, '#2E5A1E', w=2.5))
    if f is None:
        return noz
    L, w, s = FL[f]
    return grp(flame(18, 94, L, w * 0.85, s), 'rotate(18 18 93)') + noz


def n_elote():
    o = []
    # husk leaves peeled back at the tail like fins
    o.append(p('M36,64 C26,57 15,51 3,49 C8,54 12,61 14,70 L32,74 Z', HUSK))
    o.append(p('M34,70 C24,66 12,64 3,68 C10,72 14,78 16,86 L34,84 Z', HUSK))
    o.append(pn('M30,72 C22,67 12,62 6,60 C12,66 14,70 15,72 Z', HUSK_D))
    o.append(line('M30,62 Q18,55 7,51', 1.6, '#C4EC94'))
    # the cob
    d = 'M22,66 Q24,64 38,64 L142,64 Q160,64 166,74 Q168,80 162,85 Q156,89 142,89 L30,89 Q20,89 20,78 Z'
    o.append(p(d, CORN))
    # kernel rows
    for row, y in enumerate((70, 77, 84)):
        x = 40 + (row % 2) * 4
        while x < 156 - (row == 2) * 8:
            o.append(ell(x, y, 3.6, 3, CORN_HI if row == 0 else (CORN if row == 1 else CORN_D), w=1.4))
            x += 8
    o.append(pn('M24,82 Q26,88 32,88 L142,88 Q156,88 161,84 Q150,86.5 142,86.5 L30,86.5 Q25,86 24,82 Z', CORN_D))
    o.append(line('M38,64 L142,64', 3))
    o.append(seat(40, 49, HUSK_D))
    o.append(seat(90, 102, HUSK_D))
    # a single husk leaf wrapped over the side
    o.append(p('M20,70 C40,66 60,70 72,80 C60,78 44,79 22,86 Z', HUSK, 'stroke-width="2.5"'))
    o.append(line('M26,74 Q44,72 62,77', 1.4, HUSK_D))
    o.append(windscreen(150))
    o.append(hub_wheel(33, 83, HUSK))
    o.append(hub_wheel(135, 83, HUSK))
    return ''.join(o)


def t_elote(f):
    # a little brass popcorn pot under the belly
    noz = (p('M58,89 L82,89 L80,95 L60,95 Z', GOLD) + pn('M75,90 L81,90 L79.5,94 L74,94 Z', GOLD_D) +
           ell(70, 96, 11, 3, '#7A5A10', w=2.5) + ell(70, 96, 6.5, 1.4, '#3A2A08', stroke=False))
    if f is None:
        return noz
    L, w, s = FL[f]
    pops = ''
    for i, (dx, dy) in enumerate(((-9, 18), (8, 24), (-5, 34))):
        k = (f + i) % 3
        pops += circ(70 + dx + k, 96 + dy + k * 3, 2.6, WHITE, w=1.5)
    return flame(70, 97, L, w, s) + pops + noz


def n_nube():
    o = []
    # soft puffs underneath instead of wheels
    for cx, cy, r in ((28, 86, 10), (52, 90, 10), (80, 90, 10.5), (108, 90, 10), (134, 88, 10.5), (154, 82, 9)):
        o.append(circ(cx, cy, r, CLOUD_D))
    # the cloud: puffy back and nose, flat cockpit cut at the rim
    d = ('M14,82 C2,80 2,64 14,62 C12,50 30,44 38,56 L38,64 L146,64 C150,54 166,56 166,66 '
         'C170,70 168,84 158,84 C150,92 130,88 124,86 C112,92 96,92 88,86 C76,92 58,92 50,86 '
         'C38,92 20,90 14,82 Z')
    o.append(p(d, CLOUD))
    o.append(pn('M12,80 C22,86 36,86 46,82 C56,88 72,88 84,82 C96,88 112,88 122,82 C134,86 150,86 160,80 '
                'C156,84 150,85 146,85 C136,88 128,86 124,84 C110,90 96,90 88,84 C76,90 58,90 50,84 C38,90 22,88 14,82 Z', CLOUD_D))
    o.append(line('M18,60 Q20,52 28,51', 2.2, '#FFFFFF'))
    o.append(line('M38,64 L146,64', 3))
    o.append(seat(40, 49, '#8FB7E6'))
    o.append(seat(90, 102, '#8FB7E6'))
    # a rosy smiling face on the nose
    o.append(circ(160, 71, 1.8, OL, stroke=False) + circ(152, 71, 1.8, OL, stroke=False))
    o.append(line('M151,75.5 Q156,79 161,75.5', 2))
    o.append(circ(147.5, 75.5, 2.6, PINK, stroke=False))
    o.append(windscreen(145))
    return ''.join(o)


def t_nube(f):
    # a small grey storm puff under the belly, blowing a gust straight down
    puff = (circ(80, 95, 7, '#C9D6E6') + circ(91, 93, 8, '#C9D6E6') + circ(102, 95, 7, '#C9D6E6') +
            p('M74,96 Q74,102 82,102 L100,102 Q108,102 108,96 Z', '#C9D6E6') +
            pn('M76,99 L106,99 Q104,101.5 100,101.5 L82,101.5 Q77,101.5 76,99 Z', '#A9B7CC'))
    if f is None:
        return puff
    g_ = ''
    for i, x in enumerate((80, 91, 102)):
        L = [26, 32, 22][(f + i) % 3]
        sw = [3, -3, 0][(f + i) % 3]
        e = x - sw * 0.5
        d = f'M{x},104 Q{x + sw},{104 + L * 0.5} {e},{104 + L} Q{e},{108 + L} {e + 4},{108 + L} Q{e + 7},{107 + L} {e + 5},{104 + L}'
        g_ += line(d, 5, OL) + line(d, 2.4, '#DFF0FF')
    drops = ''.join(p(f'M{x},{y} Q{x - 2.4},{y + 4} {x},{y + 5} Q{x + 2.4},{y + 4} {x},{y} Z', '#5FB7FF', 'stroke-width="1.6"')
                    for x, y in ((85 + f * 2, 112 + f * 4), (97 - f, 120 - f * 3)))
    return g_ + drops + puff


def n_cactus():
    o = []
    # an arm of the cactus standing up at the tail as a fin
    o.append(p('M14,66 L14,54 Q14,47.5 20,47.5 Q26,47.5 26,54 L26,66 Z', CACTUS))
    o.append(pn('M22,49 Q25,50.5 25,54 L25,66 L21,66 Z', CACTUS_D))
    d = 'M10,84 L8,70 Q8,64 16,64 L150,64 Q166.5,64 166.5,76 Q166.5,89 152,89 L18,89 Q10,89 10,84 Z'
    o.append(p(d, CACTUS))
    o.append(pn('M9,80 L167,80 Q164,87.5 152,87.5 L18,87.5 Q11,87.5 10,83 Z', CACTUS_D))
    # ribs along the body and little spines
    o.append(line('M14,72 L160,72', 1.8, CACTUS_D))
    o.append(line('M18,68 L150,68', 2, CACTUS_HI))
    for x in range(20, 160, 12):
        o.append(line(f'M{x},76 l-2,-2.4 M{x + 6},69.5 l2,-2.4', 1.4, '#F4EBA0'))
    for y in (53, 58):
        o.append(line(f'M14,{y} l-2.6,-1.2 M26,{y + 2} l2.6,-1.2', 1.4, '#F4EBA0'))
    o.append(line('M16,64 L150,64', 3))
    o.append(seat(40, 49, '#8E5A2E'))
    o.append(seat(90, 102, '#8E5A2E'))
    # a pink flower on the nose
    for a in range(0, 360, 72):
        r = math.radians(a)
        o.append(ell(160 + 4.2 * math.cos(r), 70 + 4.2 * math.sin(r), 3.4, 2.4, '#FF6FA8', w=1.6, rot=a))
    o.append(circ(160, 70, 2.4, GOLD, w=1.5))
    o.append(windscreen(146))
    o.append(hub_wheel(33, 83, '#C98B4A'))
    o.append(hub_wheel(135, 83, '#C98B4A'))
    return ''.join(o)


def t_cactus(f):
    # terracotta flower-pot nozzle under the belly
    noz = (p('M52,88 L76,88 L73,96 L55,96 Z', '#C98B4A') + p('M50,86 L78,86 L78,90 L50,90 Z', '#D9A066', 'stroke-width="2.5"') +
           pn('M69,90.5 L75.5,90.5 L73,95 L68,95 Z', '#A06A34') + ell(64, 97, 9.5, 2.8, '#5A3418', w=2.5))
    if f is None:
        return noz
    L, w, s = FL[f]
    return flame(64, 98, L, w, s) + noz


# ------------------------------------------------------------------ terror
def n_ataud():
    o = []
    # open lid hinged at the tail, with a cross
    o.append(p('M12,66 L7,51 Q6,48 9,47.5 L21,46.5 Q24.5,46.5 25.5,49.5 L33,64 Z', COFFIN))
    o.append(pn('M21.5,48 Q24,48 24.5,50.5 L31.5,63.5 L27.5,63.5 Z', COFFIN_D))
    o.append(grp(p('M15.5,50 L18.5,50 L18.5,53 L22,53 L22,56 L18.5,56 L18.5,62 L15.5,62 L15.5,56 L12,56 L12,53 L15.5,53 Z',
                   GOLD, 'stroke-width="2"'), 'rotate(-20 17 56)'))
    # the box: long six-sided coffin, wider at the shoulders
    d = 'M10,64 L150,64 L166,72 L158,88 L24,88 L6,78 Z'
    o.append(p(d, COFFIN))
    o.append(pn('M7.5,78 L164,78 L158,86.5 L24.5,86.5 Z', COFFIN_D))
    o.append(line('M14,67.5 L148,67.5', 2.2, COFFIN_HI))
    # wood grain and brass handles
    o.append(line('M30,73 Q60,71 90,73.5 M100,82 Q126,80.5 150,82.5', 1.4, COFFIN_D))
    for x in (52, 112):
        o.append(p(f'M{x - 9},75 L{x + 9},75 L{x + 9},79 L{x - 9},79 Z', '#C9A040', 'stroke-width="2"'))
        o.append(circ(x - 9, 77, 1.6, '#8A6A1A', stroke=False) + circ(x + 9, 77, 1.6, '#8A6A1A', stroke=False))
    o.append(line('M10,64 L150,64', 3))
    o.append(seat(40, 49, '#8A1F2A'))
    o.append(seat(90, 102, '#8A1F2A'))
    o.append(p('M150,63 L153,50 Q154,48 156,49 L157.6,62 Z', '#B9C7E6', 'stroke-width="2.5"'))
    # wooden cart wheels
    for cx in (33, 135):
        o.append(circ(cx, 83, 12.5, '#8E6A48'))
        o.append(circ(cx, 83, 9, 'none', w=2))
        for a in range(0, 180, 45):
            r = math.radians(a)
            o.append(line(f'M{cx - 9 * math.cos(r):.1f},{83 - 9 * math.sin(r):.1f} L{cx + 9 * math.cos(r):.1f},{83 + 9 * math.sin(r):.1f}', 2.2))
        o.append(circ(cx, 83, 3, '#C9A040', w=2))
    return ''.join(o)


def wing(angle, folded=False):
    """Bat wing hinged at local (40, 77), spreading back and down by angle (degrees)."""
    if folded:
        d = 'M40,76 Q60,72 86,75 Q80,78 76,77 Q72,81 66,79 Q60,83 54,80 Q48,83 42,80 Z'
        return p(d, NIGHT) + line('M42,77 Q62,74 84,75.5', 1.4, '#6C5290')
    d = ('M40,76 Q62,70 88,78 Q82,82 80,88 Q74,85 70,90 Q66,86 60,93 Q56,88 50,94 Q48,86 42,82 Z')
    w = p(d, NIGHT) + line('M42,78 L86,78.5 M42,79 L70,89 M41,80 L58,92', 1.4, '#6C5290')
    return grp(w, f'rotate({angle} 40 77)')


def t_ataud(f):
    w = wing(0, folded=True) if f is None else wing([4, 30, 55][f])
    return grp(w, 'translate(0 3)')


def n_calabaza():
    o = []
    o.append(p('M18,53 C17,50 19,48 23,47 C22,49 23.5,51 26,52 Z', '#5A7A22', 'stroke-width="2.5"'))
    d = ('M14,86 C2,78 2,58 16,52 C24,48 34,52 38,60 L40,64 L140,64 L142,58 C147,50 162,50 166,60 '
         'C170,72 165,86 156,89 L24,89 C20,89 17,88 14,86 Z')
    o.append(p(d, PUMPKIN))
    o.append(pn('M7,77 C12,86 18,88 24,88 L156,88 C162,86 166,82 168,76 C160,82 150,82 140,82 L30,82 C20,82 12,80 7,77 Z', PUMPKIN_D))
    # ribs
    for x0, x1 in ((28, 24), (60, 58), (92, 92), (124, 126)):
        o.append(line(f'M{x0},66 Q{x1 - 3},77 {x1},88', 2, PUMPKIN_D))
    o.append(line('M12,62 Q16,55 24,54', 2.2, '#FFB27A'))
    # cut rim shows the pale flesh
    o.append(p('M40,64 L140,64 L140,67 L40,67 Z', '#FFC07A', 'stroke-width="2"'))
    o.append(seat(44, 52, '#6B2A16'))
    o.append(seat(92, 102, '#6B2A16'))
    # carved face on the nose: eye and grin glowing
    o.append(p('M150,62 L158,60 L155,68 Z', GOLD, 'stroke-width="2"'))
    o.append(p('M146,74 L150,77 L154,74 L158,77 L163,72 Q160,82 153,82 Q147,82 146,74 Z', GOLD, 'stroke-width="2"'))
    o.append(hub_wheel(33, 83, '#5A7A22'))
    o.append(hub_wheel(135, 83, '#5A7A22'))
    return ''.join(o)


def t_calabaza(f):
    # a curly vine spout under the belly, burning with green spook-fire
    noz = (p('M42,87 Q40,92 46,94 L56,94 Q62,92 60,87 Z', '#5A7A22') + pn('M53,88 L59,88 Q60,92 56,93 L53,93 Z', '#3E5A14') +
           ell(51, 95, 8.5, 2.6, '#26331A', w=2.5))
    if f is None:
        return noz
    L, w, s = FL[f]
    return flame(51, 96, L, w * 0.9, s, '#2E9A2A', SLIME, '#E8FFD0') + noz


def n_escoba():
    o = []
    # broom bristles fanned out at the tail, tied with a cord
    o.append(p('M34,76 L14,68 Q6,70 2.5,78 Q4,88 9,96 Q18,92 34,86 Z', STRAW))
    o.append(pn('M33,84 L9,95 Q4.8,88 3.8,82 Q16,84 33,80 Z', STRAW_D))
    for y0, y1 in ((74, 70), (78, 78), (82, 87), (85, 93)):
        o.append(line(f'M30,{y0} L{6 + abs(y1 - 80) * 0.3},{y1}', 1.4, STRAW_D))
    o.append(p('M30,73 L38,73 L38,88 L30,88 Z', CHILE, 'stroke-width="2.5"'))
    # broomstick running under the tub to the nose
    o.append(p('M36,83 L164,76 Q168,77 167,80.5 L36,89 Z', WOOD))
    o.append(line('M40,85 L162,78', 1.4, '#E0B84A'))
    # the wooden tub
    d = 'M42,64 L150,64 L146,82 Q144,86 138,86 L50,86 Q45,86 44,82 Z'
    o.append(p(d, WOOD))
    o.append(pn('M44.6,78 L146.8,78 L146,82 Q144,85 138,85 L50,85 Q45.6,85 45,82 Z', WOOD_D))
    for x in (70, 100, 128):
        o.append(line(f'M{x},65.5 L{x - 1},84.5', 1.6, WOOD_D))
    o.append(p('M43,68 L149,68 L148.4,71 L43.6,71 Z', '#5C6670', 'stroke-width="2"'))
    o.append(line('M42,64 L150,64', 3))
    o.append(seat(46, 54, '#5E3AA0'))
    o.append(seat(92, 102, '#5E3AA0'))
    o.append(p('M150,63 L153,50 Q154,48 156,49 L157.4,62 Z', '#CFEAFF', 'stroke-width="2.5"'))
    # a little star charm at the nose
    o.append(line('M160,78 L161,86', 1.4) + star(161, 89, 3.6, GOLD))
    return ''.join(o)


def t_escoba(f):
    # enchanted sparks blasting out of the bristles, down and back
    glow = p('M12,80 Q16,76 22,80 Q20,84 14,86 Q10,84 12,80 Z', '#C9A6FF', 'stroke-width="2"')
    if f is None:
        return glow
    L, w, s = FL[f]
    fl = grp(flame(17, 86, L, w, s, '#7B4FC9', '#C9A6FF', WHITE), 'rotate(8 17 86)')
    sp = ''.join(sparkle(x, y, 3.2, GOLD, 1.4) for x, y in ((12 + f * 3, 112 - f * 4), (30 - f * 2, 104 + f * 3), (22, 120 - f)))
    return fl + sp + glow


BODIES = {'n_chile': (n_chile, t_chile), 'n_elote': (n_elote, t_elote), 'n_nube': (n_nube, t_nube),
          'n_cactus': (n_cactus, t_cactus), 'n_ataud': (n_ataud, t_ataud), 'n_calabaza': (n_calabaza, t_calabaza),
          'n_escoba': (n_escoba, t_escoba)}

if __name__ == '__main__':
    for vid, (body, tur) in BODIES.items():
        out(vid, 170, 80, body(), BODY_O, NOTE_B)
        tx, ty, front, tw, th = TURBINES[vid]
        o = (tx, ty + 45)
        c = f'Turbine look of {vid}: canvas (0,0) = turbine offset ({tx},{ty}) in the holder = local ({tx},{ty + 45}); ' + \
            ('in front of the vehicle' if front else 'behind the vehicle') + '.'
        out(vid + '_s', tw, th, tur(None), o, c)
        for f in range(3):
            out(f'{vid}_t{f + 1:04d}', tw, th, tur(f), o, c + ' 25 fps loop.')
    print(len(BODIES), 'vehicles')
