// The window inventory and the restore pass, in-process against windows of fixture programs, each
// against a floor that makes the same Win32 calls without zembrit's logic.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "benches.h"
#include "fixture_support.h"
#include "measure_win.h"
#include "restore/entry.h"
#include "restore/inventory_win.h"
#include "restore/pass_win.h"
#include "win32/wide_win.h"

namespace {

constexpr int kPrograms = 20;
constexpr int kWindowsPerProgram = 10;  // 200 windows in the inventory
constexpr int kPlacedPerProgram = 5;    // 100 windows in the pass
constexpr int kHung = 3;
constexpr int kNamedPrograms = 3;  // the short list names 3 of the 20 programs
// Outlasts the measure a hang is made for.
constexpr DWORD kHangMs = 1500;

const char kNoSlower[] = "<= 1.25";
const char kWithinTitleLimit[] = "<= title limit";

// --- floors -------------------------------------------------------------------------------------

// The inventory's Win32 calls and nothing else: no title cleaning, no lines, no text. Like the
// inventory, it reads each process's name once.
struct FloorState {
  int count = 0;
  std::vector<DWORD> named;
};

BOOL CALLBACK FloorInventoryWindow(HWND window, LPARAM param) {
  auto* state = reinterpret_cast<FloorState*>(param);
  if (!IsWindowVisible(window) || GetParent(window) || !IsWindowEnabled(window)) return TRUE;
  char title[255];
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof(title), reinterpret_cast<LPARAM>(title),
                           SMTO_ABORTIFHUNG | SMTO_BLOCK, kOtherProgramWaitMs, &copied) ||
      copied == 0)
    return TRUE;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (std::find(state->named.begin(), state->named.end(), processId) == state->named.end()) {
    state->named.push_back(processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (!process) return TRUE;
    char name[MAX_PATH * 2];
    DWORD length = sizeof(name);
    if (!QueryFullProcessImageNameA(process, 0, name, &length)) length = 0;
    CloseHandle(process);
    CharLowerBuffA(name, length);
  }
  // Whether it is a palette or side window.
  if (GetWindow(window, GW_OWNER) == nullptr) GetWindowLongPtrW(window, GWL_EXSTYLE);
  ++state->count;
  return TRUE;
}

int FloorInventory() {
  FloorState state;
  EnumWindows(FloorInventoryWindow, reinterpret_cast<LPARAM>(&state));
  return state.count;
}

// The windows the pass places with the geometry of their entries, in the order of the list.
using Placements = std::vector<std::pair<HWND, Geometry>>;

