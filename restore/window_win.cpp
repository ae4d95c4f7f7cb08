#include "restore/window_win.h"

bool WindowGetGeometry(HWND window, Geometry* geometry) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  *geometry = Geometry{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  return true;
}

void WindowSetRectangle(HWND window, const Geometry& geometry) {
  SetWindowPos(window, nullptr, geometry.left, geometry.top, geometry.width, geometry.height,
               SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
}

namespace {

// An answer carries its batch and its window's place in the batch in one number.
constexpr ULONG_PTR kWindowsPerBatch = 1 << 16;
constexpr unsigned kBatches = static_cast<unsigned>((~ULONG_PTR{0}) / kWindowsPerBatch);

RoundTrips* g_waiting = nullptr;  // the batch begun last; the ones before it through outer_
unsigned g_lastBatch = 0;

}  // namespace

RoundTrips::RoundTrips(size_t windows)
    : asked_(windows), answered_(windows), outer_(g_waiting), batch_(g_lastBatch = (g_lastBatch + 1) % kBatches) {
  g_waiting = this;
}

RoundTrips::~RoundTrips() {
  // Batches end in the reverse order they began: a later one lives within the wait of this one.
  g_waiting = outer_;
}

bool RoundTrips::Ask(size_t index, HWND window) {
  if (OnItsWay(index)) return true;
  if (index >= kWindowsPerBatch) return false;
  answered_[index] = 0;
  asked_[index] = SendMessageCallbackW(window, WM_NULL, 0, 0, Arrived, batch_ * kWindowsPerBatch + index) ? 1 : 0;
  return asked_[index] != 0;
}

void RoundTrips::Receive(DWORD waitMs) {
  MsgWaitForMultipleObjectsEx(0, nullptr, waitMs, QS_SENDMESSAGE, 0);
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

void CALLBACK RoundTrips::Arrived(HWND, UINT, ULONG_PTR data, LRESULT) {
  const unsigned batch = static_cast<unsigned>(data / kWindowsPerBatch);
  const size_t index = data % kWindowsPerBatch;
  for (RoundTrips* trips = g_waiting; trips != nullptr; trips = trips->outer_) {
    if (trips->batch_ == batch && index < trips->answered_.size()) trips->answered_[index] = 1;
  }
}
