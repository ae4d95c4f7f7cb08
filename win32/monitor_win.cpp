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

// Between the top border and the bottom of the caption, inside the side borders: the bar with the
// system menu and the buttons. Measured from the styles, as a minimised window's frame no longer
// shows it; a frame without a caption gives the whole rectangle.
RECT CaptionBar(HWND window, const RECT& placed) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  RECT bar{placed.left - frame.left, placed.top + frame.bottom, placed.right - frame.right, placed.top - frame.top};
  return IsRectEmpty(&bar) ? placed : bar;
}

}  // namespace

bool CaptionOnAMonitorIn(HWND window, const RECT& placed) {
  CaptionSought sought{CaptionBar(window, placed), false};
  EnumDisplayMonitors(nullptr, nullptr, NoteMonitorHoldingCaption, reinterpret_cast<LPARAM>(&sought));
  return sought.held;
}

bool CaptionOnAMonitorAt(HWND window, int x, int y) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  return CaptionOnAMonitorIn(window, RECT{x, y, x + (rect.right - rect.left), y + (rect.bottom - rect.top)});
}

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
