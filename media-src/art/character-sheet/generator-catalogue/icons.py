# Special icons ee_<subtype>: 60 x 60 round badges, pivot (30, 30) at the centre.
# Classic badges: sky disc in a gold rim; terror badges: night disc in a pumpkin-orange rim.
from cl import *


def badge(classic, inner):
    bg, bg2, rim, rim2 = ('#8CC8FF', '#B9DEFF', GOLD, GOLD_D) if classic else ('#4A2A5E', '#3B1F4A', PUMPKIN, PUMPKIN_D)
    return (circ(30, 30, 27.5, rim) +
            pn('M30,57.5 A27.5,27.5 0 0 0 57.5,30 L52.5,30 A22.5,22.5 0 0 1 30,52.5 Z', rim2) +
            circ(30, 30, 22.5, bg, w=2.5) +
            pn('M12,36 Q30,46 48,36 Q46,48 30,51.5 Q14,48 12,36 Z', bg2) +
            line('M12,20 Q17,10 27,8.5', 2, '#FFF1B8' if classic else '#FFB27A') + inner)


MOON = '#FFE9A8'


def ovni():
    return (p('M24,32 L36,32 L44,52 L16,52 Z', '#FFF1B8', 'stroke-width="2" stroke-opacity="0.6"') +
            ell(30, 22, 8, 7, '#9CF0C8') + line('M26,18 Q28,16 31,16', 1.6, WHITE) +
            ell(30, 27, 18, 6, STEEL) + pn('M13,28 Q30,36 47,28 Q45,32 30,33 Q15,32 13,28 Z', STEEL_D) +
            ''.join(circ(x, 28, 1.6, GOLD, w=1.2) for x in (20, 30, 40)))


def topgus():
    jet = (p('M12,34 L40,28 Q50,27 54,30 Q50,33 40,33 L16,38 Z', '#B8C0C8') +
           p('M24,32 L34,20 L38,20 L34,31 Z', '#8A949E', 'stroke-width="2.5"') +
           p('M22,35 L30,44 L34,44 L31,34 Z', '#8A949E', 'stroke-width="2.5"') +
           p('M13,33.5 L10,24 L15,24 L20,32.6 Z', '#8A949E', 'stroke-width="2.5"') +
           p('M42,28.4 Q47,26 50,29.4 Z', '#5FB7FF', 'stroke-width="2"') +
           line('M20,35 L42,31', 1.6, CHILE))
    fl = p('M12,35 Q4,33 2,36 Q5,38 12,37 Z', FIRE2, 'stroke-width="2"')
    return grp(fl + jet, 'rotate(-18 30 32)')


def leaf(a):
    return grp(p('M30,30 Q22,20 27,15 Q30,13 31,16 Q33,13 36,15 Q40,21 30,30 Z', '#3FA34D', 'stroke-width="2.5"') +
               line('M30,29 L31,18', 1.4, '#2E7D3A'), f'rotate({a} 30 30)')


def trebol():
    rainbow = ''.join(line(f'M{12 - k * 0},{46} A{18 - k * 3},{18 - k * 3} 0 0 1 {48 - 0},{46}'.replace(
        f'M12,46 A{18 - k * 3}', f'M{12 + k * 3},46 A{18 - k * 3}').replace(f'{48},46', f'{48 - k * 3},46'), 3, c)
                      for k, c in enumerate(('#E8382E', '#F5C400', '#3FA34D', '#2E8BFF')))
    return (rainbow + line('M30,30 Q31,40 36,46', 3.5) + line('M30,30 Q31,40 36,46', 1.6, '#3FA34D') +
            ''.join(leaf(a) for a in (0, 90, 180, 270)) + circ(30, 30, 2.5, '#7FD08A', w=1.6) +
            circ(44, 44, 4.5, '#FFCC00', w=2) + circ(44, 44, 2, '#CC8A00', stroke=False))


