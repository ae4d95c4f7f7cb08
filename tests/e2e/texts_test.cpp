// What the user reads and a screen reader says: the configurator's texts, the tips of its pictures
// (also of a greyed button), the names MSAA gives those pictures, and a report balloon, each read
// back as UTF-16 in both languages. double_byte_titles.sh runs these again under code page 932, where
// a French letter taken for a system-code-page byte would start a double-byte character.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/screen_reader.h"
#include "fixture_support.h"
#include "restore/entry.h"
#include "zembrit_driver.h"

namespace {

using zdriver::AccessibleName;
using zdriver::Zembrit;

constexpr DWORD kWaitMs = 10000;
constexpr char kFixtureExe[] = "fixture.exe";
using zdriver::kMessageBoxText;

// The program's own tips that are shown now, read as the tooltip control holds them.
std::vector<std::wstring> ShownTips(Zembrit& z) {
  std::vector<std::wstring> texts;
  for (HWND tip : zdriver::WindowsOfClass(z.Id(), TOOLTIPS_CLASSA, true)) texts.push_back(fixture::TextOf(tip));
  return texts;
}

// The tip the control shows under the pointer; the pointer first leaves the dialog, so that every
// control's tip starts afresh.
std::wstring TipUnderPointer(Zembrit& z, HWND control) {
  const RECT dialog = fixture::WindowRect(z.Dialog());
  SetCursorPos(dialog.right + 40, dialog.bottom + 40);
  fixture::WaitUntil([&] { return ShownTips(z).empty(); }, kWaitMs);
  const POINT centre = zdriver::Centre(control);
  SetCursorPos(centre.x, centre.y);
  std::wstring shown = L"<no tip>";
  fixture::WaitUntil(
      [&] {
        const std::vector<std::wstring> tips = ShownTips(z);
        if (tips.size() == 1 && !tips.front().empty()) shown = tips.front();
        return shown != L"<no tip>";
      },
      kWaitMs);
  return shown;
}

struct Picture {
  int id;
  const char* name;
  const wchar_t* english;
  const wchar_t* french;
};

constexpr Picture kPictures[] = {
    {IDC_LANG_IMAGE, "language", L"Change language", L"Changer la langue"},
    {IDC_SCAN, "Scan", L"Scan visible programs", L"Scanner les programmes visibles"},
    {IDC_ADD, "Add", L"Add selected programs to restore list",
     L"Ajouter les programmes s\u00e9lectionn\u00e9s \u00e0 la liste de restauration"},
    {IDC_UPDATE, "Update", L"Update size and position of selected programs",
     L"Mettre \u00e0 jour les tailles et positions des programmes s\u00e9lectionn\u00e9s"},
    {IDC_REMOVE, "Remove", L"Remove selected programs from restore list",
     L"Supprimer les programmes s\u00e9lectionn\u00e9s de la liste de restauration"},
};

// The light's tip: the state of the list, then what to do. Its name is the state.
struct Light {
  const wchar_t* state;
  const wchar_t* advice;
};
constexpr Light kRedLight[] = {
    {L"zembrit not ready", L"Choose some programs to be restored and click the \"Save\" button"},
    {L"zembrit n'est pas pr\u00eat",
     L"Choisissez des programmes \u00e0 restaurer et cliquez sur le bouton \"Sauver\""}};
constexpr Light kGreenLight[] = {
    {L"Program ready to restore 1 window",
     L"Minimize or close the configurator to activate zembrit agent in the systray"},
    {L"Programme pr\u00eat \u00e0 restaurer 1 fen\u00eatre",
     L"R\u00e9duisez ou fermez le configurateur pour activer l'agent zembrit dans la barre de notification"}};

class ShownTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    zdriver::RemoveTree(zdriver::StorageFolder());
    CoInitialize(nullptr);
  }
  void TearDown() override {
    CoUninitialize();
    zdriver::RemoveTree(zdriver::StorageFolder());
  }

  // Every picture's tip under the pointer and its name, the light's for the state given.
  void ExpectPicturesExplained(Zembrit& z, bool french, const Light& light) {
    for (const Picture& picture : kPictures) {
      const std::wstring expected = french ? picture.french : picture.english;
      const HWND control = z.Control(picture.id);
      const std::string state = IsWindowEnabled(control) ? "" : " (disabled)";
      EXPECT_EQ(AccessibleName(control), expected) << picture.name << state;
      EXPECT_EQ(TipUnderPointer(z, control), expected) << picture.name << state;
    }
    const HWND control = z.Control(IDC_LIGHT);
    EXPECT_EQ(AccessibleName(control), light.state) << "the light";
    EXPECT_EQ(TipUnderPointer(z, control), std::wstring(light.state) + L"\r" + light.advice) << "the light";
  }
};

