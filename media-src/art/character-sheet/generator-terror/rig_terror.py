# Writes the terror stage's launch rig into terror/: bone jack bar, crooked stake and bony arrow, the
# arrow's charge and burst, the ghost horse's tail and skeleton legs, the gauge frame.
# Canvases, pivots and registration are the classic ones (see NOTES-rig-scenery.md); the tail frames reuse
# the classic tail's traced outlines so they wrap the car at exactly the same places.
# Usage: python3 rig_terror.py <media-src/art>
import math, os, re, sys, random

ART = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else '/work/main/media-src/art')
OUT = os.path.join(ART, 'terror')

OL = '#2B1A0E'
BONE, BONE_D, BONE_DD = '#F2F7FF', '#B9C7E6', '#8F9CC0'
WOOD, WOOD_D, WOOD_HI = '#7A5A3A', '#5C4229', '#9C7A52'
EARTH, EARTH_D = '#4A3528', '#36261C'
STONE, STONE_D = '#8A8FA3', '#6E7286'
IRON, IRON_D = '#5E5A6B', '#47434F'
SLIME, SLIME_D = '#7CFF3A', '#5BC82A'
PUMP, PUMP_D = '#FF7A1A', '#CC5F12'
BLOOD = '#E8382E'
GLOW = '#FFE46B'
SMOKE, SMOKE_D = '#CDC6DE', '#9C93B5'
ST = f'stroke="{OL}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body, comment):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<!-- {comment} -->\n{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(text)


def P(d, fill, extra=''):
    st = ST.replace('stroke-width="3" ', '') if 'stroke-width' in extra else ST
    return f'<path d="{d}" fill="{fill}" {st} {extra}/>'


def F(d, fill, extra=''):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def L(d, w=3, col=OL, extra=''):
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round" {extra}/>'


def C(cx, cy, r, fill, w=3, extra=''):
    s = f'stroke="{OL}" stroke-width="{w}"' if w else ''
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" {s} {extra}/>'


def star4(cx, cy, r, fill, w=2):
    k = r * 0.32
    d = (f'M{cx},{cy - r} Q{cx + k},{cy - k} {cx + r},{cy} Q{cx + k},{cy + k} {cx},{cy + r} '
         f'Q{cx - k},{cy + k} {cx - r},{cy} Q{cx - k},{cy - k} {cx},{cy - r} Z')
    return f'<path d="{d}" fill="{fill}" stroke="{OL}" stroke-width="{w}" stroke-linejoin="round"/>'


def puff(cx, cy, r, col=SMOKE, shade=SMOKE_D, op=1.0):
    n = 8
    pts = [(cx + r * math.cos(2 * math.pi * k / n), cy + r * 0.8 * math.sin(2 * math.pi * k / n)) for k in range(n)]
    d = f'M{pts[0][0]:.1f},{pts[0][1]:.1f} '
    for k in range(n):
        x1, y1 = pts[(k + 1) % n]
        d += f'A{r * 0.45:.1f},{r * 0.45:.1f} 0 0 1 {x1:.1f},{y1:.1f} '
    o = P(d + 'Z', col)
    o += F(f'M{cx - r * 0.6:.1f},{cy + r * 0.4:.1f} Q{cx + r * 0.2:.1f},{cy + r * 0.78:.1f} {cx + r * 0.85:.1f},{cy + r * 0.15:.1f} '
           f'Q{cx + r * 0.45:.1f},{cy + r * 0.55:.1f} {cx - r * 0.6:.1f},{cy + r * 0.4:.1f} Z', shade)
    return f'<g opacity="{op}">{o}</g>' if op < 1 else o


# ------------------------------------------------------------------ gato: one bone bar, 60 x 8
def bone_bar():
    d = ('M9.5,1.9 L50.5,1.9 C51.5,0.6 55.6,0.7 57.6,2 C59.1,3.1 59.1,4.9 57.6,6 C55.6,7.3 51.5,7.4 50.5,6.1 '
         'L9.5,6.1 C8.5,7.4 4.4,7.3 2.4,6 C0.9,4.9 0.9,3.1 2.4,2 C4.4,0.7 8.5,0.6 9.5,1.9 Z')
    o = F(d, BONE)
    o += L(d, 2.2)
    o += C(30, 4, 1.6, IRON_D, 0)
    return o


