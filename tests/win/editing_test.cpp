// The four list-editing operations on the real configurator, built in this process but not run,
// against windows of fixture programs.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogs/controls_win.h"
#include "dialogs/lists_win.h"
#include "dialogs/tooltip_win.h"
#include "editing_fixture.h"
#include "fixture_support.h"
#include "private_list.h"
#include "restore/entry.h"
#include "restore/inventory_win.h"
#include "storage/restore_list.h"
#include "storage/storage_win.h"
#include "test_dialog.h"
#include "test_files.h"
#include "ui/configurator/actions_win.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/editing_win.h"
#include "ui/configurator/ids.h"
#include "ui/configurator/refresh_win.h"
#include "ui/configurator/restore_list_box_win.h"
#include "ui/texts_win.h"
#include "win32/wide_win.h"

namespace {

using fixture::Rect;

// The label of a notepad.exe window titled "Untitled - Notepad": the program in brackets, two
// blanks, then the title without its last part. A restore entry is the label plus two blanks, size
// and position, as in "[notepad.exe]  Untitled  800x600 @ 10,20".
const char kUntitled[] = "[notepad.exe]  Untitled";

// The pixels of a bitmap, to tell which resource a control shows.
std::vector<unsigned char> Pixels(HBITMAP bitmap) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  HDC dc = GetDC(nullptr);
  // With a bit count of 0 and no buffer, GetDIBits only fills in the header. That gives the size
  // for the buffer; the depth is then set to 32 bits uncompressed, so that bitmaps of different
  // depths can be compared.
  GetDIBits(dc, bitmap, 0, 0, nullptr, &info, DIB_RGB_COLORS);
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Rows of 32-bit pixels need no padding, so 16 by 16 takes exactly 1024 bytes. The height is
  // negative for a top-down bitmap, hence the absolute value.
  std::vector<unsigned char> pixels(static_cast<size_t>(info.bmiHeader.biWidth) *
                                    std::abs(info.bmiHeader.biHeight) * 4);
  GetDIBits(dc, bitmap, 0, std::abs(info.bmiHeader.biHeight), pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  return pixels;
}

std::vector<unsigned char> ResourcePixels(const wchar_t* name) {
  // The flag maps certain greys to the system's 3D colours, so the pixels compared depend on it.
  // The bitmap is loaded without LR_SHARED and belongs to this function, which deletes it after
  // copying the pixels. A name that does not load gives an empty vector.
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  std::vector<unsigned char> pixels = bitmap ? Pixels(bitmap) : std::vector<unsigned char>();
  if (bitmap) DeleteObject(bitmap);
  return pixels;
}

// Follows one window through add, move, update and a second add. The restore list must hold a
// single entry throughout, with its item data naming the same window.
TEST_F(Editing, WorkedExampleAddUpdateAddAgain) {
  fixture::Process notepad;
  ASSERT_TRUE(notepad.Start(L"notepad.exe", {{"normal", Rect(10, 20, 800, 600), "Untitled - Notepad"}}));
  HWND window = notepad.Window("Untitled - Notepad");
  Build();
  ASSERT_TRUE(Pixels(static_cast<HBITMAP>(LightImage())) == ResourcePixels(L"RUJ")) << "red before any list";

  const int item = SelectFull(kUntitled);
  ASSERT_GT(item, 0) << "scanned at build";
  EXPECT_EQ(ListGetData(dialog(), IDC_FULL_LIST, item), WindowId(window));
  EXPECT_FALSE(Visible(IDC_UNSAVED));
  EXPECT_FALSE(Enabled(IDC_SAVE));

  AddSelected(dialog());
  ASSERT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[notepad.exe]  Untitled  800x600 @ 10,20"});
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 1), WindowId(window));
  // An added entry comes out unselected even where it replaces a selected one: Update below leaves
  // entry 1 selected, and the second add clears that.
  EXPECT_FALSE(Selected(IDC_RESTORE_LIST, 1));
  EXPECT_TRUE(Selected(IDC_FULL_LIST, item)) << "the full list keeps its selection";
  // Indicators for a first entry while no file exists: unsaved, light still red.
  EXPECT_EQ(RestoreListCount(), 1);
  EXPECT_TRUE(Visible(IDC_UNSAVED));
  EXPECT_TRUE(Enabled(IDC_SAVE));
  EXPECT_EQ(TextOf(dialog(), IDC_SAVE), "Save 1 window size and position");
  EXPECT_TRUE(Pixels(static_cast<HBITMAP>(LightImage())) == ResourcePixels(L"RUJ"));
  // A search by rfind from position 0 can match at the front only, so this tests the prefix and
  // leaves the rest of the tooltip open.
  EXPECT_EQ(LightTip().rfind("zembrit not ready", 0), 0u) << LightTip();

  // The window belongs to another process, so the test synchronises with it before Update reads
  // its place. The size is kept: "800x600 @ 10,20" has to become "800x600 @ 100,50".
  SetWindowPos(window, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(fixture::Synchronise(window));
  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  UpdateSelected(dialog());
  ASSERT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[notepad.exe]  Untitled  800x600 @ 100,50"});
  EXPECT_TRUE(Selected(IDC_RESTORE_LIST, 1));
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 1), WindowId(window));

  // The item in the full list is still selected from the start, so this adds the same window
  // again. Its label is already listed, so the entry is replaced and the count stays at 1.
  AddSelected(dialog());
  ASSERT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[notepad.exe]  Untitled  800x600 @ 100,50"});
  EXPECT_FALSE(Selected(IDC_RESTORE_LIST, 1));
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 1), WindowId(window));
}

