#pragma once
// What the layer keeps for each window it made: the dialog's run, the control's kind of image,
// and the brushes, bitmaps, icons and font shares that go with the window.
#include <windows.h>

#include <map>
#include <memory>

#include "dialogs/event_handler_win.h"
#include "win32/holders_win.h"

struct Font;

struct Record {
  HWND window = nullptr;
  HWND dialog = nullptr;  // the control's dialog; the dialog's own record holds itself
  bool isDialog = false;
  // The message that gives the control its picture; 0 for a control that shows none.
  UINT setImageMessage = 0;
  // Dialog only.
  int initialShow = SW_SHOW;
  bool shown = false;
  EventHandler handler = nullptr;
  HFONT dialogFont = nullptr;
  IconHolder bigIcon;
  IconHolder smallIcon;
  // Colours, read only once coloursSet.
  bool coloursSet = false;
  long textColour = 0;
  long backColour = 0;
  BrushHolder brush;
  // Fonts given through ControlSetFont.
  std::shared_ptr<Font> font;
  HFONT previousFont = nullptr;
  BitmapHolder image;
};

// The module whose resources the layer loads and whose windows it makes.
HINSTANCE Instance();

// A fresh record for a window the layer has just created (a reused handle gets a clean one).
Record& NewRecord(HWND window, HWND dialog);
Record* FindRecord(HWND window);
Record* FindDialogRecord(HWND window);
// The dialog's records and its controls' go, and with them what they hold.
void RemoveRecords(HWND dialog);
const std::map<HWND, Record>& Records();
