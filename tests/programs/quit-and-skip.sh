#!/usr/bin/env bash
# Quitting or skipping at any point of the road leaves a playable game. For each tutorial step, and for each
# window on the way to the second battle, a playthrough is made from the table below: it plays from an empty
# data folder to that point, quits and starts the program again (or skips the tutorial there), and then shows
# that the game goes on: the tutorial or the battle takes input and moves on.
#   quit-and-skip.sh PLAYTEST [--touch]
set -uo pipefail
playtest=$1
shift
options=("$@")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0

# From the splash to the stage map, as a player starts the program.
to_map='until scene == Title 5
until active:SceneTransition == false 1
wait 1
tap 240 60
until scene == Stage 3
until active:SceneTransition == false 1'

# From the stage map into the first battle, whose tutorial starts again from its welcome.
into_tutorial='until active:StageButton_FirstBlood == true 6
until active:TransparentScreen == false 6
wait 0.5
press StageButton_FirstBlood
until scene == GamePlay 10
until tutorial == WelcomeMessage1 5
until active:LoadingTransition == false 10'

# The tutorial's steps in order, each with the input that ends it there. A cover step ends by itself.
steps=(WelcomeMessage1 WelcomeMessage2 Portal Gate Life OpenLoadOut_Trap BlackScreen1 SelectTraps
       CloseLoadOut_Trap BuildTrap1 BuildTrap1_Cover BuildTrap1_1 BuildTrap2 BuildTrap2_Cover BuildTrap2_1 Start)
declare -A ends=(
    [WelcomeMessage1]='tap 240 135'
    [WelcomeMessage2]='tap 100 60'
    [Portal]='tile 2 14'
    [Gate]='tile 8 2'
    [Life]='tap 396 263'
    [OpenLoadOut_Trap]='press LoadOutWidget'
    [BlackScreen1]=''
    [SelectTraps]=$'press LoadOutTrap_Dart\nwait 0.5\npress LoadOutTrap_Spike\nwait 0.5'
    [CloseLoadOut_Trap]='press Done'
    [BuildTrap1]='tile 5 9'
    [BuildTrap1_Cover]=''
    [BuildTrap1_1]='press RingButton_Dart'
    [BuildTrap2]=$'wait 0.5\ntile 6 9'
    [BuildTrap2_Cover]=''
    [BuildTrap2_1]='press RingButton_Spike'
    [Start]='press StartButton'
)

# The tutorial from its welcome until step $1 shows; with no step, to its end. With "saved" as $2 the deck of
# an earlier try holds both traps already, and the first trap pressed ends the choice.
tutorial_to() {
    local step
    for step in "${steps[@]}"; do
        echo "until tutorial == $step 3"
        [[ $step == "${1:-}" ]] && return
        if [[ $step == SelectTraps && ${2:-} == saved ]]; then
            echo $'press LoadOutTrap_Dart\nwait 0.5'
        elif [[ -n ${ends[$step]} ]]; then
            echo "${ends[$step]}"
        fi
    done
    echo 'expect tutorial == None'
}

# Whether the deck chosen in the tutorial has been saved by the time step $1 shows: the load-out saves it as it
# closes.
deck_saved_at() {
    local step
    for step in "${steps[@]}"; do
        [[ $step == "$1" ]] && return 1
        [[ $step == CloseLoadOut_Trap ]] && return 0
    done
}

# What a skip leaves to do before the battle can be won: a deck to choose, the load-out to close, or the build
# ring's trap to choose.
choose_deck=$'press LoadOutWidget\nwait 1\npress LoadOutTrap_Dart\nwait 0.5\npress Done\nwait 1'
declare -A skip_leaves=(
    [WelcomeMessage1]=$choose_deck [WelcomeMessage2]=$choose_deck [Portal]=$choose_deck [Gate]=$choose_deck
    [Life]=$choose_deck [OpenLoadOut_Trap]=$choose_deck
    [BlackScreen1]=$'wait 1\npress LoadOutTrap_Dart\nwait 0.5\npress Done\nwait 1'
    [SelectTraps]=$'press LoadOutTrap_Dart\nwait 0.5\npress Done\nwait 1'
    [CloseLoadOut_Trap]=$'press Done\nwait 1'
    [BuildTrap1_Cover]=$'wait 0.5\npress RingButton_Dart\nwait 0.4' [BuildTrap1_1]=$'press RingButton_Dart\nwait 0.4'
    [BuildTrap2_Cover]=$'wait 0.5\npress RingButton_Spike\nwait 0.4' [BuildTrap2_1]=$'press RingButton_Spike\nwait 0.4'
)