// The pass's placing calls, for the same windows with the same arguments in the same order.
void FloorPlace(const Placements& placements) {
  for (const auto& placement : placements) {
    const HWND w = placement.first;
    const Geometry& g = placement.second;
    const bool minimised = IsIconic(w) != FALSE;
    const bool maximised = !minimised && IsZoomed(w);
    if (minimised || maximised) ShowWindowAsync(w, SW_SHOWNORMAL);
    SetWindowPos(w, nullptr, g.left, g.top, g.width, g.height, SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
    if (minimised) ShowWindowAsync(w, SW_SHOWMINIMIZED);
    if (maximised) ShowWindowAsync(w, SW_SHOWMAXIMIZED);
  }
}

// --- the windows and the lists ------------------------------------------------------------------

struct Program {
  std::string exe;
  std::unique_ptr<fixture::Process> process;
};

bool Hung(const Program& program) { return program.exe.rfind("hung", 0) == 0; }

std::string Label(const std::string& exe, const std::string& title) { return "[" + exe + "]  " + title; }
std::string Title(int w) { return "W" + std::to_string(w); }

// Entries as the pass should find them: shift moves every window so that each run really moves.
std::vector<std::string> Entries(const std::vector<std::string>& labels, int shift) {
  std::vector<std::string> entries;
  int i = 0;
  for (const std::string& label : labels) {
    entries.push_back(ComposeEntry(label, Geometry{10 + i + shift, 20 + shift, 300 + shift, 200 + shift}));
    ++i;
  }
  return entries;
}

// What the pass will do with the entries: each entry's window and geometry, in the entries' order.
Placements PlacementsOf(const std::vector<std::string>& entries, const std::map<std::string, HWND>& windowsByLabel) {
  Placements placements;
  for (const std::string& entry : entries) {
    const ParsedEntry parsed = ParseEntry(entry);
    const auto found = windowsByLabel.find(parsed.label);
    if (found != windowsByLabel.end()) placements.emplace_back(found->second, parsed.geometry);
  }
  return placements;
}

void SynchroniseAll(const std::vector<Program>& programs) {
  for (const Program& p : programs)
    for (HWND w : p.process->VisibleWindows()) fixture::Synchronise(w, 5000);
}

bool StartPrograms(std::vector<Program>& programs) {
  for (int p = 0; p < kPrograms + kHung; ++p) {
    const bool hung = p >= kPrograms;
    Program program;
    program.exe = (hung ? "hung" : "bench") + std::to_string(p) + ".exe";
    std::vector<fixture::WindowPlan> plans;
    for (int w = 0; w < (hung ? 1 : kWindowsPerProgram); ++w)
      plans.push_back({"normal", fixture::Rect(10 * w, 10 * p, 300, 200), Title(w)});
    program.process = std::make_unique<fixture::Process>();
    if (!program.process->Start(Widen(program.exe), plans)) {
      std::printf("could not start %s\n", program.exe.c_str());
      return false;
    }
    programs.push_back(std::move(program));
  }
  return true;
}

// Run by run: each value of one pair less the same run's value of another.
std::vector<double> Differences(const std::vector<double>& minuend, const std::vector<double>& subtrahend) {
  std::vector<double> differences;
  for (size_t run = 0; run < minuend.size(); ++run) differences.push_back(minuend[run] - subtrahend[run]);
  return differences;
}

}  // namespace