TEST_F(Editing, AddReplacesOnlyAnEntryOfEqualLabelIgnoringCase) {
  fixture::Process notepad;
  ASSERT_TRUE(notepad.Start(L"notepad.exe", {{"normal", Rect(10, 20, 800, 600), "Untitled - Notepad"}}));
  Build();
  const std::string calc = "[calc.exe]  Calculator  320x400 @ 40,60";
  const std::string last = "[zz.exe]  Last  1x1 @ 0,0";
  const std::string added = "[notepad.exe]  Untitled  800x600 @ 10,20";
  // In the first case the label "[notepad.exe]  Untitled" is a prefix of the existing entry, so
  // comparing beginnings would wrongly replace it. In the second case the labels differ in letter
  // case alone, and the entry added brings its own spelling.
  const struct {
    const char* what;
    std::string existing;  // between calc and last
    std::vector<std::string> after;
  } cases[] = {
      {"an entry whose title begins with the label stays", "[notepad.exe]  Untitled 2  640x480 @ 0,0",
       {calc, added, "[notepad.exe]  Untitled 2  640x480 @ 0,0", last}},
      {"an entry of the same label in other letter case is replaced", "[NOTEPAD.exe]  untitled  640x480 @ 0,0",
       {calc, added, last}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases share one dialog, so the entries left by the case before have to go first.
    ListReset(dialog(), IDC_RESTORE_LIST);
    for (const std::string& entry : {calc, c.existing, last}) ListAdd(dialog(), IDC_RESTORE_LIST, entry);
    ListSelect(dialog(), IDC_RESTORE_LIST, 3);
    ASSERT_GT(SelectFull(kUntitled), 0);

    AddSelected(dialog());
    EXPECT_EQ(Items(IDC_RESTORE_LIST), c.after);
    EXPECT_FALSE(Selected(IDC_RESTORE_LIST, 2)) << "the entry added or replaced";
    // The last entry was selected as item 3. An insertion before it moves it to 4, a replacement
    // leaves it at 3; in both cases it is the final item and its selection must move with it.
    EXPECT_TRUE(Selected(IDC_RESTORE_LIST, static_cast<int>(c.after.size()))) << "other entries keep their selection";
  }
}

TEST_F(Editing, UpdateAfterReloadLooksEntriesUpByLabel) {
  fixture::Process notepad;
  ASSERT_TRUE(notepad.Start(L"notepad.exe", {{"normal", Rect(30, 40, 500, 300), "Untitled - Notepad"}}));
  HWND window = notepad.Window("Untitled - Notepad");
  const std::string absent = "[gone.exe]  Nothing here  300x200 @ 5,5";
  WriteRestoreList({absent, "[notepad.exe]  Untitled  640x480 @ 0,0"});
  Build();
  EXPECT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  ASSERT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), 2);
  // Entries read from the file carry 0 instead of a window id, so Update has nothing but the label
  // to find their windows by.
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 1), 0u);
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 2), 0u);
  EXPECT_FALSE(Visible(IDC_UNSAVED)) << "a load shows the list as saved";

  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  // Selecting an item adds to the selection, so both entries take part in the update.
  ListSelect(dialog(), IDC_RESTORE_LIST, 2);
  UpdateSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST),
            (std::vector<std::string>{absent, "[notepad.exe]  Untitled  500x300 @ 30,40"}));
  EXPECT_TRUE(Selected(IDC_RESTORE_LIST, 1)) << "an entry of a program not running stays selected";
  EXPECT_TRUE(Selected(IDC_RESTORE_LIST, 2));
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 1), 0u);
  // A window found by label is remembered in the item data, while the entry without a window keeps
  // 0.
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 2), WindowId(window));
  // The file exists, so the tooltip now promises the two entries; the bitmap is the load's.
  EXPECT_TRUE(Visible(IDC_UNSAVED));
  EXPECT_EQ(LightTip().rfind("Program ready to restore 2 windows", 0), 0u) << LightTip();
}

