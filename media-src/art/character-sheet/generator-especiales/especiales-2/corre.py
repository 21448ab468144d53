# e_corre: Zada and Vod sprint past; each is frozen in turn in mid-leap.
# python3 corre.py <media-src/art>
import sys, math
from rig import *

ART = sys.argv[1]
D = f'{ART}/e_corre'
S_C = 1.45
ZW, ZH = 170, 190        # Zada's canvas (run and jump share it): feet on y ~186
VW, VH = 150, 170        # Vod's canvas (run and jump share it): bottom on y ~166

# run cycle (near leg, far leg) and (near arm, far arm), relative to the hips
RUN_LEGS = [
    (((14, 12), (28, 26), 10), ((-8, 18), (-26, 24), -40)),
    (((8, 18), (2, 34), 0), ((18, 6), (12, 22), 20)),
    (((-8, 18), (-26, 24), -40), ((14, 12), (28, 26), 10)),
    (((18, 6), (12, 22), 20), ((8, 18), (2, 34), 0)),
]
RUN_ARMS = [
    (((-4, -10), (-18, -6)), ((16, -12), (24, -26))),
    (((6, -8), (10, 2)), ((4, -8), (8, 0))),
    (((16, -12), (24, -26)), ((-4, -10), (-18, -6))),
    (((4, -8), (8, 0)), ((6, -8), (10, 2))),
]


def speed_lines(x0, ys, ln=34):
    return ''.join(line(f'M{x0},{y} l{-ln + 6 * (i % 2)},0', 3.5, OL) for i, y in enumerate(ys))


def zada_run(i):
    bob = 3 if i % 2 else 0
    b = zada_full(2 if i < 2 else 3, lean=22, frame=i, tails_level=2, legs=RUN_LEGS[i], arms=RUN_ARMS[i])
    return g(b, f'translate(92 {134 + bob}) scale({S_C})')


def zada_corre():
    for i in range(4):
        put(f'{D}/zada_corre{i + 1:04d}.svg', ZW, ZH, speed_lines(40, (70, 96, 122)) + zada_run(i),
            'Zada sprinting right, feet at the bottom (4-frame loop); canvas shared with zada_salta.')


def zada_jump(i):
    if i == 0:     # crouch, about to spring
        b = zada_full(2, lean=30, legs=(((16, 8), (12, 22), 0), ((4, 12), (-10, 22), -10)),
                      arms=(((-8, -6), (-22, 0)), ((0, -8), (-16, 2))))
        return g(b, f'translate(88 {158}) scale({S_C})')
    if i == 1:     # springing up
        b = zada_full(3, lean=10, legs=(((8, 16), (4, 34), 40), ((-6, 16), (-16, 30), -50)),
                      arms=(((14, -30), (22, -46)), ((-6, -30), (-12, -46))), tails_level=4)
        return g(b, f'translate(86 {128}) scale({S_C})')
    # frozen mid-leap: legs split, arms flung out, a huge grin
    b = zada_full(3, lean=-6, frame=1, legs=(((16, 8), (34, 14), 60), ((-12, 10), (-30, 20), -70)),
                  arms=(((18, -28), (34, -38)), ((-12, -26), (-30, -34))), tails_level=4)
    return g(b, f'translate(86 {122}) scale({S_C})')


def zada_salta():
    for i in range(3):
        put(f'{D}/zada_salta{i + 1:04d}.svg', ZW, ZH, zada_jump(i),
            'Zada leaping: 1 crouch, 2 spring, 3 frozen mid-air split (held while the caption shows).')


def vod_run(i):
    # Vod hops on a whirling blur of a tail, leaning forward
    bob = (0, -6, -2, -8)[i]
    w = (0, 3, 0, -3)[i]
    o = []
    cx, cy = 58, 156
    b = vod_full(2, base=(0, 0), ctrl=(6 + w, -34), top=(22, -62), foot=False, frame=i,
                 arms=((18, -32, 30, -22 - w * 2, 3), (6, -30, -10, -20 + w * 2, -3)))
    o.append(g(b, f'translate({cx} {cy - 22 + bob}) scale(1.35)'))
    for k in range(3):     # the whirl of his tail end
        a = math.radians(i * 30 + k * 120)
        x0, y0 = cx + 26 * math.cos(a), cy + 9 * math.sin(a)
        x1, y1 = cx + 26 * math.cos(a + 1.4), cy + 9 * math.sin(a + 1.4)
        o.append(line(f'M{x0:.1f},{y0:.1f} A26,9 0 0 1 {x1:.1f},{y1:.1f}', 3, OL))
    
    return speed_lines(32, (64, 90, 116), 26) + ''.join(o)


