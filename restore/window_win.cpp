#include "restore/window_win.h"

bool WindowGetGeometry(HWND window, Geometry* geometry) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  *geometry = Geometry{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  return true;
}

void WindowSetRectangle(HWND window, const Geometry& geometry) {
  SetWindowPos(window, nullptr, geometry.left, geometry.top, geometry.width, geometry.height,
               SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
}

bool WindowThreadCaughtUp(HWND window, DWORD limitMs) {
  DWORD_PTR ignored = 0;
  return limitMs > 0 && SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, limitMs, &ignored) != 0;
}

bool WindowAnswers(HWND window) { return WindowThreadCaughtUp(window, kOtherProgramWaitMs); }
