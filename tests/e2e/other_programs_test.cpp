// The real zembrit.exe beside other programs that use its list file: a backup or sync tool, an
// editor or a virus scanner that holds the file as zembrit starts or as the icon is clicked, and an
// editor that writes the file while the dialog is open. No list is lost, and no click acts on a list
// that could not be read.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "e2e/zembrit_driver.h"
#include "fixture_support.h"
#include "restore/entry.h"
#include "test_files.h"
#include "ui/configurator/ids.h"

namespace {

using testfiles::HeldFile;
using testfiles::Sharing;
using zdriver::Zembrit;

constexpr DWORD kWaitMs = 10000;
// Far beyond the program's wait for a held file: held for as long as the test keeps the holder.
constexpr DWORD kHeldForGoodMs = 120000;
using zdriver::kMessageBoxText;

constexpr wchar_t kUnreadBalloon[] =
    L"The restore list could not be read: another program may be holding its file.\r"
    L"Left-click to try again, right-click to display menu";

const char* SharingName(Sharing sharing) {
  return sharing == Sharing::Nothing ? "the holder shares nothing" : "the holder shares everything";
}

class OtherPrograms : public ::testing::Test {
 protected:
  void SetUp() override { testfiles::RemoveTree(testfiles::StorageFolder()); }
  void TearDown() override { testfiles::RemoveTree(testfiles::StorageFolder()); }

  // Two windows away from their saved places, and the list that saves them, written.
  void StartWindowsAndSaveTheirList() {
    programs_ = std::make_unique<fixture::Process>();
    ASSERT_TRUE(programs_->Start(L"heldfix.exe", {{"normal", fixture::Rect(away_), "Alpha"},
                                                 {"normal", fixture::Rect(away_), "Beta"}}));
    entries_ = {ComposeEntry("[heldfix.exe]  Alpha", alphaSaved_), ComposeEntry("[heldfix.exe]  Beta", betaSaved_)};
    list_ = zdriver::RestoreListBytes(entries_);
    ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), list_));
  }

  // Where the two windows are, once their threads have carried out what was asked of them.
  std::vector<Geometry> Places() {
    std::vector<Geometry> places;
    for (const char* title : {"Alpha", "Beta"}) {
      const HWND window = programs_->Window(title);
      fixture::Synchronise(window);
      places.push_back(fixture::WindowGeometry(window));
    }
    return places;
  }
  std::vector<Geometry> Away() const { return {away_, away_}; }
  std::vector<Geometry> Saved() const { return {alphaSaved_, betaSaved_}; }

  const Geometry away_{500, 350, 300, 200};
  const Geometry alphaSaved_{60, 50, 320, 220};
  const Geometry betaSaved_{420, 90, 300, 240};
  std::unique_ptr<fixture::Process> programs_;
  std::vector<std::string> entries_;
  std::string list_;
};

// Another program holds the list as zembrit starts, past its wait. A holder that shares everything
// does not stop the read. One that shares nothing leaves a list that could not be read, which is not
// an empty list: the agent says so, a click while it is held moves nothing, and once it is let go
// Configuration and the next click read it.
TEST_F(OtherPrograms, ListHeldAtStartIsReadOnceFreeAndNeverTakenForAnEmptyList) {
  for (const Sharing sharing : {Sharing::Everything, Sharing::Nothing}) {
    SCOPED_TRACE(SharingName(sharing));
    testfiles::RemoveTree(testfiles::StorageFolder());
    StartWindowsAndSaveTheirList();
    auto held = std::make_unique<HeldFile>(zdriver::RestoreListPath(), kHeldForGoodMs, sharing);
    ASSERT_TRUE(held->Holding());

    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    EXPECT_FALSE(z.DialogVisible());
    EXPECT_TRUE(z.IconPresent()) << "a list is there: the agent starts";
    if (sharing == Sharing::Everything) {
      EXPECT_TRUE(zdriver::WaitForBalloon(L"Left-click to restore 2 windows\rRight-click to display menu"))
          << zdriver::ShownTexts(true);
      ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
      EXPECT_EQ(Places(), Saved());
    } else {
      EXPECT_TRUE(zdriver::WaitForBalloon(kUnreadBalloon)) << zdriver::ShownTexts(true);
      ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
      EXPECT_EQ(Places(), Away()) << "a click while the list cannot be read moves nothing";
      EXPECT_TRUE(zdriver::WaitForBalloon(kUnreadBalloon)) << zdriver::ShownTexts(true);

      held.reset();
      ASSERT_TRUE(z.ShowFromTheTrayMenu());
      EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), entries_) << "Configuration reads the list once it is free";
      EXPECT_TRUE(z.ShowsSaved());
      ASSERT_TRUE(z.SysCommand(SC_MINIMIZE));
      ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
      EXPECT_EQ(Places(), Saved());
    }
    held.reset();
    EXPECT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()), list_);
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
}

