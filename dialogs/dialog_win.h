#pragma once
// The program's thin layer over the dialog manager: one dialog from an in-memory template,
// controls by kind, window records owning their brushes, bitmaps, icons; one event handler.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

// The face of the dialog's own font and of the fonts the program makes.
constexpr char kDialogFontFace[] = "MS Sans Serif";

// Colours of ControlSetColour: the system colour of the control's class.
constexpr long kSystemColour = -1;

// Passed in place of a control ID: the window handle itself is the target.
constexpr unsigned kSelf = 0x80000000u;
// Passed as x or y: centre the dialog on the primary monitor's work area.
constexpr int kCentred = static_cast<int>(0x80000000u);

enum class ControlKind { PushButton, Label, Image, ImageButton, ListBox };

// Non-zero result: handled, no default processing.
using EventHandler = int32_t (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// WM_SYSCOMMAND's wParam without the four low bits the system uses internally.
inline WPARAM SystemCommandKind(WPARAM command) { return command & 0xFFF0; }

// (dialog, ID) names a control; (any window, kSelf) names that window.
HWND Target(HWND window, unsigned id);

HWND DialogCreate(const std::string& caption, int x, int y, int width, int height, DWORD style,
                  DWORD exStyle, HWND owner);
void DialogSetIcon(HWND dialog, const char* iconName);
// Moves the dialog to where kCentred puts it.
void DialogCentre(HWND dialog);
void DialogRun(HWND dialog, EventHandler handler);
void DialogEnd(HWND dialog);

void ControlAdd(HWND dialog, ControlKind kind, unsigned id, const std::string& textOrResource, int x,
                int y, int width, int height, DWORD style, DWORD exStyle);
HWND ControlHandle(HWND dialog, unsigned id);
// Disabling the control that has the keyboard focus first moves the focus to the next control.
void ControlEnable(HWND window, unsigned id, bool enable);
void ControlSetText(HWND window, unsigned id, const std::string& text);
void ControlSetImage(HWND dialog, unsigned id, const char* bitmapName);
// Colours are COLORREF values, or kSystemColour.
void ControlSetColour(HWND dialog, unsigned id, long textColour, long backColour);
// Dialog before the modal run: only records the initial show state. Otherwise ShowWindow + redraw.
void ShowState(HWND window, unsigned id, int showCommand);

// A font is shared by its maker and the controls that show it, and goes with the last of them.
struct Font;
using FontShare = std::shared_ptr<Font>;
enum FontStyle : unsigned { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };
FontShare FontNew(const char* face, int points, unsigned styleBits, int charSet, int pitchAndFamily,
                  int angle);
void ControlSetFont(HWND dialog, unsigned id, const FontShare& font);
// The maker lets go of its share; a control still showing the font keeps it until it goes.
void FontEnd(FontShare& font);

// What the layer currently holds, for leak checks: window records, and the GDI objects
// (brushes, bitmaps, icons, fonts) it owns.
struct LayerCounts {
  int records = 0;
  int brushes = 0;
  int bitmaps = 0;
  int icons = 0;
  int fonts = 0;
};
LayerCounts LayerHoldings();
