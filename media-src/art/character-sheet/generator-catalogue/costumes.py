# Hats (s_), faces (c_) and suits (t_) plus the three empty choices, drawn in the vehicle's local space.
# Hat and face canvases start at local (0, 15), suit canvases at local (0, 30): the code places them there.
# Zada's skull top is at local y ~17.5, so hats sit pulled down to the brow and tall hats lean back.
from cl import *

CW, CH_HAT, CH_SUIT = 180, 60, 40
HAT_O, SUIT_O = (0, 15), (0, 30)
NOTE_H = 'Costume canvas: (0,0) = vehicle local (0,15); Zada head centre (122,21) here. Placed at (0,15), x -2 at speed level 3.'
NOTE_S = 'Suit canvas: (0,0) = vehicle local (0,30); Zada torso y 25-35 here, cut at the cockpit rim (local y 65).'


def hat(name, body):
    # the texture cannot reach above local y 15: a hat whose crown pokes out is lowered onto the head
    y0 = content_box(CW, CH_HAT, body, HAT_O)[1]
    if y0 < 0:
        body = grp(body, f'translate(0 {-y0 + 0.5})')
    out(name, CW, CH_HAT, body, HAT_O, NOTE_H)


def face(name, body):
    out(name, CW, CH_HAT, body, HAT_O, NOTE_H)


def suit(name, body):
    out(name, CW, CH_SUIT, body, SUIT_O, NOTE_S)


# ------------------------------------------------------------------ hats
def s_sombrero():
    o = []
    # wide straw brim, tipped back so the front lifts
    o.append(ell(122, 25, 33, 5, STRAW))
    o.append(pn('M90.5,25.5 Q122,33 154.5,25.5 Q150,29.5 122,30 Q95,29.5 90.5,25.5 Z', STRAW_D))
    for k in range(-4, 5):
        x = 122 + k * 7
        o.append(line(f'M{x - 1.5},{22.5 + abs(k) * 0.25} L{x + 1.5},{27.5 - abs(k) * 0.25}', 1.4, STRAW_D))
    # crown
    o.append(p('M107,25 C106,18 111,15.6 122,15.6 C133,15.6 138,18 137,25 Q122,28 107,25 Z', STRAW))
    o.append(pn('M130,17 C135,18 137.5,20 136.8,24.6 Q133,25.6 129.5,26 C131,23 131,19.5 130,17 Z', STRAW_D))
    # red and green band
    o.append(p('M107.5,21.5 Q122,24.5 136.5,21.5 L136.8,24.8 Q122,28 107.2,24.8 Z', CHILE, 'stroke-width="2"'))
    o.append(line('M108,23.4 Q122,26.3 136.3,23.4', 1.3, '#3FA34D'))
    o.append(line('M112,18.5 Q116,16.8 121,16.7', 1.8, '#FFF1B8'))
    return grp(''.join(o), 'rotate(-7 122 25)')


def s_vaquero():
    o = []
    # brim curled up at both sides
    o.append(p('M96,19.5 Q99,27.5 112,28 L132,28 Q145,27.5 148,19.5 Q150,24.5 147,29 Q141,33.5 122,33.5 '
               'Q103,33.5 97,29 Q94,24.5 96,19.5 Z', FELT))
    o.append(pn('M98,28.5 Q106,32 122,32 Q138,32 146,28.5 Q141,32 122,32.3 Q103,32 98,28.5 Z', FELT_D))
    # crown with the centre dent
    o.append(p('M108,28 L107,19 Q107,15.6 113,15.8 Q118,17.8 122,16.8 Q126,17.8 131,15.8 Q137,15.6 137,19 L136,28 Z', FELT))
    o.append(pn('M131,17 Q135.5,16.5 135.5,19.5 L134.6,27.5 L130,27.5 Q131.5,22 131,17 Z', FELT_D))
    o.append(line('M117,17.4 Q122,20.6 127,17.4', 1.6))
    # hat band with a gold buckle
    o.append(p('M107.6,23.5 L136.4,23.5 L136.1,27.8 L107.9,27.8 Z', '#3E2410', 'stroke-width="2"'))
    o.append(p('M127,22.6 L132.5,22.6 L132.5,28.7 L127,28.7 Z', GOLD, 'stroke-width="1.8"'))
    o.append(line('M110.5,18.5 L110,22', 1.8, '#B07E48'))
    return grp(''.join(o), 'rotate(-5 122 26)')


