#include "dialogs/message_box_win.h"

#include "win32/wide_win.h"

int MessageBoxShow(const std::string& text, const std::string& caption, unsigned style, HWND owner) {
  return MessageBoxW(owner, Widen(text).c_str(), Widen(caption).c_str(), style);
}
