# e_puerco: the wolf blows the straw house down and the riders fly out through its roof.
# python3 puerco.py <media-src/art>
import sys, math, random
from rig import *

ART = sys.argv[1]
D = f'{ART}/e_puerco'
WOLF, WOLF_D, WOLF_L = '#8C7B6B', '#6E5F52', '#E3D5BF'
STRAW, STRAW_D, STRAW_L = '#E8C25A', '#C39A33', '#F7DE8C'
WOOD, WOOD_D = '#B38801', '#8A6A00'
AIR, AIR_D = '#FFFFFF', '#D9ECFF'

LW, LH = 256, 300          # wolf canvas, feet on y 296 (bottom pivot)


def wolf(frame):
    """frame 0 grin, 1 draws breath, 2 full breath, 3 blows."""
    lean = (0, -6, -10, 10)[frame]
    puff = (0, 0.35, 1.0, 0.6)[frame]
    o = []
    fx, fy = 110, 296
    # tail, behind
    o.append(p(f'M70,200 Q20,200 14,160 Q30,176 44,170 Q30,150 40,130 Q56,170 84,180 Z', WOLF))
    o.append(pn('M24,166 Q34,178 46,174 L60,186 Q36,190 24,166 Z', WOLF_D))
    o.append(p('M14,160 Q22,150 30,156 Q24,160 22,168 Z', WOLF_L, 'stroke-width="2.5"'))
    body = []
    # legs and big feet
    body.append(p('M86,220 Q76,262 84,288 L76,292 Q66,296 70,298 L110,298 Q112,286 104,284 Q100,250 110,224 Z', WOLF_D))
    body.append(p('M112,222 Q124,262 118,286 Q112,290 116,298 L156,298 Q160,290 148,288 L136,286 Q140,250 138,220 Z', WOLF))
    # torso (chest swells with the breath)
    cw = 52 + 12 * puff
    body.append(ell(112, 190, cw, 62 + 6 * puff, WOLF))
    body.append(pn(f'M{112 + cw * 0.55},{150} Q{112 + cw + 4},{190} {112 + cw * 0.5},{246} Q{112 + cw * 0.8},{196} {112 + cw * 0.55},{150} Z', WOLF_D))
    body.append(ell(124 + 4 * puff, 198, 30 + 10 * puff, 42 + 4 * puff, WOLF_L, w=2.5))
    # tattered trousers strip and belt
    body.append(p('M66,222 Q112,238 160,222 L158,240 Q112,256 68,240 Z', '#6A4C8C'))
    body.append(line('M84,236 L88,248 M132,238 L128,250', 2))
    # arms
    if frame == 0:      # hands on hips
        arms = [('M80,160 Q50,186 72,214', WOLF_D), ('M146,160 Q176,186 152,214', WOLF)]
    elif frame in (1, 2):  # arms swung back, drawing breath
        arms = [('M80,160 Q44,150 34,' + str(124 - 10 * puff), WOLF_D), ('M146,160 Q160,130 130,' + str(118 - 8 * puff), WOLF)]
    else:               # arms back, leaning into the blow
        arms = [('M80,160 Q48,180 26,196', WOLF_D), ('M146,162 Q150,196 112,210', WOLF)]
    for d, c in arms:
        body.append(line(d, 17, OL) + line(d, 11, c))
        ex, ey = [float(v) for v in d.split()[-1].split(',')]
        body.append(circ(ex, ey, 8, c, w=2.5))
    # head
    h = []
    h.append(p('M82,92 L70,40 L104,70 Z', WOLF_D))        # far ear
    h.append(p('M104,78 L112,28 L136,74 Z', WOLF))         # near ear
    h.append(pn('M110,44 L126,72 L112,70 Z', '#E89A9A'))
    h.append(ell(112, 100, 44, 38, WOLF))
    h.append(pn('M130,70 Q160,90 146,128 Q130,140 112,138 Q148,118 130,70 Z', WOLF_D))
    # cheek tuft
    h.append(p('M72,112 L60,120 L74,124 L66,134 L84,130 Z', WOLF_L, 'stroke-width="2.5"'))
    if frame == 3:
        # puffed cheeks, pursed snout blowing
        h.append(circ(146, 116, 18, WOLF))
        h.append(p('M140,94 Q176,92 188,104 Q192,112 186,118 Q170,126 142,122 Z', WOLF))
        h.append(ell(194, 111, 7, 8, '#5A1E14', w=2.5))
        h.append(ell(184, 96, 6, 4.5, OL, stroke=False))
        h.append(line('M120,82 L134,78', 3))                           # squeezed brow
        h.append(line('M108,90 Q116,84 126,90', 3.5))                  # shut eye
    else:
        ch = 10 * puff
        if puff:
            h.append(circ(142, 116, 12 + ch, WOLF))
        # long snout
        h.append(p('M136,92 Q186,88 204,102 Q208,110 200,114 Q176,122 140,124 Z', WOLF))
        h.append(ell(203, 100, 8, 6, OL, stroke=False))
        h.append(circ(200.5, 98, 2, '#6E6E78', stroke=False))
        if frame == 0:      # the grin with teeth
            h.append(p('M146,116 Q174,126 198,112 Q184,132 150,126 Z', '#5A1E14', 'stroke-width="2.5"'))
            h.append(pn('M154,120 L158,126 L162,121 L168,126 L172,120 L178,125 L182,118 Z', WHITE))
        else:
            h.append(line('M150,118 Q170,122 194,114', 3))
        # eyes
        for ex in (108, 126):
            h.append(ell(ex, 86, 8, 10, WHITE, w=2.5))
            h.append(circ(ex + 3, 87, 3.6, OL, stroke=False))
            h.append(circ(ex + 1.8, 85.5, 1.2, WHITE, stroke=False))
        h.append(line('M98,72 L116,78 M120,78 L136,70', 3))
    body.append(g(''.join(h), 'translate(0 6)'))
    o.append(g(''.join(body), f'rotate({lean} {fx} {fy})'))
    if frame == 3:   # the first gust leaving the mouth
        for i, (y, l) in enumerate(((100, 34), (112, 44), (124, 30))):
            o.append(line(f'M{206 + i * 2},{y + 10} q{l / 2},-6 {l},0', 3, OL))
    return [g(''.join(o), 'translate(8 0)')]


