/*
 * Checks the string rules that turn the executable's path into the places where data is stored.
 * ExecutableBaseName gives the name, StorageFolderPath and RestoreListPathFor build the folder and
 * the list's path from it, and DerivedPath swaps the extension for the files beside it. The last
 * tests pair the maker of temporary names with the check that recognises them, and the two must
 * agree on the format.
 */
#include "storage/paths.h"

#include <gtest/gtest.h>

namespace {

// Only a dot after the last backslash starts an extension: "C:\My.Folder\tool" keeps "tool", and
// "my.tool.exe" loses just ".exe".
TEST(ExecutableBaseName, CutsFolderAndLastExtension) {
  struct {
    const char* path;
    const char* base;
  } const cases[] = {
      {"C:\\Tools\\zembrit.exe", "zembrit"},
      {"C:\\Tools\\my.tool.exe", "my.tool"},
      {"C:\\Tools\\tool", "tool"},
      {"C:\\My.Folder\\tool", "tool"},
      {"C:\\My.Folder\\tool.exe", "tool"},
      {"zembrit.exe", "zembrit"},
      {"C:\\Tools\\a.cfg.exe", "a.cfg"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExecutableBaseName(c.path), c.base) << c.path;
}

TEST(StoragePaths, FollowTheExecutableName) {
  const std::string folder = StorageFolderPath("C:\\Users\\anyuser\\AppData\\Local", "zembrit");
  EXPECT_EQ(folder, "C:\\Users\\anyuser\\AppData\\Local\\zembrit");
  const std::string cfg = RestoreListPathFor(folder, "zembrit");
  EXPECT_EQ(cfg, "C:\\Users\\anyuser\\AppData\\Local\\zembrit\\zembrit.cfg");
  EXPECT_EQ(DerivedPath(cfg, ".ini"), "C:\\Users\\anyuser\\AppData\\Local\\zembrit\\zembrit.ini");
  EXPECT_EQ(DerivedPath(cfg, ".fr"), "C:\\Users\\anyuser\\AppData\\Local\\zembrit\\zembrit.fr");

  // The base name goes in twice, once for the folder and once for the file. A renamed executable
  // therefore gets a folder and files of its own, apart from those of "zembrit".
  const std::string renamed = RestoreListPathFor(StorageFolderPath("C:\\Users\\anyuser\\AppData\\Local",
                                                                   ExecutableBaseName("C:\\x\\tool.exe")),
                                                 "tool");
  EXPECT_EQ(renamed, "C:\\Users\\anyuser\\AppData\\Local\\tool\\tool.cfg");
  EXPECT_EQ(DerivedPath(renamed, ".fr"), "C:\\Users\\anyuser\\AppData\\Local\\tool\\tool.fr");
}

TEST(StoragePaths, TrimsBlanksAroundTheAppDataFolder) {
  EXPECT_EQ(StorageFolderPath("  C:\\Local  ", "zembrit"), "C:\\Local\\zembrit");
}

TEST(StoragePaths, MissingAppDataFolderGivesARootFolder) {
  // With nothing before the backslash, Windows takes the path from the root of the current drive.
  // A folder of blanks is trimmed first and so ends the same way.
  EXPECT_EQ(StorageFolderPath("", "zembrit"), "\\zembrit");
  EXPECT_EQ(StorageFolderPath("   ", "zembrit"), "\\zembrit");
}

TEST(DerivedPath, ReplacesOnlyTheFinalExtension) {
  // The base name itself ends in ".cfg", so the path holds that text three times. Replacing the
  // first match, or all of them, would change the folder or the base name; only the last one may
  // go.
  const std::string cfg = RestoreListPathFor(StorageFolderPath("C:\\Local", "a.cfg"), "a.cfg");
  EXPECT_EQ(cfg, "C:\\Local\\a.cfg\\a.cfg.cfg");
  EXPECT_EQ(DerivedPath(cfg, ".ini"), "C:\\Local\\a.cfg\\a.cfg.ini");
  EXPECT_EQ(DerivedPath(cfg, ".fr"), "C:\\Local\\a.cfg\\a.cfg.fr");
}

TEST(TemporaryFileName, IsTheTargetNameWithEightHexDigitsAndTmp) {
  // The number is written in lower case and padded with zeros to eight digits, so 0 becomes
  // "00000000". Any uint32_t fits in that width.
  EXPECT_EQ(TemporaryFileName("zembrit.cfg", 0x1a2b3c4d), "zembrit.cfg.1a2b3c4d.tmp");
  EXPECT_EQ(TemporaryFileName("zembrit.cfg", 0), "zembrit.cfg.00000000.tmp");
  EXPECT_EQ(TemporaryFileName("zembrit.fr", 0xffffffff), "zembrit.fr.ffffffff.tmp");
  // Each name that TemporaryFileName makes has to be recognised, or a leftover file could not be
  // told from a foreign one.
  for (const uint32_t unique : {0u, 0x9u, 0xa0b1c2d3u, 0xffffffffu})
    EXPECT_TRUE(IsTemporaryFileNameOf(TemporaryFileName("zembrit.cfg", unique), "zembrit.cfg")) << unique;
}

// Only what a save of the target itself writes may be cleaned away beside it.
TEST(IsTemporaryFileNameOf, OnlyTheProgramsOwnNamingForThatTarget) {
  // Two forms count: the target followed by ".tmp", and the target, a dot, exactly eight hex
  // digits and ".tmp", both without regard to case. "zembrit.cfg.tmp" is not a match for the
  // target "zembrit", since "cfg" is not eight hex digits. An empty target matches nothing,
  // although ".tmp" would fit the first form.
  struct {
    const char* name;
    const char* target;
    bool ours;
  } const cases[] = {
      {"zembrit.cfg.0123abcd.tmp", "zembrit.cfg", true},
      {"zembrit.cfg.tmp", "zembrit.cfg", true},  // the fixed name of earlier versions
      {"ZEMBRIT.CFG.0123ABCD.TMP", "zembrit.cfg", true},  // the same file to the file system
      {"zembrit.cfg.TMP", "zembrit.cfg", true},
      {"zembrit.cfg", "zembrit.cfg", false},
      {"zembrit.cfg.bak", "zembrit.cfg", false},
      {"zembrit.cfg.tmp.txt", "zembrit.cfg", false},
      {"zembrit.cfg.tmp.tmp", "zembrit.cfg", false},
      {"zembrit.cfg.0123abcd.tmp.tmp", "zembrit.cfg", false},
      {"zembrit.cfg.0123abcd", "zembrit.cfg", false},
      {"other.tmp", "zembrit.cfg", false},
      {"zembrit.tmp", "zembrit.cfg", false},
      {".tmp", "zembrit.cfg", false},
      {"", "zembrit.cfg", false},
      {"xzembrit.cfg.tmp", "zembrit.cfg", false},
      {"zembrit.cfg.0123abc.tmp", "zembrit.cfg", false},    // seven digits
      {"zembrit.cfg.0123abcde.tmp", "zembrit.cfg", false},  // nine digits
      {"zembrit.cfg.0123abcg.tmp", "zembrit.cfg", false},
      {"zembrit.cfg.-123abcd.tmp", "zembrit.cfg", false},
      {"zembrit.cfg..tmp", "zembrit.cfg", false},
      {"zembrit.cfgx0123abcd.tmp", "zembrit.cfg", false},
      {"zembrit.cfg 0123abcd.tmp", "zembrit.cfg", false},
      {"zembrit.cfg0123abcd.tmp", "zembrit.cfg", false},
      {"zembrit.cfg.0123abcd.tmp", "zembrit.ini", false},  // another target's
      {"zembrit.ini.tmp", "zembrit.cfg", false},
      {"zembrit.cfg.tmp", "zembrit", false},
      {".tmp", "", false},
      {".0123abcd.tmp", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsTemporaryFileNameOf(c.name, c.target), c.ours) << c.name << " / " << c.target;
}

}  // namespace
