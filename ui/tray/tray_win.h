#pragma once
// The agent: the notification-area icon, its balloons and menu, and the hand-over between modes.
#include <windows.h>

#include <cstdint>

// What the icon sends the dialog when the user clicks it or its balloon.
constexpr unsigned kTrayMessage = 0x5F5;

// The tray's rows of the program's event handler.
// WM_INITDIALOG: loads the list with the screen check, starts as the agent when a list is saved,
// builds the tray menu.
void TrayOnInit(HWND dialog);
// The language changed: the menu follows (every balloon takes the texts in force when it shows).
void TrayFollowLanguage();
// Minimise or close hand over to the agent while a restore-list file exists. The handler returns
// the result.
int32_t TrayOnSystemCommand(HWND dialog, WPARAM command);
void TrayOnIconMessage(HWND dialog, UINT event);
// The menu's Restore: what a left click on the icon does.
void TrayRestoreFromMenu(HWND dialog);
int32_t TrayShowConfigurator(HWND dialog);
// Asks before ending; while the box is open, a further call brings that box to the front.
void TrayExitConfirmation(HWND dialog);
// WM_DESTROY: the icon and the menu go.
void TrayRemoveIcon(HWND dialog);
// The shell's taskbar came back (explorer restarted): a resident agent must put its icon back.
UINT TaskbarCreatedMessage();
void TrayOnTaskbarCreated(HWND dialog);

