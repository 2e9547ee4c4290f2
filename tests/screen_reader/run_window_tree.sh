#!/usr/bin/env bash
# Gives the screen-reader test its own X server, D-Bus session and accessibility
# bus; skips (77) where the packages it needs are absent.
set -euo pipefail
for program in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$program" >/dev/null; then
    echo "skipped: $program is missing (packages xvfb, dbus, at-spi2-core)"
    exit 77
  fi
done
# Debian's own Python holds python3-pyatspi, whatever python3 comes first on the path.
python=/usr/bin/python3
if ! "$python" -c "import pyatspi" 2>/dev/null; then
  echo "skipped: python3-pyatspi is missing"
  exit 77
fi
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# Xvfb picks a free display itself and says which once it is ready
# (-displayfd): runs started together never race for one number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 600); do
  [ -s "$runtime/display" ] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    cat "$runtime/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$runtime/display")"
dbus-run-session -- "$python" "$(dirname "$0")/run_window_tree.py" "$@"
