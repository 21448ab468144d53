# Inline SVG files into one composite (rsvg does not follow <image> links to SVG files); each piece is
# clipped to its own canvas, as the packed texture would be.
import re

def inner(path):
    t = open(path, encoding='utf-8').read()
    m = re.search(r'<svg[^>]*>', t)
    w = float(re.search(r'width="([\d.]+)"', m.group(0)).group(1))
    h = float(re.search(r'height="([\d.]+)"', m.group(0)).group(1))
    body = t[m.end():t.rfind('</svg>')]
    return body, w, h

def place(path, x=0, y=0, tr=''):
    body, w, h = inner(path)
    t = f' transform="{tr}"' if tr else ''
    return f'<g{t}><svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {w} {h}" overflow="hidden">{body}</svg></g>'
