#!/usr/bin/env bash
# Random input for a long time finds what no plan does. For each seed, and for each of a fresh profile and a
# finished one (every stage won), by mouse and by touch, the monkey plays for that many seconds of game time
# from the splash, the stage map, the credits or a battle (the seed picks which, and which stage). Afterwards
# the game must come back to the stage map, where a tap reaches a stage's button, and after a restart it must
# do so again. Any error that the game logs, any sanitizer report, crash or stuck state fails the run; the
# failed seeds and modes are listed with the end of their output.
#   soak.sh PLAYTEST [SEEDS] [SECONDS] [JOBS] [FIRST SEED]
set -uo pipefail
playtest=$1
seeds=${2:-4}
seconds=${3:-300}
jobs=${4:-4}
first=${5:-1}
folder=$(mktemp -d)
MonkeyPiece=30
trap 'rm -rf "$folder"' EXIT

# The stages that a battle start picks from, in the table's order.
stages_file="$(dirname "$0")/../../assets/Meta/StageData.json"
mapfile -t stages < <(sed -n 's/.*"uniqueID": *"\([A-Za-z0-9]*\)".*/\1/p' "$stages_file")

# Writes the script for a seed and a profile.
write_script() {
    local seed=$1 profile=$2
    [[ $profile == finished ]] && echo finish
    case $((seed % 5)) in
        1) echo "scene Stage" ;;
        3) echo "scene Credits" ;;
        2 | 4)
            # A fresh player meets the first stage's tutorial, so only a finished one is sent elsewhere.
            if [[ $profile == finished ]]; then
                echo "battle ${stages[$(((seed / 5 * 2 + seed % 5 / 4) % ${#stages[@]}))]}"
            else
                echo "battle FirstBlood"
            fi
            ;;
    esac
    # In pieces, so that a monkey that closes the game starts it again and plays on.
    local left
    for ((left = seconds; left > 0; left -= MonkeyPiece)); do
        echo "monkey $((left < MonkeyPiece ? left : MonkeyPiece))"
        echo "restart-if-quit"
    done
    # The way back may lead through a battle's defeat, a tutorial and the doors.
    echo "home 180"
    echo "restart"
    echo "home 60"
}

run_one() {
    local seed=$1 profile=$2 hand=$3
    local name="$seed-$profile-$hand"
    local script="$folder/$name.txt"
    write_script "$seed" "$profile" >"$script"
    local options=(--seed "$seed" --out "$folder")
    [[ $hand == touch ]] && options+=(--touch)
    if ! nice "$playtest" "${options[@]}" "$script" >"$folder/$name.log" 2>&1; then
        echo "FAILED: seed $seed, $profile profile, by $hand"
        grep -v '^Merged wall colliders' "$folder/$name.log" | tail -n 25 | sed 's/^/    /'
        return 1
    fi
}
export -f run_one write_script
export playtest seconds folder MonkeyPiece
export stages_list="${stages[*]}"

for ((seed = first; seed < first + seeds; ++seed)); do
    for profile in fresh finished; do
        for hand in mouse touch; do
            echo "$seed $profile $hand"
        done
    done
done | xargs -P "$jobs" -L 1 bash -c 'stages=($stages_list); run_one "$@"' _ >"$folder/report.txt"
status=$?
cat "$folder/report.txt"
runs=$((seeds * 4))
failed=$(grep -c '^FAILED' "$folder/report.txt")
echo "$((runs - failed)) of $runs runs of $seconds s came back to the stage map"
[[ $status -eq 0 && $failed -eq 0 ]]
