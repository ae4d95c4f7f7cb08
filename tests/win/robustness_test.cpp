// Programs that stop answering, windows that close and processes that end while zembrit works on
// them: every operation ends in bounded time and handles the other windows.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/controls_win.h"
#include "dialogs/lists_win.h"
#include "editing_fixture.h"
#include "fixture_support.h"
#include "restore/inventory_win.h"
#include "restore/pass_win.h"
#include "same_report.h"
#include "storage/files_win.h"
#include "storage/restore_list.h"
#include "storage/storage_win.h"
#include "test_files.h"
#include "ui/configurator/editing_win.h"
#include "ui/configurator/ids.h"
#include "ui/configurator/restore_list_box_win.h"
#include "win32/wide_win.h"

namespace {

using fixture::Rect;

// Started again as a child by a test below, this binary only holds a file open without sharing
// until it is ended.
constexpr wchar_t kHoldVariable[] = L"ZEMBRIT_HOLD_FILE";

struct HoldFileWhenAsked {
  HoldFileWhenAsked() {
    wchar_t path[MAX_PATH] = {};
    if (GetEnvironmentVariableW(kHoldVariable, path, MAX_PATH) == 0) return;
    HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) ExitProcess(2);
    HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"zembrit-test-file-held");
    if (held) SetEvent(held);
    Sleep(INFINITE);
  }
} g_holdFileWhenAsked;

// Far longer than any operation takes on a loaded machine: an operation that ends while the window
// still hangs did not wait for it.
constexpr DWORD kHangMs = 8000;
constexpr UINT kAnswerProbeMs = 50;

using HungWindow = Editing;
using ClosedWindow = Editing;
using EndingProcesses = Editing;
using SaveWhileLocked = Editing;

// Whether the operation came back while the window's thread still did not answer: it gave up on the
// window instead of waiting for it.
template <typename Operation>
bool EndsWhileHung(HWND hung, Operation operation) {
  operation();
  return !fixture::Synchronise(hung, kAnswerProbeMs);
}

TEST_F(HungWindow, ScanAddUpdateAndPassGiveUpOnItAndHandleTheOthers) {
  fixture::Process frozen, alive;
  ASSERT_TRUE(frozen.Start(L"frozen.exe", {{"max", Rect(20, 20, 300, 200), "Frozen"},
                                           {"normal", Rect(40, 40, 300, 200), "Stiff"}}));
  ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 70, 310, 210), "Alive"}}));
  const HWND frozenWindow = frozen.Window("Frozen");
  const HWND aliveWindow = alive.Window("Alive");
  Build();

  Scan(dialog());
  ASSERT_TRUE(Holds(IDC_FULL_LIST, "[frozen.exe]  Frozen"));
  ASSERT_TRUE(Holds(IDC_FULL_LIST, "[alive.exe]  Alive"));
  SelectAll(IDC_FULL_LIST);
  ASSERT_TRUE(frozen.HangAndWait(frozenWindow, kHangMs));

  // Adding needs the maximised window shown normal for a moment, which it cannot do now.
  EXPECT_TRUE(EndsWhileHung(frozenWindow, [&] { AddSelected(dialog()); }));
  EXPECT_TRUE(Holds(IDC_RESTORE_LIST, "[alive.exe]  Alive  310x210 @ 60,70"));
  EXPECT_FALSE(Holds(IDC_RESTORE_LIST, "[frozen.exe]  Frozen"));

  EXPECT_TRUE(EndsWhileHung(frozenWindow, [&] { Scan(dialog()); }));
  EXPECT_FALSE(Holds(IDC_FULL_LIST, "[frozen.exe]"));
  EXPECT_TRUE(Holds(IDC_FULL_LIST, "[alive.exe]  Alive"));

  ListAdd(dialog(), IDC_RESTORE_LIST, "[frozen.exe]  Frozen  300x200 @ 5,5");
  SetWindowPos(aliveWindow, nullptr, 90, 100, 320, 220, SWP_NOZORDER);
  ASSERT_TRUE(fixture::Synchronise(aliveWindow));
  ListUnselect(dialog(), IDC_RESTORE_LIST, 0);
  SelectAll(IDC_RESTORE_LIST);
  EXPECT_TRUE(EndsWhileHung(frozenWindow, [&] { UpdateSelected(dialog()); }));
  EXPECT_TRUE(Holds(IDC_RESTORE_LIST, "[alive.exe]  Alive  320x220 @ 90,100"));
  EXPECT_TRUE(Holds(IDC_RESTORE_LIST, "[frozen.exe]  Frozen  300x200 @ 5,5"));

  ListSetText(dialog(), IDC_RESTORE_LIST, 1, "[alive.exe]  Alive  330x230 @ 110,120");
  RestoreReport report;
  EXPECT_TRUE(EndsWhileHung(frozenWindow, [&] { report = RestorePass(RestoreListEntries(dialog())); }));
  // Stiff was added while it still answered: a normal window's rectangle needs no answer.
  EXPECT_TRUE(SameReport(report, {1, 2, "- frozen.exe\r- frozen.exe"}));
  ASSERT_TRUE(fixture::Synchronise(aliveWindow));
  EXPECT_EQ(fixture::WindowGeometry(aliveWindow), (Geometry{110, 120, 330, 230}));
}

