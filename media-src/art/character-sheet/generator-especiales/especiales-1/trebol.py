# e_trebol: a lucky ride along a rainbow in a shower of coins.
# ellos pivot (35, 71) at (160, centroy): the pivot is where the rear wheel touches the rainbow's top edge,
# so the bounce (scale y 0.85 -> 1) squashes the car onto the band. arcoiris slices are laid every 20 px
# from y centroy, each 1 px higher: the band's top edge is the slice's y 0.
from common import *

A = 'e_trebol'
BANDS = [(CHILE, '#A81C16'), ('#FF7A1A', '#CC5F12'), (CORN, CORN_D), (GRASS, GRASS_D),
         ('#2F8FDB', '#226FB0'), (MOUNT, MOUNT_D)]
SL_W, BAND_H = 22, 18
SL_H = BAND_H * len(BANDS) + 4

S_CAR = 0.74
EW, EH = 142, 80


def ellos_art():
    # vehicle local (33, 95.5) -> canvas (35, 71)
    tx, ty = 35 / S_CAR - 33, 71 / S_CAR - 95.5
    return g(car_riders(2, 0, zlevel=2, vlevel=1), f'scale({S_CAR}) translate({tx:.2f} {ty:.2f})')


def slice_art():
    o = []
    y = 1.5
    for col, shade in BANDS:
        o.append(f'<rect x="0" y="{y}" width="{SL_W}" height="{BAND_H}" fill="{col}"/>')
        o.append(f'<rect x="0" y="{y + BAND_H - 5}" width="{SL_W}" height="5" fill="{shade}"/>')
        y += BAND_H
    o.append(f'<rect x="0" y="4" width="{SL_W}" height="2.5" fill="#FFFFFF" opacity="0.5"/>')
    o.append(line(f'M0,1.5 L{SL_W},1.5', 3).replace('stroke-linecap="round"', 'stroke-linecap="butt"'))
    o.append(line(f'M0,{y} L{SL_W},{y}', 3).replace('stroke-linecap="round"', 'stroke-linecap="butt"'))
    return ''.join(o)


def brillo_art():
    return sparkle(24, 24, 22, '#FFFFFF', 3) + sparkle(24, 24, 10, '#FFF3A0', 0) + circ(24, 24, 3, WHITE, stroke=False)


def clover(cx, cy, r, rot=0):
    """Four-leaf clover (lucky charm)."""
    o = []
    o.append(line(f'M{cx},{cy} Q{cx + r * 0.3},{cy + r * 1.2} {cx + r * 0.9},{cy + r * 1.7}', r * 0.28 + 3, OL))
    o.append(line(f'M{cx},{cy} Q{cx + r * 0.3},{cy + r * 1.2} {cx + r * 0.9},{cy + r * 1.7}', r * 0.28, PINE))
    for k in range(4):
        a = k * 90 + 45
        leaf = (f'M0,0 C{-r * 0.9},{-r * 0.4} {-r * 0.9},{-r * 1.3} {-r * 0.2},{-r * 1.15} '
                f'Q0,{-r * 0.95} {r * 0.2},{-r * 1.15} C{r * 0.9},{-r * 1.3} {r * 0.9},{-r * 0.4} 0,0 Z')
        o.append(g(p(leaf, '#3FA34D') + pn(f'M0,0 C{r * 0.9},{-r * 0.4} {r * 0.9},{-r * 1.3} {r * 0.2},{-r * 1.15} '
                                            f'Q{r * 0.45},{-r * 0.7} 0,0 Z', '#2E7F3A') +
                   line(f'M0,-2 L0,{-r * 0.8}', 1.8, '#8BD16A'), f'translate({cx} {cy}) rotate({a + rot})'))
    return ''.join(o)


def build():
    atlas_txt(A)
    out(A, 'ellos', EW, EH, ellos_art(), 'Car and riders at 0.74; pivot (35, 71) = rear wheel on the band.')
    out(A, 'monedita', 24, 24, coin(12, 12, 10), 'Coin particle.')
    out(A, 'arcoiris', SL_W, int(SL_H + 2), slice_art(), 'Rainbow slice, 22 wide (laid every 20 px); top edge y 1.5.')
    out(A, 'brillo', 48, 48, brillo_art(), 'Glint.')
    cover()


def cover():
    W, H = 624, 426
    o = [bg_rect(W, H, SKY1, SKY2, 'skyr')]
    o.append(rays(312, 470, 18, 40, 700, '#FFFFFF', 0.13))
    o.append(cloud(520, 120, 0.9) + cloud(110, 90, 0.7))
    o.append(hills(W, 360, 70, GRASS, GRASS_D, 2, 0.3))
    # the rainbow arc from slices, bent along a curve
    arc = []
    cx, cy, R = 330, 560, 420
    for k in range(0, 91):
        a = math.radians(200 + k * 1.55)
        x = cx + R * math.cos(a)
        y = cy + R * math.sin(a)
        ang = math.degrees(a) + 90
        arc.append(g(slice_art(), f'translate({x:.1f} {y:.1f}) rotate({ang:.1f}) translate(-11 0)'))
    o.append(''.join(arc))
    o.append(cloud(70, 400, 1.0) + cloud(600, 420, 1.1))
    # pot of gold at the foot on the right
    o.append(p('M520,340 Q514,392 540,404 L592,404 Q618,392 612,340 Z', '#3A3A40'))
    o.append(ell(566, 338, 50, 12, '#26262B'))
    for x, y in ((538, 328), (556, 322), (576, 326), (594, 330), (566, 312), (548, 312), (584, 314)):
        o.append(coin(x, y, 10))
    # car riding the arc, coins flying
    o.append(g(ellos_art(), 'translate(212 82) scale(1.6) rotate(6 35 71)'))
    for x, y, r, t in ((150, 70, 12, 1), (420, 60, 11, 0.6), (470, 120, 13, 1), (90, 170, 10, 0.4),
                       (560, 205, 9, 1), (200, 40, 9, 0.5), (300, 30, 10, 1)):
        o.append(coin(x, y, r, t))
    o.append(sparkle(440, 40, 14) + sparkle(120, 130, 10) + sparkle(330, 190, 9))
    o.append(clover(78, 300, 30, 10))
    o.append(frame_border(W, H))
    out(A, 'todo', W, H, cover_wrap(W, H, ''.join(o)), 'Title card cover.')


if __name__ == '__main__':
    build()
