#!/usr/bin/env bash
# Runs a test command on a desktop inside the X server of the calling
# xvfb-run: a window manager (openbox or metacity), and with --panel a panel
# that reserves 32 pixels at the lower edge. The command starts only once the
# window manager is up and the work area leaves the panel out; the session
# ends with it, and its exit code is the session's.
#   desktop-session.sh X11_DESKTOP WM [--panel] -- COMMAND...
set -u
tool=$1 wm=$2
shift 2
panel=0
if [ "${1:-}" = --panel ]; then panel=1; shift; fi
[ "${1:-}" = -- ] && shift
pids=()
cleanup() { [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
case "$wm" in
  openbox) openbox --sm-disable >/dev/null 2>&1 & pids+=($!) ;;
  metacity) metacity --sm-disable >/dev/null 2>&1 & pids+=($!) ;;
  *) echo "desktop-session: unknown window manager $wm" >&2; exit 2 ;;
esac
"$tool" wait-wm 20 || exit 2
if [ $panel = 1 ]; then
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  "$tool" panel 32 >"$fifo" & pids+=($!)
  read -r -t 20 ready <"$fifo"
  rm -f "$fifo"
  [ "${ready:-}" = ready ] || { echo "desktop-session: the panel did not come up" >&2; exit 2; }
fi
"$@"
