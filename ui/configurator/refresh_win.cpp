#include "ui/configurator/refresh_win.h"

#include "dialogs/controls_win.h"
#include "dialogs/lists_win.h"
#include "storage/restore_list_file_win.h"
#include "ui/configurator/ids.h"
#include "ui/texts_win.h"

namespace {

// Whether the file held entries when list 1008 was last saved or loaded (no entries when it was
// found holding no list): emptying the list is then a change still to be saved, or the agent would
// go on restoring what the user removed.
bool g_savedListHeldEntries = false;
// What the light says now: its picture, its tip and its name always together.
bool g_lightGreen = false;

// Green only for a saved list with entries: what a hand-over to the agent would restore.
void ShowLight(HWND dialog, bool green) {
  g_lightGreen = green;
  ControlSetImage(dialog, IDC_LIGHT, green ? "VER" : "RUJ");
  ExplainPicture(dialog, IDC_LIGHT, green ? TextKey::GREEN_LIGHT : TextKey::RED_LIGHT);
}

void ShowUnsaved(HWND dialog, bool unsaved) {
  ControlShow(dialog, IDC_UNSAVED, unsaved ? SW_SHOW : SW_HIDE);
  ControlEnable(dialog, IDC_SAVE, unsaved);
}

}  // namespace

void IndicatorsShow(HWND dialog, ListChange change) {
  if (change != ListChange::Relabelled) RestoreListCountSet(ListCount(dialog, IDC_RESTORE_LIST));
  const bool empty = RestoreListCount() == 0;
  // The caption holds the count.
  ControlSetText(dialog, IDC_SAVE, Text(TextKey::IDC_BTN_SAVE));
  switch (change) {
    case ListChange::Edited: {
      const bool fileExists = RestoreListFileExists();
      ShowUnsaved(dialog, !empty || (g_savedListHeldEntries && fileExists));
      ShowLight(dialog, !empty && g_savedListHeldEntries && fileExists);
      break;
    }
    case ListChange::Saved:
    case ListChange::Loaded:
      g_savedListHeldEntries = !empty;
      ShowUnsaved(dialog, false);
      ShowLight(dialog, !empty);
      break;
    case ListChange::FileMissing:
      g_savedListHeldEntries = false;
      // Entries on no disk are a change still to be saved, or closing would lose them unseen.
      ShowUnsaved(dialog, !empty);
      ShowLight(dialog, false);
      break;
    case ListChange::Relabelled:
      ShowLight(dialog, g_lightGreen);
      break;
  }
}
