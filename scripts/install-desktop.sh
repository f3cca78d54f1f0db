#!/bin/sh
# Registers the client with the desktop so that ludara:// addresses (the links of the web pages
# and e-mails, carrying a login token) open it: writes ludara.desktop into the user's
# applications folder, with `--open-url %u`, and makes it the handler of x-scheme-handler/ludara.
#   scripts/install-desktop.sh [CLIENT]   (default: the asan build's client)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
client=${1:-"$here/build/asan/src/client/ludara"}
[ -x "$client" ] || { echo "no client at $client (build it first, or name it)" >&2; exit 1; }
client=$(cd "$(dirname "$client")" && pwd)/$(basename "$client")
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
cat >"$apps/ludara.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Ludara
Comment=Jogo de adivinhação com dicas
Exec="$client" --open-url %u
Terminal=false
Categories=Game;
MimeType=x-scheme-handler/ludara;
DESKTOP
if command -v update-desktop-database >/dev/null 2>&1; then update-desktop-database "$apps" || true; fi
if command -v xdg-mime >/dev/null 2>&1; then xdg-mime default ludara.desktop x-scheme-handler/ludara; fi
echo "installed $apps/ludara.desktop"
