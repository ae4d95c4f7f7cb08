#include "restore/report.h"

#include "restore/entry.h"
#include "text/strings.h"

void ReportFailed(RestoreReport& report, std::string_view entry) {
  ++report.failed;
  if (!report.failedList.empty()) report.failedList += '\r';
  report.failedList += "- ";
  // Only a hand-edited entry can hold "|"; written as is it would end the failed list where the
  // report is read back, hiding this and every later program.
  for (char c : EntryExeName(entry)) report.failedList += c == '|' ? '_' : c;
}

std::string FormatReport(const RestoreReport& report) {
  return DecimalText(report.restored) + "," + DecimalText(report.failed) + "|" + report.failedList;
}

RestoreReport ParseReport(std::string_view text) {
  RestoreReport report;
  size_t bar = text.find('|');
  std::string_view counts = text.substr(0, bar);
  size_t comma = counts.find(',');
  report.restored = TextToNumber(counts.substr(0, comma));
  if (comma != std::string_view::npos) {
    std::string_view second = counts.substr(comma + 1);
    report.failed = TextToNumber(second.substr(0, second.find(',')));
  }
  if (bar != std::string_view::npos) {
    std::string_view list = text.substr(bar + 1);
    report.failedList = std::string(list.substr(0, list.find('|')));
  }
  return report;
}

std::string ReportBalloonText(const RestoreReport& report,
                              const std::function<std::string(const char* key)>& lookup) {
  std::string text;
  if (report.restored > 0) {
    text += DecimalText(report.restored);
    text += ' ';
    text += lookup(report.restored == 1 ? "BALOON_REST_OK<" : "BALOON_REST_OK>");
    if (report.failed > 0) text += '\r';
  }
  if (report.failed > 0) {
    text += DecimalText(report.failed);
    text += ' ';
    text += lookup(report.failed == 1 ? "BALOON_REST_KO<" : "BALOON_REST_KO>");
    text += '\r';
    text += report.failedList;
  }
  return text;
}
