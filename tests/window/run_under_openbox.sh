#!/bin/sh
# Runs a widget test program on its own X server (Xvfb, 1280 x 900) under the Openbox window
# manager, at scale factor 2:
#   run_under_openbox.sh [--late] <test program> [arguments]
# With --late the manager starts two seconds after the program, so that it frames a window that
# is already shown. The program waits for the frame itself.
set -eu
delay=0
if [ "${1:-}" = --late ]; then
  delay=2
  shift
fi
[ $# -ge 1 ] || { echo "usage: $0 [--late] <test program> [arguments]" >&2; exit 2; }
command -v openbox >/dev/null || { echo "$0: openbox is missing (scripts/setup installs it)" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 MANAGER_DELAY="$delay"
exec xvfb-run -a -s "-screen 0 1280x900x24" sh -c '
  (sleep "$MANAGER_DELAY"; exec openbox --sm-disable --config-file /dev/null >/dev/null 2>&1) &
  manager=$!
  status=0
  "$@" || status=$?
  kill "$manager" 2>/dev/null || true
  exit $status' run_under_openbox "$@"