// A window of this program that ends a victim when the pass, while it is armed, asks it for its
// title: the pass has then listed every window above it and placed none yet. The kill is known to
// land inside the pass, between the victim's line and its placement, whatever the machine's load.
class KillOnTitleRequest {
 public:
  static constexpr wchar_t kClass[] = L"zembrit-test-kill-on-title";
  static constexpr wchar_t kTitle[] = L"Killer";

  KillOnTitleRequest(fixture::Process& victim, HWND victimWindow) : victim_(victim), victimWindow_(victimWindow) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, kClass, kTitle, WS_OVERLAPPEDWINDOW, 200, 200, 300, 200, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Last in the enumeration, below the victim.
    SetWindowPos(window_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  ~KillOnTitleRequest() { DestroyWindow(window_); }
  KillOnTitleRequest(const KillOnTitleRequest&) = delete;
  KillOnTitleRequest& operator=(const KillOnTitleRequest&) = delete;

  HWND window() const { return window_; }
  void Arm(bool armed) { armed_ = armed; }
  // The victim's window was gone before the pass had the answer it waited for.
  bool KilledInside() const { return killedInside_; }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<KillOnTitleRequest*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_GETTEXT && self && self->armed_ && !self->killedInside_) {
      self->victim_.Kill();
      self->killedInside_ = fixture::WaitUntil([self] { return !IsWindow(self->victimWindow_); }, 5000);
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  fixture::Process& victim_;
  HWND victimWindow_;
  HWND window_ = nullptr;
  bool armed_ = false;
  bool killedInside_ = false;
};

struct EnumerationSearch {
  HWND wanted;
  int index = 0;
  int found = -1;
};

BOOL CALLBACK NoteEnumerationIndex(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<EnumerationSearch*>(param);
  if (window == search->wanted) {
    search->found = search->index;
    return FALSE;
  }
  ++search->index;
  return TRUE;
}

// Position of the window in the enumeration the inventory walks; -1 when it is not there.
int EnumerationIndex(HWND wanted) {
  EnumerationSearch search{wanted};
  EnumWindows(NoteEnumerationIndex, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(ClosedWindow, BetweenInventoryAndPlacementIsCountedAndTheOthersArePlaced) {
  fixture::Process alive, victim;
  ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 70, 310, 210), "Alive"}}));
  ASSERT_TRUE(victim.Start(L"victim.exe", {{"normal", Rect(80, 90, 300, 200), "Victim"}}));
  const HWND victimWindow = victim.Window("Victim");
  KillOnTitleRequest killer(victim, victimWindow);
  ASSERT_LT(EnumerationIndex(victimWindow), EnumerationIndex(killer.window())) << "the victim is listed first";
  const std::wstring self = testfiles::BinaryPath();
  const std::string selfName = Narrow(self.substr(self.find_last_of(L'\\') + 1));
  const std::vector<std::string> entries{"[victim.exe]  Victim  400x300 @ 10,10",
                                         "[alive.exe]  Alive  410x310 @ 70,80",
                                         "[" + selfName + "]  Killer  320x220 @ 30,30"};

  killer.Arm(true);
  const RestoreReport report = RestorePass(entries);
  killer.Arm(false);
  ASSERT_TRUE(killer.KilledInside()) << "the victim ended while the pass was listing";
  EXPECT_TRUE(SameReport(report, {3, 0, ""})) << "the victim was listed, then gone when it was placed";
  const HWND aliveWindow = alive.Window("Alive");
  ASSERT_TRUE(fixture::Synchronise(aliveWindow));
  EXPECT_EQ(fixture::WindowGeometry(aliveWindow), (Geometry{70, 80, 410, 310}));
}

