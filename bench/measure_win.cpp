/*
 * Reads the clock for the benches and turns their per-run times into a printed table. The run
 * count is settled first, then each run's values are reduced to a median and a min / median / max
 * text, and the finished rows are printed together.
 */
#include "measure_win.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

// Text that is not a number, zero or a negative gives the usual count. An even count goes up by
// one, 20 to 21, so the median is one measured value.
int Runs(int usual) {
  const char* chosen = std::getenv("BENCH_RUNS");
  int runs = chosen ? std::atoi(chosen) : usual;
  if (runs < 1) runs = usual;
  return runs % 2 == 0 ? runs + 1 : runs;
}

// Sorts its own copy, so the caller's values stay in run order; they must not be empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string Number(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

std::string SpreadText(const std::vector<double>& values, const char* format) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  return Number(sorted.front(), format) + " / " + Number(sorted[sorted.size() / 2], format) + " / " +
         Number(sorted.back(), format);
}

Row RatioRow(const std::string& what, const Pair& pair, const char* format, const std::string& target) {
  std::vector<double> ratios;
  // Divides run by run, so the middle ratio can differ from the ratio of the medians: 10, 20, 30
  // over 10, 10, 30 gives 1, not 2.
  for (size_t i = 0; i < pair.ours.size(); ++i)
    ratios.push_back(pair.floor[i] > 0 ? pair.ours[i] / pair.floor[i] : 0);
  return {what, Number(Median(pair.ours), format), Number(Median(pair.floor), format), SpreadText(ratios, "%.2f"),
          target};
}

Row PerRunRow(const std::string& what, const std::vector<double>& values, const std::string& reference,
              const std::string& target) {
  return {what, Number(Median(values), "%.1f"), reference, SpreadText(values, "%.0f") + " ms", target};
}

void PrintTable(const TableHeading& heading, const std::vector<Row>& rows) {
  std::printf("\n| %-50s | %10s | %10s | %-24s | %-16s |\n", heading.what.c_str(), heading.ours, heading.floor,
              heading.spread, "target");
  // Each rule is its column's width plus the two spaces around it.
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(52, '-').c_str(), std::string(12, '-').c_str(),
              std::string(12, '-').c_str(), std::string(26, '-').c_str(), std::string(18, '-').c_str());
  for (const Row& row : rows)
    std::printf("| %-50s | %10s | %10s | %-24s | %-16s |\n", row.what.c_str(), row.ours.c_str(), row.floor.c_str(),
                row.spread.c_str(), row.target.c_str());
  std::fflush(stdout);
}

std::string MediansOf(const std::string& title, int runs) {
  return title + " (medians of " + std::to_string(runs) + " runs)";
}
