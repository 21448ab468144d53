# Carried pickups: shop/crew pictures that are also the in-game pickup textures (top-left origin;
# p_rananegra stands on y 50, its pivot), plus the empty choice p_vacio.
from cl import *


def burst(cx, cy, r0, r1, n, fill, rot=0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r0
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill, 'stroke-width="2.5"')


def p_superchile():
    o = [burst(32, 32, 20, 30, 12, '#FFE14D'), circ(32, 32, 19, '#FFB02E', stroke=False)]
    # the chile: stem top-left, fat shoulders, curled tip bottom-right, with flames off its back
    o.append(p('M40,20 Q50,18 56,8 Q56,18 60,20 Q54,26 58,34 Q52,34 50,42 Q46,36 40,38 Z', FIRE3, 'stroke-width="2.5"'))
    o.append(pn('M42,24 Q50,22 54,15 Q53,22 56,24 Q51,28 54,32 Q49,32 47,37 Q45,33 41,34 Z', FIRE2))
    o.append(pn('M43,28 Q49,27 51,23 Q51,28 52,30 Q48,31 46,34 Z', FIRE1))
    o.append(p('M20,20 Q30,12 40,18 Q48,24 46,36 Q43,48 32,54 Q24,58 16,56 Q26,50 30,42 Q33,34 28,28 Q22,24 20,20 Z', CHILE))
    o.append(pn('M44,31 Q45,42 36,50 Q28,56 18,56.5 Q28,52 33,44 Q38,37 44,31 Z', CHILE_D))
    o.append(line('M26,21 Q33,18 38,21', 2.2, CHILE_HI))
    o.append(p('M18,18 Q22,14 28,16 Q30,20 26,23 Q21,23 18,18 Z', HUSK))
    o.append(p('M21,17 Q18,10 12,8', 'none', 'stroke-width="3.5"'))
    o.append(line('M21,17 Q18,10 12,8', 1.6, HUSK_D))
    o.append(sparkle(52, 44, 5, WHITE) + sparkle(12, 40, 4, WHITE))
    return ''.join(o)


def p_superelote():
    o = [burst(32, 32, 20, 30, 12, '#FFE14D', 15), circ(32, 32, 19, '#FFB02E', stroke=False)]
    o.append(grp(
        p('M24,12 Q32,6 40,12 Q44,30 40,46 Q32,52 24,46 Q20,30 24,12 Z', CORN) +
        ''.join(ell(27 + c * 5, 15 + r_ * 5.5, 2.2, 2.3, CORN_HI if c == 0 else CORN, w=1.2)
                for r_ in range(6) for c in range(3)) +
        pn('M38,14 Q41,30 38,45 Q35,48 32,49 Q38,32 36,12 Z', CORN_D) +
        p('M22,36 Q16,46 22,58 Q28,52 32,46 Z', HUSK) +
        p('M42,36 Q48,46 42,58 Q36,52 32,46 Z', HUSK) +
        pn('M40,44 Q44,50 42,56 Q38,52 35,48 Z', HUSK_D), 'rotate(20 32 32)'))
    o.append(sparkle(50, 14, 5, WHITE) + sparkle(13, 46, 4, WHITE) + sparkle(54, 48, 3, WHITE))
    return ''.join(o)


def p_superfantasma():
    o = [burst(32, 33, 20, 30, 10, SLIME), circ(32, 33, 19, '#B8FF8A', stroke=False)]
    o.append(p('M14,40 Q12,14 32,12 Q52,12 50,40 L50,52 Q46,48 43,53 Q40,48 36,54 Q32,48 28,54 Q24,48 21,53 '
               'Q17,48 14,52 Z', GHOST))
    o.append(pn('M43,16 Q50,22 49.5,40 L49.5,51 Q46.5,48 43.5,51.5 Q46,38 43,16 Z', GHOST_D))
    # fierce grin, big eyes, a little gold crown
    o.append(ell(25, 30, 4.5, 5.5, OL, stroke=False) + ell(39, 30, 4.5, 5.5, OL, stroke=False))
    o.append(circ(26.2, 28.4, 1.5, WHITE, stroke=False) + circ(40.2, 28.4, 1.5, WHITE, stroke=False))
    o.append(p('M23,38 Q32,46 41,38 Q32,41 23,38 Z', MOUTH, 'stroke-width="2.2"'))
    o.append(poly([(24, 14), (23, 6), (28, 10), (32, 4), (36, 10), (41, 6), (40, 14)], GOLD, 'stroke-width="2.2"'))
    o.append(sparkle(54, 18, 4.5, WHITE) + sparkle(9, 24, 3.5, WHITE))
    return ''.join(o)


def p_rananegra():
    K, K2, HI = FROG_K, '#3A3A46', '#5E5E74'
    o = []
    # folded back legs, body, front feet on the ground line y 50
    o.append(ell(13, 41, 10, 8.5, K))
    o.append(ell(51, 41, 10, 8.5, K))
    o.append(line('M7,38 Q11,34 17,35', 1.8, HI) + line('M45,35 Q50,34 55,37', 1.8, HI))
    o.append(p('M8,45 Q10,12 32,12 Q54,12 56,45 Q58,50 50,50 L14,50 Q6,50 8,45 Z', K))
    o.append(pn('M16,46 Q20,36 32,36 Q44,36 48,46 Q46,49.5 44,49.5 L20,49.5 Q17,49.5 16,46 Z', K2))
    o.append(line('M14,30 Q16,20 24,16', 2.2, HI))
    for x, y in ((40, 24), (46, 30), (36, 19)):
        o.append(circ(x, y, 1.6, K2, stroke=False))
    o.append(p('M3,50 Q4,45 9,45.5 Q14,45.5 16,50 Z', K, 'stroke-width="2.2"'))
    o.append(p('M48,50 Q50,45.5 55,45.5 Q60,45 61,50 Z', K, 'stroke-width="2.2"'))
    # white bulging eyes and a wide grin
    for x in (21, 43):
        o.append(circ(x, 16, 8.5, K))
        o.append(circ(x, 15.5, 6, WHITE, w=2))
        o.append(circ(x + 1, 16.5, 2.8, OL, stroke=False) + circ(x, 15, 1, WHITE, stroke=False))
    o.append(line('M19,29 Q32,37 45,29', 2.4, '#B9C7E6'))
    o.append(circ(28.5, 25, 1, '#8A8FA3', stroke=False) + circ(35.5, 25, 1, '#8A8FA3', stroke=False))
    return ''.join(o)


def p_vacio():
    d = 'M30,6 A24,24 0 1 1 29.9,6 Z'
    return (halo(d) + dashed(d) +
            halo('M14,46 L46,14') + dashed('M14,46 L46,14'))


PICKUPS = {'p_superchile': (p_superchile, 64, 64), 'p_superelote': (p_superelote, 64, 64),
           'p_superfantasma': (p_superfantasma, 64, 64), 'p_rananegra': (p_rananegra, 64, 54),
           'p_vacio': (p_vacio, 60, 60)}

if __name__ == '__main__':
    for n, (f, w, h) in PICKUPS.items():
        out(n, w, h, f(), comment='Pickup picture, top-left origin' + (' (pivot y 50: feet on y 50)' if n == 'p_rananegra' else '') + '.')
    print(len(PICKUPS), 'pickups')
