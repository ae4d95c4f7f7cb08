#include "storage/restore_list_win.h"

#include <string>
#include <vector>

#include "app/state.h"
#include "storage/restore_list.h"
#include "storage/storage_win.h"
#include "text/text_win.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/ids.h"
#include "ui/layer/layer_win.h"
#include "ui/layer/lists_win.h"
#include "ui/layer/tooltip_win.h"

namespace {

void ShowAsSaved(HWND dialog) {
  ControlEnable(dialog, IDC_SAVE, false);
  ShowState(dialog, IDC_UNSAVED, SW_HIDE);
  ControlSetImage(dialog, IDC_LIGHT, "VER");
}

}  // namespace

bool RestoreListSave(HWND dialog) {
  const int count = ListCount(dialog, IDC_RESTORE_LIST);
  std::vector<std::string> entries;
  entries.reserve(count);
  for (int i = 1; i <= count; ++i) entries.push_back(ListGetText(dialog, IDC_RESTORE_LIST, i));
  g_restoreListCount = count;
  const std::string bytes = ComposeRestoreListFile(GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                                   GetSystemMetrics(SM_CYVIRTUALSCREEN), entries);
  // A list that did not reach the disk must keep looking unsaved, or the user would trust it.
  if (!FileWriteReplacing(g_restoreListPath, bytes)) return false;
  ShowAsSaved(dialog);
  TooltipSet(ControlHandle(dialog, IDC_LIGHT), Text("GREEN_LIGHT"));
  return true;
}

int RestoreListLoad(HWND dialog) {
  if (!FileExists(g_restoreListPath)) return 0;
  std::string bytes;
  // A file that exists but cannot be read now (locked by another program) leaves the list as it
  // is: emptying it would invite saving an empty list over the user's file. Nor can the saved
  // screen size be compared, so it counts as differing: nothing moves without the user's say.
  if (!FileRead(g_restoreListPath, &bytes)) return -1;
  const RestoreListFile file = ParseRestoreListFile(bytes);
  const int differs = (file.screenWidth != GetSystemMetrics(SM_CXVIRTUALSCREEN) ||
                       file.screenHeight != GetSystemMetrics(SM_CYVIRTUALSCREEN))
                          ? -1
                          : 0;
  g_restoreListCount = file.count;
  const HWND list = ControlHandle(dialog, IDC_RESTORE_LIST);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ListReset(dialog, IDC_RESTORE_LIST);
  for (const std::string& entry : file.entries) ListAdd(dialog, IDC_RESTORE_LIST, entry);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  StateRefresh(dialog);
  ShowAsSaved(dialog);
  return differs;
}
