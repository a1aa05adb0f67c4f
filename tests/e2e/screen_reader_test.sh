#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator as a blind user meets it: the Orca screen reader runs on
# the session's accessibility bus on a virtual X server with a window
# manager, and what it speaks (the "SPEECH OUTPUT" lines of its debug file)
# is checked after a calculation typed on the keyboard, a page change with
# Up, a menu opened and closed, and Tab through the Preferences sheet; the
# accessibility tree is walked from the desktop's root as a screen reader
# walks it (atspi_tree.py). Skips (exit 77) only when a tool is missing or
# no X server can start.
#   screen_reader_test.sh TALLIX TALLIX_CLI
set -u
app=$1
cli=$2
here=$(dirname "$0")
python=/usr/bin/python3  # the system's, which has the AT-SPI bindings

skip() { echo "SKIP: $*"; exit 77; }
fail() {
  echo "FAIL: $*"
  [ -s "$work/speech" ] && { echo "Orca said:"; sed 's/^/  /' "$work/speech"; }
  echo "Orca's last objects of focus:"
  grep -a "locusOfFocus: " "$orca" 2>/dev/null | uniq | tail -n 5 | sed 's/^/  /'
  exit 1
}

for tool in Xvfb xdotool openbox orca dbus-daemon script pgrep unshare; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed (scripts/setup installs it)"

work=$(mktemp -d)
orca=$work/orca.log
pids=()
# Ends a process, at once if it does not end by itself within a second.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 10); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  # The calculator first, while the screen reader and the buses still answer it.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[i]}"; done
  [ -n "$xvfb" ] && stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/x_server.sh"
start_x_server "$work" || skip "no X server could start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"

# A user who has never run the program, nor the screen reader.
use_fresh_home "$work"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# A session bus of its own; it starts the accessibility bus when asked.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || fail "the session bus did not start: $(cat "$work/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

