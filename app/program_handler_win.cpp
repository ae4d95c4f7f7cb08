/*
 * Splits the dialog's messages between the configurator and the tray agent, which share one
 * window. Start-up, language changes and destruction concern both, so small helpers call the two
 * in a fixed order. Commands go by their id, and those not listed here fall to the configurator.
 */
#include "app/program_handler_win.h"

#include "ui/configurator/actions_win.h"
#include "ui/configurator/ids.h"
#include "ui/tray/tray_win.h"

namespace {

void OnInitDialog(HWND dialog) {
  ConfiguratorOnInit(dialog);
  TrayOnInit(dialog);
  ConfiguratorSetTooltips(dialog);
}

void OnLanguage(HWND dialog, bool french) {
  // The configurator switches first: the tray call is given no language and merely follows.
  ConfiguratorSwitchLanguage(dialog, french);
  TrayFollowLanguage();
}

int32_t OnCommand(HWND dialog, unsigned id) {
  switch (id) {
    case CMD_RESTORE: TrayRestoreFromMenu(dialog); return 0;
    case CMD_CONFIG: ConfiguratorOnReturn(dialog); return TrayShowConfigurator(dialog);
    case CMD_EXIT: TrayExitConfirmation(dialog); return 0;
    case CMD_ENGLISH: OnLanguage(dialog, false); return 0;
    case CMD_FRENCH: OnLanguage(dialog, true); return 0;
    default: return ConfiguratorOnCommand(dialog, id);
  }
}

int32_t OnSystemCommand(HWND dialog, WPARAM command) {
  ConfiguratorOnSystemCommand(dialog);
  // Both sides see the system command, but only the tray's answer decides whether default
  // processing runs.
  return TrayOnSystemCommand(dialog, command);
}

void OnDestroy(HWND dialog) {
  TrayRemoveIcon(dialog);
  ConfiguratorOnDestroy();
}

}  // namespace

int32_t ProgramHandler(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: OnInitDialog(dialog); return 0;
    case WM_SETCURSOR: return ConfiguratorOnSetCursor(dialog, reinterpret_cast<HWND>(wParam));
    case kTrayMessage: TrayOnIconMessage(dialog, LOWORD(lParam)); return 0;
    // The low word is the command id; the notification code in the high word is dropped.
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    case WM_SYSCOMMAND: return OnSystemCommand(dialog, wParam);
    case WM_DESTROY: OnDestroy(dialog); return 0;
    default: break;
  }
  // This message number is obtained at run time, so it cannot be a case label above.
  if (message == TaskbarCreatedMessage()) TrayOnTaskbarCreated(dialog);
  return 0;
}
