import os, sys
A = sys.argv[1]  # art dir
def im(rel, w, h, x=0, y=0, tr=''):
    t = f' transform="{tr}"' if tr else ''
    return f'<image href="{A}/{rel}.svg" x="{x}" y="{y}" width="{w}" height="{h}"{t}/>'
def body(tr=''):   # n_roja placed with pivot (85,40) at (85,85) unless tr given
    return im('comun/n_roja', 170, 80, 0, 45, tr)
def tur(name='comun/n_roja_s', tr=''):
    return im(name, 60, 56, 31, 92, tr)
def clip(name):
    return im('clasico/' + name, 360, 140)
def spring(name):
    return im('clasico/' + name, 170, 70, 0, 75)
def ground():
    return ('<rect x="-20" y="89" width="400" height="60" fill="#6DBE45"/>'
            '<line x1="-20" y1="89" x2="380" y2="89" stroke="#4E9A2E" stroke-width="1"/>'
            '<ellipse cx="60" cy="89" rx="63" ry="12" fill="#000" opacity="0.18"/>')
cells = []
def cell(content, label=''):
    cells.append(content)
rows = []
def v(name):  return ground() + tur() + body() + clip(name)
names = sorted(os.listdir(A + '/clasico'))
def have(prefix): return [n[:-4] for n in names if n.startswith(prefix) and n[len(prefix):-4].isdigit()]
for pre in ['nave_v0','nave_v1','nave_v2','nave_v3','nave_v4','nave2_v0','nave2_v1','nave2_v2','nave2_v3','nave2_v4','nave_jala','nave2_jala']:
    for n in have(pre): cell(v(n))
# turbine on
for k in (1,2,3): cell(ground() + tur(f'comun/n_roja_t{k:04d}') + body() + clip('nave_v20001'))
for n in have('nave_flamas1'): cell(ground() + tur() + body() + clip('nave_v20001') + clip(n))
for n in have('nave_sflamas'): cell(ground() + tur() + body() + clip('nave_v30001') + clip(n))
for n in have('nave_resorte_sal') + have('nave_resorte_rebota'): cell(ground() + tur() + spring(n) + body() + clip('nave_v10001'))
for n in have('nave_fuerza'): cell(ground() + clip(n))
# wreck 1 part 1: body, clip, turbines rotated 65 deg about the pivot placed at (69, 81)
for n in have('nave_choque11'):
    cell(ground() + f'<g transform="translate(69 81) rotate(65) translate(-85 -85)">' + tur() + body() + clip(n) + '</g>')
ch12 = have('nave_choque12')
for i, n in enumerate(ch12):
    t = i / max(1, len(ch12) - 1)
    x, y, r = 97 + (94 - 97) * t, 65 + (47 - 65) * t, 172.5 + (163 - 172.5) * t
    cell(ground() + f'<g transform="translate({x} {y}) rotate({r}) translate(-85 -85)">' + tur() + body() + '</g>' + clip(n))
for a, b in zip(have('nave_choque2zada'), have('nave_choque2vod')):
    cell(ground() + clip(a) + clip(b))
W, H, COLS = 380, 150, 5
rows_n = (len(cells) + COLS - 1) // COLS
out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W*COLS}" height="{H*rows_n}" viewBox="0 0 {W*COLS} {H*rows_n}">',
       f'<rect width="{W*COLS}" height="{H*rows_n}" fill="#C5E2FE"/>']
for i, c in enumerate(cells):
    x, y = (i % COLS) * W + 10, (i // COLS) * H + 5
    out.append(f'<g transform="translate({x} {y})"><svg x="0" y="0" width="{W-20}" height="{H-10}" viewBox="-10 0 {W-20} {H-10}" overflow="hidden">{c}</svg>'
               f'<rect x="0" y="0" width="{W-20}" height="{H-10}" fill="none" stroke="#888" stroke-width="1"/></g>')
out.append('</svg>')
open(sys.argv[2], 'w').write('\n'.join(out))
print(len(cells), 'cells')
