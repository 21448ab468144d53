# Reports any catalogue texture whose drawing spills past its canvas (the packer would cut it off).
# python3 bounds.py <media-src/art>
import re, subprocess, glob, os, sys, tempfile
A = sys.argv[1]
M = 40
IDS = ('s_', 'c_', 't_', 'p_', 'ee_', 'n_chile', 'n_elote', 'n_nube', 'n_cactus', 'n_ataud', 'n_calabaza', 'n_escoba')
bad = 0
with tempfile.TemporaryDirectory() as d:
    for f in sorted(glob.glob(A + '/comun/*.svg')):
        n = os.path.basename(f)
        if not n.startswith(IDS) or n == 'ee_empty.svg':
            continue
        t = open(f, encoding='utf-8').read()
        m = re.search(r'<svg[^>]*>', t)
        w = float(re.search(r'width="([\d.]+)"', m.group(0)).group(1))
        h = float(re.search(r'height="([\d.]+)"', m.group(0)).group(1))
        hdr = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w + 2 * M}" height="{h + 2 * M}" viewBox="{-M} {-M} {w + 2 * M} {h + 2 * M}">'
        open(d + '/c.svg', 'w').write(t[:m.start()] + hdr + t[m.end():])
        subprocess.run(['rsvg-convert', '-o', d + '/c.png', d + '/c.svg'], check=True)
        g = subprocess.run(['convert', d + '/c.png', '-alpha', 'extract', '-threshold', '1%', '-format', '%@', 'info:'],
                           capture_output=True, text=True).stdout
        bw, bh, bx, by = map(int, re.match(r'(\d+)x(\d+)\+(\d+)\+(\d+)', g).groups())
        x0, y0, x1, y1 = bx - M, by - M, bx + bw - M, by + bh - M
        if x0 < 0 or y0 < 0 or x1 > w or y1 > h:
            bad += 1
            print(f'SPILLS {n}: canvas {w:.0f}x{h:.0f}, drawing {x0},{y0} .. {x1},{y1}')
print('spilling:', bad)
