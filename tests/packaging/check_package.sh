#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a throw-away
# root and runs the programs from there (an export for the web included, when
# the web player is built); lintian reports no error and the AppStream file is
# valid.
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/selvarune_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | tee "$work/depends"
grep -q 'libqt6widgets6' "$work/depends"
dpkg-deb -x "$deb" "$work/root"
root=$work/root
for page in selvarune selvarune-run selvarune-arb; do
  test -f "$root/usr/share/man/man1/$page.1.gz"
  test -f "$root/usr/share/bash-completion/completions/$page"
done
# The English texts of the windows, where the programs look beside themselves.
test -f "$root/usr/share/selvarune/translations/selvarune_en.qm"
"$root/usr/bin/selvarune-arb" --version
"$root/usr/bin/selvarune-run" --version
"$root/usr/bin/selvarune" --version
# The tool's media probe and graph drawing are modules it finds where they are installed.
test "$("$root/usr/bin/selvarune-arb" eval 'WAVDRV+AVIDRV+MOVDRV')" = 3
"$root/usr/bin/selvarune-arb" graph "$source/examples/demo/demo.arb" --format svg | grep -q '<svg'
printf 'move 320 240\nclick\nvars\n' >"$work/events.txt"
"$root/usr/bin/selvarune-run" --headless --arbo "$source/examples/demo/demo.arb" --events "$work/events.txt" >"$work/run.txt"
grep -q '^SCENE: ' "$work/run.txt"
# The web player is in the package, and the tool exports with it from there.
if [ -d "$build/web/player" ]; then
  for file in index.html selvarune-page.js selvarune-web.js selvarune-web.wasm; do
    test -f "$root/usr/share/selvarune/web/$file"
  done
  "$root/usr/bin/selvarune-arb" export-web "$source/examples/demo/demo.arb" "$work/demo-web" | tail -n 1
  cmp "$root/usr/share/selvarune/web/selvarune-web.wasm" "$work/demo-web/selvarune-web.wasm"
  grep -q 'selvarune-canvas' "$work/demo-web/index.html"
  test -f "$work/demo-web/arbo/demo.arb"
fi
desktop-file-validate "$root/usr/share/applications/selvarune.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/"*.metainfo.xml
if command -v lintian >/dev/null; then
  # Its own temporary files go with the work folder.
  mkdir -p "$work/tmp"
  TMPDIR="$work/tmp" lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
  cat "$work/lintian.txt"
  if grep -q '^E:' "$work/lintian.txt"; then echo "lintian reports errors"; exit 1; fi
else
  echo "lintian is not installed: its check is skipped"
fi
echo "package: installed and ran"
