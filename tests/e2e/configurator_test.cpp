// The real zembrit.exe, first started without a restore list, driven from this process: its
// dialog as built, the four list edits against fixture programs, the saved file, both ways out.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/zembrit_driver.h"
#include "fixture_support.h"

namespace {

using fixture::Rect;
using zdriver::Zembrit;

const char kNotepad[] = "[notepad.exe]  Untitled";
const char kCalc[] = "[calc.exe]  Calculator";

std::string Hex(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
  return text;
}

RECT ClientRectIn(HWND dialog, HWND control) {
  RECT r = fixture::WindowRect(control);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Height the system leaves to a 364 x 100 list box with the configurator's styles and font.
int ReferenceListHeight() {
  HWND parent = CreateWindowExW(0, L"STATIC", L"reference", WS_POPUP, 0, 0, 418, 274, nullptr, nullptr,
                                nullptr, nullptr);
  HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", nullptr, 0x50210803, 2, 16, 364, 100, parent,
                              nullptr, nullptr, nullptr);
  HDC dc = GetDC(list);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(list, dc);
  HFONT font = CreateFontW(-MulDiv(8, dpi, 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0,
                           0, L"MS Sans Serif");
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  const RECT r = fixture::WindowRect(list);
  DestroyWindow(parent);
  DeleteObject(font);
  return r.bottom - r.top;
}

struct Layout {
  int id;
  int x, y, width, height;
  DWORD style, exStyle;
};

class Configurator : public ::testing::Test {
 protected:
  void SetUp() override {
    zdriver::RemoveTree(zdriver::StorageFolder());
    ASSERT_TRUE(notepad_.Start(L"notepad.exe", {{"normal", Rect(10, 20, 800, 600), "Untitled - Notepad"}}));
    ASSERT_TRUE(calc_.Start(L"calc.exe", {{"normal", Rect(200, 100, 320, 400), "Calculator"}}));
    ASSERT_TRUE(zembrit_.Start());
    ASSERT_NE(zembrit_.Dialog(), nullptr);
  }
  void TearDown() override { zdriver::RemoveTree(zdriver::StorageFolder()); }

  HWND NotepadWindow() const { return notepad_.Window("Untitled - Notepad"); }
  HWND CalcWindow() const { return calc_.Window("Calculator"); }

  fixture::Process notepad_, calc_;
  Zembrit zembrit_;
};

TEST_F(Configurator, FirstStartShowsTheLayoutAndClosingEndsTheProgram) {
  HWND dialog = zembrit_.Dialog();
  ASSERT_TRUE(fixture::WaitUntil([&] { return IsWindowVisible(dialog) != FALSE; }, 5000));
  RECT client{};
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 418);
  EXPECT_EQ(client.bottom, 274);
  const DWORD dialogStyle = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
  EXPECT_EQ(dialogStyle & 0xFFFF, 0x0854u) << Hex(dialogStyle);
  EXPECT_EQ(dialogStyle & (WS_SYSMENU | WS_MINIMIZEBOX | WS_CAPTION | WS_POPUP | WS_CHILD | WS_MAXIMIZEBOX |
                           WS_THICKFRAME),
            static_cast<DWORD>(WS_SYSMENU | WS_MINIMIZEBOX | WS_CAPTION))
      << Hex(dialogStyle);
  // No position file yet: centred on the work area.
  RECT work{}, outer = fixture::WindowRect(dialog);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_LE(std::abs((outer.left + outer.right) - (work.left + work.right)), 1);
  EXPECT_LE(std::abs((outer.top + outer.bottom) - (work.top + work.bottom)), 1);

  // Without LBS_NOINTEGRALHEIGHT the system may cut a list box to whole item lines; whatever it
  // does, it does the same to a list box made here the same way with the dialog's font.
  const int listHeight = ReferenceListHeight();
  const Layout expected[] = {
      {1001, 384, 0, 24, 24, 0x5000010E, 0},
      {1002, 2, 0, 360, 16, 0x50000000, 0},
      {1003, 2, 16, 364, listHeight, 0x50210803, WS_EX_CLIENTEDGE},
      {1004, 368, 40, 48, 48, 0x50010080, 0},
      {1005, 144, 111, 72, 24, 0x58010080, 0},
      {1006, 224, 118, 144, 18, 0x40000000, 0},
      {1007, 2, 120, 126, 16, 0x50000000, 0},
      {1008, 2, 136, 364, listHeight, 0x50210803, WS_EX_CLIENTEDGE},
      {1009, 368, 136, 48, 48, 0x58010080, 0},
      {1010, 368, 184, 48, 48, 0x58010080, 0},
      {1012, 9, 238, 10, 28, 0x5000010E, 0},
      {1011, 26, 237, 380, 30, 0x58010000, 0},
  };
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const Layout& c : expected) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(child, nullptr) << "created in this order";
    EXPECT_EQ(GetDlgCtrlID(child), c.id);
    const RECT r = ClientRectIn(dialog, zembrit_.Control(c.id));
    EXPECT_EQ(r.left, c.x);
    EXPECT_EQ(r.top, c.y);
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(r.bottom - r.top, c.height);
    // A list box hides its scroll bar while its items fit, and the style then loses WS_VSCROLL.
    const DWORD shown = c.id == 1003 || c.id == 1008 ? ~static_cast<DWORD>(WS_VSCROLL) : ~0u;
    EXPECT_EQ(Hex(static_cast<DWORD>(GetWindowLongW(zembrit_.Control(c.id), GWL_STYLE)) & shown),
              Hex(c.style & shown));
    EXPECT_EQ(Hex(static_cast<DWORD>(GetWindowLongW(zembrit_.Control(c.id), GWL_EXSTYLE))), Hex(c.exStyle));
    child = GetWindow(child, GW_HWNDNEXT);
  }
  EXPECT_EQ(child, nullptr) << "twelve controls";
  EXPECT_EQ(zembrit_.Text(1002), "Full list of programs with a visible window :");
  EXPECT_EQ(zembrit_.Text(1007), "Programs to restore :");
  EXPECT_EQ(zembrit_.Text(1011), "Save 0 window size and position");
  EXPECT_TRUE(zembrit_.ListTexts(1008).empty());
  const std::vector<std::string> full = zembrit_.ListTexts(1003);
  EXPECT_NE(zembrit_.FindItem(1003, kNotepad), 0);
  EXPECT_NE(zembrit_.FindItem(1003, kCalc), 0);
  for (const std::string& label : full) EXPECT_EQ(label.find("zembrit"), std::string::npos) << label;
  for (int n = 1; n <= static_cast<int>(full.size()); ++n) EXPECT_FALSE(zembrit_.Selected(1003, n));

  zembrit_.SysCommand(SC_CLOSE);
  EXPECT_EQ(zembrit_.WaitExit(10000), 0u);
  EXPECT_FALSE(zdriver::Exists(zdriver::RestoreListPath()));
}

