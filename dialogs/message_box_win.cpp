/*
 * Widens both texts into temporaries that live until the box is answered.
 */
#include "dialogs/message_box_win.h"

#include "win32/wide_win.h"

int MessageBoxShow(const std::string& text, const std::string& caption, unsigned style, HWND owner) {
  return MessageBoxW(owner, WidenUtf8(text).c_str(), WidenUtf8(caption).c_str(), style);
}
