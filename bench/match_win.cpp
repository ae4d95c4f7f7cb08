// Matching entries through the inventory index against the plain search of the inventory's lines,
// in-process on a made-up inventory.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "benches.h"
#include "measure_win.h"
#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/match.h"

namespace {

constexpr int kLines = 2000;
constexpr int kEntries = 4096;
constexpr int kPrograms = 160;       // 12 or 13 windows each
constexpr int kEntryPrograms = 200;  // entries of 40 more programs that do not run
constexpr int kEntryTitles = 14;     // "Document 13" no longer exists: the program's first window

// Programs with several windows each, spread over the whole text as the windows' stacking order
// spreads them, titles that begin with one another ("Document 1", "Document 10").
Inventory MadeUpInventory() {
  Inventory windows;
  for (int i = 0; i < kLines; ++i) {
    windows.push_back(ListedWindow{static_cast<uintptr_t>(0x10000 + 4 * i),
                                   "program" + std::to_string(i % kPrograms) + ".exe",
                                   "Document " + std::to_string(i / kPrograms)});
  }
  return windows;
}

// Mostly windows that run, some whose title changed, some of programs that do not run (the plain
// search goes through the whole text twice for those).
std::vector<std::string> Labels() {
  std::vector<std::string> labels;
  for (int k = 0; k < kEntries; ++k)
    labels.push_back("[program" + std::to_string((k * 7) % kEntryPrograms) + ".exe]  Document " +
                     std::to_string(k % kEntryTitles));
  return labels;
}

}  // namespace

void MatchBench() {
  const int runs = Runs(kUsualRuns);
  const Inventory inventory = MadeUpInventory();
  const std::vector<std::string> labels = Labels();
  std::vector<uintptr_t> indexed(labels.size()), plain(labels.size());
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
  const Pair pair = SideBySide(runs, byIndex, byPlainSearch);
  if (indexed != plain) {
    std::printf("the index and the plain search disagree\n");
    return;
  }
  std::vector<double> faster;
  for (int run = 0; run < runs; ++run) faster.push_back(pair.floor[run] / pair.ours[run]);
  PrintTable({MediansOf("matching, us per entry", runs), "index", "plain", "plain/index min/med/max"},
             {
                 {std::to_string(kLines) + " lines, " + std::to_string(kEntries) + " entries",
                  Number(Median(pair.ours), "%.2f"), Number(Median(pair.floor), "%.2f"),
                  SpreadText(faster, "%.0f"), "-"},
                 {"  index, us per entry, min / median / max", "", "", SpreadText(pair.ours, "%.2f"), ""},
                 {"  plain search, us per entry, min / median / max", "", "", SpreadText(pair.floor, "%.2f"), ""},
             });
}