// An entry's label is what the parse gives, whatever blanks a hand-edited line ends with: Update
// changes only the numbers after it, so the next click still finds the window by it.
TEST_F(Editing, UpdateKeepsTheLabelOfAHandEditedLine) {
  fixture::Process program;
  ASSERT_TRUE(program.Start(L"a.exe", {{"normal", Rect(10, 10, 300, 200), "T"}}));
  // The line ends in two blanks after 5,5. They must neither join the label nor survive behind the
  // new numbers.
  WriteRestoreList({"[a.exe]  T  100x100 @ 5,5  "});
  Build();
  RestoreListLoad(dialog());
  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  EXPECT_TRUE(UpdateSelected(dialog()).empty());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[a.exe]  T  300x200 @ 10,10"});
}

TEST_F(Editing, RemoveFirstAndThirdThenTheLast) {
  Build();
  ListAdd(dialog(), IDC_RESTORE_LIST, "[a.exe]  A  1x1 @ 0,0");
  ListAdd(dialog(), IDC_RESTORE_LIST, "[b.exe]  B  2x2 @ 0,0");
  ListAdd(dialog(), IDC_RESTORE_LIST, "[c.exe]  C  3x3 @ 0,0");
  // Once item 1 is gone, the third entry is item 2. A removal going by the old numbers without
  // allowing for that shift would miss it, so the test takes two entries with one between them.
  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  ListSelect(dialog(), IDC_RESTORE_LIST, 3);
  // Selecting from code sends the dialog no notification, so the buttons are enabled by hand.
  // Otherwise the checks below could not tell that RemoveSelected disables them.
  ControlEnable(dialog(), IDC_UPDATE, true);
  ControlEnable(dialog(), IDC_REMOVE, true);

  RemoveSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[b.exe]  B  2x2 @ 0,0"});
  EXPECT_FALSE(Selected(IDC_RESTORE_LIST, 1));
  EXPECT_FALSE(Enabled(IDC_UPDATE));
  EXPECT_FALSE(Enabled(IDC_REMOVE));
  EXPECT_TRUE(Visible(IDC_UNSAVED));
  EXPECT_TRUE(Enabled(IDC_SAVE));

  // As after a save: the light is green, then the last entry goes.
  ControlSetImage(dialog(), IDC_LIGHT, "VER");
  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  RemoveSelected(dialog());
  EXPECT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), 0);
  EXPECT_EQ(RestoreListCount(), 0);
  // No file was ever written here, so an empty list differs from nothing on disk and there is
  // nothing to save. RemovingTheLastSavedEntryIsAChangeThatSaves covers the opposite case, where a
  // file still holds the entry.
  EXPECT_FALSE(Visible(IDC_UNSAVED));
  EXPECT_FALSE(Enabled(IDC_SAVE));
  EXPECT_EQ(TextOf(dialog(), IDC_SAVE), "Save 0 window size and position");
  EXPECT_EQ(LightTip().rfind("zembrit not ready", 0), 0u) << LightTip();
  const std::vector<unsigned char> red = ResourcePixels(L"RUJ");
  // A resource that fails to load gives an empty vector, and two of those would compare equal.
  // These two checks make sure that matching red below really tells it from green.
  ASSERT_FALSE(red.empty());
  ASSERT_NE(red, ResourcePixels(L"VER"));
  EXPECT_EQ(Pixels(static_cast<HBITMAP>(LightImage())), red);
}

