/*
 * Checks the tooltips of a dialog's controls by asking the tooltip window itself, through its
 * messages, what it holds. The helpers build the key a tool is registered under, its parent window
 * and an id, and use it to read the text back. The fixture gives its tests a dialog with a label
 * and a button, while the last test makes its own dialogs to follow the tooltip window as one goes
 * and the next comes.
 */
#include "dialogs/tooltip_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "dialogs/controls_win.h"
#include "win/test_dialog.h"

namespace {

// A lookup finds a tool only by the same parent and id it was added with; here the id is the
// control's handle. The buffer stays the caller's and must outlive the returned structure.
TOOLINFOA ToolOf(HWND control, char* buffer) {
  TOOLINFOA info{};
  info.cbSize = sizeof info;
  info.hwnd = GetParent(control);
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = buffer;
  return info;
}

std::string TipText(HWND tooltip, HWND control) {
  char buffer[256] = {};
  TOOLINFOA info = ToolOf(control, buffer);
  SendMessageA(tooltip, TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&info));
  return buffer;
}

// Each control is two tools: itself, and its place on the dialog, where a disabled control's mouse
// messages go.
std::string PlaceText(HWND tooltip, HWND control) {
  char buffer[256] = {};
  TOOLINFOA info = ToolOf(control, buffer);
  info.uId = static_cast<UINT_PTR>(GetDlgCtrlID(control));
  SendMessageA(tooltip, TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&info));
  return buffer;
}

int ToolCount(HWND tooltip) {
  return static_cast<int>(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0));
}

class Tooltips : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers the common control classes, the tooltip's among them, before a test needs one.
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    // Without SS_NOTIFY a static control lets the mouse through to the dialog and gets no mouse
    // messages itself.
    ControlAdd(dialog_, {ControlKind::Label, 1, "light", {0, 0, 50, 20}, SS_NOTIFY});
    ControlAdd(dialog_, {ControlKind::PushButton, 2, "scan", {0, 30, 50, 20}});
  }
  HWND Control(unsigned id) const { return ControlHandle(dialog_, id); }
  ScopedDialog dialog_;
};

TEST_F(Tooltips, SettingAgainReplacesTheText) {
  EXPECT_NE(TooltipSet(Control(1), "first text"), 0);
  EXPECT_NE(TooltipSet(Control(1), "second|line|three"), 0);
  HWND tooltip = TooltipWindow(nullptr);
  ASSERT_NE(tooltip, nullptr);
  // Two for the one control, not four: the second call changed the tools that the first had added.
  EXPECT_EQ(ToolCount(tooltip), 2);
  EXPECT_EQ(TipText(tooltip, Control(1)), "second\rline\rthree");
  EXPECT_EQ(PlaceText(tooltip, Control(1)), "second\rline\rthree");

  char buffer[256] = {};
  TOOLINFOA info = ToolOf(Control(1), buffer);
  ASSERT_NE(SendMessageA(tooltip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)), 0);
  EXPECT_EQ(info.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), UINT{TTF_IDISHWND | TTF_SUBCLASS});
  EXPECT_EQ(info.hwnd, dialog_.get());
}

TEST_F(Tooltips, OneBalloonWindowServesEveryControl) {
  TooltipSet(Control(1), "light");
  TooltipSet(Control(2), "");
  HWND tooltip = TooltipWindow(dialog_);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(TooltipWindow(nullptr), tooltip);
  // Two controls with two tools each; the empty text still registers its own.
  EXPECT_EQ(ToolCount(tooltip), 4);
  EXPECT_EQ(TipText(tooltip, Control(2)), "");
  EXPECT_EQ(GetWindow(tooltip, GW_OWNER), dialog_.get());
  EXPECT_NE(GetWindowLongPtrW(tooltip, GWL_STYLE) & TTS_BALLOON, 0);
  EXPECT_EQ(SendMessageA(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), 300);
}

TEST(TooltipOwner, GoesWithItsDialogAndNeedsAnOwner) {
  HWND first = nullptr;
  {
    ScopedDialog dialog;
    ControlAdd(dialog, {ControlKind::Label, 1, "x", {0, 0, 50, 20}, SS_NOTIFY});
    TooltipSet(ControlHandle(dialog, 1), "tip");
    first = TooltipWindow(nullptr);
    ASSERT_NE(first, nullptr);
  }
  // Windows destroys an owned window together with its owner, so the tooltip went with the dialog.
  EXPECT_FALSE(IsWindow(first));
  // Asked from a thread of its own, which has no active window whatever this one has.
  HWND ownerless = first;
  // The variable starts with a handle that is not null, so the null checked below can only come
  // from this call.
  std::thread([&ownerless] { ownerless = TooltipWindow(nullptr); }).join();
  EXPECT_EQ(ownerless, nullptr);

  ScopedDialog next;
  ControlAdd(next, {ControlKind::Label, 1, "x", {0, 0, 50, 20}, SS_NOTIFY});
  EXPECT_NE(TooltipSet(ControlHandle(next, 1), "again"), 0);
  HWND tooltip = TooltipWindow(nullptr);
  EXPECT_EQ(GetWindow(tooltip, GW_OWNER), next.get());
  EXPECT_EQ(TipText(tooltip, ControlHandle(next, 1)), "again");
}

}  // namespace
