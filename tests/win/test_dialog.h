#pragma once
// A layer dialog that is gone at the end of the test, whatever the test did with it.
#include <windows.h>

#include <string>

#include "dialogs/controls_win.h"
#include "dialogs/dialog_win.h"
#include "fixture_support.h"
#include "win32/wide_win.h"

class ScopedDialog {
 public:
  explicit ScopedDialog(int width = 418, int height = 274, DWORD style = 0x000A0000,
                        int x = kCentred, int y = kCentred)
      : handle_(DialogCreate("Test", x, y, width, height, style, 0, nullptr)) {}
  ~ScopedDialog() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
  }
  ScopedDialog(const ScopedDialog&) = delete;
  ScopedDialog& operator=(const ScopedDialog&) = delete;
  HWND get() const { return handle_; }
  operator HWND() const { return handle_; }

 private:
  HWND handle_;
};

inline DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)); }
inline DWORD ExStyleOf(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
}

// The text a control (or, with kSelf, the window itself) shows, as the program's ANSI text.
inline std::string TextOf(HWND window, unsigned id) {
  const HWND target = ControlHandle(window, id);
  return target == nullptr ? std::string() : Narrow(fixture::TextOf(target));
}
