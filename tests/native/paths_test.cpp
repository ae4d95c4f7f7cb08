#include "storage/paths.h"

#include <gtest/gtest.h>

namespace {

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
  EXPECT_EQ(StorageFolderPath("", "zembrit"), "\\zembrit");
  EXPECT_EQ(StorageFolderPath("   ", "zembrit"), "\\zembrit");
}

TEST(DerivedPath, ReplacesOnlyTheFinalExtension) {
  const std::string cfg = RestoreListPathFor(StorageFolderPath("C:\\Local", "a.cfg"), "a.cfg");
  EXPECT_EQ(cfg, "C:\\Local\\a.cfg\\a.cfg.cfg");
  EXPECT_EQ(DerivedPath(cfg, ".ini"), "C:\\Local\\a.cfg\\a.cfg.ini");
  EXPECT_EQ(DerivedPath(cfg, ".fr"), "C:\\Local\\a.cfg\\a.cfg.fr");
}

}  // namespace
