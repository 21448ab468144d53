# e_rock: the flying guitar, Zada and Vod riding it, the sound-wave band tile.
from figs import *

GTR, GTR_D = '#E8382E', '#B82A22'
NECK, NECK_D = '#B3782E', '#8A5A20'


def guitar():
    o = []
    # a little exhaust of sparks behind the body
    o.append(p('M14,66 L0,58 L6,70 L-2,80 L14,76 Z', '#FFE14D', 'stroke-width="2.5"'))
    o.append(p('M148,56 L292,56 L292,72 L148,72 Z', NECK))
    o.append(pn('M150,66 L290,66 L290,70 L150,70 Z', NECK_D))
    for x in range(170, 290, 20):
        o.append(line(f'M{x},57.5 L{x},70.5', 1.8, '#E9E4DC'))
    o.append(p('M286,46 L316,40 Q322,64 316,88 L286,82 Z', BLACK))
    for y in (50, 64, 78):
        o.append(circ(300, y, 3, '#E9E4DC', w=2))
    body = 'M20,40 Q40,16 70,28 Q90,36 110,28 Q142,16 156,50 L156,78 Q142,114 110,100 Q90,92 70,100 Q40,114 20,90 Q6,65 20,40 Z'
    o.append(p(body, GTR))
    o.append(pn('M120,24 Q146,22 153,50 L153,78 Q144,108 112,99 Q140,96 146,70 Q148,40 120,24 Z', GTR_D))
    o.append(p('M40,46 Q60,40 84,52 L96,82 Q70,96 46,86 Q34,66 40,46 Z', BLACK, 'stroke-width="2.5"'))
    o.append(p('M100,52 L112,52 L112,76 L100,76 Z', '#E9E4DC', 'stroke-width="2.5"') +
             p('M124,52 L136,52 L136,76 L124,76 Z', '#E9E4DC', 'stroke-width="2.5"'))
    o.append(p('M60,56 L72,56 L72,74 L60,74 Z', '#C9A15A', 'stroke-width="2.5"'))
    for k in range(4):
        o.append(line(f'M66,{59 + k * 4} L300,{52 + k * 8}', 1.2, '#E9E4DC'))
    o.append(line('M34,40 Q44,28 60,28', 3, '#FF7A6E'))
    return ''.join(o)


def zada_r(f):
    pump = (14, 8, 12, 6)[f]
    arms = ((114, 62, 100, 48, -3), (128, 62, 146, 20 + pump, 6))
    z = zada_fig(3, f, legs=((-28, -20), (30, 20)), arms=arms, tails=4, head_rot=(0, 6, 0, 8)[f], nframes=4)
    horns = p(f'M{146 - 2},{20 + pump - 4} L{143},{20 + pump - 14} L{147},{20 + pump - 6} Z', SKIN, 'stroke-width="2"') + \
        p(f'M{146 + 3},{20 + pump - 4} L{152},{20 + pump - 13} L{150},{20 + pump - 3} Z', SKIN, 'stroke-width="2"')
    bob = (0, 2, 0, 2)[f]
    return place(z + horns, 80 - 122 * 0.8, 98 - 120 * 0.8 + bob, 0.8)


def vod_r(f):
    lean = (-8, 10, -6, 12)[f]
    v = vod_fig(2 if f % 2 else 3, f, arms=((80, 62, 96, 40 + 4 * (f % 2), -3),), back_arm=(52, 62, 38, 42, 3))
    notes = ''
    if f % 2:
        notes = line('M86,20 L86,6 L94,8', 2.5) + ell(83, 21, 4, 3, BLACK, w=2)
    return place(g(v, f'rotate({lean} 66 101)') + notes, 50 - 66 * 0.9, 88 - 101 * 0.9, 0.9)


def onda():
    o = []
    P = 349
    for col, w, per, amp, ph, y in ((PUMPKIN, 5, P / 2, 22, 1.0, 70), (SLIME, 7, P / 3, 34, 0.0, 70), (GHOST, 3, P / 4, 14, 2.0, 70)):
        pts = []
        for i in range(0, 181):
            x = -10 + (P + 20) * i / 180
            pts.append(f'{x:.1f},{y + amp * math.sin(2 * math.pi * x / per + ph):.1f}')
        d = 'M' + ' L'.join(pts)
        o.append(line(d, w + 5, OL) + line(d, w, col))
    return ''.join(o)


def run(art):
    d = out_dir(art, 'e_rock')
    save(d, 'guitarra', 320, 130, guitar(), 'Flying guitar, neck forward; group origin = canvas (0,0).')
    frames(d, 'zada', 120, 130, [zada_r(f) for f in range(4)], 'Zada at (82,-40) on the guitar: feet on the neck root.')
    frames(d, 'vod', 100, 120, [vod_r(f) for f in range(4)], 'Vod at (31,-55): sits on the guitar body top.')
    save(d, 'onda', 349, 140, onda(), 'Sound-wave band, tiles every 349 px.')
    b = [f'<g transform="translate(0 160)">{onda()}</g>', f'<g transform="translate(349 160)">{onda()}</g>']
    gt = guitar() + place(zada_r(1), 82, -40) + place(vod_r(1), 31, -55)
    b.append(place(gt, 90, 170, 1.45, -8))
    for x, y in ((60, 90), (540, 260), (470, 60)):
        b.append(line(f'M{x},{y} L{x},{y - 26} L{x + 14},{y - 22}', 4) + ell(x - 5, y, 7, 5, '#FFE14D'))
    write(os.path.join(d, 'todo.svg'), card(''.join(b), moon_at=(540, 80), gy=390))


if __name__ == '__main__':
    run(sys.argv[1])
