#!/usr/bin/env bash
# Runs a test command in an X server of its own with a screen of the given
# size: bare (none), or a desktop with a window manager (openbox, metacity,
# icewm or xfwm4) and with --panel a panel that reserves 32 pixels at the
# lower edge. The X server picks a free display itself, so that sessions
# started side by side never take the same one. The command starts only once
# the window manager is up and the work area leaves the panel out; the
# session ends with it, and its exit code is the session's.
#   desktop-session.sh X11_DESKTOP WIDTHxHEIGHT none|openbox|metacity|icewm|xfwm4 [--panel] -- COMMAND...
set -u
tool=$1 screen=$2 wm=$3
shift 3
panel=0
if [ "${1:-}" = --panel ]; then panel=1; shift; fi
[ "${1:-}" = -- ] && shift
pids=()
scratch=$(mktemp -d)
# Alive and not merely waiting to be reaped.
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) && [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}
# Every process of the session ends with it: asked first, and one that has
# not ended within ten seconds is killed and named, so that a session never
# outlives its command (ctest would wait for it to its timeout).
cleanup() {
  local p alive=()
  if [ ${#pids[@]} -gt 0 ]; then
    kill "${pids[@]}" 2>/dev/null
    for _ in $(seq 100); do
      alive=()
      for p in "${pids[@]}"; do running "$p" && alive+=("$p"); done
      [ ${#alive[@]} -eq 0 ] && break
      sleep 0.1
    done
    if [ ${#alive[@]} -gt 0 ]; then
      echo "desktop-session: killed what did not end: $(ps -o comm= -p "${alive[*]// /,}" | tr '\n' ' ')" >&2
      kill -KILL "${alive[@]}" 2>/dev/null
    fi
  fi
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "desktop-session: the X server did not start" >&2; exit 2; }
export DISPLAY=":$(head -n1 "$scratch/display")"

case "$wm" in
  none) ;;
  openbox) openbox --sm-disable >/dev/null 2>&1 & pids+=($!) ;;
  metacity) metacity --sm-disable >/dev/null 2>&1 & pids+=($!) ;;
  icewm)
    # Its own task bar stays off: the session's panel is the only one, so
    # the work area is the same under every window manager.
    mkdir "$scratch/icewm"
    printf 'ShowTaskBar=0\n' >"$scratch/icewm/preferences"
    ICEWM_PRIVCFG="$scratch/icewm" icewm >/dev/null 2>&1 & pids+=($!) ;;
  xfwm4)
    # It reads its settings from the settings service, which a message bus
    # of the session's own starts; both keep their files in the scratch
    # directory. No compositor: the frame alone, as drawn.
    mkdir "$scratch/config" "$scratch/cache"
    bus=$(XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
          dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) ||
      { echo "desktop-session: no message bus for xfwm4" >&2; exit 2; }
    pids+=($(sed -n 2p <<<"$bus"))
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 <<<"$bus") NO_AT_BRIDGE=1 XDG_CONFIG_HOME="$scratch/config" \
      XDG_CACHE_HOME="$scratch/cache" xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 &
    pids+=($!) ;;
  *) echo "desktop-session: unknown window manager $wm" >&2; exit 2 ;;
esac
if [ "$wm" != none ]; then "$tool" wait-wm 20 || exit 2; fi
if [ $panel = 1 ]; then
  mkfifo "$scratch/panel"
  "$tool" panel 32 >"$scratch/panel" & pids+=($!)
  read -r -t 20 ready <"$scratch/panel"
  [ "${ready:-}" = ready ] || { echo "desktop-session: the panel did not come up" >&2; exit 2; }
fi
"$@"
