// A pass over windows shown maximised or minimised from maximised: each is shown normal, placed and
// put back in its state, all waited for at once, so ten take about as long as one.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benches.h"
#include "fixture_support.h"
#include "measure_win.h"
#include "restore/entry.h"
#include "restore/pass_win.h"

namespace {

constexpr int kWindows = 10;
constexpr int kUsualStateRuns = 5;  // each run puts windows back in their state: seconds, not ms

struct StateCase {
  const char* name;
  std::vector<int> shows;  // what the user did to each window, in order
};

// Each window in a program of its own, as a user's maximised windows are.
bool StartPrograms(std::vector<std::unique_ptr<fixture::Process>>* programs) {
  for (int p = 0; p < kWindows; ++p) {
    auto program = std::make_unique<fixture::Process>();
    const std::string title = "S" + std::to_string(p);
    if (!program->Start(L"state" + std::to_wstring(p) + L".exe",
                        {{"normal", fixture::Rect(20 + 30 * p, 20 + 20 * p, 300, 200), title}})) {
      std::printf("could not start the programs of the state bench\n");
      return false;
    }
    programs->push_back(std::move(program));
  }
  return true;
}

HWND WindowOfProgram(const fixture::Process& program, int p) { return program.Window("S" + std::to_string(p)); }

}  // namespace

void StatesBench() {
  const int runs = Runs(kUsualStateRuns);
  std::vector<std::unique_ptr<fixture::Process>> programs;
  if (!StartPrograms(&programs)) return;
  const StateCase cases[] = {{"maximised windows", {SW_SHOWMAXIMIZED}},
                             {"windows minimised from maximised", {SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED}}};
  int shift = 0;
  // The windows are put in the state as a user would, then the pass over `count` of them is timed.
  const auto timed = [&](const StateCase& c, int count) {
    return [&, count] {
      shift = 10 - shift;
      std::vector<std::string> entries;
      for (int p = 0; p < count; ++p) {
        const HWND window = WindowOfProgram(*programs[p], p);
        ShowWindow(window, SW_SHOWNORMAL);
        for (const int show : c.shows) ShowWindow(window, show);
        fixture::AfterTheServersAnswers(window);
        entries.push_back(ComposeEntry("[state" + std::to_string(p) + ".exe]  S" + std::to_string(p),
                                       Geometry{40 + 30 * p + shift, 40 + 20 * p, 320 + shift, 220}));
      }
      Sleep(kSettleMs);
      const double t = NowMs();
      RestorePass(entries);
      const double elapsed = NowMs() - t;
      for (int p = 0; p < count; ++p) fixture::AfterTheServersAnswers(WindowOfProgram(*programs[p], p));
      return elapsed;
    };
  };
  for (const StateCase& c : cases) {
    const Pair pair = SideBySide(runs, timed(c, kWindows), timed(c, 1));
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run) ratios.push_back(pair.ours[run] / pair.floor[run]);
    std::printf("%s in one pass, %d against 1: %.2f (runs %s; medians %.0f ms against %.0f ms)\n", c.name,
                kWindows, Median(ratios), SpreadText(ratios, "%.2f").c_str(), Median(pair.ours),
                Median(pair.floor));
  }
}