def lucha():
    m = p('M14,30 Q14,10 30,10 Q46,10 46,30 Q46,48 30,52 Q14,48 14,30 Z', CHILE)
    m += pn('M40,14 Q46,20 46,30 Q46,46 32,51.5 Q42,42 42,30 Q42,20 40,14 Z', CHILE_D)
    for x, s in ((23, 1), (37, -1)):
        m += p(f'M{x - 7 * s},{30} Q{x - 6 * s},{22} {x + 4 * s},{26} Q{x + 2 * s},{34} {x - 7 * s},{30} Z'.replace('--', ''), WHITE, 'stroke-width="2.2"')
        m += ell(x - 1 * s, 28.6, 2.6, 2.2, OL, stroke=False)
    m += p('M24,40 Q30,44 36,40 Q35,46 30,46 Q25,46 24,40 Z', WHITE, 'stroke-width="2"')
    m += p('M30,11 L33,20 L30,24 L27,20 Z', GOLD, 'stroke-width="2"')
    return m


def puerco():
    hut = (p('M14,48 L14,32 L30,16 L46,32 L46,48 Z', STRAW) +
           ''.join(line(f'M{x},{34 + abs(30 - x) * 0.0} L{x},{47}', 1.4, STRAW_D) for x in (18, 23, 37, 42)) +
           p('M10,34 L30,13 L50,34 Q44,32 40,35 Q36,31 30,34 Q24,31 20,35 Q16,32 10,34 Z', '#D9A838') +
           p('M25,48 L25,38 Q30,34 35,38 L35,48 Z', '#6B4A2E', 'stroke-width="2.5"') +
           ell(30, 43, 4, 3, '#FF9FB0', w=1.8) + circ(28.6, 43, 0.8, OL, stroke=False) + circ(31.4, 43, 0.8, OL, stroke=False))
    wind = line('M4,22 Q12,20 18,24 M2,28 Q8,27 12,29', 2.4, WHITE)
    return hut + wind


def fuerza():
    arm = (p('M14,46 L20,36 Q22,22 32,18 Q40,15 42,22 Q44,27 38,28 Q36,24 33,26 Q40,30 40,38 Q38,48 26,48 Z', SKIN) +
           pn('M36,30 Q40,33 39.5,38 Q38,46 28,47.5 Q37,42 36,30 Z', SKIN_D) +
           line('M26,34 Q28,30 32,30', 1.8, '#F0C08A') +
           p('M10,52 L14,42 L26,48 L22,56 Z', SHIRT, 'stroke-width="2.5"'))
    return arm + sparkle(46, 14, 5, WHITE) + sparkle(48, 40, 3.5, WHITE)


def corre():
    shoe = (p('M16,26 L30,26 Q34,32 42,33 Q50,34 50,40 L50,42 L14,42 Q12,34 16,26 Z', CHILE) +
            pn('M30,27 Q34,33 42,34 Q49,35 49.5,40 L36,40 Q28,36 30,27 Z', CHILE_D) +
            p('M13,42 L51,42 Q51,46 47,46 L15,46 Q13,46 13,42 Z', WHITE, 'stroke-width="2.5"') +
            line('M24,28 L28,32 M27,27 L31,31', 1.8, WHITE) +
            p('M16,26 L29,26 L30,22 L17,22 Z', WHITE, 'stroke-width="2.5"'))
    lines = line('M4,30 L10,30 M2,36 L10,36 M5,42 L10,42', 2.6)
    return lines + shoe


def satelite():
    panel = lambda x: (p(f'M{x},24 L{x + 14},24 L{x + 14},36 L{x},36 Z', '#2E6FD8', 'stroke-width="2.5"') +
                       line(f'M{x + 7},24 L{x + 7},36 M{x},30 L{x + 14},30', 1.2, '#8FC7FF'))
    return grp(panel(6) + panel(40) + line('M20,30 L40,30', 2.5) +
               p('M24,22 L36,22 L36,38 L24,38 Z', GOLD) + pn('M32,23 L35,23 L35,37 L32,37 Z', GOLD_D) +
               p('M27,22 Q30,12 38,14 Q36,20 27,22 Z', STEEL, 'stroke-width="2.2"') + line('M33,16 L38,10', 1.8) +
               circ(38.5, 9.5, 1.6, CHILE, w=1.2), 'rotate(-20 30 30)') + star(14, 14, 3, WHITE) + star(47, 47, 2.6, WHITE)


