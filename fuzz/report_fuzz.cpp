// Restore report: reading any text back, formatting, and the balloon built from it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz/check.h"
#include "restore/report.h"
#include "text/catalogue.h"
#include "text/strings.h"

namespace {

bool SameReport(const RestoreReport& a, const RestoreReport& b) {
  return a.restored == b.restored && a.failed == b.failed && a.failedList == b.failedList;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Each wording the balloon asks for must exist in the language, and the counts decide which parts
// of the text must be there.
void CheckBalloon(const RestoreReport& report, Language language) {
  const std::string text = ReportBalloonText(report, [&](const char* key) {
    const std::string wording = LookupText(key, language, 0);
    FUZZ_CHECK(!wording.empty());
    return wording;
  });
  // A parsed report may carry negative counts; they count as nothing to tell, like zero.
  FUZZ_CHECK(text.empty() == (report.restored <= 0 && report.failed <= 0));
  // Searching backwards from position 0 can match only at the start: 3 restored must open the text
  // with "3 ".
  if (report.restored > 0) FUZZ_CHECK(text.rfind(DecimalText(report.restored) + " ", 0) == 0);
  if (report.failed > 0) FUZZ_CHECK(EndsWith(text, "\r" + report.failedList));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const RestoreReport parsed = ParseReport(bytes);
  FUZZ_CHECK(parsed.failedList.find('|') == std::string::npos);
  // The bytes may be damaged, so the formatted text is not compared with them: what was parsed
  // must come back unchanged.
  FUZZ_CHECK(SameReport(ParseReport(FormatReport(parsed)), parsed));
  // The input's length picks the language, so both get tried.
  CheckBalloon(parsed, size % 2 ? Language::French : Language::English);

  // A report built entry by entry, as the restore pass builds it.
  FuzzedDataProvider input(data, size);
  RestoreReport built;
  built.restored = input.ConsumeIntegralInRange<int32_t>(0, 4096);
  const int failures = input.ConsumeIntegralInRange(0, 16);
  for (int i = 0; i < failures; ++i) {
    std::string entry = input.ConsumeRandomLengthString(96);
    for (char& c : entry) {
      if (c == '\r') c = ' ';  // a CR never reaches an entry: it ends the line in the file
    }
    ReportFailed(built, entry);
  }
  FUZZ_CHECK(built.failed == failures);
  // CRs stand only between entries: three failures give two. The count is exact because CRs inside
  // the entries were replaced above.
  FUZZ_CHECK(std::count(built.failedList.begin(), built.failedList.end(), '\r') ==
             (failures > 0 ? failures - 1 : 0));
  // This must hold even when the last entry is empty.
  FUZZ_CHECK(!EndsWith(built.failedList, "\r"));
  // Entries may contain "|", which a parsed list never may, so equality here also means
  // ReportFailed let none into the list.
  FUZZ_CHECK(SameReport(ParseReport(FormatReport(built)), built));
  CheckBalloon(built, Language::French);
  return 0;
}
