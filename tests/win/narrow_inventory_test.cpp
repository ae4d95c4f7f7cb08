// The pass asks only the windows of the programs its entries name. It must find exactly the
// window the full inventory would give for every entry, and no other program's window may cost
// it anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_support.h"
#include "match_one.h"
#include "restore/entry.h"
#include "restore/inventory.h"
#include "restore/inventory_win.h"
#include "restore/match.h"
#include "restore/pass_win.h"
#include "same_report.h"

namespace {

using fixture::Rect;

TEST(NarrowInventory, MatchesTheSameWindowAsTheFullInventoryForEveryEntry) {
  fixture::Process editor, viewer, player, other;
  ASSERT_TRUE(editor.Start(L"editor.exe", {{"normal", Rect(40, 40, 300, 200), "Report"},
                                           {"normal", Rect(60, 60, 300, 200), "Report, week 3"},
                                           {"min", Rect(80, 80, 300, 200), "Report, week"},
                                           {"max", Rect(100, 100, 300, 200), "Notes - Editor"}}));
  ASSERT_TRUE(viewer.Start(L"viewer.exe", {{"normal", Rect(120, 120, 320, 240), "Photo"},
                                           {"max", Rect(140, 140, 320, 240), "Photo 2"}}));
  ASSERT_TRUE(player.Start(L"player.exe", {{"min", Rect(160, 160, 340, 260), "Song"}}));
  // Running, but named by no entry; its titles hold other programs' labels' words.
  ASSERT_TRUE(other.Start(L"other.exe", {{"normal", Rect(180, 180, 300, 200), "Report"},
                                         {"normal", Rect(200, 200, 300, 200), "Photo"}}));
  const std::vector<std::string> entries{
      "[editor.exe]  Report  300x200 @ 1,1",          // prefix of two other titles
      "[editor.exe]  Report, week  300x200 @ 2,2",    // prefix of one, minimised
      "[editor.exe]  Report, week 3  300x200 @ 3,3",
      "[editor.exe]  Notes  300x200 @ 4,4",           // maximised
      "[editor.exe]  Closed since  300x200 @ 5,5",    // falls back to the program
      "[viewer.exe]  Photo  320x240 @ 6,6",
      "[viewer.exe]  Photo 2  320x240 @ 7,7",
      "[player.exe]  Song  340x260 @ 8,8",
      "[notepad.exe]  Untitled  640x480 @ 9,9",       // listed, not running
  };
  const std::optional<std::vector<std::string>> programs = ProgramTagsOf(ParseEntries(entries));
  ASSERT_TRUE(programs.has_value());
  const Inventory full = BuildInventory();
  const Inventory narrow = BuildInventoryOf(*programs);
  for (const ListedWindow& window : narrow) EXPECT_NE(window.program, "other.exe");

  // A label finds the first line holding it, so "Report" may find "Report, week 3": only labels
  // that no other title holds name one window for sure.
  const std::vector<HWND> only{nullptr, nullptr, editor.Window("Report, week 3"),
                               editor.Window("Notes - Editor"), nullptr, nullptr,
                               viewer.Window("Photo 2"), player.Window("Song"), nullptr};
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(entries[i]);
    const std::string label = ParseEntry(entries[i]).label;
    const uintptr_t fromFull = MatchEntry(label, full);
    EXPECT_EQ(MatchEntry(label, narrow), fromFull);
    if (only[i] != nullptr) EXPECT_EQ(fromFull, WindowId(only[i]));
    if (i + 1 < entries.size()) EXPECT_NE(fromFull, 0u);
  }
  EXPECT_NE(MatchEntry("[editor.exe]  Closed since", narrow), 0u);
  EXPECT_EQ(MatchEntry("[notepad.exe]  Untitled", narrow), 0u);
}

TEST(NarrowInventory, HungWindowsOfProgramsTheListDoesNotNameCostThePassNothing) {
  fixture::Process stuck, alive;
  ASSERT_TRUE(stuck.Start(L"stuck.exe", {{"normal", Rect(20, 20, 300, 200), "One"},
                                         {"normal", Rect(30, 30, 300, 200), "Two"},
                                         {"normal", Rect(40, 40, 300, 200), "Three"},
                                         {"normal", Rect(50, 50, 300, 200), "Four"}}));
  ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 60, 300, 200), "Alive"}}));
  // One thread serves all four windows: each title request waits out the limit.
  ASSERT_TRUE(stuck.HangAndWait(stuck.Window("One"), 8000));

  const DWORD start = GetTickCount();
  const RestoreReport report = RestorePass({"[alive.exe]  Alive  310x210 @ 70,80"});
  const DWORD elapsed = GetTickCount() - start;
  EXPECT_TRUE(SameReport(report, {1, 0, ""}));
  // Asking them takes at least four title limits, each waited out; a pass that asks none stays under.
  constexpr DWORD kHungWindows = 4;
  EXPECT_LT(elapsed, kHungWindows * kOtherProgramWaitMs);
  const HWND window = alive.Window("Alive");
  ASSERT_TRUE(fixture::Synchronise(window));
  const RECT placed = fixture::WindowRect(window);
  EXPECT_EQ(placed.left, 70);
  EXPECT_EQ(placed.right - placed.left, 310);
}

}  // namespace
