/*
 * Stores the dialog's top-left corner in screen coordinates and puts the dialog back there only
 * while its caption can be reached on a monitor.
 */
#include "ui/configurator/dialog_place_win.h"

#include <optional>

#include "dialogs/dialog_win.h"
#include "storage/storage_win.h"
#include "win32/monitor_win.h"

void DialogPlaceLoad(HWND dialog) {
  const std::optional<POINT> remembered = PositionLoad();
  if (!remembered || !CaptionOnAMonitorAt(dialog, remembered->x, remembered->y)) return;
  // SWP_NOSIZE makes the two zeros ignored, so the size stays as built; SWP_NOZORDER does the same
  // for the null.
  SetWindowPos(dialog, nullptr, remembered->x, remembered->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void DialogPlaceSave(HWND dialog) {
  // A minimised window sits far off-screen; keep the last real place instead.
  if (IsIconic(dialog)) return;
  RECT rect;
  if (!GetWindowRect(dialog, &rect)) return;
  PositionSave(POINT{rect.left, rect.top});
}

void DialogPlaceBringInReach(HWND dialog) {
  RECT rect{};
  if (!GetWindowRect(dialog, &rect)) return;
  if (!CaptionOnAMonitorAt(dialog, rect.left, rect.top)) DialogCentre(dialog);
}
