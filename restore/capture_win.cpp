#include "restore/capture_win.h"

#include "restore/inventory_win.h"
#include "ui/layer/lists_win.h"

namespace {

// Messages sent to one thread are handled in order: once this returns, the show requests queued
// before it have been carried out. False when the thread does not answer in time.
bool WaitForWindowThread(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTitleTimeoutMs, &result) != 0;
}

}  // namespace

bool CaptureGeometry(HWND window, Geometry* geometry) {
  if (!IsWindow(window)) return false;
  const bool minimised = IsIconic(window) != FALSE;
  const bool maximised = !minimised && IsZoomed(window);

  // The asynchronous calls keep a hung window from holding up the caller.
  bool readable = true;
  if (minimised || maximised) {
    ShowWindowAsync(window, SW_SHOWNORMAL);
    readable = WaitForWindowThread(window) && !IsIconic(window) && !IsZoomed(window);
  }
  if (readable) readable = WindowGetGeometry(window, geometry);
  if (minimised) ShowWindowAsync(window, SW_SHOWMINIMIZED);
  if (maximised) ShowWindowAsync(window, SW_SHOWMAXIMIZED);
  return readable;
}
