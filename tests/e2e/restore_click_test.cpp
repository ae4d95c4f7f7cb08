// The real zembrit.exe putting windows back on a click of its icon, where windows of one program
// have titles that begin one another, are maximised, or are palettes beside the main window; and
// Add and Update of its configurator beside entries that claim other windows of the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "e2e/zembrit_driver.h"
#include "fixture_support.h"
#include "ui/configurator/ids.h"
#include "win32/wide_win.h"

namespace {

using fixture::Rect;
using zdriver::Zembrit;

constexpr char kProgram[] = "ed.exe";
// Well within the pass's wait for a maximised or minimised window.
constexpr DWORD kLayoutMs = 60;

std::string Label(const std::string& title) { return std::string("[") + kProgram + "]  " + title; }
std::string Entry(const std::string& title, const Geometry& g) { return ComposeEntry(Label(title), g); }

// Once the window's thread has carried out the requests queued to it, the state it shows.
bool ShowsState(HWND window, BOOL(WINAPI* inState)(HWND)) {
  return fixture::WaitUntil([&] { return fixture::Synchronise(window) && inState(window); },
                            fixture::kSettleTimeoutMs);
}

// Saves the list for this screen and starts the program, which comes up as the agent.
void StartAgentWith(Zembrit& zembrit, const std::vector<std::string>& entries) {
  ASSERT_TRUE(zdriver::WriteBytes(zdriver::RestoreListPath(), zdriver::RestoreListBytes(entries)));
  ASSERT_TRUE(zembrit.Start());
  ASSERT_NE(zembrit.Dialog(), nullptr);
  ASSERT_TRUE(fixture::WaitUntil([&] { return zembrit.IconPresent(); }, zdriver::kFindTimeoutMs))
      << "the agent's icon";
}

// A left click on the icon, as the shell reports it; the pass has run when this returns.
bool ClickIcon(Zembrit& zembrit) { return zembrit.Tray(WM_LBUTTONUP); }

class RestoreClick : public ::testing::Test {
 protected:
  void SetUp() override { zdriver::RemoveTree(zdriver::StorageFolder()); }
  void TearDown() override { zdriver::RemoveTree(zdriver::StorageFolder()); }
};

struct OwnWindowCase {
  const char* what;
  std::vector<fixture::WindowPlan> windows;  // shown in this order: the last lies on top
  std::vector<std::string> entries;
  std::map<std::string, Geometry> expected;  // by window title; a window not named stays where it was
};

TEST_F(RestoreClick, EveryEntryPlacesItsOwnWindow) {
  const Geometry report{10, 10, 300, 200}, report2{400, 10, 310, 210};
  const OwnWindowCase cases[] = {
      {"the window whose title only begins with the label lies on top",
       {{"normal", Rect(600, 400, 250, 150), "Report"}, {"normal", Rect(650, 450, 260, 160), "Report 2"}},
       {Entry("Report", report), Entry("Report 2", report2)},
       {{"Report", report}, {"Report 2", report2}}},
      {"the longer title's window is closed",
       {{"normal", Rect(600, 400, 250, 150), "Report"}},
       {Entry("Report", report), Entry("Report 2", report2)},
       {{"Report", report}}},
      {"a title grown since still finds its window",
       {{"normal", Rect(600, 400, 250, 150), "Untitled 2"}},
       {Entry("Untitled", report)},
       {{"Untitled 2", report}}},
      {"the program's fallback takes a window no entry has",
       {{"normal", Rect(600, 400, 250, 150), "Beta"}, {"normal", Rect(650, 450, 260, 160), "Alpha"}},
       {Entry("Alpha", report), Entry("Gone", report2)},
       {{"Alpha", report}, {"Beta", report2}}},
      {"an untitled window above the renamed main window is no window of the program's to take",
       {{"normal", Rect(600, 400, 250, 150), "Renamed"}, {"normal", Rect(650, 450, 260, 160), ""}},
       {Entry("Doc", report)},
       {{"Renamed", report}}},
  };
  for (const OwnWindowCase& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::Process program;
    ASSERT_TRUE(program.Start(Widen(kProgram), c.windows));
    ASSERT_TRUE(program.StackAsShown()) << "the last shown lies on top";
    Zembrit zembrit;
    StartAgentWith(zembrit, c.entries);
    ASSERT_TRUE(ClickIcon(zembrit));
    for (const fixture::WindowPlan& plan : c.windows) {
      SCOPED_TRACE(plan.title);
      const HWND window = program.Window(plan.title);
      const auto named = c.expected.find(plan.title);
      const Geometry expected = named == c.expected.end() ? fixture::GeometryOf(plan.rect) : named->second;
      // The round trip comes after the pass's requests: a window that should stay has had them all.
      fixture::WaitForGeometry(window, expected);
      EXPECT_EQ(fixture::WindowGeometry(window), expected);
    }
    EXPECT_EQ(zembrit.ExitConfirmed(), 0u);
  }
}

TEST_F(RestoreClick, MaximisedAndMinimisedWindowsOfASlowProgramKeepTheirStateWithTheEntrysRectangle) {
  const Geometry maxSaved{150, 120, 400, 300}, minSaved{500, 140, 320, 220};
  fixture::Process program;
  ASSERT_TRUE(program.Start(Widen(kProgram), {{"max", Rect(80, 90, 350, 240), "Wide"},
                                                          {"min", Rect(60, 70, 330, 230), "Small"}}));
  const HWND wide = program.Window("Wide");
  const HWND small = program.Window("Small");
  // Still busy showing a window normal while the requests that follow arrive.
  ASSERT_TRUE(program.SlowDown(wide, kLayoutMs));
  Zembrit zembrit;
  StartAgentWith(zembrit, {Entry("Wide", maxSaved), Entry("Small", minSaved)});
  ASSERT_TRUE(ClickIcon(zembrit));
  EXPECT_TRUE(ShowsState(wide, IsZoomed));
  EXPECT_TRUE(ShowsState(small, IsIconic));
  EXPECT_EQ(fixture::RestoredGeometry(wide, maxSaved), maxSaved);
  EXPECT_EQ(fixture::RestoredGeometry(small, minSaved), minSaved);
  EXPECT_EQ(zembrit.ExitConfirmed(), 0u);
}

// Windows the user maximised or minimised long after they showed, each round from another
// rectangle. The X server's answer to the pass's last move, when it came after the maximise, made
// Wine restore the maximised window.
TEST_F(RestoreClick, WindowsTheUserMaximisedOrMinimisedKeepThatStateRoundAfterRound) {
  const struct {
    const char* title;
    std::vector<int> shows;  // what the user did, in order
    Geometry saved;
  } windows[] = {
      {"Wide", {SW_SHOWMAXIMIZED}, {150, 120, 400, 300}},
      {"Small", {SW_SHOWMINIMIZED}, {500, 140, 320, 220}},
      {"Both", {SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED}, {260, 330, 360, 240}},
  };
  const Geometry starts[] = {
      {60, 70, 330, 230}, {520, 380, 300, 200}, {20, 300, 450, 250}, {300, 20, 350, 350}, {700, 90, 380, 260}};
  std::vector<fixture::WindowPlan> specs;
  std::vector<std::string> entries;
  for (const auto& w : windows) {
    specs.push_back({"normal", Rect(starts[0]), w.title});
    entries.push_back(Entry(w.title, w.saved));
  }
  const fixture::ManagedByWindowManager managed(fixture::WidenAnsi(kProgram));
  ASSERT_TRUE(managed.set());
  fixture::Process program;
  ASSERT_TRUE(program.Start(fixture::WidenAnsi(kProgram), specs));
  const HWND any = program.Window(windows[0].title);  // one thread holds them all
  Zembrit zembrit;
  StartAgentWith(zembrit, entries);
  for (size_t round = 0; round < std::size(starts); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Each window elsewhere and, once the server's answers to that have come, maximised or minimised.
    for (size_t i = 0; i < std::size(windows); ++i) {
      const Geometry& start = starts[(round + i) % std::size(starts)];
      SetWindowPos(program.Window(windows[i].title), nullptr, start.left, start.top, start.width, start.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
    fixture::AfterTheServersAnswers(any);
    for (const auto& w : windows)
      for (int show : w.shows) ShowWindow(program.Window(w.title), show);
    // A user clicks long after a window manager has answered what they did.
    fixture::AfterTheServersAnswers(any);
    ASSERT_TRUE(fixture::FillsItsMonitor(program.Window("Wide"))) << "maximised by the user";

    ASSERT_TRUE(ClickIcon(zembrit));
    fixture::AfterTheServersAnswers(any);
    for (const auto& w : windows) {
      SCOPED_TRACE(w.title);
      const HWND window = program.Window(w.title);
      if (w.shows.back() == SW_SHOWMAXIMIZED) {
        EXPECT_TRUE(fixture::FillsItsMonitor(window)) << ::testing::PrintToString(fixture::WindowGeometry(window));
      } else {
        EXPECT_TRUE(IsIconic(window));
      }
      EXPECT_EQ(fixture::RestoredGeometry(window, w.saved), w.saved);
    }
  }
  EXPECT_EQ(zembrit.ExitConfirmed(), 0u);
}

// Windows the user showed normal and then maximised, each round at other normal rectangles. Add and
// Update show each normal for a moment to read that rectangle; the X server's answer to that move,
// when it came after the maximise, made Wine restore the window.
TEST_F(RestoreClick, AddAndUpdateLeaveMaximisedWindowsMaximisedRoundAfterRound) {
  const std::string titles[] = {"Big", "Full", "Tall", "Wide"};  // as the lists sort them
  const Geometry starts[] = {
      {60, 70, 330, 230}, {520, 380, 300, 200}, {20, 300, 450, 250}, {300, 20, 350, 350}, {700, 90, 380, 260}};
  const fixture::ManagedByWindowManager managed(fixture::WidenAnsi(kProgram));
  ASSERT_TRUE(managed.set());
  std::vector<fixture::WindowPlan> plans;
  for (const std::string& title : titles) plans.push_back({"normal", Rect(starts[0]), title});
  fixture::Process program;
  ASSERT_TRUE(program.Start(fixture::WidenAnsi(kProgram), plans));
  // An entry of another program, so that the program starts as the agent; it sorts last.
  const std::string other = ComposeEntry("[zz.exe]  Elsewhere", starts[0]);
  Zembrit zembrit;
  StartAgentWith(zembrit, {other});
  std::vector<int> fullItems;
  for (const std::string& title : titles) {
    fullItems.push_back(zembrit.FindItem(IDC_FULL_LIST, Label(title)));
    ASSERT_NE(fullItems.back(), 0) << title;
  }
  std::vector<int> entryItems;
  for (size_t i = 0; i < std::size(titles); ++i) entryItems.push_back(static_cast<int>(i) + 1);
  const struct {
    const char* name;
    int list;
    const std::vector<int>& items;
    int command;
  } commands[] = {{"Add", IDC_FULL_LIST, fullItems, IDC_ADD}, {"Update", IDC_RESTORE_LIST, entryItems, IDC_UPDATE}};
  const HWND any = program.Window(titles[0]);  // one thread holds them all
  for (size_t round = 0; round < std::size(starts); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::string> expected;
    for (const std::string& title : titles) ShowWindow(program.Window(title), SW_SHOWNORMAL);
    // A user moves a window long after a window manager has shown it normal.
    fixture::AfterTheServersAnswers(any);
    for (size_t i = 0; i < std::size(titles); ++i) {
      const Geometry& start = starts[(round + i) % std::size(starts)];
      SetWindowPos(program.Window(titles[i]), nullptr, start.left, start.top, start.width, start.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      expected.push_back(Entry(titles[i], start));
    }
    expected.push_back(other);
    fixture::AfterTheServersAnswers(any);
    for (const std::string& title : titles) ShowWindow(program.Window(title), SW_SHOWMAXIMIZED);
    // A user adds long after a window manager has answered what they did.
    fixture::AfterTheServersAnswers(any);
    for (const std::string& title : titles) {
      ASSERT_TRUE(fixture::FillsItsMonitor(program.Window(title))) << "maximised by the user";
    }
    for (const auto& c : commands) {
      SCOPED_TRACE(c.name);
      ASSERT_TRUE(zembrit.Select(c.list, 0, false));
      for (const int n : c.items) ASSERT_TRUE(zembrit.Select(c.list, n));
      ASSERT_TRUE(zembrit.Command(c.command));
      EXPECT_EQ(zembrit.ListTexts(IDC_RESTORE_LIST), expected);
      fixture::AfterTheServersAnswers(any);
      for (const std::string& title : titles) {
        const HWND window = program.Window(title);
        EXPECT_TRUE(fixture::FillsItsMonitor(window))
            << title << " " << ::testing::PrintToString(fixture::WindowGeometry(window));
      }
    }
    for (size_t i = 0; i < std::size(titles); ++i) {
      const Geometry& start = starts[(round + i) % std::size(starts)];
      EXPECT_EQ(fixture::RestoredGeometry(program.Window(titles[i]), start), start) << titles[i];
    }
  }
  EXPECT_EQ(zembrit.ExitConfirmed(), 0u);
}

// Run by tests/e2e/double_byte_titles.sh under a Japanese locale (code page 932). Two long titles
// that differ only in their first letter: cut inside a double-byte character, the stray lead byte
// and the first dot came back from the list as another character, no entry's label was its
// window's any more, and the two windows swapped places at every click.
TEST_F(RestoreClick, DISABLED_DoubleByteTitlesAreCutBetweenCharactersAndEachWindowKeepsItsPlace) {
  ASSERT_EQ(GetACP(), 932u) << "a double-byte code page";
  const std::string bun = "\x95\xB6";  // one double-byte character
  const struct {
    std::string first;
    Geometry place;
  } windows[] = {{"a", {40, 50, 300, 200}}, {"b", {420, 260, 320, 220}}};
  auto title = [&](const std::string& first) {
    std::string text = first;
    for (int i = 0; i < 25; ++i) text += bun;
    return text;
  };
  fixture::Process program;
  ASSERT_TRUE(program.Start(fixture::WidenAnsi(kProgram), {{"normal", Rect(windows[0].place), title("a")},
                                                          {"normal", Rect(windows[1].place), title("b")}}));
  // An entry of another program, so that the program starts as the agent; it sorts last.
  const std::string other = ComposeEntry("[zz.exe]  Elsewhere", windows[0].place);
  Zembrit zembrit;
  StartAgentWith(zembrit, {other});
  std::vector<std::string> expected;
  for (const auto& w : windows) {
    std::string label = Label(w.first);
    for (int i = 0; i < 19; ++i) label += bun;
    label += "...";
    const std::vector<std::string> full = zembrit.ListTexts(IDC_FULL_LIST);
    const auto item = std::find_if(full.begin(), full.end(),
                                   [&](const std::string& text) { return text.rfind(Label(w.first), 0) == 0; });
    ASSERT_NE(item, full.end());
    EXPECT_EQ(*item, label) << "the full list";
    ASSERT_TRUE(zembrit.Select(IDC_FULL_LIST, 0, false));
    ASSERT_TRUE(zembrit.Select(IDC_FULL_LIST, static_cast<int>(item - full.begin()) + 1));
    ASSERT_TRUE(zembrit.Command(IDC_ADD));
    expected.push_back(ComposeEntry(label, w.place));
  }
  expected.push_back(other);
  EXPECT_EQ(zembrit.ListTexts(IDC_RESTORE_LIST), expected);
  ASSERT_TRUE(zembrit.Command(IDC_SAVE));
  for (const auto& w : windows) {
    SetWindowPos(program.Window(title(w.first)), nullptr, w.place.left + 200, w.place.top + 100, 250, 150,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ASSERT_TRUE(ClickIcon(zembrit));
  for (const auto& w : windows) {
    const HWND window = program.Window(title(w.first));
    fixture::WaitForGeometry(window, w.place);
    EXPECT_EQ(fixture::WindowGeometry(window), w.place) << w.first;
  }
  EXPECT_EQ(zembrit.ExitConfirmed(), 0u);
}

TEST_F(RestoreClick, AddKeepsAnEntryWhoseTitleBeginsWithTheNewLabel) {
  const Geometry report2{400, 10, 310, 210};
  fixture::Process program;
  ASSERT_TRUE(program.Start(Widen(kProgram), {{"normal", Rect(60, 70, 300, 200), "Report"},
                                                          {"normal", Rect(400, 10, 310, 210), "Report 2"}}));
  Zembrit zembrit;
  StartAgentWith(zembrit, {Entry("Report 2", report2)});
  const int item = zembrit.FindItem(IDC_FULL_LIST, Label("Report"));
  ASSERT_NE(item, 0);
  ASSERT_TRUE(zembrit.Select(IDC_FULL_LIST, item));
  ASSERT_TRUE(zembrit.Command(IDC_ADD));
  EXPECT_EQ(zembrit.ListTexts(IDC_RESTORE_LIST),
            (std::vector<std::string>{Entry("Report", Geometry{60, 70, 300, 200}), Entry("Report 2", report2)}));
  EXPECT_EQ(zembrit.ExitConfirmed(), 0u);
}

// The window an item of a list of the configurator names, as Add and Update recorded it.
uint32_t ItemHandle(Zembrit& zembrit, int id, int n) {
  return static_cast<uint32_t>(SendMessageW(zembrit.Control(id), LB_GETITEMDATA, n - 1, 0));
}

struct UpdateCase {
  const char* what;
  std::vector<fixture::WindowPlan> windows;  // shown in this order: the last lies on top
  std::map<std::string, std::string> renamed;  // a window's title, renamed after the list was saved
  std::vector<std::string> titles;             // of the saved entries, sorted as the list sorts them
  std::vector<int> selected;                   // entry numbers, from 1
  // By entry title: the (renamed) title of the window Update reads it from; an entry not named
  // stays as it was saved.
  std::map<std::string, std::string> readFrom;
};

TEST_F(RestoreClick, UpdateReadsEachEntryFromTheWindowAClickWouldPlace) {
  const Geometry saved{5, 5, 111, 99};
  const UpdateCase cases[] = {
      {"both windows renamed, both entries selected",
       {{"normal", Rect(600, 400, 250, 150), "Beta"}, {"normal", Rect(650, 450, 260, 160), "Alpha"}},
       {{"Alpha", "Gamma"}, {"Beta", "Delta"}},
       {"Alpha", "Beta"},
       {1, 2},
       {{"Alpha", "Gamma"}, {"Beta", "Delta"}}},
      {"one renamed and selected, the other entry's window on top",
       {{"normal", Rect(600, 400, 250, 150), "Alpha"}, {"normal", Rect(650, 450, 260, 160), "Beta"}},
       {{"Alpha", "Gamma"}},
       {"Alpha", "Beta"},
       {1},
       {{"Alpha", "Gamma"}}},
      {"more entries than windows: the one left over stays as it was",
       {{"normal", Rect(600, 400, 250, 150), "Alpha"}, {"normal", Rect(650, 450, 260, 160), "Beta"}},
       {},
       {"Alpha", "Beta", "Gone"},
       {1, 2, 3},
       {{"Alpha", "Alpha"}, {"Beta", "Beta"}}},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::Process program;
    ASSERT_TRUE(program.Start(fixture::WidenAnsi(kProgram), c.windows));
    std::vector<std::string> entries;
    for (const std::string& title : c.titles) entries.push_back(Entry(title, saved));
    Zembrit zembrit;
    StartAgentWith(zembrit, entries);
    for (const auto& rename : c.renamed) {
      const HWND window = program.Window(rename.first);
      ASSERT_TRUE(SetWindowTextA(window, rename.second.c_str()));
    }
    for (const int n : c.selected) ASSERT_TRUE(zembrit.Select(IDC_RESTORE_LIST, n));
    // A selected entry left as it was is named, so that the user knows Update did not take it.
    std::wstring unread;
    for (const int n : c.selected) {
      if (c.readFrom.count(c.titles[n - 1]) == 0) unread += L"\r\n" + fixture::WidenAnsi(Label(c.titles[n - 1]));
    }
    if (!unread.empty()) {
      unread = L"These windows did not answer or have closed; their entries were not changed:" + unread;
    }
    EXPECT_EQ(zembrit.CommandAnsweringBox(IDC_UPDATE, "zembrit: windows not read"), unread);

    const std::vector<std::string> texts = zembrit.ListTexts(IDC_RESTORE_LIST);
    ASSERT_EQ(texts.size(), c.titles.size());
    for (size_t i = 0; i < c.titles.size(); ++i) {
      SCOPED_TRACE(c.titles[i]);
      const int n = static_cast<int>(i) + 1;
      const auto from = c.readFrom.find(c.titles[i]);
      if (from == c.readFrom.end()) {
        EXPECT_EQ(texts[i], entries[i]);
        EXPECT_EQ(ItemHandle(zembrit, IDC_RESTORE_LIST, n), 0u);
      } else {
        const HWND window = program.Window(from->second);
        EXPECT_EQ(texts[i], Entry(c.titles[i], fixture::WindowGeometry(window)));
        EXPECT_EQ(ItemHandle(zembrit, IDC_RESTORE_LIST, n), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)));
      }
    }
    EXPECT_EQ(zembrit.SelectedItems(IDC_RESTORE_LIST), c.selected);
    EXPECT_EQ(zembrit.ExitConfirmed(), 0u);
  }
}

struct PaletteCase {
  const char* kind;
  std::vector<fixture::WindowPlan> windows;  // the main window "Renamed" and, on top, the palette
  std::string palette;                        // the palette's title
};

// The entry's title is gone from the program's windows, so the click and Update fall back to the
// program's windows, the palette listed first.
TEST_F(RestoreClick, TheProgramsMainWindowBeforeItsPalette) {
  const Geometry saved{150, 120, 600, 400}, moved{40, 30, 500, 350};
  const RECT main = Rect(300, 250, 420, 300);
  const PaletteCase cases[] = {
      {"a tool window", {{"normal", main, "Renamed"}, {"tool", Rect(20, 500, 180, 140), "Palette"}}, "Palette"},
      {"an owned window", {{"ownedwin", main, "Renamed"}}, "Owned of Renamed"},
  };
  for (const PaletteCase& c : cases) {
    SCOPED_TRACE(c.kind);
    fixture::Process program;
    ASSERT_TRUE(program.Start(fixture::WidenAnsi(kProgram), c.windows));
    const HWND window = program.Window("Renamed");
    const HWND palette = program.Window(c.palette);
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(program.VisibleWindows().front(), palette) << "the palette lies on top";
    const Geometry paletteBefore = fixture::WindowGeometry(palette);
    Zembrit zembrit;
    StartAgentWith(zembrit, {Entry("Doc", saved)});

    ASSERT_TRUE(ClickIcon(zembrit));
    fixture::WaitForGeometry(window, saved);
    fixture::Synchronise(palette);
    EXPECT_EQ(fixture::WindowGeometry(window), saved) << "the click";
    EXPECT_EQ(fixture::WindowGeometry(palette), paletteBefore) << "the click";

    // The user moves the window, and updates, each long after the desktop answered the step before
    // (a window manager's answer to the click's move, coming after this one, puts it back).
    fixture::AfterTheServersAnswers(window);
    SetWindowPos(window, nullptr, moved.left, moved.top, moved.width, moved.height, SWP_NOZORDER | SWP_NOACTIVATE);
    fixture::AfterTheServersAnswers(window);
    ASSERT_TRUE(zembrit.Select(IDC_RESTORE_LIST, 1));
    ASSERT_TRUE(zembrit.Command(IDC_UPDATE));
    EXPECT_EQ(zembrit.ListTexts(IDC_RESTORE_LIST), std::vector<std::string>{Entry("Doc", moved)}) << "Update";
    EXPECT_EQ(zembrit.ExitConfirmed(), 0u);
  }
}

}  // namespace
