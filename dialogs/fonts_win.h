#pragma once
// Fonts shared by their maker and the controls that show them, and what the layer holds in all.
#include <windows.h>

#include <memory>

// A font is shared by its maker and the controls that show it, and goes with the last of them.
struct Font;
using FontShare = std::shared_ptr<Font>;
enum FontStyle : unsigned { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };
// Points 0: the dialog's 8 points.
FontShare FontNew(const char* face, int points, unsigned styleBits);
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
