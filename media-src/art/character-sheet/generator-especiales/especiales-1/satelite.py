# e_satelite: a satellite capsule dives from high in the sky with the riders under its glass dome.
# nave: 340 x 190 frames, placed at (100, 50) and tweened to (W - 390, H - 250) while tilting 25 deg,
# so it is drawn level, nose to the right. Riders are the standard ones shifted by (70, 35): rim y 100.
from common import *

A = 'e_satelite'
NW, NH = 340, 190
HULL, HULL_D = '#E8EEF3', '#B9C3CC'
FOIL, FOIL_D = CORN, CORN_D
PANEL, PANEL_D = '#2F6FD0', '#1F4E9A'
RX, RY = 70, 35


def panel(x, y, w, h, skew=0):
    o = p(f'M{x},{y} L{x + w},{y + skew} L{x + w},{y + h + skew} L{x},{y + h} Z', PANEL)
    o += pn(f'M{x + w * 0.5},{y + skew * 0.5} L{x + w},{y + skew} L{x + w},{y + h + skew} L{x + w * 0.5},{y + h + skew * 0.5} Z', PANEL_D)
    for k in (1, 2, 3):
        xx = x + w * k / 4
        o += line(f'M{xx},{y + skew * k / 4 + 1.5} L{xx},{y + h + skew * k / 4 - 1.5}', 1.5, '#9CC6FF')
    o += line(f'M{x + 1.5},{y + h / 2} L{x + w - 1.5},{y + h / 2 + skew}', 1.5, '#9CC6FF')
    o += p(f'M{x},{y} L{x + w},{y + skew} L{x + w},{y + h + skew} L{x},{y + h} Z', 'none')
    return o


def craft(i):
    o = []
    # exhaust flame (behind everything), nozzle centre (64, 124)
    L = [56, 62, 50][i]
    wob = [0, 3, -3][i]
    for col, s in ((FIRE3, 1.0), (FIRE2, 0.7), (FIRE1, 0.4)):
        l, h = L * s, 18 * s
        d = (f'M66,{124 - h} Q{66 - l * 0.5},{124 - h * 1.2 + wob} {66 - l},{124 + wob} '
             f'Q{66 - l * 0.5},{124 + h * 1.2 - wob} 66,{124 + h} Z')
        o.append(p(d, col) if s == 1.0 else pn(d, col))
    # solar wings on masts: one above, one below the tail
    o.append(line('M112,84 L92,44', 5, OL) + line('M112,84 L92,44', 2, STEEL))
    o.append(panel(22, 10, 96, 32, 6))
    o.append(line('M112,156 L96,170', 5, OL) + line('M112,156 L96,170', 2, STEEL))
    o.append(panel(26, 162, 92, 24, -4))
    # nozzle
    o.append(p('M62,108 L82,102 L82,146 L62,140 Z', '#8A949E'))
    o.append(ell(63, 124, 4, 16, '#3A3A40', w=2.5))
    # riders under the dome
    o.append(g(vod(4, i % 2) + zada(4, i % 2, nframes=2), f'translate({RX} {RY})'))
    # hull: round capsule with a pointed nose
    hull = ('M80,100 L300,100 Q330,104 336,124 Q330,146 300,152 L92,152 Q78,150 78,136 L78,106 Q78,100 80,100 Z')
    o.append(p(hull, HULL))
    o.append(pn('M80,138 L334,130 Q328,146 300,150.5 L92,150.5 Q80,149 80,138 Z', HULL_D))
    # gold foil band, rivets, porthole
    o.append(p('M150,100 L190,100 L190,152 L150,152 Z', FOIL, 'stroke-width="2.5"'))
    o.append(pn('M150,132 L190,132 L190,150.5 L150,150.5 Z', FOIL_D))
    o.append(line('M156,108 L164,120 L158,130 L168,144', 1.5, '#FFF3A0'))
    o.append(pn('M296,102 Q326,106 334,122 L334,124 L296,124 Z', CHILE))
    o.append(p('M296,100 Q330,104 336,124 L296,124 Z', 'none'))
    o.append(line('M296,100 L296,152', 2.5))
    for x in (100, 120, 210, 240, 270):
        o.append(circ(x, 110, 2, HULL_D, stroke=False))
    o.append(circ(240, 131, 9, '#CFEAFF', w=2.5) + line('M236,127 L240,124', 1.5, WHITE))
    o.append(line('M86,106 L292,106', 2.5, WHITE))
    # glass dome over the riders (front of them), flat at the rim
    o.append(p('M92,100 Q96,34 170,30 Q244,34 252,100 Z', '#CFEAFF', 'fill-opacity="0.18"'))
    o.append(line('M108,78 Q112,50 140,40', 3.5, WHITE, 'stroke-opacity="0.85"'))
    o.append(line('M234,56 Q242,68 244,82', 2.5, WHITE, 'stroke-opacity="0.7"'))
    o.append(line('M90,100 L254,100', 3))
    # antenna with a blinking light
    o.append(line('M300,100 L318,72', 3))
    o.append(line('M318,72 L328,60', 2))
    on = i != 1
    o.append(circ(328, 58, 5 if on else 4, '#7CFF3A' if on else '#3F8A22', w=2.5))
    if on:
        o.append(circ(328, 58, 10, '#7CFF3A', stroke=False).replace('/>', ' opacity="0.3"/>'))
    # speed ticks off the nose
    return ''.join(o)


def build():
    atlas_txt(A)
    frames(A, 'nave', NW, NH, [craft(i) for i in range(3)],
           'Diving capsule, level (the code tilts it 25 deg); riders shifted by (70, 35).')
    cover()


def cover():
    W, H = 624, 426
    o = [bg_rect(W, H, '#0B1A4A', '#3D7FE0', 'skys')]
    for k in range(26):
        x = (k * 149) % 610 + 8
        y = (k * 67) % 230 + 10
        o.append(sparkle(x, y, 3 + (k % 3) * 1.5, '#FFF6C0', 1.2))
    # the planet's curve with clouds
    o.append(circ(312, 1190, 860, '#2F8FDB'))
    o.append(pn('M-40,360 Q312,300 664,360 L664,440 L-40,440 Z', '#226FB0'))
    o.append(p('M40,372 Q110,330 190,350 Q240,356 262,340 Q300,332 300,352 Q250,380 120,384 Z', GRASS))
    o.append(p('M420,350 Q480,326 560,338 Q600,346 610,364 Q520,376 440,368 Z', GRASS))
    o.append(cloud(150, 400, 0.6) + cloud(480, 392, 0.7) + cloud(330, 420, 0.5))
    # streak of the dive and a camera flash
    o.append(f'<path d="M20,40 L250,150 L240,176 L10,80 Z" fill="#FFFFFF" opacity="0.25"/>')
    o.append(rays(470, 120, 12, 20, 90, '#FFFFFF', 0.35, 8))
    o.append(sparkle(470, 120, 26, '#FFFFFF', 3))
    o.append(g(craft(0), 'translate(140 60) rotate(25 170 95) scale(1.1)'))
    for x, y, a in ((150, 250, 0), (200, 280, 0), (110, 210, 0)):
        o.append(line(f'M{x},{y} L{x - 60},{y - 28}', 4, WHITE, 'stroke-opacity="0.8"'))
    o.append(frame_border(W, H))
    out(A, 'todo', W, H, cover_wrap(W, H, ''.join(o)), 'Title card cover.')


if __name__ == '__main__':
    build()
