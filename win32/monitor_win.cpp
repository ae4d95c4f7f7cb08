#include "win32/monitor_win.h"

namespace {

struct CaptionSought {
  RECT caption;
  bool held;
};

BOOL CALLBACK NoteMonitorHoldingCaption(HMONITOR, HDC, LPRECT monitor, LPARAM param) {
  auto* sought = reinterpret_cast<CaptionSought*>(param);
  const RECT& caption = sought->caption;
  const bool wholeHeight = monitor->top <= caption.top && caption.bottom <= monitor->bottom;
  const bool sideBySide = monitor->left < caption.right && caption.left < monitor->right;
  sought->held = wholeHeight && sideBySide;
  return sought->held ? FALSE : TRUE;
}

}  // namespace

bool CaptionOnAMonitorAt(HWND window, int x, int y) {
  WINDOWINFO info{};
  info.cbSize = sizeof(info);
  if (!GetWindowInfo(window, &info)) return false;
  // Between the top border and the client area, inside the side borders: the bar with the system
  // menu and the buttons.
  CaptionSought sought{{info.rcWindow.left + static_cast<LONG>(info.cxWindowBorders),
                        info.rcWindow.top + static_cast<LONG>(info.cyWindowBorders),
                        info.rcWindow.right - static_cast<LONG>(info.cxWindowBorders), info.rcClient.top},
                       false};
  if (IsRectEmpty(&sought.caption)) sought.caption = info.rcWindow;
  OffsetRect(&sought.caption, x - info.rcWindow.left, y - info.rcWindow.top);
  EnumDisplayMonitors(nullptr, nullptr, NoteMonitorHoldingCaption, reinterpret_cast<LPARAM>(&sought));
  return sought.held;
}

bool RectOnAMonitor(const RECT& rect) { return MonitorFromRect(&rect, MONITOR_DEFAULTTONULL) != nullptr; }

bool SizedAsItsMonitor(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  RECT rect{};
  if (!GetWindowRect(window, &rect) ||
      !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    return false;
  }
  const RECT& work = monitor.rcWork;
  return rect.right - rect.left >= work.right - work.left && rect.bottom - rect.top >= work.bottom - work.top;
}
