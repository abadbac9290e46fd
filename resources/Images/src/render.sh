#!/usr/bin/env bash
# Renders the built-in images from the SVG sources in this folder into ../ (the PNG files that the
# resource file serves as ":/Images/<name>.png"). Needs rsvg-convert (Debian: librsvg2-bin) and the
# DejaVu Sans font for the logo's name. The PNG files are committed; run this after editing an SVG.
set -euo pipefail
cd "$(dirname "$0")"
for svg in *.svg; do
    name=${svg%.svg}
    rsvg-convert --keep-aspect-ratio --output "../$name.png" "$svg"
done