TEST_F(Editing, ScanLeavesOutTheProgramItselfAndListsEveryWindow) {
  fixture::Process self, selfCapitals, editor;
  ASSERT_TRUE(self.Start(L"zembrit.exe", {{"normal", Rect(0, 0, 200, 100), "zembrit       - a copy"}}));
  // The program's own name is matched whatever its letter case, and by the program rather than the
  // title, which here does not mention it.
  ASSERT_TRUE(selfCapitals.Start(L"ZEMBRIT.EXE", {{"normal", Rect(0, 0, 200, 100), "Other copy"}}));
  ASSERT_TRUE(editor.Start(L"editor.exe", {{"normal", Rect(10, 10, 300, 200), "Report - Editor"},
                                           {"normal", Rect(40, 40, 300, 200), "Report - Viewer"}}));
  Build();
  ControlEnable(dialog(), IDC_ADD, true);
  ListSelect(dialog(), IDC_FULL_LIST, 1);

  // Build has scanned once already, so this second scan must replace the items, not append to
  // them: the two editor windows have to give two items, not four. The selection made on item 1
  // must be gone too.
  Scan(dialog());
  std::vector<uintptr_t> reportHandles;
  for (int n = 1; n <= ListCount(dialog(), IDC_FULL_LIST); ++n) {
    const std::string label = ListGetText(dialog(), IDC_FULL_LIST, n);
    EXPECT_EQ(label.find("zembrit"), std::string::npos) << label;
    EXPECT_FALSE(Selected(IDC_FULL_LIST, n));
    if (label == "[editor.exe]  Report") reportHandles.push_back(ListGetData(dialog(), IDC_FULL_LIST, n));
  }
  const uintptr_t first = WindowId(editor.Window("Report - Editor"));
  const uintptr_t second = WindowId(editor.Window("Report - Viewer"));
  ASSERT_EQ(reportHandles.size(), 2u);
  // The two items have the same label, so their order is not fixed and either one is accepted.
  // What counts is that each window appears once.
  EXPECT_TRUE((reportHandles[0] == first && reportHandles[1] == second) ||
              (reportHandles[0] == second && reportHandles[1] == first));
  EXPECT_TRUE(Enabled(IDC_ADD)) << "a scan leaves the add button alone";
  EXPECT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), 0);
}

TEST_F(Editing, TwoSelectedItemsOfOneLabelGiveOneEntryFromTheSecond) {
  fixture::Process editor;
  ASSERT_TRUE(editor.Start(L"editor.exe", {{"normal", Rect(10, 10, 300, 200), "Report - Editor"},
                                           {"normal", Rect(40, 50, 320, 240), "Report - Viewer"}}));
  Build();
  int items[2] = {};
  int found = 0;
  // Takes the first two items of the label. Which window stands behind which item is not known in
  // advance, so the expected handle and geometry are read from the second item instead of being
  // written out.
  for (int n = 1; n <= ListCount(dialog(), IDC_FULL_LIST) && found < 2; ++n)
    if (ListGetText(dialog(), IDC_FULL_LIST, n) == "[editor.exe]  Report") items[found++] = n;
  ASSERT_EQ(found, 2);
  ListSelect(dialog(), IDC_FULL_LIST, items[0]);
  ListSelect(dialog(), IDC_FULL_LIST, items[1]);
  const uintptr_t secondHandle = ListGetData(dialog(), IDC_FULL_LIST, items[1]);
  const Geometry second = fixture::WindowGeometry(WindowOf(secondHandle));

  AddSelected(dialog());
  // Both items are added in list order. The first makes the entry and the second, having the same
  // label, replaces it, so the geometry and the window id are those of the second.
  EXPECT_EQ(Items(IDC_RESTORE_LIST),
            std::vector<std::string>{ComposeEntry("[editor.exe]  Report", second)});
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 1), secondHandle);
}

TEST_F(Editing, AStaleItemHandleWritesNoEntry) {
  fixture::Process notepad;
  ASSERT_TRUE(notepad.Start(L"notepad.exe", {{"normal", Rect(10, 20, 800, 600), "Untitled - Notepad"}}));
  Build();
  ASSERT_GT(SelectFull(kUntitled), 0);
  // There is no scan after this, so the full list still holds the item and the id of a window that
  // no longer exists. Add must notice that and change neither the list nor the indicators.
  notepad.Kill();

  AddSelected(dialog());
  EXPECT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), 0);
  EXPECT_FALSE(Visible(IDC_UNSAVED));
  EXPECT_FALSE(Enabled(IDC_SAVE));
}

