# e_fantasmas: Zada and Vod as ghosts, and the rising ghost particle.
from figs import *

GPAL = {SKIN: GHOST, SKIN_D: GHOST_D, HAIR: '#6E7894', HAIR_D: '#565E78'}
VPAL = {VOD: '#E2F7D6', VOD_D: '#A9CF9A', BELLY: '#DDE6F8', BELLY_D: '#B9C7E6', '#A6DC72': WHITE}


def wavy_tail(x0, x1, ytop, ybot, f, waves=3, amp=7):
    """Closed ghost body from a top line down to a wavy hem (hem moves with the frame)."""
    n = waves * 2
    d = f'M{x0},{ytop} L{x0 - 4},{ybot - 10}'
    for k in range(n):
        xa = x0 - 4 + (x1 + 4 - (x0 - 4)) * (k + 1) / n
        xm = x0 - 4 + (x1 + 4 - (x0 - 4)) * (k + 0.5) / n
        ym = ybot + (amp if (k + f) % 2 == 0 else -amp)
        d += f' Q{xm:.1f},{ym:.1f} {xa:.1f},{ybot - 10 + (3 if k % 2 else 0)}'
    d += f' L{x1},{ytop} Z'
    return d


def zada_g(f):
    o = []
    sway = (0, 3, 0, -3)[f]
    o.append(p(wavy_tail(104, 140, 56, 128 + sway * 0.5, f), GHOST))
    o.append(pn(f'M128,60 Q140,62 140,70 L142,{118 + sway * 0.5:.1f} L132,{120:.1f} Z', GHOST_D))
    # arms up, spooky
    o.append(recolor(arm(112, 64, 96, 44 - sway, -5) + arm(132, 64, 152, 46 + sway, 5), {SKIN: GHOST, SHIRT: GHOST}))
    head = zada_tails(2, f, nframes=4) + zada_knot() + zada_head(2, f)
    o.append(recolor(head, GPAL))
    return g(place(''.join(o), 65 - 122, 10), 'opacity="0.92"').replace('<g transform', '<g opacity="0.92"><g transform', 1).replace('</g>', '</g></g>', 1) if False else \
        f'<g opacity="0.92">{place("".join(o), 85 - 122 * 1.3, 4, 1.3)}</g>'


def vod_g(f):
    sway = (0, 3, 0, -3)[f]
    body = (p(wavy_tail(49, 83, 46, 108 + sway * 0.5, (f + 1) % 4), VOD) +
            p('M49,50 C49,26 83,26 83,46 L83,60 L49,60 Z', VOD) +
            pn('M76,34 C82,40 83,44 83,48 L84,100 L78,100 C80,70 80,45 76,34 Z', VOD_D) +
            p('M48.6,53 Q66,56 83.4,52 L83.6,60 Q66,63 48.4,60 Z', '#DDE6F8', 'stroke-width="2.5"') +
            face_vod(2, f) + vod_arm(80, 62, 96, 46 + sway, -3) + vod_arm(52, 62, 38, 48 - sway, 3))
    body = recolor(body, VPAL)
    return f'<g opacity="0.92">{place(body, 75 - 66 * 1.5, 164 - 112 * 1.5, 1.5)}</g>'


def fantasma():
    o = p('M12,56 C12,10 78,10 78,56 L80,104 Q72,92 64,104 Q56,92 46,104 Q36,92 28,104 Q18,92 10,104 Z', GHOST)
    o += pn('M60,20 C74,28 78,44 78,56 L79,100 Q74,94 68,100 L66,60 C66,44 64,30 60,20 Z', GHOST_D)
    o += ell(34, 46, 6, 8, BLACK) + ell(56, 46, 6, 8, BLACK) + circ(32, 43, 2, WHITE, stroke=False) + circ(54, 43, 2, WHITE, stroke=False)
    o += ell(45, 68, 7, 9, BLACK)
    o += line('M22,30 Q26,22 34,20', 3, WHITE)
    return o


def run(art):
    d = out_dir(art, 'e_fantasmas')
    frames(d, 'zada', 170, 190, [zada_g(f) for f in range(4)], 'Zada as a ghost at (50, C-70); head centre ~ (85, 51).')
    frames(d, 'vod', 150, 170, [vod_g(f) for f in range(4)], 'Vod as a ghost at (65, C-15).')
    save(d, 'fantasma', 90, 110, fantasma(), 'Rising ghost particle.')
    b = [tomb(40, 280, 70, 100), tomb(500, 270, 64, 110), tomb(420, 310, 50, 70)]
    b.append(f'<rect x="0" y="0" width="624" height="426" fill="#FF9A1A" opacity="0.18"/>')
    for x, y, s in ((470, 60, 0.8), (380, 180, 0.6), (560, 200, 0.5), (120, 40, 0.5)):
        b.append(place(fantasma(), x, y, s))
    b.append(place(zada_g(1), 150, 50, 1.25) + place(vod_g(2), 270, 140, 1.25))
    write(os.path.join(d, 'todo.svg'), card(''.join(b), moon_at=(300, 70), gy=370))


if __name__ == '__main__':
    run(sys.argv[1])
