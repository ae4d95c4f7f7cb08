/*
 * Runs the configurator dialog: ConfiguratorHandler sorts window messages to helpers, and
 * OnCommand sorts control and menu commands by ID. WM_INITDIALOG builds the language menu before
 * the list, the saved position and the tray are dealt with, and WM_DESTROY takes the icon and that
 * menu away. Picks from the language menu come back as WM_COMMAND, so they share one switch with
 * the buttons. Whether the restore-list file exists decides both if the agent starts and if
 * minimising or closing hands over to it.
 */
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "app/state.h"
#include "restore/editing_win.h"
#include "storage/restore_list_win.h"
#include "storage/storage_win.h"
#include "text/text_win.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/ids.h"
#include "ui/layer/layer_win.h"
#include "ui/layer/lists_win.h"
#include "ui/layer/tooltip_win.h"
#include "ui/tray/tray_win.h"

namespace {

constexpr char kAboutAddress[] = ZEMBRIT_ABOUT_URL;  // a build setting (CMake cache)
// Used after Update as well as after Scan.
constexpr DWORD kScanPauseMs = 200;

HMENU g_languageMenu = nullptr;

bool FrenchInForce() { return FileExists(LanguageMarkerPath()); }

// The check mark shows the language the texts really use, also when the marker could not be
// written.
void CheckLanguage() {
  const bool french = FrenchInForce();
  // Positions 1 and 2 are the order in which OnInitDialog adds the items, so an item inserted
  // above them must shift these numbers.
  MenuSetState(g_languageMenu, 1, french ? 0 : MFS_CHECKED);
  MenuSetState(g_languageMenu, 2, french ? MFS_CHECKED : 0);
}

void SetTooltip(HWND dialog, unsigned id, const char* key) {
  TooltipSet(ControlHandle(dialog, id), Text(key));
}

void SetTooltips(HWND dialog) {
  SetTooltip(dialog, IDC_LANG_IMAGE, "IDC_IMG_LNG");
  SetTooltip(dialog, IDC_SCAN, "IDC_IMGBTN_PROC");
  SetTooltip(dialog, IDC_ADD, "IDC_IMGBTN_SLCT");
  SetTooltip(dialog, IDC_UPDATE, "IDC_IMGBTN_UPDT");
  SetTooltip(dialog, IDC_REMOVE, "IDC_IMGBTN_ERAZ");
  SetTooltip(dialog, IDC_LIGHT, FileExists(g_restoreListPath) ? "GREEN_LIGHT" : "RED_LIGHT");
}

void OnInitDialog(HWND dialog) {
  g_languageMenu = MenuNewPopup();
  MenuAddItem(g_languageMenu, "English", CMD_ENGLISH, 0);
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, the "a"
  // of "ais" would join \xe7.
  MenuAddItem(g_languageMenu, "Fran\xe7" "ais", CMD_FRENCH, 0);
  MenuAddItem(g_languageMenu, "-", 0, 0);
  MenuAddItem(g_languageMenu, "About / A propos", CMD_ABOUT, 0);
  CheckLanguage();
  g_screenDiffers = RestoreListLoad(dialog);
  TrayFillIconRecord(dialog);
  PositionLoad(dialog);
  if (FileExists(g_restoreListPath)) TrayStartAgent();
  TrayBuildMenu();
  SetTooltips(dialog);
}

int32_t OnSetCursor(HWND dialog, HWND over) {
  if (GetDlgCtrlID(over) != IDC_LANG_IMAGE) return 0;
  SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
  // A dialog procedure hands a message's result back through DWLP_MSGRESULT; without it and the
  // nonzero return, default handling would set the ordinary cursor again.
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1);
  return 1;
}

void ShowLanguageMenu(HWND dialog) {
  POINT cursor{};
  GetCursorPos(&cursor);
  // A popup menu whose owner is not in the foreground does not close when the user clicks
  // elsewhere.
  SetForegroundWindow(dialog);
  TrackPopupMenu(g_languageMenu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, dialog, nullptr);
}

