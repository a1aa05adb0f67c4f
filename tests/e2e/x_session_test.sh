#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator as a person uses it, on a real (virtual) X server: a first
# start answered with Return, 12+30= typed and copied (the clipboard holds
# 42.), a keyboard page chosen with the mouse in the page list, typing that
# still reaches the calculator, the tape shown with Ctrl+T, and Ctrl+Q, after
# which the store holds the page that was chosen and the next start shows the
# tape again. Then the store shared with scripts: keys typed while a
# tallix-cli run holds the store wait (the title says so) and run on its
# state when it ends; the store file deleted under the window comes back with
# the window's state; and ended by SIGTERM while keys still wait for a store
# that stays busy, the program says what it lost and exits with status 1.
# Skips (exit 77) only when no X server can start.
#   x_session_test.sh TALLIX TALLIX_CLI
set -u
app=$1
cli=$2

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

for tool in Xvfb xdotool xclip sqlite3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
done

work=$(mktemp -d)
calc=""
script=""
cleanup() {
  [ -n "$calc" ] && kill "$calc" 2>/dev/null
  [ -n "$script" ] && kill "$script" 2>/dev/null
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

# Ctrl+Q, then the program must end by itself, with its work kept.
quit_with_ctrl_q() {
  xdotool key ctrl+q
  for _ in $(seq 60); do kill -0 "$calc" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$calc" 2>/dev/null && fail "Ctrl+Q did not end $1"
  wait "$calc"
  local status=$?
  calc=""
  [ "$status" -eq 0 ] || fail "$1 ended with exit status $status"
}

# A tallix-cli run that reads its keys from a pipe the test writes to on
# descriptor 4, and so holds the store until the test closes it.
start_script() {
  rm -f "$work/keys"
  mkfifo "$work/keys"
  "$cli" --store "$store" - <"$work/keys" >"$work/script.out" 2>&1 &
  script=$!
  exec 4>"$work/keys"
  echo "$1" >&4
  for _ in $(seq 100); do store_held && return 0; sleep 0.05; done
  fail "the script did not take the store: $(cat "$work/script.out")"
}
end_script() {
  exec 4>&-
  wait "$script" || fail "the script on the store failed: $(cat "$work/script.out")"
  script=""
}
store_held() { ! sqlite3 "$store" "BEGIN IMMEDIATE; ROLLBACK;" >/dev/null 2>&1; }
# The window's title says that keys wait for the store.
waits_for_store() {
  for _ in $(seq 100); do
    xdotool search --name 'waiting for the store' >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}
# What register NN holds, once it holds what is wanted (the window may still be at work).
register_becomes() {
  local got=""
  for _ in $(seq 60); do
    got=$("$cli" --store "$store" RCL "$1" 2>&1)
    [ "$got" = "$2" ] && return 0
    sleep 0.05
  done
  fail "$3: register $1 holds '$got', not '$2'"
}
# Return on the message box of this title.
answer_box() {
  local box=""
  for _ in $(seq 60); do
    box=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1)
    [ -n "$box" ] && break
    sleep 0.05
  done
  [ -n "$box" ] || fail "$2: no message box '$1'"
  xdotool windowfocus --sync "$box" key Return
  for _ in $(seq 60); do xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$box" || break; sleep 0.05; done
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

store="$XDG_DATA_HOME/tallix/tallix.db"
# Escape gives the keys back to the calculator from the tape.
xdotool key Escape
type_and_copy '7S05' '7.' 'back on the keypad'
start_script '1 STO + 0 5'
xdotool type --delay 30 '3S+05'
waits_for_store || fail "keys typed while a script held the store did not say that they wait"
echo "keys typed while a script held the store wait for it, and the title says so"
end_script
# 7, the script's 1 and the window's 3: no key lost, and the script's work kept.
register_becomes 05 11. "the script has ended"
echo "the waiting keys ran on the script's state when it ended"

rm -f "$store" "$store-wal" "$store-shm"
answer_box "State Kept in a New Store" "the store deleted under the window was not said"
register_becomes 05 11. "the store was deleted under the window"
type_and_copy 'R05' '11.' 'after the store was deleted'
echo "the store deleted under the window was made again with the window's state"
quit_with_ctrl_q "the second start"

# Ended by SIGTERM while a key waits for a store that stays busy: the key is
# not dropped in silence.
"$app" >"$work/app3.log" 2>&1 &
calc=$!
frame=$(window '^Tallix$') || fail "the third start showed no window: $(cat "$work/app3.log")"
xdotool windowfocus --sync "$frame"
start_script '2 STO 0 6'
xdotool type --delay 30 '5'
waits_for_store || fail "a key typed while a script held the store did not say that it waits"
kill -TERM "$calc"
wait "$calc"
status=$?
calc=""
[ "$status" -eq 1 ] || fail "ended with a key it could not run, the program exited with status $status, not 1"
grep -q "1 key typed meanwhile could not be run and is lost" "$work/app3.log" ||
  fail "ended with a key it could not run, the program did not say so: $(cat "$work/app3.log")"
end_script
register_becomes 06 2. "the script held the store while the program ended"
echo "SIGTERM with a key waiting on a busy store: exit status 1 and the lost key said"
