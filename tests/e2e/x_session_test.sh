#!/usr/bin/env bash
# The calculator as a person uses it, on a real (virtual) X server: a first
# start answered with Return, 12+30= typed and copied (the clipboard holds
# 42.), a keyboard page chosen with the mouse in the page list, typing that
# still reaches the calculator, the tape shown with Ctrl+T, and Ctrl+Q, after
# which the store holds the page that was chosen and the next start shows the
# tape again. Skips (exit 77) only when no X server can start.
#   x_session_test.sh TALLIX TALLIX_CLI
set -u
app=$1
cli=$2

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
done

work=$(mktemp -d)
calc=""
cleanup() {
  [ -n "$calc" ] && kill "$calc" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/x_server.sh"
start_x_server "$work" || skip "no X server could start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"

# A user who has never run the program.
use_fresh_home "$work"

"$app" >"$work/app.log" 2>&1 &
calc=$!

# The newest visible window whose title matches.
window() {
  local found=""
  for _ in $(seq 300); do  # a sanitizer build starts slowly
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    kill -0 "$calc" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
# Types the keys, copies X with Ctrl+C and checks what the clipboard holds.
type_and_copy() {
  local keys=$1 want=$2 after=$3 got
  xdotool type --delay 30 "$keys"
  xdotool key ctrl+c
  # A loaded machine (the other tests run beside this one) may take a while
  # to handle the keys: the clipboard is read until it answers or 5 s pass.
  for _ in $(seq 50); do
    got=$(timeout 3 xclip -o -selection clipboard 2>/dev/null)
    [ "$got" = "$want" ] && break
    sleep 0.1
  done
  [ "$got" = "$want" ] || fail "$after, typed $keys and pressed Ctrl+C: the clipboard holds '$got', not '$want'"
  echo "$after, typed $keys and pressed Ctrl+C: the clipboard holds $want"
}

# Ctrl+Q, then the program must end by itself.
quit_with_ctrl_q() {
  xdotool key ctrl+q
  for _ in $(seq 60); do kill -0 "$calc" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$calc" 2>/dev/null && fail "Ctrl+Q did not end $1"
  wait "$calc"
  calc=""
}

frame=$(window '^Tallix$') || fail "no calculator window appeared: $(cat "$work/app.log")"
# The first start's Input Method dialog comes up over the window; Return takes its choice.
dialog=""
for _ in $(seq 60); do
  dialog=$(xdotool search --onlyvisible --name . 2>/dev/null | grep -vx "$frame" | tail -n 1)
  [ -n "$dialog" ] && break
  sleep 0.05
done
[ -n "$dialog" ] || fail "the first start showed no Input Method dialog"
xdotool windowfocus --sync "$dialog" key Return
for _ in $(seq 60); do xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$dialog" || break; sleep 0.05; done

# No window manager here: the program itself must hand the keyboard back to the calculator.
type_and_copy '12+30=' '42.' 'after the first-start dialog'

# The page list sits at the right end of the menu bar; its entries open below it.
eval "$(xdotool getwindowgeometry --shell "$frame")"
xdotool mousemove --sync $((X + WIDTH - 20)) $((Y + 10)) click 1
popup=""
for _ in $(seq 60); do
  popup=$(xdotool search --onlyvisible --class . 2>/dev/null | grep -vx "$frame" | while read -r w; do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$HEIGHT" -gt 60 ] && [ "$WIDTH" -lt 400 ] && echo "$w"
  done | tail -n 1)
  [ -n "$popup" ] && break
  sleep 0.05
done
[ -n "$popup" ] || fail "a click on the page list opened no list of pages"
eval "$(xdotool getwindowgeometry --shell "$popup")"
sleep 0.5  # the list takes no click for a double-click's time after opening
# Nine entries top to bottom: the third is "Scientific".
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT * 5 / 18)) click 1
sleep 0.2

type_and_copy '2+2=' '4.' 'after a page was chosen with the mouse'

# The tape, shown with Ctrl+T, widens the window by its panel.
eval "$(xdotool getwindowgeometry --shell "$frame")"
narrow=$WIDTH
xdotool key ctrl+t
for _ in $(seq 60); do
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  [ "$WIDTH" -gt "$narrow" ] && break
  sleep 0.05
done
[ "$WIDTH" -gt "$narrow" ] || fail "Ctrl+T showed no tape beside the keypad"
echo "Ctrl+T showed the tape"

quit_with_ctrl_q "the program"
flags=$("$cli" --store "$XDG_DATA_HOME/tallix/tallix.db" --json | grep -o '"entryFlags": *[0-9]*' | grep -o '[0-9]*$')
[ -n "$flags" ] || fail "the store kept no state"
[ $((flags & 15)) -eq 2 ] || fail "the page chosen with the mouse was page $((flags & 15)), not 2 (Scientific)"
echo "Ctrl+Q ended the program; the store keeps the Scientific page"

# The next start shows the tape again: Tab enters its list, and Ctrl+C there
# copies the tape's lines instead of X.
"$app" >"$work/app2.log" 2>&1 &
calc=$!
frame=$(window '^Tallix$') || fail "the second start showed no window: $(cat "$work/app2.log")"
# Without a window manager nobody gives a new window the keyboard; a desktop does.
xdotool windowfocus --sync "$frame" key Tab
got=""
for _ in $(seq 50); do
  xdotool key ctrl+c
  got=$(timeout 3 xclip -o -selection clipboard 2>/dev/null)
  case "$got" in *"2 + 2 = 4"*) break ;; esac
  sleep 0.1
done
case "$got" in
  *"2 + 2 = 4"*) echo "the second start showed the tape kept at Ctrl+Q" ;;
  *) fail "after a restart, Tab and Ctrl+C copied '$got', not the tape's lines: the tape shown at Ctrl+Q was not kept" ;;
esac
quit_with_ctrl_q "the second start"
