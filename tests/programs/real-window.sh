#!/usr/bin/env bash
# Starts the real game in an X window and works it as a player would. Run it under xvfb-run.
#   real-window.sh KESTRUNE
set -euo pipefail
game=$1
work=$(mktemp -d)
log=$work/log
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $1; the game said:" >&2
    cat "$log" >&2
    exit 1
}

await() {
    for _ in $(seq 1200); do
        grep -q -- "$1" "$log" && return
        kill -0 "$pid" 2>/dev/null || fail "the game ended before \"$1\""
        sleep 0.05
    done
    fail "\"$1\" did not come"
}

# refuses MESSAGE COMMAND...: the command ends with status 1 and says why in one line.
refuses() {
    local status=0
    timeout 60 "${@:2}" 2>"$log" || status=$?
    ((status == 1)) || fail "exit status $status instead of a refusal with \"$1\""
    [[ $(grep -c "^kestrune: .*$1" "$log") == 1 ]] || fail "no single message with \"$1\""
}

# From another working directory and without a sound device: splash, a click, the title, a clean end.
cd "$work"
touch "$log"
ALSOFT_DRIVERS=none "$game" --data "$work/data" --trace 2>"$log" &
pid=$!
await "scene Splash"
window=$(xdotool search --sync --name '^Kestrune$')
[[ $(xdotool getwindowgeometry "$window") == *1440x810* ]] || fail "the window is not 1440 x 810"
xdotool mousemove --window "$window" 700 500 click 1
await "sound splash_click"
xdotool windowsize "$window" 1024 768
await "scene Title"
kill -TERM "$pid"
wait "$pid" || fail "exit status $? after SIGTERM"
pid=
! grep -q '^error:' "$log" || fail "an error was logged"
grep -rq VolumeBGM "$work/data" || fail "the preferences were not written at the end"

# A window that is destroyed from outside counts as closed.
: >"$log"
"$game" --data "$work/closed" --trace 2>"$log" &
pid=$!
await "sound splash_intro"
xdotool windowclose "$(xdotool search --sync --name '^Kestrune$')"
wait "$pid" || fail "exit status $? after the window was closed"
pid=
grep -rq VolumeBGM "$work/closed" || fail "the preferences were not written when the window was closed"

"$game" --version | grep -q 'v1\.06m' || fail "--version"
refuses "display" env -u DISPLAY "$game" --data "$work/data"
refuses "OpenGL" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --data "$work/data"
refuses "OpenGL" env LIBGL_DRIVERS_PATH="$work/nowhere" "$game" --data "$work/data"
refuses "nowhere" "$game" --data "$work/data" --assets "$work/nowhere"
cp -rL "$(dirname "$game")/../assets" "$work/assets"
for file in Scene/Splash.json Atlas/Sprites_0.png Font/FusionPixel10.woff2 Sound/hit3.wav; do
    mv "$work/assets/$file" "$work/whole"
    refuses "$file" "$game" --data "$work/data" --assets "$work/assets"
    head -c 100 "$work/whole" >"$work/assets/$file"
    refuses "$file" "$game" --data "$work/data" --assets "$work/assets"
    mv "$work/whole" "$work/assets/$file"
done
