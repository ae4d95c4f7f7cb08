#pragma once
// The dialog's controls: made by kind, found by ID, given text, pictures and the enabled state.
#include <windows.h>

#include <string>

enum class ControlKind { PushButton, Label, Image, ImageButton, ListBox };

// Passed in place of a control ID: the window handle itself is meant.
constexpr unsigned kSelf = 0x80000000u;

// The one way to a control: (dialog, ID) names the dialog's control, (any window, kSelf) that
// window; nullptr when there is none.
HWND ControlHandle(HWND window, unsigned id);

// Texts of controls are the program's own, UTF-8; list items stay in the system code page (lists_win).
// Style 0: the kind's usual style. An image kind takes a bitmap resource name instead of a text.
void ControlAdd(HWND dialog, ControlKind kind, unsigned id, const std::string& textOrResource, int x,
                int y, int width, int height, DWORD style, DWORD exStyle);
// Disabling the control that has the keyboard focus first moves the focus to the next control.
void ControlEnable(HWND window, unsigned id, bool enable);
void ControlSetText(HWND window, unsigned id, const std::string& text);
void ControlSetImage(HWND dialog, unsigned id, const char* bitmapName);
// The name a screen reader gives a control that shows a picture: its window text, which such a
// control never draws.
void ControlSetName(HWND window, unsigned id, const std::string& name);
