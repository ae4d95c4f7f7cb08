#pragma once
// What every bench shares: the clock, the number of runs, the side-by-side loop, the statistics of
// a set of runs and the rows of the printed tables.
#include <windows.h>

#include <string>
#include <vector>

// Quiet time before every measure, after what the measure before asked of other threads has been
// carried out: what that set off (repaints, the display server's answers) ends within it.
constexpr DWORD kSettleMs = 200;

double NowMs();

// Single runs on two shared cores vary by a factor of two and more; with 15 runs the median ratio
// still moved by 0.2 from one bench run to the next. BENCH_RUNS sets another number, fewer for a
// quick look. Always odd, so that the median is one run.
int Runs(int usual);
constexpr int kUsualRuns = 31;

double Median(std::vector<double> values);

// Measures of zembrit and of its floor, run by run.
struct Pair {
  std::vector<double> ours, floor;
};

// Both sides measured next to each other in every run, the order swapped from one run to the next,
// so that both meet the same load from the other users of the machine.
template <typename Ours, typename Floor>
Pair SideBySide(int runs, Ours ours, Floor floor) {
  Pair pair;
  for (int run = 0; run < runs; ++run) {
    if (run % 2 == 0) {
      pair.ours.push_back(ours());
      pair.floor.push_back(floor());
    } else {
      pair.floor.push_back(floor());
      pair.ours.push_back(ours());
    }
  }
  return pair;
}

// One printed row: the texts of its five columns.
struct Row {
  std::string what, ours, floor, spread, target;
};

std::string Number(double value, const char* format);
// Lowest, median and highest of the values.
std::string SpreadText(const std::vector<double>& values, const char* format);

// Both medians, and the lowest, median and highest of the per-run ratios.
Row RatioRow(const std::string& what, const Pair& pair, const char* format, const std::string& target);
// A figure worked out run by run, in ms, beside the figure it is held against.
Row PerRunRow(const std::string& what, const std::vector<double>& values, const std::string& reference,
              const std::string& target);

struct TableHeading {
  std::string what;
  const char* ours;
  const char* floor;
  const char* spread;
};

void PrintTable(const TableHeading& heading, const std::vector<Row>& rows);
// "<title> (medians of <runs> runs)"
std::string MediansOf(const std::string& title, int runs);
