#include "ui/configurator/actions_win.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "dialogs/controls_win.h"
#include "dialogs/dialog_win.h"
#include "dialogs/lists_win.h"
#include "dialogs/menus_win.h"
#include "dialogs/message_box_win.h"
#include "dialogs/tooltip_win.h"
#include "storage/restore_list_file_win.h"
#include "storage/storage_win.h"
#include "ui/configurator/dialog_place_win.h"
#include "ui/configurator/editing_win.h"
#include "ui/configurator/ids.h"
#include "ui/configurator/refresh_win.h"
#include "ui/configurator/restore_list_box_win.h"
#include "ui/texts_win.h"
#include "win32/holders_win.h"
#include "win32/system_error_win.h"
#include "win32/wide_win.h"

namespace {

constexpr char kAboutAddress[] = ZEMBRIT_ABOUT_URL;  // a build setting (CMake cache)
constexpr DWORD kButtonPauseMs = 200;

MenuHolder g_languageMenu;

// The check mark shows the language the texts really use, also when the marker could not be
// written.
void SetLanguageCheckMarks() {
  const bool french = LanguageInForce() == Language::French;
  MenuSetChecked(g_languageMenu.get(), CMD_ENGLISH, !french);
  MenuSetChecked(g_languageMenu.get(), CMD_FRENCH, french);
}

// The button stays greyed a moment so a quick double press cannot run the operation twice.
template <typename Operation>
void RunWithButtonDisabled(HWND dialog, unsigned button, Operation operation) {
  ControlEnable(dialog, button, false);
  operation();
  Sleep(kButtonPauseMs);
  ControlEnable(dialog, button, true);
}

// Add and Update show the picked minimised and maximised windows normal for a moment, and a
// maximise activates its window: the dialog the user clicked in stays in front. A window they could
// not read keeps its entry as it was, and the user hears which.
void AfterReading(HWND dialog, const std::vector<std::string>& unread) {
  DialogToFront(dialog);
  if (unread.empty()) return;
  std::string labels;
  // Labels are in the system code page; the box's texts are UTF-8.
  for (const std::string& label : unread) labels += "\r\n" + Utf8FromAnsi(label);
  MessageBoxShow(Text(TextKey::READ_ERR_DLG_LBL) + labels, Text(TextKey::READ_ERR_DLG_TITLE), MB_OK | MB_ICONWARNING,
                 dialog);
}

void EnableBySelection(HWND dialog, unsigned list, unsigned button) {
  ControlEnable(dialog, button, ListSelectionCount(dialog, list) > 0);
}

// A file that holds a list the dialog never showed (another program wrote it, or held it when it
// was read) is replaced only when the user says so; otherwise it stays as it is and the dialog
// shows its list.
bool MayReplaceTheFile(HWND dialog) {
  const ListFileNow now = RestoreListFileNow();
  if (now == ListFileNow::AsLastSeen) return true;
  const TextKey lead = now == ListFileNow::Changed ? TextKey::SAVE_ASK_CHANGED_LBL : TextKey::SAVE_ASK_UNREAD_LBL;
  const int answer =
      MessageBoxShow(Text(lead) + "\r\n" + RestoreListPath() + "\r\n\r\n" + Text(TextKey::SAVE_ASK_QUESTION),
                     Text(TextKey::SAVE_ASK_TITLE), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, dialog);
  if (answer == IDYES) return true;
  RestoreListLoad(dialog);
  return false;
}

// A save's one report. On the disk: the indicators say saved. Not: they keep showing unsaved
// changes, or the user would trust a list that is not there, and a box says where and why, as the
// light and the notice alone are easily missed and a minimise would then drop the edits.
void SaveReport(HWND dialog, const SystemOutcome& saved) {
  if (saved.done()) {
    IndicatorsShow(dialog, ListChange::Saved);
    return;
  }
  // The path is UTF-8 as the program's texts are: it shows as the file is named, whatever the code page.
  MessageBoxShow(Text(TextKey::SAVE_ERR_DLG_LBL) + "\r\n" + RestoreListPath() + "\r\n\r\n" +
                     SystemErrorText(saved.error()),
                 Text(TextKey::SAVE_ERR_DLG_TITLE), MB_OK | MB_ICONERROR, dialog);
}

void Save(HWND dialog) {
  if (MayReplaceTheFile(dialog)) SaveReport(dialog, RestoreListSave(dialog));
}

}  // namespace