# Orca with speech on, as a blind user has it, but without a speech server:
# it writes what it would say to its debug file and says nothing aloud.
# (With speech disabled it drops every message, the announcement of a
# changed name among them, and writes only what it reads of the focus.)
mkdir -p "$work/orca-settings"
cat >"$work/orca-settings/user-settings.conf" <<'END'
{"general": {"speechServerFactory": "", "speechFactoryModules": []},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
END
# Orca writes its debug file through a buffer, which it empties only when
# full; a terminal's output it writes line by line. So it writes to the
# terminal that script(1) gives it, and script copies each line to the file.
# Orca refuses to start beside any other Orca of the same user, whatever
# its session (and --replace ends them all): in a process namespace of its
# own it sees none, and another run of this test does not see it.
alone="unshare --user --map-root-user --pid --fork --mount-proc --kill-child" crowded=""
$alone true 2>/dev/null || { alone="" crowded=" (another Orca of this user keeps it from starting)"; }
script -qfec "exec $alone orca --user-prefs=$work/orca-settings --debug-file=/dev/tty" "$orca" </dev/null >/dev/null 2>&1 &
pids+=($!)
reader=""
for _ in $(seq 50); do reader=$(pgrep -P "${pids[-1]}") && break; sleep 0.1; done
[ -n "$reader" ] && pids+=("$reader")

# What Orca has said, one utterance a line (Orca writes one that holds line
# breaks over several).
said() {
  perl -0777 -ne 'while (/SPEECH OUTPUT: \x27([^\x27]*)\x27/g) { (my $s = $1) =~ s/\n\s*/ /g; print "$s\n" }' \
    "$orca" 2>/dev/null >"$work/speech"
}
# Waits until Orca has said something matching the pattern since utterance $1
# (for at most $3 tenths of a second, 15 s unless given);
# a loaded machine (other tests run beside this one) may take a while.
heard_since() {
  local from=$1 pattern=$2 tenths=${3:-150}
  for _ in $(seq "$tenths"); do
    said
    tail -n "+$((from + 1))" "$work/speech" | grep -qE "$pattern" && return 0
    sleep 0.1
  done
  return 1
}
mark() { said; wc -l <"$work/speech"; }
# What Orca said since utterance $1, on one line.
since() { said; tail -n "+$(($1 + 1))" "$work/speech" | paste -sd '|' -; }

# Opens menu $1 with Alt and runs its item $2, until Orca says $3. On a
# loaded machine the toolkit can lose a key that it holds back until the
# screen reader has seen it; the menu is then closed and opened again.
menu_command() {
  local menu=$1 item=$2 expect=$3 at
  for _ in 1 2 3; do
    at=$(mark)
    xdotool key "alt+$menu"
    if heard_since "$at" "^[A-Z].*[^ ]$"; then
      at=$(mark)
      xdotool key "$item"
      heard_since "$at" "$expect" && return 0
    fi
    xdotool key Escape Escape
    sleep 0.5
  done
  return 1
}

for _ in $(seq 100); do grep -q "Startup complete" "$orca" 2>/dev/null && break; sleep 0.1; done
grep -q "Startup complete" "$orca" 2>/dev/null ||
  fail "Orca did not start$crowded: $(tail -n 5 "$orca")"

"$app" >"$work/app.log" 2>&1 &
pids+=($!)

# The first start's Input Method dialog: Return takes its choice and the
# window holds the keyboard again: Orca reads the display.
heard_since 0 "Input Method" || fail "Orca read no Input Method dialog at the first start"
"$python" "$here/atspi_tree.py" form "Input Method" || fail "the Input Method dialog has the faults above"
at=$(mark)
xdotool key Return
heard_since "$at" "read only text" || fail "after the first-start dialog Orca read no display: $(since "$at")"
echo "after the first start Orca says: $(since "$at")"

at=$(mark)
xdotool type --delay 60 '7*6='
heard_since "$at" "^42" || fail "after 7*6= Orca did not say the result 42: $(since "$at")"
echo "typing 7*6= Orca says: $(since "$at")"

"$python" "$here/atspi_tree.py" main || fail "the main window's tree, walked from the root, has the faults above"

at=$(mark)
xdotool key Up
heard_since "$at" "^User page" || fail "after Up (from General) Orca did not say the new page: $(since "$at")"
echo "pressing Up Orca says: $(since "$at")"

# A menu opened and closed: the keyboard is back in the window and Orca says so.
at=$(mark)
for _ in 1 2 3; do
  xdotool key alt+o
  heard_since "$at" "Preferences" && break
  xdotool key Escape Escape
done
heard_since "$at" "Preferences" || fail "Alt+O: Orca read no Options menu: $(since "$at")"
# The first Escape closes the menu, the second leaves the menu bar; a
# second Escape lost on a loaded machine leaves the bar's item focused, and
# one more gives the keyboard back, as it would for a user.
at=$(mark)
xdotool key Escape Escape
for _ in 1 2; do
  heard_since "$at" "^42\. read only text" 50 && break
  xdotool key Escape
done
heard_since "$at" "^42\. read only text" || fail "after the menu closed Orca read no display: $(since "$at")"
echo "Alt+O and Escape, Escape: Orca says: $(since "$at")"
at=$(mark)
xdotool type --delay 60 '+1='
heard_since "$at" "^43" || fail "after the menu, +1= was not read as 43: $(since "$at")"

# A pending Store to register is read from the status indicators.
at=$(mark)
xdotool type S
heard_since "$at" "Store to register" || fail "after S Orca did not say the pending store: $(since "$at")"
echo "pressing S Orca says: $(since "$at")"
xdotool type --delay 60 47

# The Preferences sheet, from the keyboard: Tab reaches every control and
# Orca reads each with its label and role.
at=$(mark)
menu_command o p "Preferences dialog" || fail "Alt+O, P opened no Preferences sheet for Orca: $(since "$at")"
echo "opening Preferences Orca says: $(since "$at")"
"$python" "$here/atspi_tree.py" form Preferences || fail "the Preferences sheet has the faults above"
roles="combo box|check box|push button|radio button|spin button|page tab list|page tab|slider|text"
# Tab round the page shown, back to the control it started from.
tab_round_the_page() {
  local first="" control spoken label at
  for _ in $(seq 40); do
    at=$(mark)
    xdotool key Tab
    heard_since "$at" " ($roles)" || fail "Tab in Preferences: Orca read no control: $(since "$at")"
    control=$("$python" "$here/atspi_tree.py" focused)
    spoken=$(since "$at" | tr '|' '\n' | grep -E " ($roles)" | tail -n 1)
    echo "Tab: $spoken"
    label=$(echo "$spoken" | sed -E "s/(^| )($roles)\b.*//; s/(^| )(not )?(selected|checked)$//")
    [ -n "$spoken" ] || fail "Tab reached a control that Orca does not read"
    # A choice in a group is read as the group, its name and its state, each
    # said on its own: the name is then the utterance before the role's.
    if [ -z "$label" ]; then
      label=$(since "$at" | tr '|' '\n' | grep -B1 -xF "$spoken" | head -n 1 | sed 's/\.$//')
      echo "  (its name said before it: $label)"
    fi
    # A list is read with the entry it shows, said after its name and role.
    if [[ "$spoken" == *"combo box"* ]]; then
      shown=$(since "$at" | tr '|' '\n' | grep -A1 -xF "$spoken" | sed -n 2p)
      [ -n "$shown" ] && [[ "$shown" != *" " ]] || fail "Tab in Preferences: the list '$label' is read without the entry it shows"
      echo "  (showing $shown)"
    fi
    # A control read by its state alone, or a list by its current entry, has no label of its own.
    case "$control" in
      "combo box '$label' at "*) fail "Tab in Preferences: the list is read by its entry '$label', without a label" ;;
      *) [ -n "$label" ] || fail "Tab in Preferences: the control is read without a name: $spoken" ;;
    esac
    [ "$control" = "$first" ] && return 0
    [ -z "$first" ] && first=$control
  done
  fail "Tab in Preferences never came back to $first"
}
for page in General Display Keyboard; do
  if [ "$page" != General ]; then
    at=$(mark)
    xdotool key ctrl+Tab
    heard_since "$at" " ($roles)" || fail "Ctrl+Tab showed no $page page for Orca: $(since "$at")"
  fi
  echo "Preferences, $page page:"
  tab_round_the_page