write('gato', svg(60, 8, bone_bar(), 'one scissor bar of the jack: a bone, 60 x 8, pivot at the centre (as the classic bar); rivet at the middle'))


# ------------------------------------------------------------------ flechaPalo: crooked stake, 92 x 112, pivot (46, 104)
def stake():
    o = ''
    # a crooked branch nailed on as a brace, foot in the mound
    o += L('M31,46 L47,62 L58,80 L76,99', 12, OL)
    o += L('M31,46 L47,62 L58,80 L76,99', 6.5, WOOD_D)
    o += L('M33,46.5 L47.5,60.5', 2, WOOD_HI)
    o += L('M49,66 l6,-5', 4.5, OL) + L('M49,66 l6,-5', 1.6, WOOD_D)         # twig stub
    # the post: axis x 28, top y 1.5 under the arrow hub, bending left and right as it goes down
    post = 'M22,3 Q28,0 34.5,3 L33,30 L37,58 L33.5,84 L35,100 L21,100 L22.5,84 L19,58 L23,30 Z'
    o += P(post, WOOD)
    o += F('M28.5,4 L33.5,3.6 L32,30 L36,58 L32.5,84 L33.6,99 L28.5,99 L29.5,84 L32,58 L28,30 Z', WOOD_D)
    o += L('M25,9 L26,28', 2.2, WOOD_HI) + L('M23,62 Q24.5,66 23,70', 1.5, WOOD_D)
    o += P(post, 'none')
    # a bent nail and a rag tied round the post
    o += L('M36,58 l7,-3 l2,-5', 2.2, STONE) + C(36, 58, 1.6, IRON_D, 0)
    o += P('M20,40 L36,36 L36.5,43 L19.5,47 Z', '#6A4C7E', 'stroke-width="2.4"')
    o += P('M35,38 L43,44 L40,46 L44,52 L36,44 Z', '#6A4C7E', 'stroke-width="2.2"')
    # the mound of cemetery earth the stake is driven into (ground line at row 104)
    o += P('M6,108 Q10,96 24,95 Q34,94.5 44,98 Q50,101 50,108 Z', EARTH)
    o += F('M12,106.5 Q26,101 48,106.5 Z', EARTH_D)
    o += P('M62,108 Q64,98 75,97.5 Q86,97.5 89,108 Z', EARTH)
    o += F('M66,106.5 Q76,102 87.5,106.5 Z', EARTH_D)
    o += P('M37,101 Q40,96.5 44.5,98.5 Q47,102 44,104.5 Q39,105 37,101 Z', STONE, 'stroke-width="2.2"')
    o += C(16, 101, 1.2, STONE_D, 0) + C(80, 102, 1.2, STONE_D, 0)
    return o


write('flechaPalo', svg(92, 112, stake(), 'arrow post: a crooked wooden stake in a mound, pivot (46, 104) on the ground line; post axis x 28, top y 1.5 under the head hub (28, -1); brace and mounds stand on row 104'))

# ------------------------------------------------------------------ the bony arrow (head space: axis row 34, hub (25, 34))
ARROW = ('M14,24 L84,24 L82.5,5 L130.5,34 L82.5,63 L84,44 L14,44 '
         'C12.5,53 1,54 1.5,46 C2,41 5,37 8.5,34 C5,31 2,27 1.5,22 C1,14 12.5,15 14,24 Z')


def arrow_shape(dy=0):
    return re.sub(r'(-?\d+\.?\d*),(-?\d+\.?\d*)', lambda m: f'{m.group(1)},{float(m.group(2)) + dy:g}', ARROW)


def hub(y):
    return C(25, y, 8, STONE, 2.5) + F(f'M19,{y + 3} Q25,{y + 9} 31,{y + 3} Q28,{y + 6.5} 19,{y + 3} Z', STONE_D) + C(25, y, 2.6, OL, 0)


