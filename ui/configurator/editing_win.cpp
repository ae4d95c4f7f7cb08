#include "ui/configurator/editing_win.h"

#include <string>
#include <vector>

#include "dialogs/controls_win.h"
#include "dialogs/lists_win.h"
#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/inventory_win.h"
#include "restore/match_win.h"
#include "restore/recapture_win.h"
#include "storage/restore_list.h"
#include "ui/configurator/ids.h"
#include "ui/configurator/refresh_win.h"
#include "ui/configurator/restore_list_box_win.h"
#include "win32/sounds_win.h"

void Scan(HWND dialog) {
  const std::vector<OfferedWindow> offered = OfferedWindows(BuildInventory());
  const ListRedrawPaused paused(dialog, IDC_FULL_LIST);
  ListReset(dialog, IDC_FULL_LIST);
  for (const OfferedWindow& window : offered) {
    const int n = ListAdd(dialog, IDC_FULL_LIST, window.label);
    if (n > 0) ListSetData(dialog, IDC_FULL_LIST, n, window.window);
  }
}

namespace {

// The restore-list item whose label is the label, letter case ignored as the list's own search
// ignores it; 0 when none. An entry whose title merely begins with the label is another window's.
int EntryLabelled(HWND dialog, const std::string& label) {
  for (int n = ListFind(dialog, IDC_RESTORE_LIST, label), previous = 0; n > previous;
       previous = n, n = ListFind(dialog, IDC_RESTORE_LIST, label, n)) {
    if (ParseEntry(ListGetText(dialog, IDC_RESTORE_LIST, n)).label.size() == label.size()) return n;
  }
  return 0;
}

}  // namespace

void AddSelected(HWND dialog) {
  const ListRedrawPaused paused(dialog, IDC_RESTORE_LIST);
  bool refused = false;
  for (const int n : ListSelectedItems(dialog, IDC_FULL_LIST)) {
    const uintptr_t window = ListGetData(dialog, IDC_FULL_LIST, n);
    const std::string label = ListGetText(dialog, IDC_FULL_LIST, n);
    const int existing = EntryLabelled(dialog, label);
    // The load reads no more entries than this: a list saved longer would come back cut.
    if (existing == 0 && ListCount(dialog, IDC_RESTORE_LIST) >= kMaxRestoreEntries) {
      refused = true;
      continue;
    }
    // No entry is ever written from a window that is gone: a new Scan lists it again.
    const std::string entry = EntryForItem(label, window);
    if (entry.empty()) continue;
    int place = existing;
    if (existing > 0) {
      ListSetText(dialog, IDC_RESTORE_LIST, existing, entry);
    } else {
      place = ListAdd(dialog, IDC_RESTORE_LIST, entry);
    }
    if (place > 0) ListSetData(dialog, IDC_RESTORE_LIST, place, window);
  }
  if (refused) BeepsFalling();
  IndicatorsShow(dialog, ListChange::Edited);
}

void UpdateSelected(HWND dialog) {
  // The whole list is matched as a click matches it, so each entry is read from the window the
  // click would place for it, never from one another entry takes.
  const std::vector<std::string> entries = RestoreListEntries(dialog);
  const std::vector<uintptr_t> windows = MatchWindows(ParseEntries(entries));
  const ListRedrawPaused paused(dialog, IDC_RESTORE_LIST);
  for (const int p : ListSelectedItems(dialog, IDC_RESTORE_LIST)) {
    const size_t at = static_cast<size_t>(p - 1);
    const std::string entry = RecaptureEntry(entries[at], windows[at]);
    if (entry.empty()) continue;
    ListSetText(dialog, IDC_RESTORE_LIST, p, entry);
    ListSetData(dialog, IDC_RESTORE_LIST, p, windows[at]);
    ListSelect(dialog, IDC_RESTORE_LIST, p);
  }
  IndicatorsShow(dialog, ListChange::Edited);
}

void RemoveSelected(HWND dialog) {
  const std::vector<int> selected = ListSelectedItems(dialog, IDC_RESTORE_LIST);
  const ListRedrawPaused paused(dialog, IDC_RESTORE_LIST);
  // From the last, so the numbers of those still to go stay as they were.
  for (auto n = selected.rbegin(); n != selected.rend(); ++n) ListDelete(dialog, IDC_RESTORE_LIST, *n);
  IndicatorsShow(dialog, ListChange::Edited);
  ControlEnable(dialog, IDC_UPDATE, false);
  ControlEnable(dialog, IDC_REMOVE, false);
}
