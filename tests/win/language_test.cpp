// The language in force: read from the marker at start-up, changed only by the user's switch.
#include "ui/texts_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "private_list.h"
#include "storage/files_win.h"
#include "storage/storage_win.h"
#include "text/catalogue.h"
#include "win32/wide_win.h"

namespace {

constexpr char kEnglishExit[] = "&Exit zembrit";
constexpr char kFrenchExit[] = "&Quitter zembrit";

class LanguageInForceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(list_.Open("language"));
    LanguageLoad();
  }
  void TearDown() override {
    RemoveMarker();
    LanguageLoad();  // the tests after these start in English
    list_.Close();
  }

  static void WriteMarker() { ASSERT_TRUE(FileWriteReplacing(LanguageMarkerPath(), "x").done()); }
  static void RemoveMarker() {
    const std::wstring marker = WidenPath(LanguageMarkerPath());
    SetFileAttributesW(marker.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(marker.c_str());
    RemoveDirectoryW(marker.c_str());
  }

  PrivateList list_;
};

// A marker made or removed behind the program's back (by hand, or with the storage folder) changes
// no text of the run: the tray menu, the balloons and the boxes keep speaking the language the
// dialog shows. The next start reads it.
TEST_F(LanguageInForceTest, MarkerChangedOnDiskTakesEffectAtTheNextStartOnly) {
  EXPECT_EQ(Text(TextKey::MENU_EXIT), kEnglishExit);
  WriteMarker();
  EXPECT_EQ(Text(TextKey::MENU_EXIT), kEnglishExit);
  LanguageLoad();
  EXPECT_EQ(LanguageInForce(), Language::French);
  EXPECT_EQ(Text(TextKey::MENU_EXIT), kFrenchExit);
  RemoveMarker();
  EXPECT_EQ(Text(TextKey::MENU_EXIT), kFrenchExit);
  LanguageLoad();
  EXPECT_EQ(Text(TextKey::MENU_EXIT), kEnglishExit);
}

TEST_F(LanguageInForceTest, SwitchWritesTheMarkerAndTakesEffectAtOnce) {
  ASSERT_TRUE(LanguageSwitch(Language::French));
  EXPECT_EQ(LanguageMarked(), Language::French);
  EXPECT_EQ(Text(TextKey::MENU_EXIT), kFrenchExit);
  ASSERT_TRUE(LanguageSwitch(Language::English));
  EXPECT_EQ(LanguageMarked(), Language::English);
  EXPECT_EQ(Text(TextKey::MENU_EXIT), kEnglishExit);
  // The marker gone behind a French run: English is what the user asks for and what the disk says.
  ASSERT_TRUE(LanguageSwitch(Language::French));
  RemoveMarker();
  EXPECT_TRUE(LanguageSwitch(Language::English));
  EXPECT_EQ(Text(TextKey::MENU_EXIT), kEnglishExit);
}

// A folder in the marker's place cannot be removed: the switch to English fails and the texts stay
// as they are, also in a run that started English before the folder came (the next start would be
// French, so the choice did not take).
TEST_F(LanguageInForceTest, SwitchThatTheMarkerRefusesKeepsTheLanguageInForce) {
  const struct {
    const char* name;
    bool loadAfterFolder;
    const char* shown;
  } cases[] = {
      {"French read from the folder at start-up", true, kFrenchExit},
      {"English in force, the folder made behind the program's back", false, kEnglishExit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveMarker();
    LanguageLoad();
    ASSERT_TRUE(CreateDirectoryW(WidenPath(LanguageMarkerPath()).c_str(), nullptr));
    if (c.loadAfterFolder) LanguageLoad();
    EXPECT_FALSE(LanguageSwitch(Language::English));
    EXPECT_EQ(Text(TextKey::MENU_EXIT), c.shown);
  }
}

}  // namespace
