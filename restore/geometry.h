#pragma once
// A window's outer rectangle in screen pixels: what a restore entry records and puts back.
#include <cstdint>

struct Geometry {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

inline bool operator==(const Geometry& a, const Geometry& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
