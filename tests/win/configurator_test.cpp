// The real configurator built and run in this process until it ends, by each of its two ends.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "app/program_handler_win.h"
#include "dialogs/fonts_win.h"
#include "dialogs/picture_button_win.h"
#include "private_list.h"
#include "storage/files_win.h"
#include "storage/storage_win.h"
#include "test_files.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/ids.h"
#include "win32/wide_win.h"

namespace {

constexpr UINT kTick = 100;
constexpr DWORD kGiveUpMs = 15000;

// A timer callback gets no pointer of the caller's, so the tests and their callbacks share these
// globals, all on one thread.
HWND g_dialog = nullptr;
DWORD g_started = 0;
bool g_gaveUp = false;
bool g_answered = false;
int g_exitStep = 0;
bool g_shownAsAgent = false;

// Called on each tick, so that a dialog that does not end fails the test after 15 seconds instead
// of blocking it. A dialog already gone is not counted as late.
void GiveUpWhenLate() {
  if (GetTickCount() - g_started < kGiveUpMs || !IsWindow(g_dialog)) return;
  g_gaveUp = true;
  DestroyWindow(g_dialog);
}

void CALLBACK CloseByTitleBar(HWND, UINT, UINT_PTR, DWORD) {
  // The command a click on the title bar's close button gives. It is posted, so the dialog's own
  // loop handles it after this callback returns, and it is repeated each tick until the dialog
  // ends.
  PostMessageW(g_dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  GiveUpWhenLate();
}

BOOL CALLBACK AnswerExitBox(HWND window, LPARAM) {
  wchar_t className[16] = {}, caption[64] = {};
  GetClassNameW(window, className, 16);
  GetWindowTextW(window, caption, 64);
  // The class is shared by standard dialog boxes, so the caption is needed to pick out the
  // confirmation. FALSE then ends the enumeration.
  if (std::wstring(className) == L"#32770" && std::wstring(caption) == L"Exiting zembrit") {
    PostMessageW(window, WM_COMMAND, IDYES, 0);
    g_answered = true;
    return FALSE;
  }
  return TRUE;
}

// Exit from the tray menu, then Yes in the confirmation, which runs its own message loop.
void CALLBACK ExitFromTrayMenu(HWND, UINT, UINT_PTR, DWORD) {
  // The first tick notes whether the dialog shows, before asking it to exit. Later ticks look for
  // the confirmation until it is answered; they still arrive because the box's loop dispatches
  // timer messages too.
  if (g_exitStep++ == 0) {
    g_shownAsAgent = IsWindowVisible(g_dialog) != FALSE;
    PostMessageW(g_dialog, WM_COMMAND, CMD_EXIT, 0);
  } else if (!g_answered) {
    EnumThreadWindows(GetCurrentThreadId(), AnswerExitBox, 0);
  }
  GiveUpWhenLate();
}

// Tests the same five counts that Describe prints, so a failure names the kind still held; keep
// the two in step.
bool AllZero(const LayerCounts& held) {
  return held.records == 0 && held.brushes == 0 && held.bitmaps == 0 && held.icons == 0 &&
         held.fonts == 0;
}

std::string Describe(const LayerCounts& held) {
  return "records " + std::to_string(held.records) + ", brushes " + std::to_string(held.brushes) +
         ", bitmaps " + std::to_string(held.bitmaps) + ", icons " + std::to_string(held.icons) +
         ", fonts " + std::to_string(held.fonts);
}

class ConfiguratorLife : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    list_.Open("life");
    g_dialog = nullptr;
    g_gaveUp = g_answered = false;
    g_exitStep = 0;
  }
  void TearDown() override { list_.Close(); }

  // Builds, runs until the timer's way of ending has ended the dialog, and ends the fonts.
  void BuildAndRun(TIMERPROC ending) {
    // Anything held before the build would spoil the counts below. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    ASSERT_TRUE(AllZero(LayerHoldings())) << Describe(LayerHoldings());
    Configurator configurator = ConfiguratorBuild();
    g_dialog = configurator.dialog;
    ASSERT_NE(g_dialog, nullptr);
    EXPECT_EQ(LayerHoldings().records, 13) << "the dialog and its twelve controls";
    EXPECT_EQ(LayerHoldings().fonts, 3);
    EXPECT_EQ(PictureButtonLists(), 4) << "Scan, Add, Update and Remove show their pictures from image lists";
    g_started = GetTickCount();
    // With no window given, the system chooses the timer's id, and whichever message loop runs on
    // this thread calls the callback.
    const UINT_PTR timer = SetTimer(nullptr, 0, kTick, ending);
    ConfiguratorRun(configurator, ProgramHandler);
    // A timer without a window does not end with the dialog: left running, it would tick in the
    // next test and act on that test's dialog.
    KillTimer(nullptr, timer);
    EXPECT_FALSE(g_gaveUp) << "the dialog did not end by itself";
    EXPECT_FALSE(IsWindow(g_dialog));
    EXPECT_EQ(PictureButtonLists(), 0) << "the image lists go with their buttons";
  }

  PrivateList list_;
};

TEST_F(ConfiguratorLife, ClosedWithoutAListGivesBackEverything) {
  // A saved list would make the program start hidden, which is the other test's case.
  ASSERT_FALSE(FileExists(RestoreListPath()));
  BuildAndRun(CloseByTitleBar);
  EXPECT_TRUE(AllZero(LayerHoldings())) << Describe(LayerHoldings());
}

TEST_F(ConfiguratorLife, AgentExitedFromItsMenuGivesBackEverything) {
  // Written before the build, so that the program finds a saved list when it starts.
  ASSERT_TRUE(
      FileWriteReplacing(RestoreListPath(), testfiles::RestoreListBytes({"[gone.exe]  X  300x200 @ 5,5"})).done());
  BuildAndRun(ExitFromTrayMenu);
  EXPECT_FALSE(g_shownAsAgent) << "with a saved list the program starts hidden";
  EXPECT_TRUE(g_answered) << "the exit was confirmed in its message box";
  EXPECT_TRUE(AllZero(LayerHoldings())) << Describe(LayerHoldings());
}

}  // namespace
