#include "win32/monitor_win.h"

bool WindowOnAMonitorAt(HWND window, int x, int y) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  OffsetRect(&rect, x - rect.left, y - rect.top);
  return MonitorFromRect(&rect, MONITOR_DEFAULTTONULL) != nullptr;
}
