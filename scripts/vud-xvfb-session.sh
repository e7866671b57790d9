#!/usr/bin/env bash
# Runs the game under an X server (start it inside xvfb-run): starts VUD in the given working
# folder, presses OK on the splash form, and waits for the main window. With a picture file it
# also chooses the season sample.vud, fills the screen with the window and takes a screenshot.
# With --season it chooses the season sample.vud, answers the box that tells what was repaired
# in the season's files (when one comes), and checks that VUD still runs.
# VUD is ended by its process id in every case. Prints "main window <id>" when it appeared, and
# after --season "a box over the main window" when one came and "VUD runs with the season" when
# it does.
#
#   xvfb-run -a -s "-screen 0 1024x768x24" scripts/vud-xvfb-session.sh VUD DIR [PICTURE|--season]
set -uo pipefail
program=$1
dir=$2
picture=${3:-}
caption="VIZ Evuzezav uro Durizad"

cd "$dir" || exit 2
QT_QPA_PLATFORM=xcb "$program" >vud-xvfb.log 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

# Waits up to 20 seconds for a shown window of exactly the given name; prints its id.
find_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

# Gives the window the keyboard. A window just mapped may refuse the focus for a moment (the
# server answers BadMatch while it is not yet viewable, more often on a busy machine): a few
# tries, half a second apart.
focus() {
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        xdotool windowfocus --sync "$1" 2>/dev/null && return 0
        sleep 0.5
    done
    return 1
}

# Types sample.vud into the season dialog.
choose_season() {
    dialog=$(find_window "Open")
    [ -n "$dialog" ] || { echo "the season dialog did not appear"; exit 1; }
    sleep 1
    focus "$dialog" || { echo "the season dialog took no focus"; exit 1; }
    xdotool type "sample.vud"
    xdotool key Return
    sleep 2
}

splash=$(find_window "VUD")
[ -n "$splash" ] || { echo "the splash form did not appear"; exit 1; }
focus "$splash" || { echo "the splash form took no focus"; exit 1; }
xdotool key Return
main=$(find_window "$caption")
[ -n "$main" ] || { echo "the main window did not appear"; exit 1; }
echo "main window $main"

if [ "$picture" = "--season" ]; then
    choose_season
    kill -0 "$pid" 2>/dev/null || { echo "VUD ended when the season was read"; exit 1; }
    # A box over the main window bears its caption too.
    windows=$(timeout 5 xdotool search --name "^$caption\$" 2>/dev/null | wc -l)
    if [ "$windows" -gt 1 ]; then
        echo "a box over the main window"
        xdotool key Return
        sleep 1
    fi
    kill -0 "$pid" 2>/dev/null || { echo "VUD ended"; exit 1; }
    echo "VUD runs with the season"
elif [ -n "$picture" ]; then
    choose_season
    # No window manager runs under Xvfb to maximise the window: fill the screen instead.
    xdotool windowmove "$main" 0 0 windowsize "$main" 100% 100%
    sleep 1
    import -window root "$picture" || exit 1
fi
exit 0
