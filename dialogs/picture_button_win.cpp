#include "dialogs/picture_button_win.h"

#include <commctrl.h>
#include <vsstyle.h>

#include <algorithm>
#include <vector>

#include "win32/holders_win.h"

namespace {

// One image per push-button state, PBS_NORMAL to the last (the stylus-hot or animated default).
constexpr int kButtonStates = PBS_DEFAULTED_ANIMATING;
constexpr UINT_PTR kSubclassId = 1;
// The greyed picture keeps its shapes at lower contrast: its darkest colour becomes this grey, its
// lightest white. A picture drawn in light colours alone (the arrow's dots) would otherwise fade
// into the button's face: this grey stands at about 5:1 against it.
constexpr int kDarkestGrey = 96;
constexpr int kFullScale = 255;

// Image lists made and not yet given back, for the leak checks.
int g_lists = 0;

void ListDestroy(HIMAGELIST list) {
  if (list == nullptr) return;
  ImageList_Destroy(list);
  --g_lists;
}

HIMAGELIST ListOf(HWND button) {
  BUTTON_IMAGELIST held{};
  return Button_GetImageList(button, &held) ? held.himl : nullptr;
}

// The picture in shades of grey, lightened: how a disabled picture looks beside an enabled one.
BitmapHolder Greyed(HBITMAP picture, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<RGBQUAD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  const WindowDC screen(nullptr);
  if (GetDIBits(screen.get(), picture, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) == 0)
    return BitmapHolder();
  // Luminance in the proportions of the eye's sensitivity to red, green and blue (percent).
  auto luminanceOf = [](const RGBQUAD& pixel) {
    return (pixel.rgbRed * 30 + pixel.rgbGreen * 59 + pixel.rgbBlue * 11) / 100;
  };
  int darkest = kFullScale, lightest = 0;
  for (const RGBQUAD& pixel : pixels) {
    darkest = std::min(darkest, luminanceOf(pixel));
    lightest = std::max(lightest, luminanceOf(pixel));
  }
  const int range = std::max(lightest - darkest, 1);
  for (RGBQUAD& pixel : pixels) {
    const int above = luminanceOf(pixel) - darkest;
    const auto grey = static_cast<BYTE>(kDarkestGrey + above * (kFullScale - kDarkestGrey) / range);
    pixel.rgbRed = pixel.rgbGreen = pixel.rgbBlue = grey;
  }
  BitmapHolder greyed(CreateCompatibleBitmap(screen.get(), width, height));
  if (greyed.valid() &&
      SetDIBits(screen.get(), greyed.get(), 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) == 0)
    greyed.reset();
  return greyed;
}

// The button does not own its image list: it goes with the button.
LRESULT CALLBACK ForgetListWithButton(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    ListDestroy(ListOf(button));
    RemoveWindowSubclass(button, ForgetListWithButton, kSubclassId);
  }
  return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

bool PictureButtonSetPicture(HWND button, HBITMAP picture) {
  BITMAP size{};
  if (button == nullptr || picture == nullptr || GetObjectW(picture, sizeof(size), &size) == 0) return false;
  const BitmapHolder greyed = Greyed(picture, size.bmWidth, size.bmHeight);
  if (!greyed.valid()) return false;
  HIMAGELIST list = ImageList_Create(size.bmWidth, size.bmHeight, ILC_COLOR24, kButtonStates, 0);
  if (list == nullptr) return false;
  ++g_lists;
  for (int state = PBS_NORMAL; state <= kButtonStates; ++state) {
    if (ImageList_Add(list, state == PBS_DISABLED ? greyed.get() : picture, nullptr) < 0) {
      ListDestroy(list);
      return false;
    }
  }
  BUTTON_IMAGELIST shown{};
  shown.himl = list;
  shown.uAlign = BUTTON_IMAGELIST_ALIGN_CENTER;
  const HIMAGELIST before = ListOf(button);
  // A button of the older common controls knows no image list and keeps showing the bitmap alone.
  if (!SetWindowSubclass(button, ForgetListWithButton, kSubclassId, 0) || !Button_SetImageList(button, &shown)) {
    ListDestroy(list);
    return false;
  }
  ListDestroy(before);
  InvalidateRect(button, nullptr, TRUE);
  return true;
}

int PictureButtonLists() { return g_lists; }
