# Registration composites and contact sheets for the catalogue art (not shipped).
# python3 check.py <media-src/art> <out dir>
import os, sys, glob
from inline import place
A, OUT = sys.argv[1], sys.argv[2]
os.makedirs(OUT, exist_ok=True)
C = A + '/comun/'
BG = '#C5E2FE'


def sheet(cells, cw, ch, cols, vb, path, scale=2):
    """cells: list of svg fragments in vehicle local space; vb = (x, y, w, h) of local space shown in a cell."""
    rows = (len(cells) + cols - 1) // cols
    W, H = cw * cols, ch * rows
    o = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * scale}" height="{H * scale}" viewBox="0 0 {W} {H}">',
         f'<rect width="{W}" height="{H}" fill="#888"/>']
    for i, c in enumerate(cells):
        x, y = (i % cols) * cw, (i // cols) * ch
        o.append(f'<svg x="{x + 2}" y="{y + 2}" width="{cw - 4}" height="{ch - 4}" viewBox="{vb[0]} {vb[1]} {vb[2]} {vb[3]}">'
                 f'<rect x="{vb[0]}" y="{vb[1]}" width="{vb[2]}" height="{vb[3]}" fill="{BG}"/>{c}</svg>')
    o.append('</svg>')
    open(path, 'w').write('\n'.join(o))
    os.system(f'rsvg-convert -o {path[:-4]}.png {path}')


def crew(body='n_roja', clip='nave2_v00001', tur=None, turoff=(31, 47), front=False):
    t = place(C + (tur or body + '_s') + '.svg', turoff[0], turoff[1] + 45)
    s = '' if front else t
    s += place(C + body + '.svg', 0, 45) + place(A + '/clasico/' + clip + '.svg')
    return s, (t if front else '')


def dressed(clip, hat=None, face=None, suit=None, body='n_roja', dx=0, tur=None, turoff=(31, 47), front=False):
    s, f = crew(body, clip, tur, turoff, front)
    if suit: s += place(C + suit + '.svg', 0, 30)
    if hat: s += place(C + hat + '.svg', dx, 15)
    if face: s += place(C + face + '.svg', dx, 15)
    return s + f


if __name__ == '__main__':
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from costumes import HATS, FACES, SUITS
    hats, faces, suits = list(HATS), list(FACES), list(SUITS)
    clips = [('nave2_v00001', 0), ('nave2_v20001', 0), ('nave2_v30001', -2), ('nave2_v40001', 0)]
    cells = []
    for h in hats:
        for c, dx in clips: cells.append(dressed(c, hat=h, dx=dx))
    sheet(cells, 240, 150, 4, (70, 10, 110, 68), OUT + '/hats.svg')
    cells = []
    for fc in faces:
        for c, dx in clips: cells.append(dressed(c.replace('nave2_', 'nave_'), face=fc, dx=dx))
    sheet(cells, 240, 150, 4, (70, 10, 110, 68), OUT + '/faces.svg')
    cells = []
    for s in suits:
        for c, dx in clips: cells.append(dressed(c.replace('nave2_', 'nave_'), suit=s, dx=dx))
    sheet(cells, 240, 150, 4, (40, 10, 140, 68), OUT + '/suits.svg')
    # full outfits
    combos = [('s_sombrero', 'c_bigote', 't_charro'), ('s_casco', 'c_lentes', 't_astronauta'),
              ('s_corona', 'c_antifaz', 't_superheroe'), ('s_chef', 'c_payaso', 't_traje'),
              ('s_bruja', 'c_pirata', 't_esqueleto'), ('s_vaquero', 'c_lentes', 't_traje')]
    cells = []
    for h, fc, s in combos:
        for c, dx in clips[:2] + clips[2:3]:
            cells.append(dressed(c, h, fc, s, dx=dx))
    sheet(cells, 380, 150, 3, (0, 0, 180, 100), OUT + '/outfits.svg')
    print('ok')


def vehicles_sheet():
    from vehicles import BODIES, TURBINES
    cells = []
    for vid in BODIES:
        tx, ty, front, tw, th = TURBINES[vid]
        for k, (tur, clip) in enumerate(((vid + '_s', 'nave_v00001'), (vid + '_t0001', 'nave2_v20001'),
                                         (vid + '_t0002', 'nave_v40001'), (vid + '_t0003', 'nave_v10001'))):
            s = ('<rect x="-20" y="89" width="400" height="60" fill="#6DBE45"/>'
                 '<ellipse cx="60" cy="89" rx="63" ry="12" fill="#000" opacity="0.18"/>')
            s += dressed(clip, hat='s_sombrero' if k == 1 else None, face='c_lentes' if k == 2 else None,
                         suit='t_charro' if k == 3 else None, body=vid, tur=tur, turoff=(tx, ty), front=front)
            cells.append(s)
    sheet(cells, 300, 170, 4, (-5, 10, 185, 130), OUT + '/vehicles.svg')


if __name__ == '__main__':
    vehicles_sheet()
