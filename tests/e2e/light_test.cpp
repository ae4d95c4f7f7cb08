// The real zembrit.exe's light, as the user sees it on the screen and a screen reader names it: the
// two tell the same thing in every path, green only for a saved list with entries. A language
// switch that cannot be made says so, and the configurator's boxes speak the language it shows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/screen_reader.h"
#include "e2e/zembrit_driver.h"
#include "fixture_support.h"
#include "test_files.h"
#include "ui/configurator/ids.h"

namespace {

using zdriver::Zembrit;

constexpr DWORD kWaitMs = 10000;
using zdriver::kMessageBoxText;
constexpr char kAbsentEntry[] = "[absent.exe]  Nowhere  300x200 @ 10,10";
constexpr wchar_t kNotReady[] = L"zembrit not ready";

enum class Colour { Green, Red, Unclear };

const char* Name(Colour colour) {
  return colour == Colour::Green ? "green" : colour == Colour::Red ? "red" : "neither green nor red";
}

// The light's colour as the screen shows it: its pictures are grey but for their lamps.
Colour ShownColour(HWND light) {
  const RECT r = fixture::WindowRect(light);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  int green = 0;
  int red = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF pixel = GetPixel(screen, r.left + x, r.top + y);
      const int g = GetGValue(pixel), rd = GetRValue(pixel);
      if (g > rd + 40) ++green;
      if (rd > g + 40) ++red;
    }
  }
  ReleaseDC(nullptr, screen);
  // The green picture's lamp sits beside a dark red one; the red picture shows no green.
  if (green >= 16 && red < green / 2) return Colour::Green;
  if (red >= 16 && green == 0) return Colour::Red;
  return Colour::Unclear;
}

// The light shows the colour, and its name (its tip's first line) says the state that goes with it.
void ExpectLight(Zembrit& z, Colour colour, const std::wstring& name) {
  const HWND light = z.Control(IDC_LIGHT);
  ASSERT_TRUE(z.Synchronise());
  Colour shown = Colour::Unclear;
  fixture::WaitUntil([&] { return (shown = ShownColour(light)) == colour; }, kWaitMs);
  EXPECT_EQ(Name(shown), std::string(Name(colour))) << "the light's picture";
  EXPECT_EQ(zdriver::AccessibleName(light), name) << "its name and tip";
}

bool RemoveFirstEntry(Zembrit& z) { return z.Select(IDC_RESTORE_LIST, 1) && z.Command(IDC_REMOVE); }

std::wstring MarkerPath() { return testfiles::StorageFolder() + L"\\zembrit.fr"; }

// The box the program opens for a command, answered with OK; its caption and text.
struct Box {
  std::wstring caption;
  std::wstring text;
};
Box AnswerBox(Zembrit& z) {
  const HWND box = z.WaitForBox();
  if (!box) return Box{L"<no box>", L""};
  Box seen{zdriver::TextOf(box), zdriver::TextOf(GetDlgItem(box, kMessageBoxText))};
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  fixture::WaitUntil([&] { return !IsWindow(box); }, kWaitMs);
  return seen;
}

class Light : public ::testing::Test {
 protected:
  void SetUp() override {
    testfiles::RemoveTree(testfiles::StorageFolder());
    CoInitialize(nullptr);
  }
  void TearDown() override {
    CoUninitialize();
    DeleteFileW(testfiles::StorageFolder().c_str());
    testfiles::RemoveTree(testfiles::StorageFolder());
  }

  // A saved list of one absent program; the program starts as the agent and shows it.
  void StartWithOneEntryShown(Zembrit& z) {
    ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), zdriver::RestoreListBytes({kAbsentEntry})));
    ASSERT_TRUE(z.StartSettled());
    ASSERT_TRUE(z.ShowFromTheTrayMenu());
    ExpectLight(z, Colour::Green, L"Program ready to restore 1 window");
  }
};

