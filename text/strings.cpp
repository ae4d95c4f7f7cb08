#include "text/strings.h"

#include <cmath>
#include <cstdlib>
#include <limits>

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

  // The value is 0.<significant digits> times 10 to the power magnitude. Digits beyond a bound
  // cannot change the correctly rounded double once a non-zero one among them is kept as a
  // sticky digit, and they must not make a very long line costly to read.
  constexpr size_t kKeptDigits = 800;
  std::string significant;
  bool sticky = false;
  size_t digits = 0;
  long long magnitude = 0;
  auto take = [&](char digit) {
    if (significant.size() < kKeptDigits) {
      significant += digit;
    } else if (digit != '0') {
      sticky = true;
    }
  };
  while (i < text.size() && IsDigit(text[i])) {
    if (!significant.empty() || text[i] != '0') {
      take(text[i]);
      ++magnitude;
    }
    ++i;
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      if (!significant.empty() || text[i] != '0') {
        take(text[i]);
      } else {
        --magnitude;
      }
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return 0;

  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    bool exponentNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponentNegative = text[j++] == '-';
    long long exponentValue = 0;
    while (j < text.size() && IsDigit(text[j])) {
      // Capped far above any digit count a text can hold, so it still offsets the mantissa.
      if (exponentValue < 1000000000000000LL) exponentValue = exponentValue * 10 + (text[j] - '0');
      ++j;
    }
    magnitude += exponentNegative ? -exponentValue : exponentValue;
  }
  if (significant.empty()) return 0;
  // At least 10^10, beyond the 32-bit range; below 0.1, rounds to 0.
  if (magnitude > 10) {
    return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  if (magnitude < -1) return 0;

  // The program never changes the C locale, so strtod reads "." as the decimal point.
  std::string number = "0." + significant;
  if (sticky) number += '1';
  number += 'e';
  number += std::to_string(magnitude);
  double value = std::strtod(number.c_str(), nullptr);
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

size_t FileNameStart(std::string_view path) {
  const size_t separator = path.find_last_of("\\/");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

size_t CharactersWithin(std::string_view text, size_t maxBytes, LeadByteTest isLeadByte) {
  if (text.size() <= maxBytes) return text.size();
  if (!isLeadByte) return maxBytes;
  // A trail byte can look like a lead byte: only a walk from the start knows which is which.
  size_t end = 0;
  while (true) {
    const size_t next = end + (isLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1);
    if (next > maxBytes) return end;
    end = next;
  }
}

namespace {

template <typename Char>
std::basic_string_view<Char> LinesWithin(std::basic_string_view<Char> text, size_t maxChars) {
  if (text.size() <= maxChars) return text;
  const size_t lineEnd = text.rfind(Char('\r'), maxChars);
  return text.substr(0, lineEnd == std::basic_string_view<Char>::npos ? maxChars : lineEnd);
}

}  // namespace

std::string_view WholeLinesWithin(std::string_view text, size_t maxChars) { return LinesWithin(text, maxChars); }

std::wstring_view WholeLinesWithin(std::wstring_view text, size_t maxChars) { return LinesWithin(text, maxChars); }
