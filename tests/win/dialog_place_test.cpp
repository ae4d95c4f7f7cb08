/*
 * Checks that DialogPlaceSave and DialogPlaceLoad carry a window's top-left corner through a
 * position file without touching its size. Each test gets its own window at 100,100, sized
 * 300x200, once a private folder is open. The tests move the window, save or load, then compare
 * the file's bytes or the window's rectangle.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "private_list.h"
#include "storage/files_win.h"
#include "storage/storage_win.h"
#include "test_files.h"
#include "ui/configurator/dialog_place_win.h"
#include "win32/wide_win.h"

namespace {

// A real top-level window with a caption, placed through the position file of a private folder.
class DialogPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(list_.Open("place"));
    window_ = CreateWindowExW(0, L"STATIC", L"place test", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }

  void TearDown() override {
    // TearDown runs even when an assertion in SetUp fails, so there may be no window yet.
    if (window_) DestroyWindow(window_);
    list_.Close();
  }

  RECT Rect() const {
    RECT rect = {};
    GetWindowRect(window_, &rect);
    return rect;
  }
  void MoveTo(int x, int y) { SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }
  std::string PositionBytes() const { return testfiles::ReadBytes(WidenPath(PositionFilePath())); }

  PrivateList list_;
  HWND window_ = nullptr;
};

TEST_F(DialogPlace, SavedPlaceLeftOfTheScreenLoadsBackWithTheSizeKept) {
  MoveTo(-8, 30);
  DialogPlaceSave(window_);
  // A number takes a leading blank unless its minus sign fills that place, and a trailing one: -8
  // gives "-8 " and 30 gives " 30 ".
  EXPECT_EQ(PositionBytes(), "-8 \r\n 30 \r\n");

  MoveTo(400, 300);
  DialogPlaceLoad(window_);
  const RECT rect = Rect();
  EXPECT_EQ(rect.left, -8);
  EXPECT_EQ(rect.top, 30);
  EXPECT_EQ(rect.right - rect.left, 300) << "the size is kept";
  EXPECT_EQ(rect.bottom - rect.top, 200) << "the size is kept";
}

TEST_F(DialogPlace, MinimisedWindowLeavesThePositionFileAsItWas) {
  DialogPlaceSave(window_);
  ShowWindow(window_, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(window_));
  DialogPlaceSave(window_);
  EXPECT_EQ(PositionBytes(), " 100 \r\n 100 \r\n");

  // With the file gone, a save that wrote anything would have to create it again.
  DeleteFileW(WidenPath(PositionFilePath()).c_str());
  DialogPlaceSave(window_);
  EXPECT_FALSE(FileExists(PositionFilePath())) << "minimised: not even created";
}

TEST_F(DialogPlace, NoPositionFileKeepsTheWindowWhereItIs) {
  MoveTo(250, 260);
  DialogPlaceLoad(window_);
  EXPECT_EQ(Rect().left, 250);
  EXPECT_EQ(Rect().top, 260);
}

}  // namespace