TEST_F(Editing, UpdateOfAnEntryWhoseWindowClosedFindsTheProgramsNewWindow) {
  fixture::Process first;
  ASSERT_TRUE(first.Start(L"notepad.exe", {{"normal", Rect(10, 20, 800, 600), "Untitled - Notepad"}}));
  Build();
  ASSERT_GT(SelectFull(kUntitled), 0);
  AddSelected(dialog());
  ASSERT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), 1);
  // The entry's item data now names a window that is gone, so Update has to fall back on the
  // label. At first no window has it, and the entry must stay as it is.
  first.Kill();

  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  UpdateSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[notepad.exe]  Untitled  800x600 @ 10,20"})
      << "nothing to capture: the entry stays";
  EXPECT_TRUE(Selected(IDC_RESTORE_LIST, 1));

  fixture::Process second;
  // This program starts after Build and no scan follows, so the full list does not know its
  // window. Update must find it among the windows running now, write "400x300 @ 60,70" and store
  // the new id.
  ASSERT_TRUE(second.Start(L"notepad.exe", {{"normal", Rect(60, 70, 400, 300), "Untitled - Notepad"}}));
  UpdateSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[notepad.exe]  Untitled  400x300 @ 60,70"});
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 1), WindowId(second.Window("Untitled - Notepad")));
}

// Wine's Beep is silent, so the import the program's code calls through is pointed at a recorder
// while a holder lives.
#if defined(_WIN64)
extern "C" FARPROC g_beepImport asm("__imp_Beep");
#else
// On 32-bit x86 a stdcall name has an underscore in front and the size of its parameters behind: 8
// bytes for the two DWORDs of Beep. The 64-bit name has neither.
extern "C" FARPROC g_beepImport asm("__imp__Beep@8");
#endif
// Shared by the recorder and BeepsHeard, because a plain function called in place of Beep has no
// object to write to.
std::vector<DWORD> g_beeps;

// The signature and calling convention must be those of Beep, as callers reach this through its
// import pointer. The duration is dropped, and TRUE reports success as Beep would.
BOOL WINAPI RecordBeep(DWORD frequency, DWORD) {
  g_beeps.push_back(frequency);
  return TRUE;
}

// Redirects Beep for as long as the object lives and puts the saved pointer back at the end, even
// if an assertion leaves the test early. One holder at a time is meant, since the recording is a
// single global that the constructor empties.
class BeepsHeard {
 public:
  BeepsHeard() : saved_(g_beepImport) {
    g_beeps.clear();
    Point(reinterpret_cast<FARPROC>(&RecordBeep));
  }
  ~BeepsHeard() { Point(saved_); }
  // A copy would put the real Beep back when destroyed, while the first holder was still
  // recording.
  BeepsHeard(const BeepsHeard&) = delete;
  BeepsHeard& operator=(const BeepsHeard&) = delete;
  // The frequencies heard so far, then forgotten.
  std::vector<DWORD> Take() { return std::exchange(g_beeps, {}); }

 private:
  // The import pointer may lie in a read-only page, so the page is made writable for the one
  // assignment and then gets its old protection back. The last call passes old again because
  // VirtualProtect fails without a place for the previous value.
  static void Point(FARPROC to) {
    DWORD old = 0;
    VirtualProtect(&g_beepImport, sizeof g_beepImport, PAGE_READWRITE, &old);
    g_beepImport = to;
    VirtualProtect(&g_beepImport, sizeof g_beepImport, old, &old);
  }
  FARPROC saved_;
};

// Entries "[filler.exe]  0000 ..." upwards, already in the list's order.
std::vector<std::string> Fillers(int count) {
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) {
    char entry[64];
    // Padding to four digits makes the order of the texts the order of the numbers: 0009 comes
    // before 0010, where plain 10 would come before 9. For 12 the entry is "[filler.exe]  0012
    // 100x100 @ 12,0".
    std::snprintf(entry, sizeof entry, "[filler.exe]  %04d  100x100 @ %d,0", i, i);
    entries.push_back(entry);
  }
  return entries;
}

TEST_F(Editing, RemovingTheLastSavedEntryIsAChangeThatSaves) {
  WriteRestoreList({"[a.exe]  A  300x200 @ 5,5"});
  Build();
  ASSERT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  ASSERT_FALSE(Enabled(IDC_SAVE));

  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  RemoveSelected(dialog());
  EXPECT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), 0);
  EXPECT_TRUE(Visible(IDC_UNSAVED)) << "the file still holds the entry";
  EXPECT_TRUE(Enabled(IDC_SAVE));
  EXPECT_EQ(TextOf(dialog(), IDC_SAVE), "Save 0 window size and position");

  // Goes through the dialog's command handler, as a click on Save does, so the handler's update of
  // the indicators is tested along with the write.
  ConfiguratorOnCommand(dialog(), IDC_SAVE);
  // Saving an empty list writes a file that holds a list without entries; it does not delete the
  // file.
  EXPECT_EQ(testfiles::ReadBytes(WidenPath(RestoreListPath())), testfiles::RestoreListBytes({}));
  EXPECT_FALSE(Visible(IDC_UNSAVED));
  EXPECT_FALSE(Enabled(IDC_SAVE));
  // What the agent loads at the hand-over: nothing to restore.
  EXPECT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  EXPECT_TRUE(RestoreListEntries(dialog()).empty());

  // Empty in the file and in the list: nothing to save.
  RemoveSelected(dialog());
  EXPECT_FALSE(Visible(IDC_UNSAVED));
  EXPECT_FALSE(Enabled(IDC_SAVE));
}

