# e_exorcista: the possessed bed (Zada in it), Vod the priest, the lightning.
from figs import *

WOOD, WOOD_D = '#7A4A26', '#5A3418'
SHEET, SHEET_D = '#E6E2F0', '#B9B3CC'
BLANKET, BLANKET_D = '#6A3D8F', '#4E2A6B'
BED_W, BED_H = 330, 230
PR_W, PR_H = 150, 190


def bed(f):
    jump = (0, -6, -2, -8)[f % 4]
    tilt = (0, -2.5, 1.5, 2.5)[f % 4]
    o = []
    # shaking lines on the floor
    if f % 2:
        o.append(line('M70,222 L60,228 M320,222 L328,228', 2.5))
    b = []
    # legs
    b.append(p('M86,190 L86,222 L98,222 L98,190 Z', WOOD_D) + p('M298,190 L298,222 L310,222 L310,190 Z', WOOD_D))
    # headboard (left) and footboard (right)
    b.append(p('M70,205 L70,80 Q70,58 100,58 Q114,58 114,80 L114,205 Z', WOOD))
    b.append(pn('M100,62 Q110,64 110,80 L110,202 L102,202 Z', WOOD_D))
    b.append(circ(92, 76, 6, '#C9A15A'))
    b.append(p('M296,205 L296,120 Q296,104 310,104 Q324,104 324,120 L324,205 Z', WOOD))
    b.append(circ(310, 116, 5, '#C9A15A'))
    # frame rail and mattress
    b.append(p('M100,176 L304,176 L304,200 L100,200 Z', WOOD))
    b.append(pn('M100,192 L304,192 L304,198 L100,198 Z', WOOD_D))
    b.append(p('M104,150 Q104,140 114,140 L294,140 Q302,140 302,150 L302,178 L104,178 Z', SHEET))
    # Zada sitting up in bed, head turning round, arms flailing
    hr = (-30, 40, 160, -110)[f % 4]
    arms = [((114, 62, 96 - 3 * (f % 2), 30, -5), (128, 62, 152, 28 + 4 * (f % 2), 5)),
            ((114, 62, 92, 44, -4), (128, 62, 156, 40, 4)),
            ((114, 62, 98, 26, -5), (128, 62, 150, 34, 6)),
            ((114, 62, 90, 38, -4), (128, 62, 158, 24, 5))][f % 4]
    z = zada_fig(4, f, legs=((0, 0), (0, 0)), arms=arms, tails=4, head_rot=hr, nframes=4)
    # green glow of the possession behind him
    b.append(ell(200, 86, 52, 56, SLIME, stroke=False).replace('/>', ' opacity="0.25"/>'))
    b.append(place(z, 200 - 122 * 1.15, 150 - 84 * 1.15, 1.15))
    # slime drops flying off
    for k, (dx, dy) in enumerate(((-56, -40), (58, -56), (-40, -70), (50, -20))):
        if (k + f) % 2 == 0:
            x, y = 200 + dx, 90 + dy
            b.append(p(f'M{x},{y - 7} Q{x - 5},{y + 1} {x},{y + 4} Q{x + 5},{y + 1} {x},{y - 7} Z', SLIME, 'stroke-width="2.5"'))
    # blanket over his legs, crumpled by the shaking
    wob = (0, 3, -2, 4)[f % 4]
    b.append(p(f'M118,146 Q150,{128 + wob} 190,138 Q232,{126 - wob} 270,136 Q300,{132 + wob} 306,146 L310,184 '
               f'Q210,194 112,184 Z', BLANKET))
    b.append(pn('M120,176 Q210,186 308,176 L309,183 Q210,192 113,183 Z', BLANKET_D))
    b.append(line(f'M160,150 Q170,{162 + wob} 168,176 M250,146 Q244,{160 - wob} 252,178', 2, BLANKET_D))
    o.append(g(''.join(b), f'translate(0 {jump}) rotate({tilt} 200 200)'))
    return ''.join(o)