def lobo():
    for i in range(4):
        put(f'{D}/lobo{i + 1:04d}.svg', LW, LH, ''.join(wolf(i)),
            'Wolf, feet on the bottom edge (bottom pivot); 1 grin, 2-3 drawing breath, 4 the blow (held 0.4 s).')


CW, CH = 300, 250   # house: bottom 20 px above the screen bottom, at x 220


def straw_lines(x0, y0, x1, y1, n, col=STRAW_D, seed=1):
    r = random.Random(seed)
    o = ''
    for i in range(n):
        x = x0 + (x1 - x0) * r.random()
        y = y0 + (y1 - y0) * r.random()
        l = 8 + 10 * r.random()
        o += line(f'M{x:.1f},{y:.1f} l{-l * 0.25:.1f},{l:.1f}', 2, col)
    return o


def house(roof=True):
    o = []
    # walls of straw bundles
    o.append(p('M30,248 L36,130 L264,130 L270,248 Z', STRAW))
    o.append(pn('M220,132 L262,132 L268,246 L226,246 Z', STRAW_D))
    for y in (160, 190, 220):
        o.append(line(f'M34,{y} Q150,{y + 6} 268,{y}', 2.5))
    o.append(straw_lines(40, 134, 260, 240, 40, seed=3))
    # door and window (wood)
    o.append(p('M120,248 L120,178 Q146,158 172,178 L172,248 Z', WOOD))
    o.append(pn('M158,170 Q168,174 172,180 L172,246 L160,246 Z', WOOD_D))
    o.append(line('M146,168 L146,248', 2.5) + circ(162, 214, 3, GOLD, w=2))
    o.append(p('M206,160 L244,160 L244,194 L206,194 Z', '#5C3A1E'))
    o.append(line('M225,160 L225,194 M206,177 L244,177', 3, WOOD))
    o.append(p('M206,160 L244,160 L244,194 L206,194 Z', 'none'))
    o.append(p('M52,164 L84,164 L84,194 L52,194 Z', '#5C3A1E'))
    o.append(line('M68,164 L68,194', 3, WOOD) + p('M52,164 L84,164 L84,194 L52,194 Z', 'none'))
    # thatched dome roof, hanging over the walls
    o.append(p('M6,150 Q0,120 30,92 Q80,10 150,6 Q222,10 270,92 Q300,120 294,150 '
               'Q270,138 250,148 Q226,136 200,148 Q176,136 150,148 Q124,136 100,148 Q76,136 52,148 Q30,138 6,150 Z', STRAW))
    o.append(pn('M180,14 Q236,30 270,92 Q296,120 292,146 Q272,138 252,146 Q262,90 180,14 Z', STRAW_D))
    o.append(line('M40,80 Q70,40 110,24', 3, STRAW_L))
    for x in (40, 80, 120, 160, 200, 240):
        o.append(line(f'M{x + 6},{60 if 60 < x < 240 else 96} Q{x},{110} {x - 4},{140}', 2, STRAW_D))
    o.append(straw_lines(30, 30, 270, 130, 36, seed=5))
    # a ridge of tied straw and a wonky chimney pipe
    o.append(p('M196,34 L200,0 L218,2 L216,44 Z', '#A0A0A8'))
    o.append(p('M194,4 L222,4 L222,12 L194,12 Z', '#B8C0C8'))
    return ''.join(o)