// The file deleted under the running program: a load finds nothing and keeps the list, which is now
// on no disk. That is a change still to be saved: label, Save and a red light, bitmap and tooltip.
TEST_F(Editing, LoadThatFindsNoFileShowsTheKeptListAsNotSaved) {
  WriteRestoreList({"[a.exe]  A  300x200 @ 5,5"});
  Build();
  ASSERT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  ASSERT_TRUE(Pixels(static_cast<HBITMAP>(LightImage())) == ResourcePixels(L"VER")) << "green once loaded";
  ASSERT_FALSE(Visible(IDC_UNSAVED));

  ASSERT_TRUE(DeleteFileW(WidenPath(RestoreListPath()).c_str()));
  // The result is ThisScreen with a file and without one, so the kept item and the indicators have
  // to show the difference.
  EXPECT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  EXPECT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[a.exe]  A  300x200 @ 5,5"});
  EXPECT_TRUE(Visible(IDC_UNSAVED));
  EXPECT_TRUE(Enabled(IDC_SAVE));
  EXPECT_EQ(TextOf(dialog(), IDC_SAVE), "Save 1 window size and position");
  EXPECT_EQ(LightTip().rfind("zembrit not ready", 0), 0u) << LightTip();
  EXPECT_TRUE(Pixels(static_cast<HBITMAP>(LightImage())) == ResourcePixels(L"RUJ")) << "the red bitmap";
}

TEST_F(Editing, AddStopsWhereTheLoadStopsWithTheFallingBeeps) {
  fixture::Process notepad;
  ASSERT_TRUE(notepad.Start(L"notepad.exe", {{"normal", Rect(10, 20, 800, 600), "Untitled - Notepad"},
                                             {"normal", Rect(30, 40, 500, 300), "Notes - Notepad"},
                                             {"normal", Rect(50, 60, 400, 200), "Third - Notepad"}}));
  const std::string oldUntitled = "[notepad.exe]  Untitled  1x1 @ 0,0";
  // The fillers and the old entry make one less than the maximum, leaving a single free place for
  // the first add.
  std::vector<std::string> entries = Fillers(kMaxRestoreEntries - 2);
  entries.push_back(oldUntitled);
  WriteRestoreList(entries);
  Build();
  ASSERT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  ASSERT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), kMaxRestoreEntries - 1);
  // Created after the build and the load, so that the recording covers the presses of Add alone.
  BeepsHeard beeps;

  ASSERT_GT(SelectFull("[notepad.exe]  Notes"), 0);
  AddSelected(dialog());
  EXPECT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), kMaxRestoreEntries) << "the last place is taken";
  EXPECT_TRUE(beeps.Take().empty());

  // Full: a new label is refused, an entry of a label already there is still replaced.
  ListUnselect(dialog(), IDC_FULL_LIST, 0);
  ASSERT_GT(SelectFull("[notepad.exe]  Third"), 0);
  ASSERT_GT(SelectFull(kUntitled), 0);
  // One press carries a label that is refused and one that is replaced. The refusal must not stop
  // the replacement: the count stays at the maximum while the 1x1 entry gives way to the 800x600
  // one.
  AddSelected(dialog());
  EXPECT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), kMaxRestoreEntries);
  EXPECT_EQ(Find(IDC_RESTORE_LIST, "[notepad.exe]  Third  400x200 @ 50,60"), 0);
  EXPECT_EQ(Find(IDC_RESTORE_LIST, oldUntitled), 0);
  EXPECT_NE(Find(IDC_RESTORE_LIST, "[notepad.exe]  Untitled  800x600 @ 10,20"), 0);
  EXPECT_EQ(beeps.Take(), (std::vector<DWORD>{750, 550})) << "once for the whole press";

  // What is saved comes back whole.
  const std::vector<std::string> saved = Items(IDC_RESTORE_LIST);
  ASSERT_TRUE(RestoreListSave(dialog()).done());
  ASSERT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  EXPECT_TRUE(Items(IDC_RESTORE_LIST) == saved);
}

