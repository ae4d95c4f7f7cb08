#include "restore/capture_win.h"

#include "restore/inventory_win.h"

namespace {

// Messages sent to one thread are handled in order: once this returns, the show requests queued
// before it have been carried out. False when the thread does not answer in time.
bool WaitForWindowThread(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTitleTimeoutMs, &result) != 0;
}

// One step towards normal; true once the window shows normal, false while it is still minimised or
// maximised or its thread has not answered in time.
bool StepToNormal(HWND window) {
  ShowWindowAsync(window, SW_SHOWNORMAL);
  return WaitForWindowThread(window) && !IsIconic(window) && !IsZoomed(window);
}

}  // namespace

// The normal rectangle is read by showing the window normal, not from GetWindowPlacement: for a
// window of another process Wine answers that with the current rectangle and dummy flags, and on
// Windows its rcNormalPosition is in workspace coordinates, which differ from the screen's whenever
// the taskbar sits at the top or left. GetWindowRect of the window shown normal is exact on both.
bool CaptureGeometry(HWND window, Geometry* geometry) {
  if (!IsWindow(window)) return false;
  const bool minimised = IsIconic(window) != FALSE;
  const bool maximised = !minimised && IsZoomed(window);

  // The asynchronous calls keep a hung window from holding up the caller.
  bool readable = true;
  // A minimised window that restores to maximised: the first show-normal brings it back maximised
  // (on Windows as under Wine), and only a second one shows its normal rectangle.
  bool restoresMaximised = false;
  if (minimised || maximised) {
    readable = StepToNormal(window);
    if (!readable && minimised && IsZoomed(window)) {
      restoresMaximised = true;
      readable = StepToNormal(window);
    }
  }
  RECT rect{};
  if (readable) readable = GetWindowRect(window, &rect) != FALSE;
  if (restoresMaximised) {
    // Minimised from maximised, so that a later restore maximises it again.
    ShowWindowAsync(window, SW_SHOWMAXIMIZED);
    ShowWindowAsync(window, SW_SHOWMINIMIZED);
  } else if (minimised) {
    // Also for a hung window: whatever its pending show-normal brings, this comes after it.
    ShowWindowAsync(window, SW_SHOWMINIMIZED);
  } else if (maximised) {
    ShowWindowAsync(window, SW_SHOWMAXIMIZED);
  }
  if (!readable) return false;

  geometry->left = rect.left;
  geometry->top = rect.top;
  geometry->width = rect.right - rect.left;
  geometry->height = rect.bottom - rect.top;
  return true;
}
