// Every label's and button's text fits its control, measured in the control's own font, in both
// languages and for the counts the Save caption spells out.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editing_fixture.h"
#include "ui/configurator/actions_win.h"
#include "ui/configurator/restore_list_box_win.h"

namespace {

// One control's text against the space it has, in pixels. The two face names tell whether the font
// the control asks for is the one the system really used.
struct Measure {
  int id = 0;
  std::string text;
  std::string faceAsked, faceGot;
  int width = 0, height = 0;          // what the text needs
  int roomWidth = 0, roomHeight = 0;  // what the control gives it
  bool fits() const { return width <= roomWidth && height <= roomHeight; }
};

std::string ClassOf(HWND control) {
  char name[32] = {};
  GetClassNameA(control, name, sizeof name);
  return name;
}

// Decides what is worth measuring: labels that show text and buttons without an image. Windows of
// other classes, such as list boxes, are passed over.
bool ShowsText(HWND control) {
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  const std::string kind = ClassOf(control);
  if (lstrcmpiA(kind.c_str(), "Static") == 0) {
    // The type is a number in the low bits, not a set of flags, so it is masked out and compared
    // whole. SS_LEFT is 0, which no bit test could find.
    const LONG type = style & SS_TYPEMASK;
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP;
  }
  if (lstrcmpiA(kind.c_str(), "Button") == 0) return (style & (BS_BITMAP | BS_ICON)) == 0;
  return false;
}

// Returning TRUE keeps the enumeration going; FALSE would end it at this control.
BOOL CALLBACK CollectTextControl(HWND control, LPARAM found) {
  if (ShowsText(control)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(control);
  return TRUE;
}

// A label wraps its text at word breaks within its width and shows the lines its height holds; a
// push button shows one line inside its raised edge.
Measure MeasureText(HWND control) {
  Measure m;
  m.id = GetDlgCtrlID(control);
  char text[512] = {};
  GetWindowTextA(control, text, sizeof text);
  m.text = text;
  const HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  LOGFONTA asked{};
  GetObjectA(font, sizeof asked, &asked);
  m.faceAsked = asked.lfFaceName;
  RECT client{};
  GetClientRect(control, &client);
  const HDC dc = GetDC(control);
  // A fresh device context holds the system font, so the control's own must be selected before
  // anything is measured.
  const HGDIOBJ previous = SelectObject(dc, font);
  char got[LF_FACESIZE] = {};
  // Gives the face the font mapper settled on, which differs from the one asked for when that font
  // is not installed.
  GetTextFaceA(dc, sizeof got, got);
  m.faceGot = got;
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  if (lstrcmpiA(ClassOf(control).c_str(), "Button") == 0) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    m.width = size.cx;
    m.height = size.cy;
    // The edge is taken off both sides: with an edge of 2 pixels, a button 100 wide leaves 96 for
    // its text.
    const int edgeX = 2 * GetSystemMetrics(SM_CXEDGE), edgeY = 2 * GetSystemMetrics(SM_CYEDGE);
    m.roomWidth = client.right - edgeX;
    m.roomHeight = client.bottom - edgeY;
  } else {
    // Nothing is drawn; the needed size comes back in the rectangle. With word breaks the height
    // grows line by line from the given width, and the width grows only when one word is too long
    // for it, so both have to be checked.
    UINT flags = DT_CALCRECT | DT_EXPANDTABS;
    if ((style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP) flags |= DT_WORDBREAK;
    // Follows the control's own style: without this flag an ampersand is taken as an underline
    // mark and not measured as a letter.
    if ((style & SS_NOPREFIX) != 0) flags |= DT_NOPREFIX;
    RECT needed{0, 0, client.right, 0};
    DrawTextA(dc, text, -1, &needed, flags);
    m.width = needed.right;
    m.height = needed.bottom;
    m.roomWidth = client.right;
    m.roomHeight = client.bottom;
  }
  // The control's font must be out of the device context before that is given back.
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return m;
}

// The number stands in both the program and the title, so no two entries are alike: 2 gives
// "[p2.exe]  Window 2  300x200 @ 5,5".
std::string Entry(int n) {
  return "[p" + std::to_string(n) + ".exe]  Window " + std::to_string(n) + "  300x200 @ 5,5";
}

class TextFit : public Editing {
 protected:
  // The restore list holds `count` entries, as loaded from its file.
  void Load(int count) {
    std::vector<std::string> entries;
    for (int n = 1; n <= count; ++n) entries.push_back(Entry(n));
    WriteRestoreList(entries);
    ASSERT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
    ASSERT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), count);
  }

  std::vector<Measure> MeasureAll() const {
    std::vector<HWND> controls;
    EnumChildWindows(dialog(), CollectTextControl, reinterpret_cast<LPARAM>(&controls));
    std::vector<Measure> all;
    for (HWND control : controls) all.push_back(MeasureText(control));
    return all;
  }
};

std::string Describe(const Measure& m) {
  return "control " + std::to_string(m.id) + " \"" + m.text + "\" needs " + std::to_string(m.width) + "x" +
         std::to_string(m.height) + ", has " + std::to_string(m.roomWidth) + "x" + std::to_string(m.roomHeight);
}

TEST_F(TextFit, EveryTextFitsItsControlInBothLanguagesForEveryCount) {
  Build();
  // 0 and 1 take the singular and 2 the plural, while 100 adds the width of two more digits.
  const int counts[] = {0, 1, 2, 100};
  for (const bool french : {false, true}) {
    ConfiguratorSwitchLanguage(dialog(), french);
    for (const int count : counts) {
      SCOPED_TRACE(std::string(french ? "French" : "English") + ", " + std::to_string(count) + " entries");
      Load(count);
      const std::vector<Measure> all = MeasureAll();
      std::set<int> ids;
      for (const Measure& m : all) ids.insert(m.id);
      // Comparing the exact set catches a text control that was added or is no longer collected;
      // the loop below would pass over a missing one unnoticed.
      ASSERT_EQ(ids, (std::set<int>{IDC_FULL_CAPTION, IDC_UNSAVED, IDC_RESTORE_CAPTION, IDC_SAVE}));
      for (const Measure& m : all) {
        // A substitute face has other widths: measuring in it would say nothing about Windows.
        ASSERT_EQ(m.faceGot, m.faceAsked) << "control " << m.id
                                          << ": Wine lacks its own fonts (scripts/setup, scripts/with-wine)";
        EXPECT_FALSE(m.text.empty()) << "control " << m.id;
        EXPECT_TRUE(m.fits()) << Describe(m);
      }
    }
  }
}

}  // namespace
