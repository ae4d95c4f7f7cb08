/*
 * Checks the helpers for list boxes, menus, message boxes and window geometry against real Win32
 * controls and windows. The list tests share a fixture that builds a fresh dialog with an unsorted
 * and a sorted box for each test. List positions count from one and zero stands for no item, while
 * the menu tests read back through plain Win32 calls, which count from zero. The message box test
 * sets its timer before the blocking call, because the answer has to come from inside that call.
 */
#include "dialogs/lists_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/controls_win.h"
#include "dialogs/menus_win.h"
#include "dialogs/message_box_win.h"
#include "restore/window_win.h"
#include "win/test_dialog.h"

namespace {

// The tests use 999 as an ID that names no control, so a control added here must not take it.
constexpr unsigned kList = 10;
constexpr unsigned kSorted = 11;

class Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    // Extended selection lets several items be selected at once, which the selection tests need.
    ControlAdd(dialog_, {ControlKind::ListBox, kList, "", {0, 0, 200, 200}, WS_VSCROLL | LBS_EXTENDEDSEL,
                         WS_EX_CLIENTEDGE});
    ControlAdd(dialog_, {ControlKind::ListBox, kSorted, "", {210, 0, 200, 200},
                         WS_VSCROLL | LBS_SORT | LBS_EXTENDEDSEL, WS_EX_CLIENTEDGE});
  }
  // Fills the unsorted box, so the n-th text lands at position n and the tests can use fixed
  // numbers.
  void Fill(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) ListAdd(dialog_, kList, text);
  }
  ScopedDialog dialog_;
};

TEST_F(Lists, ItemsAreNumberedFromOne) {
  EXPECT_EQ(ListAdd(dialog_, kList, "first"), 1);
  EXPECT_EQ(ListAdd(dialog_, kList, "second"), 2);
  EXPECT_EQ(ListCount(dialog_, kList), 2);
  EXPECT_EQ(ListGetText(dialog_, kList, 1), "first");
  EXPECT_EQ(ListGetText(dialog_, kList, 2), "second");
  // Two items are in the box, so 3 lies just past the end and 0 just before the start; both give
  // empty text.
  EXPECT_EQ(ListGetText(dialog_, kList, 3), "");
  EXPECT_EQ(ListGetText(dialog_, kList, 0), "");
  // Every bit of a pointer-sized value: an item carries a whole window handle.
  const uintptr_t whole = ~uintptr_t{0} - 0x1234;
  // In a 64-bit build the value is 0xFFFFFFFFFFFFEDCB, so data cut to 32 bits and widened with
  // zeros would not compare equal.
  ListSetData(dialog_, kList, 2, whole);
  EXPECT_EQ(ListGetData(dialog_, kList, 2), whole);
  // Deleting moves the later items up: "second" goes from 2 to 1, so a position kept across a
  // deletion names another item.
  ListDelete(dialog_, kList, 1);
  EXPECT_EQ(ListCount(dialog_, kList), 1);
  EXPECT_EQ(ListGetText(dialog_, kList, 1), "second");
  ListReset(dialog_, kList);
  EXPECT_EQ(ListCount(dialog_, kList), 0);
  // Operations on an ID that names no list do nothing and give nothing.
  EXPECT_EQ(ListAdd(dialog_, 999, "x"), 0);
  EXPECT_EQ(ListFind(dialog_, 999, "x"), 0);
  EXPECT_EQ(ListCount(dialog_, 999), 0);
  EXPECT_EQ(ListGetText(dialog_, 999, 1), "");
}

// The number returned holds only until the next insertion. "apple" goes in before "mango" and
// gives 1, "kiwi" goes between them and gives 2, and "zucchini", which was given 2, ends at 4.
TEST_F(Lists, SortedListGivesThePlaceTaken) {
  EXPECT_EQ(ListAdd(dialog_, kSorted, "mango"), 1);
  EXPECT_EQ(ListAdd(dialog_, kSorted, "zucchini"), 2);
  EXPECT_EQ(ListAdd(dialog_, kSorted, "apple"), 1);
  EXPECT_EQ(ListAdd(dialog_, kSorted, "kiwi"), 2);
  EXPECT_EQ(ListGetText(dialog_, kSorted, 4), "zucchini");
}

