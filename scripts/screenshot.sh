#!/usr/bin/env bash
# Makes docs/screenshot.png (or the file given as the first argument): the built program runs
# under a virtual X server (xvfb-run) on a small sample tree in a temporary home, searches it by
# name in one tab and by content in a second, and the screen is captured with the result table
# and the matching lines shown. The searches run through the real engine (the sample tree is
# walked; no drive of this machine is indexed). Builds the program first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
output=${1:-docs/screenshot.png}
case "$output" in /*) ;; *) output="$root/$output" ;; esac

program="$root/build/app/quillonbeck"
[ -x "$program" ] || ./scripts/build.sh -DQB_BUILD_BENCH=OFF

missing=()
command -v xvfb-run >/dev/null || missing+=(xvfb xauth)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v import >/dev/null || missing+=(imagemagick)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y "${missing[@]}"
fi

work=$(mktemp -d /tmp/qb-XXXXXX)
trap 'rm -rf "$work"' EXIT
home="$work/home"
tree="$work/Projects"
mkdir -p "$home/.local/share/Quillonbeck" "$home/.config" "$home/.cache" "$work/run"
chmod 700 "$work/run"

# The sample tree: a few projects with documents and sources.
write() { mkdir -p "$(dirname "$tree/$1")"; printf '%b' "$2" > "$tree/$1"; }
write "Reports/Quarterly report Q1.txt" "Quarterly report, first quarter\nRevenue grew by 4%%.\nThe release deadline moved to June.\n"
write "Reports/Quarterly report Q2.txt" "Quarterly report, second quarter\nNo change to the plan.\n"
write "Reports/report-draft.md" "# Draft\n\nWrite the summary before the deadline.\n"
write "Meetings/2024-03-04 planning.txt" "Planning\n- index rebuild\n- deadline for the beta: Friday\n- translations\n"
write "Meetings/2024-03-11 review.txt" "Review of the search page\nNo open points.\n"
write "Code/engine/search.cpp" "// Runs one search.\nint search() {\n    return 0; // deadline: none\n}\n"
write "Code/engine/index.cpp" "// Keeps the index current.\nint index() { return 1; }\n"
write "Code/README.md" "# Code\nBuild with CMake.\n"
for i in $(seq 1 24); do write "Archive/notes-$i.txt" "Note $i\n"; done

# Settings: no drive of this machine is indexed (the program may run as root), the window fills
# the virtual screen.
cat > "$home/.local/share/Quillonbeck/settings.ini" <<EOF
[General]
AutoAddFixed=false
AutoAddRemovable=false

[MainWindow]
Pos=@Point(0 0)
Size=@Size(1200 840)
EOF

cat > "$work/session.sh" <<EOF
#!/usr/bin/env bash
set -euo pipefail
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
"$program" -path "$tree" -no-elevation 2>/dev/null &
pid=\$!
window=\$(xdotool search --sync --name "Quillonbeck v1.41" | head -n 1)
sleep 1
click() { xdotool mousemove --window "\$window" "\$1" "\$2" click 1; sleep 0.3; }
# Positions in the window: the form's name field, "In contents" and its field, the tool bar's
# "Duplicate search".
click 100 122; xdotool type --delay 20 "report"; xdotool key Return; sleep 2
click 61 38; sleep 0.5
click 100 122; xdotool key ctrl+a BackSpace
click 19 246; click 100 274; xdotool type --delay 20 "deadline"; xdotool key Return; sleep 3
import -window "\$window" "$output"
kill -TERM \$pid
wait \$pid
EOF
chmod +x "$work/session.sh"
mkdir -p "$(dirname "$output")"
xvfb-run -a -s "-screen 0 1280x900x24" "$work/session.sh"
echo "screenshot: $output"
