/*
 * Starts helper processes with planned windows, takes an inventory of the running desktop and
 * checks which windows are listed, with what text, in what order and with which main flag. In most
 * tests a fixture::Process starts under a chosen executable name, BuildInventory runs while that
 * process lives, and the result is read back through the helpers at the top. The desktop may hold
 * other windows, so a test picks out its own by handle or executable name and does not compare the
 * whole inventory. The last tests check process names and window ids without an inventory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fixture_support.h"
#include "restore/inventory.h"
#include "restore/inventory_win.h"

namespace {

using fixture::Rect;

// The windows as the entry rules search them, each line without its TAB.
std::vector<std::string> Lines(const Inventory& inventory) {
  std::vector<std::string> lines;
  for (const ListedWindow& window : inventory) {
    const std::string line = InventoryLine(window);
    // The last character is dropped unseen, so this relies on InventoryLine ending in exactly one
    // TAB: "77,[a.exe]  X\t" becomes "77,[a.exe]  X".
    lines.push_back(line.substr(0, line.size() - 1));
  }
  return lines;
}

// Keeps the TAB after each line, so a search text that ends in a TAB also pins the end of a title.
std::string Text(const Inventory& inventory) {
  std::string text;
  for (const ListedWindow& window : inventory) text += InventoryLine(window);
  return text;
}

// Lines of one executable, in inventory order.
std::vector<std::string> LinesOf(const Inventory& inventory, const std::string& lowerExe) {
  // The comma and both brackets are part of the search text, so "editor.exe" does not match
  // "myeditor.exe". The search minds case: the name must be passed in lower case, as the lines
  // hold it.
  std::vector<std::string> found;
  for (const std::string& line : Lines(inventory))
    if (line.find(",[" + lowerExe + "]") != std::string::npos) found.push_back(line);
  return found;
}

// The id is printed unsigned, so one with its top bit set gets no minus sign. With an empty rest
// the result is just "handle,", which finds a window's line whatever follows.
std::string LineFor(HWND window, const std::string& rest) {
  return std::to_string(static_cast<uint32_t>(WindowId(window))) + "," + rest;
}

// The pointer points into the inventory passed in, so that inventory must be a variable that
// outlives it, not a temporary. Null means the window is not listed.
const ListedWindow* Listed(const Inventory& inventory, HWND window) {
  for (const ListedWindow& listed : inventory)
    if (listed.window == WindowId(window)) return &listed;
  return nullptr;
}

// The rows fix the cleaning rules. Blanks around the title go, but the blank before a cut hyphen
// stays in the line: "Untitled - Notepad" gives "Untitled ". The label drops that blank too and
// also stops at a comma. A title of 60 letters keeps 40 and gets "...", and a TAB inside a title
// becomes a space, since a TAB ends the line.
TEST(Inventory, ListsEachWindowWithItsCleanedTitleAndLabel) {
  const std::string sixty(60, 'W');
  struct Case {
    std::string title;
    std::string line;   // after "handle,"
    std::string label;
    bool listed = true;
  } cases[] = {
      {"Untitled - Notepad", "[editor.exe]  Untitled ", "[editor.exe]  Untitled"},
      {"Report, week 3 - Editor", "[editor.exe]  Report, week 3 ", "[editor.exe]  Report"},
      {"- Inbox", "[editor.exe]  ", "[editor.exe]"},
      {"Foo-Bar", "[editor.exe]  Foo", "[editor.exe]  Foo"},
      {sixty, "[editor.exe]  " + sixty.substr(0, 40) + "...", "[editor.exe]  " + sixty.substr(0, 40) + "..."},
      {"   ", "[editor.exe]  ", "[editor.exe]"},
      {"Tab\there", "[editor.exe]  Tab here", "[editor.exe]  Tab here"},
      {"  Padded  ", "[editor.exe]  Padded", "[editor.exe]  Padded"},
      // A window without a title offers a user nothing to pick and a click nothing to match.
      {"", "[editor.exe]  ", "[editor.exe]", false},
  };
  std::vector<fixture::WindowPlan> plans;
  int y = 10;
  for (const Case& c : cases) plans.push_back({"normal", Rect(30, y += 20, 300, 150), c.title});
  fixture::Process editor;
  ASSERT_TRUE(editor.Start(L"editor.exe", plans));

  const Inventory inventory = BuildInventory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    HWND window = editor.Window(c.title);
    ASSERT_NE(window, nullptr);
    const ListedWindow* listed = Listed(inventory, window);
    if (!c.listed) {
      // The streamed text is evaluated only when the expectation fails, that is when listed is not
      // null, so the dereference does not run for a window rightly left out.
      EXPECT_EQ(listed, nullptr) << "listed as " << InventoryLine(*listed);
      continue;
    }
    ASSERT_NE(listed, nullptr) << "inventory: " << Text(inventory);
    EXPECT_EQ(InventoryLine(*listed), LineFor(window, c.line) + "\t");
    EXPECT_EQ(ProgramLabel(*listed), c.label);
    EXPECT_TRUE(listed->main);
  }
  // Comparing the number of lines as well catches a window of editor.exe that is listed but
  // belongs to no row.
  const auto listed = std::count_if(std::begin(cases), std::end(cases), [](const Case& c) { return c.listed; });
  EXPECT_EQ(LinesOf(inventory, "editor.exe").size(), static_cast<size_t>(listed));
}

TEST(Inventory, AcceptsOnlyExecutablesWhoseLowerCaseNameHoldsDotExe) {
  struct Case {
    const wchar_t* exe;
    std::string listedAs;  // empty: not listed
  } cases[] = {
      {L"CALC.EXE", "calc.exe"},
      {L"setup.exe.tmp", "setup.exe.tmp"},
      {L"tool.com", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.listedAs.empty() ? "tool.com" : c.listedAs));
    fixture::Process program;
    ASSERT_TRUE(program.Start(c.exe, {{"normal", Rect(40, 40, 300, 200), "Calculator"}}));
    HWND window = program.Window("Calculator");
    const std::string inventory = Text(BuildInventory());
    const std::string handle = LineFor(window, "");
    if (c.listedAs.empty()) {
      EXPECT_EQ(inventory.find(handle), std::string::npos) << inventory;
    } else {
      EXPECT_NE(inventory.find(handle + "[" + c.listedAs + "]  Calculator\t"), std::string::npos) << inventory;
    }
  }
}

// Four of the five planned windows are visible, and the modal and owned plans add one pop-up each,
// which makes six. Counting them first shows that a window absent from the lines was left out by
// the entry rules and was not merely slow to appear.
TEST(Inventory, ListsMinimisedButNotHiddenDisabledOrOwnedWindows) {
  fixture::Process program;
  ASSERT_TRUE(program.Start(L"states.exe", {{"normal", Rect(20, 20, 300, 200), "Shown"},
                                            {"min", Rect(40, 40, 300, 200), "Folded"},
                                            {"hidden", Rect(60, 60, 300, 200), "Tray only"},
                                            {"modal", Rect(80, 80, 300, 200), "Blocked"},
                                            {"owned", Rect(100, 100, 300, 200), "Owner"}}));
  // The pop-ups of the modal and owned windows are visible top-level windows of the process.
  ASSERT_EQ(program.VisibleWindows().size(), 6u);

  std::vector<std::string> lines = LinesOf(BuildInventory(), "states.exe");
  std::vector<std::string> expected = {LineFor(program.Window("Shown"), "[states.exe]  Shown"),
                                       LineFor(program.Window("Folded"), "[states.exe]  Folded"),
                                       LineFor(program.Window("Owner"), "[states.exe]  Owner")};
  // Stacking order is not the subject here, so both sides are sorted as text before they are
  // compared.
  std::sort(lines.begin(), lines.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);
}

// Owned windows that are not pop-ups and tool windows are listed, as palettes beside the main window.
TEST(Inventory, MarksOwnedAndToolWindowsAsNoMainWindow) {
  fixture::Process program;
  ASSERT_TRUE(program.Start(L"palettes.exe", {{"ownedwin", Rect(20, 20, 300, 200), "Main"},
                                              {"tool", Rect(60, 300, 180, 140), "Palette"}}));
  const Inventory inventory = BuildInventory();
  const struct {
    const char* title;
    bool main;
  } cases[] = {{"Main", true}, {"Owned of Main", false}, {"Palette", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const ListedWindow* listed = Listed(inventory, program.Window(c.title));
    ASSERT_NE(listed, nullptr) << Text(inventory);
    EXPECT_EQ(listed->main, c.main);
  }
}

TEST(Inventory, KeepsEnumWindowsOrderForWindowsOfOneProgram) {
  fixture::Process editor;
  ASSERT_TRUE(editor.Start(L"editor.exe", {{"normal", Rect(20, 20, 300, 200), "Report 1"},
                                           {"normal", Rect(60, 60, 300, 200), "Report 2"}}));
  // The expected order is read from the system, not assumed from the order of creation, and each
  // title is read back from its handle. Nothing may restack the windows between this call and the
  // inventory.
  const std::vector<HWND> order = editor.VisibleWindows();
  const std::vector<std::string> lines = LinesOf(BuildInventory(), "editor.exe");
  ASSERT_EQ(order.size(), 2u);
  ASSERT_EQ(lines.size(), 2u);
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(lines[i], LineFor(order[i], "[editor.exe]  " + fixture::WindowTitle(order[i])));
}

// A hung window is given up on, not waited for, and left out; what each costs in time is the
// bench's to measure.
TEST(Inventory, HungWindowsAreLeftOutAndNotWaitedFor) {
  constexpr DWORD kHangMs = 8000;  // far longer than the inventory takes on a loaded machine
  constexpr UINT kAnswerProbeMs = 50;
  for (int hungCount : {1, 3}) {
    SCOPED_TRACE(hungCount);
    std::vector<std::unique_ptr<fixture::Process>> frozen;
    for (int i = 0; i < hungCount; ++i) {
      frozen.push_back(std::make_unique<fixture::Process>());
      ASSERT_TRUE(frozen.back()->Start(L"frozen" + std::to_wstring(i) + L".exe",
                                       {{"normal", Rect(20 + 20 * i, 20, 300, 200), "Frozen"}}));
    }
    fixture::Process alive;
    ASSERT_TRUE(alive.Start(L"alive.exe", {{"normal", Rect(60, 70, 310, 210), "Alive"}}));
    // Every process is started before the first window hangs, so start-up time does not use up the
    // hang.
    std::vector<HWND> hung;
    for (auto& process : frozen) {
      hung.push_back(process->Window("Frozen"));
      ASSERT_TRUE(process->HangAndWait(hung.back(), kHangMs));
    }

    const Inventory inventory = BuildInventory();
    // A window still silent after the inventory proves that BuildInventory returned before the
    // hang ended. Had it waited out the 8000 ms, the window would answer this 50 ms probe.
    for (HWND window : hung) EXPECT_FALSE(fixture::Synchronise(window, kAnswerProbeMs)) << "waited for a hung window";
    EXPECT_EQ(Text(inventory).find("[frozen"), std::string::npos) << Text(inventory);
    EXPECT_EQ(LinesOf(inventory, "alive.exe"),
              std::vector<std::string>{LineFor(alive.Window("Alive"), "[alive.exe]  Alive")})
        << Text(inventory);
  }
}

TEST(ProcessExeName, NamesTheMainExecutableInTheCaseTheSystemReports) {
  // The test program itself must be built under exactly this name, case included.
  EXPECT_EQ(ProcessExeName(GetCurrentProcessId()), "win_tests.exe");

  fixture::Process program;
  ASSERT_TRUE(program.Start(L"MixedCase.Exe", {{"normal", Rect(20, 20, 300, 200), "Mixed"}}));
  EXPECT_EQ(ProcessExeName(program.Id()), "MixedCase.Exe");
}

TEST(ProcessExeName, IsEmptyForAProcessThatCannotBeOpened) {
  // Neither number is an id that can be opened: no process is expected to have the first, and
  // Windows refuses to open process 0.
  EXPECT_EQ(ProcessExeName(0xFFFFFFF0), "");
  EXPECT_EQ(ProcessExeName(0), "");
}

TEST(WindowId, ReadsBackToTheSameWindow) {
  fixture::Process program;
  ASSERT_TRUE(program.Start(L"editor.exe", {{"normal", Rect(20, 20, 300, 200), "Handle"}}));
  HWND window = program.Window("Handle");
  ASSERT_NE(window, nullptr);
  // Window handles have 32 significant bits on Windows, so an id written as a 32-bit number can be
  // turned back into the handle.
  EXPECT_EQ(WindowOf(WindowId(window)), window);
  EXPECT_EQ(WindowOf(0), nullptr);
}

}  // namespace
