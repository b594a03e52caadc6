#!/bin/bash
# The whole program on a desktop with a window manager: it starts the real
# program in a temporary program folder on a virtual screen of its own under
# openbox, and checks that the tip of the day comes up in front at start-up
# and, at start-up, after a chart is computed and after the Input command,
# that the main window's frame lies wholly on the screen, that no window of
# the program covers the main menu bar, and that a click on the first menu
# title opens its menu.
#
# Usage: menu_under_wm.sh PROGRAM [WIDTHxHEIGHT ...]
# PROGRAM is the built executable in its shipped folder; the screen sizes
# default to 1024x768 and 1280x1024.

set -u

for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (make deps installs it)" >&2; exit 1; }
done

program=$(realpath "$1")
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1024x768 1280x1024)

work=$(mktemp -d "${TMPDIR:-/tmp}/zen-desktop.XXXXXX")
started=() # process ids to end, in the order they were started

stop_all() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null
        wait "${started[i]}" 2>/dev/null
    done
    started=()
}
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
    echo "FAIL ($size): $*" >&2
    echo "windows of the program:" >&2
    list_windows >&2
    echo "stacking, bottom first: $(xprop -root _NET_CLIENT_LIST_STACKING 2>&1)" >&2
    echo "active window: $(xdotool getactivewindow 2>&1)" >&2
    exit 1
}

# Runs the command until it succeeds, for up to 30 seconds.
eventually() {
    local i
    for ((i = 0; i < 300; i++)); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# ---- The virtual screen and the window manager ----

start_screen() {
    local fifo="$work/displayfd"
    rm -f "$fifo"
    mkfifo "$fifo"
    # Xvfb picks a free display number and writes it once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$fifo" \
        >"$work/xvfb.log" 2>&1 &
    started+=($!)
    local number
    read -r -t 30 number <"$fifo" || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$number"
}

start_window_manager() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    started+=($!)
    eventually wm_running || fail "openbox did not start"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

# ---- The program ----

# Starts the build's program on a fresh program folder of its own, which the
# program lays out from its shipped folder as it does for a user. This is the
# one place that knows how the program finds its folder (ZENOLITH_FOLDER).
launch_program() {
    local folder="$work/program"
    rm -rf "$folder"
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    ZENOLITH_FOLDER="$folder" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$program" \
        >"$work/program.log" 2>&1 &
    pid=$!
    started+=($pid)
}

# ---- Windows ----

# The shown windows of the program, one id a line.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }

# The shown window whose title matches the pattern.
window_named() {
    local w
    for w in $(windows); do
        xdotool getwindowname "$w" | grep -Eq "$1" && { echo "$w"; return 0; }
    done
    return 1
}

# A menu opens in a window the window manager does not frame.
is_menu() { xwininfo -id "$1" | grep -q "Override Redirect State: yes"; }

# "x y width height" of the inside of window $1 on the screen.
inside() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^  Width/ {w = $NF} /^  Height/ {h = $NF} END {print x, y, w, h}'
}

# "x y width height" of the frame of window $1, as the window manager tells it.
frame() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -Eo '[0-9]+, [0-9]+, [0-9]+, [0-9]+') ||
        return 1
    read -r x y w h <<<"$(inside "$1")"
    IFS=', ' read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

list_windows() {
    local w
    for w in $(windows); do
        echo "  $w $(xdotool getwindowname "$w") | inside $(inside "$w") | frame $(frame "$w")"
    done
}

main_window() { window_named '^Zenolith \(Tropical zodiac\) - [0-9]'; }

# Whether the program's windows stand as they should: the main window framed
# and its frame on the screen, and no other window's frame over the menu
# titles (the top of the main window's inside).
layout_is_right() {
    local main w
    main=$(main_window) || return 1
    read -r fx fy fw fh <<<"$(frame "$main")" || return 1
    [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$screen_w" ] &&
        [ $((fy + fh)) -le "$screen_h" ] || return 1
    read -r mx my mw mh <<<"$(inside "$main")"
    local bar_top=$my bar_bottom=$((my + 20)) bar_left=$mx bar_right=$((mx + mw))
    for w in $(windows); do
        [ "$w" = "$main" ] && continue
        is_menu "$w" && continue
        read -r x y ww hh <<<"$(frame "$w")" || return 1
        if [ "$x" -lt "$bar_right" ] && [ $((x + ww)) -gt "$bar_left" ] &&
            [ "$y" -lt "$bar_bottom" ] && [ $((y + hh)) -gt "$bar_top" ]; then
            return 1
        fi
    done
}

# The tip of the day, shown last at start-up, stands in front of the
# program's other windows: the last of them in the window manager's stacking
# order.
tip_in_front() {
    local tip w top=""
    tip=$(window_named '^Tip of the Day$') || return 1
    local ours=" $(windows | tr '\n' ' ') "
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -Eo '0x[0-9a-f]+'); do
        w=$(printf '%d' "$w")
        [[ "$ours" == *" $w "* ]] && top=$w
    done
    [ "$top" = "$tip" ]
}

menu_open() {
    local w
    for w in $(windows); do is_menu "$w" && return 0; done
    return 1
}

menu_closed() { ! menu_open; }

# A click on the first menu title (File) opens its menu; Esc closes it.
check_menu_opens() {
    local main
    main=$(main_window) || fail "$1: no main window"
    read -r mx my mw mh <<<"$(inside "$main")"
    menu_open && fail "$1: a menu is open before the click"
    xdotool mousemove $((mx + 20)) $((my + 10)) click 1
    eventually menu_open || fail "$1: a click on File opened no menu"
    xdotool key Escape
    eventually menu_closed || fail "$1: Esc left the menu open"
}

check_stage() {
    eventually layout_is_right || fail "$1: the main window is off screen or its menu bar covered"
    check_menu_opens "$1"
}

# ---- One screen size ----

run_size() {
    size=$1
    screen_w=${size%x*}
    screen_h=${size#*x}
    start_screen "$size"
    start_window_manager
    launch_program

    # The notice window: Continue (shown once the loading is done) goes on.
    local notice
    notice=$(eventually window_named '^Zenolith$') || fail "no notice window"
    continue_pressed() {
        main_window >/dev/null && return 0
        read -r x y w h <<<"$(inside "$notice")"
        xdotool mousemove $((x + 240)) $((y + 400)) click 1
        sleep 0.3
        main_window >/dev/null
    }
    eventually continue_pressed || fail "the main window did not come after Continue"
    local natal
    natal=$(eventually window_named '^Natal Input Data$') || fail "no natal entry window"
    eventually window_named '^Names$' >/dev/null || fail "no names window"
    eventually tip_in_front || fail "start-up: the tip of the day is not in front"
    check_stage "start-up"

    # A chart: the natal window's OK lists it in the data window.
    read -r x y w h <<<"$(inside "$natal")"
    xdotool mousemove $((x + 172)) $((y + 388)) click 1
    eventually window_named ' - Data$' >/dev/null || fail "OK showed no data window"
    check_stage "after a chart"

    # Input: a click on the main window's title bar, then its access key.
    local main
    main=$(main_window)
    read -r fx fy fw fh <<<"$(frame "$main")"
    xdotool mousemove $((fx + fw / 2)) $((fy + 5)) click 1
    sleep 0.3
    xdotool key alt+i
    entry_windows_back() { ! window_named ' - Data$' && window_named '^Natal Input Data$'; }
    eventually entry_windows_back >/dev/null || fail "Input did not bring back the entry windows"
    check_stage "after Input"

    stop_all
    echo "ok $size"
}

for s in "${sizes[@]}"; do
    run_size "$s"
done
