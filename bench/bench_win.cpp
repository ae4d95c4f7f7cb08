// Measures zembrit against floors that make the same Win32 calls without its logic, side by side in
// one run, and prints one table. Started by scripts/bench.
//   engine: BuildInventory() and RestorePass() in-process, against fixture windows;
//   agent:  the real zembrit.exe started as the agent, against minimal_tray.exe.
#include <windows.h>
#include <psapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fixture_support.h"
#include "restore/inventory_win.h"
#include "restore/pass_win.h"
#include "ui/configurator/ids.h"

namespace {

constexpr int kRuns = 7;
constexpr int kPrograms = 20;
constexpr int kWindowsPerProgram = 10;  // 200 windows in the inventory
constexpr int kPlacedPerProgram = 5;    // 100 windows in the pass
constexpr int kHung = 3;
constexpr DWORD kIdleMs = 10000;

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

void Row(const char* what, double ours, double floor, const char* target) {
  std::printf("| %-44s | %10.2f | %10.2f | %6.2f | %-24s |\n", what, ours, floor, floor > 0 ? ours / floor : 0.0,
              target);
  std::fflush(stdout);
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
    char name[MAX_PATH];
    DWORD length = GetModuleBaseNameA(process, nullptr, name, sizeof(name));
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

void FloorPlace(const std::vector<HWND>& windows, int shift) {
  for (size_t i = 0; i < windows.size(); ++i) {
    HWND w = windows[i];
    const bool minimised = IsIconic(w) != FALSE;
    const bool maximised = !minimised && IsZoomed(w);
    if (minimised || maximised) ShowWindowAsync(w, SW_SHOWNORMAL);
    SetWindowPos(w, nullptr, 0, 0, 300 + shift, 200 + shift, SWP_NOMOVE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
    SetWindowPos(w, nullptr, 10 + static_cast<int>(i) + shift, 20 + shift, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
    if (minimised) ShowWindowAsync(w, SW_SHOWMINIMIZED);
    if (maximised) ShowWindowAsync(w, SW_SHOWMAXIMIZED);
  }
}

// --- engine -------------------------------------------------------------------------------------

struct Program {
  std::string exe;
  std::unique_ptr<fixture::Process> process;
};

// A hidden holder of the restore list, as the configurator's list box 1008 is.
HWND NewRestoreList() {
  HWND holder = CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | LBS_SORT | LBS_EXTENDEDSEL | LBS_HASSTRINGS, 0, 0, 380, 280,
                  holder, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_RESTORE_LIST)),
                  GetModuleHandleW(nullptr), nullptr);
  return holder;
}

// Entries as the pass should find them: shift moves every window so that each run really moves.
std::vector<std::string> g_entries;

void FillRestoreList(HWND holder, const std::vector<std::pair<std::string, std::string>>& labels, int shift) {
  SendDlgItemMessageW(holder, IDC_RESTORE_LIST, LB_RESETCONTENT, 0, 0);
  g_entries.clear();
  int i = 0;
  for (const auto& label : labels) {
    const std::string entry = "[" + label.first + "]  " + label.second + "  " + std::to_string(300 + shift) +
                              "x" + std::to_string(200 + shift) + " @ " + std::to_string(10 + i + shift) + "," +
                              std::to_string(20 + shift);
    SendDlgItemMessageW(holder, IDC_RESTORE_LIST, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(fixture::WidenAnsi(entry).c_str()));
    g_entries.push_back(entry);
    ++i;
  }
}

void SynchroniseAll(const std::vector<Program>& programs) {
  for (const Program& p : programs)
    for (HWND w : p.process->VisibleWindows()) fixture::Synchronise(w, 5000);
}

struct Pair {
  std::vector<double> ours, floor;
};

void Engine() {
  std::vector<Program> programs;
  std::vector<std::pair<std::string, std::string>> labels;
  std::vector<HWND> placed;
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
      labels.push_back({program.exe, "W" + std::to_string(w)});
      placed.push_back(program.process->Window("W" + std::to_string(w)));
    }
  }
  std::sort(labels.begin(), labels.end());  // the list box's order
  const HWND holder = NewRestoreList();

  int shift = 0;
  // Each placement moves every window, and the windows' threads have carried it out before the
  // next measure starts.
  auto timed = [&](auto operation) {
    shift = 10 - shift;
    FillRestoreList(holder, labels, shift);
    const double t = NowMs();
    operation();
    const double elapsed = NowMs() - t;
    SynchroniseAll(programs);
    return elapsed;
  };
  auto ours = [&] { BuildInventory(); };
  auto floorInventory = [&] { FloorInventory(); };
  auto pass = [&] { RestorePass(g_entries); };
  auto place = [&] { FloorPlace(placed, shift); };
  auto calls = [&] {
    FloorInventory();
    FloorPlace(placed, shift);
  };
  // Side by side, the order swapped every run.
  auto both = [&](Pair& pair, auto wrap, auto first, auto second) {
    for (int run = 0; run < kRuns; ++run) {
      if (run % 2 == 0) {
        pair.ours.push_back(wrap(first));
        pair.floor.push_back(wrap(second));
      } else {
        pair.floor.push_back(wrap(second));
        pair.ours.push_back(wrap(first));
      }
    }
  };
  auto plain = [&](auto operation) { return timed(operation); };
  // A fresh hang for every measure: a thread that has not looked at its queue for five seconds
  // counts as hung and is given up at once, which would hide the cost of the wait. The hang is
  // not part of the measure; the wait for the threads to wake afterwards is not either.
  auto hangFirst = [&](auto operation) {
    for (int h = kPrograms; h < kPrograms + kHung; ++h) {
      HWND w = programs[h].process->Window("W0");
      programs[h].process->Hang(w, 1500);
      fixture::WaitUntil([&] { return !fixture::Synchronise(w, 50); }, 2000);
    }
    return timed(operation);
  };

  Pair inventory, passPlace, passCalls, hungInventory, hungPassPlace, hungPassCalls;
  both(inventory, plain, ours, floorInventory);
  both(passPlace, plain, pass, place);
  both(passCalls, plain, pass, calls);
  both(hungInventory, hangFirst, ours, floorInventory);
  both(hungPassPlace, hangFirst, pass, place);
  both(hungPassCalls, hangFirst, pass, calls);

  std::printf("\n| %-44s | %10s | %10s | %6s | %-24s |\n", "measure (median of 7, ms)", "zembrit", "floor",
              "ratio", "target");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(12, '-').c_str(),
              std::string(12, '-').c_str(), std::string(8, '-').c_str(), std::string(26, '-').c_str());
  const std::string windows = std::to_string(kPrograms * kWindowsPerProgram + kHung);
  Row(("inventory, " + windows + " windows").c_str(), Median(inventory.ours), Median(inventory.floor),
      "<= 1.25");
  Row(("pass, " + std::to_string(placed.size()) + " windows; floor: placing calls").c_str(),
      Median(passPlace.ours), Median(passPlace.floor), "<= 1.25");
  Row("pass; floor: inventory + placing calls", Median(passCalls.ours), Median(passCalls.floor),
      "<= 1.25");
  Row("inventory, 3 hung", Median(hungInventory.ours), Median(hungInventory.floor), "<= 1.25");
  Row("pass, 3 hung; floor: placing calls", Median(hungPassPlace.ours), Median(hungPassPlace.floor), "-");
  Row("pass, 3 hung; floor: inventory + placing calls", Median(hungPassCalls.ours), Median(hungPassCalls.floor),
      "<= 1.25");
  const double perHung = (Median(hungInventory.ours) - Median(inventory.ours)) / kHung;
  std::printf("| %-44s | %10.2f | %10u | %6s | %-24s |\n", "inventory: added per hung window", perHung,
              kTitleTimeoutMs, "", "<= title limit");
  const double passExtra = (Median(hungPassCalls.ours) - Median(passCalls.ours)) -
                           (Median(hungInventory.ours) - Median(inventory.ours));
  std::printf("| %-44s | %10.2f | %10s | %6s | %-24s |\n", "pass: added by hung windows beyond inventory",
              passExtra, "0", "", "~0");
  DestroyWindow(holder);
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

