#include "ui/configurator/restore_list_box_win.h"

#include "dialogs/lists_win.h"
#include "storage/restore_list_file_win.h"
#include "ui/configurator/ids.h"
#include "ui/configurator/refresh_win.h"

namespace {

// Whether the entries in list 1008 were read from a list saved for another virtual-screen size. A
// file that later holds no list, or is gone, leaves the entries, and a click acts on them with the
// answer of the read that gave them; a save writes them for this screen.
bool g_readForAnotherScreen = false;

}  // namespace

// Counted from the control itself, so that what is saved and restored is what the list shows.
std::vector<std::string> RestoreListEntries(HWND dialog) {
  const int count = ListCount(dialog, IDC_RESTORE_LIST);
  std::vector<std::string> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) entries.push_back(ListGetText(dialog, IDC_RESTORE_LIST, i));
  return entries;
}

SystemOutcome RestoreListSave(HWND dialog) {
  const SystemOutcome saved = RestoreListFileSave(RestoreListEntries(dialog));
  if (saved.done()) g_readForAnotherScreen = false;
  return saved;
}

ListRead RestoreListLoad(HWND dialog) {
  const RestoreListRead read = RestoreListFileLoad();
  switch (read.outcome) {
    case RestoreListRead::Outcome::Unreadable: return ListRead::Unreadable;
    case RestoreListRead::Outcome::Missing:
    case RestoreListRead::Outcome::HoldsNoList:
      IndicatorsShow(dialog, ListChange::FileMissing);
      return g_readForAnotherScreen ? ListRead::OtherScreen : ListRead::ThisScreen;
    case RestoreListRead::Outcome::Read: break;
  }
  g_readForAnotherScreen = read.screenDiffers;
  {
    const ListRedrawPaused paused(dialog, IDC_RESTORE_LIST);
    ListReset(dialog, IDC_RESTORE_LIST);
    for (const std::string& entry : read.file.entries) ListAdd(dialog, IDC_RESTORE_LIST, entry);
  }
  IndicatorsShow(dialog, ListChange::Loaded);
  return g_readForAnotherScreen ? ListRead::OtherScreen : ListRead::ThisScreen;
}
