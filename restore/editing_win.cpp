#include "restore/editing_win.h"

#include <string>
#include <string_view>

#include "restore/capture_win.h"
#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/inventory_win.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/ids.h"
#include "ui/layer/layer_win.h"
#include "ui/layer/lists_win.h"

namespace {

// An item handle may name a window closed since it was taken, or by now another program's
// window: it only counts while the window still belongs to the labelled program.
bool HandleStillNames(HWND window, std::string_view label) {
  if (!window || !IsWindow(window)) return false;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  std::string name = ProcessExeName(processId);
  if (name.empty()) return false;
  CharLowerBuffA(name.data(), static_cast<DWORD>(name.size()));
  const std::string program = ProgramTag(name);
  return label.substr(0, program.size()) == program;
}

}  // namespace

void Scan(HWND dialog) {
  const std::string inventory = BuildInventory();
  ListReset(dialog, IDC_FULL_LIST);
  size_t start = 0;
  while (start < inventory.size()) {
    size_t tab = inventory.find('\t', start);
    if (tab == std::string::npos) tab = inventory.size();
    const std::string_view line(inventory.data() + start, tab - start);
    start = tab + 1;
    // The program's own windows are never offered, whatever its file is called.
    if (line.empty() || line.find("zembrit.exe") != std::string_view::npos) continue;
    const int n = ListAdd(dialog, IDC_FULL_LIST, ProgramLabel(line));
    if (n > 0) ListSetData(dialog, IDC_FULL_LIST, n, LineHandle(line));
  }
}

void AddSelected(HWND dialog) {
  const int selected = ListSelectionCount(dialog, IDC_FULL_LIST);
  int n = 0;
  for (int i = 0; i < selected; ++i) {
    n = ListNextSelected(dialog, IDC_FULL_LIST, n + 1);
    if (n == 0) break;
    const uint32_t handle = ListGetData(dialog, IDC_FULL_LIST, n);
    const std::string label = ListGetText(dialog, IDC_FULL_LIST, n);
    const int existing = ListFind(dialog, IDC_RESTORE_LIST, label);
    const HWND window = HandleFromNumber(handle);
    Geometry geometry;
    // No entry is ever written from a window that is gone: a new Scan lists it again.
    if (!HandleStillNames(window, label) || !CaptureGeometry(window, &geometry)) continue;
    const std::string entry = ComposeEntry(label, geometry);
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
  const int selected = ListSelectionCount(dialog, IDC_RESTORE_LIST);
  int p = 0;
  for (int i = 0; i < selected; ++i) {
    p = ListNextSelected(dialog, IDC_RESTORE_LIST, p + 1);
    if (p == 0) break;
    const std::string entry = ListGetText(dialog, IDC_RESTORE_LIST, p);
    const std::string label = EntryLabelPart(entry);
    HWND window = HandleFromNumber(ListGetData(dialog, IDC_RESTORE_LIST, p));
    // A stale handle is looked up again by the entry's label, like an entry loaded from the file.
    if (!HandleStillNames(window, label)) {
      window = HandleFromNumber(MatchEntry(ParseEntry(entry).label, inventory));
    }
    Geometry geometry;
    if (!window || !CaptureGeometry(window, &geometry)) continue;
    ListSetText(dialog, IDC_RESTORE_LIST, p, ComposeEntry(label, geometry));
    ListSetData(dialog, IDC_RESTORE_LIST, p, HandleNumber(window));
    ListSelect(dialog, IDC_RESTORE_LIST, p);
  }
  StateRefresh(dialog);
}

void RemoveSelected(HWND dialog) {
  const int selected = ListSelectionCount(dialog, IDC_RESTORE_LIST);
  int n = 1;
  for (int i = 0; i < selected; ++i) {
    n = ListNextSelected(dialog, IDC_RESTORE_LIST, n);
    if (n == 0) break;
    ListDelete(dialog, IDC_RESTORE_LIST, n);
  }
  StateRefresh(dialog);
  ControlEnable(dialog, IDC_UPDATE, false);
  ControlEnable(dialog, IDC_REMOVE, false);
}
