#!/bin/sh
# The information window under a real X server with a window manager: it is a window of its
# own (not tied to the main window), a click into the main window brings that to the front
# while the information window stays open, and closing the main window ends the program.
#   stapel_test.sh <program>
# Exit code 77 (skipped) when Xvfb, openbox, xdotool or xprop is missing.
set -u
programm=$1
for werkzeug in Xvfb openbox xdotool xprop; do
    if ! command -v "$werkzeug" >/dev/null 2>&1; then
        echo "$werkzeug is missing"
        exit 77
    fi
done

arbeit=$(mktemp -d)
xserver="" wm="" prog=""
aufraeumen() {
    for pid in $prog $wm $xserver; do
        kill "$pid" 2>/dev/null
    done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Waits up to about 10 s for a command to succeed.
warten() {
    i=0
    while ! "$@" >/dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -gt 200 ] && return 1
        sleep 0.05
    done
}
fehler() {
    echo "FAIL: $*"
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/anzeige" 2>/dev/null &
xserver=$!
warten test -s "$arbeit/anzeige" || fehler "Xvfb did not start"
DISPLAY=:$(cat "$arbeit/anzeige")
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!
warten sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fehler "openbox did not start"

HOME=$arbeit XDG_CONFIG_HOME=$arbeit/konfig QT_QPA_PLATFORM=xcb "$programm" >/dev/null 2>&1 &
prog=$!
haupt=$(xdotool search --sync --onlyvisible --name '^Tessavo Aktivkohle 2018:' | head -n 1)
[ -n "$haupt" ] || fehler "main window not found"
warten sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -qi \"$(printf '0x%x' "$haupt")\"" ||
    fehler "main window not active"

# "Hilfe und Info": 529, 335, 121 x 33 in the client area, below a menu bar of about 22 pixels.
xdotool mousemove --window "$haupt" 589 $((351 + 22)) click 1
info=$(xdotool search --sync --onlyvisible --name 'Informationen und Hilfe$' | head -n 1)
[ -n "$info" ] || fehler "information window not shown"

if xprop -id "$info" WM_TRANSIENT_FOR | grep -q 'window id'; then
    fehler "information window is tied to the main window: $(xprop -id "$info" WM_TRANSIENT_FOR)"
fi

# Which of the two lies on top: the later one in the window manager's stacking list.
oben() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
        while read -r id; do
            case $((id)) in
            "$haupt") echo haupt ;;
            "$info") echo info ;;
            esac
        done | tail -n 1
}
warten sh -c "[ \"\$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*')\" != '' ]"
[ "$(oben)" = info ] || fehler "information window not in front after Hilfe und Info"

# A click into the main window (the caption under the table) brings it to the front.
xdotool mousemove --window "$haupt" 100 $((440 + 22)) click 1
i=0
while [ "$(oben)" != haupt ]; do
    i=$((i + 1))
    [ "$i" -gt 200 ] && fehler "main window stays behind the information window after a click into it"
    sleep 0.05
done
xwininfo -id "$info" 2>/dev/null | grep -q 'IsViewable' || fehler "information window closed by the click"

# Closing the main window ends the program although the information window is open.
xdotool windowactivate --sync "$haupt" key --clearmodifiers alt+F4
i=0
while kill -0 "$prog" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -gt 200 ] && fehler "program still running after the main window closed"
    sleep 0.05
done
prog=""
echo "information window independent, main window to the front on click, program ended"
