#!/usr/bin/env bash
# A stage that a player wins without building anything is no stage: play a campaign plan's profile and battle,
# start the waves and build nothing, and the battle must be lost.
#   idle-loses.sh PLAYTEST PLAN [SEED]
set -euo pipefail
playtest=$1
plan=$2
seed=${3:-1}

script=$(mktemp)
trap 'rm -f "$script"' EXIT
# The plan's lines up to its battle write the profile and open the stage; whatever it does after that is left.
awk '{ print } /^battle / { exit }' "$plan" >"$script"
if ! grep -q '^battle ' "$script"; then
    echo "FAILED: $plan opens no battle" >&2
    exit 1
fi
# Long enough for the longest stage's every wave to come; a stage that idles to victory fails the wait.
printf 'wait 1.5\nstart\nuntil outcome == defeat 3600\n' >>"$script"
exec "$playtest" --seed "$seed" "$script"