// Records, for every message that changes a list's items, whether the list was drawing then.
struct ListSpy {
  WNDPROC original = nullptr;
  bool drawing = true;
  // Counts changes drawn or not. Without it, a step that never touched the list would pass as one
  // that drew nothing.
  int changes = 0;
  int drawnChanges = 0;
};
// Keyed by window, because a window procedure is given the handle and no other way to reach its
// record.
std::map<HWND, ListSpy> g_spies;

LRESULT CALLBACK SpyOnList(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  ListSpy& spy = g_spies[list];
  switch (message) {
    case WM_SETREDRAW: spy.drawing = wParam != FALSE; break;
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
      ++spy.changes;
      if (spy.drawing) ++spy.drawnChanges;
      break;
    default: break;
  }
  // The message goes on to the list's own procedure, so the control behaves as before.
  // CallWindowProcW is needed because the value SetWindowLongPtrW returned may be a handle rather
  // than a callable address.
  return CallWindowProcW(spy.original, list, message, wParam, lParam);
}

// Puts SpyOnList in front of the list's procedure and keeps the old one for forwarding. The record
// starts as drawing, which is the state of a list that has had no WM_SETREDRAW.
void Spy(HWND list) {
  g_spies[list] = ListSpy{};
  g_spies[list].original =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyOnList)));
}

