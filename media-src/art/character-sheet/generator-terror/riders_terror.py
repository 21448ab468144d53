# Writes the terror atlas's copy of the rider clips from the riders' generator (../generator/clips.py),
# with a cool moonlight rim along the top-left edge of the riders' silhouette.
# Usage: python3 riders_terror.py <media-src/art>
# Only the rider clips are written (into terror/); the car, its turbines and the classic spring clips are
# skipped: the terror atlas ships the spring looks as single frog textures.
import os, re, sys, runpy

ART = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else '/work/main/media-src/art')
GEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'generator')
sys.path.insert(0, GEN)
import lib

RIM = ('nave_v0', 'nave_v1', 'nave_v2', 'nave_v3', 'nave_v4',
       'nave2_v0', 'nave2_v1', 'nave2_v2', 'nave2_v3', 'nave2_v4', 'nave_jala', 'nave2_jala', 'nave_fuerza', 'nave_choque11', 'nave_choque12',
       'nave_choque2zada', 'nave_choque2vod')
PLAIN = ('nave_flamas1', 'nave_sflamas')    # fire glows by itself: no rim
written = []


def rim_filter(w, h):
    # erode the silhouette past its 3 pt outline, keep the top-left band of that inner shape, flood it moon-blue
    return (f'<defs><filter id="moonrim" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
            f'color-interpolation-filters="sRGB">'
            '<feMorphology in="SourceAlpha" operator="erode" radius="3.2" result="inner"/>'
            '<feOffset in="inner" dx="2" dy="2.2" result="moved"/>'
            '<feComposite in="inner" in2="moved" operator="out" result="band"/>'
            '<feFlood flood-color="#CFDEFF" flood-opacity="0.6"/>'
            '<feComposite in2="band" operator="in" result="rim"/>'
            '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="rim"/></feMerge>'
            '</filter></defs>')


def write(path, text):
    name = os.path.basename(path)[:-4]
    if os.sep + 'clasico' + os.sep not in path:
        return
    stem = re.sub(r'\d{4}$', '', name)
    if stem not in RIM + PLAIN:
        return
    if stem in RIM:
        m = re.search(r'<svg [^>]*width="(\d+)" height="(\d+)"[^>]*>\n', text)
        w, h = m.group(1), m.group(2)
        head, body = text[:m.end()], text[m.end():]
        body = body.replace('\n</svg>\n', '')
        text = head + rim_filter(w, h) + '\n<g filter="url(#moonrim)">' + body + '</g>\n</svg>\n'
        text = text.replace('<!-- Drawn in', '<!-- Terror copy with a moonlight rim. Drawn in', 1)
    out = os.path.join(ART, 'terror', name + '.svg')
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)
    written.append(name)


lib.write = write
sys.argv = [os.path.join(GEN, 'clips.py'), '/nonexistent-art']   # every path it builds is intercepted above
runpy.run_path(os.path.join(GEN, 'clips.py'), run_name='__main__')
print(len(written), 'terror rider clips')
