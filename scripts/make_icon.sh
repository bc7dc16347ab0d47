#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the program's icon, a gold coin showing heads, as a 32x32 image of at most 16 colours:
# ui/resources/mainicon.png for the 32x32 icon of the installs, ui/resources/mainicon.xpm with the
# same pixels as source for the program to compile in, ui/resources/mainicon.ico for a Windows
# build. Needs ImageMagick and fonts-liberation.
set -euo pipefail
cd "$(dirname "$0")/../ui/resources"

convert -size 32x32 xc:none \
  -fill '#8a5a10' -draw 'circle 15.5,15.5 15.5,0.5' \
  -fill '#e8b830' -draw 'circle 15.5,15.5 15.5,2' \
  -fill '#f8dc70' -draw 'circle 14.5,14.5 14.5,4.5' \
  -fill '#e8b830' -draw 'circle 15.5,15.5 15.5,5' \
  -fill none -stroke '#b07c18' -strokewidth 1 -draw 'circle 15.5,15.5 15.5,4' -stroke none \
  -font Liberation-Sans-Bold -pointsize 18 -fill '#8a5a10' -gravity center -annotate +0+1 'H' \
  -channel A -threshold 50% +channel \
  +dither -colors 15 -define png:color-type=3 -define png:bit-depth=4 PNG8:mainicon.png
convert mainicon.png -type Palette -define icon:auto-resize=32 mainicon.ico
convert mainicon.png mainicon.xpm
