#!/usr/bin/env bash
# Start-up of the program, measured on the built program under a virtual X server:
#  1. from the process start to a window that answers input (the first turn of its event loop,
#     logged as "Window ready"), with an empty index;
#  2. with an index of the drive database benchmark's tree (1,000,000 entries by default, on a
#     loop-mounted ext4 image): the first start builds the index and saves it at the end; the
#     second start, with the saved index, is timed to "Window ready" and to the end of the
#     engine's start ("Engine ready", the index loaded).
# Part 2 needs root (loop mount, fanotify on the volume) and about 2 GB in /tmp.
# Run by hand: bench/startup_bench.sh [entries] [runs of part 1]
set -euo pipefail
cd "$(dirname "$0")/.."
entries=${1:-1000000}
runs=${2:-5}
program="$(pwd)/build/app/quillonbeck"
[ -x "$program" ] || ./scripts/build.sh -DQB_BUILD_BENCH=OFF

work=$(mktemp -d /tmp/qb-startup-XXXXXX)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Milliseconds since midnight of a time of day "hh:mm:ss.zzz", and of the log line holding a text
# (the log's clock).
day_ms() { awk -F'[:.]' '{ print (($1 * 60 + $2) * 60 + $3) * 1000 + $4 }' <<<"$1"; }
log_ms() {
  iconv -f UTF-16LE -t UTF-8 "$1" 2>/dev/null | tr -d '\r' | grep -a -m1 -F "$2" |
    awk -F'[: \t]' '{ print (($1 * 60 + $2) * 60 + $3) * 1000 + $4 }'
}

# Runs the program once in a home of its own and waits for a log line; prints the milliseconds
# from the start to each of the lines asked for, then ends it as the session's end does.
run_once() { # home, lines...
  local home=$1; shift
  cat > "$work/session.sh" <<INNER
#!/usr/bin/env bash
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "\$XDG_RUNTIME_DIR"; chmod 700 "\$XDG_RUNTIME_DIR"
log="\$XDG_DATA_HOME/Quillonbeck/Quillonbeck.log"
rm -f "\$log"
start=\$(date +%H:%M:%S.%3N)
"$program" -no-elevation >/dev/null 2>&1 &
pid=\$!
for line in $(printf '"%s" ' "$@"); do
  for i in \$(seq 1 6000); do
    iconv -f UTF-16LE -t UTF-8 "\$log" 2>/dev/null | grep -q -F "\$line" && break
    sleep 0.05
  done
done
kill -TERM \$pid; wait \$pid
echo "\$start" > "$work/start"
cp "\$log" "$work/last.log"
INNER
  chmod +x "$work/session.sh"
  xvfb-run -a -s "-screen 0 1280x900x24" "$work/session.sh"
  local start; start=$(day_ms "$(cat "$work/start")")
  for line in "$@"; do
    local at; at=$(log_ms "$work/last.log" "$line")
    echo $(( at - start ))
  done
}

settings() { # home, extra INI text
  mkdir -p "$1/.local/share/Quillonbeck"
  printf '[General]\nAutoAddFixed=false\nAutoAddRemovable=false\n%b' "$2" > "$1/.local/share/Quillonbeck/settings.ini"
}

echo "machine: $(nproc) cores"
echo "part 1: empty index, $runs starts"
times=()
for i in $(seq 1 "$runs"); do
  home="$work/home-empty-$i"
  settings "$home" ""
  times+=("$(run_once "$home" "Window ready")")
done
printf '  start to a window answering input: %s ms (each run: %s)\n' \
  "$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")" "${times[*]}"

if [ "$(id -u)" -ne 0 ]; then
  echo "part 2 skipped: needs root"
  exit 0
fi
echo "part 2: index of $entries entries"
image="$work/volume.img"
truncate -s $(( entries * 1600 > 268435456 ? entries * 1600 : 268435456 )) "$image"
mkfs.ext4 -q -F -N $(( entries + entries / 10 + 1024 )) -I 128 "$image"
mkdir -p "$work/mnt"
mount -o loop "$image" "$work/mnt"
mounted="$work/mnt"
python3 - "$work/mnt" "$entries" <<'PY'
import os, sys, time
root, entries = sys.argv[1], int(sys.argv[2])
top = 100
folders = max(top * 2, entries // 100)
per_top = folders // top
files = entries - top - top * per_top
slots = top * per_top
began = time.time()
for t in range(top):
    os.mkdir(f"{root}/top_{t}")
    for s in range(per_top):
        sub = f"{root}/top_{t}/folder_{s}"
        os.mkdir(sub)
        slot = t * per_top + s
        count = files // slots + (1 if slot < files % slots else 0)
        for f in range(count):
            os.close(os.open(f"{sub}/document_{slot}_{f}.txt", os.O_CREAT | os.O_WRONLY, 0o644))
print(f"  tree made in {time.time() - began:.1f} s")
PY
serial=$(python3 -c "import os,sys; v=os.statvfs(sys.argv[1]).f_fsid; print(format(((v & 0xffffffff) ^ (v >> 32)) & 0xffffffff, 'x'))" "$work/mnt")
home="$work/home-index"
settings "$home" "DBPath=$work/db\n\n[IndexDrives]\n1\\\\value=$serial\nsize=1\n"
read -r ready_build engine_build < <(run_once "$home" "Window ready" "Engine ready" | paste -sd' ')
echo "  first start (builds the index): window ready $ready_build ms, index ready $engine_build ms"
ls -l "$work/db/DB" | tail -n +2 | awk '{ print "  saved index: " $5 " bytes" }'
read -r ready_load engine_load < <(run_once "$home" "Window ready" "Engine ready" | paste -sd' ')
echo "  second start (saved index):     window ready $ready_load ms, index ready $engine_load ms"
grep_log() { iconv -f UTF-16LE -t UTF-8 "$work/last.log" | tr -d '\r' | grep -a -E "$1" | sed 's/^/    log: /'; }
grep_log "Loading disk|Skip loading|Load failed|Building|done in" || true