void Agent() {
  const std::wstring zembrit = Folder() + L"zembrit.exe";
  const std::wstring minimal = Folder() + L"minimal_tray.exe";
  const std::wstring platform = Folder() + L"minimal_tray_platform.exe";
  std::vector<double> startOurs, startFloor, startPlatform;
  AgentFigures ours, floor, floorPlatform;
  for (int run = 0; run < kRuns; ++run) {
    WriteRestoreList();
    const bool idle = run == 0;
    AgentFigures a = RunOnce(zembrit, idle);
    AgentFigures b = RunOnce(minimal, idle);
    AgentFigures c = RunOnce(platform, false);
    if (idle) {
      ours = a;
      floor = b;
      floorPlatform = c;
    }
    startOurs.push_back(a.startMs);
    startFloor.push_back(b.startMs);
    startPlatform.push_back(c.startMs);
  }
  std::printf("\n| %-44s | %10s | %10s | %6s | %-24s |\n", "agent", "zembrit", "minimal", "ratio", "target");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(12, '-').c_str(),
              std::string(12, '-').c_str(), std::string(8, '-').c_str(), std::string(26, '-').c_str());
  Row("start-up to icon, ms (median of 7)", Median(startOurs), Median(startFloor), "<= 1.3");
  std::printf("| %-44s | %10.1f | %10.1f | %6s | %-24s |\n", "CPU in 10 s idle as the agent, ms", ours.idleCpuMs,
              floor.idleCpuMs, "", "0 beyond noise");
  std::printf("| %-44s | %10.1f | %10.1f | %6s | %-24s |\n", "CPU from start to end of idle, ms", ours.totalCpuMs,
              floor.totalCpuMs, "", "(shows the clock works)");
  Row("peak working set, KiB", ours.peakWorkingSetKiB, floor.peakWorkingSetKiB, "<= 1.2");
  Row("peak pagefile usage, KiB", ours.peakPagefileKiB, floor.peakPagefileKiB, "<= 1.2");
  // The same three against the floor that also starts COM and Common Controls 6.
  Row("start-up; floor with COM + comctl 6", Median(startOurs), Median(startPlatform), "-");
  Row("peak working set; floor with COM + comctl 6", ours.peakWorkingSetKiB, floorPlatform.peakWorkingSetKiB,
      "-");
  Row("peak pagefile; floor with COM + comctl 6", ours.peakPagefileKiB, floorPlatform.peakPagefileKiB, "-");
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(zembrit.c_str(), GetFileExInfoStandard, &data);
  std::printf("| %-44s | %10.1f | %10s | %6s | %-24s |\n", "zembrit.exe size, KiB", data.nFileSizeLow / 1024.0, "",
              "", "<= 256");
  DeleteFileW((StorageFolder() + L"\\zembrit.cfg").c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  if (only.empty() || only == "agent") Agent();
  if (only.empty() || only == "engine") Engine();
  return 0;
}
