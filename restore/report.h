#pragma once
// Restore report: "restored,failed|failed list", failed list lines "- exe" joined by CR.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct RestoreReport {
  int32_t restored = 0;
  int32_t failed = 0;
  std::string failedList;  // "- a.exe" CR "- b.exe", never ending in CR
};

// Adds one failed entry (its executable name, a "|" in it written as "_") to the report.
void ReportFailed(RestoreReport& report, std::string_view entry);

std::string FormatReport(const RestoreReport& report);

// Reads a report text back: counts before the first "|" (missing or non-numeric fields are 0),
// failed list up to a second "|" if any.
RestoreReport ParseReport(std::string_view text);

// The report balloon's text, in the language the lookup gives:
// "N " + OK wording [+ CR] and/or "M " + KO wording + CR + failed list.
std::string ReportBalloonText(const RestoreReport& report,
                              const std::function<std::string(const char* key)>& lookup);
