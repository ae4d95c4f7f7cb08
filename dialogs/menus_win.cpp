/*
 * Builds a popup menu item by item, ticks items by command number and opens the menu over an owner
 * window. No state is kept here: the caller holds the menu handle between the calls, and nothing
 * here destroys it.
 */
#include "dialogs/menus_win.h"

#include <cstddef>

#include "win32/wide_win.h"

namespace {

// The size up to the hbmpItem field: every field set here lies before it, and every version of
// the system takes it.
constexpr UINT kMenuItemInfoSize = offsetof(MENUITEMINFOW, hbmpItem);
#ifndef _WIN64
static_assert(kMenuItemInfoSize == 44, "MENUITEMINFOW up to hbmpItem, as the 32-bit program passes it");
#endif

}  // namespace

HMENU MenuNewPopup() { return CreatePopupMenu(); }

void MenuAddItem(HMENU menu, const std::string& text, unsigned command) {
  std::wstring wide = WidenUtf8(text);
  MENUITEMINFOW item{};
  item.cbSize = kMenuItemInfoSize;
  item.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA;
  if (text == "-") {
    // A separator keeps the zeroed ID and text, so the command passed with it is ignored.
    item.fType = MFT_SEPARATOR;
  } else {
    item.fType = MFT_STRING;
    item.wID = command;
    // The item only points into `wide`, which therefore has to outlive the insert below.
    item.dwTypeData = &wide[0];
    item.cch = static_cast<UINT>(wide.size());
  }
  // The count is the position just past the last item: with three items the new one goes in at 3.
  const int count = GetMenuItemCount(menu);
  InsertMenuItemW(menu, static_cast<UINT>(count < 0 ? 0 : count), TRUE, &item);
}

void MenuSetChecked(HMENU menu, unsigned command, bool checked) {
  CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MenuShowAtCursor(HWND owner, HMENU menu, unsigned flags) {
  POINT cursor{};
  GetCursorPos(&cursor);
  SetForegroundWindow(owner);
  TrackPopupMenu(menu, flags, cursor.x, cursor.y, 0, owner, nullptr);
}
