// Programs that stop answering, windows that close and processes that end while zembrit works on
// them: every operation ends in bounded time and handles the other windows.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fixture_support.h"
#include "private_list.h"
#include "storage/restore_list.h"
#include "test_files.h"
#include "ui/configurator/editing_win.h"
#include "restore/inventory_win.h"
#include "restore/pass_win.h"
#include "ui/configurator/restore_list_win.h"
#include "storage/storage_win.h"
#include "ui/configurator/ids.h"
#include "dialogs/dialog_win.h"
#include "dialogs/lists_win.h"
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

// Generous for a loaded machine, far below what a wait on a hung thread would take.
constexpr DWORD kSlack = 1000;
constexpr DWORD kHangMs = 8000;

// The configurator's lists and buttons, built through the layer, hidden.
class EditingDialog {
 public:
  EditingDialog() {
    savedPath_ = RestoreListPath();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    RestoreListPathSet(NarrowPath(temp, -1) + "zembrit-robustness-absent.cfg");
    dialog_ = DialogCreate("robustness", 0, 0, 418, 274, WS_SYSMENU, 0, nullptr);
    const DWORD list = WS_VSCROLL | WS_TABSTOP | LBS_EXTENDEDSEL | LBS_SORT | LBS_NOTIFY;
    ControlAdd(dialog_, ControlKind::ListBox, IDC_FULL_LIST, "", 2, 16, 364, 100, list, WS_EX_CLIENTEDGE);
    ControlAdd(dialog_, ControlKind::ImageButton, IDC_ADD, "SEL", 144, 111, 72, 24, 0, 0);
    ControlAdd(dialog_, ControlKind::Label, IDC_UNSAVED, "unsaved", 224, 118, 144, 18, 0, 0);
    ControlAdd(dialog_, ControlKind::ListBox, IDC_RESTORE_LIST, "", 2, 136, 364, 100, list, WS_EX_CLIENTEDGE);
    ControlAdd(dialog_, ControlKind::ImageButton, IDC_UPDATE, "UPD", 368, 136, 48, 48, 0, 0);
    ControlAdd(dialog_, ControlKind::ImageButton, IDC_REMOVE, "RAZ", 368, 184, 48, 48, 0, 0);
    ControlAdd(dialog_, ControlKind::Image, IDC_LIGHT, "RUJ", 9, 238, 12, 30, SS_NOTIFY, 0);
    ControlAdd(dialog_, ControlKind::PushButton, IDC_SAVE, "Save", 26, 237, 380, 30, 0, 0);
  }
  ~EditingDialog() {
    if (IsWindow(dialog_)) DestroyWindow(dialog_);
    RestoreListPathSet(savedPath_);
  }
  EditingDialog(const EditingDialog&) = delete;
  EditingDialog& operator=(const EditingDialog&) = delete;
  operator HWND() const { return dialog_; }

