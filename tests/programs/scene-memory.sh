#!/usr/bin/env bash
# Changing scenes must not cost memory: a player who goes from the map into battle after battle and back keeps
# the same footprint. Plays 50 scene changes in rounds of five (the title, the credits, the stage map, a late
# battle with its waves running, and back to the stage map), each round on another of five stages, drawing each
# scene once so that its pictures reach the graphics driver, and reads the resident memory on the stage map
# after changes 5, 25 and 50. By change 25 every stage has been visited once; what the second visits add is
# growth.
#   scene-memory.sh PLAYTEST [ALLOWED_MB]
set -euo pipefail
playtest=$1
# The allocator and the graphics driver may keep a little more of what they once held.
allowed_mb=${2:-8}
readonly Changes=50 RoundLength=5
readonly Stages=(Showdown Catacombs Aerial Circuit Casino)
readonly Readings=(5 25 50)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "arrive Showdown 15"
    for ((change = 1; change <= Changes; ++change)); do
        round=$(((change - 1) / RoundLength))
        case $(((change - 1) % RoundLength)) in
        0) echo "scene Title" ;;
        1) echo "scene Credits" ;;
        2 | 4) echo "scene Stage" ;;
        3) printf 'battle %s\nwait 1.5\npress-if-shown Done\nwait 1\nstart\nwait 25\n' \
            "${Stages[round % ${#Stages[@]}]}" ;;
        esac
        printf 'wait 2\nshot scene.png\n'
        # The map idles on for a while of real time, in which the memory is read.
        if [[ " ${Readings[*]} " == *" $change "* ]]; then
            printf 'state\nwait 600\n'
        fi
    done
} >"$work/script"

# Each line of state is a reading point.
readings=()
coproc PLAY { exec stdbuf -oL "$playtest" --seed 1 --out "$work" "$work/script"; }
pid=$PLAY_PID
while IFS= read -r line; do
    [[ $line == *'"scene":'* ]] || continue
    readings+=("$(awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$pid/status")")
done <&"${PLAY[0]}"
wait "$pid"

if ((${#readings[@]} != ${#Readings[@]})); then
    echo "FAILED: ${#readings[@]} readings in place of ${#Readings[@]}" >&2
    exit 1
fi
for i in "${!Readings[@]}"; do
    echo "resident after scene change ${Readings[i]}: ${readings[i]} MB"
done
growth=$((readings[2] - readings[1]))
if ((growth > allowed_mb)); then
    echo "FAILED: the second round of visits grew the memory by $growth MB" >&2
    exit 1
fi