def umbra():
    water = p('M8,44 Q30,40 52,44 L50,50 Q30,54 10,50 Z', '#2E8BFF', 'stroke-width="2.2"')
    br = (p('M6,30 L54,30 L54,36 Q47,36 44,42 Q38,34 30,34 Q22,34 16,42 Q13,36 6,36 Z', '#C98B4A') +
          pn('M7,34 L53,34 L53,35.5 Q46,36 44,40 Q38,33 30,33 Q22,33 16,40 Q13,36 7,35.5 Z', '#A06A34') +
          line('M8,24 L52,24', 2.4) + ''.join(line(f'M{x},24 L{x},30', 2) for x in (12, 20, 28, 36, 44, 50)))
    return water + br + line('M20,48 Q24,47 28,48 M34,46 Q38,45 42,46', 1.6, WHITE)


def papel():
    plane = (p('M8,30 L52,16 L30,44 L26,34 Z', WHITE) + p('M26,34 L52,16 L22,40 Z', CLOUD_D, 'stroke-width="2.5"') +
             line('M26,34 L52,16', 1.6, '#8FB7E6'))
    trail = f'<path d="M8,44 Q14,50 22,46" fill="none" stroke="{WHITE}" stroke-width="2.4" stroke-dasharray="3 3" stroke-linecap="round"/>'
    return trail + plane


def exorcista():
    bed = (p('M10,42 L10,28 Q10,24 14,24 L16,24 L16,36 L50,36 L50,46 L12,46 Z', '#8E6A48') +
           p('M16,34 L50,34 L50,40 L16,40 Z', WHITE, 'stroke-width="2.2"') +
           ell(20, 32, 4, 3, GHOST, w=2) + line('M12,46 L12,50 M48,46 L48,50', 2.6))
    cross = p('M28,10 L32,10 L32,14 L36,14 L36,18 L32,18 L32,28 L28,28 L28,18 L24,18 L24,14 L28,14 Z', GOLD, 'stroke-width="2"')
    bolt = p('M44,8 L38,19 L42,19 L38,28 L47,16 L43,16 Z', '#FFE14D', 'stroke-width="1.8"')
    return bed + cross + bolt


def brujos():
    moon = circ(36, 22, 12, MOON, w=2.5)
    broom = (line('M10,44 L46,30', 3.6) + line('M10,44 L46,30', 1.8, WOOD) +
             p('M8,46 L2,42 Q2,48 4,52 Q8,52 12,48 Z', STRAW, 'stroke-width="2"'))
    hat = (ell(26, 36, 10, 2.6, NIGHT, w=2.2) + p('M19,35 Q21,26 26,22 Q30,18 34,14 Q32,22 33,35 Z', NIGHT, 'stroke-width="2.2"') +
           line('M20,33 L32,33', 1.6, PUMPKIN))
    leaves = ''.join(grp(ell(0, 0, 3.2, 1.8, c, w=1.4), f'translate({x} {y}) rotate({r})')
                     for x, y, r, c in ((14, 16, 30, '#E8701A'), (46, 44, -20, '#C9A040'), (20, 52, 60, '#E8382E')))
    return moon + broom + hat + leaves


def bat(x, y, s):
    d = ('M0,-3 Q-4,-7 -8,-5 Q-12,-8 -16,-4 Q-13,-2 -12,2 Q-9,-1 -6,2 Q-3,0 0,3 Q3,0 6,2 Q9,-1 12,2 '
         'Q13,-2 16,-4 Q12,-8 8,-5 Q4,-7 0,-3 Z')
    return grp(p(d, FROG_K, 'stroke-width="2"') + circ(-1.5, -2, 0.8, '#FF5A4A', stroke=False) +
               circ(1.5, -2, 0.8, '#FF5A4A', stroke=False), f'translate({x} {y}) scale({s})')


def vampiros():
    return circ(30, 27, 14, MOON, w=2.5) + bat(30, 26, 1.3) + bat(17, 44, 0.8) + bat(45, 41, 0.7)