def casa():
    put(f'{D}/casa.svg', CW, CH, house(), 'Straw house, 300 x 250, bottom edge on the ground line.')


HW, HH = 120, 70    # the hole, at (120, 70) of the house (x 340, top 200 px above the bottom)


def hoyo():
    o = []
    o.append(p('M10,40 L18,18 L30,26 L40,6 L54,20 L66,4 L78,22 L94,10 L100,28 L112,30 L104,50 '
               'L110,62 L84,58 L70,66 L52,58 L36,66 L26,56 L8,58 Z', '#3E2410'))
    o.append(pn('M20,46 Q60,30 100,44 L96,56 Q60,48 24,56 Z', '#2B1A0E'))
    # broken straw sticking out round the edge
    for (x, y, a) in ((18, 18, -120), (40, 6, -95), (66, 4, -80), (94, 10, -60), (110, 30, -20),
                      (8, 58, 160), (36, 66, 110), (70, 66, 80), (108, 62, 30)):
        dx, dy = 14 * math.cos(math.radians(a)), 14 * math.sin(math.radians(a))
        o.append(line(f'M{x},{y} l{dx:.1f},{dy:.1f}', 6, OL) + line(f'M{x},{y} l{dx:.1f},{dy:.1f}', 3, STRAW))
    put(f'{D}/hoyo.svg', HW, HH, g(''.join(o), 'translate(9 5) scale(0.85)'), 'Hole blown through the thatch; top-left at (120, 70) of the house (screen x 340, 200 px above the bottom).')


FW, FH = 170, 180   # flyers


def gusvuela():
    # Vod tumbling up and away, tilted -37 by the code; his body stretched, arms flailing
    for i in range(3):
        w = (-8, 0, 8)[i]
        b = vod_full(4, base=(60, 120), ctrl=(62 + w * 0.5, 84), top=(72, 50), frame=i,
                     arms=((86, 86, 112, 66 + w, -4), (52, 86, 26, 70 - w, 4)))
        put(f'{D}/gusvuela{i + 1:04d}.svg', FW, FH, g(b, 'translate(-8 -20) scale(1.3)'), 'Vod blown out of the roof (3-frame flail loop).')


def kikevuela():
    for i in range(3):
        w = (-10, 0, 10)[i]
        b = zada_full(4, lean=0, frame=i, tails_level=4,
                      legs=(((10, 16 + w * 0.3), (18, 30), 40), ((-8, 14), (-18, 30 - w * 0.3), -40)),
                      arms=(((16, -34), (24, -50 + w)), ((-10, -36), (-16, -52 - w))))
        put(f'{D}/kikevuela{i + 1:04d}.svg', FW, FH, g(b, 'translate(85 118) scale(1.3)'),
            'Zada blown out of the roof, arms up (3-frame flail loop).')


