/*
 * Runs the restore pass, and the placing of a single window, on windows of separate processes and
 * then reads where they ended up. An entry gives the program in brackets, a label, the size and
 * the position; the report holds the number placed, the number failed and one line for each
 * failure, joined by carriage returns. The tests start the programs, run the pass and synchronise
 * with each window before reading it, since a window's own thread may still be handling the
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_support.h"
#include "restore/inventory_win.h"
#include "restore/pass_win.h"
#include "same_report.h"

namespace {

using fixture::Rect;

// The rectangle the window shows once the user restores it from minimised or maximised.
Geometry RestoredGeometry(HWND window) {
  // This ends the minimised or maximised state, so a test must check that state before it calls
  // here.
  ShowWindow(window, SW_SHOWNORMAL);
  fixture::Synchronise(window);
  return fixture::WindowGeometry(window);
}

// The entries stand in another order than the programs start, and "Draft" is only the beginning of
// its window's title. Three of the four find a window; notepad.exe is not started here and makes
// the one failure.
TEST(RestorePass, PlacesMatchingWindowsKeepsTheirStateAndReportsTheMissing) {
  fixture::Process editor, viewer, player;
  ASSERT_TRUE(editor.Start(L"editor.exe", {{"normal", Rect(50, 60, 300, 200), "Draft - Editor"}}));
  ASSERT_TRUE(viewer.Start(L"viewer.exe", {{"min", Rect(70, 80, 320, 240), "Photo"}}));
  ASSERT_TRUE(player.Start(L"player.exe", {{"max", Rect(90, 100, 340, 260), "Song"}}));
  const std::vector<std::string> entries{"[viewer.exe]  Photo  500x400 @ 220,170",
                          "[player.exe]  Song  520x380 @ -8,190",
                          "[notepad.exe]  Untitled  800x600 @ 10,20",
                          "[editor.exe]  Draft  640x480 @ 200,150"};

  EXPECT_TRUE(SameReport(RestorePass(entries), {3, 1, "- notepad.exe"}));

  HWND draft = editor.Window("Draft - Editor");
  HWND photo = viewer.Window("Photo");
  HWND song = player.Window("Song");
  for (HWND w : {draft, photo, song}) ASSERT_TRUE(fixture::Synchronise(w));
  EXPECT_EQ(fixture::WindowGeometry(draft), (Geometry{200, 150, 640, 480}));
  EXPECT_TRUE(IsIconic(photo));
  EXPECT_TRUE(IsZoomed(song));
  // Read after the state checks above. The size comes first in an entry but last in Geometry:
  // "500x400 @ 220,170" becomes 220, 170, 500, 400.
  EXPECT_EQ(RestoredGeometry(photo), (Geometry{220, 170, 500, 400}));
  EXPECT_EQ(RestoredGeometry(song), (Geometry{-8, 190, 520, 380}));
}

// Starts no program, so it relies on no a.exe or b.exe running. b.exe comes first because its
// entry does, and no separator follows the last line.
TEST(RestorePass, WithNothingToPlaceReportsEveryMissingProgramInTheEntriesOrder) {
  const struct {
    const char* name;
    std::vector<std::string> entries;
    RestoreReport report;
  } cases[] = {
      {"two missing",
       {"[b.exe]  Two  300x200 @ 1,1", "[a.exe]  One  300x200 @ 1,1"},
       {0, 2, "- b.exe\r- a.exe"}},
      {"empty list", {}, {0, 0, ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SameReport(RestorePass(c.entries), c.report));
  }
}

// Nor do they take a window: the one window is left for the sound entry after them.
TEST(RestorePass, MalformedEntriesMoveNothingAndCountAsFailed) {
  fixture::Process editor;
  ASSERT_TRUE(editor.Start(L"editor.exe", {{"normal", Rect(50, 60, 300, 200), "Draft"}}));
  HWND draft = editor.Window("Draft");
  // The first is empty, the second lacks the brackets round the program, and the third names a
  // real window but gives it no size.
  const std::vector<std::string> malformed{"", "editor.exe  Draft  640x480 @ 200,150", "[editor.exe]  Draft  0x0 @ 5,5"};

  // The first two name no program: their lines in the failed list are empty.
  EXPECT_TRUE(SameReport(RestorePass(malformed), {0, 3, "- \r- \r- editor.exe"}));
  ASSERT_TRUE(fixture::Synchronise(draft));
  EXPECT_EQ(fixture::WindowGeometry(draft), (Geometry{50, 60, 300, 200}));

  // The malformed entries go in front, where they would claim the window first if they could. The
  // third even has the same program and label as the sound one.
  std::vector<std::string> entries = malformed;
  entries.push_back("[editor.exe]  Draft  320x210 @ 40,50");
  EXPECT_TRUE(SameReport(RestorePass(entries), {1, 3, "- \r- \r- editor.exe"}));
  ASSERT_TRUE(fixture::Synchronise(draft));
  EXPECT_EQ(fixture::WindowGeometry(draft), (Geometry{40, 50, 320, 210}));
}

// "Report" also begins "Report 2", whose window lies on top, so the first entry could claim the
// wrong window. With one window left, the second entry must fail and not move that window on to
// 400,10, which is why the position is checked in both cases.
TEST(RestorePass, EveryEntryTakesAWindowOfItsOwnAndOneLeftWithoutCountsAsFailed) {
  const std::vector<std::string> entries{"[ed.exe]  Report  300x200 @ 10,10", "[ed.exe]  Report 2  310x210 @ 400,10"};
  const struct {
    const char* what;
    std::vector<fixture::WindowPlan> windows;  // the last shown lies on top
    RestoreReport report;
  } cases[] = {
      {"both open, the longer title on top",
       {{"normal", Rect(600, 400, 250, 150), "Report"}, {"normal", Rect(650, 450, 260, 160), "Report 2"}},
       {2, 0, ""}},
      {"the longer title's window closed", {{"normal", Rect(600, 400, 250, 150), "Report"}}, {1, 1, "- ed.exe"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::Process editor;
    ASSERT_TRUE(editor.Start(L"ed.exe", c.windows));
    EXPECT_TRUE(SameReport(RestorePass(entries), c.report));
    const HWND report = editor.Window("Report");
    ASSERT_TRUE(fixture::Synchronise(report));
    EXPECT_EQ(fixture::WindowGeometry(report), (Geometry{10, 10, 300, 200}));
  }
}

TEST(RestorePass, HungWindowDoesNotHoldUpThePass) {
  fixture::Process hung, alive;
  ASSERT_TRUE(hung.Start(L"frozen.exe", {{"normal", Rect(20, 20, 300, 200), "Frozen"}}));
  ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 60, 300, 200), "Alive"}}));
  HWND frozen = hung.Window("Frozen");
  // The hang outlasts the pass, so the window cannot wake in time to give its title.
  ASSERT_TRUE(hung.HangAndWait(frozen, 5000));
  const std::vector<std::string> entries{"[frozen.exe]  Frozen  400x300 @ 30,30", "[alive.exe]  Alive  410x310 @ 70,70"};

  const DWORD start = GetTickCount();
  const RestoreReport report = RestorePass(entries);
  // Allows one wait limit and a second for the rest of the pass. The unsigned subtraction stays
  // right even when the tick count wraps to zero between the two readings.
  EXPECT_LT(GetTickCount() - start, kOtherProgramWaitMs + 1000);

  // The hung window could not give its title, so it is not in the inventory.
  EXPECT_TRUE(SameReport(report, {1, 1, "- frozen.exe"}));
  HWND window = alive.Window("Alive");
  ASSERT_TRUE(fixture::Synchronise(window));
  EXPECT_EQ(fixture::WindowGeometry(window), (Geometry{70, 70, 410, 310}));
}

// The limit covers only the caller's wait: the request stays with the window and takes effect once
// its thread runs again, without ending the minimised or maximised state.
TEST(RestoreOneWindow, WaitsAtMostOneLimitForAHungWindowWhichIsPlacedWhenItWakes) {
  for (const char* state : {"min", "max"}) {
    SCOPED_TRACE(state);
    fixture::Process program;
    ASSERT_TRUE(program.Start(L"editor.exe", {{state, Rect(20, 20, 300, 200), "Sleeper"}}));
    HWND window = program.Window("Sleeper");
    ASSERT_TRUE(program.HangAndWait(window, 1500));

    const DWORD start = GetTickCount();
    RestoreOneWindow(window, Geometry{120, 130, 450, 350});
    // One wait limit plus a quarter of a second of slack, so a call that waited out several limits
    // in turn should not fit.
    EXPECT_LT(GetTickCount() - start, kOtherProgramWaitMs + 250);

    // The window hangs for 1500 ms, so it needs a longer wait than usual here; reading earlier
    // could show the old placement.
    ASSERT_TRUE(fixture::Synchronise(window, 5000));
    // Each state is compared both ways: the minimised window must not have become maximised, nor
    // the other way round.
    EXPECT_EQ(IsIconic(window) != FALSE, std::string(state) == "min");
    EXPECT_EQ(IsZoomed(window) != FALSE, std::string(state) == "max");
    // Comes last because it shows the window normal, which would spoil the two state checks.
    EXPECT_EQ(RestoredGeometry(window), (Geometry{120, 130, 450, 350}));
  }
}

}  // namespace