TEST_F(Lists, SetTextKeepsThePlaceButDropsDataAndSelection) {
  Fill({"one", "two", "three"});
  ListSetData(dialog_, kList, 2, 5);
  ListSelect(dialog_, kList, 2);
  ASSERT_EQ(ListSelectionCount(dialog_, kList), 1);
  // A list box has no message that changes an item's text, so a caller that wants the data and
  // selection kept must set both again afterwards.
  ListSetText(dialog_, kList, 2, "deux");
  EXPECT_EQ(ListCount(dialog_, kList), 3);
  EXPECT_EQ(ListGetText(dialog_, kList, 2), "deux");
  EXPECT_EQ(ListGetText(dialog_, kList, 3), "three");
  EXPECT_EQ(ListGetData(dialog_, kList, 2), 0u);
  EXPECT_EQ(ListSelectionCount(dialog_, kList), 0);
  // Even in a sorted box the item stays where it was.
  ListAdd(dialog_, kSorted, "b");
  ListAdd(dialog_, kSorted, "c");
  // By order "z" belongs after "c", but it stays at 1, so the box is no longer in sorted order
  // after this.
  ListSetText(dialog_, kSorted, 1, "z");
  EXPECT_EQ(ListGetText(dialog_, kSorted, 1), "z");
}

TEST_F(Lists, FindIsACaseBlindPrefixSearch) {
  EXPECT_EQ(ListFind(dialog_, kList, "any"), 0);
  Fill({"notepad.exe|Untitled", "Explorer.exe|Files", "explorer.exe|Other"});
  struct Case {
    const char* text;
    int found;
  };
  // "EXPLORER" fits items 2 and 3 and the first one wins. "Files" and "pad" occur only inside
  // items, not at their start, and the last text is one character longer than the item it
  // resembles.
  const Case cases[] = {{"EXPLORER", 2}, {"explorer.exe|o", 3}, {"Notepad", 1},
                        {"Files", 0},    {"pad", 0},           {"explorer.exe|Files!", 0}};
  for (const Case& c : cases) EXPECT_EQ(ListFind(dialog_, kList, c.text), c.found) << c.text;
}

TEST_F(Lists, SelectedItemsInTheListsOrder) {
  Fill({"a", "b", "c", "d", "e"});
  EXPECT_EQ(ListSelectedItems(dialog_, kList), std::vector<int>{});
  // Selected in the order 4, 2, so that a result in order of selection would differ from the
  // expected 2, 4.
  ListSelect(dialog_, kList, 4);
  ListSelect(dialog_, kList, 2);
  EXPECT_EQ(ListSelectedItems(dialog_, kList), (std::vector<int>{2, 4}));
  ListSelect(dialog_, kList, 5);
  EXPECT_EQ(ListSelectedItems(dialog_, kList), (std::vector<int>{2, 4, 5}));

  ListUnselect(dialog_, kList, 4);
  EXPECT_EQ(ListSelectionCount(dialog_, kList), 2);
  EXPECT_EQ(ListSelectedItems(dialog_, kList), (std::vector<int>{2, 5}));
  // Position 0 means the whole list here: the two items still selected are both cleared.
  ListUnselect(dialog_, kList, 0);
  EXPECT_EQ(ListSelectionCount(dialog_, kList), 0);
  EXPECT_EQ(ListSelectedItems(dialog_, kList), std::vector<int>{});
  EXPECT_EQ(ListSelectedItems(dialog_, 999), std::vector<int>{}) << "no such list";
}

// Takes a position counted from zero. The zeroed buffer gives an empty string when the call fails,
// and a text over 63 characters comes back cut.
std::wstring MenuText(HMENU menu, UINT position) {
  wchar_t text[64] = {};
  GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
  return text;
}

