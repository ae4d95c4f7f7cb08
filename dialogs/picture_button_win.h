#pragma once
// A picture button that still shows its picture when disabled. The button's own disabled drawing
// turns every pixel that is not pure white into one flat shadow, so an opaque picture becomes a
// blank grey box; a button image list (Common Controls 6) gives the disabled state a greyed copy
// of the picture instead.
#include <windows.h>

// Gives the button the picture for every state, greyed for the disabled one. The button keeps its
// own copies, given back when it is destroyed or gets another picture; the caller keeps `picture`.
bool PictureButtonSetPicture(HWND button, HBITMAP picture);

// Image lists held by picture buttons, for the leak checks.
int PictureButtonLists();
