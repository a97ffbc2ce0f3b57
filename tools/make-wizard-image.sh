#!/bin/bash
# Draws ui/images/wizard.jpg, the 88 x 233 side picture of the Refine Wizard:
# letter tiles on a dusk gradient. Needs ImageMagick (/usr/bin/convert).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/ui/images/wizard.jpg}"
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
args=()
tile() { # x y letter points
  args+=(-fill '#00000055' -draw "roundrectangle $(($1+2)),$(($2+3)) $(($1+30)),$(($2+31)) 4,4")
  args+=(-fill '#f3dcaa' -stroke '#b58a4c' -strokewidth 1 -draw "roundrectangle $1,$2 $(($1+28)),$(($2+28)) 4,4" -stroke none)
  args+=(-fill '#3a2a14' -pointsize 19 -draw "text $(($1+6)),$(($2+22)) '$3'")
  args+=(-pointsize 8 -draw "text $(($1+21)),$(($2+26)) '$4'")
}
tile 10 22 W 4
tile 46 60 O 1
tile 12 100 R 1
tile 48 140 D 2
tile 14 180 S 1
/usr/bin/convert -size 88x233 gradient:'#1d2b53-#2e8b83' -font "$font" \
  -fill '#ffffff1a' -draw 'circle 72,28 72,62' -draw 'circle 10,215 10,255' \
  "${args[@]}" -quality 90 -strip "$out"
