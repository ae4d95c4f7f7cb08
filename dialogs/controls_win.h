#pragma once
// The dialog's controls: made by kind, found by ID, given text, pictures, the enabled state, shown
// or hidden.
#include <windows.h>

#include <string>

enum class ControlKind { PushButton, Label, Image, ImageButton, ListBox };

// Passed in place of a control ID: the window handle itself is meant.
constexpr unsigned kSelf = 0x80000000u;

// The one way to a control: (dialog, ID) names the dialog's control, (any window, kSelf) that
// window; nullptr when there is none.
HWND ControlHandle(HWND window, unsigned id);

// Where a control goes, in pixels of the dialog's client area.
struct ControlPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A control as ControlAdd makes it.
struct ControlLayout {
  ControlKind kind = ControlKind::Label;
  unsigned id = 0;
  // The program's own text, UTF-8 (list items stay in the system code page, lists_win); for an
  // image kind, the name of its bitmap resource.
  std::string textOrResource;
  ControlPlace place;
  // 0: the kind's usual style, and for a list box its sunken edge.
  DWORD style = 0;
  DWORD exStyle = 0;
};

void ControlAdd(HWND dialog, const ControlLayout& layout);
// Disabling the control that has the keyboard focus first moves the focus to the next control.
void ControlEnable(HWND window, unsigned id, bool enable);
// Shows or hides a control of the dialog, or (id kSelf) the dialog itself, and redraws it. Before
// its modal run the dialog only records whether its run shows it.
void ControlShow(HWND window, unsigned id, int showCommand);
void ControlSetText(HWND window, unsigned id, const std::string& text);
void ControlSetImage(HWND dialog, unsigned id, const char* bitmapName);
// The name a screen reader gives a control that shows a picture: its window text, which such a
// control never draws.
void ControlSetName(HWND window, unsigned id, const std::string& name);
