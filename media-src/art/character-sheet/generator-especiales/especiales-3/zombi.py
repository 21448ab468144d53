# e_zombi: Zada and Vod shambling as zombies, the car that hits them, thirteen flying pieces.
from figs import *

ZPAL = {SKIN: '#9DB07A', SKIN_D: '#7A8C5A', SHIRT: '#4F7FA0', SHIRT_D: '#3C6482'}
VPAL = {VOD: '#9CB86A', VOD_D: '#7A944C', '#A6DC72': '#B8CF8A', BELLY: '#D8D4A0', BELLY_D: '#B8B27A'}
CAR, CAR_D = '#26262E', '#18181E'


def stitches(x0, y0, x1, y1, n=3):
    o = line(f'M{x0},{y0} L{x1},{y1}', 1.8)
    for k in range(n):
        t = (k + 0.5) / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        o += line(f'M{x - 2},{y - 3} L{x + 2},{y + 3}', 1.6)
    return o


def zada_z(f):
    L = [((-8, 0), (10, -10)), ((0, 0), (0, 0)), ((10, -10), (-8, 0)), ((0, 0), (0, 0))][f]
    lift = (0, 2, 0, 2)[f]
    arms = ((114, 62, 150, 60 + lift, 2), (128, 62, 158, 56 - lift, -2))
    torn = pn('M106,76 L112,70 L116,78 L122,72 L128,79 L134,71 L136,78 L136,82 L106,82 Z', SKIN) + stitches(110, 62, 118, 70, 2)
    z = zada_fig(0, f, legs=L, arms=arms, tails=0, head_rot=(14, 18, 14, 10)[f], torso_extra=torn, nframes=4)
    z = recolor(z, ZPAL)
    return place(g(z, f'rotate({(-3, 0, 3, 0)[f]} 122 120)'), 60 - 122, 136 - 124)


def vod_z(f):
    arms = ((80, 60, 104, 58 + (f % 2) * 3, -2),)
    extra = stitches(54, 70, 70, 76, 3) + circ(60, 84, 3, '#7A944C', stroke=False)
    v = vod_fig(0, f, arms=arms, back_arm=(52, 60, 76, 56, -3), squash=(1.0, 0.96, 1.0, 0.96)[f], extra=extra)
    v = recolor(v, VPAL)
    return place(g(v, f'rotate({(4, 0, -4, 0)[f]} 66 101)'), 55 - 66, 106 - 101)


def car():
    o = []
    o.append(p('M10,110 L8,74 Q10,62 30,60 L70,58 L96,24 Q102,16 116,16 L200,16 Q214,16 222,28 L246,60 L286,66 Q300,70 300,86 '
               'L300,110 Q300,116 292,116 L16,116 Q10,116 10,110 Z', CAR))
    o.append(pn('M20,100 L292,100 L292,110 L20,110 Z', CAR_D))
    o.append(p('M104,30 Q108,24 116,24 L150,24 L150,58 L84,58 Z', '#5A6A8A', 'stroke-width="2.5"'))
    o.append(p('M160,24 L198,24 Q208,24 214,32 L232,58 L160,58 Z', '#5A6A8A', 'stroke-width="2.5"'))
    o.append(line('M110,32 L124,28 M168,30 L184,28', 2.5, '#8A9AB8'))
    o.append(line('M18,80 L290,80', 2.5, '#8A8FA3'))
    o.append(p('M286,72 L300,74 L300,86 L288,86 Z', '#FFE14D', 'stroke-width="2.5"'))
    o.append(pn('M300,76 L340,68 L340,96 L300,86 Z', '#FFF3C4', 'opacity="0.5"'))
    o.append(p('M10,84 L2,84 L2,96 L10,96 Z', '#E8382E', 'stroke-width="2.5"'))
    o.append(line('M140,66 L152,66', 3))
    for cx in (70, 238):
        o.append(circ(cx, 112, 24, TYRE) + circ(cx, 112, 11, STEEL, w=2.5) + circ(cx, 112, 4, STEEL_D, stroke=False))
    return ''.join(o)