  std::vector<std::string> Items(unsigned id) const {
    std::vector<std::string> items;
    for (int i = 1; i <= ListCount(dialog_, id); ++i) items.push_back(ListGetText(dialog_, id, i));
    return items;
  }
  void SelectAll(unsigned id) const {
    for (int i = 1; i <= ListCount(dialog_, id); ++i) ListSelect(dialog_, id, i);
  }
  bool Holds(unsigned id, const std::string& prefix) const {
    for (const std::string& item : Items(id))
      if (item.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  }

 private:
  HWND dialog_ = nullptr;
  std::string savedPath_;
};

template <typename Operation>
DWORD Elapsed(Operation operation) {
  const DWORD start = GetTickCount();
  operation();
  return GetTickCount() - start;
}

TEST(HungWindow, ScanAddUpdateAndPassEndInBoundedTimeAndHandleTheOthers) {
  fixture::Process frozen, alive;
  ASSERT_TRUE(frozen.Start(L"frozen.exe", {{"max", Rect(20, 20, 300, 200), "Frozen"},
                                           {"normal", Rect(40, 40, 300, 200), "Stiff"}}));
  ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 70, 310, 210), "Alive"}}));
  const HWND frozenWindow = frozen.Window("Frozen");
  const HWND aliveWindow = alive.Window("Alive");
  EditingDialog dialog;

  Scan(dialog);
  ASSERT_TRUE(dialog.Holds(IDC_FULL_LIST, "[frozen.exe]  Frozen"));
  ASSERT_TRUE(dialog.Holds(IDC_FULL_LIST, "[alive.exe]  Alive"));
  dialog.SelectAll(IDC_FULL_LIST);
  ASSERT_TRUE(frozen.HangAndWait(frozenWindow, kHangMs));

  // Adding needs the maximised window shown normal for a moment, which it cannot do now.
  EXPECT_LT(Elapsed([&] { AddSelected(dialog); }), 2 * kTitleTimeoutMs + kSlack);
  EXPECT_TRUE(dialog.Holds(IDC_RESTORE_LIST, "[alive.exe]  Alive  310x210 @ 60,70"));
  EXPECT_FALSE(dialog.Holds(IDC_RESTORE_LIST, "[frozen.exe]  Frozen"));

  // Both hung windows cost one title request each.
  EXPECT_LT(Elapsed([&] { Scan(dialog); }), 2 * kTitleTimeoutMs + kSlack);
  EXPECT_FALSE(dialog.Holds(IDC_FULL_LIST, "[frozen.exe]"));
  EXPECT_TRUE(dialog.Holds(IDC_FULL_LIST, "[alive.exe]  Alive"));

  ListAdd(dialog, IDC_RESTORE_LIST, "[frozen.exe]  Frozen  300x200 @ 5,5");
  SetWindowPos(aliveWindow, nullptr, 90, 100, 320, 220, SWP_NOZORDER);
  ASSERT_TRUE(fixture::Synchronise(aliveWindow));
  ListUnselect(dialog, IDC_RESTORE_LIST, 0);
  dialog.SelectAll(IDC_RESTORE_LIST);
  EXPECT_LT(Elapsed([&] { UpdateSelected(dialog); }), 3 * kTitleTimeoutMs + kSlack);
  EXPECT_TRUE(dialog.Holds(IDC_RESTORE_LIST, "[alive.exe]  Alive  320x220 @ 90,100"));
  EXPECT_TRUE(dialog.Holds(IDC_RESTORE_LIST, "[frozen.exe]  Frozen  300x200 @ 5,5"));

  ListSetText(dialog, IDC_RESTORE_LIST, 1, "[alive.exe]  Alive  330x230 @ 110,120");
  std::string report;
  EXPECT_LT(Elapsed([&] { report = FormatReport(RestorePass(RestoreListEntries(dialog))); }), 2 * kTitleTimeoutMs + kSlack);
  // Stiff was added while it still answered: a normal window's rectangle needs no answer.
  EXPECT_EQ(report, "1,2|- frozen.exe\r- frozen.exe");
  ASSERT_TRUE(fixture::Synchronise(aliveWindow));
  EXPECT_EQ(fixture::WindowGeometry(aliveWindow), (Geometry{110, 120, 330, 230}));
}

// Ends a process after a delay, on its own thread, while the test thread is inside an operation.
class DelayedKill {
 public:
  DelayedKill(fixture::Process& process, DWORD delayMs)
      : thread_([&process, delayMs] {
          Sleep(delayMs);
          process.Kill();
        }) {}
  ~DelayedKill() { thread_.join(); }
  DelayedKill(const DelayedKill&) = delete;
  DelayedKill& operator=(const DelayedKill&) = delete;

 private:
  std::thread thread_;
};

TEST(ClosedWindow, BetweenInventoryAndPlacementIsCountedAndTheOthersArePlaced) {
  // Started first, so it comes late in the enumeration: the title requests to its two hung
  // windows keep the inventory busy after the victim's line has been written.
  fixture::Process frozen, alive, victim;
  ASSERT_TRUE(frozen.Start(L"frozen.exe", {{"normal", Rect(20, 20, 300, 200), "Frozen"},
                                           {"normal", Rect(30, 30, 300, 200), "Stiff"}}));
  ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 70, 310, 210), "Alive"}}));
  ASSERT_TRUE(victim.Start(L"victim.exe", {{"normal", Rect(80, 90, 300, 200), "Victim"}}));
  const HWND victimWindow = victim.Window("Victim");
  ASSERT_TRUE(frozen.HangAndWait(frozen.Window("Frozen"), kHangMs));
  const std::vector<std::string> entries{"[victim.exe]  Victim  400x300 @ 10,10",
                                         "[alive.exe]  Alive  410x310 @ 70,80",
                                         "[frozen.exe]  Frozen  420x320 @ 30,30"};

  std::string report;
  {
    DelayedKill kill(victim, kTitleTimeoutMs / 2);
    report = FormatReport(RestorePass(entries));
  }
  EXPECT_FALSE(IsWindow(victimWindow));
  EXPECT_EQ(report, "2,1|- frozen.exe") << "the victim was listed, then gone when it was placed";
  const HWND aliveWindow = alive.Window("Alive");
  ASSERT_TRUE(fixture::Synchronise(aliveWindow));
  EXPECT_EQ(fixture::WindowGeometry(aliveWindow), (Geometry{70, 80, 410, 310}));
}

