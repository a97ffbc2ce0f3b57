#!/usr/bin/env bash
# Renders the hicolor PNG icons from the hand-drawn SVG (needs rsvg-convert,
# Debian package librsvg2-bin). The PNGs are committed; run this after
# changing dist/icons/org.quorvel.Quorvel.svg.
set -euo pipefail

icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/../dist/icons" && pwd)"
svg="$icons/org.quorvel.Quorvel.svg"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icons/$size"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/$size/org.quorvel.Quorvel.png"
done
