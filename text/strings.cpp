#include "text/strings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

std::string DecimalText(int64_t value) {
  return std::to_string(value);
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int32_t Saturate(double value) {
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(value);
}

// Ties to even, independent of the floating-point rounding mode in force.
double RoundHalfEven(double value) {
  double floor = std::floor(value);
  double diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

int32_t TextToNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // Rebuilt in the form from_chars reads, which is locale-free and has no "D" exponent.
  std::string number;
  size_t digits = 0;
  // Decimal position of the first significant digit, to tell overflow from underflow.
  long long magnitude = 0;
  bool seenSignificant = false;
  while (i < text.size() && IsDigit(text[i])) {
    if (text[i] != '0') seenSignificant = true;
    if (seenSignificant) ++magnitude;
    number += text[i++];
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && IsDigit(text[i])) {
      if (!seenSignificant) {
        if (text[i] != '0') {
          seenSignificant = true;
        } else {
          --magnitude;
        }
      }
      number += text[i++];
      ++digits;
    }
  }
  if (digits == 0) return 0;

  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    size_t exponentDigits = 0;
    long long exponentValue = 0;
    while (j < text.size() && IsDigit(text[j])) {
      if (exponentValue < 100000) exponentValue = exponentValue * 10 + (text[j] - '0');
      exponent += text[j++];
      ++exponentDigits;
    }
    if (exponentDigits > 0) {
      number += exponent;
      magnitude += exponent[1] == '-' ? -exponentValue : exponentValue;
    }
  }
  if (!seenSignificant) return 0;

  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (magnitude <= 0) return 0;
    return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  if (result.ec != std::errc()) return 0;
  value = RoundHalfEven(value);
  return Saturate(negative ? -value : value);
}

std::string_view TrimLeftBlanks(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view TrimRightBlanks(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view TrimBlanks(std::string_view text) {
  return TrimRightBlanks(TrimLeftBlanks(text));
}