def s_casco():
    # open-face racing helmet hugging the skull down over the ear
    cx, cy, rx, ry = HX, HY, 19.2, 20.2
    shell = ellipse_arc_pts(cx, cy, rx, ry, -25, -185, 30)  # front above the eyes, over the top, to the back
    shell += [(104.5, 48), (110, 50.5), (114.5, 47.5), (115, 38), (118, 31), (126, 28.2), (139.5, 28.5)]
    o = [poly(shell, '#F4F4F6')]
    o.append(pn(d_of(ellipse_arc_pts(cx, cy, rx - 1.5, ry - 1.5, -150, -190, 10) + [(104.5, 47), (108, 48.5), (107.5, 40)]), '#C8CCD6'))
    # racing stripe over the top and a star
    o.append(pn(d_of(ellipse_arc_pts(cx, cy, rx - 1.4, ry - 1.4, -112, -62, 12) +
                     [(131, 28.6), (125.5, 28.5), (121.5, 29.6), (118.5, 31.5)]), CHILE))
    o.append(line('M118,31.6 Q113,22 118.5,17.6', 1.5, CHILE_D))
    o.append(star(109, 33, 4.6, GOLD))
    # outline again over the fills
    o.append(p(d_of(shell), 'none'))
    # visor pushed up on the crown
    o.append(p('M124,17.2 Q136,16 141.5,22 L143,27.4 Q134,24.2 124.5,25 Z', '#5FB7FF', 'stroke-width="2.5"'))
    o.append(line('M128,19.6 Q135,19 139,22.4', 1.6, WHITE))
    # chin strap
    o.append(line('M112.5,48 Q116,54 122,54.5', 2.2))
    o.append(line('M112.5,48 Q116,54 122,54.5', 0.9, '#8A949E'))
    return ''.join(o)


def s_corona():
    o = []
    pts = [(108, 29), (106.5, 19), (112, 23.5), (116, 15.6), (121, 22.5), (126.5, 15.3), (131, 22.5), (136.5, 16.2),
           (138, 23.5), (137, 29.5)]
    o.append(poly(pts, GOLD))
    o.append(pn('M131.5,23 L136.3,17.6 L137.2,23.8 L136.3,29 L131,28.6 Z', GOLD_D))
    o.append(p('M107.6,25 Q122,28.6 137.4,25 L137,30 Q122,33.5 108.2,30 Z', GOLD, 'stroke-width="2.5"'))
    o.append(pn('M130,28.5 Q134,28 137.1,26.6 L136.9,29.8 Q133,31.3 130,31.5 Z', GOLD_D))
    # jewels
    o.append(ell(113, 28.5, 2, 1.8, CHILE, w=1.6))
    o.append(ell(122, 29.8, 2.4, 2, '#2E8BFF', w=1.6))
    o.append(ell(131, 29, 2, 1.8, '#3FA34D', w=1.6))
    for x, y in ((116, 15.6), (126.5, 15.3), (136.5, 16.2)):
        o.append(circ(x, y + 1.4, 1.7, WHITE, w=1.5))
    o.append(line('M110,21.5 L111,26', 1.5, '#FFF1B8'))
    return grp(''.join(o), 'rotate(-6 122 27)')