TEST(Menus, ItemsSeparatorsAndChecks) {
  HMENU menu = MenuNewPopup();
  ASSERT_NE(menu, nullptr);
  MenuAddItem(menu, "Configure", 201);
  // The text "-" asks for a separator and the command passed with it is dropped: the item read
  // back below has ID 0, not 999.
  MenuAddItem(menu, "-", 999);
  MenuAddItem(menu, "Exit", 202);
  ASSERT_EQ(GetMenuItemCount(menu), 3);

  EXPECT_EQ(MenuText(menu, 0), L"Configure");
  EXPECT_EQ(GetMenuItemID(menu, 0), 201u);
  EXPECT_EQ(MenuText(menu, 2), L"Exit");
  EXPECT_EQ(GetMenuItemID(menu, 2), 202u);
  EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED), 0u);

  // The call needs cbSize set beforehand and fills only the fields that fMask asks for.
  MENUITEMINFOW separator{};
  separator.cbSize = sizeof separator;
  separator.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE;
  ASSERT_TRUE(GetMenuItemInfoW(menu, 1, TRUE, &separator));
  EXPECT_NE(separator.fType & MFT_SEPARATOR, 0u);
  EXPECT_EQ(separator.wID, 0u);

  // Checks find their item by command, wherever it stands, and touch no other item.
  MenuSetChecked(menu, 202, true);
  EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MF_CHECKED, 0u);
  MenuSetChecked(menu, 201, true);
  MenuSetChecked(menu, 202, false);
  EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION) & MF_CHECKED, 0u);
  // The menu belongs to no window that would free it, so the test must destroy it.
  DestroyMenu(menu);
}

// A timer callback gets no pointer of the caller's, so the box it found is handed to the test
// through this global.
HWND g_box = nullptr;

// Runs on the test's own thread, called from the message loop of the open box. Until the box can
// be found it returns and leaves the timer running, so the next tick tries again; once found, the
// timer is killed first so that the box is answered once.
void CALLBACK AnswerNo(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowW(L"#32770", L"Question");
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  g_box = box;
  // Posted, not sent, so the callback returns before the box handles the command and closes.
  PostMessageW(box, WM_COMMAND, IDNO, 0);
}

TEST(MessageBoxes, HasNoOwnerAndGivesThePressedButton) {
  g_box = nullptr;
  // Without a window the system picks the timer's ID, so the returned value is the one to kill.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerNo);
  EXPECT_EQ(MessageBoxShow("Leave now?", "Question", MB_YESNO | MB_ICONQUESTION), IDNO);
  // Needed when the box returned before the callback found it; otherwise the timer is already gone
  // and the call merely fails.
  KillTimer(nullptr, timer);
  EXPECT_NE(g_box, nullptr);
}

TEST(Geometry, SizeAndLocationOfATopLevelWindow) {
  ScopedDialog window(300, 200, WS_CAPTION | WS_SYSMENU, 50, 60);
  WindowSetRectangle(window, Geometry{-8, -8, 640, 480});
  Geometry geometry;
  ASSERT_TRUE(WindowGetGeometry(window, &geometry));
  EXPECT_EQ(geometry, (Geometry{-8, -8, 640, 480}));

  // An owned window still reports screen coordinates.
  HWND owned = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 120, 130, 40, 30, window, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  // Measured from its owner's corner at -8,-8 the window would be at 128,138; the expected 120,130
  // is the screen position.
  ASSERT_TRUE(WindowGetGeometry(owned, &geometry));
  EXPECT_EQ(geometry, (Geometry{120, 130, 40, 30}));
  DestroyWindow(owned);

  // A handle that names no window gives nothing and changes nothing.
  WindowSetRectangle(owned, Geometry{1, 1, 5, 5});
  // Four different values that match no rectangle used above, so a partial write would show too.
  Geometry untouched{1, 2, 3, 4};
  EXPECT_FALSE(WindowGetGeometry(owned, &untouched));
  EXPECT_EQ(untouched, (Geometry{1, 2, 3, 4}));
}

}  // namespace