done
at=$(mark)
xdotool key Escape
heard_since "$at" "read only text" || fail "after Escape in Preferences Orca read no display: $(since "$at")"

# The other forms, opened from the menus with their mnemonics: each control
# shown has a name.
for keys in "v s" "v u" "v c" "v t" "v m" "v i" "o k" "h a"; do
  menu=${keys% *} item=${keys#* }
  at=$(mark)
  menu_command "$menu" "$item" " dialog" || fail "Alt+$menu, $item opened no form for Orca: $(since "$at")"
  "$python" "$here/atspi_tree.py" form || fail "the form of Alt+$menu, $item has the faults above"
  at=$(mark)
  xdotool key Escape
  heard_since "$at" "read only text" || fail "after Escape in the form of Alt+$menu, $item Orca read no display: $(since "$at")"
done

# Keys typed while a script holds the store wait for it, and Orca says so;
# when the script lets go, they run and Orca reads their result.
mkfifo "$work/script-keys"
"$cli" --store "$XDG_DATA_HOME/tallix/tallix.db" - <"$work/script-keys" >/dev/null 2>&1 &
pids+=($!)
exec 7>"$work/script-keys"
echo "C 1 M+" >&7
sleep 1
at=$(mark)
xdotool type --delay 100 '5+'
heard_since "$at" "keys wait for the store" || fail "keys typed on a busy store: Orca did not say that they wait: $(since "$at")"
echo "typing 5+ while a script holds the store Orca says: $(since "$at")"
at=$(mark)
exec 7>&-
heard_since "$at" "^5\.$" || fail "when the script let go, Orca did not read the waiting keys' result: $(since "$at")"
echo "when the script lets go Orca says: $(since "$at")"
