// The real zembrit.exe as the agent: its icon put back after a shell restart without a balloon, and
// its exit confirmation asked at most once at a time.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_support.h"
#include "test_files.h"
#include "ui/configurator/ids.h"
#include "zembrit_driver.h"

namespace {

constexpr DWORD kWaitMs = 10000;
// Longer than the shell takes to open a balloon once it has one for an icon (Wine waits 2 s).
constexpr DWORD kBalloonQuietMs = 4000;
constexpr char kExitCaption[] = "Exiting zembrit";

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &got))
    return L"<hung>";
  return std::wstring(text, got);
}

DWORD ShellProcess() {
  DWORD shell = 0;
  GetWindowThreadProcessId(FindWindowW(L"Shell_TrayWnd", nullptr), &shell);
  return shell;
}

// The shell's tooltips that are shown: its balloons (TTS_BALLOON) or its plain icon tips.
std::vector<HWND> ShownTooltips(bool balloons) {
  std::vector<HWND> found;
  for (HWND w : fixture::ProcessWindows(ShellProcess(), true)) {
    if (zdriver::ClassOf(w) != TOOLTIPS_CLASSA) continue;
    if (((GetWindowLongW(w, GWL_STYLE) & TTS_BALLOON) != 0) == balloons) found.push_back(w);
  }
  return found;
}
bool BalloonShown() { return !ShownTooltips(true).empty(); }

// Wine's tray without a desktop tray manager: one small window per icon in a stand-alone tray.
HWND IconWindow() {
  for (HWND tray : fixture::ProcessWindows(ShellProcess(), true))
    for (HWND c = GetWindow(tray, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      if (IsWindowVisible(c) && zdriver::ClassOf(c).find("tray_icon") != std::string::npos) return c;
  return nullptr;
}

POINT Centre(HWND window) {
  const RECT r = fixture::WindowRect(window);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The pointer moved over a point and, when asked, a button pressed and let go there, as input.
void PointerTo(POINT at, DWORD down = 0, DWORD up = 0) {
  SetCursorPos(at.x, at.y);
  if (!down) return;
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = down;
  clicks[1].mi.dwFlags = up;
  SendInput(2, clicks, sizeof(INPUT));
}

// The agent's icon as the shell holds it: a modification that changes nothing succeeds exactly for
// an icon that exists.
class AgentIcon {
 public:
  explicit AgentIcon(HWND dialog) : dialog_(dialog), id_(static_cast<UINT>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE))) {}
  bool Present() const { return Notify(NIM_MODIFY); }
  // What a restart of the shell does to the icon.
  void RemoveBehindItsBack() const { Notify(NIM_DELETE); }

 private:
  bool Notify(DWORD action) const {
    NOTIFYICONDATAW record = {};
    record.cbSize = sizeof(record);
    record.hWnd = dialog_;
    record.uID = id_;
    return Shell_NotifyIconW(action, &record) != FALSE;
  }
  HWND dialog_;
  UINT id_;
};

class AgentMends : public ::testing::Test {
 protected:
  void SetUp() override {
    testfiles::RemoveTree(testfiles::StorageFolder());
    // A program that is not running: a left click reports it in a balloon.
    ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(),
                                      zdriver::RestoreListBytes({"[absent.exe]  Nowhere  300x200 @ 10,10"})));
  }
  void TearDown() override { testfiles::RemoveTree(testfiles::StorageFolder()); }

  // Starts the program, which comes up as the agent with its icon.
  void StartAgent() {
    ASSERT_TRUE(z_.Start());
    ASSERT_NE(z_.Dialog(), nullptr);
    icon_ = AgentIcon(z_.Dialog());
    ASSERT_TRUE(fixture::WaitUntil([&] { return icon_.Present(); }, kWaitMs));
  }

  // Visible message boxes of the program.
  std::vector<HWND> Boxes() {
    std::vector<HWND> boxes;
    for (HWND w : fixture::ProcessWindows(z_.Id(), true))
      if (w != z_.Dialog() && zdriver::ClassOf(w) == "#32770") boxes.push_back(w);
    return boxes;
  }

  zdriver::Zembrit z_;
  AgentIcon icon_{nullptr};
};

TEST_F(AgentMends, IconPutBackAfterAShellRestartShowsNoBalloonAndStillAnswers) {
  StartAgent();
  // The start balloon shows: balloons can be seen here. It goes with the icon.
  ASSERT_TRUE(fixture::WaitUntil(BalloonShown, kWaitMs));
  icon_.RemoveBehindItsBack();
  ASSERT_TRUE(fixture::WaitUntil([] { return !BalloonShown(); }, kWaitMs));

  ASSERT_TRUE(z_.Send(RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));
  ASSERT_TRUE(icon_.Present());
  EXPECT_FALSE(fixture::WaitUntil(BalloonShown, kBalloonQuietMs)) << "no balloon on a shell restart";

  const HWND iconWindow = IconWindow();
  ASSERT_NE(iconWindow, nullptr);
  // Its tip, under the pointer.
  PointerTo(Centre(iconWindow));
  EXPECT_TRUE(fixture::WaitUntil(
      [] {
        for (HWND tip : ShownTooltips(false))
          if (TextOf(tip) == L"zembrit") return true;
        return false;
      },
      kWaitMs));
  // Its menu, on a right click.
  PointerTo(Centre(iconWindow), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  HWND menu = nullptr;
  EXPECT_TRUE(fixture::WaitUntil(
      [&] {
        for (HWND w : fixture::ProcessWindows(z_.Id(), true))
          if (zdriver::ClassOf(w) == "#32768") menu = w;
        return menu != nullptr;
      },
      kWaitMs));
  if (menu) {
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindowVisible(menu); }, kWaitMs));
  }
  // Its left click, which restores and reports in a balloon as before.
  PointerTo(Centre(iconWindow), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  EXPECT_TRUE(fixture::WaitUntil(BalloonShown, kWaitMs)) << "the report balloon";

  EXPECT_EQ(z_.ExitConfirmed(), 0u);
}

TEST_F(AgentMends, ASecondExitBringsTheOneBoxForwardAndNoNeverEnds) {
  StartAgent();
  // A window of another program in front, so that bringing the box forward shows.
  fixture::Process other;
  ASSERT_TRUE(other.Start(L"other.exe", {{"normal", fixture::Rect(300, 200, 300, 200), "In front"}}));
  const HWND front = other.Window("In front");

  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
    z_.PostCommand(CMD_EXIT);
    const HWND box = z_.MessageBoxTitled(kExitCaption);
    ASSERT_NE(box, nullptr);
    SetForegroundWindow(front);
    ASSERT_TRUE(fixture::WaitUntil([&] { return GetForegroundWindow() == front; }, kWaitMs));

    z_.PostCommand(CMD_EXIT);
    EXPECT_TRUE(fixture::WaitUntil([&] { return GetForegroundWindow() == box; }, kWaitMs))
        << "the open box comes to the front";
    EXPECT_EQ(Boxes(), std::vector<HWND>{box}) << "one box only";

    PostMessageW(box, WM_COMMAND, answer, 0);
    ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
    if (answer == IDNO) {
      EXPECT_EQ(z_.WaitExit(1000), static_cast<DWORD>(STILL_ACTIVE)) << "No leaves it running";
      EXPECT_TRUE(fixture::Synchronise(z_.Dialog())) << "and answering";
      EXPECT_TRUE(icon_.Present());
      EXPECT_TRUE(Boxes().empty());
    } else {
      EXPECT_EQ(z_.WaitExit(kWaitMs), 0u);
    }
  }
}

}  // namespace
