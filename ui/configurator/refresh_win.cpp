#include "ui/configurator/refresh_win.h"

#include "dialogs/controls_win.h"
#include "dialogs/dialog_win.h"
#include "dialogs/lists_win.h"
#include "storage/restore_list_file_win.h"
#include "ui/configurator/ids.h"
#include "ui/texts_win.h"

namespace {

// Whether the file held entries when list 1008 was last saved or loaded: emptying the list is then
// a change still to be saved, or the agent would go on restoring what the user removed.
bool g_savedListHeldEntries = false;

enum class Light { Keep, Green, Red };

void ShowLight(HWND dialog, Light bitmap, Light tooltip) {
  if (bitmap != Light::Keep) ControlSetImage(dialog, IDC_LIGHT, bitmap == Light::Green ? "VER" : "RUJ");
  if (tooltip != Light::Keep) ExplainPicture(dialog, IDC_LIGHT, tooltip == Light::Green ? "GREEN_LIGHT" : "RED_LIGHT");
}

void ShowUnsaved(HWND dialog, bool unsaved) {
  ShowState(dialog, IDC_UNSAVED, unsaved ? SW_SHOW : SW_HIDE);
  ControlEnable(dialog, IDC_SAVE, unsaved);
}

Light GreenIf(bool green) { return green ? Light::Green : Light::Red; }

}  // namespace

void IndicatorsShow(HWND dialog, ListChange change) {
  if (change != ListChange::Relabelled) RestoreListCountSet(ListCount(dialog, IDC_RESTORE_LIST));
  const bool empty = RestoreListCount() == 0;
  // The caption holds the count.
  ControlSetText(dialog, IDC_SAVE, Text("IDC_BTN_SAVE"));
  switch (change) {
    case ListChange::Edited: {
      const bool fileExists = RestoreListSaved();
      ShowUnsaved(dialog, !empty || (g_savedListHeldEntries && fileExists));
      // Only a save or a load turns the light's bitmap green.
      ShowLight(dialog, empty ? Light::Red : Light::Keep, GreenIf(!empty && fileExists));
      break;
    }
    case ListChange::Saved:
      g_savedListHeldEntries = !empty;
      ShowUnsaved(dialog, false);
      ShowLight(dialog, Light::Green, Light::Green);
      break;
    case ListChange::Loaded:
      g_savedListHeldEntries = !empty;
      ShowUnsaved(dialog, false);
      ShowLight(dialog, Light::Green, GreenIf(!empty));
      break;
    case ListChange::FileMissing:
      // Entries on no disk are a change still to be saved, or closing would lose them unseen.
      ShowUnsaved(dialog, !empty);
      ShowLight(dialog, Light::Red, Light::Red);
      break;
    case ListChange::Relabelled:
      ShowLight(dialog, Light::Keep, GreenIf(RestoreListSaved()));
      break;
  }
}