def s_chef():
    o = []
    # puffed top flopping backwards over the band
    o.append(p('M109,24 C100,25 92,22.5 93.5,18.8 C94.5,16 99,15.4 103,16.6 C105,15 110,14.9 113,16.2 '
               'C116,15 121,15 124,16.2 C127,15.2 132,15.4 134.5,17.8 C137.6,19.6 137,23.5 134.5,25 Z', WHITE))
    o.append(pn('M95,20.2 C97,22.5 103,23.2 108.5,22.6 L109,24 C101,24.8 94.7,23 95,20.2 Z', CLOUD_D))
    o.append(line('M103,16.8 Q104,20 107,21.5', 1.6, '#B9C7E6'))
    o.append(line('M113.2,16.4 Q114.5,19.5 117.5,21', 1.6, '#B9C7E6'))
    o.append(line('M124.2,16.4 Q125.5,19.5 128.5,21', 1.6, '#B9C7E6'))
    # pleated band round the head
    o.append(p('M107.5,22.5 Q122,26 137,22 L137.5,29.5 Q122,33 107.5,30 Z', WHITE))
    o.append(pn('M131,25.4 Q135,24.4 136.6,23.4 L137,29 Q134,30.2 131,30.8 Z', CLOUD_D))
    for x in (113, 119, 125):
        o.append(line(f'M{x},{25.5 + (x - 113) * 0.08} L{x + 0.3},{31}', 1.3, '#B9C7E6'))
    return grp(''.join(o), 'rotate(-4 122 26)')


def s_bruja():
    o = []
    # brim
    o.append(ell(121, 27, 27, 4.6, NIGHT))
    o.append(pn('M94.5,27.6 Q121,34.5 147.5,27.6 Q143,31 121,31.5 Q99,31 94.5,27.6 Z', NIGHT_D))
    # tall cone blown back, its tip drooping behind the head
    o.append(p('M109,27 C108,21 102,18.5 94,18.4 C88,18.4 82,19.5 76.5,23 C78,19 82,16.6 88,15.8 '
               'C100,14.6 118,15 128,17 C134,18.5 137,22 136,27.5 Z', NIGHT))
    o.append(pn('M128.5,18 C133.2,19.8 135.4,22.5 135,26.8 L130.5,26.8 C131,23.6 130.5,20.5 128.5,18 Z', NIGHT_D))
    o.append(line('M90,17.7 Q104,16.4 116,17.2', 1.6, '#6C5290'))
    # orange band and a gold buckle
    o.append(p('M108.6,23 Q122,25.8 136.4,23 L136.2,27.8 Q122,30.6 108.9,27.8 Z', PUMPKIN, 'stroke-width="2"'))
    o.append(p('M118.5,23.6 L124.5,24 L124.3,29.5 L118.4,29.2 Z', GOLD, 'stroke-width="1.6"'))
    o.append(p('M120.2,25.4 L122.8,25.6 L122.7,27.6 L120.2,27.5 Z', NIGHT, 'stroke-width="1"'))
    # a little star hanging from the tip
    o.append(line('M78,22.5 L77,27.5', 1.4))
    o.append(star(77, 30, 3.6, GOLD))
    return grp(''.join(o), 'rotate(-4 122 27)')


# ------------------------------------------------------------------ faces
def c_lentes():
    o = []
    # arm back to the ear
    o.append(line('M119,33.5 L111.5,35.8 Q109.5,37 110.5,39.5', 3.2))
    o.append(line('M119,33.5 L111.5,35.8', 1.2, GOLD))
    # far lens (narrow: turned away), then near lens
    o.append(p('M118.6,30 Q124,28.6 129.2,30 Q130.8,37 128.4,41.6 Q123.5,44.4 119.8,41 Q117.4,35.5 118.6,30 Z', '#26262E'))
    o.append(p('M127.6,29.8 Q135,27.8 142.2,29.8 Q143.6,37.5 140.4,42 Q134,45.4 129.4,41.6 Q126.6,35.5 127.6,29.8 Z', '#26262E'))
    o.append(line('M127.6,30.2 Q135,28.3 142,30.2', 1.8, GOLD))
    o.append(line('M118.8,30.4 Q124,29.1 128.8,30.4', 1.6, GOLD))
    # highlights
    o.append(line('M131,32.5 L134.5,37.5', 2, '#8FC7FF'))
    o.append(line('M136.5,31.8 L137.6,33.4', 1.6, '#8FC7FF'))
    o.append(line('M121,32.5 L123.5,36.5', 1.6, '#8FC7FF'))
    return ''.join(o)


