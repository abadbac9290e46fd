#!/usr/bin/env bash
# Renders every window and dialog of the program in each of its twelve languages into images, on
# a virtual 1366 x 768 screen, so that a change of a form or a translation can be looked at in a
# minute: <language>-<form>.png in build/forms-render (or the folder given as the first argument),
# and index.html there showing them side by side by form. The texts each window shows cut are
# listed at the end (the layout test fails on them too).
#
# The images come from the application tests' layout test (tests/app/layout), which builds the
# windows with the translations the build makes. Builds what is missing first (in build/, or
# $QB_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${QB_BUILD_DIR:-build}
output=${1:-$build/forms-render}
case "$output" in /*) ;; *) output="$root/$output" ;; esac

missing=()
command -v xvfb-run >/dev/null || missing+=(xvfb xauth)
# Chinese and Japanese need a font that has their characters.
fc-list :lang=ja family 2>/dev/null | grep -q . || missing+=(fonts-wqy-microhei)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ -f "$build/build.ninja" ] || QB_BUILD_DIR=$build ./scripts/build.sh -DQB_BUILD_BENCH=OFF
cmake --build "$build" --target app_tests program_files

rm -rf "$output"
mkdir -p "$output"
status=0
QB_RENDER_FORMS_DIR="$output" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1366x768x24" \
  "$build/tests/app_tests" --gtest_filter='FormsLayout.*' --gtest_brief=1 >"$output/check.log" 2>&1 || status=$?

# One section per form, the languages side by side.
{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Forms</title>'
  echo '<style>body{font-family:sans-serif}figure{display:inline-block;margin:4px;vertical-align:top}'
  echo 'img{max-width:683px;border:1px solid #999}</style></head><body>'
  for form in $(ls "$output" | sed -n 's/^[a-z][a-z]-\(.*\)\.png$/\1/p' | sort -u); do
    echo "<h2>$form</h2>"
    for image in "$output"/*-"$form".png; do
      name=$(basename "$image")
      echo "<figure><a href=\"$name\"><img src=\"$name\"></a><figcaption>${name%%-*}</figcaption></figure>"
    done
  done
  echo '</body></html>'
} >"$output/index.html"

echo "images: $output ($(ls "$output"/*.png | wc -l)), overview: $output/index.html"
grep -E '^(MainWindow|Options-|About|Select|Properties)|Failure|FAILED' "$output/check.log" || true
exit $status