void ConfiguratorOnInit(HWND dialog) {
  g_languageMenu.reset(MenuNewPopup());
  MenuAddItem(g_languageMenu.get(), "English", CMD_ENGLISH);
  MenuAddItem(g_languageMenu.get(), "Français", CMD_FRENCH);
  MenuAddItem(g_languageMenu.get(), "-", 0);
  MenuAddItem(g_languageMenu.get(), "About / A propos", CMD_ABOUT);
  SetLanguageCheckMarks();
  DialogPlaceLoad(dialog);
}

void ConfiguratorSetTooltips(HWND dialog) {
  ExplainPicture(dialog, IDC_LANG_IMAGE, TextKey::IDC_IMG_LNG);
  ExplainPicture(dialog, IDC_SCAN, TextKey::IDC_IMGBTN_PROC);
  ExplainPicture(dialog, IDC_ADD, TextKey::IDC_IMGBTN_SLCT);
  ExplainPicture(dialog, IDC_UPDATE, TextKey::IDC_IMGBTN_UPDT);
  ExplainPicture(dialog, IDC_REMOVE, TextKey::IDC_IMGBTN_ERAZ);
  IndicatorsShow(dialog, ListChange::Relabelled);
}

int32_t ConfiguratorOnSetCursor(HWND dialog, HWND over) {
  if (GetDlgCtrlID(over) != IDC_LANG_IMAGE) return 0;
  SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
  return 1;
}

void ConfiguratorSwitchLanguage(HWND dialog, bool french) {
  // A marker that cannot be written or removed (a folder, read-only, hidden, no storage folder)
  // leaves the texts as they were: said, or the user would take the menu for broken.
  if (!LanguageSwitch(french ? Language::French : Language::English)) {
    MessageBoxShow(Text(TextKey::LANG_ERR_DLG_LBL) + "\r\n" + LanguageMarkerPath(),
                   Text(TextKey::LANG_ERR_DLG_TITLE), MB_OK | MB_ICONWARNING, dialog);
  }
  SetLanguageCheckMarks();
  ControlSetText(dialog, IDC_FULL_CAPTION, Text(TextKey::IDC_LBL1));
  ControlSetText(dialog, IDC_UNSAVED, Text(TextKey::IDC_LBL_CHG));
  ControlSetText(dialog, IDC_RESTORE_CAPTION, Text(TextKey::IDC_LBL2));
  ConfiguratorSetTooltips(dialog);
}

int32_t ConfiguratorOnCommand(HWND dialog, unsigned id) {
  switch (id) {
    case IDC_LANG_IMAGE: MenuShowAtCursor(dialog, g_languageMenu.get(), TPM_RIGHTBUTTON); break;
    case IDC_SCAN: RunWithButtonDisabled(dialog, IDC_SCAN, [&] { Scan(dialog); }); break;
    case IDC_FULL_LIST: EnableBySelection(dialog, IDC_FULL_LIST, IDC_ADD); break;
    case IDC_ADD: AfterReading(dialog, AddSelected(dialog)); break;
    case IDC_RESTORE_LIST:
      EnableBySelection(dialog, IDC_RESTORE_LIST, IDC_UPDATE);
      EnableBySelection(dialog, IDC_RESTORE_LIST, IDC_REMOVE);
      break;
    case IDC_REMOVE: RemoveSelected(dialog); break;
    case IDC_UPDATE:
      RunWithButtonDisabled(dialog, IDC_UPDATE, [&] { AfterReading(dialog, UpdateSelected(dialog)); });
      break;
    case IDC_SAVE: Save(dialog); break;
    case CMD_ABOUT: ShellExecuteA(nullptr, "open", kAboutAddress, nullptr, nullptr, SW_SHOWNORMAL); break;
    default: break;
  }
  return 0;
}

void ConfiguratorOnSystemCommand(HWND dialog) { DialogPlaceSave(dialog); }

void ConfiguratorOnReturn(HWND dialog) {
  // Nothing of the full list stays picked from before the hand-over: its windows may be gone.
  ListUnselect(dialog, IDC_FULL_LIST, 0);
  ControlEnable(dialog, IDC_ADD, false);
  DialogPlaceBringInReach(dialog);
}

void ConfiguratorOnDestroy() { g_languageMenu.reset(); }