def c_bigote():
    d = ('M138.5,44.5 C133,43.4 127.5,44.6 124,48.2 C121.2,51 117.6,50.6 116.4,47.2 C115.4,52.6 121.5,56.6 128,53.4 '
         'C131.6,51.6 135.4,50.5 139,50.4 C142.6,50.4 146,51.4 149,53.4 C154.4,56.2 158.6,51.8 157.2,46.8 '
         'C156,50.2 152.6,51 150,48.6 C146.6,45.2 142.6,44.2 138.5,44.5 Z')
    o = [p(d, HAIR)]
    o.append(pn('M125,51.5 C130,49 135,48.2 139,48.4 C143.5,48.4 147.5,49.6 150.5,51.8 C146,50.4 142,50 139,50 '
                'C134.5,50.2 129.5,51.4 125,53.5 Z', HAIR_D))
    o.append(line('M131,46.8 Q135,45.6 138.5,45.8', 1.5, '#8A5A30'))
    o.append(line('M142,46 Q145,46.4 147.5,48', 1.5, '#8A5A30'))
    return ''.join(o)


def _eye_union_hole():
    """Outline of the two eye holes merged (the eyes overlap in the 3/4 view)."""
    (fx, fy), (nx, ny) = EYE_FAR, EYE_NEAR
    a, b = (fx, fy, 5.8, 7.6), (nx, ny, 6.4, 8.0)
    def inside(pt, e):
        return ((pt[0] - e[0]) / e[2]) ** 2 + ((pt[1] - e[1]) / e[3]) ** 2 < 1
    pa = [pt for pt in ellipse_arc_pts(*a, 0, 360, 120) if not inside(pt, b)]
    pb = [pt for pt in ellipse_arc_pts(*b, 0, 360, 120) if not inside(pt, a)]
    pts = pa + pb
    cx, cy = (fx + nx) / 2, fy
    pts.sort(key=lambda q: math.atan2(q[1] - cy, q[0] - cx))
    return pts


def c_antifaz():
    o = []
    # ties at the back of the head
    o.append(p('M109,31 Q100,28.5 93,32 Q97,33.5 99,36.5 Q103,33.5 109,35 Z', BLUE, 'stroke-width="2.5"'))
    o.append(p('M109,33.5 Q101,36 96.5,42 Q101,41.6 103,43.8 Q105,38 110,37 Z', BLUE, 'stroke-width="2.5"'))
    hole = _eye_union_hole()
    outer = ('M107,31 Q110,24.5 122,24 Q136,23.4 142.5,27.5 Q147,32 146.6,38 Q145,43.8 139.5,45 '
             'Q131,46.6 124,45.2 Q114,46.5 108.6,43.2 Q104.8,37.5 107,31 Z')
    o.append(f'<path d="{outer} {d_of(hole[::-1])}" fill="{BLUE}" fill-rule="evenodd" {S}/>')
    o.append(pn('M139,27.6 Q145.6,31 145.6,37.6 Q144.4,42.6 139.8,44 Q142.8,39.6 143,36 Q143.2,31 139,27.6 Z', BLUE_D))
    # gold flames licking up from the eye holes, a red diamond on the brow
    o.append(p('M115.6,32 Q112,28 113.2,25.8 Q115.5,28.6 118.4,28.6 Z', GOLD, 'stroke-width="1.6"'))
    o.append(p('M141.6,32 Q145.2,28.6 144.2,26.4 Q142,29 139.6,28.8 Z', GOLD, 'stroke-width="1.6"'))
    o.append(p('M129,23.8 L131.4,26.6 L129,29.4 L126.6,26.6 Z', CHILE, 'stroke-width="1.6"'))
    o.append(line('M110.5,40.5 Q113,42.6 117,43.3', 1.8, '#7FB0FF'))
    return ''.join(o)