void EngineBench() {
  const int runs = Runs(kUsualRuns);
  std::vector<Program> programs;
  if (!StartPrograms(programs)) return;
  // The hung programs' lines are in every run, so both sides list and place the same windows.
  std::vector<std::string> labels;
  std::map<std::string, HWND> windowsByLabel;
  for (const Program& program : programs) {
    for (int w = 0; w < (Hung(program) ? 1 : kPlacedPerProgram); ++w) {
      labels.push_back(Label(program.exe, Title(w)));
      windowsByLabel[labels.back()] = program.process->Window(Title(w));
    }
  }
  // A list that names only three of the programs: the pass asks only their windows.
  std::vector<std::string> fewLabels;
  for (int p = 0; p < kNamedPrograms; ++p)
    for (int w = 0; w < kPlacedPerProgram; ++w) fewLabels.push_back(Label(programs[p].exe, Title(w)));

  int shift = 0;
  std::vector<std::string> entries, fewEntries;
  Placements placements, fewPlacements;
  // Each measure moves every window; it starts once the windows' threads have carried out what the
  // measure before asked of them and what that set off has quietened, so that neither side pays
  // for the other's requests.
  auto timed = [&](auto prepare, auto operation) {
    return [&, prepare, operation] {
      shift = 10 - shift;
      entries = Entries(labels, shift);
      placements = PlacementsOf(entries, windowsByLabel);
      fewEntries = Entries(fewLabels, shift);
      fewPlacements = PlacementsOf(fewEntries, windowsByLabel);
      SynchroniseAll(programs);
      Sleep(kSettleMs);
      prepare();
      const double t = NowMs();
      operation();
      const double elapsed = NowMs() - t;
      SynchroniseAll(programs);
      return elapsed;
    };
  };
  auto inventory = [] { BuildInventory(); };
  auto floorInventory = [] { FloorInventory(); };
  auto pass = [&] { RestorePass(entries); };
  auto fewPass = [&] { RestorePass(fewEntries); };
  auto place = [&] { FloorPlace(placements); };
  auto calls = [&] {
    FloorInventory();
    FloorPlace(placements);
  };
  auto fewCalls = [&] {
    FloorInventory();
    FloorPlace(fewPlacements);
  };
  auto nothing = [] {};
  // A fresh hang for every measure: a thread that has not looked at its queue for five seconds
  // counts as hung and is given up at once, which would hide the cost of the wait. The hang is
  // not part of the measure; the wait for the threads to wake afterwards is not either.
  auto hang = [&] {
    for (int h = kPrograms; h < kPrograms + kHung; ++h)
      programs[h].process->HangAndWait(programs[h].process->Window(Title(0)), kHangMs);
  };

  const Pair inventoryPair = SideBySide(runs, timed(nothing, inventory), timed(nothing, floorInventory));
  const Pair passPlace = SideBySide(runs, timed(nothing, pass), timed(nothing, place));
  const Pair passCalls = SideBySide(runs, timed(nothing, pass), timed(nothing, calls));
  const Pair hungInventory = SideBySide(runs, timed(hang, inventory), timed(hang, floorInventory));
  const Pair hungPassPlace = SideBySide(runs, timed(hang, pass), timed(hang, place));
  const Pair hungPassCalls = SideBySide(runs, timed(hang, pass), timed(hang, calls));
  const Pair fewPassCalls = SideBySide(runs, timed(nothing, fewPass), timed(nothing, fewCalls));
  // The same list with the three programs that do not answer running beside it, against the same
  // pass without them hung: what they add.
  const Pair fewHung = SideBySide(runs, timed(hang, fewPass), timed(nothing, fewPass));

  // What the hung windows add, from the measures of one run.
  const std::vector<double> inventoryAdded = Differences(hungInventory.ours, inventoryPair.ours);
  const std::vector<double> passAdded = Differences(hungPassCalls.ours, passCalls.ours);
  std::vector<double> perHung, passExtra, perHungNamed;
  for (int run = 0; run < runs; ++run) {
    perHung.push_back(inventoryAdded[run] / kHung);
    passExtra.push_back(passAdded[run] - inventoryAdded[run]);
    // The hung programs are named by the big list: each hung window costs the pass one title wait.
    perHungNamed.push_back(passAdded[run] / kHung);
  }

  const std::string windows = std::to_string(kPrograms * kWindowsPerProgram + kHung);
  const std::string titleLimit = Number(kOtherProgramWaitMs, "%.0f");
  PrintTable(
      {MediansOf("engine, ms", runs), "zembrit", "floor", "ratio min / median / max"},
      {
          RatioRow("inventory, " + windows + " windows", inventoryPair, "%.1f", kNoSlower),
          RatioRow("pass, " + std::to_string(labels.size()) + " windows; floor: placing calls", passPlace, "%.1f",
                   kNoSlower),
          RatioRow("pass; floor: inventory + placing calls", passCalls, "%.1f", kNoSlower),
          RatioRow("inventory, 3 hung", hungInventory, "%.1f", kNoSlower),
          RatioRow("pass, 3 hung; floor: placing calls", hungPassPlace, "%.1f", "-"),
          RatioRow("pass, 3 hung; floor: inventory + placing calls", hungPassCalls, "%.1f", kNoSlower),
          PerRunRow("inventory: added per hung window, ms", perHung, titleLimit, kWithinTitleLimit),
          PerRunRow("pass: added by hung windows beyond inventory, ms", passExtra, "0", "~0"),
          RatioRow("pass naming " + std::to_string(kNamedPrograms) + " programs (" +
                       std::to_string(fewLabels.size()) + " windows); floor: full inventory + placing",
                   fewPassCalls, "%.1f", "<= 0.5"),
          RatioRow("  the same, 3 unnamed programs hung; floor: none hung", fewHung, "%.1f", "<= 1.05"),
          PerRunRow("pass: added per hung window of a named program, ms", perHungNamed, titleLimit,
                    kWithinTitleLimit),
      });
}