def arrow_details(y, col=BONE_D):
    o = L(f'M28,{y - 5} H76', 2.2, '#FFFFFF', 'opacity="0.8"')
    o += L(f'M90,{y - 18} L108,{y - 7}', 2.6, '#FFFFFF', 'opacity="0.8"')
    o += L(f'M58,{y + 3} l3,-3 l3,3 l3,-3', 1.6, OL)                     # a hairline crack in the bone
    o += L(f'M95,{y + 10} l4,-3', 1.6, col)
    return o


def bony_arrow():
    o = f'<clipPath id="a"><path d="{ARROW}"/></clipPath>'
    o += F(ARROW, BONE)
    o += f'<rect x="0" y="37" width="132" height="30" fill="{BONE_D}" clip-path="url(#a)"/>'
    o += arrow_details(34)
    o += P(ARROW, 'none')
    o += L('M84,24 L84,44', 2, BONE_DD)
    o += hub(34)
    return o


write('flechaFlecha', svg(132, 68, bony_arrow(), 'aiming arrow: a bone with a sharpened bone head, points to +x; hub (head pivot) at (25, 34), axis row 34; content x 0..132; ghost white reads as the empty gauge'))


# ------------------------------------------------------------------ flecha_explota: 132 x 106, canvas row = head row + 19, axis row 53
AX = 53


def gauge(sy=1.0, heat=0.0, cid='c'):
    """Slime green at the tail, pumpkin in the middle, red at the tip; sy swells it about the axis."""
    shape = arrow_shape(19)
    o = f'<g transform="translate(0 {AX}) scale(1 {sy:.3f}) translate(0 {-AX})">'
    o += f'<clipPath id="{cid}"><path d="{shape}"/></clipPath>'
    o += f'<rect x="0" y="10" width="44" height="90" fill="{SLIME}" clip-path="url(#{cid})"/>'
    o += f'<rect x="44" y="10" width="40" height="90" fill="{PUMP}" clip-path="url(#{cid})"/>'
    o += f'<rect x="84" y="10" width="56" height="90" fill="{BLOOD}" clip-path="url(#{cid})"/>'
    o += f'<rect x="0" y="{AX + 3}" width="140" height="40" fill="{OL}" opacity="0.22" clip-path="url(#{cid})"/>'
    if heat > 0:
        o += f'<rect x="0" y="10" width="140" height="90" fill="{GLOW}" opacity="{0.22 * heat:.2f}" clip-path="url(#{cid})"/>'
    o += L(f'M28,{AX - 5} H76', 2.6, '#FFFFFF', 'opacity="0.55"')
    o += L(f'M58,{AX + 3} l3,-3 l3,3 l3,-3', 1.6, OL)
    o += P(shape, 'none')
    o += '</g>'
    o += hub(AX)
    return o


def spark(x, y, a, n):
    r = 5 + n % 3
    ux, uy = math.cos(a), math.sin(a)
    return L(f'M{x:.1f},{y:.1f} L{x + ux * r:.1f},{y + uy * r:.1f}', 3, SLIME if n % 2 else GLOW)


def sparks(n, seed, spread):
    rnd = random.Random(seed)
    o = ''
    for k in range(n):
        x = rnd.uniform(6, 126)
        side = -1 if k % 2 else 1
        y = AX + side * rnd.uniform(spread, spread + 16)
        o += spark(x, y, side * rnd.uniform(0.8, 2.2) * (1 if x > 66 else -1) + (math.pi / 2 if side > 0 else -math.pi / 2) * 0, k)
    return o


def cracks(k):
    o = ''
    for x, y in ((96, AX - 8), (110, AX + 4), (70, AX - 2))[:k]:
        o += L(f'M{x},{y} l4,4 l-3,4 l5,5', 2.2)
    return o


def shards(t, seed):
    """Bone splinters flying out from the arrow's centre; t = 0..1 of the flight."""
    rnd = random.Random(seed)
    o = ''
    for k in range(7):
        a = 2 * math.pi * k / 7 + rnd.uniform(-0.3, 0.3)
        r = 18 + 36 * t + rnd.uniform(0, 6)
        x, y = 66 + r * math.cos(a) * 1.15, AX + r * math.sin(a) * 0.9
        x, y = min(max(x, 6), 126), min(max(y, 6), 100)
        rot = math.degrees(a) + 120 * t
        o += f'<g transform="translate({x:.1f} {y:.1f}) rotate({rot:.0f})">' + \
             P('M-6,-2 L5,-2.6 L7,0 L5,2.6 L-6,2 L-4,0 Z', BONE, 'stroke-width="2"') + '</g>'
    return o


