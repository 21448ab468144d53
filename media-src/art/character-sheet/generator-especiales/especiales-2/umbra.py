# e_umbra: Zada, his bandana tails streaming, and Vod run along a rope bridge at dusk and leap off it.
# python3 umbra.py <media-src/art>
#
# Registration (screen, C = centroy): the bridge tile at y C - 16, the railing 14 px lower, the hero group
# at (100, C - 40) with the bandanas' knot at (27, 7) of Zada's canvas, Vod at C - 60.
import sys, math
from rig import *

ART = sys.argv[1]
D = f'{ART}/e_umbra'
WOOD, WOOD_D, WOOD_L = '#B38801', '#8A6A00', '#D9AE2A'
ROPE, ROPE_D = '#C9A677', '#9C7C4E'

S_U, LEAN, TILT = 1.1, 5, 46
KX, KY = knot_pos(LEAN, TILT, True)
HIPX, HIPY = 27 - KX * S_U, 7 - KY * S_U + 4      # hips in Zada's canvas (head 4 px below the knot)
FEET = HIPY + 37 * S_U                            # soles on the deck
ZW, ZH = 110, int(FEET + 6)
DECK = FEET - 24                                  # deck surface in the bridge tile (its y is C - 16)
PW = 110
PH = int(DECK + 110)
VH = int(DECK + 44 + 6)                           # Vod's canvas: his bottom on the deck (y C - 60)

LEGS = [(((16, 10), (26, 26), 10), ((-4, 16), (-11, 22), -60)),
        (((8, 16), (4, 34), 0), ((10, 8), (14, 24), 20)),
        (((-4, 16), (-11, 22), -60), ((18, 8), (30, 20), 20)),     # frame 3: the long leaping stride
        (((10, 8), (14, 24), 20), ((8, 16), (4, 34), 0))]
ARMS = [(((2, -8), (-3, 2)), ((14, -12), (24, -22))),
        (((8, -8), (12, 2)), ((6, -8), (10, 2))),
        (((12, -8), (26, -10)), ((-2, -8), (-4, 4))),
        (((6, -8), (10, 2)), ((8, -8), (12, 2)))]


def zada_u(i):
    bob = 0   # the knot stays at (27, 7): the bandanas are fixed in the hero group
    b = zada_full(3 if i == 2 else 2, lean=LEAN, head_tilt=TILT, hat=True, tails=False,
                  legs=LEGS[i], arms=ARMS[i], frame=i)
    knot = g(zada_knot(True), f'translate(27 {7 - bob}) scale({S_U}) translate(-106 -33)')
    return g(g(b, f'translate({HIPX:.1f} {HIPY:.1f}) scale({S_U})') + knot, f'translate(0 {bob})')


def zada():
    for i in range(4):
        put(f'{D}/zada{i + 1:04d}.svg', ZW, ZH, zada_u(i),
            f'Zada running head down (4 frames; 1 = run-up, 3 = leap); bandana knot at (27, 7), soles on y {FEET:.0f}.')


def tail(i):
    ph = i * 2 * math.pi / 4
    return ribbon(104, 10, 180, 98, 5, ph, w0=8, w1=4, waves=1.5, n=18)


def bandana():
    for i in range(4):
        put(f'{D}/bandana{i + 1:04d}.svg', 110, 22, tail(i),
            'One bandana tail streaming left from the knot at (104, 10) (4-frame flutter loop).')


def vod_u(i):
    bob = (0, -4, -1, -5)[i]
    w = (0, 3, 0, -3)[i]
    b = vod_full(2, base=(0, 0), ctrl=(8 + w, -30), top=(22, -56), foot=True, frame=i,
                 arms=((18, -28, 32, -16 - w * 2, 3), (6, -26, -12, -14 + w * 2, -3)))
    return g(b, f'translate(46 {VH - 14 + bob}) scale(1.0)')


def vod():
    for i in range(4):
        put(f'{D}/vod{i + 1:04d}.svg', 100, VH, vod_u(i),
            'Vod hopping along, bottom on the deck (4-frame loop).')


def plank_row(y, h):
    o = ''
    for k in range(5):
        x = k * 22
        o += p(f'M{x + 1},{y} L{x + 21},{y} L{x + 21},{y + h} L{x + 1},{y + h} Z', WOOD if k % 2 else WOOD_L)
        o += pn(f'M{x + 15},{y + 2} L{x + 20},{y + 2} L{x + 20},{y + h - 1.5} L{x + 15},{y + h - 1.5} Z', WOOD_D)
    return o