# A started first battle takes a tap on the map, and its first wave comes.
first_battle_plays='expect music == StageBGM
tile 7 18
wait 0.4
press RingButton_Dart
wait 0.4
until enemies > 0 30'

# The rest of the first battle after the tutorial, to victory.
first_battle_won=$'tile 7 18\nwait 0.4\npress RingButton_Dart\nwait 0.4
tile 6 12\nwait 0.4\npress RingButton_Spike\nwait 0.4
tile 6 15\nwait 0.4\npress RingButton_Spike\nwait 0.4
until active:TutorialWindow == true 120\nwait 0.5\ntap 240 135\nuntil active:TutorialWindow == false 3
until wave == 3 120\nuntil gold >= 300 150\ntile 7 10\nwait 0.4\npress RingButton_Spike\nwait 0.4
until gold >= 300 150\ntile 6 18\nwait 0.4\npress RingButton_Dart\nwait 0.4
until wave == 5 120\nuntil gold >= 300 150\ntile 7 14\nwait 0.4\npress RingButton_Spike\nwait 0.4
until outcome == victory 300\nexpect life > 0'

# From the victory to each window on the way to the second battle, in the order they come.
windows=(new-trap gem-box result level-up reveal rune-panel boulder load-out)
declare -A to=()
to[new-trap]='until active:CenterButton == true 30'
to[gem-box]=${to[new-trap]}$'\nwait 1\npress CenterButton\nuntil active:CenterButton == true 30'
to[result]=${to[gem-box]}$'\nwait 1\npress CenterButton\nuntil active:GameOverMenu/Done == true 30\nwait 0.5'
to[level-up]=${to[result]}$'\npress GameOverMenu/Done/Face\nuntil scene == Stage 10\nuntil active:LevelupBox == true 10
wait 0.6'
to[reveal]=${to[level-up]}$'\npress LevelupBox/Window/Close\nuntil active:TransparentScreen == false 10\nwait 0.5'
to[rune-panel]=${to[level-up]}$'\npress LevelupBox/Window/Close\nuntil active:StageButton_Crossroads == true 6\nwait 3
press StageButton_Crossroads\nuntil active:RunePanel == true 2\nwait 1.5\npress Rune_Breeze\nwait 0.5'
to[boulder]=${to[rune-panel]}$'\npress Start\nuntil scene == GamePlay 10\nuntil active:LoadingTransition == false 10
until active:TutorialWindow == true 3\nwait 0.5'
to[load-out]=${to[boulder]}$'\ntap 240 135\nuntil active:TutorialWindow == false 3\nexpect active:LoadOutMenu == true'

# The second battle after a restart: the map keeps the level with its gems and the opened stage (and tells of the
# sequel, which the player declines), the new level's slot opens the load-out by itself, and the battle takes input.
# The gems are the victory's one to three, the first clear's bonus of one and level 2's two: how many the victory
# gave depends on the life it kept, which any change to what the battle draws may move.
second_battle_plays='until active:StageButton_Crossroads == true 6
until active:TransparentScreen == false 10
expect text:LevelDisplay/Level == 2
expect gems >= 4
expect gems <= 6
until active:MessageBox == true 3
press MessageBox/RightButton
wait 3
press StageButton_Crossroads
until active:RunePanel == true 2
wait 1.5
press Start
until scene == GamePlay 10
until active:LoadingTransition == false 10
until active:TutorialWindow == true 3
wait 0.5
tap 240 135
until active:TutorialWindow == false 3
until active:LoadOutMenu == true 2
press Done
wait 1
tile 11 10
wait 0.4
press RingButton_Spike
wait 0.4
press StartButton
until enemies > 0 30'

play() {
    local name=$1 script="$folder/$1.txt" output
    printf '%s\n' "$2" >"$script"
    if ! output=$("$playtest" "${options[@]}" --out "$folder" "$script" 2>&1); then
        echo "FAILED: $name: ${output##*playtest: }" >&2
        failures=$((failures + 1))
    fi
}

for step in "${steps[@]}"; do
    reach=$to_map$'\n'$into_tutorial$'\n'$(tutorial_to "$step")
    # Quit while the step shows: the next start replays the tutorial, and the battle can still be begun.
    deck=fresh
    deck_saved_at "$step" && deck=saved
    play "quit-at-$step" "$reach