def burst_star(r_out, r_in, col, n=12, rot=0, cx=66, cy=AX):
    pts = []
    for k in range(2 * n):
        a = math.radians(rot) + math.pi * k / n
        r = r_out if k % 2 == 0 else r_in
        pts.append(f'{cx + r * math.cos(a) * 1.18:.1f},{cy + r * math.sin(a):.1f}')
    return f'<polygon points="{" ".join(pts)}" fill="{col}" {ST}/>'


ex = []
ex.append(gauge())                                                                  # force strip / full gauge
ex.append(gauge(1.04, 0.3, 'c') + sparks(4, 2, 16))
ex.append(gauge(1.09, 0.55, 'c') + sparks(6, 3, 18) + cracks(1))
ex.append(gauge(1.14, 0.8, 'c') + sparks(8, 4, 20) + cracks(2))
ex.append(gauge(1.2, 1.0, 'c') + sparks(10, 5, 22) + cracks(3))
ex.append(burst_star(50, 30, GLOW, 12, 8) + gauge(1.24, 1.0, 'c') + sparks(10, 6, 24) + cracks(3))   # force 105: flash
ex.append(burst_star(52, 30, SLIME, 12, 0) + burst_star(36, 22, '#FFFFFF', 10, 10))
ex.append(burst_star(50, 34, PUMP, 12, 15) + burst_star(36, 24, GLOW, 10, 0) + puff(66, AX, 20, SLIME, SLIME_D) + shards(0.1, 9))
ex.append(puff(48, AX + 4, 22) + puff(86, AX - 2, 24) + puff(66, AX - 12, 18, '#E6E1F0') + C(60, AX + 6, 5, SLIME, 2) + shards(0.45, 9))
ex.append(puff(40, AX + 6, 20) + puff(90, AX, 22) + puff(66, AX - 16, 16, '#E6E1F0') + shards(0.8, 9))
ex.append(puff(36, AX + 2, 15, op=0.75) + puff(92, AX - 4, 16, op=0.75) + puff(64, AX - 22, 12, op=0.75) + shards(1.0, 9))
ex.append(puff(34, AX - 4, 9, op=0.4) + puff(94, AX - 10, 10, op=0.4) + puff(62, AX - 28, 7, op=0.4))
for i, b in enumerate(ex, 1):
    write(f'flecha_explota{i:04d}', svg(132, 106, b, f'bony arrow charge and burst, frame {i}; canvas 132 x 106, pivot y 19 (canvas = head space moved down 19); axis row 53, hub (25, 53)'))


# ------------------------------------------------------------------ caballo: skeleton hind legs, 106 x 232, pivot (53, 37)
def bone(x1, y1, x2, y2, w, col, shade):
    d = f'M{x1},{y1} L{x2},{y2}'
    ang = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(ang), math.cos(ang)
    off = w * 0.28
    side = 1 if nx > 0 else -1          # shade on the lower-right side, away from the top-left light
    sd = f'M{x1 + side * nx * off:.1f},{y1 + side * ny * off:.1f} L{x2 + side * nx * off:.1f},{y2 + side * ny * off:.1f}'
    return L(d, w + 6, OL) + L(d, w, col) + L(sd, w * 0.35, shade)


def knob(x, y, r, col, shade):
    return C(x, y, r, col) + F(f'M{x - r * 0.7:.1f},{y + r * 0.5:.1f} Q{x:.1f},{y + r * 1.1:.1f} {x + r * 0.75:.1f},{y + r * 0.3:.1f} '
                                f'Q{x + r * 0.3:.1f},{y + r * 0.7:.1f} {x - r * 0.7:.1f},{y + r * 0.5:.1f} Z', shade)


