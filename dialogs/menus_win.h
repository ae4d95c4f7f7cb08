#pragma once
// Popup menus: made, filled, checked and opened at the mouse pointer.
#include <windows.h>

#include <string>

HMENU MenuNewPopup();
// The text is UTF-8; "-" adds a separator.
void MenuAddItem(HMENU menu, const std::string& text, unsigned command);
void MenuSetChecked(HMENU menu, unsigned command, bool checked);
// Opens the menu at the mouse pointer; the owner comes to the front first, or the menu would not
// close when the user clicks elsewhere.
void MenuShowAtCursor(HWND owner, HMENU menu, unsigned flags);
