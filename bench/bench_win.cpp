// Measures zembrit against floors that make the same Win32 calls without its logic, side by side in
// one run, and prints tables. Started by scripts/bench.
//   engine: BuildInventory() and RestorePass() in-process, against fixture windows;
//   agent:  the real zembrit.exe started as the agent, against minimal_tray.exe;
//   match:  matching entries through the inventory index against the plain search of the whole
//           inventory text, in-process on made-up inventory text.
// A ratio row gives the lowest, the median and the highest of the per-run ratios: zembrit and its
// floor are measured next to each other in every run, the order swapped from one run to the next,
// so that both meet the same load from the other users of the machine.
#include <windows.h>
#include <psapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixture_support.h"
#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/inventory_index.h"
#include "restore/inventory_win.h"
#include "restore/pass_win.h"

namespace {

// Single runs on two shared cores vary by a factor of two and more; with 15 runs the median ratio
// still moved by 0.2 from one bench run to the next. Odd, so that the median is one run.
constexpr int kRuns = 31;
// Quiet time before every measure, after the windows' threads have carried out what the measure
// before asked of them: what that set off (repaints, the display server's answers) ends within it.
constexpr DWORD kSettleMs = 200;
constexpr int kPrograms = 20;
constexpr int kWindowsPerProgram = 10;  // 200 windows in the inventory
constexpr int kPlacedPerProgram = 5;    // 100 windows in the pass
constexpr int kHung = 3;
constexpr int kNamedPrograms = 3;       // the short list names 3 of the 20 programs
constexpr DWORD kIdleMs = 10000;
constexpr int kMatchLines = 2000;
constexpr int kMatchEntries = 4096;
constexpr int kMatchPrograms = 160;       // 12 or 13 windows each
constexpr int kMatchEntryPrograms = 200;  // entries of 40 more programs that do not run
constexpr int kMatchEntryTitles = 14;     // "Document 13" no longer exists: the program's first window

double NowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Spread {
  double low, median, high;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2], values.back()};
}

std::string SpreadText(const Spread& spread, const char* format) {
  char text[96];
  const std::string f = std::string(format) + " / " + format + " / " + format;
  std::snprintf(text, sizeof(text), f.c_str(), spread.low, spread.median, spread.high);
  return text;
}

std::string Number(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

void Header(const char* what, const char* ours, const char* floor, const char* spread) {
  std::printf("\n| %-50s | %10s | %10s | %-24s | %-16s |\n", what, ours, floor, spread, "target");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(52, '-').c_str(), std::string(12, '-').c_str(),
              std::string(12, '-').c_str(), std::string(26, '-').c_str(), std::string(18, '-').c_str());
}

void Line(const std::string& what, const std::string& ours, const std::string& floor, const std::string& spread,
          const char* target) {
  std::printf("| %-50s | %10s | %10s | %-24s | %-16s |\n", what.c_str(), ours.c_str(), floor.c_str(),
              spread.c_str(), target);
  std::fflush(stdout);
}

// Measures of zembrit and of its floor, run by run.
struct Pair {
  std::vector<double> ours, floor;
};

std::vector<double> Ratios(const Pair& pair) {
  std::vector<double> ratios;
  for (size_t i = 0; i < pair.ours.size(); ++i)
    ratios.push_back(pair.floor[i] > 0 ? pair.ours[i] / pair.floor[i] : 0);
  return ratios;
}

void RatioRow(const std::string& what, const Pair& pair, const char* format, const char* target) {
  Line(what, Number(Median(pair.ours), format), Number(Median(pair.floor), format),
       SpreadText(SpreadOf(Ratios(pair)), "%.2f"), target);
}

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
                           SMTO_ABORTIFHUNG | SMTO_BLOCK, kTitleTimeoutMs, &copied) ||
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
    SetWindowPos(w, nullptr, 0, 0, g.width, g.height, SWP_NOMOVE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
    SetWindowPos(w, nullptr, g.left, g.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
    if (minimised) ShowWindowAsync(w, SW_SHOWMINIMIZED);
    if (maximised) ShowWindowAsync(w, SW_SHOWMAXIMIZED);
  }
}

// --- engine -------------------------------------------------------------------------------------