def c_payaso():
    o = [circ(117.6, 43.2, 4.2, PINK, stroke=False)]
    o.append(circ(116.4, 42, 1.1, WHITE, stroke=False))
    # round red nose on the tip of Zada's long nose
    o.append(circ(143.2, 41.6, 6.8, CHILE))
    o.append(pn('M146,37 Q150,40.5 148.6,44.5 Q146.5,47.8 142,48 Q147,45 146,37 Z', CHILE_D))
    o.append(circ(141, 39.2, 1.8, WHITE, stroke=False))
    # blue diamond paint under the near eye
    o.append(p('M136.3,43.6 L138.1,46.2 L136.3,48.8 L134.5,46.2 Z', '#2E8BFF', 'stroke-width="1.5"'))
    return ''.join(o)


def c_pirata():
    o = []
    o.append(line('M129.5,30.5 Q117,26.5 106,28', 3.4))
    o.append(line('M129.5,30.5 Q117,26.5 106,28', 1.2, '#4A4A52'))
    o.append(p('M127.4,30.6 Q134,26.4 140.8,29.8 Q142.8,35.5 140.2,40.4 Q134,44.2 129,40.4 Q126,35.6 127.4,30.6 Z', FROG_K))
    o.append(line('M130.5,31.8 Q134,29.8 137.5,30.8', 1.6, '#5E5E6A'))
    # gold earring
    o.append(circ(110.6, 45, 2.6, 'none', w=3.2))
    o.append(circ(110.6, 45, 2.6, 'none', w=1.4).replace(f'stroke="{OL}"', f'stroke="{GOLD}"'))
    return ''.join(o)


# ------------------------------------------------------------------ suits
TORSO = 'M101.6,65 L102.8,58.6 Q105,53 113.5,52.8 L129.5,52.8 Q137,53 139,58.6 L140.2,65 Z'


def torso(fill, shade):
    return (p(TORSO, fill) +
            pn('M131.5,54.6 Q136.4,54.8 137.6,59.4 L138.6,63.6 L131,63.6 Z', shade))


def rim_line():
    return line('M103,65 L139,65')


def t_charro():
    o = [torso('#34303A', '#231F28')]
    # white shirt front, gold braid along the short jacket's edges, silver buttons
    o.append(p('M124.5,53 L132,53 L134.2,64.6 L126.4,64.6 Z', WHITE, 'stroke-width="2"'))
    o.append(line('M103.6,59.4 Q105.6,54.4 113.6,54.2 L124,54.2 L126,64', 2.6, GOLD))
    o.append(line('M132.6,54.4 L134.8,64', 2.6, GOLD))
    for y in (57, 60.2, 63.2):
        o.append(circ(136.8, y, 1.6, '#E6E6EE', w=1.3))
    # embroidered scrolls on the side
    o.append(line('M106.4,63.6 Q105.4,58.6 109.6,58.2 Q113.2,58.4 112,61.4 Q110.8,63 109.2,61.8', 2, GOLD))
    o.append(line('M113.5,64 Q113.6,59.8 117.6,59.6 Q121.2,60 120.2,63.4', 2, GOLD))
    # big red bow tie
    o.append(p('M128.4,55.4 L121,51.2 Q119.2,55.6 121,59.8 Z', CHILE, 'stroke-width="2.2"'))
    o.append(p('M128.4,55.4 L135.8,51.2 Q137.6,55.6 135.8,59.8 Z', CHILE, 'stroke-width="2.2"'))
    o.append(circ(128.4, 55.5, 2.4, CHILE_D, w=2))
    o.append(rim_line())
    return ''.join(o)


