#include "ui/configurator/editing_win.h"

#include <string>
#include <utility>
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

std::vector<std::string> AddSelected(HWND dialog) {
  std::vector<std::pair<std::string, uintptr_t>> picked;
  for (const int n : ListSelectedItems(dialog, IDC_FULL_LIST)) {
    picked.emplace_back(ListGetText(dialog, IDC_FULL_LIST, n), ListGetData(dialog, IDC_FULL_LIST, n));
  }
  const std::vector<std::string> entries = EntriesForItems(picked);
  const ListRedrawPaused paused(dialog, IDC_RESTORE_LIST);
  std::vector<std::string> unread;
  bool refused = false;
  for (size_t i = 0; i < picked.size(); ++i) {
    const std::string& label = picked[i].first;
    const int existing = EntryLabelled(dialog, label);
    // The load reads no more entries than this: a list saved longer would come back cut.
    if (existing == 0 && ListCount(dialog, IDC_RESTORE_LIST) >= kMaxRestoreEntries) {
      refused = true;
      continue;
    }
    // No entry is ever written from a window that is gone: a new Scan lists it again.
    if (entries[i].empty()) {
      unread.push_back(label);
      continue;
    }
    int place = existing;
    if (existing > 0) {
      ListSetText(dialog, IDC_RESTORE_LIST, existing, entries[i]);
    } else {
      place = ListAdd(dialog, IDC_RESTORE_LIST, entries[i]);
    }
    if (place > 0) ListSetData(dialog, IDC_RESTORE_LIST, place, picked[i].second);
  }
  if (refused) BeepsFalling();
  IndicatorsShow(dialog, ListChange::Edited);
  return unread;
}

std::vector<std::string> UpdateSelected(HWND dialog) {
  // The whole list is matched as a click matches it, so each entry is read from the window the
  // click would place for it, never from one another entry takes.
  const std::vector<std::string> entries = RestoreListEntries(dialog);
  const std::vector<uintptr_t> windows = MatchWindows(ParseEntries(entries));
  const std::vector<int> selected = ListSelectedItems(dialog, IDC_RESTORE_LIST);
  std::vector<std::pair<std::string, uintptr_t>> toRead;
  for (const int p : selected) {
    const size_t at = static_cast<size_t>(p - 1);
    toRead.emplace_back(entries[at], windows[at]);
  }
  const std::vector<std::string> read = RecaptureEntries(toRead);
  const ListRedrawPaused paused(dialog, IDC_RESTORE_LIST);
  // An entry that got no window (its program shows none, or its window did not answer the title
  // request) or whose window could not be read stays as it is.
  std::vector<std::string> unread;
  for (size_t i = 0; i < selected.size(); ++i) {
    if (read[i].empty()) {
      unread.push_back(ParseEntry(toRead[i].first).label);
      continue;
    }
    ListSetText(dialog, IDC_RESTORE_LIST, selected[i], read[i]);
    ListSetData(dialog, IDC_RESTORE_LIST, selected[i], toRead[i].second);
    ListSelect(dialog, IDC_RESTORE_LIST, selected[i]);
  }
  IndicatorsShow(dialog, ListChange::Edited);
  return unread;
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
