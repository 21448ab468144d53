# Writes the launcher icon's SVG: the car of the game's own art inside icon.svg.in.
#   cmake -DCAR=<car svg> -DTEMPLATE=<icon.svg.in> -DOUT=<icon.svg> -P make-icon.cmake
cmake_minimum_required(VERSION 3.20)
file(READ ${CAR} svg)
# The drawing between the car's <svg ...> and </svg>.
string(REGEX REPLACE "^.*<svg[^>]*>" "" inner "${svg}")
string(REGEX REPLACE "</svg>.*$" "" inner "${inner}")
file(READ ${TEMPLATE} template)
string(REPLACE "<!-- the car -->" "${inner}" icon "${template}")
file(WRITE ${OUT} "${icon}")
