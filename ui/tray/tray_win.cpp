#include "ui/tray/tray_win.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "restore/pass_win.h"
#include "restore/report.h"
#include "storage/restore_list_win.h"
#include "text/text_win.h"
#include "ui/configurator/ids.h"
#include "ui/layer/layer_win.h"
#include "ui/layer/lists_win.h"

#ifndef _WIN64
static_assert(sizeof(NOTIFYICONDATAA) == 508, "icon record must carry the balloon fields");
#endif

int g_screenDiffers = 0;

namespace {

constexpr DWORD kBalloonInfo = NIIF_INFO | NIIF_NOSOUND;    // 0x11
constexpr DWORD kBalloonError = NIIF_ERROR | NIIF_NOSOUND;  // 0x13
constexpr size_t kBalloonChars = 254;

NOTIFYICONDATAA g_icon;
HMENU g_trayMenu = nullptr;
// True from the moment the agent takes over until the configurator comes back.
bool g_agentMode = false;

void CopyText(char* field, size_t fieldSize, const std::string& text, size_t maxChars) {
  const size_t n = std::min({text.size(), maxChars, fieldSize - 1});
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

void SetBalloon(const std::string& text, DWORD flags) {
  CopyText(g_icon.szInfo, sizeof(g_icon.szInfo), text, kBalloonChars);
  g_icon.dwInfoFlags = flags;
}

void ActivationBeeps() {
  Beep(750, 50);
  Beep(550, 50);
}

void ReportBeeps() {
  Beep(550, 50);
  Beep(750, 50);
}

void ShowMenuAtCursor(HWND dialog, HMENU menu, UINT flags) {
  POINT cursor{};
  GetCursorPos(&cursor);
  SetForegroundWindow(dialog);
  TrackPopupMenu(menu, flags, cursor.x, cursor.y, 0, dialog, nullptr);
}

void ReportBalloon(HWND dialog) {
  const RestoreReport report = ParseReport(RestorePass(dialog));
  SetBalloon(ReportBalloonText(report, [](const char* key) { return Text(key); }), kBalloonInfo);
  ReportBeeps();
  Shell_NotifyIconA(NIM_MODIFY, &g_icon);
  TraySetNormalBalloon();
}

void LeftClick(HWND dialog) {
  g_screenDiffers = RestoreListLoad(dialog);
  if (g_screenDiffers == 0) {
    ReportBalloon(dialog);
    return;
  }
  SetBalloon(Text("BALOON_NOC"), kBalloonError);
  Shell_NotifyIconA(NIM_MODIFY, &g_icon);
  TraySetNormalBalloon();
}

// True while the exit confirmation is open: the icon keeps answering during its modal loop, and a
// second box nested in the first would let one answer end the program under the other.
bool g_exitAsked = false;

constexpr char kDialogClass[] = "#32770";

BOOL CALLBACK NoteExitBox(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<HWND*>(param);
  char className[sizeof(kDialogClass) + 1] = {};
  GetClassNameA(window, className, sizeof(className));
  if (window == *found || !IsWindowVisible(window) || std::strcmp(className, kDialogClass) != 0) return TRUE;
  *found = window;
  return FALSE;
}

// The open exit confirmation: the only other visible dialog-class window of this thread while it is
// asked (the program shows no other message box), found whatever language its caption is in.
HWND ExitBox(HWND dialog) {
  HWND found = dialog;
  EnumThreadWindows(GetCurrentThreadId(), NoteExitBox, reinterpret_cast<LPARAM>(&found));
  return found == dialog ? nullptr : found;
}

}  // namespace

void TrayFillIconRecord(HWND dialog) {
  const HINSTANCE module = GetModuleHandleA(nullptr);
  g_icon = NOTIFYICONDATAA{};
  g_icon.cbSize = sizeof(NOTIFYICONDATAA);
  g_icon.hWnd = dialog;
  g_icon.uID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(module));
  g_icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
  g_icon.uCallbackMessage = kTrayMessage;
  g_icon.hIcon = LoadIconA(module, "AICO");
  CopyText(g_icon.szTip, sizeof(g_icon.szTip), "zembrit", 127);
  g_icon.uTimeout = 10000;
  CopyText(g_icon.szInfoTitle, sizeof(g_icon.szInfoTitle), "zembrit", 62);
  TraySetNormalBalloon();
}

void TraySetNormalBalloon() { SetBalloon(Text("BALOON_NORMAL"), kBalloonInfo); }

void TrayBuildMenu() {
  if (g_trayMenu) DestroyMenu(g_trayMenu);
  g_trayMenu = MenuNewPopup();
  MenuAddItem(g_trayMenu, Text("MENU_CONFIG"), CMD_CONFIG, 0);
  MenuAddItem(g_trayMenu, "-", 0, 0);
  MenuAddItem(g_trayMenu, Text("MENU_EXIT"), CMD_EXIT, 0);
}

void TrayStartAgent() {
  g_agentMode = true;
  Shell_NotifyIconA(NIM_ADD, &g_icon);
  ActivationBeeps();
}

int32_t TrayHandOver(HWND dialog) {
  // Looked up before the reload, so it counts the list as the user left it.
  TraySetNormalBalloon();
  ShowWindow(dialog, SW_HIDE);
  g_screenDiffers = RestoreListLoad(dialog);
  TrayStartAgent();
  return 1;
}

void TrayOnIconMessage(HWND dialog, UINT event) {
  switch (event) {
    case WM_RBUTTONUP:
      ShowMenuAtCursor(dialog, g_trayMenu, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN);
      break;
    case WM_LBUTTONUP:
      LeftClick(dialog);
      break;
    case NIN_BALLOONUSERCLICK:
      // The user saw the screen warning and asks for the restore all the same.
      if (g_screenDiffers != 0) ReportBalloon(dialog);
      break;
    default:
      break;
  }
}

int32_t TrayShowConfigurator(HWND dialog) {
  g_agentMode = false;
  Shell_NotifyIconA(NIM_DELETE, &g_icon);
  ListUnselect(dialog, IDC_FULL_LIST, 0);
  ControlEnable(dialog, IDC_ADD, false);
  ShowWindow(dialog, SW_RESTORE);
  return 1;
}

void TrayExitConfirmation(HWND dialog) {
  if (g_exitAsked) {
    const HWND box = ExitBox(dialog);
    if (box) SetForegroundWindow(box);
    return;
  }
  g_exitAsked = true;
  const int answer = MessageBoxShow(Text("EXIT_DLG_LBL"), Text("EXIT_DLG_TITLE"), MB_YESNO | MB_ICONWARNING);
  g_exitAsked = false;
  if (answer == IDYES) DialogEnd(dialog);
}

void TrayRemoveIcon() {
  g_agentMode = false;
  Shell_NotifyIconA(NIM_DELETE, &g_icon);
  if (g_trayMenu) {
    DestroyMenu(g_trayMenu);
    g_trayMenu = nullptr;
  }
}

UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}

void TrayOnTaskbarCreated() {
  if (!g_agentMode) return;
  // A restarted shell is no news for the user: the icon comes back with its tip and its messages,
  // without the balloon the record carries for the agent's start.
  NOTIFYICONDATAA quiet = g_icon;
  quiet.uFlags &= ~NIF_INFO;
  quiet.szInfo[0] = '\0';
  Shell_NotifyIconA(NIM_ADD, &quiet);
}
