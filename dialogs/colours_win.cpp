/*
 * Keeps text and background colours in a control's record and hands them to the system when it is
 * about to paint that control. ControlSetColour stores the colours and the background brush; it
 * repaints nothing, so they show at the next paint. DialogProcedure passes the WM_CTLCOLOR*
 * messages to ColourAnswer, which finds the same record by window handle.
 */
#include "dialogs/colours_win.h"

#include <utility>

#include "dialogs/controls_win.h"
#include "dialogs/records_win.h"
#include "win32/holders_win.h"

namespace {

// Drops the top byte, which in a COLORREF is a flag and not colour: 0x02FF8000 is kept as
// 0xFF8000.
constexpr long kColourBits = 0xFFFFFF;

COLORREF SysColourFor(UINT message, bool text, int* index) {
  int c = 0;
  if (text) {
    c = message == WM_CTLCOLORBTN ? COLOR_BTNTEXT
        : message == WM_CTLCOLORMSGBOX ? COLOR_MENUTEXT
                                       : COLOR_WINDOWTEXT;
  } else {
    switch (message) {
      case WM_CTLCOLORLISTBOX:
      case WM_CTLCOLOREDIT: c = COLOR_WINDOW; break;
      case WM_CTLCOLORSCROLLBAR: c = COLOR_SCROLLBAR; break;
      case WM_CTLCOLORMSGBOX: c = COLOR_MENU; break;
      default: c = COLOR_BTNFACE; break;  // static, button, dialog
    }
  }
  // The index serves to fetch the matching system brush; a caller that wants only the text colour
  // passes nullptr.
  if (index != nullptr) *index = c;
  return GetSysColor(c);
}

}  // namespace

void ControlSetColour(HWND dialog, unsigned id, long textColour, long backColour) {
  Record* record = FindRecord(ControlHandle(dialog, id));
  if (record == nullptr) return;
  textColour = textColour < 0 ? kSystemColour : (textColour & kColourBits);
  backColour = backColour < 0 ? kSystemColour : (backColour & kColourBits);
  BrushHolder brush;
  if (backColour != kSystemColour) {
    brush.reset(CreateSolidBrush(static_cast<COLORREF>(backColour)));
    // Keeps the rule ColourAnswer relies on: a background other than kSystemColour has a valid
    // brush beside it.
    if (!brush.valid()) backColour = kSystemColour;
  }
  record->coloursSet = true;
  record->textColour = textColour;
  record->backColour = backColour;
  record->brush = std::move(brush);
}

INT_PTR ColourAnswer(UINT message, WPARAM wParam, LPARAM lParam) {
  const Record* record = FindRecord(reinterpret_cast<HWND>(lParam));
  if (record == nullptr || !record->coloursSet) return FALSE;
  auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, record->textColour == kSystemColour
                       ? SysColourFor(message, true, nullptr)
                       : static_cast<COLORREF>(record->textColour));
  if (record->backColour != kSystemColour) {
    SetBkColor(dc, static_cast<COLORREF>(record->backColour));
    // The record still owns this brush, as the system does not delete what it is answered.
    return reinterpret_cast<INT_PTR>(record->brush.get());
  }
  int index = 0;
  SetBkColor(dc, SysColourFor(message, false, &index));
  // A brush shared by the whole system, which must not be deleted.
  return reinterpret_cast<INT_PTR>(GetSysColorBrush(index));
}
