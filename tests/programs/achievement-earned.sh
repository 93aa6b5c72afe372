#!/usr/bin/env bash
# An achievement that the campaign's content must be able to give: play a script on a fresh data folder and
# check that the game reported each named achievement to its game services, which keep one record per
# achievement in the data folder's cloud.
#   achievement-earned.sh PLAYTEST SCRIPT SEED CODENAME...
set -euo pipefail
playtest=$1
script=$2
seed=$3
shift 3

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$playtest" --seed "$seed" --data "$data" "$script"
status=0
for codename in "$@"; do
    if [[ ! -f "$data/Cloud/Achievements/$codename.txt" ]]; then
        echo "FAILED: $script (seed $seed) did not earn $codename" >&2
        status=1
    fi
done
exit $status