// The list could not be read at start; the user opens Configuration while it is still held, and
// once it is let go adds a window and saves. The file holds a list the dialog never showed: Save
// asks before it replaces it, and No keeps the file byte for byte and shows its list.
TEST_F(OtherPrograms, ListHeldAtStartIsNotReplacedWithoutAsking) {
  StartWindowsAndSaveTheirList();
  fixture::Process added;
  ASSERT_TRUE(added.Start(L"addedfix.exe", {{"normal", fixture::Rect(100, 420, 300, 200), "Gamma"}}));
  auto held = std::make_unique<HeldFile>(zdriver::RestoreListPath(), kHeldForGoodMs);
  ASSERT_TRUE(held->Holding());
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.ShowFromTheTrayMenu());
  EXPECT_TRUE(z.ListTexts(IDC_RESTORE_LIST).empty()) << "nothing could be read";

  held.reset();
  ASSERT_EQ(z.AddWindowsOf("addedfix.exe"), 1);
  z.PostCommand(IDC_SAVE);
  const HWND box = z.WaitForBox();
  ASSERT_NE(box, nullptr) << "Save asks first";
  EXPECT_EQ(zdriver::TextOf(box), L"zembrit: replace the list file?");
  EXPECT_EQ(zdriver::TextOf(GetDlgItem(box, kMessageBoxText)),
            L"Another program changed this restore list file, or held it when zembrit read it:\r\n" +
                zdriver::RestoreListPath() +
                L"\r\n\r\nReplace it with the list shown here? No keeps the file as it is and shows its list.");
  EXPECT_EQ(GetWindow(box, GW_OWNER), z.Dialog());
  PostMessageW(box, WM_COMMAND, IDNO, 0);
  ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
  ASSERT_TRUE(z.Synchronise());
  EXPECT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()), list_) << "No keeps the file byte for byte";
  EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), entries_) << "and shows its list";
  EXPECT_TRUE(z.ShowsSaved());
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

// A list saved for another screen: the click warns. Then the file is held or emptied, and the user
// clicks again: the click acts only on a list it read, with that read's answer. It warns again, or
// says the list could not be read, and moves nothing; a click on a warning still forces the restore
// the user asks for, a click on the other balloon does not.
TEST_F(OtherPrograms, ListForAnotherScreenWarnsAgainWhenItsFileIsHeldOrEmptied) {
  const wchar_t kWarning[] = L"Current screen(s) configuration is different from origin.\r"
                             L"Click this baloon to force zembrit anyway.";
  enum class Spoil { HeldSharingNothing, HeldSharingEverything, Emptied, Deleted };
  const struct {
    const char* name;
    Spoil spoil;
    const wchar_t* balloon;
  } cases[] = {
      {"held, sharing nothing", Spoil::HeldSharingNothing, kUnreadBalloon},
      {"held, sharing everything", Spoil::HeldSharingEverything, kWarning},
      {"emptied", Spoil::Emptied, kWarning},
      {"deleted", Spoil::Deleted, kWarning},
  };
  const std::wstring path = zdriver::RestoreListPath();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testfiles::RemoveTree(testfiles::StorageFolder());
    fixture::Process programs;
    ASSERT_TRUE(programs.Start(L"screenfix.exe", {{"normal", fixture::Rect(away_), "Alpha"}}));
    const HWND alpha = programs.Window("Alpha");
    testfiles::ScreenSize withLeftMonitor = testfiles::ThisScreen();
    withLeftMonitor.width += 1024;
    ASSERT_TRUE(testfiles::WriteBytes(
        path, zdriver::RestoreListBytes({ComposeEntry("[screenfix.exe]  Alpha", alphaSaved_)}, withLeftMonitor)));
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
    ASSERT_TRUE(zdriver::WaitForBalloon(kWarning)) << zdriver::ShownTexts(true);
    z.Icon().HideBalloon();
    ASSERT_TRUE(fixture::WaitUntil([] { return !zdriver::BalloonShown(); }, kWaitMs));

    std::unique_ptr<HeldFile> held;
    switch (c.spoil) {
      case Spoil::HeldSharingNothing:
      case Spoil::HeldSharingEverything:
        held = std::make_unique<HeldFile>(
            path, kHeldForGoodMs, c.spoil == Spoil::HeldSharingNothing ? Sharing::Nothing : Sharing::Everything);
        ASSERT_TRUE(held->Holding());
        break;
      case Spoil::Emptied: ASSERT_TRUE(testfiles::WriteBytes(path, "")); break;
      case Spoil::Deleted: ASSERT_TRUE(DeleteFileW(path.c_str())); break;
    }
    ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
    EXPECT_TRUE(zdriver::WaitForBalloon(c.balloon)) << zdriver::ShownTexts(true);
    ASSERT_TRUE(fixture::Synchronise(alpha));
    EXPECT_EQ(fixture::WindowGeometry(alpha), away_) << "the click moves nothing";

    ASSERT_TRUE(z.Tray(NIN_BALLOONUSERCLICK));
    ASSERT_TRUE(fixture::Synchronise(alpha));
    EXPECT_EQ(fixture::WindowGeometry(alpha), c.balloon == kWarning ? alphaSaved_ : away_)
        << "a click on the balloon forces the restore only after the warning";
    held.reset();
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
}