void SwitchLanguage(HWND dialog, bool french) {
  if (french) {
    LanguageSelectFrench();
  } else {
    LanguageSelectEnglish();
  }
  // The marker is switched first, because this reads it back from disk; the captions, menu and
  // tooltips below are then set anew, since they hold text already looked up.
  CheckLanguage();
  ControlSetText(dialog, IDC_FULL_CAPTION, Text("IDC_LBL1"));
  ControlSetText(dialog, IDC_UNSAVED, Text("IDC_LBL_CHG"));
  ControlSetText(dialog, IDC_RESTORE_CAPTION, Text("IDC_LBL2"));
  ControlSetText(dialog, IDC_SAVE, Text("IDC_BTN_SAVE"));
  TrayBuildMenu();
  SetTooltips(dialog);
  TraySetNormalBalloon();
}

// The button stays greyed a moment so a quick double press cannot run the operation twice.
template <typename Operation>
void RunWithButtonDisabled(HWND dialog, unsigned button, Operation operation) {
  ControlEnable(dialog, button, false);
  operation(dialog);
  Sleep(kScanPauseMs);
  ControlEnable(dialog, button, true);
}

void EnableBySelection(HWND dialog, unsigned list, unsigned button) {
  ControlEnable(dialog, button, ListSelectionCount(dialog, list) > 0);
}

// The notification code is not passed in, so any notification from a list box recounts its
// selection, which gives the same answer however often it runs.
int32_t OnCommand(HWND dialog, unsigned id) {
  switch (id) {
    case IDC_LANG_IMAGE: ShowLanguageMenu(dialog); break;
    case IDC_SCAN: RunWithButtonDisabled(dialog, IDC_SCAN, Scan); break;
    case IDC_FULL_LIST: EnableBySelection(dialog, IDC_FULL_LIST, IDC_ADD); break;
    case IDC_ADD: AddSelected(dialog); break;
    case IDC_RESTORE_LIST:
      EnableBySelection(dialog, IDC_RESTORE_LIST, IDC_UPDATE);
      EnableBySelection(dialog, IDC_RESTORE_LIST, IDC_REMOVE);
      break;
    case IDC_REMOVE: RemoveSelected(dialog); break;
    case IDC_UPDATE: RunWithButtonDisabled(dialog, IDC_UPDATE, UpdateSelected); break;
    case IDC_SAVE: RestoreListSave(dialog); break;
    case CMD_CONFIG: return TrayShowConfigurator(dialog);
    case CMD_EXIT: TrayExitConfirmation(dialog); break;
    case CMD_ENGLISH: SwitchLanguage(dialog, false); break;
    case CMD_FRENCH: SwitchLanguage(dialog, true); break;
    case CMD_ABOUT: ShellExecuteA(nullptr, "open", kAboutAddress, nullptr, nullptr, SW_SHOWNORMAL); break;
    default: break;
  }
  return 0;
}

int32_t OnSysCommand(HWND dialog, WPARAM command) {
  PositionSave(dialog);
  // Windows uses the low four bits itself: dragging the title bar can send 0xF012, which masks to
  // 0xF010, SC_MOVE.
  const WPARAM kind = command & 0xFFF0;
  if ((kind == SC_MINIMIZE || kind == SC_CLOSE) && FileExists(g_restoreListPath)) {
    return TrayHandOver(dialog);
  }
  return 0;
}

void OnDestroy() {
  TrayRemoveIcon();
  if (g_languageMenu) {
    // A popup menu attached to no window is not freed with the dialog, so it is destroyed here.
    DestroyMenu(g_languageMenu);
    g_languageMenu = nullptr;
  }
}

}  // namespace

int32_t ConfiguratorHandler(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: OnInitDialog(dialog); return 0;
    case WM_SETCURSOR: return OnSetCursor(dialog, reinterpret_cast<HWND>(wParam));
    case kTrayMessage: TrayOnIconMessage(dialog, LOWORD(lParam)); return 0;
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    case WM_SYSCOMMAND: return OnSysCommand(dialog, wParam);
    case WM_DESTROY: OnDestroy(); return 0;
    default: break;
  }
  // This number is registered at run time, so it cannot be a case label.
  if (message == TaskbarCreatedMessage()) TrayOnTaskbarCreated();
  return 0;
}