// Every edit of many items draws the list once, when it is done: drawn item by item, a few
// thousand took the shown dialog seconds.
TEST_F(Editing, BulkEditsDrawTheListOnceWhenDone) {
  fixture::Process editor;
  ASSERT_TRUE(editor.Start(L"editor.exe", {{"normal", Rect(10, 10, 300, 200), "Report - Editor"},
                                           {"normal", Rect(40, 50, 320, 240), "Notes - Viewer"}}));
  std::vector<std::string> entries = Fillers(200);
  entries.push_back("[editor.exe]  Notes  1x1 @ 0,0");
  WriteRestoreList(entries);
  Build();
  // A hidden window collects no update region, so the dialog has to be shown for the GetUpdateRect
  // checks to mean anything.
  ShowWindow(dialog(), SW_SHOWNOACTIVATE);
  const HWND full = Control(IDC_FULL_LIST);
  const HWND restore = Control(IDC_RESTORE_LIST);
  Spy(full);
  Spy(restore);

  auto selectRestore = [&](int from, int to) {
    // Items count from 1, and 0 stands for the whole list. Without this, the remove step would
    // still have everything selected by the update step and would empty the list.
    ListUnselect(dialog(), IDC_RESTORE_LIST, 0);
    for (int n = from; n <= to; ++n) ListSelect(dialog(), IDC_RESTORE_LIST, n);
  };
  struct Step {
    const char* name;
    HWND list;
    std::function<void()> run;
  };
  // The steps build on each other. Load gives 201 entries, add makes 202 by inserting Report and
  // replacing Notes, update goes over them all, and remove takes 51 to 202, leaving 50.
  const Step steps[] = {
      {"load", restore, [&] { RestoreListLoad(dialog()); }},
      {"scan", full, [&] { Scan(dialog()); }},
      {"add", restore,
       [&] {
         SelectFull("[editor.exe]  Report");
         SelectFull("[editor.exe]  Notes");
         AddSelected(dialog());
       }},
      {"update", restore,
       [&] {
         selectRestore(1, ListCount(dialog(), IDC_RESTORE_LIST));
         UpdateSelected(dialog());
       }},
      {"remove", restore,
       [&] {
         selectRestore(51, ListCount(dialog(), IDC_RESTORE_LIST));
         // Scrolls to a row that will not exist after the removal: index 190 counts from 0, and
         // the last index left is 49. The list has to move its view back, which the checks after
         // the loop measure.
         SendMessageW(restore, LB_SETTOPINDEX, 190, 0);
         RemoveSelected(dialog());
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ListSpy& spy = g_spies[step.list];
    spy.changes = spy.drawnChanges = 0;
    // Paints whatever is pending, so that an update region found after the step was caused by the
    // step. The assertion confirms that none is left.
    RedrawWindow(dialog(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_FALSE(GetUpdateRect(step.list, nullptr, FALSE));
    step.run();
    EXPECT_GT(spy.changes, 0);
    EXPECT_EQ(spy.drawnChanges, 0) << "items changed while the list was drawing";
    EXPECT_TRUE(spy.drawing);
    // The default handling of WM_SETREDRAW takes WS_VISIBLE away while drawing is off, so the list
    // must be visible again as well as drawing.
    EXPECT_TRUE(IsWindowVisible(step.list));
    EXPECT_TRUE(GetUpdateRect(step.list, nullptr, FALSE)) << "nothing left to draw the edit";
  }
  // Scrolled to the end before, the list still shows a full last page, its scroll bar in step.
  const int count = ListCount(dialog(), IDC_RESTORE_LIST);
  ASSERT_EQ(count, 50);
  RECT client{};
  GetClientRect(restore, &client);
  // The division drops a row that is cut off at the bottom. With room for 10 whole rows, say, the
  // top index must be 40 for 50 items.
  const int rows = client.bottom / static_cast<int>(SendMessageW(restore, LB_GETITEMHEIGHT, 0, 0));
  const int top = static_cast<int>(SendMessageW(restore, LB_GETTOPINDEX, 0, 0));
  SCROLLINFO bar{};
  bar.cbSize = sizeof bar;
  bar.fMask = SIF_ALL;
  GetScrollInfo(restore, SB_VERT, &bar);
  EXPECT_EQ(top, count - rows);
  EXPECT_EQ(bar.nPos, top);
  // Scroll positions count from 0, so 50 items give a maximum of 49.
  EXPECT_EQ(bar.nMax, count - 1);
  EXPECT_EQ(SendMessageW(restore, LB_GETSELCOUNT, 0, 0), 0);
  // The original procedures must return before the records are cleared. TearDown destroys the
  // dialog later, and SpyOnList would then find a new record with no procedure to forward to.
  for (const auto& spied : g_spies)
    SetWindowLongPtrW(spied.first, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(spied.second.original));
  g_spies.clear();
}

TEST_F(Editing, UpdateAfterReloadPrefersTheWindowOfExactlyTheLabel) {
  fixture::Process editor;
  // The last shown lies on top, first in the inventory.
  ASSERT_TRUE(editor.Start(L"ed.exe", {{"normal", Rect(30, 40, 300, 200), "Report"},
                                       {"normal", Rect(400, 10, 310, 210), "Report 2"}}));
  // Both window titles begin with this label, and "Report 2" comes first in the inventory. Taking
  // the first match by prefix would write "310x210 @ 400,10" instead of the expected "300x200 @
  // 30,40".
  WriteRestoreList({"[ed.exe]  Report  1x1 @ 0,0"});
  Build();
  RestoreListLoad(dialog());
  ListSelect(dialog(), IDC_RESTORE_LIST, 1);
  UpdateSelected(dialog());
  EXPECT_EQ(Items(IDC_RESTORE_LIST), std::vector<std::string>{"[ed.exe]  Report  300x200 @ 30,40"});
  EXPECT_EQ(ListGetData(dialog(), IDC_RESTORE_LIST, 1), WindowId(editor.Window("Report")));
}

}  // namespace

// A list file held open by another program past the wait could not be read: that is not a file
// without a list. List 1008 and the indicators stay as they were, and the next load reads it.
TEST_F(Editing, LoadOfALockedFileLeavesTheListAsItWas) {
  WriteRestoreList({"[a.exe]  A  300x200 @ 5,5", "[b.exe]  B  300x200 @ 9,9"});
  Build();
  ASSERT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  ASSERT_EQ(ListCount(dialog(), IDC_RESTORE_LIST), 2);

  // The file gets other contents than the list shown, so that an old list and a fresh read can be
  // told apart.
  WriteRestoreList({"[c.exe]  C  300x200 @ 1,1"});
  // A share mode of 0 refuses further opens for as long as this handle lives, even from the same
  // process.
  HANDLE lock = CreateFileW(WidenPath(RestoreListPath()).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_EQ(RestoreListLoad(dialog()), ListRead::Unreadable);
  EXPECT_EQ(Items(IDC_RESTORE_LIST),
            (std::vector<std::string>{"[a.exe]  A  300x200 @ 5,5", "[b.exe]  B  300x200 @ 9,9"}));
  EXPECT_FALSE(Visible(IDC_UNSAVED));
  EXPECT_FALSE(Enabled(IDC_SAVE));
  // The handle has to be closed before the next load, which must then replace both kept entries
  // with the one now in the file.
  CloseHandle(lock);

  EXPECT_EQ(RestoreListLoad(dialog()), ListRead::ThisScreen);
  EXPECT_EQ(Items(IDC_RESTORE_LIST), (std::vector<std::string>{"[c.exe]  C  300x200 @ 1,1"}));
  EXPECT_FALSE(Enabled(IDC_SAVE));
}