def streak(w, h, curl):
    o = []
    # a tapered gust with a curl at its head; drawn bottom-up so the bottom pivot sits under it
    d = f'M4,{h - 8} Q{w * 0.4},{h - 18} {w * 0.75},{h - 20} Q{w - 8},{h - 22} {w - 10},{h - 32 + curl} ' \
        f'Q{w - 22},{h - 40 + curl} {w - 32},{h - 30}'
    o.append(line(d, 13, OL) + line(d, 8, AIR))
    d2 = f'M{w * 0.2},{h - 4} Q{w * 0.5},{h - 10} {w * 0.7},{h - 8}'
    o.append(line(d2, 9, OL) + line(d2, 4.5, AIR_D))
    return ''.join(o)


def viento():
    put(f'{D}/viento.svg', 300, 48, streak(300, 48, 4), 'Wind streak, 300 x 48, drawn along its bottom edge.')
    put(f'{D}/viento2.svg', 420, 52, streak(420, 52, 0), 'Second, longer wind streak, 420 x 52.')


def paja():
    o = (line('M4,8 Q20,4 40,7', 7, OL) + line('M4,8 Q20,4 40,7', 3.5, STRAW) +
         line('M10,11 L26,9', 5, OL) + line('M10,11 L26,9', 2, STRAW_D))
    put(f'{D}/paja.svg', 44, 16, o, 'A bit of straw, 44 x 16.')


def todo():
    W, H = 624, 426
    o = [f'<rect x="0" y="0" width="{W}" height="{H}" rx="18" fill="#7CBDF7"/>',
         f'<rect x="0" y="250" width="{W}" height="176" fill="#6DBE45"/>',
         f'<path d="M0,250 Q160,230 320,250 T624,246 L624,270 L0,270 Z" fill="#4E9A2E"/>',
         '<circle cx="540" cy="70" r="36" fill="#FFE14D" stroke="#2B1A0E" stroke-width="3"/>',
         '<path d="M40,90 q20,-26 48,-10 q22,-20 42,4 q20,0 18,16 L36,100 q-10,-6 4,-10 Z" fill="#FFFFFF" stroke="#2B1A0E" stroke-width="3" stroke-linejoin="round"/>']
    o.append(g(''.join(wolf(3)), 'translate(-18 96) scale(1.1)'))
    o.append(g(house() + g(inner(f'{D}/hoyo.svg'), 'translate(120 70)'),
               'translate(300 140) scale(1.05)'))
    o.append(g(streak(300, 48, 4), 'translate(216 236) rotate(-6)'))
    o.append(g(streak(300, 48, 4), 'translate(230 190) rotate(-12)'))
    o.append(g(streak(420, 52, 0), 'translate(400 250) rotate(-58) scale(0.8)'))
    o.append(g(streak(420, 52, 0), 'translate(450 250) rotate(-44) scale(0.7)'))
    for (x, y, r) in ((250, 170, 20), (300, 120, -40), (500, 60, 70), (560, 150, 10), (440, 40, -20)):
        o.append(g(inner(f'{D}/paja.svg'), f'translate({x} {y}) rotate({r})'))
    vod = vod_full(4, base=(60, 120), ctrl=(62, 84), top=(72, 50),
                   arms=((86, 86, 112, 66, -4), (52, 86, 26, 70, 4)))
    o.append(g(vod, 'translate(285 12) rotate(-37 75 75) scale(1.05)'))
    zada = zada_full(4, tails_level=4, legs=(((10, 16), (18, 30), 40), ((-8, 14), (-18, 30), -40)),
                     arms=(((16, -34), (24, -50)), ((-10, -36), (-16, -52))))
    o.append(g(zada, 'translate(492 138) rotate(35) scale(1.1)'))
    o.append(f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="17" fill="none" stroke="#2B1A0E" stroke-width="3"/>')
    put(f'{D}/todo.svg', W, H, '<clipPath id="c"><rect width="624" height="426" rx="18"/></clipPath>' +
        g(''.join(o)).replace('<g>', '<g clip-path="url(#c)">', 1), 'Title card: the wolf blows, the riders fly out of the roof.')


if __name__ == '__main__':
    os.makedirs(D, exist_ok=True)
    write(f'{D}/atlas.txt', 'out=clasico/especiales/e_puerco\n')
    lobo(); casa(); hoyo(); gusvuela(); kikevuela(); viento(); paja(); todo()
