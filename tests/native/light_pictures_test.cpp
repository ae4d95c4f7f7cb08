// The light's two pictures as a reader who cannot tell red from green sees them: in grey. Their
// lit lamps must differ in shape, not only in where they sit and in their hue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Each pixel as a reader sees it without colour: its relative luminance, 0 (black) to 1 (white).
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<double> grey;
  std::vector<uint32_t> colour;  // 0xRRGGBB, to tell where the two pictures differ at all
};

uint32_t Little(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

double Linear(unsigned channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The pictures as scripts/make-art writes them: 24 bits per pixel, uncompressed, bottom-up.
GreyPicture ReadBitmap(const std::string& name) {
  const std::string path = std::string(ZEMBRIT_SOURCE_DIR) + "/res/" + name;
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  GreyPicture picture;
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0 || Little(bytes, 28, 2) != 24 ||
      Little(bytes, 30, 4) != 0) {
    ADD_FAILURE() << path << " is not a 24-bit uncompressed bitmap";
    return picture;
  }
  const size_t offset = Little(bytes, 10, 4);
  picture.width = static_cast<int>(Little(bytes, 18, 4));
  picture.height = static_cast<int>(Little(bytes, 22, 4));
  const size_t row = (static_cast<size_t>(picture.width) * 3 + 3) & ~size_t{3};
  if (bytes.size() < offset + row * picture.height) {
    ADD_FAILURE() << path << " is cut short";
    return GreyPicture{};
  }
  for (int y = 0; y < picture.height; ++y) {
    const size_t line = offset + row * (picture.height - 1 - y);
    for (int x = 0; x < picture.width; ++x) {
      const size_t at = line + static_cast<size_t>(x) * 3;
      const unsigned b = static_cast<unsigned char>(bytes[at]);
      const unsigned g = static_cast<unsigned char>(bytes[at + 1]);
      const unsigned r = static_cast<unsigned char>(bytes[at + 2]);
      picture.colour.push_back(r << 16 | g << 8 | b);
      picture.grey.push_back(0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b));
    }
  }
  return picture;
}

// The pixels (indices) of one lamp that changes between the pictures.
using Lamp = std::vector<int>;

// The places where the two pictures differ, in connected groups (4-neighbours): the lamps that
// light in one and go out in the other.
std::vector<Lamp> ChangingLamps(const GreyPicture& a, const GreyPicture& b) {
  std::vector<Lamp> lamps;
  std::vector<bool> seen(a.colour.size(), false);
  for (size_t start = 0; start < a.colour.size(); ++start) {
    if (seen[start] || a.colour[start] == b.colour[start]) continue;
    Lamp lamp;
    std::vector<int> todo{static_cast<int>(start)};
    seen[start] = true;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      lamp.push_back(i);
      const int x = i % a.width, y = i / a.width;
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[0] >= a.width || n[1] < 0 || n[1] >= a.height) continue;
        const int j = n[1] * a.width + n[0];
        if (seen[j] || a.colour[j] == b.colour[j]) continue;
        seen[j] = true;
        todo.push_back(j);
      }
    }
    std::sort(lamp.begin(), lamp.end());
    lamps.push_back(lamp);
  }
  return lamps;
}

double MeanGrey(const GreyPicture& picture, const Lamp& lamp) {
  double sum = 0;
  for (int i : lamp) sum += picture.grey[i];
  return sum / lamp.size();
}

// The lamp's shape as grey shows it: which of its pixels are in its brighter half, by place from
// the lamp's top left corner. Ranks, not levels, so that a brighter hue alone changes nothing.
std::vector<std::pair<int, int>> BrightHalf(const GreyPicture& picture, const Lamp& lamp) {
  std::vector<int> byGrey = lamp;
  std::sort(byGrey.begin(), byGrey.end(), [&](int i, int j) { return picture.grey[i] > picture.grey[j]; });
  int left = picture.width, top = picture.height;
  for (int i : lamp) {
    left = std::min(left, i % picture.width);
    top = std::min(top, i / picture.width);
  }
  std::vector<std::pair<int, int>> places;
  for (size_t k = 0; k < byGrey.size() / 2; ++k)
    places.emplace_back(byGrey[k] % picture.width - left, byGrey[k] / picture.width - top);
  std::sort(places.begin(), places.end());
  return places;
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST(LightPictures, LitLampsDifferInShapeInGrey) {
  // A fifth of a lamp's pixels bright in one picture and dark in the other: a mark, not a stray pixel.
  constexpr double kShapeShare = 0.2;
  // The mark reads against the rest of its lamp as large text must against its background.
  constexpr double kMarkContrast = 3.0;
  const GreyPicture green = ReadBitmap("VER.bmp");
  const GreyPicture red = ReadBitmap("RUJ.bmp");
  ASSERT_FALSE(green.grey.empty());
  ASSERT_EQ(green.width, red.width);
  ASSERT_EQ(green.height, red.height);

  const std::vector<Lamp> lamps = ChangingLamps(green, red);
  ASSERT_EQ(lamps.size(), 2u) << "one lamp lights in each picture where the other's goes out";
  // Each picture's lit lamp is the one of the two that is brighter in it than in the other.
  const bool greenLitFirst = MeanGrey(green, lamps[0]) > MeanGrey(red, lamps[0]);
  const Lamp& greenLamp = lamps[greenLitFirst ? 0 : 1];
  const Lamp& redLamp = lamps[greenLitFirst ? 1 : 0];
  ASSERT_GT(MeanGrey(green, greenLamp), MeanGrey(red, greenLamp));
  ASSERT_GT(MeanGrey(red, redLamp), MeanGrey(green, redLamp));

  const auto greenShape = BrightHalf(green, greenLamp);
  const auto redShape = BrightHalf(red, redLamp);
  std::vector<std::pair<int, int>> eitherOnly;
  std::set_symmetric_difference(greenShape.begin(), greenShape.end(), redShape.begin(), redShape.end(),
                                std::back_inserter(eitherOnly));
  const size_t lampPixels = std::max(greenLamp.size(), redLamp.size());
  EXPECT_GE(eitherOnly.size(), kShapeShare * lampPixels)
      << eitherOnly.size() << " of " << lampPixels << " pixels differ: the same shape in another hue";

  for (const auto& [name, picture, lamp] : {std::make_tuple("VER.bmp", &green, &greenLamp),
                                            std::make_tuple("RUJ.bmp", &red, &redLamp)}) {
    std::vector<double> greys;
    for (int i : *lamp) greys.push_back(picture->grey[i]);
    std::sort(greys.begin(), greys.end());
    const size_t quarter = greys.size() / 4;
    const double dark = greys[quarter], bright = greys[greys.size() - 1 - quarter];
    EXPECT_GE(Contrast(dark, bright), kMarkContrast) << name << ": its lamp's mark barely shows in grey";
  }
}

}  // namespace