def hoof(x0, y0, body, shade, shoe_y):
    o = P(f'M{x0 + 3},{y0} L{x0},{y0 + 21} Q{x0},{y0 + 24.5} {x0 + 4},{y0 + 24.5} L{x0 + 30},{y0 + 24.5} '
          f'Q{x0 + 34},{y0 + 24.5} {x0 + 34},{y0 + 21} L{x0 + 31},{y0} Z', body)
    o += F(f'M{x0 + 21},{y0 + 2} L{x0 + 32.5},{y0 + 2} L{x0 + 32.5},{y0 + 23} L{x0 + 23},{y0 + 23} Z', shade)
    o += P(f'M{x0 + 3},{y0} L{x0},{y0 + 21} Q{x0},{y0 + 24.5} {x0 + 4},{y0 + 24.5} L{x0 + 30},{y0 + 24.5} '
           f'Q{x0 + 34},{y0 + 24.5} {x0 + 34},{y0 + 21} L{x0 + 31},{y0} Z', 'none')
    o += f'<rect x="{x0 - 1}" y="{shoe_y}" width="36" height="7" rx="3.5" fill="{STONE}" stroke="{OL}" stroke-width="2.5"/>'
    o += L(f'M{x0 + 19},{shoe_y + 3.5} H{x0 + 31}', 2, STONE_D) + C(x0 + 6, shoe_y + 3.5, 1.1, OL, 0) + C(x0 + 28, shoe_y + 3.5, 1.1, OL, 0)
    return o


def legs():
    o = ''
    # far leg, in the shade
    fc, fs = BONE_D, BONE_DD
    o += hoof(17, 193, IRON_D, '#3A3641', 215.5)
    o += bone(34, 186, 31, 150, 10, fc, fs) + bone(31, 150, 42, 104, 12, fc, fs) + bone(42, 104, 47, 52, 14, fc, fs)
    o += knob(34, 188, 7.5, fc, fs) + knob(31, 150, 8.5, fc, fs) + L('M28,146 L23,139', 9, OL) + L('M28,146 L23,139', 4, fc)
    o += knob(42, 104, 9.5, fc, fs)
    # near leg
    o += hoof(31, 200, IRON, IRON_D, 222.5)
    o += bone(48, 194, 58, 152, 10, BONE, BONE_D) + bone(58, 152, 74, 108, 12, BONE, BONE_D) + bone(74, 108, 60, 52, 14, BONE, BONE_D)
    o += knob(48, 195, 7.5, BONE, BONE_D)
    o += L('M60,148 L68,140', 9, OL) + L('M60,148 L68,140', 4, BONE)       # point of the hock
    o += knob(58, 151, 8.5, BONE, BONE_D) + knob(74, 108, 9.5, BONE, BONE_D)
    o += C(78, 102, 3.6, BONE, 2)                                         # kneecap
    # the pelvis over the hips: a broad rounded bone with two holes; the hip socket is the pivot (53, 37)
    pel = 'M12,30 C10,12 30,3 52,4 C76,4 96,12 95,30 C94,44 84,50 76,60 C70,68 62,72 54,72 C44,72 36,66 30,58 C22,50 13,44 12,30 Z'
    o += P(pel, BONE)
    o += F('M30,58 C36,66 44,72 54,72 C62,72 70,68 76,60 C84,50 94,44 95,30 C92,44 80,52 70,58 C62,63 46,64 30,58 Z', BONE_D)
    o += P('M62,50 C64,44 72,42 76,46 C79,50 76,57 70,58 C65,59 61,55 62,50 Z', '#3B2A52', 'stroke-width="2.5"')
    o += L('M20,22 Q34,30 44,32', 2, BONE_DD) + L('M74,14 Q80,22 84,30', 2, BONE_DD)
    o += L('M28,12 Q46,5 66,9', 2.6, '#FFFFFF')
    o += C(53, 37, 9, BONE_D, 2.5) + C(53, 37, 4.5, BONE, 2)               # hip socket with the femur head
    o += L('M40,50 l4,4 l-2,4', 1.6, OL) + L('M80,44 l-3,4', 1.6, BONE_DD)
    return o


write('caballo', svg(106, 232, legs(), "the ghost horse's skeleton hind legs, drawn standing (rotation 0 = legs down); pivot (53, 37) is the hip socket; the kick at -90 deg points the soles at +x (hooves where the classic ones are)"))


