#!/usr/bin/env bash
# Installs a build into a temporary prefix, checks what a desktop reads there (the desktop entry,
# the metainfo, the icons) and plays a move of FreeCell with the installed program, started from
# another folder on a virtual display; closing it keeps the game, move and all.
#
#   tests/install/installed_program.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
id=com.vantremo.Pellmara
unset PELLMARA_PROGRAM_DIR  # the installed program finds its own

# The rest runs again under a virtual display of its own.
if [ "${PELLMARA_INSTALL_TEST_DISPLAY:-}" != 1 ]; then
  exec env PELLMARA_INSTALL_TEST_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$(realpath "$0")" "$build"
fi

work=$(mktemp -d /tmp/pellmara-install-XXXXXX)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
for icon in scalable/apps/$id.svg 16x16/apps/$id.png 48x48/apps/$id.png 256x256/apps/$id.png; do
  test -s "$prefix/share/icons/hicolor/$icon" || { echo "no icon $icon" >&2; exit 1; }
done
data=$prefix/share/pellmara
for file in dexlin.dat decks/dexlin.args decks/standard.svgz images/argyle.jpg sounds/Shuffle.wav "media/Utopia Close.wav"; do
  test -s "$data/$file" || { echo "no $file in the program folder" >&2; exit 1; }
done
while IFS= read -r -d '' file; do
  [ "$(head -c4 "$file" | tail -c3)" != ELF ] || { echo "a program or library among the data: $file" >&2; exit 1; }
done < <(find "$data" -type f -print0)

# One player who keeps his games; no toolbar, so that the table starts below the menu bar.
home=$work/home
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache HOME=$home
saved=$XDG_DATA_HOME/Vantremo/Pellmara
mkdir -p "$saved" "$XDG_CONFIG_HOME" "$work/elsewhere"
# Large cards, where the drag below finds them.
printf '[Global]\nPlayers=1\nPlayer1=Nameless\nCurrent=1\n[Nameless]\nNamelessSaving=True\nNamelessToolbar=False\nNamelessCardDeckSize=3\n' >"$saved/global.ini"

cd "$work/elsewhere"
"$prefix/bin/pellmara" FreeCell &
pid=$!
for _ in $(seq 100); do
  xdotool search --name '^FreeCell' >/dev/null 2>&1 && break
  sleep 0.2
done
xdotool search --name '^FreeCell' >/dev/null || { echo "the game window did not come up" >&2; exit 1; }
sleep 1  # the deal
# Large cards on this screen: the seventh, top card of the first column goes to the first free cell.
xdotool mousemove 107 384 mousedown 1 mousemove 107 240 mousemove 107 95 mouseup 1
sleep 0.5
xdotool key ctrl+x  # Close: the pointer is over the game window, which has the keyboard
wait "$pid"
pid=
moves=$(sed -n 2p "$saved"/*.krv | tr -d '\r')
[ "${moves:-0}" -ge 1 ] || { echo "the installed program kept no move" >&2; exit 1; }
echo "installed, validated and played: $moves move(s) kept"