// The dialog is open; another program writes the list file before or after the user's edit, and
// the user presses Save. Save asks first, in the language in force: Yes writes the dialog's list,
// No keeps the other program's file byte for byte and shows its list.
TEST_F(OtherPrograms, ListChangedWhileTheDialogIsOpenIsReplacedOnlyWhenTheUserSaysSo) {
  const std::string alpha = "[absent.exe]  Alpha  300x200 @ 10,10";
  const std::string beta = "[absent.exe]  Beta  300x200 @ 20,20";
  const std::string gamma = "[other.exe]  Gamma  400x300 @ 60,70";
  // An editor on Linux: LF line ends, an entry added.
  std::string theirs = zdriver::RestoreListBytes({alpha, beta, gamma});
  theirs.erase(std::remove(theirs.begin(), theirs.end(), '\r'), theirs.end());
  const struct {
    const char* name;
    bool editFirst;
    bool french;
    int answer;
    const wchar_t* caption;
    const wchar_t* lead;
  } cases[] = {
      {"edited, then the file written; No", true, false, IDNO, L"zembrit: replace the list file?",
       L"Another program changed this restore list file, or held it when zembrit read it:"},
      {"the file written, then edited; Yes, in French", false, true, IDYES,
       L"zembrit : remplacer le fichier de liste ?",
       L"Un autre programme a chang\u00e9 ce fichier de liste de restauration, ou le tenait quand zembrit "
       L"l'a lu :"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testfiles::RemoveTree(testfiles::StorageFolder());
    ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), zdriver::RestoreListBytes({alpha, beta})));
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    ASSERT_TRUE(z.ShowFromTheTrayMenu());
    if (c.french) ASSERT_TRUE(z.Command(CMD_FRENCH));
    const auto edit = [&] {
      return z.Select(IDC_RESTORE_LIST, z.FindItem(IDC_RESTORE_LIST, beta)) && z.Command(IDC_REMOVE);
    };
    if (c.editFirst) ASSERT_TRUE(edit());
    ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), theirs));
    if (!c.editFirst) ASSERT_TRUE(edit());
    ASSERT_EQ(z.ListTexts(IDC_RESTORE_LIST), std::vector<std::string>{alpha});

    z.PostCommand(IDC_SAVE);
    const HWND box = z.WaitForBox();
    ASSERT_NE(box, nullptr) << "Save asks first";
    EXPECT_EQ(zdriver::TextOf(box), c.caption);
    EXPECT_EQ(zdriver::TextOf(GetDlgItem(box, kMessageBoxText)).substr(0, std::wcslen(c.lead)), c.lead);
    PostMessageW(box, WM_COMMAND, c.answer, 0);
    ASSERT_TRUE(fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs));
    ASSERT_TRUE(z.Synchronise());
    if (c.answer == IDNO) {
      EXPECT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()), theirs) << "No keeps the file byte for byte";
      EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), (std::vector<std::string>{alpha, beta, gamma}));
    } else {
      EXPECT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()), zdriver::RestoreListBytes({alpha}));
      EXPECT_EQ(z.ListTexts(IDC_RESTORE_LIST), std::vector<std::string>{alpha});
    }
    EXPECT_TRUE(z.ShowsSaved());
    if (c.french) ASSERT_TRUE(z.Command(CMD_ENGLISH));  // the exit confirmation is looked for in English
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
}

}  // namespace