def priest(f):
    # Vod in a black cassock, holding a cross out towards the bed
    shake = (0, 3, -1, 2)[f % 4]
    cas = (p('M50,62 Q66,66 82,62 L90,99 Q66,104 42,99 Z', BLACK) +
           pn('M74,64 L82,62 L90,99 L80,100 Z', BLACK_D) +
           p('M49,53 Q66,56 83.4,52 L83.6,60 Q66,63 48.4,60 Z', BLACK, 'stroke-width="2.5"') +
           p('M60,55 L72,55 L72,61 L60,61 Z', WHITE, 'stroke-width="2"'))
    cross_x, cross_y = 104 + shake, 46 - shake
    hand = (80, 60, cross_x - 4, cross_y + 10, -3)
    v = vod_fig(4 if f % 2 else 3, f, arms=(hand,), back_arm=(52, 62, 44, 76, -2), extra=cas)
    cross = (p(f'M{cross_x - 3},{cross_y - 16} L{cross_x + 3},{cross_y - 16} L{cross_x + 3},{cross_y - 8} '
               f'L{cross_x + 10},{cross_y - 8} L{cross_x + 10},{cross_y - 2} L{cross_x + 3},{cross_y - 2} '
               f'L{cross_x + 3},{cross_y + 16} L{cross_x - 3},{cross_y + 16} L{cross_x - 3},{cross_y - 2} '
               f'L{cross_x - 10},{cross_y - 2} L{cross_x - 10},{cross_y - 8} L{cross_x - 3},{cross_y - 8} Z', '#F5C400', 'stroke-width="2.5"'))
    rays = ''
    if f % 2 == 0:
        for a in range(0, 360, 45):
            r = math.radians(a)
            rays += line(f'M{cross_x + 16 * math.cos(r):.1f},{cross_y - 5 + 16 * math.sin(r):.1f} '
                         f'L{cross_x + 23 * math.cos(r):.1f},{cross_y - 5 + 23 * math.sin(r):.1f}', 2.5, '#FFE14D')
    body = v + rays + cross
    # book under the other arm
    body += p('M38,70 L52,68 L54,84 L40,86 Z', '#8B1E1A', 'stroke-width="2.5"')
    return place(body, 55 - 66 * 1.4, 186 - 101 * 1.4, 1.4)


def bolt_pts():
    return [(96, 0), (118, 0), (100, 120), (132, 112), (86, 260), (116, 252), (70, 458), (80, 300), (50, 308),
            (84, 160), (56, 166)]


def rayo(f, n):
    pts = bolt_pts()
    full = 'M' + ' L'.join(f'{x},{y}' for x, y in pts) + ' Z'
    grow = (0.28, 0.55, 0.85, 1, 1, 1)[f]
    o = []
    o.append(f'<defs><clipPath id="g{f}"><rect x="0" y="0" width="180" height="{460 * grow:.0f}"/></clipPath></defs>')
    inner = []
    if f >= 3:
        inner.append(f'<path d="{full}" fill="#C9B8FF" opacity="0.35" stroke="#C9B8FF" stroke-width="26" stroke-linejoin="round"/>')
    inner.append(p(full, '#FFF07A' if f != 4 else WHITE))
    inner.append(pn('M100,14 L108,14 L95,124 L120,118 L84,240 L94,140 L72,148 Z', WHITE))
    if f == 5:  # side branches crackle on the last frame
        inner.append(line('M98,200 L140,230 L130,260 L160,290', 6, OL) + line('M98,200 L140,230 L130,260 L160,290', 2.5, '#FFF07A'))
        inner.append(line('M80,330 L40,360 L48,390 L20,420', 6, OL) + line('M80,330 L40,360 L48,390 L20,420', 2.5, '#FFF07A'))
    o.append(f'<g clip-path="url(#g{f})">' + ''.join(inner) + '</g>')
    return ''.join(o)


def run(art):
    d = out_dir(art, 'e_exorcista')
    frames(d, 'cama', BED_W, BED_H, [bed(f) for f in range(4)],
           'Possessed bed with Zada in it; group origin = canvas (0,0); priest sits at (12,-27) of this canvas.')
    frames(d, 'padre', PR_W, PR_H, [priest(f) for f in range(4)],
           'Vod as the priest, placed at (12,-27) on the bed canvas; stands by the headboard.')
    frames(d, 'rayo', 180, 460, [rayo(f, 6) for f in range(6)],
           'Lightning, top at y 0; grows over frames 1-3, full from 4; the flash comes after frame 6.')
    # cover: bedroom window with the storm, the bed and the priest
    b = []
    b.append(p('M380,40 L590,40 L590,250 L380,250 Z', '#2A1440'))
    b.append(moon(520, 100, 34))
    b.append(place(rayo(5, 6).replace('id="g5"', 'id="gt"').replace('url(#g5)', 'url(#gt)'), 410, 46, 0.42))
    b.append(p('M380,40 L590,40 L590,250 L380,250 Z', 'none', 'stroke-width="8"'))
    b.append(line('M485,40 L485,250 M380,145 L590,145', 7, WOOD_D))
    b.append(p('M370,250 L600,250 L600,264 L370,264 Z', WOOD))
    b.append(p('M-10,330 L640,330 L640,440 L-10,440 Z', '#3A2030'))
    b.append(line('M0,360 L624,360 M0,400 L624,400', 2.5, '#2A1420'))
    b.append(place(bed(1), 150, 80, 1.35))
    b.append(place(priest(0), 150 + 12 * 1.35, 80 - 27 * 1.35, 1.35))
    write(os.path.join(d, 'todo.svg'), card(''.join(b), bg='#4A2A5E', ground=None, moon_at=None, stars=False))


if __name__ == '__main__':
    run(sys.argv[1])
