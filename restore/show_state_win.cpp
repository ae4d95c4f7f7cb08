#include "restore/show_state_win.h"

Shown ShownState(HWND window) {
  if (IsIconic(window)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    const bool fromMaximised = GetWindowPlacement(window, &placement) &&
                               (placement.flags & WPF_RESTORETOMAXIMIZED) != 0;
    return fromMaximised ? Shown::MinimisedFromMaximised : Shown::Minimised;
  }
  return IsZoomed(window) ? Shown::Maximised : Shown::Normal;
}

void ReturnToState(HWND window, Shown state) {
  switch (state) {
    case Shown::Normal: break;
    case Shown::Minimised: ShowWindowAsync(window, SW_SHOWMINIMIZED); break;
    case Shown::Maximised: ShowWindowAsync(window, SW_SHOWMAXIMIZED); break;
    case Shown::MinimisedFromMaximised:
      ShowWindowAsync(window, SW_SHOWMAXIMIZED);
      ShowWindowAsync(window, SW_SHOWMINIMIZED);
      break;
  }
}