def jinete():
    horse = (p('M14,52 L18,36 Q16,26 22,18 L20,10 L26,15 Q36,12 44,22 L48,30 Q48,34 44,34 L36,30 Q32,36 34,44 L36,52 Z', FROG_K) +
             p('M22,18 Q18,26 16,34 Q14,28 16,20 Z', '#3A3A46', 'stroke-width="2"') +
             circ(34, 21, 1.8, '#FF5A4A', stroke=False))
    head = (circ(44, 46, 7, PUMPKIN) + line('M41,41 Q40,46 41,51 M47,41 Q48,46 47,51', 1.4, PUMPKIN_D) +
            p('M41,44 L43,42 L44,45 Z', GOLD, 'stroke-width="1"') + p('M45,45 L47,42 L48,45 Z', GOLD, 'stroke-width="1"') +
            line('M40.5,48 L42,49.5 L44,48 L46,49.5 L48,48', 1.4, GOLD) + line('M44,39 L45,36', 2.4, '#5A7A22'))
    return horse + head


def ghost(x, y, s, shade=True):
    d = 'M-10,6 Q-11,-12 0,-12 Q11,-12 10,6 L10,12 Q7,9 5,12 Q2,9 0,12 Q-2,9 -5,12 Q-7,9 -10,12 Z'
    g_ = p(d, GHOST) + pn('M5,-10 Q10,-5 9.5,6 L9.5,11 Q7.5,9 5.5,11 Q7,0 5,-10 Z', GHOST_D)
    g_ += ell(-4, -2, 2, 2.8, OL, stroke=False) + ell(3, -2, 2, 2.8, OL, stroke=False) + ell(-0.5, 5, 2, 2.4, OL, stroke=False)
    return grp(g_, f'translate({x} {y}) scale({s})')


def fantasmas():
    return ghost(20, 34, 0.9) + ghost(38, 26, 1.1)


def rock():
    gtr = (p('M14,44 Q8,40 12,34 Q14,30 18,32 Q20,27 25,29 Q30,31 28,36 Q32,38 30,42 Q26,50 14,44 Z', CHILE) +
           pn('M26,38 Q31,40 29,43 Q26,48 17,46 Q26,44 26,38 Z', CHILE_D) +
           p('M24,36 L46,14 L50,18 L28,40 Z', '#8E6A48', 'stroke-width="2.2"') +
           p('M45,11 L51,5 L55,9 L49,15 Z', FROG_K, 'stroke-width="2"') +
           circ(20, 38, 2.4, FROG_K, w=1.4) + line('M16,42 L24,34', 1.2, WHITE))
    waves = line('M38,34 Q42,38 38,42 M43,30 Q49,38 43,46', 2.4, SLIME)
    return waves + gtr


def zombi():
    mound = p('M6,50 Q18,40 30,42 Q44,40 54,50 Z', '#6B4A2E') + line('M14,47 L18,46 M38,46 L42,47', 1.6, '#8E6A48')
    hand = (p('M24,44 L24,30 L21,20 Q20,16 23,16 Q25,16 26,20 L27,16 L27,10 Q27,7 30,7 Q32,7 32,10 L32,16 '
              'L33,10 Q33,7 36,7 Q38,8 37.5,11 L36.5,18 L38,16 Q40,13 42,15 Q43,17 41,20 L36,30 L36,44 Z', '#8FC857') +
            pn('M33,20 L36.5,18 L36,30 L36,44 L32,44 Q34,32 33,20 Z', '#62A03A') +
            p('M22,34 L38,34 L38,44 L22,44 Z', '#6A6F82', 'stroke-width="2.4"') + line('M24,38 L30,40', 1.4, '#4A4F62'))
    return hand + mound


CLASSIC = {'ovni': ovni, 'topgus': topgus, 'trebol': trebol, 'lucha': lucha, 'puerco': puerco, 'fuerza': fuerza,
           'corre': corre, 'satelite': satelite, 'umbra': umbra, 'papel': papel}
TERROR = {'exorcista': exorcista, 'brujos': brujos, 'vampiros': vampiros, 'jinete': jinete, 'fantasmas': fantasmas,
          'rock': rock, 'zombi': zombi}

if __name__ == '__main__':
    for classic, table in ((True, CLASSIC), (False, TERROR)):
        for k, f in table.items():
            out('ee_' + k, 60, 60, badge(classic, f()), comment='Special icon: 60 x 60 badge, pivot (30,30).')
    print(len(CLASSIC) + len(TERROR), 'icons')