# ------------------------------------------------------------------ cola_caballo: the ghost horse's tail, recoloured from the classic traced outlines
RECOLOUR = {'#4B2E16': BONE_D, '#5E3A1C': BONE, '#7D5230': '#FFFFFF'}
STRANDS = '#8F9CC0'


def ghost_tail(src):
    s = open(src, encoding='utf-8').read()
    body = s[s.index('-->') + 3:s.rindex('</svg>')]
    # strand lines are drawn in the old shade colour with width 2: give them their own cool line colour
    body = body.replace('stroke="#4B2E16" stroke-width="2"', f'stroke="{STRANDS}" stroke-width="2"')
    for a, b in RECOLOUR.items():
        body = body.replace(a, b)
    d = re.search(r'<clipPath id="tail"><path d="([^"]*)"', s).group(1)
    nums = list(map(float, re.findall(r'-?\d+\.?\d*', d)))
    pts = list(zip(nums[::2], nums[1::2]))
    n = len(pts)
    tx = sum(p[0] for p in pts[n // 2 - 2:n // 2 + 2]) / 4
    ty = sum(p[1] for p in pts[n // 2 - 2:n // 2 + 2]) / 4
    return body, (tx, ty)


def ghost_sparkles(tx, ty, k):
    rnd = random.Random(k * 7 + 1)
    o = ''
    for j in range(3):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(14, 24)
        x = min(max(tx + r * math.cos(a), 6), 254)
        y = min(max(ty + r * math.sin(a), 6), 354)
        o += star4(x, y, [6.5, 4.5, 3.5][j], [SLIME, BONE, SLIME][j], 1.6)
    return o


for pre, n in (('cola_caballo_sale', 9), ('cola_caballo_jala', 6)):
    for i in range(1, n + 1):
        name = f'{pre}{i:04d}'
        body, (tx, ty) = ghost_tail(os.path.join(ART, 'clasico', name + '.svg'))
        extra = ghost_sparkles(tx, ty, i + (20 if 'jala' in pre else 0))
        write(name, svg(260, 360, body + extra,
                        "the ghost horse's tail; canvas 260 x 360, pivot (0, 300): row 300 is the vehicle's origin line, x is screen x (the tail stands at x 0); same outline as the classic frame"))


# ------------------------------------------------------------------ barra_gas: 42 x 387, placed at y -197: band window x 16..26, y 43..343
def gauge_frame():
    y0 = 29                                   # everything of the classic frame moves down 29, a skull sits on top
    outer = (f'M21,{1.5 + y0} C33,{1.5 + y0} 40.5,{8 + y0} 40.5,{18 + y0} V{300 + y0} C40.5,{312 + y0} 38,{316 + y0} 36,{318 + y0} '
             f'A19,19 0 1 1 6,{318 + y0} C4,{316 + y0} 1.5,{312 + y0} 1.5,{300 + y0} V{18 + y0} C1.5,{8 + y0} 9,{1.5 + y0} 21,{1.5 + y0} Z')
    win = f'M14.5,{12.5 + y0} H27.5 V{315.5 + y0} H14.5 Z'
    o = f'<clipPath id="fr"><path d="{outer}"/></clipPath>'
    o += F(outer + ' ' + win, STONE, 'fill-rule="evenodd"')
    o += F(f'M27.5,0 H44 V390 H27.5 Z', STONE_D, 'clip-path="url(#fr)"')
    o += L(f'M6,{24 + y0} V{296 + y0}', 2.5, '#B3B8C9')
    # cracks and moss on the stone
    o += L(f'M3,{120 + y0} l5,4 l-2,6', 1.6, OL) + L(f'M39,{210 + y0} l-4,5 l2,5', 1.6, OL)
    for q in (89, 164, 239):
        o += L(f'M9,{q + y0} H13 M29,{q + y0} H34', 2.5)
    o += P(outer, 'none')
    o += P(win, 'none')
    o += L(f'M18.5,{20 + y0} V{120 + y0}', 2, '#FFFFFF', 'opacity="0.4"')
    # a jack-o'-lantern token under the window
    cy = 336 + y0
    o += P(f'M21,{cy - 13} C31,{cy - 14} 35,{cy - 6} 35,{cy} C35,{cy + 8} 29,{cy + 12} 21,{cy + 12} C13,{cy + 12} 7,{cy + 8} 7,{cy} C7,{cy - 6} 11,{cy - 14} 21,{cy - 13} Z', PUMP, 'stroke-width="2.5"')
    o += F(f'M28,{cy - 10} C33,{cy - 6} 34,{cy + 4} 29,{cy + 10} C32,{cy + 4} 32,{cy - 4} 28,{cy - 10} Z', PUMP_D)
    o += L(f'M21,{cy - 12} V{cy + 11}', 1.6, PUMP_D)
    o += L(f'M21,{cy - 13} q1,-4 4,-5', 2.6, '#3F5A34')
    o += F(f'M12,{cy - 3} L17,{cy - 6} L17,{cy - 1} Z M30,{cy - 3} L25,{cy - 6} L25,{cy - 1} Z', GLOW, f'stroke="{OL}" stroke-width="1.4" stroke-linejoin="round"')
    o += F(f'M12,{cy + 3} L30,{cy + 3} Q27,{cy + 9} 21,{cy + 9} Q15,{cy + 9} 12,{cy + 3} Z', GLOW, f'stroke="{OL}" stroke-width="1.4" stroke-linejoin="round"')
    # the skull capping the gauge (rows 0..40), clear of the band window which starts at row 43
    sk = 'M21,1.5 C33,1.5 39.5,9 39.5,18 C39.5,25 36,28 33,30 L32,38 L10,38 L9,30 C6,28 2.5,25 2.5,18 C2.5,9 9,1.5 21,1.5 Z'
    o += P(sk, BONE)
    o += F('M31,5 C37,9 39,15 38,21 C37,26 34,28 31.5,30 L30.6,36.5 L25,36.5 C30,30 34,20 31,5 Z', BONE_D)
    o += P('M8.5,15.5 C9.5,12 16,12 17,16 C17.5,20 14,22 12,22 C9.5,22 8,19 8.5,15.5 Z', '#3B2A52', 'stroke-width="2"')
    o += P('M25,16 C26,12 32.5,12 33.5,15.5 C34,19 32.5,22 30,22 C28,22 24.5,20 25,16 Z', '#3B2A52', 'stroke-width="2"')
    o += C(12.5, 17.5, 1.6, SLIME, 0) + C(29.5, 17.5, 1.6, SLIME, 0)
    o += P('M21,23 L18.5,28 L23.5,28 Z', '#3B2A52', 'stroke-width="1.8"')
    o += L('M15,33 V37.5 M19,33 V37.5 M23,33 V37.5 M27,33 V37.5', 1.6)
    o += L('M10,7 Q16,3.5 22,3.5', 2, '#FFFFFF')
    return o


write('barra_gas', svg(42, 387, gauge_frame(), 'fuel gauge frame of the terror stage, 42 x 387, placed at y -197 in the fuel bar: the transparent band window is x 16..26, y 43..343 (outline on x 13..16 / 26..29); a skull caps it, a jack-o-lantern sits below'))
print('rig written')


# ------------------------------------------------------------------ blue frog spring looks (single textures, no frame numbers)
# The terror vehicle swaps the first frame of its spring clips for the frog's texture by exact name, so the
# terror atlas holds nave_resorte_sal / nave_resorte_rebota as ONE picture each (the blue frog); numbered
# frames would show a classic coil after the frog. Drawn from the red frog's looks with the blue frog's colours.
BLUE = {'#E8382E': '#2E8BFF', '#B3261F': '#1F66C4', '#FFAA9C': '#8EC3FF', '#FFB9AE': '#A8D2FF'}
for look in ('sal', 'rebota'):
    src = os.path.join(OUT, f'nave_resorter_{look}.svg')
    if not os.path.exists(src):
        print('missing', src)
        continue
    t = open(src, encoding='utf-8').read()
    for a, b in BLUE.items():
        t = t.replace(a, b).replace(a.lower(), b)
    t = t.replace('<!-- Frog spring look', '<!-- Blue frog spring look (resorteBan 1)', 1)
    with open(os.path.join(OUT, f'nave_resorte_{look}.svg'), 'w', encoding='utf-8') as f:
        f.write(t)
