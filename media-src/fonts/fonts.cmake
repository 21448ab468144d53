# Settings of the three bitmap fonts, read by media-src/CMakeLists.txt.
#
# One TTF from Debian's font packages; its licence text ships as media/fonts/<licence file>.
# Comfortaa Bold (package fonts-comfortaa, SIL OFL 1.1): rounded, bold and friendly, with every
# Latin-1 letter. DejaVu Sans Bold (fonts-dejavu-core) stands in where Comfortaa is not installed.
set(VOLT_FONT_CANDIDATES
  "fonts-comfortaa|/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf|LICENSE-Comfortaa.txt"
  "fonts-dejavu-core|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf|LICENSE-DejaVu.txt")

# Face name : native pixel size. The face name is also the glyph-sheet texture in the font atlas.
set(VOLT_FONT_FACES BestFontEvar:30 BestFontEvar70:70 BestFontEvar20:20)

# Transparent border inside each glyph rectangle, and the gap between rectangles on the sheet.
set(VOLT_FONT_PADDING 1)
set(VOLT_FONT_SPACING 2)