// The pictures show no text, so a screen reader has only their names; Add, Update and Remove start
// greyed, and their tips say what they will do. The names follow the language and the light's
// state.
TEST_F(ShownTexts, LabelsTipsAndNamesReadAsGivenInBothLanguages) {
  fixture::Process program;
  ASSERT_TRUE(program.Start(fixture::WidenAnsi(kFixtureExe), {{"normal", fixture::Rect(40, 60, 320, 200), "Alpha"}}));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.DialogVisible());
  ASSERT_FALSE(z.Enabled(IDC_ADD));
  ASSERT_FALSE(z.Enabled(IDC_REMOVE));

  ExpectPicturesExplained(z, false, kRedLight[0]);
  ASSERT_TRUE(z.Command(CMD_FRENCH));
  ExpectPicturesExplained(z, true, kRedLight[1]);

  const int item = z.FindItem(IDC_FULL_LIST, "[fixture.exe]  Alpha");
  ASSERT_NE(item, 0);
  ASSERT_TRUE(z.Select(IDC_FULL_LIST, item));
  ASSERT_TRUE(z.Command(IDC_ADD));
  EXPECT_EQ(z.ControlText(IDC_FULL_CAPTION), L"Liste compl\u00e8te des programmes avec une fen\u00eatre visible :");
  EXPECT_EQ(z.ControlText(IDC_UNSAVED), L"Non sauv\u00e9");
  EXPECT_EQ(z.ControlText(IDC_RESTORE_CAPTION), L"Progs \u00e0 restaurer :");
  EXPECT_EQ(z.ControlText(IDC_SAVE), L"Sauver les taille et position de 1 fen\u00eatre");

  ASSERT_TRUE(z.Command(IDC_SAVE));
  const HWND light = z.Control(IDC_LIGHT);
  EXPECT_EQ(AccessibleName(light), kGreenLight[1].state);
  EXPECT_EQ(TipUnderPointer(z, light), std::wstring(kGreenLight[1].state) + L"\r" + kGreenLight[1].advice);
  ASSERT_TRUE(z.Command(CMD_ENGLISH));
  EXPECT_EQ(AccessibleName(light), kGreenLight[0].state);
  EXPECT_EQ(z.ControlText(IDC_SAVE), L"Save 1 window size and position");
  EXPECT_EQ(z.ExitConfirmed(), 0u);
}

// The wording is the program's, the program name the system's (here a name of the system code page:
// one double-byte character under code page 932); each must read as it is. The French marker
// deleted once the agent runs changes no text before the next start.
TEST_F(ShownTexts, FrenchReportBalloonKeepsTheProgramNameOfTheSystemCodePage) {
  const std::string program = "\x95\xb6.exe";
  ASSERT_TRUE(zdriver::WriteBytes(
      zdriver::RestoreListPath(),
      zdriver::RestoreListBytes({ComposeEntry("[" + program + "]  Missing", {40, 60, 320, 200})})));
  const std::wstring marker = zdriver::StorageFolder() + L"\\zembrit.fr";
  ASSERT_TRUE(zdriver::WriteBytes(marker, "anticonstitutionnellement\r\n"));
  Zembrit z;
  ASSERT_TRUE(z.StartSettled());
  ASSERT_TRUE(z.IconPresent());
  ASSERT_TRUE(DeleteFileW(marker.c_str()));
  ASSERT_TRUE(z.Tray(WM_LBUTTONUP));
  const std::wstring report = L"1 fen\u00eatre n'a pas pu \u00eatre restaur\u00e9e :\r- " + Widen(program);
  EXPECT_TRUE(zdriver::WaitForBalloon(report, kWaitMs)) << zdriver::ShownTexts(true);

  z.PostCommand(CMD_EXIT);
  const HWND box = z.MessageBoxTitled("Sortie de zembrit");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(fixture::TextOf(GetDlgItem(box, kMessageBoxText)), L"Etes vous s\u00fbr de vouloir quitter zembrit ?");
  PostMessageW(box, WM_COMMAND, IDYES, 0);
  EXPECT_EQ(z.WaitExit(kWaitMs), 0u);
}

}  // namespace
