#pragma once
// The program's thin layer over the dialog manager: one dialog from an in-memory template, its
// procedure and its modal run with one event handler. Controls, colours, fonts, lists, menus and
// tooltips have headers of their own beside this one.
#include <windows.h>

#include <string>

#include "dialogs/event_handler_win.h"

// Passed as x or y: centre the dialog on the primary monitor's work area.
constexpr int kCentred = static_cast<int>(0x80000000u);

HWND DialogCreate(const std::string& caption, int x, int y, int width, int height, DWORD style,
                  DWORD exStyle, HWND owner);
void DialogSetIcon(HWND dialog, const char* iconName);
// Moves the dialog to where kCentred puts it.
void DialogCentre(HWND dialog);
void DialogRun(HWND dialog, EventHandler handler);
// Brings the dialog back in front of windows its own operation showed or activated.
void DialogToFront(HWND dialog);
void DialogEnd(HWND dialog);
