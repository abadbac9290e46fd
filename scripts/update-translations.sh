#!/usr/bin/env bash
# Refreshes the translation sources translations/<code>.ts from the user-visible texts of the
# program (engine/, workspace/, app/, forms/), one per language code. Texts already translated keep
# their translation; a text that no longer occurs in the sources stays in the file marked "vanished"
# (lrelease leaves it out), so its translation comes back if the text returns. New texts arrive
# unfinished and show in English until translated (with Qt Linguist or by editing the file).
# The build turns each source into languages/<code>.qm beside the program.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-lupdate}
if ! command -v "$lupdate" >/dev/null; then
  echo "update-translations: lupdate not found (Debian: qttools5-dev-tools)" >&2
  exit 1
fi

# Language code -> the locale whose plural rules and name the file carries. The codes are the
# program's own: "cs" is Chinese (Simplified) and "cz" is Czech.
declare -A locales=(
  [cs]=zh_CN [cz]=cs [de]=de [el]=el [en]=en [es]=es
  [fr]=fr [hu]=hu [it]=it [ja]=ja [pl]=pl [ru]=ru
)

for code in $(printf '%s\n' "${!locales[@]}" | sort); do
  "$lupdate" -silent -locations none -extensions cpp,h,ui -I . \
    -source-language en -target-language "${locales[$code]}" \
    engine workspace app forms -ts "translations/$code.ts"
done
