// The real zembrit.exe started as the agent, against minimal_tray.exe: start-up, idle CPU,
// footprint.
#include <windows.h>
#include <psapi.h>

#include <string>
#include <vector>

#include "benches.h"
#include "fixture_support.h"
#include "measure_win.h"
#include "restore/entry.h"
#include "test_files.h"

namespace {

constexpr DWORD kIdleMs = 10000;
// Long enough for the start-up beeps and the first balloon to have passed.
constexpr DWORD kBeforeIdleMs = 1000;
constexpr DWORD kInputIdleTimeoutMs = 20000;
constexpr DWORD kEndTimeoutMs = 5000;
const char kSmallFootprint[] = "<= 1.2";

std::wstring SavedListPath() { return testfiles::StorageFolder() + L"\\zembrit.cfg"; }

// A saved list, so that zembrit starts as the agent.
void WriteRestoreList() {
  testfiles::WriteBytes(SavedListPath(), testfiles::RestoreListBytes({
                                               ComposeEntry("[a.exe]  A", Geometry{1, 2, 300, 200}),
                                               ComposeEntry("[b.exe]  B", Geometry{30, 40, 320, 240}),
                                           }));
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
  WaitForInputIdle(info.hProcess, kInputIdleTimeoutMs);
  figures.startMs = NowMs() - t;
  if (idle) {
    Sleep(kBeforeIdleMs);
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
  WaitForSingleObject(info.hProcess, kEndTimeoutMs);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return figures;
}

// After a program was ended: the shell has dealt with its icon before the next one starts.
void SettleShell() {
  if (HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr)) fixture::Synchronise(tray, kEndTimeoutMs);
  Sleep(kSettleMs);
}

}  // namespace

void AgentBench() {
  const int runs = Runs(kUsualRuns);
  const std::wstring folder = testfiles::BinaryFolder() + L"\\";
  const std::wstring exes[] = {folder + L"zembrit.exe", folder + L"minimal_tray.exe",
                               folder + L"minimal_tray_platform.exe"};
  constexpr int kOurs = 0, kFloor = 1, kPlatform = 2, kStarted = 3;
  std::vector<AgentFigures> figures[kStarted];
  // Once each before the runs: the first start of a program after the prefix was made up also
  // loads what any later start finds ready.
  for (const std::wstring& exe : exes) {
    WriteRestoreList();
    RunOnce(exe, false);
    SettleShell();
  }
  for (int run = 0; run < runs; ++run) {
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
    for (int run = 0; run < runs; ++run) {
      pair.ours.push_back(figures[kOurs][run].*field);
      pair.floor.push_back(figures[floor][run].*field);
    }
    return pair;
  };
  const AgentFigures& idleOurs = figures[kOurs][0];
  const AgentFigures& idleFloor = figures[kFloor][0];
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(exes[kOurs].c_str(), GetFileExInfoStandard, &data);
  PrintTable(
      {MediansOf("agent", runs), "zembrit", "minimal", "ratio min / median / max"},
      {
          RatioRow("start-up to icon, ms", pairOf(kFloor, &AgentFigures::startMs), "%.1f", "<= 1.3"),
          {"CPU in 10 s idle as the agent, ms", Number(idleOurs.idleCpuMs, "%.1f"),
           Number(idleFloor.idleCpuMs, "%.1f"), "", "0 beyond noise"},
          {"CPU from start to end of idle, ms", Number(idleOurs.totalCpuMs, "%.1f"),
           Number(idleFloor.totalCpuMs, "%.1f"), "", "(clock works)"},
          RatioRow("peak working set, KiB", pairOf(kFloor, &AgentFigures::peakWorkingSetKiB), "%.0f",
                   kSmallFootprint),
          RatioRow("peak pagefile usage, KiB", pairOf(kFloor, &AgentFigures::peakPagefileKiB), "%.0f",
                   kSmallFootprint),
          // The same three against the floor that also starts COM and Common Controls 6.
          RatioRow("start-up; floor with COM + comctl 6", pairOf(kPlatform, &AgentFigures::startMs), "%.1f", "-"),
          RatioRow("peak working set; floor with COM + comctl 6",
                   pairOf(kPlatform, &AgentFigures::peakWorkingSetKiB), "%.0f", "-"),
          RatioRow("peak pagefile; floor with COM + comctl 6", pairOf(kPlatform, &AgentFigures::peakPagefileKiB),
                   "%.0f", "-"),
          {"zembrit.exe size, KiB", Number(data.nFileSizeLow / 1024.0, "%.1f"), "", "", "<= 256"},
      });
  DeleteFileW(SavedListPath().c_str());
}
