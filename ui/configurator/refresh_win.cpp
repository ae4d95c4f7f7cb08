#include "app/state.h"
#include "storage/storage_win.h"
#include "text/text_win.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/ids.h"
#include "ui/layer/layer_win.h"
#include "ui/layer/lists_win.h"
#include "ui/layer/tooltip_win.h"

void StateRefresh(HWND dialog) {
  g_restoreListCount = ListCount(dialog, IDC_RESTORE_LIST);
  ControlSetText(dialog, IDC_SAVE, Text("IDC_BTN_SAVE"));
  const HWND light = ControlHandle(dialog, IDC_LIGHT);
  if (g_restoreListCount == 0) {
    ShowState(dialog, IDC_UNSAVED, SW_HIDE);
    ControlEnable(dialog, IDC_SAVE, false);
    ControlSetImage(dialog, IDC_LIGHT, "RUJ");
    TooltipSet(light, Text("RED_LIGHT"));
    return;
  }
  // The light's bitmap stays: only a save or a load turns it green.
  ShowState(dialog, IDC_UNSAVED, SW_SHOW);
  ControlEnable(dialog, IDC_SAVE, true);
  TooltipSet(light, Text(FileExists(g_restoreListPath) ? "GREEN_LIGHT" : "RED_LIGHT"));
}
