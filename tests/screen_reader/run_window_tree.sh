#!/usr/bin/env bash
# Gives the screen-reader test its own X server, D-Bus session and accessibility
# bus; skips (77) where the packages it needs are absent.
set -euo pipefail
for program in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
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
# xvfb-run -a alone starts every run at :99, so runs started together race for
# the same server number; starting from one of our own makes that unlikely.
xvfb-run -a -n $((100 + $$ % 4000)) -s "-screen 0 1024x768x24" \
  dbus-run-session -- "$python" "$(dirname "$0")/run_window_tree.py" "$@"
