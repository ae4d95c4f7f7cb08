// The real zembrit.exe started over damaged and hostile restore-list files: it starts (as the agent,
// or as the configurator when a file gives nothing to restore), answers, moves and sizes nothing,
// and exits normally.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/lines.h"
#include "ui/configurator/ids.h"
#include "ui/tray/tray_win.h"
#include "zembrit_driver.h"

namespace {

bool Answers(HWND window, UINT message, LPARAM lParam, UINT timeoutMs) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, message, 0, lParam, SMTO_NORMAL, timeoutMs, &result) != 0;
}

// The program's own lines for this screen: a click then restores from what follows them instead of
// only warning.
std::string ScreenLines() {
  const testfiles::ScreenSize screen = testfiles::ThisScreen();
  return NumberLine(screen.width) + NumberLine(screen.height);
}

// A read that believed the count lines would list two thousand million entries, and one that read
// the file again for each line would take hours over these 10 MB: far beyond this, however loaded
// the machine. A read that stops at the entry limit takes a fraction of it.
constexpr DWORD kStartUpLimitMs = zdriver::kFindTimeoutMs;

struct HostileCase {
  const char* name;
  std::string bytes;
};

// Written by hand on purpose: no save of the program gives these counts, line ends or entries.
std::vector<HostileCase> Cases() {
  const std::string screen = ScreenLines();
  const std::string impossible = "[victim.exe]  Victim  0x0 @ 5,5\r\n[victim.exe]  Victim  -50x-60 @ 5,5\r\n";
  std::string garbage(65536, '\0');
  unsigned seed = 12345;
  for (char& c : garbage) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
  }
  const std::string nul("\0", 1);
  return {
      {"largest count, two entries", screen + " 2147483647 \r\n" + impossible},
      {"negative count", screen + " -5 \r\n" + impossible},
      {"most negative count", screen + "-2147483648\r\n" + impossible},
      {"binary garbage", garbage},
      {"garbage after valid lines", screen + " 3 \r\n" + impossible + garbage},
      {"LF-only line ends", " 1280 \n 800 \n 2 \n[victim.exe]  Victim  0x0 @ 5,5\n[victim.exe]  Victim  -1x-1 @ 0,0\n"},
      {"one line of 10 MB", std::string(10 * 1024 * 1024, '7')},
      {"entries of 100000 characters",
       screen + " 3 \r\n[victim.exe]  " + std::string(100000, 'A') + "  0x0 @ 1,1\r\n" +
           std::string(100000, '[') + "\r\n[victim.exe]  Victim  " + std::string(100000, '9') + "x-" +
           std::string(100000, '9') + " @ 1,1\r\n"},
      {"NUL bytes", screen + " 3 \r\n[victim.exe]" + nul + "  Victim  0x0 @ 5,5\r\n" + nul + nul + nul +
                        "\r\n[victim.exe]  Victim  -0x" + nul + "9 @ 5,5\r\n"},
  };
}

TEST(HostileRestoreListFile, AgentStartsAnswersLeavesTheWindowAsItWasAndExitsCleanly) {
  const Geometry victimGeometry{100, 100, 300, 200};
  fixture::Process victim;
  ASSERT_TRUE(victim.Start(L"victim.exe", {{"normal", fixture::Rect(victimGeometry), "Victim"}}));
  const HWND window = victim.Window("Victim");
  ASSERT_EQ(fixture::WindowGeometry(window), victimGeometry);

  for (const HostileCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    zdriver::RemoveTree(zdriver::StorageFolder());
    ASSERT_TRUE(zdriver::WriteBytes(zdriver::RestoreListPath(), c.bytes));
    zdriver::Zembrit zembrit;
    ASSERT_TRUE(zembrit.Start());
    EXPECT_EQ(WaitForInputIdle(zembrit.Handle(), kStartUpLimitMs), 0u) << "start-up";
    const HWND dialog = zembrit.Dialog();
    ASSERT_NE(dialog, nullptr);
    // The agent when the file gives entries, the configurator when it gives nothing to restore.
    EXPECT_TRUE(fixture::WaitUntil([&] { return IsWindowVisible(dialog) || zembrit.IconPresent(); },
                                   zdriver::kFindTimeoutMs))
        << "settled in one of its two modes";
    EXPECT_TRUE(Answers(dialog, WM_NULL, 0, 1000));

    EXPECT_TRUE(Answers(dialog, kTrayMessage, WM_LBUTTONUP, 10000)) << "left click";
    EXPECT_TRUE(Answers(dialog, WM_NULL, 0, 1000));
    ASSERT_TRUE(fixture::Synchronise(window));
    EXPECT_EQ(fixture::WindowGeometry(window), victimGeometry) << "no entry of these files may place it";

    ASSERT_TRUE(zembrit.Running());
    EXPECT_EQ(zembrit.ExitConfirmed(10000), 0u);
  }
  zdriver::RemoveTree(zdriver::StorageFolder());
}

}  // namespace
