#!/usr/bin/env bash
# Plays the real game in an X window from an empty data folder, by the mouse alone: the splash, the title, the
# stage map's reveal of the first stage, every step of the tutorial, the battle won at double speed, the result
# and back to the stage map; then starts the game again and finds the progress kept. Run it under xvfb-run.
#   real-window-victory.sh KESTRUNE [SHOTS]
# With SHOTS, a picture of the window is written there at each stage of the road (ImageMagick's import).
#
# Every click waits for what the game says it shows (its --trace lines) and is given again, a little later, only
# where the game has not yet answered it: a control that is still sliding in takes no click.
set -euo pipefail
game=$1
shots=${2:-}
work=$(mktemp -d)
log=$work/log
pid=
# The lines of the log that an await has already gone past.
seen=0
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
[[ -z $shots ]] || mkdir -p "$shots"

# The window's size, in pixels, and the base screen it shows.
readonly Width=1440 Height=810 BaseWidth=480 BaseHeight=270

fail() {
    echo "FAILED: $1; the game said:" >&2
    cat "$log" >&2
    exit 1
}

# found PATTERN: the first line after the ones already seen that holds the pattern becomes the last one seen.
found() {
    local line
    line=$(tail -n "+$((seen + 1))" "$log" | grep -n -m 1 -- "$1" | cut -d: -f1) || return 1
    [[ -n $line ]] || return 1
    seen=$((seen + line))
}

# await PATTERN [SECONDS]
await() {
    local tries=$((${2:-60} * 20))
    for _ in $(seq "$tries"); do
        found "$1" && return
        kill -0 "$pid" 2>/dev/null || fail "the game ended before \"$1\""
        sleep 0.05
    done
    fail "\"$1\" did not come"
}

# click X Y: a press and release of the left button at that point of the base screen, from its bottom left.
click() {
    local x=$(($1 * Width / BaseWidth)) y=$(((BaseHeight - $2) * Height / BaseHeight))
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    sleep 0.05
    xdotool mouseup 1
}

# click_until X Y PATTERN [SECONDS]: clicks there until the game answers with the pattern, each time within
# that long (1.5 s unless given).
click_until() {
    local ticks
    ticks=$(awk "BEGIN { print int(${4:-1.5} * 20) }")
    for _ in $(seq 20); do
        click "$1" "$2"
        for _ in $(seq "$ticks"); do
            found "$3" && return
            kill -0 "$pid" 2>/dev/null || fail "the game ended before \"$3\""
            sleep 0.05
        done
    done
    fail "clicks at $1 $2 did not bring \"$3\""
}

shot() {
    [[ -z $shots ]] || import -window "$window" "$shots/$1.png"
}

# OpenAL's null output stands in for a sound card: the mixer starts and plays as it would, unheard.
launch() {
    : >"$log"
    seen=0
    ALSOFT_DRIVERS=null "$game" --data "$work/data" --trace 2>"$log" &
    pid=$!
    await "^scene Splash"
    window=$(xdotool search --sync --name '^Kestrune$')
    [[ $(xdotool getwindowgeometry "$window") == *${Width}x${Height}* ]] || fail "the window is not $Width x $Height"
}

cd "$work"
launch
await "^sound splash_intro"
sleep 1
shot splash
await "^scene Title"
sleep 1
shot title
click_until 240 60 "^scene Stage"

# The map reveals the first stage and points at it.
await "^tutorial PickFirstBlood"
await "^sound UI_StageIconRise"
sleep 2
shot stage-map-reveal
# The doors close over the map at once; the battle loads behind them.
click_until 120 105 "^sound UI_Chain"
await "^scene GamePlay"
await "^music SetupBGM"

# The tutorial, each step ended through the hole over its control.
await "^tutorial WelcomeMessage1"
# The loading doors slide open.
await "^sound UI_Chain"
sleep 2.5
shot tutorial-welcome
click_until 240 135 "^tutorial WelcomeMessage2"
click_until 100 60 "^tutorial Portal"
click_until 349 70 "^tutorial Gate"
click_until 240 135 "^tutorial Life"
click_until 240 135 "^tutorial OpenLoadOut_Trap"
click_until 240 257 "^tutorial SelectTraps"
shot tutorial-select-traps
click_until 137 220 "^sound UI_IngameUpgrade"
click_until 137 178 "^tutorial CloseLoadOut_Trap"
click_until 327 33 "^tutorial BuildTrap1$"
click_until 229 141 "^tutorial BuildTrap1_1"
shot tutorial-build-ring
click_until 229 194 "^tutorial BuildTrap2$"
click_until 229 167 "^tutorial BuildTrap2_1"
click_until 229 194 "^tutorial Start"
shot tutorial-start
click_until 240 40 "^music StageBGM"

# The explanation of the next-wave horn comes as the first wave has all come in; a click ends it, and until
# then the first build's click would end it too.
await "^explanation NextWave"
sleep 1
shot next-wave-explanation
click 240 135

# build X Y RX RY: a spike on the floor tile at X Y through the build ring, whose button is at RX RY. The camera
# brings each tile it builds on to the middle of the screen, or as near as the map's edges allow, so that each
# point is where that tile is after the build before it.
build() {
    click_until "$1" "$2" "^sound swoosh"
    # The camera's glide to the tile.
    sleep 0.5
    click_until "$3" "$4" "^sound trap_build_iron"
    # The ring closes, and the camera stays where it is.
    await "^sound swoosh"
    sleep 0.3
}
build 301 137 240 190
build 336 65 277 190
build 152 233 240 190
build 335 134 240 190
shot battle-built
click 432 258
await "^sound UI_Speedtick"

# The first clear's new trap and then its gem bonus, each in a box of its own, then the result.
await "^music Victory" 300
await "^sound harpoon_reload"
sleep 1
shot new-trap
click_until 240 74 "^sound cashregister"
sleep 1
shot victory
click_until 240 97 "^sound Dart_hit_1"
await "^sound boulder_smash"
sleep 1
shot result
click_until 178 32 "^scene Stage"

# The map replays the experience gained with a box for the new level, then raises the stage the victory opened.
await "^sound UI_Levelup" 30
sleep 1
shot level-up
click_until 240 31 "^sound UI_StageIconRise" 5
sleep 3
shot stage-map-next-reveal
kill -TERM "$pid"
wait "$pid" || fail "exit status $? after SIGTERM"
pid=
! grep -q '^error:' "$log" || fail "an error was logged"

# Started again, the game has kept the progress: the map has nothing to reveal and no tutorial to show.
launch
await "^scene Title"
click_until 240 60 "^scene Stage"
sleep 4
shot stage-map-after-restart
! grep -q '^tutorial\|^sound UI_StageIconRise' "$log" || fail "the progress was not kept"
kill -TERM "$pid"
wait "$pid" || fail "exit status $? after SIGTERM"
pid=
! grep -q '^error:' "$log" || fail "an error was logged"
