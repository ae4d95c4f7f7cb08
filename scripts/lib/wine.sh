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

# Empties WINEPREFIX for a run that must start from nothing. Booting a prefix takes some twenty
# seconds, copying a booted one a fraction of one: where ZEMBRIT_PREFIX_TEMPLATE names a prefix
# booted for the purpose (scripts/test boots one for all its runs), the new one is a copy of it.
prefix_afresh() {
  rm -rf "$WINEPREFIX"
  if [ -n "${ZEMBRIT_PREFIX_TEMPLATE:-}" ] && [ -d "$ZEMBRIT_PREFIX_TEMPLATE" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    cp -a "$ZEMBRIT_PREFIX_TEMPLATE" "$WINEPREFIX"
  fi
}