def puente():
    o = []
    d = DECK
    # far railing: posts and ropes behind the runners
    o.append(line(f'M-2,{d - 46} Q55,{d - 40} 112,{d - 46}', 5, OL) + line(f'M-2,{d - 46} Q55,{d - 40} 112,{d - 46}', 2.5, ROPE_D))
    o.append(p(f'M50,{d} L50,{d - 54} Q55,{d - 58} 60,{d - 54} L60,{d} Z', WOOD_D))
    # deck planks (seen from the side: a thick band)
    o.append(plank_row(d, 14))
    o.append(line(f'M0,{d + 14} L110,{d + 14}', 3))
    # beam and hanging truss under the deck
    o.append(p(f'M-2,{d + 14} L112,{d + 14} L112,{d + 24} L-2,{d + 24} Z', WOOD_D))
    o.append(line(f'M0,{d + 24} L55,{d + 70} L110,{d + 24}', 7, OL) + line(f'M0,{d + 24} L55,{d + 70} L110,{d + 24}', 3.5, WOOD))
    o.append(line(f'M55,{d + 24} L55,{d + 70}', 7, OL) + line(f'M55,{d + 24} L55,{d + 70}', 3.5, WOOD))
    o.append(line(f'M-2,{d + 70} L112,{d + 70}', 8, OL) + line(f'M-2,{d + 70} L112,{d + 70}', 4, WOOD_D))
    o.append(circ(55, d + 19, 2.5, STEEL, w=1.5))
    # rope tails hanging below
    o.append(line(f'M20,{d + 72} q-4,16 2,30 M90,{d + 72} q4,14 -2,26', 4, OL) + line(f'M20,{d + 72} q-4,16 2,30 M90,{d + 72} q4,14 -2,26', 2, ROPE))
    put(f'{D}/puente.svg', PW, PH, ''.join(o),
        f'Bridge tile, 110 wide (repeats every 110): deck surface at y {DECK:.0f}, far rope railing above it.')


def barandal():
    # the near railing, 14 px below the bridge tile and in front of the runners: rope at knee height
    d = DECK - 14
    o = []
    o.append(p(f'M4,{d + 16} L4,{d - 32} Q10,{d - 38} 16,{d - 32} L16,{d + 16} Z', WOOD))
    o.append(pn(f'M12,{d - 33} Q15,{d - 32} 14.5,{d - 30} L14.5,{d + 14.5} L12,{d + 14.5} Z', WOOD_D))
    for y0, sag in ((d - 26, 8), (d - 6, 5)):
        path = f'M-2,{y0} Q55,{y0 + sag} 112,{y0}'
        o.append(line(path, 7, OL) + line(path, 3.5, ROPE))
    for x in (32, 55, 78):
        o.append(line(f'M{x},{d - 26 + 7} L{x},{d - 6 + 4}', 4, OL) + line(f'M{x},{d - 26 + 7} L{x},{d - 6 + 4}', 1.8, ROPE_D))
    put(f'{D}/barandal.svg', PW, int(d + 20), ''.join(o),
        'Near rope railing, 110 wide, drawn in front of the runners (tile y = bridge y + 14).')


def speed():
    o = (line('M6,5 L214,5', 7, OL) + line('M6,5 L214,5', 3.5, '#FFFFFF') +
         line('M150,5 L214,5', 3.5, '#D9ECFF'))
    put(f'{D}/speed.svg', 220, 10, o, 'Speed line, 220 x 10.')


def todo():
    W, H = 624, 426
    o = [f'<rect width="{W}" height="{H}" fill="#2E3A7A"/>',
         '<rect y="150" width="624" height="280" fill="#8E4F8C"/>',
         '<rect y="240" width="624" height="200" fill="#E8843A"/>',
         '<circle cx="470" cy="250" r="96" fill="#FFD34D" stroke="#2B1A0E" stroke-width="3"/>',
         '<circle cx="470" cy="250" r="80" fill="#FFE48A"/>']
    # the gorge walls, far
    o.append('<path d="M-10,430 L-10,250 L60,260 L100,300 L120,430 Z" fill="#5A3C24" stroke="#2B1A0E" stroke-width="3" stroke-linejoin="round"/>')
    o.append('<path d="M640,430 L640,270 L560,280 L520,330 L500,430 Z" fill="#5A3C24" stroke="#2B1A0E" stroke-width="3" stroke-linejoin="round"/>')
    for k in range(4):
        o.append(g(inner(f'{D}/speed.svg'), f'translate({30 + 140 * (k % 2)} {40 + 30 * k})'))
    # bridge across, then the runners and the near railing, all at the game's registration
    by = 40
    sc = []
    sc.append(''.join(g(inner(f'{D}/puente.svg'), f'translate({x} {by})') for x in range(-110, 560, 110)))
    sc.append(g(inner(f'{D}/vod0002.svg'), f'translate(60 {by - 44})'))
    hero = g(inner(f'{D}/bandana0001.svg'), 'translate(27 7) rotate(6) translate(-104 -10)')
    hero += g(inner(f'{D}/bandana0003.svg'), 'translate(27 7) rotate(-4.5) translate(-104 -10)')
    hero += inner(f'{D}/zada0003.svg')
    sc.append(g(hero, f'translate(200 {by - 24})'))
    sc.append(''.join(g(inner(f'{D}/barandal.svg'), f'translate({x} {by + 14})') for x in range(-110, 560, 110)))
    o.append(g(''.join(sc), 'translate(-30 110) scale(1.6)'))
    o.append(f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="17" fill="none" stroke="#2B1A0E" stroke-width="3"/>')
    put(f'{D}/todo.svg', W, H, '<clipPath id="c"><rect width="624" height="426" rx="18"/></clipPath>' +
        f'<g clip-path="url(#c)">{"".join(o)}</g>', 'Title card: Zada and Vod race across a rope bridge at sunset.')


if __name__ == '__main__':
    os.makedirs(D, exist_ok=True)
    write(f'{D}/atlas.txt', 'out=clasico/especiales/e_umbra\n')
    zada(); bandana(); vod(); puente(); barandal(); speed(); todo()
    print('deck', DECK, 'feet', FEET, 'zada canvas', ZW, ZH, 'vod h', VH, 'hips', HIPX, HIPY)
