/*
 * Ties the life of a Windows handle to a scope. Holder keeps one handle and asks its traits which
 * value means empty and which call closes it; moving passes the handle on and leaves the source
 * empty, so one holder closes it. WindowDC stands apart because ReleaseDC needs the window as well
 * as the context.
 */
#pragma once
// Holders that give a handle back when they go: one template, one small traits struct per kind.
#include <windows.h>

#include <utility>

template <typename Traits>
class Holder {
 public:
  using Handle = typename Traits::Handle;

  Holder() = default;
  explicit Holder(Handle handle) : handle_(handle) {}
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  Holder(Holder&& other) noexcept : handle_(other.release()) {}
  Holder& operator=(Holder&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  // The result of the close is lost here, so a caller who must know of a failure calls reset()
  // first and checks it.
  ~Holder() { reset(); }

  bool valid() const { return handle_ != Traits::Empty(); }
  Handle get() const { return handle_; }
  Handle release() { return std::exchange(handle_, Traits::Empty()); }
  // False only when giving back the held handle failed (a file close that did not flush).
  bool reset(Handle handle = Traits::Empty()) {
    // The new handle is stored before the old one is closed. Passing the handle already held would
    // close it and still keep it.
    const Handle old = std::exchange(handle_, handle);
    return old == Traits::Empty() || Traits::Close(old);
  }

 private:
  Handle handle_ = Traits::Empty();
};

// OpenProcess answers nullptr on failure; CreateFile and FindFirstFile INVALID_HANDLE_VALUE.
struct ProcessTraits {
  using Handle = HANDLE;
  static Handle Empty() { return nullptr; }
  static bool Close(Handle handle) { return CloseHandle(handle) != FALSE; }
};
struct FileTraits {
  using Handle = HANDLE;
  // A nullptr counts as a valid handle here, since the empty value differs from ProcessTraits.
  static Handle Empty() { return INVALID_HANDLE_VALUE; }
  static bool Close(Handle handle) { return CloseHandle(handle) != FALSE; }
};
struct FindTraits {
  using Handle = HANDLE;
  static Handle Empty() { return INVALID_HANDLE_VALUE; }
  // Search handles are closed with FindClose, not CloseHandle.
  static bool Close(Handle handle) { return FindClose(handle) != FALSE; }
};
struct MenuTraits {
  using Handle = HMENU;
  static Handle Empty() { return nullptr; }
  static bool Close(Handle menu) { return DestroyMenu(menu) != FALSE; }
};
template <typename Object>
struct GdiTraits {
  using Handle = Object;
  static Handle Empty() { return nullptr; }
  // DeleteObject fails while the object is selected into a device context, so select it out before
  // the holder goes.
  static bool Close(Handle object) { return DeleteObject(object) != FALSE; }
};
struct IconTraits {
  using Handle = HICON;
  static Handle Empty() { return nullptr; }
  // Only for icons the program owns: a shared one from LoadIcon must not be destroyed.
  static bool Close(Handle icon) { return DestroyIcon(icon) != FALSE; }
};

using ProcessHolder = Holder<ProcessTraits>;
using FileHolder = Holder<FileTraits>;
using FindHolder = Holder<FindTraits>;
using MenuHolder = Holder<MenuTraits>;
using BrushHolder = Holder<GdiTraits<HBRUSH>>;
using BitmapHolder = Holder<GdiTraits<HBITMAP>>;
using FontHolder = Holder<GdiTraits<HFONT>>;
using IconHolder = Holder<IconTraits>;

// A window's device context for the length of a scope.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  ~WindowDC() {
    // GetDC can fail, so get() may return nullptr and there is then nothing to release.
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};
