#include "ui/tray/tray_win.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>
#include <string_view>

#include "dialogs/controls_win.h"
#include "dialogs/dialog_win.h"
#include "dialogs/menus_win.h"
#include "dialogs/message_box_win.h"
#include "restore/pass_win.h"
#include "restore/report.h"
#include "storage/restore_list_file_win.h"
#include "text/strings.h"
#include "ui/configurator/ids.h"
#include "ui/configurator/restore_list_box_win.h"
#include "ui/texts_win.h"
#include "win32/holders_win.h"
#include "win32/sounds_win.h"
#include "win32/wide_win.h"

static_assert(sizeof(NOTIFYICONDATAW) >= NOTIFYICONDATAW_V2_SIZE, "icon record must carry the balloon fields");

namespace {

constexpr DWORD kBalloonInfo = NIIF_INFO | NIIF_NOSOUND;
constexpr DWORD kBalloonError = NIIF_ERROR | NIIF_NOSOUND;
constexpr DWORD kBalloonWarning = NIIF_WARNING | NIIF_NOSOUND;
constexpr size_t kBalloonChars = 254;
constexpr size_t kTipChars = 127;
constexpr size_t kBalloonTitleChars = 62;
constexpr UINT kBalloonTimeoutMs = 10000;
constexpr wchar_t kIconName[] = L"zembrit";

MenuHolder g_trayMenu;
// The last look at the list: a click on the screen warning restores only while it found a list
// saved for another virtual-screen size.
ListRead g_lastRead = ListRead::ThisScreen;
// True from the moment the agent takes over until the configurator comes back.
bool g_agentMode = false;
// True while a click restores: the pass's waits on other programs' windows let the icon's messages
// in, and a menu opened there would hold the pass up for as long as it stays open.
bool g_restoring = false;

// The last read's one writer: every load of the list is also the screen check.
ListRead ReloadList(HWND dialog) {
  g_lastRead = RestoreListLoad(dialog);
  return g_lastRead;
}

// The record's texts are UTF-16: the wording is the program's own, in UTF-8, and a program name
// in it was made UTF-8 from the system code page, so every letter shows as it reads.
void CopyText(wchar_t* field, size_t fieldSize, std::wstring_view text, size_t maxChars) {
  const size_t n = std::min({text.size(), maxChars, fieldSize - 1});
  std::wmemcpy(field, text.data(), n);
  field[n] = L'\0';
}

// The program's one icon, as the shell tells it from others of the dialog's.
UINT IconId() { return static_cast<UINT>(reinterpret_cast<UINT_PTR>(GetModuleHandleA(nullptr))); }

// The icon as the shell keeps it: the dialog its clicks go to, its picture and its tip.
NOTIFYICONDATAW IconRecord(HWND dialog) {
  const HINSTANCE module = GetModuleHandleA(nullptr);
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof(NOTIFYICONDATAW);
  icon.hWnd = dialog;
  icon.uID = IconId();
  icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  icon.uCallbackMessage = kTrayMessage;
  icon.hIcon = LoadIconA(module, "AICO");
  CopyText(icon.szTip, std::size(icon.szTip), kIconName, kTipChars);
  return icon;
}

// The icon with a balloon, for one call. A long report shows the programs that fit whole: a cut
// name could pass for another program.
NOTIFYICONDATAW BalloonRecord(HWND dialog, const std::string& text, DWORD flags) {
  NOTIFYICONDATAW icon = IconRecord(dialog);
  icon.uFlags |= NIF_INFO;
  icon.uTimeout = kBalloonTimeoutMs;
  CopyText(icon.szInfoTitle, std::size(icon.szInfoTitle), kIconName, kBalloonTitleChars);
  const std::wstring wide = WidenUtf8(text);
  CopyText(icon.szInfo, std::size(icon.szInfo), WholeLinesWithin(std::wstring_view(wide), kBalloonChars),
           kBalloonChars);
  icon.dwInfoFlags = flags;
  return icon;
}

void ShowBalloon(HWND dialog, const std::string& text, DWORD flags) {
  NOTIFYICONDATAW icon = BalloonRecord(dialog, text, flags);
  Shell_NotifyIconW(NIM_MODIFY, &icon);
}

// The agent's own balloon after a look at the list: what a click will restore, or that the list
// could not be read.
NOTIFYICONDATAW AgentBalloonRecord(HWND dialog, ListRead read) {
  if (read == ListRead::Unreadable) return BalloonRecord(dialog, Text(TextKey::BALOON_UNREAD), kBalloonWarning);
  return BalloonRecord(dialog, Text(TextKey::BALOON_NORMAL), kBalloonInfo);
}

// From the reload that starts a click to its balloon.
class Restoring {
 public:
  Restoring() { g_restoring = true; }
  ~Restoring() { g_restoring = false; }
  Restoring(const Restoring&) = delete;
  Restoring& operator=(const Restoring&) = delete;
};

void ReportBalloon(HWND dialog) {
  RestoreReport report = RestorePass(RestoreListEntries(dialog));
  report.failedList = Utf8FromAnsi(report.failedList);
  const std::string text = ReportBalloonText(report, Text);
  BeepsRising();
  ShowBalloon(dialog, text, kBalloonInfo);
}

// A click acts only on a list it read: one it could not read restores nothing and says so.
void LeftClick(HWND dialog) {
  const ListRead read = ReloadList(dialog);
  switch (read) {
    case ListRead::ThisScreen: ReportBalloon(dialog); break;
    case ListRead::OtherScreen: ShowBalloon(dialog, Text(TextKey::BALOON_NOC), kBalloonError); break;
    case ListRead::Unreadable: {
      NOTIFYICONDATAW icon = AgentBalloonRecord(dialog, read);
      Shell_NotifyIconW(NIM_MODIFY, &icon);
      break;
    }
  }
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

// Restore comes first: a keyboard reaches the icon only as a right click (below), so the menu is
// its one way to what a left click does.
void BuildMenu() {
  g_trayMenu.reset(MenuNewPopup());
  MenuAddItem(g_trayMenu.get(), Text(TextKey::MENU_RESTORE), CMD_RESTORE);
  MenuAddItem(g_trayMenu.get(), Text(TextKey::MENU_CONFIG), CMD_CONFIG);
  MenuAddItem(g_trayMenu.get(), "-", 0);
  MenuAddItem(g_trayMenu.get(), Text(TextKey::MENU_EXIT), CMD_EXIT);
}

// The icon comes with the agent's balloon, looked up after the list's last reload, so that it
// counts the entries a click will restore, or says that the list could not be read.
void StartAgent(HWND dialog, ListRead read) {
  g_agentMode = true;
  NOTIFYICONDATAW icon = AgentBalloonRecord(dialog, read);
  Shell_NotifyIconW(NIM_ADD, &icon);
  BeepsFalling();
}

void RemoveIcon(HWND dialog) {
  NOTIFYICONDATAW icon = IconRecord(dialog);
  Shell_NotifyIconW(NIM_DELETE, &icon);
}

int32_t HandOver(HWND dialog) {
  ShowWindow(dialog, SW_HIDE);
  StartAgent(dialog, ReloadList(dialog));
  return 1;
}

}  // namespace

void TrayOnInit(HWND dialog) {
  const ListRead read = ReloadList(dialog);
  // The program starts as the agent, its dialog never shown, when it has a saved list to restore,
  // or one it could not read and tries again at the next click. With nothing to restore the user
  // gets the configurator, not an agent that restores nothing.
  const bool agent = read == ListRead::Unreadable || (RestoreListFileExists() && RestoreListCount() > 0);
  ControlShow(dialog, kSelf, agent ? SW_HIDE : SW_SHOW);
  if (agent) StartAgent(dialog, read);
  BuildMenu();
}

void TrayFollowLanguage() { BuildMenu(); }

int32_t TrayOnSystemCommand(HWND dialog, WPARAM command) {
  const WPARAM kind = SystemCommandKind(command);
  if ((kind == SC_MINIMIZE || kind == SC_CLOSE) && RestoreListFileExists()) {
    return HandOver(dialog);
  }
  return 0;
}

// An icon that sets no version, as this one, hears a keyboard as a right click: Enter or Space on
// the icon selected with the keyboard (Windows key + B, arrows), the menu key and Shift+F10 all
// come as WM_RBUTTONDOWN then WM_RBUTTONUP; NIN_KEYSELECT, NIN_SELECT and WM_CONTEXTMENU come
// only to icons that ask for a later version.
void TrayOnIconMessage(HWND dialog, UINT event) {
  if (g_restoring) {
    // Comes once the click's restore is done, from the message loop, which a pass never enters.
    PostMessageA(dialog, kTrayMessage, IconId(), event);
    return;
  }
  switch (event) {
    case WM_RBUTTONUP:
      MenuShowAtCursor(dialog, g_trayMenu.get(), TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN);
      break;
    case WM_LBUTTONUP: {
      const Restoring restoring;
      LeftClick(dialog);
      break;
    }
    case NIN_BALLOONUSERCLICK:
      // The user saw the screen warning and asks for the restore all the same.
      if (g_lastRead == ListRead::OtherScreen) {
        const Restoring restoring;
        ReportBalloon(dialog);
      }
      break;
    default:
      break;
  }
}

void TrayRestoreFromMenu(HWND dialog) { TrayOnIconMessage(dialog, WM_LBUTTONUP); }

int32_t TrayShowConfigurator(HWND dialog) {
  // The agent has no edits of its own: the dialog shows the file as it is now, which the user may
  // have changed in an editor since the last click.
  if (g_agentMode) ReloadList(dialog);
  g_agentMode = false;
  RemoveIcon(dialog);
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
  const int answer =
      MessageBoxShow(Text(TextKey::EXIT_DLG_LBL), Text(TextKey::EXIT_DLG_TITLE), MB_YESNO | MB_ICONWARNING);
  g_exitAsked = false;
  if (answer == IDYES) DialogEnd(dialog);
}

void TrayRemoveIcon(HWND dialog) {
  g_agentMode = false;
  RemoveIcon(dialog);
  g_trayMenu.reset();
}

// Registered as the program starts, not on first use: a function's own static brings the
// runtime's thread-safe guard, and its locking library, into the program.
const UINT g_taskbarCreatedMessage = RegisterWindowMessageA("TaskbarCreated");

UINT TaskbarCreatedMessage() {
  return g_taskbarCreatedMessage;
}

void TrayOnTaskbarCreated(HWND dialog) {
  if (!g_agentMode) return;
  // A restarted shell is no news for the user: the icon comes back with its tip and its messages,
  // without the agent's balloon.
  NOTIFYICONDATAW quiet = IconRecord(dialog);
  Shell_NotifyIconW(NIM_ADD, &quiet);
}