def pieces():
    zs = lambda s: recolor(s, ZPAL)
    vs = lambda s: recolor(s, VPAL)
    P = []
    # 1 Zada's head with the bandana
    P.append((92, 72, zs(place(zada_tails(4, 1, nframes=4) + zada_knot() + zada_head(4, 1), 56 - 122, 40 - 36))))
    # 2, 3 arms
    arm_s = zs(arm(10, 10, 46, 26, 4))
    P.append((60, 40, arm_s))
    P.append((60, 40, zs(arm(10, 28, 46, 12, -4))))
    # 4, 5 legs with boots
    P.append((60, 50, zleg(14, 8, 50, 40)))
    P.append((60, 50, zleg(14, 8, 60, 70, PANTS_D)))
    # 6 torso in the torn shirt
    P.append((50, 50, zs(place(p('M106,82 L105,60 Q107,55.5 114,55.5 L129,55.5 Q135,55.5 137,60 L136,82 Z', SHIRT) +
                              pn('M106,76 L112,70 L116,78 L122,72 L128,79 L134,71 L136,78 L136,82 L106,82 Z', SKIN), -96, -46))))
    # 7 the bandana
    P.append((60, 30, ribbon_piece()))
    # 8 a boot
    P.append((40, 26, ell(20, 14, 14, 8, HAIR) + line('M10,10 L16,6', 2, HAIR_D)))
    # 9 Vod's head end
    P.append((56, 50, vs(place(p('M4,44 L4,24 C4,0 48,0 48,24 L48,44 Q26,48 4,44 Z', VOD) + place(face_vod(0), -44, -22), 0, 0))))
    # 10 Vod's middle with the belly band
    P.append((56, 36, vs(p('M6,4 L50,4 L50,32 L6,32 Z', VOD) + p('M6,12 Q28,16 50,12 L50,22 Q28,26 6,22 Z', BELLY, 'stroke-width="2.5"'))))
    # 11 Vod's tail end
    P.append((60, 34, vs(p('M8,4 L40,4 Q56,12 52,26 Q30,32 6,26 Z', VOD) + pn('M36,8 Q50,14 50,24 L40,26 Z', VOD_D))))
    # 12 an eyeball
    P.append((30, 30, circ(15, 15, 11, WHITE) + circ(18, 14, 4.5, OL, stroke=False) + line('M5,20 L10,17 M4,12 L9,13', 1.4, '#E8382E')))
    # 13 a bone
    P.append((60, 26, p('M12,8 Q4,2 4,10 Q2,18 10,16 L48,16 Q56,22 58,14 Q60,6 52,8 L50,10 L12,10 Z', '#F2EEDC')))
    return P


def ribbon_piece():
    return ribbon(6, 14, -8, 46, 5, 1.0, 8, 4) + ell(8, 14, 5, 4.5, BAND)


def run(art):
    d = out_dir(art, 'e_zombi')
    frames(d, 'zada', 130, 140, [zada_z(f) for f in range(4)], 'Zada shambling, feet on the bottom edge (bottom pivot).')
    frames(d, 'vod', 110, 110, [vod_z(f) for f in range(4)], 'Vod shambling, bottom on the bottom edge.')
    save(d, 'carro', 340, 140, car(), 'Black car facing right; pivot = bottom right corner (headlight beam reaches the right edge).')
    for i, (w, h, body) in enumerate(pieces(), 1):
        save(d, f'pedazo{i}', w, h, body, 'Flying piece.')
    b = [tomb(30, 270, 60, 90), tomb(110, 290, 50, 70)]
    b.append(p('M-10,360 L640,360 L640,440 L-10,440 Z', '#3A2A30'))
    b.append(line('M20,392 L80,392 M160,392 L220,392 M300,392 L360,392 M440,392 L500,392 M580,392 L624,392', 5, '#FFE14D'))
    b.append(place(zada_z(0), 300, 196, 1.6) + place(vod_z(1), 440, 210, 1.6))
    b.append(place(car(), -40, 230, 0.95))
    b.append(line('M310,250 L330,240 M318,290 L342,290 M310,330 L330,342', 4, '#FFE14D'))
    write(os.path.join(d, 'todo.svg'), card(''.join(b), moon_at=(520, 90), gy=362))


if __name__ == '__main__':
    run(sys.argv[1])
