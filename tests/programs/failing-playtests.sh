#!/usr/bin/env bash
# A playthrough only proves something if playtest can fail: each of these scripts must, and must say why.
#   failing-playtests.sh PLAYTEST
set -uo pipefail
playtest=$1

fails() {
    local output
    if output=$("$playtest" <(printf '%b\n' "$1") 2>&1) || [[ $output != *"$2"* ]]; then
        echo "FAILED: '$1' should fail with '$2', but said: $output" >&2
        exit 1
    fi
}

fails 'wait 0.1\nexpect scene == Title' ':2: expect scene == Title: scene is "Splash"'
fails 'until time > 2 1' 'time is 1.0'
fails 'expect dragons > 0' 'unknown key'
fails 'dance' 'unknown command'
fails 'scene Nowhere' 'Scene/Nowhere.json'
fails 'scene Showcase\npress CoveredButton' 'would take the press'
fails 'scene Faulty\nwait 1' 'the game logged an error'
fails 'battle @nowhere' 'Level/level_nowhere.json: the asset is missing'
fails 'battle @lanes\nbuff 1 1 Frost 1' 'no unit stands on that tile'
fails 'restart' 'restart needs a script that is a file'

# The sound's peak starts again from silence each time it is read, so a failure shows the peak that was
# compared, and an `until` that saw the peak holds.
if output=$("$playtest" <(printf 'scene Title\nwait 2\nexpect soundPeak > 5\n') 2>&1) ||
    [[ ! $output =~ "soundPeak is 0."0*[1-9] ]]; then
    echo "FAILED: a failed expect should show the peak it compared, but said: $output" >&2
    exit 1
fi
if ! output=$("$playtest" <(printf 'scene Title\nwait 2\nuntil soundPeak > 0.01 3\n') 2>&1); then
    echo "FAILED: an until should hold once it has seen the peak, but said: $output" >&2
    exit 1
fi

# A restart goes on after its own line, in a program that starts again from the splash.
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'wait 1\nrestart\nexpect time > 0.5\n' >"$script"
if output=$("$playtest" "$script" 2>&1) || [[ $output != *":3: expect time > 0.5: time is 0.0"* ]]; then
    echo "FAILED: a restart should start the game again, but said: $output" >&2
    exit 1
fi