// Saving an empty list leaves nothing to restore: the light is red, and the next start shows the
// configurator instead of going to the tray to restore nothing.
TEST_F(Light, AnEmptyListSavedIsRedAndTheNextStartShowsTheConfigurator) {
  {
    Zembrit z;
    StartWithOneEntryShown(z);
    ASSERT_TRUE(RemoveFirstEntry(z));
    ExpectLight(z, Colour::Red, kNotReady);
    ASSERT_TRUE(z.Command(IDC_SAVE));
    ASSERT_EQ(testfiles::ReadBytes(zdriver::RestoreListPath()), zdriver::RestoreListBytes({}));
    ExpectLight(z, Colour::Red, kNotReady);
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
  Zembrit again;
  ASSERT_TRUE(again.StartSettled());
  EXPECT_TRUE(again.DialogVisible());
  EXPECT_FALSE(again.IconPresent());
  ExpectLight(again, Colour::Red, kNotReady);
}

// The list emptied in the dialog, then the language switched; entries added over a file emptied by
// another program; then that list saved.
TEST_F(Light, PictureAndNameAgreeAfterALanguageSwitchAndAfterAnEditOverAnEmptiedFile) {
  fixture::Process program;
  ASSERT_TRUE(program.Start(L"lightfix.exe", {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
  {
    Zembrit z;
    StartWithOneEntryShown(z);
    ASSERT_TRUE(RemoveFirstEntry(z));
    ASSERT_TRUE(z.Command(CMD_FRENCH));
    ExpectLight(z, Colour::Red, L"zembrit n'est pas pr\u00eat");
    ASSERT_TRUE(z.Command(CMD_ENGLISH));
    ExpectLight(z, Colour::Red, kNotReady);
    EXPECT_EQ(z.ExitConfirmed(), 0u);
  }
  testfiles::RemoveTree(testfiles::StorageFolder());
  ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), zdriver::RestoreListBytes({kAbsentEntry})));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(testfiles::WriteBytes(zdriver::RestoreListPath(), ""));
  ASSERT_TRUE(z.ShowFromTheTrayMenu());
  ExpectLight(z, Colour::Red, kNotReady);
  ASSERT_EQ(z.AddWindowsOf("lightfix.exe"), 1);
  ExpectLight(z, Colour::Red, kNotReady);
  ASSERT_TRUE(z.Command(IDC_SAVE));
  ExpectLight(z, Colour::Green, L"Program ready to restore 2 windows");
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

// A language the texts cannot be switched to: a marker that is a folder, read-only or hidden keeps
// them French, and a file in place of the storage folder keeps them English. A box says so, in the
// language the dialog still shows, and the texts stay as they are.
TEST_F(Light, LanguageSwitchThatCannotBeMadeSaysSo) {
  enum class Block { MarkerFolder, MarkerReadOnly, MarkerHidden, StorageFolderAFile };
  const struct {
    const char* name;
    Block block;
  } cases[] = {
      {"the French marker a folder", Block::MarkerFolder},
      {"the French marker read-only", Block::MarkerReadOnly},
      {"the French marker hidden", Block::MarkerHidden},
      {"a file in place of the storage folder", Block::StorageFolderAFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteFileW(testfiles::StorageFolder().c_str());
    testfiles::RemoveTree(testfiles::StorageFolder());
    const bool french = c.block != Block::StorageFolderAFile;
    if (c.block == Block::MarkerFolder) {
      ASSERT_TRUE(CreateDirectoryW(testfiles::StorageFolder().c_str(), nullptr));
      ASSERT_TRUE(CreateDirectoryW(MarkerPath().c_str(), nullptr));
    } else if (french) {
      ASSERT_TRUE(testfiles::WriteBytes(MarkerPath(), "anticonstitutionnellement\r\n"));
      ASSERT_TRUE(SetFileAttributesW(MarkerPath().c_str(), c.block == Block::MarkerReadOnly
                                                                ? FILE_ATTRIBUTE_READONLY
                                                                : FILE_ATTRIBUTE_HIDDEN));
    }
    Zembrit z;
    ASSERT_TRUE(z.StartSettled());
    ASSERT_TRUE(z.DialogVisible());
    const std::wstring caption = z.ControlText(IDC_RESTORE_CAPTION);
    ASSERT_EQ(caption, french ? L"Progs \u00e0 restaurer :" : L"Programs to restore :");
    if (!french) {
      testfiles::RemoveTree(testfiles::StorageFolder());
      ASSERT_TRUE(testfiles::WriteBytes(testfiles::StorageFolder(), ""));
    }

    z.PostCommand(french ? CMD_ENGLISH : CMD_FRENCH);
    const Box box = AnswerBox(z);
    if (french) {
      EXPECT_EQ(box.caption, L"zembrit : langue non chang\u00e9e");
      EXPECT_EQ(box.text, L"La langue n'a pas pu \u00eatre chang\u00e9e : zembrit n'a pas pu cr\u00e9er ou "
                          L"supprimer ce fichier :\r\n" + MarkerPath());
    } else {
      EXPECT_EQ(box.caption, L"zembrit: language not changed");
      EXPECT_EQ(box.text, L"The language could not be changed: zembrit could not create or remove this file:\r\n" +
                              MarkerPath());
    }
    EXPECT_EQ(z.ControlText(IDC_RESTORE_CAPTION), caption) << "the texts stay as they are";
    SetFileAttributesW(MarkerPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(z.SysCommand(SC_CLOSE));
    EXPECT_EQ(z.WaitExit(kWaitMs), 0u) << "no list: closing ends the program";
  }
}

// The dialog is French; the storage folder is replaced by a file, which also takes the French
// marker away: the failed save's box still speaks French, as the dialog does.
TEST_F(Light, FailedSaveBoxSpeaksTheLanguageTheDialogShows) {
  fixture::Process program;
  ASSERT_TRUE(program.Start(L"lightfix.exe", {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.Command(CMD_FRENCH));
  ASSERT_EQ(z.AddWindowsOf("lightfix.exe"), 1);
  testfiles::RemoveTree(testfiles::StorageFolder());
  ASSERT_TRUE(testfiles::WriteBytes(testfiles::StorageFolder(), ""));

  z.PostCommand(IDC_SAVE);
  const Box box = AnswerBox(z);
  EXPECT_EQ(box.caption, L"zembrit : liste non sauv\u00e9e");
  EXPECT_EQ(box.text.substr(0, box.text.find(L'\r')),
            L"La liste de restauration n'a pas pu \u00eatre sauv\u00e9e dans ce fichier :");
  EXPECT_TRUE(z.Visible(IDC_UNSAVED));
}

}  // namespace