restart
$to_map
$into_tutorial
$(tutorial_to '' $deck)
$first_battle_plays"
    # Skip by the back key and by the skip button: the battle takes every input at once.
    for control in 'key Escape' 'press SkipButton'; do
        play "skip-at-$step-by-${control#* }" "$reach
$control
wait 0.5
press LeftButton
wait 0.5
expect tutorial == None
expect active:TutorialHighlight == false
${skip_leaves[$step]:-}
press StartButton
wait 0.5
$first_battle_plays"
    done
done

# The first stage's reveal on the map: quitting or pressing back there leaves it to be revealed again.
play quit-before-first-reveal "$to_map
restart
$to_map
$into_tutorial
tap 240 135
expect tutorial == WelcomeMessage2"
play quit-in-first-reveal "$to_map
until active:StageButton_FirstBlood == true 5
restart
$to_map
$into_tutorial
tap 240 135
expect tutorial == WelcomeMessage2"
play back-in-first-reveal "$to_map
until active:StageButton_FirstBlood == true 5
key Escape
wait 0.5
key Escape
wait 0.5
$into_tutorial
tap 240 135
expect tutorial == WelcomeMessage2"

# Quit while the doors close on the first battle, and while the skip question is open.
play quit-in-doors "$to_map
until active:StageButton_FirstBlood == true 6
until active:TransparentScreen == false 6
wait 0.5
press StageButton_FirstBlood
wait 0.3
expect active:LoadingTransition == true
restart
$to_map
$into_tutorial
tap 240 135
expect tutorial == WelcomeMessage2"
play quit-in-skip-question "$to_map
$into_tutorial
$(tutorial_to Gate)
key Escape
wait 0.5
expect active:MessageBox == true
restart
$to_map
$into_tutorial
$(tutorial_to)
$first_battle_plays"

# One tutorial replayed after a quit is played on to victory.
play quit-at-SelectTraps-then-won "$to_map
$into_tutorial
$(tutorial_to SelectTraps)
restart
$to_map
$into_tutorial
$(tutorial_to)
$first_battle_won"

# A skipped tutorial is saved as done: after a quit the first stage opens the rune panel like any other.
play skip-then-quit "$to_map
$into_tutorial
$(tutorial_to Portal)
key Escape
wait 0.5
press LeftButton
wait 0.5
restart
$to_map
until active:StageButton_FirstBlood == true 6
until active:TransparentScreen == false 6
wait 0.5
press StageButton_FirstBlood
until active:RunePanel == true 2
wait 1.5
press Start
until scene == GamePlay 10
until active:LoadingTransition == false 10
expect tutorial == None
$choose_deck
press StartButton
wait 0.5
$first_battle_plays"

# The consumable's page, which the later stages open once the boulder's has been read since the program started.
# Quit while it shows, it is not saved: the next run meets the boulder's page first, and the battle plays on.
play quit-in-consumable-page "$to_map
$into_tutorial
$(tutorial_to Portal)
key Escape
wait 0.5
press LeftButton
wait 0.5
battle Crossroads
until active:TutorialWindow == true 3
wait 1.5
tap 240 135
until active:TutorialWindow == false 3
battle LostRoyals
until active:TutorialWindow == true 3
wait 0.5
expect tutorial == ConsumableDesc
restart
$to_map
battle LostRoyals
until active:LoadOutMenu == true 3
wait 1
expect active:TutorialWindow == false
press LoadOutTrap_Spike
wait 0.5
press Done
wait 1
tile 8 17
wait 0.4
press RingButton_Spike
wait 0.4
press StartButton
until enemies > 0 30"

# The windows after the first victory, each quit while it shows.
won=$to_map$'\n'$into_tutorial$'\n'$(tutorial_to)$'\n'$first_battle_won
for window in "${windows[@]}"; do
    play "quit-in-$window" "$won
${to[$window]}
restart
$to_map
$second_battle_plays"
done

# The back key on the boulder's page closes the page alone: the load-out under it stays for the deck.
play back-in-boulder "$won
${to[boulder]}
key Escape
until active:TutorialWindow == false 3
expect active:LoadOutMenu == true
expect timeScale == 1
press Done
wait 1
tile 11 10
wait 0.4
press RingButton_Spike
wait 0.4
press StartButton
until enemies > 0 30"

((failures == 0)) || exit 1
