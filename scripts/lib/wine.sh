# Sourced: where Debian's 64-bit Wine lives, and the environment every Wine run of ours uses.
# The loader and server are not on the PATH under their usual names.
WINE_LOADER=/usr/lib/wine/wine64
WINE_SERVER=/usr/lib/wine/wineserver
# Wine's own fonts (Debian package fonts-wine): MS Sans Serif, Tahoma, Marlett and the rest.
WINE_FONTS=/usr/share/wine/fonts
_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$_root/build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export LANG=C.UTF-8
# No .NET or browser engine: nothing of ours needs them, and their installers would stall a boot.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
unset _root