TEST(ClosedWindow, AddAndUpdateOfAProgramThatHasEndedChangeNothing) {
  fixture::Process gone, alive;
  ASSERT_TRUE(gone.Start(L"gone.exe", {{"normal", Rect(20, 20, 300, 200), "Gone"}}));
  ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 70, 310, 210), "Alive"}}));
  EditingDialog dialog;
  Scan(dialog);
  dialog.SelectAll(IDC_FULL_LIST);
  ListAdd(dialog, IDC_RESTORE_LIST, "[gone.exe]  Gone  300x200 @ 5,5");
  ListSetData(dialog, IDC_RESTORE_LIST, 1, HandleNumber(gone.Window("Gone")));
  gone.Kill();

  AddSelected(dialog);
  EXPECT_TRUE(dialog.Holds(IDC_RESTORE_LIST, "[alive.exe]  Alive  310x210 @ 60,70"));
  EXPECT_EQ(dialog.Items(IDC_RESTORE_LIST).size(), 2u) << "the ended program gives no new entry";

  dialog.SelectAll(IDC_RESTORE_LIST);
  UpdateSelected(dialog);
  EXPECT_TRUE(dialog.Holds(IDC_RESTORE_LIST, "[gone.exe]  Gone  300x200 @ 5,5"));
  EXPECT_TRUE(dialog.Holds(IDC_RESTORE_LIST, "[alive.exe]  Alive  310x210 @ 60,70"));
}

TEST(EndingProcesses, ScanWhileProgramsEndGoesThroughAndListsTheSurvivors) {
  constexpr int kPrograms = 6;
  std::vector<std::unique_ptr<fixture::Process>> programs;
  for (int i = 0; i < kPrograms; ++i) {
    programs.push_back(std::make_unique<fixture::Process>());
    std::vector<fixture::WindowSpec> windows;
    for (int w = 0; w < 4; ++w)
      windows.push_back({"normal", Rect(10 * w, 10 * i, 200, 150), "W" + std::to_string(w)});
    ASSERT_TRUE(programs.back()->Start(L"ending" + std::to_wstring(i) + L".exe", windows));
  }
  fixture::Process survivor;
  ASSERT_TRUE(survivor.Start(L"survivor.exe", {{"normal", Rect(60, 70, 310, 210), "Survivor"}}));
  EditingDialog dialog;

  std::atomic<bool> allEnded{false};
  std::thread killer([&] {
    for (auto& program : programs) {
      Sleep(15);
      program->Kill();
    }
    allEnded = true;
  });
  int scans = 0;
  while (!allEnded && scans < 500) {
    Scan(dialog);
    ++scans;
  }
  killer.join();
  Scan(dialog);
  EXPECT_GT(scans, 0);
  EXPECT_FALSE(dialog.Holds(IDC_FULL_LIST, "[ending"));
  EXPECT_TRUE(dialog.Holds(IDC_FULL_LIST, "[survivor.exe]  Survivor"));
}

// A list that did not reach the disk keeps looking unsaved, and the file keeps the previous list.
TEST(SaveWhileLocked, FailsAndLeavesThePreviousFileByteForByte) {
  EditingDialog dialog;
  PrivateList list;
  ASSERT_TRUE(list.Open("locked"));
  const std::string old = ComposeRestoreListFile(1280, 800, {"[old.exe]  Old  300x200 @ 1,2"});
  ASSERT_TRUE(FileWriteReplacing(RestoreListPath(), old));
  const std::string added = "[new.exe]  New  640x480 @ 10,20";
  ListAdd(dialog, IDC_RESTORE_LIST, added);
  ControlEnable(dialog, IDC_SAVE, true);

  HANDLE held = CreateEventW(nullptr, TRUE, FALSE, L"zembrit-test-file-held");
  ASSERT_NE(held, nullptr);
  SetEnvironmentVariableW(kHoldVariable, WidenPath(RestoreListPath()).c_str());
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --gtest_filter=None";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION holder{};
  const BOOL started = CreateProcessW(self, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                      &startup, &holder);
  SetEnvironmentVariableW(kHoldVariable, nullptr);
  ASSERT_TRUE(started);
  CloseHandle(holder.hThread);
  EXPECT_EQ(WaitForSingleObject(held, 15000), WAIT_OBJECT_0);

  EXPECT_FALSE(RestoreListSave(dialog));
  EXPECT_TRUE(IsWindowEnabled(ControlHandle(dialog, IDC_SAVE))) << "still offered";

  TerminateProcess(holder.hProcess, 0);
  WaitForSingleObject(holder.hProcess, 5000);
  CloseHandle(holder.hProcess);
  CloseHandle(held);
  std::string bytes;
  EXPECT_TRUE(FileRead(RestoreListPath(), &bytes));
  EXPECT_EQ(bytes, old);
  EXPECT_FALSE(FileExists(RestoreListPath() + ".tmp"));

  EXPECT_TRUE(RestoreListSave(dialog)) << "once the file is free again";
  EXPECT_TRUE(FileRead(RestoreListPath(), &bytes));
  EXPECT_EQ(bytes, testfiles::RestoreListBytes({added}));
  EXPECT_FALSE(IsWindowEnabled(ControlHandle(dialog, IDC_SAVE)));
}

}  // namespace