def t_superheroe():
    o = []
    # cape streaming back from the shoulders in the wind
    o.append(p('M112,53.6 Q102,47.4 92,48.4 Q84,49.4 76.5,45.6 Q78,51.4 84,54.2 Q79.4,56 77.6,59.6 Q83,58.4 87,59.8 '
               'Q84.4,62 84.6,64.6 L103.6,64.6 L107,57.6 Z', CHILE))
    o.append(pn('M85.4,54.6 Q93,53.8 99.5,57.2 Q93,58.6 89,60.6 Q86.8,59.4 84,59.2 Q85.6,57 85.4,54.6 Z', CHILE_D))
    o.append(pn('M87.4,60.6 Q94,60 100.5,61.6 L100,64.2 L86.6,64.2 Q86.4,62.2 87.4,60.6 Z', CHILE_D))
    o.append(line('M86,50.8 Q95,50.8 104,52.8', 1.6, CHILE_HI))
    o.append(torso(PURPLE, PURPLE_D))
    # cape collar round the neck
    o.append(p('M112.6,55.6 Q114,49.4 121,49.2 Q128,49.4 129.4,55.6 Q121,58.4 112.6,55.6 Z', CHILE, 'stroke-width="2.2"'))
    # emblem: gold shield with a lightning bolt
    o.append(p('M119.2,55.8 L130.8,55.8 L130.2,60.4 Q128,63.6 125,64.4 Q122,63.6 119.8,60.4 Z', GOLD, 'stroke-width="2.2"'))
    o.append(p('M126.4,56.8 L122.6,60.8 L125,60.8 L123.6,63.4 L127.6,59.4 L125.2,59.4 Z', CHILE, 'stroke-width="1.1"'))
    o.append(rim_line())
    return ''.join(o)


def t_traje():
    o = [torso('#2E2E38', '#1E1E26')]
    # shirt front
    o.append(p('M121.6,53 L134.6,53 L131.2,64.6 L125.6,64.6 Z', WHITE, 'stroke-width="2"'))
    # satin lapels
    o.append(p('M120.4,53.2 L127,63.4 L123.2,64.6 L116.8,55 Z', '#55556A', 'stroke-width="2"'))
    o.append(p('M135.6,53.2 L131.6,63.4 L134.8,64.6 L138.2,57.6 Z', '#55556A', 'stroke-width="2"'))
    # bow tie and a red rose on the lapel
    o.append(p('M128.2,55 L122.6,52.2 L122.6,57.8 Z', FROG_K, 'stroke-width="2"'))
    o.append(p('M128.2,55 L133.8,52.2 L133.8,57.8 Z', FROG_K, 'stroke-width="2"'))
    o.append(circ(128.2, 55, 1.7, FROG_K, w=1.5))
    o.append(circ(114.6, 58.6, 3, CHILE, w=1.8))
    o.append(line('M113.4,58.2 Q114.6,57.2 115.8,58.6', 1.1, CHILE_D))
    o.append(line('M114.6,61.6 L113.6,64', 1.8, '#3FA34D'))
    o.append(rim_line())
    return ''.join(o)


