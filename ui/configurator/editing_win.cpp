#include "ui/configurator/editing_win.h"

#include <string>
#include <vector>

#include "restore/inventory.h"
#include "restore/inventory_win.h"
#include "restore/recapture_win.h"
#include "ui/configurator/ids.h"
#include "ui/configurator/refresh_win.h"
#include "dialogs/dialog_win.h"
#include "dialogs/lists_win.h"

void Scan(HWND dialog) {
  const std::vector<OfferedWindow> offered = OfferedWindows(BuildInventory());
  ListReset(dialog, IDC_FULL_LIST);
  for (const OfferedWindow& window : offered) {
    const int n = ListAdd(dialog, IDC_FULL_LIST, window.label);
    if (n > 0) ListSetData(dialog, IDC_FULL_LIST, n, window.handle);
  }
}

void AddSelected(HWND dialog) {
  for (const int n : ListSelectedItems(dialog, IDC_FULL_LIST)) {
    const uint32_t handle = ListGetData(dialog, IDC_FULL_LIST, n);
    const std::string label = ListGetText(dialog, IDC_FULL_LIST, n);
    const int existing = ListFind(dialog, IDC_RESTORE_LIST, label);
    // No entry is ever written from a window that is gone: a new Scan lists it again.
    const std::string entry = EntryForItem(label, handle);
    if (entry.empty()) continue;
    int place = existing;
    if (existing > 0) {
      ListSetText(dialog, IDC_RESTORE_LIST, existing, entry);
    } else {
      place = ListAdd(dialog, IDC_RESTORE_LIST, entry);
    }
    if (place > 0) ListSetData(dialog, IDC_RESTORE_LIST, place, handle);
  }
  StateRefresh(dialog);
}

void UpdateSelected(HWND dialog) {
  const std::string inventory = BuildInventory();
  for (const int p : ListSelectedItems(dialog, IDC_RESTORE_LIST)) {
    const Recaptured recaptured = RecaptureEntry(ListGetText(dialog, IDC_RESTORE_LIST, p),
                                                 ListGetData(dialog, IDC_RESTORE_LIST, p), inventory);
    if (recaptured.entry.empty()) continue;
    ListSetText(dialog, IDC_RESTORE_LIST, p, recaptured.entry);
    ListSetData(dialog, IDC_RESTORE_LIST, p, recaptured.handle);
    ListSelect(dialog, IDC_RESTORE_LIST, p);
  }
  StateRefresh(dialog);
}

void RemoveSelected(HWND dialog) {
  const std::vector<int> selected = ListSelectedItems(dialog, IDC_RESTORE_LIST);
  // From the last, so the numbers of those still to go stay as they were.
  for (auto n = selected.rbegin(); n != selected.rend(); ++n) ListDelete(dialog, IDC_RESTORE_LIST, *n);
  StateRefresh(dialog);
  ControlEnable(dialog, IDC_UPDATE, false);
  ControlEnable(dialog, IDC_REMOVE, false);
}
