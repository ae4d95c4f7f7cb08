#pragma once
// The agent: the notification-area icon, its balloons and menu, and the hand-over between modes.
#include <windows.h>

#include <cstdint>

// Last screen check: -1 when the saved virtual-screen size differs from the current one.
extern int g_screenDiffers;

void TrayFillIconRecord(HWND dialog);
void TrayBuildMenu();
// Adds the icon with the normal balloon and sounds the falling beep pair.
void TrayStartAgent();
void TraySetNormalBalloon();
// Minimise or close while a restore-list file exists; the handler returns the result.
int32_t TrayHandOver(HWND dialog);
void TrayOnIconMessage(HWND dialog, UINT event);
int32_t TrayShowConfigurator(HWND dialog);
// Asks before ending; while the box is open, a further call brings that box to the front.
void TrayExitConfirmation(HWND dialog);
void TrayRemoveIcon();
// The shell's taskbar came back (explorer restarted): a resident agent must put its icon back.
UINT TaskbarCreatedMessage();
void TrayOnTaskbarCreated();