def vod_corre():
    for i in range(4):
        put(f'{D}/vod_corre{i + 1:04d}.svg', VW, VH, vod_run(i),
            'Vod hopping along on a whirl of his tail end (4-frame loop); bottom at the canvas bottom.')


def vod_brinca():
    b = vod_full(4, base=(0, 0), ctrl=(-4, -36), top=(4, -70), foot=True,
                 arms=((16, -40, 34, -62, -4), (-12, -40, -28, -60, 4)))
    o = g(b, f'translate(70 150) scale(1.35)')
    o += line('M40,24 l-8,-10 M60,14 l0,-8 M102,24 l8,-10', 3)
    put(f'{D}/vod_brinca.svg', VW, VH, o, 'Vod jumping with fright, arms up; same canvas as vod_corre.')


def polvo(n):
    shapes = {
        1: [(18, 18, 11), (28, 20, 8), (11, 22, 7)],
        2: [(16, 17, 9), (26, 15, 9), (22, 24, 8)],
        3: [(14, 20, 8), (22, 14, 8), (30, 21, 7), (22, 24, 7)],
    }[n]
    o = ''.join(circ(x, y, r + 1.5, OL, stroke=False) for x, y, r in shapes)
    o += ''.join(circ(x, y, r, '#E3C9A0', stroke=False) for x, y, r in shapes)
    o += ''.join(circ(x + r * 0.25, y + r * 0.3, r * 0.6, '#C9A677', stroke=False) for x, y, r in shapes)
    put(f'{D}/polvo{n}.svg', 40, 36, o, 'Dust puff (centre pivot, grows to 4x while fading).')


def todo():
    W, H = 624, 426
    o = [f'<rect width="{W}" height="{H}" fill="#5FA8F5"/>',
         '<rect y="150" width="624" height="120" fill="#9FD0FB"/>']
    # mesas and a cactus in the distance
    o.append('<path d="M-10,300 L30,190 L150,190 L180,300 Z" fill="#C98B4A" stroke="#2B1A0E" stroke-width="3" stroke-linejoin="round"/>')
    o.append('<path d="M120,192 L150,190 L180,300 L150,300 Z" fill="#A8703A"/>')
    o.append('<path d="M420,300 L450,220 L560,220 L600,300 Z" fill="#C98B4A" stroke="#2B1A0E" stroke-width="3" stroke-linejoin="round"/>')
    o.append('<path d="M530,221 L560,220 L600,300 L570,300 Z" fill="#A8703A"/>')
    o.append(p('M250,300 L250,220 Q250,206 262,206 Q274,206 274,220 L274,300 Z', '#3FA34D') +
             p('M250,260 L236,260 Q228,260 228,250 L228,236 Q228,228 236,230 Q240,232 240,240 L240,248 L250,248', '#3FA34D'))
    o.append('<rect y="300" width="624" height="126" fill="#E3B27A"/>')
    o.append('<path d="M0,300 L624,300" stroke="#2B1A0E" stroke-width="3"/>')
    o.append('<path d="M0,360 L624,360" stroke="#C98B4A" stroke-width="6" stroke-dasharray="40 30"/>')
    for (x, y, s) in ((120, 380, 1.6), (160, 370, 1.2), (70, 386, 1.4), (390, 384, 1.3), (350, 376, 1.0)):
        o.append(g(inner(f'{D}/polvo{1 + int(x) % 3}.svg'), f'translate({x} {y}) scale({s})'))
    o.append(g(vod_run(1), 'translate(110 180) scale(1.2)'))
    o.append(g(zada_jump(2), 'translate(300 50) scale(1.6)'))
    o.append(f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="17" fill="none" stroke="#2B1A0E" stroke-width="3"/>')
    put(f'{D}/todo.svg', W, H, '<clipPath id="c"><rect width="624" height="426" rx="18"/></clipPath>' +
        f'<g clip-path="url(#c)">{"".join(o)}</g>', 'Title card: a desert road, Zada frozen mid-leap, Vod hopping after him.')


if __name__ == '__main__':
    os.makedirs(D, exist_ok=True)
    write(f'{D}/atlas.txt', 'out=clasico/especiales/e_corre\n')
    zada_corre(); zada_salta(); vod_corre(); vod_brinca()
    for n in (1, 2, 3):
        polvo(n)
    todo()