TEST_F(ClosedWindow, AddAndUpdateOfAProgramThatHasEndedChangeNothing) {
  fixture::Process gone, alive;
  ASSERT_TRUE(gone.Start(L"gone.exe", {{"normal", Rect(20, 20, 300, 200), "Gone"}}));
  ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 70, 310, 210), "Alive"}}));
  Build();
  Scan(dialog());
  SelectAll(IDC_FULL_LIST);
  ListAdd(dialog(), IDC_RESTORE_LIST, "[gone.exe]  Gone  300x200 @ 5,5");
  ListSetData(dialog(), IDC_RESTORE_LIST, 1, WindowId(gone.Window("Gone")));
  gone.Kill();

  AddSelected(dialog());
  EXPECT_TRUE(Holds(IDC_RESTORE_LIST, "[alive.exe]  Alive  310x210 @ 60,70"));
  EXPECT_EQ(Items(IDC_RESTORE_LIST).size(), 2u) << "the ended program gives no new entry";

  SelectAll(IDC_RESTORE_LIST);
  UpdateSelected(dialog());
  EXPECT_TRUE(Holds(IDC_RESTORE_LIST, "[gone.exe]  Gone  300x200 @ 5,5"));
  EXPECT_TRUE(Holds(IDC_RESTORE_LIST, "[alive.exe]  Alive  310x210 @ 60,70"));
}

TEST_F(EndingProcesses, ScanWhileProgramsEndGoesThroughAndListsTheSurvivors) {
  constexpr int kPrograms = 6;
  // Started first, the survivor's window lies below the others: a scan lists it last.
  fixture::Process survivor;
  ASSERT_TRUE(survivor.Start(L"survivor.exe", {{"normal", Rect(60, 70, 310, 210), "Survivor"}}));
  std::vector<std::unique_ptr<fixture::Process>> programs;
  for (int i = 0; i < kPrograms; ++i) {
    programs.push_back(std::make_unique<fixture::Process>());
    std::vector<fixture::WindowPlan> windows;
    for (int w = 0; w < 4; ++w)
      windows.push_back({"normal", Rect(10 * w, 10 * i, 200, 150), "W" + std::to_string(w)});
    ASSERT_TRUE(programs.back()->Start(L"ending" + std::to_wstring(i) + L".exe", windows));
  }
  Build();

  std::atomic<bool> allEnded{false};
  std::thread killer([&] {
    for (auto& program : programs) {
      Sleep(15);
      program->Kill();
    }
    allEnded = true;
  });
  // Every scan made while programs end goes through to the last window: the survivor is listed
  // each time.
  int scans = 0, survivorMissing = 0;
  while (!allEnded && scans < 500) {
    Scan(dialog());
    ++scans;
    if (!Holds(IDC_FULL_LIST, "[survivor.exe]  Survivor")) ++survivorMissing;
  }
  killer.join();
  Scan(dialog());
  EXPECT_EQ(survivorMissing, 0) << "of " << scans << " scans";
  EXPECT_FALSE(Holds(IDC_FULL_LIST, "[ending"));
  EXPECT_TRUE(Holds(IDC_FULL_LIST, "[survivor.exe]  Survivor"));
}

// A list that did not reach the disk says why, and the file keeps the previous list.
TEST_F(SaveWhileLocked, FailsAndLeavesThePreviousFileByteForByte) {
  Build();
  const std::string old = ComposeRestoreListFile(1280, 800, {"[old.exe]  Old  300x200 @ 1,2"});
  ASSERT_TRUE(FileWriteReplacing(RestoreListPath(), old).done());
  const std::string added = "[new.exe]  New  640x480 @ 10,20";
  ListAdd(dialog(), IDC_RESTORE_LIST, added);
  ControlEnable(dialog(), IDC_SAVE, true);

  HANDLE held = CreateEventW(nullptr, TRUE, FALSE, L"zembrit-test-file-held");
  ASSERT_NE(held, nullptr);
  SetEnvironmentVariableW(kHoldVariable, WidenPath(RestoreListPath()).c_str());
  const std::wstring self = testfiles::BinaryPath();
  std::wstring commandLine = L"\"" + self + L"\" --gtest_filter=None";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION holder{};
  const BOOL started = CreateProcessW(self.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                      &startup, &holder);
  SetEnvironmentVariableW(kHoldVariable, nullptr);
  ASSERT_TRUE(started);
  CloseHandle(holder.hThread);
  EXPECT_EQ(WaitForSingleObject(held, 15000), WAIT_OBJECT_0);

  // Wine refuses to replace a file another program holds open as access denied.
  EXPECT_EQ(RestoreListSave(dialog()).error(), DWORD{ERROR_ACCESS_DENIED});

  TerminateProcess(holder.hProcess, 0);
  WaitForSingleObject(holder.hProcess, 5000);
  CloseHandle(holder.hProcess);
  CloseHandle(held);
  std::string bytes;
  EXPECT_TRUE(FileRead(RestoreListPath(), &bytes).done());
  EXPECT_EQ(bytes, old);
  EXPECT_EQ(list_.Entries(), std::set<std::string>{"zembrit.cfg"}) << "nothing of the failed save is left";

  EXPECT_TRUE(RestoreListSave(dialog()).done()) << "once the file is free again";
  EXPECT_TRUE(FileRead(RestoreListPath(), &bytes).done());
  EXPECT_EQ(bytes, testfiles::RestoreListBytes({added}));
}

}  // namespace
