#!/usr/bin/env bash
# The whole campaign as one player plays it, by input alone: from an empty data folder the splash, the title
# and the tutorial's first stage, then every other stage in the map's order, reached through its button on
# the map and the rune panel, and fought as its plan in tests/playthroughs/campaign/ fights it, with the
# mastery that the plan trains bought from the gems won so far. After each victory the result's boxes are
# answered. The last stage's clear brings the ending message, and its button the credits. A line of state
# on arriving at each battle and at each victory tells the player's level and gems.
#   whole-campaign.sh PLAYTEST [SEED] [SHOT FOLDER] [LAST STAGE]
# With a last stage it stops after that stage's victory, which is how a new stage's place in the run is tried.
set -euo pipefail
playtest=$1
seed=${2:-1}
shots=${3:-$(mktemp -d)}
last=${4:-}
plans_folder="$(dirname "$0")/../playthroughs/campaign"
script=$(mktemp)
trap 'rm -f "$script"' EXIT

# Boxes and pages that the stage map may put up between battles: level-ups, notices, the offers to rate and
# to look at the sequel (declined), the tips of the tutorial.
map_answers='LevelupBox/Window/Close MessageBox/RightButton CenterButton'

# The first start and the tutorial's stage, step by step through the holes of its overlay.
cat >"$script" <<'EOF'
until scene == Title 5
until active:SceneTransition == false 1
wait 1
tap 240 60
until scene == Stage 3
until active:SceneTransition == false 1
until active:StageButton_FirstBlood == true 5
until active:SelectStageTip == true 6
press StageButton_FirstBlood
until scene == GamePlay 10
until tutorial == WelcomeMessage1 5
until active:LoadingTransition == false 10
tap 240 135
tap 100 60
tile 2 14
tile 8 2
tap 396 263
press LoadOutWidget
until tutorial == SelectTraps 3
press LoadOutTrap_Dart
wait 0.5
press LoadOutTrap_Spike
wait 0.5
press Done
until tutorial == BuildTrap1 3
tile 5 9
until tutorial == BuildTrap1_1 3
press RingButton_Dart
until tutorial == BuildTrap2 3
wait 0.5
tile 6 9
until tutorial == BuildTrap2_1 3
press RingButton_Spike
until tutorial == Start 3
press StartButton
expect tutorial == None
EOF

# What the first stage's plan builds beside the tutorial's two traps, the rest of it after the start; the
# horn's page comes with the first early call.
first_plan="$plans_folder/01-FirstBlood.txt"
awk 'past && $0 != "start" { print } /^tile 6 9$/ { spike = 1 } spike && /^press RingButton_Spike$/ { past = 1 }' \
    "$first_plan" |
    sed -e 's/^until \(.*\) \([0-9.]*\)$/until \1 \2 answering TutorialWindow/' >>"$script"

# Stages whose first battle shows a page of the tutorial over the load-out.
declare -A explained=([Crossroads]=1 [LostRoyals]=1 [Arena]=1)

# After the last stage only the level-ups are answered here: its ending notice leads to the credits below.
after_victory() {
    cat <<EOF
until active:GameOverMenu/Done == true 60 answering CenterButton
wait 0.5
press GameOverMenu/Done/Face
until scene == Stage 10
until active:LoadingTransition == false 10
until active:TransparentScreen == false 60 answering ${1:-$map_answers}
EOF
}

after_victory >>"$script"

for plan in "$plans_folder"/[0-9][0-9]-*.txt; do
    stage=$(basename "$plan" .txt)
    stage=${stage#*-}
    [[ $stage == FirstBlood ]] && { [[ $last == FirstBlood ]] && break; continue; }
    {
        echo "# ---- $stage"
        echo "until active:StageButton_$stage == true 60 answering $map_answers"
        echo "wait 1"
        echo "bring StageButton_$stage"
        echo "press StageButton_$stage"
        echo "until active:RunePanel == true 5"
        echo "wait 1.5"
        echo "press Start"
        echo "until scene == GamePlay 10"
        echo "until active:LoadingTransition == false 10"
        echo "state"
        if [[ -n ${explained[$stage]:-} ]]; then
            echo "until active:TutorialWindow == true 3"
            echo "wait 0.5"
            echo "tap 240 135"
            echo "until active:TutorialWindow == false 3"
        fi
        # The plan's battle, from the line after its `battle`. Mastery trained for earlier stages makes traps
        # cheaper than the plan's arriving player finds them, so its exact sums of gold and gems are left out.
        awk 'found && !/^expect (gold|gems) / { print } /^battle / { found = 1 }' "$plan"
        if [[ $stage == Showdown ]]; then
            after_victory LevelupBox/Window/Close
            continue
        fi
        after_victory
    } >>"$script"
    [[ $stage == "$last" ]] && break
done

# The last stage's clear: the ending message, whose button leads to the credits.
[[ -z $last ]] && cat >>"$script" <<'EOF'
until active:MessageBox == true 30 answering LevelupBox/Window/Close
wait 1
press CenterButton
until scene == Credits 10
wait 5
shot whole-campaign-credits.png
EOF

data=$(mktemp -d)
trap 'rm -f "$script"; rm -rf "$data"' EXIT
"$playtest" --seed "$seed" --data "$data" --out "$shots" "$script"