def t_astronauta():
    o = [torso('#F4F6FA', '#C9D1DE')]
    # bulky shoulder roll, neck ring for the helmet
    o.append(line('M104,58 Q106,54.6 113,54.4', 2, '#C9D1DE'))
    o.append(ell(121, 52.6, 10.4, 3.6, '#B8C0C8', w=2.5))
    o.append(ell(121, 52.6, 7, 1.9, '#5C6670', stroke=False))
    # chest control box
    o.append(p('M124.8,56.4 L136,56.4 L136.8,64.6 L124.4,64.6 Z', '#8A949E', 'stroke-width="2"'))
    o.append(circ(127.9, 59.4, 1.5, CHILE, w=1))
    o.append(circ(132.4, 59.4, 1.5, '#3FA34D', w=1))
    o.append(line('M127,62.6 L134,62.6', 1.6, GOLD))
    # mission patch and an air hose
    o.append(circ(109.8, 59.2, 3.8, '#2E8BFF', w=2))
    o.append(star(109.8, 59.3, 2.7, WHITE).replace('stroke-width="2"', 'stroke-width="0.8"'))
    o.append(line('M115,64.4 Q118.6,58.4 124.4,60.4', 2.8))
    o.append(line('M115,64.4 Q118.6,58.4 124.4,60.4', 1.1, '#FF7A1A'))
    o.append(rim_line())
    return ''.join(o)


def t_esqueleto():
    o = [torso('#2A2A32', '#1C1C22')]
    bone = '#F2F7FF'
    # collar bone, breastbone and three ribs curving round the side
    o.append(line('M110.6,55.4 Q119.6,54 128.6,55.6', 3, bone))
    o.append(line('M129,55.8 L129.8,64.2', 3.2, bone))
    for y, w in ((58.4, 17), (61.2, 19), (64, 20)):
        o.append(line(f'M129.2,{y} Q{129.2 - w * 0.55},{y - 2.8} {129.2 - w},{y + 0.4}', 2.5, bone))
        o.append(line(f'M129.6,{y} Q{133},{y - 1.3} {136.4},{y + 0.4}', 2.5, bone))
    o.append(rim_line())
    return ''.join(o)


# ------------------------------------------------------------------ empty choices
def s_vacia():
    d = ('M96,21 Q99,28 112,28.5 L132,28.5 Q145,28 148,21 Q150,25.5 147,29.5 Q141,33.5 122,33.5 '
         'Q103,33.5 97,29.5 Q94,25.5 96,21 Z M108,28.5 L107,19 Q107,15.8 113,16 Q118,18 122,17 Q126,18 131,16 '
         'Q137,15.8 137,19 L136,28.5')
    return grp(halo(d) + dashed(d), 'rotate(-5 122 26)')


def c_vacia():
    # an outline of a pair of glasses
    d = ('M118.6,30 Q124,28.6 129.2,30 Q130.8,37 128.4,41.6 Q123.5,44.4 119.8,41 Q117.4,35.5 118.6,30 Z '
         'M129.4,29.8 Q135.5,27.8 142.2,29.8 Q143.6,37.5 140.4,42 Q134.5,45.4 130.6,41.6 Q128.6,35.5 129.4,29.8 Z '
         'M118.6,32 L110.5,35')
    return halo(d) + dashed(d)


def t_vacia():
    d = TORSO + ' M115,53 Q121,58.4 127,53'
    return halo(d) + dashed(d)


HATS = {'s_sombrero': s_sombrero, 's_vaquero': s_vaquero, 's_casco': s_casco, 's_corona': s_corona,
        's_chef': s_chef, 's_bruja': s_bruja, 's_vacia': s_vacia}
FACES = {'c_lentes': c_lentes, 'c_bigote': c_bigote, 'c_antifaz': c_antifaz, 'c_payaso': c_payaso,
         'c_pirata': c_pirata, 'c_vacia': c_vacia}
SUITS = {'t_charro': t_charro, 't_superheroe': t_superheroe, 't_traje': t_traje, 't_astronauta': t_astronauta,
         't_esqueleto': t_esqueleto, 't_vacia': t_vacia}

if __name__ == '__main__':
    for n, f in HATS.items():
        hat(n, f())
    for n, f in FACES.items():
        face(n, f())
    for n, f in SUITS.items():
        suit(n, f())
    print(len(HATS) + len(FACES) + len(SUITS), 'costume pieces')
