#include "restore/capture_win.h"

#include "restore/show_state_win.h"

// The normal rectangle is read by showing the window normal, not from GetWindowPlacement: for a
// window of another process Wine answers that with the current rectangle and dummy flags, and on
// Windows its rcNormalPosition is in workspace coordinates, which differ from the screen's whenever
// the taskbar sits at the top or left. GetWindowRect of the window shown normal is exact on both.
std::vector<std::optional<Geometry>> CaptureGeometries(const std::vector<HWND>& windows) {
  std::vector<StateWalk> walks;
  walks.reserve(windows.size());
  for (const HWND window : windows) {
    StateWalk walk;
    walk.window = window;
    walk.state = IsWindow(window) ? ShownState(window) : Shown::Normal;
    walks.push_back(walk);
  }
  WalkWindows(&walks);
  std::vector<std::optional<Geometry>> read;
  read.reserve(walks.size());
  for (const StateWalk& walk : walks) read.push_back(walk.normal);
  return read;
}

bool CaptureGeometry(HWND window, Geometry* geometry) {
  const std::optional<Geometry> read = CaptureGeometries({window}).front();
  if (read) *geometry = *read;
  return read.has_value();
}
