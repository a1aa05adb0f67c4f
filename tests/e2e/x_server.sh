# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a virtual X server of their own, and the
# folders of a user who has never run the program.
#   start_x_server WORK   sets DISPLAY and xvfb (the server's process), or fails
#   use_fresh_home WORK   sets HOME and the XDG folders to new ones in WORK
# Xvfb picks a free display itself and writes its number to descriptor 3.
# Another server starting at the same moment can take that display first,
# so the server is asked to answer before it is used, and started again if not.
# -noreset: the server would otherwise reset when its last client leaves,
# and a client coming in next could meet it while it does.
xvfb=""
start_x_once() {
  local work=$1
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 30); do
    kill -0 "$xvfb" 2>/dev/null || return 1
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
start_x_server() {
  for _ in 1 2 3; do
    start_x_once "$1" && return 0
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=""
  done
  return 1
}

# The program on the X server, not on the platform the other tests use.
use_fresh_home() {
  unset QT_QPA_PLATFORM
  export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data" XDG_CACHE_HOME="$1/cache"
  export XDG_RUNTIME_DIR="$1/runtime"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}