struct Program {
  std::string exe;
  std::unique_ptr<fixture::Process> process;
};

// Entries as the pass should find them: shift moves every window so that each run really moves.
std::vector<std::string> Entries(const std::vector<std::pair<std::string, std::string>>& labels, int shift) {
  std::vector<std::string> entries;
  int i = 0;
  for (const auto& label : labels) {
    entries.push_back(ComposeEntry("[" + label.first + "]  " + label.second,
                                   Geometry{10 + i + shift, 20 + shift, 300 + shift, 200 + shift}));
    ++i;
  }
  return entries;
}

void SynchroniseAll(const std::vector<Program>& programs) {
  for (const Program& p : programs)
    for (HWND w : p.process->VisibleWindows()) fixture::Synchronise(w, 5000);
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

void Engine() {
  std::vector<Program> programs;
  std::vector<std::pair<std::string, std::string>> labels;
  std::map<std::string, HWND> windowsByLabel;
  for (int p = 0; p < kPrograms + kHung; ++p) {
    const bool hung = p >= kPrograms;
    Program program;
    program.exe = (hung ? "hung" : "bench") + std::to_string(p) + ".exe";
    std::vector<fixture::WindowSpec> specs;
    for (int w = 0; w < (hung ? 1 : kWindowsPerProgram); ++w)
      specs.push_back({"normal", fixture::Rect(10 * w, 10 * p, 300, 200), "W" + std::to_string(w)});
    program.process = std::make_unique<fixture::Process>();
    if (!program.process->Start(fixture::WidenAnsi(program.exe), specs)) {
      std::printf("could not start %s\n", program.exe.c_str());
      return;
    }
    programs.push_back(std::move(program));
  }
  // The hung programs' lines are in every run, so both sets of runs list and place the same windows.
  for (const Program& program : programs) {
    const int n = program.exe.rfind("hung", 0) == 0 ? 1 : kPlacedPerProgram;
    for (int w = 0; w < n; ++w) {
      const std::string title = "W" + std::to_string(w);
      labels.push_back({program.exe, title});
      windowsByLabel["[" + program.exe + "]  " + title] = program.process->Window(title);
    }
  }
  // A list that names only three of the programs: the pass asks only their windows.
  std::vector<std::pair<std::string, std::string>> fewLabels;
  for (int p = 0; p < kNamedPrograms; ++p)
    for (int w = 0; w < kPlacedPerProgram; ++w) fewLabels.push_back({programs[p].exe, "W" + std::to_string(w)});

  int shift = 0;
  std::vector<std::string> entries, fewEntries;
  Placements placements, fewPlacements;
  // Each measure moves every window; it starts once the windows' threads have carried out what the
  // measure before asked of them and what that set off has quietened, so that neither side pays
  // for the other's requests.
  auto timed = [&](auto prepare, auto operation) {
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
  auto ours = [&] { BuildInventory(); };
  auto floorInventory = [&] { FloorInventory(); };
  auto pass = [&] { RestorePass(entries); };
  auto fewPass = [&] { RestorePass(fewEntries); };
  auto fewCalls = [&] {
    FloorInventory();
    FloorPlace(fewPlacements);
  };
  auto place = [&] { FloorPlace(placements); };
  auto calls = [&] {
    FloorInventory();
    FloorPlace(placements);
  };
  // Side by side, the order swapped every run; each side with what it needs done before it.
  auto bothPrepared = [&](Pair& pair, auto prepareFirst, auto first, auto prepareSecond, auto second) {
    for (int run = 0; run < kRuns; ++run) {
      if (run % 2 == 0) {
        pair.ours.push_back(timed(prepareFirst, first));
        pair.floor.push_back(timed(prepareSecond, second));
      } else {
        pair.floor.push_back(timed(prepareSecond, second));
        pair.ours.push_back(timed(prepareFirst, first));
      }
    }
  };
  auto both = [&](Pair& pair, auto prepare, auto first, auto second) {
    bothPrepared(pair, prepare, first, prepare, second);
  };
  auto nothing = [] {};
  // A fresh hang for every measure: a thread that has not looked at its queue for five seconds
  // counts as hung and is given up at once, which would hide the cost of the wait. The hang is
  // not part of the measure; the wait for the threads to wake afterwards is not either.
  auto hang = [&] {
    for (int h = kPrograms; h < kPrograms + kHung; ++h)
      programs[h].process->HangAndWait(programs[h].process->Window("W0"), 1500);
  };

  Pair inventory, passPlace, passCalls, hungInventory, hungPassPlace, hungPassCalls;
  both(inventory, nothing, ours, floorInventory);
  both(passPlace, nothing, pass, place);
  both(passCalls, nothing, pass, calls);
  both(hungInventory, hang, ours, floorInventory);
  both(hungPassPlace, hang, pass, place);
  both(hungPassCalls, hang, pass, calls);
  Pair fewPassCalls, fewHung;
  both(fewPassCalls, nothing, fewPass, fewCalls);
  // The same list with the three programs that do not answer running beside it, against the same
  // pass without them hung: what they add.
  bothPrepared(fewHung, hang, fewPass, nothing, fewPass);

  Header(("engine, ms (medians of " + std::to_string(kRuns) + " runs)").c_str(), "zembrit", "floor",
         "ratio min / median / max");
  const std::string windows = std::to_string(kPrograms * kWindowsPerProgram + kHung);
  RatioRow("inventory, " + windows + " windows", inventory, "%.1f", "<= 1.25");
  RatioRow("pass, " + std::to_string(labels.size()) + " windows; floor: placing calls", passPlace, "%.1f",
           "<= 1.25");
  RatioRow("pass; floor: inventory + placing calls", passCalls, "%.1f", "<= 1.25");
  RatioRow("inventory, 3 hung", hungInventory, "%.1f", "<= 1.25");
  RatioRow("pass, 3 hung; floor: placing calls", hungPassPlace, "%.1f", "-");
  RatioRow("pass, 3 hung; floor: inventory + placing calls", hungPassCalls, "%.1f", "<= 1.25");
  // Run by run: what the hung windows add, from the measures of that run.
  std::vector<double> perHung, passExtra;
  for (int run = 0; run < kRuns; ++run) {
    const double inventoryAdded = hungInventory.ours[run] - inventory.ours[run];
    perHung.push_back(inventoryAdded / kHung);
    passExtra.push_back(hungPassCalls.ours[run] - passCalls.ours[run] - inventoryAdded);
  }
  Line("inventory: added per hung window, ms", Number(Median(perHung), "%.1f"), Number(kTitleTimeoutMs, "%.0f"),
       SpreadText(SpreadOf(perHung), "%.0f") + " ms", "<= title limit");
  Line("pass: added by hung windows beyond inventory, ms", Number(Median(passExtra), "%.1f"), "0",
       SpreadText(SpreadOf(passExtra), "%.0f") + " ms", "~0");
  RatioRow("pass naming " + std::to_string(kNamedPrograms) + " programs (" + std::to_string(fewLabels.size()) +
               " windows); floor: full inventory + placing",
           fewPassCalls, "%.1f", "<= 0.5");
  RatioRow("  the same, 3 unnamed programs hung; floor: none hung", fewHung, "%.1f", "<= 1.05");
  // The hung programs are named by the big list: each hung window costs the pass one title wait.
  std::vector<double> perHungNamed;
  for (int run = 0; run < kRuns; ++run) perHungNamed.push_back((hungPassCalls.ours[run] - passCalls.ours[run]) / kHung);
  Line("pass: added per hung window of a named program, ms", Number(Median(perHungNamed), "%.1f"),
       Number(kTitleTimeoutMs, "%.0f"), SpreadText(SpreadOf(perHungNamed), "%.0f") + " ms", "<= title limit");
}

// --- matching -----------------------------------------------------------------------------------

// Made-up inventory: programs with several windows each, spread over the whole text as the
// windows' stacking order spreads them, titles that begin with one another ("Document 1",
// "Document 10").
std::string MatchInventory() {
  std::string text;
  for (int i = 0; i < kMatchLines; ++i) {
    const std::string exe = "program" + std::to_string(i % kMatchPrograms) + ".exe";
    const std::string title = "Document " + std::to_string(i / kMatchPrograms);
    text += InventoryLine(static_cast<uint32_t>(0x10000 + 4 * i), exe, title);
  }
  return text;
}

// Mostly windows that run, some whose title changed, some of programs that do not run (the plain
// search goes through the whole text twice for those).
std::vector<std::string> MatchLabels() {
  std::vector<std::string> labels;
  for (int k = 0; k < kMatchEntries; ++k)
    labels.push_back("[program" + std::to_string((k * 7) % kMatchEntryPrograms) + ".exe]  Document " +
                     std::to_string(k % kMatchEntryTitles));
  return labels;
}

void Matching() {
  const std::string inventory = MatchInventory();
  const std::vector<std::string> labels = MatchLabels();
  std::vector<uint32_t> indexed(labels.size()), plain(labels.size());
  // Microseconds per entry; the index is built anew in every run and its cost shared by the entries.
  auto byIndex = [&] {
    const double t = NowMs();
    indexed = InventoryIndex(inventory).MatchEntries(labels);
    return (NowMs() - t) * 1000.0 / static_cast<double>(labels.size());
  };
  auto byPlainSearch = [&] {
    const double t = NowMs();
    plain = MatchEntries(labels, inventory);
    return (NowMs() - t) * 1000.0 / static_cast<double>(labels.size());
  };
  Pair pair;
  for (int run = 0; run < kRuns; ++run) {
    if (run % 2 == 0) {
      pair.ours.push_back(byIndex());
      pair.floor.push_back(byPlainSearch());
    } else {
      pair.floor.push_back(byPlainSearch());
      pair.ours.push_back(byIndex());
    }
    if (indexed != plain) {
      std::printf("the index and the plain search disagree\n");
      return;
    }
  }
  std::vector<double> faster;
  for (int run = 0; run < kRuns; ++run) faster.push_back(pair.floor[run] / pair.ours[run]);
  Header(("matching, us per entry (medians of " + std::to_string(kRuns) + " runs)").c_str(), "index",
         "plain", "plain/index min/med/max");
  Line(std::to_string(kMatchLines) + " lines, " + std::to_string(kMatchEntries) + " entries",
       Number(Median(pair.ours), "%.2f"), Number(Median(pair.floor), "%.2f"), SpreadText(SpreadOf(faster), "%.0f"),
       "-");
  Line("  index, us per entry, min / median / max", "", "", SpreadText(SpreadOf(pair.ours), "%.2f"), "");
  Line("  plain search, us per entry, min / median / max", "", "", SpreadText(SpreadOf(pair.floor), "%.2f"), "");
}

// --- agent --------------------------------------------------------------------------------------

std::wstring Folder() { return fixture::ExeFolder(); }

std::wstring StorageFolder() {
  wchar_t localAppData[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData);
  return std::wstring(localAppData) + L"\\zembrit";
}

void WriteRestoreList() {
  CreateDirectoryW(StorageFolder().c_str(), nullptr);
  const std::string bytes = " " + std::to_string(GetSystemMetrics(SM_CXVIRTUALSCREEN)) + " \r\n " +
                            std::to_string(GetSystemMetrics(SM_CYVIRTUALSCREEN)) +
                            " \r\n 2 \r\n[a.exe]  A  300x200 @ 1,2\r\n[b.exe]  B  320x240 @ 30,40\r\n";
  HANDLE file = CreateFileW((StorageFolder() + L"\\zembrit.cfg").c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

struct AgentFigures {
  double startMs = 0;
  double idleCpuMs = 0;
  double totalCpuMs = 0;
  double peakWorkingSetKiB = 0;
  double peakPagefileKiB = 0;
};

double CpuMs(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return -1;
  auto ms = [](const FILETIME& t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

// Start-up ends when the process first waits for input: both programs add their icon while their
// dialog is initialised, before their message loop first waits.
AgentFigures RunOnce(const std::wstring& exe, bool idle) {
  AgentFigures figures;
  std::wstring commandLine = L"\"" + exe + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  const double t = NowMs();
  if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info))
    return figures;
  WaitForInputIdle(info.hProcess, 20000);
  figures.startMs = NowMs() - t;
  if (idle) {
    Sleep(1000);  // let the start-up beeps and the first balloon settle
    const double before = CpuMs(info.hProcess);
    Sleep(kIdleMs);
    figures.totalCpuMs = CpuMs(info.hProcess);
    figures.idleCpuMs = figures.totalCpuMs - before;
  }
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof(memory);
  if (GetProcessMemoryInfo(info.hProcess, &memory, sizeof(memory))) {
    figures.peakWorkingSetKiB = memory.PeakWorkingSetSize / 1024.0;
    figures.peakPagefileKiB = memory.PeakPagefileUsage / 1024.0;
  }
  TerminateProcess(info.hProcess, 0);
  WaitForSingleObject(info.hProcess, 5000);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return figures;
}

// After a program was ended: the shell has dealt with its icon before the next one starts.
void SettleShell() {
  if (HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr)) fixture::Synchronise(tray, 5000);
  Sleep(kSettleMs);
}

void Agent() {
  const std::wstring exes[] = {Folder() + L"zembrit.exe", Folder() + L"minimal_tray.exe",
                               Folder() + L"minimal_tray_platform.exe"};
  constexpr int kOurs = 0, kFloor = 1, kPlatform = 2, kStarted = 3;
  std::vector<AgentFigures> figures[kStarted];
  // Once each before the runs: the first start of a program after the prefix was made up also
  // loads what any later start finds ready.
  for (const std::wstring& exe : exes) {
    WriteRestoreList();
    RunOnce(exe, false);
    SettleShell();
  }
  for (int run = 0; run < kRuns; ++run) {
    // Each program first, second and third in turn.
    for (int k = 0; k < kStarted; ++k) {
      const int which = (run + k) % kStarted;
      WriteRestoreList();
      figures[which].push_back(RunOnce(exes[which], run == 0 && which != kPlatform));
      SettleShell();
    }
  }
  auto pairOf = [&](int floor, double AgentFigures::*field) {
    Pair pair;
    for (int run = 0; run < kRuns; ++run) {
      pair.ours.push_back(figures[kOurs][run].*field);
      pair.floor.push_back(figures[floor][run].*field);
    }
    return pair;
  };
  const AgentFigures& idleOurs = figures[kOurs][0];
  const AgentFigures& idleFloor = figures[kFloor][0];
  Header(("agent (medians of " + std::to_string(kRuns) + " runs)").c_str(), "zembrit", "minimal",
         "ratio min / median / max");
  RatioRow("start-up to icon, ms", pairOf(kFloor, &AgentFigures::startMs), "%.1f", "<= 1.3");
  Line("CPU in 10 s idle as the agent, ms", Number(idleOurs.idleCpuMs, "%.1f"),
       Number(idleFloor.idleCpuMs, "%.1f"), "", "0 beyond noise");
  Line("CPU from start to end of idle, ms", Number(idleOurs.totalCpuMs, "%.1f"),
       Number(idleFloor.totalCpuMs, "%.1f"), "", "(clock works)");
  RatioRow("peak working set, KiB", pairOf(kFloor, &AgentFigures::peakWorkingSetKiB), "%.0f", "<= 1.2");
  RatioRow("peak pagefile usage, KiB", pairOf(kFloor, &AgentFigures::peakPagefileKiB), "%.0f", "<= 1.2");
  // The same three against the floor that also starts COM and Common Controls 6.
  RatioRow("start-up; floor with COM + comctl 6", pairOf(kPlatform, &AgentFigures::startMs), "%.1f", "-");
  RatioRow("peak working set; floor with COM + comctl 6", pairOf(kPlatform, &AgentFigures::peakWorkingSetKiB),
           "%.0f", "-");
  RatioRow("peak pagefile; floor with COM + comctl 6", pairOf(kPlatform, &AgentFigures::peakPagefileKiB), "%.0f",
           "-");
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(exes[kOurs].c_str(), GetFileExInfoStandard, &data);
  Line("zembrit.exe size, KiB", Number(data.nFileSizeLow / 1024.0, "%.1f"), "", "", "<= 256");
  DeleteFileW((StorageFolder() + L"\\zembrit.cfg").c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  if (only.empty() || only == "agent") Agent();
  if (only.empty() || only == "engine") Engine();
  if (only.empty() || only == "match") Matching();
  return 0;
}