TEST_F(Configurator, ScanAddUpdateRemoveSaveThenTheAgentExits) {
  ASSERT_TRUE(zembrit_.Command(1004));
  ASSERT_TRUE(zembrit_.Enabled(1004)) << "scan gives its button back";
  ASSERT_TRUE(IsWindowVisible(zembrit_.Dialog()));
  for (const std::string& label : zembrit_.ListTexts(1003))
    EXPECT_EQ(label.find("zembrit"), std::string::npos) << "its own shown dialog is left out: " << label;
  const int notepadItem = zembrit_.FindItem(1003, kNotepad);
  const int calcItem = zembrit_.FindItem(1003, kCalc);
  ASSERT_NE(notepadItem, 0);
  ASSERT_NE(calcItem, 0);
  EXPECT_FALSE(zembrit_.Enabled(1005));
  ASSERT_TRUE(zembrit_.Select(1003, notepadItem));
  ASSERT_TRUE(zembrit_.Select(1003, calcItem));
  EXPECT_TRUE(zembrit_.Enabled(1005));

  ASSERT_TRUE(zembrit_.Command(1005));
  EXPECT_EQ(zembrit_.ListTexts(1008), (std::vector<std::string>{zdriver::EntryFor(kCalc, CalcWindow()),
                                                                zdriver::EntryFor(kNotepad, NotepadWindow())}));
  EXPECT_EQ(zembrit_.ListTexts(1008)[1], "[notepad.exe]  Untitled  800x600 @ 10,20");
  EXPECT_TRUE(zembrit_.Visible(1006));
  EXPECT_TRUE(zembrit_.Enabled(1011));
  EXPECT_EQ(zembrit_.Text(1011), "Save 2 windows sizes and positions");

  // Update the Notepad entry after the window moved.
  SetWindowPos(NotepadWindow(), nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(fixture::Synchronise(NotepadWindow()));
  EXPECT_FALSE(zembrit_.Enabled(1009));
  ASSERT_TRUE(zembrit_.Select(1008, 2));
  EXPECT_TRUE(zembrit_.Enabled(1009));
  EXPECT_TRUE(zembrit_.Enabled(1010));
  ASSERT_TRUE(zembrit_.Command(1009));
  EXPECT_EQ(zembrit_.ListTexts(1008)[1], "[notepad.exe]  Untitled  800x600 @ 100,50");
  EXPECT_TRUE(zembrit_.Selected(1008, 2));
  EXPECT_TRUE(zembrit_.Enabled(1009)) << "update gives its button back";

  // Remove the Calculator entry.
  ASSERT_TRUE(zembrit_.Select(1008, 0, false));
  ASSERT_TRUE(zembrit_.Select(1008, 1));
  ASSERT_TRUE(zembrit_.Command(1010));
  const std::string kept = "[notepad.exe]  Untitled  800x600 @ 100,50";
  EXPECT_EQ(zembrit_.ListTexts(1008), std::vector<std::string>{kept});
  EXPECT_FALSE(zembrit_.Enabled(1009));
  EXPECT_FALSE(zembrit_.Enabled(1010));
  EXPECT_EQ(zembrit_.Text(1011), "Save 1 window size and position");

  ASSERT_TRUE(zembrit_.Command(1011));
  EXPECT_EQ(zdriver::ReadBytes(zdriver::RestoreListPath()), zdriver::RestoreListBytes({kept}));
  EXPECT_FALSE(zembrit_.Visible(1006));
  EXPECT_FALSE(zembrit_.Enabled(1011));

  // With a saved list, closing hands over to the agent: hidden, still running.
  ASSERT_TRUE(zembrit_.SysCommand(SC_CLOSE));
  EXPECT_FALSE(IsWindowVisible(zembrit_.Dialog()));
  EXPECT_EQ(zembrit_.WaitExit(500), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(zembrit_.ExitConfirmed(), 0u);
  EXPECT_EQ(zdriver::ReadBytes(zdriver::RestoreListPath()), zdriver::RestoreListBytes({kept}))
      << "the exit leaves the saved list as it was";
}

}  // namespace
