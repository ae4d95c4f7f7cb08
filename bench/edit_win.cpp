// The configurator's bulk edits, built in this process over a private restore list, with its
// dialog shown against the same edit with it hidden: what redrawing the lists costs the user.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benches.h"
#include "dialogs/controls_win.h"
#include "dialogs/lists_win.h"
#include "fixture_support.h"
#include "measure_win.h"
#include "restore/entry.h"
#include "storage/files_win.h"
#include "storage/storage_win.h"
#include "test_files.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/editing_win.h"
#include "ui/configurator/ids.h"
#include "ui/configurator/restore_list_box_win.h"
#include "win/private_list.h"
#include "win32/wide_win.h"

namespace {

constexpr int kEntries = 4096;
constexpr int kPrograms = 10;
constexpr int kWindowsPerProgram = 30;  // 300 windows for the scan
// A remove of every entry with the dialog shown froze it for 20 s and more: fewer runs than the
// other benches, so that the whole bench ends within minutes even then.
constexpr int kEditRuns = 5;
constexpr LPARAM kAllItems = -1;
const char kNoFreeze[] = "<= 1.5";

// Until nothing is left to do, repaints included.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::vector<std::string> Entries() {
  std::vector<std::string> entries;
  for (int k = 0; k < kEntries; ++k)
    entries.push_back(ComposeEntry("[program" + std::to_string(k % kPrograms) + ".exe]  Document " + std::to_string(k),
                                   Geometry{k % 500, k % 300, 400, 300}));
  return entries;
}

bool StartPrograms(std::vector<std::unique_ptr<fixture::Process>>& programs) {
  for (int p = 0; p < kPrograms; ++p) {
    std::vector<fixture::WindowPlan> plans;
    for (int w = 0; w < kWindowsPerProgram; ++w)
      plans.push_back({"normal", fixture::Rect(10 * w, 10 * p, 300, 200), "Document " + std::to_string(w)});
    programs.push_back(std::make_unique<fixture::Process>());
    const std::string exe = "program" + std::to_string(p) + ".exe";
    if (!programs.back()->Start(Widen(exe), plans)) {
      std::printf("could not start %s\n", exe.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

void EditBench() {
  const int runs = Runs(kEditRuns);
  INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&init);
  PrivateList list;
  list.Open("bench");
  std::vector<std::unique_ptr<fixture::Process>> programs;
  if (!StartPrograms(programs)) return;
  if (!FileWriteReplacing(RestoreListPath(), testfiles::RestoreListBytes(Entries())).done()) {
    std::printf("could not write the restore list\n");
    return;
  }
  Configurator built = ConfiguratorBuild();
  const HWND dialog = built.dialog;
  if (!dialog) {
    std::printf("could not build the configurator\n");
    return;
  }

  // Each measure starts from a dialog that has finished drawing and windows that have answered
  // everything asked of them; it ends once the dialog has drawn what the edit left to draw.
  auto edit = [&](bool shown, auto prepare, auto operation) {
    return [&, shown, prepare, operation] {
      ShowWindow(dialog, shown ? SW_SHOW : SW_HIDE);
      prepare();
      Pump();
      for (const auto& program : programs)
        for (HWND w : program->VisibleWindows()) fixture::Synchronise(w);
      Sleep(kSettleMs);
      Pump();
      const double t = NowMs();
      operation();
      Pump();
      return NowMs() - t;
    };
  };
  bool loadedAll = true;
  auto loadAndSelectAll = [&] {
    RestoreListLoad(dialog);
    loadedAll = loadedAll && ListCount(dialog, IDC_RESTORE_LIST) == kEntries;
    SendMessageW(ControlHandle(dialog, IDC_RESTORE_LIST), LB_SETSEL, TRUE, kAllItems);
  };
  auto remove = [&] { RemoveSelected(dialog); };
  auto nothing = [] {};
  auto scan = [&] { Scan(dialog); };

  const Pair removeAll = SideBySide(runs, edit(true, loadAndSelectAll, remove), edit(false, loadAndSelectAll, remove));
  const Pair scanAll = SideBySide(runs, edit(true, nothing, scan), edit(false, nothing, scan));

  DestroyWindow(dialog);
  ConfiguratorEnd(built);
  if (!loadedAll) std::printf("the load gave fewer than %d entries\n", kEntries);
  PrintTable({MediansOf("configurator, ms", runs), "shown", "hidden", "ratio min / median / max"},
             {
                 RatioRow("remove " + std::to_string(kEntries) + " entries; floor: dialog hidden", removeAll, "%.1f",
                          kNoFreeze),
                 RatioRow("scan, " + std::to_string(kPrograms * kWindowsPerProgram) +
                              " windows; floor: dialog hidden",
                          scanAll, "%.1f", kNoFreeze),
             });
}
