#pragma once
// The real configurator, built in this process but not run, over a private restore list: what the
// list-editing tests act on.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/controls_win.h"
#include "dialogs/fonts_win.h"
#include "dialogs/lists_win.h"
#include "dialogs/tooltip_win.h"
#include "private_list.h"
#include "storage/files_win.h"
#include "ui/configurator/configurator_win.h"
#include "ui/configurator/ids.h"

class Editing : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    list_.Open("editing");
  }

  void TearDown() override {
    if (IsWindow(built_.dialog)) DestroyWindow(built_.dialog);
    for (FontShare& font : built_.fonts) FontEnd(font);
    list_.Close();
  }

  // After the fixture programs have started: the build scans the full list.
  void Build() {
    built_ = ConfiguratorBuild();
    ASSERT_NE(built_.dialog, nullptr);
  }
  HWND dialog() const { return built_.dialog; }
  HWND Control(unsigned id) const { return ControlHandle(dialog(), id); }

  std::vector<std::string> Items(unsigned list) const {
    std::vector<std::string> items;
    for (int n = 1; n <= ListCount(dialog(), list); ++n) items.push_back(ListGetText(dialog(), list, n));
    return items;
  }
  bool Selected(unsigned list, int n) const {
    return SendMessageW(Control(list), LB_GETSEL, n - 1, 0) > 0;
  }
  // Item number of the first item with exactly this text, 0 when none.
  int Find(unsigned list, const std::string& text) const {
    const std::vector<std::string> items = Items(list);
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == text) return static_cast<int>(i) + 1;
    return 0;
  }
  // Some item starts with this text.
  bool Holds(unsigned list, const std::string& prefix) const {
    for (const std::string& item : Items(list))
      if (item.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  }
  void SelectAll(unsigned list) const {
    for (int n = 1; n <= ListCount(dialog(), list); ++n) ListSelect(dialog(), list, n);
  }
  int SelectFull(const std::string& label) {
    const int n = Find(IDC_FULL_LIST, label);
    if (n > 0) ListSelect(dialog(), IDC_FULL_LIST, n);
    return n;
  }

  // The dialog itself is never shown here: the control's own flag is what the refresh sets.
  bool Visible(unsigned id) const { return (GetWindowLongW(Control(id), GWL_STYLE) & WS_VISIBLE) != 0; }
  bool Enabled(unsigned id) const { return IsWindowEnabled(Control(id)) != FALSE; }
  std::string LightTip() const {
    char buffer[512] = {};
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    info.hwnd = dialog();
    info.uId = reinterpret_cast<UINT_PTR>(Control(IDC_LIGHT));
    info.lpszText = buffer;
    SendMessageA(TooltipWindow(dialog()), TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&info));
    return buffer;
  }
  HANDLE LightImage() const {
    return reinterpret_cast<HANDLE>(SendMessageW(Control(IDC_LIGHT), STM_GETIMAGE, IMAGE_BITMAP, 0));
  }

  void WriteRestoreList(const std::vector<std::string>& entries) {
    ASSERT_TRUE(FileWriteReplacing(RestoreListPath(), testfiles::RestoreListBytes(entries)).done());
  }

  Configurator built_;
  PrivateList list_;
};
