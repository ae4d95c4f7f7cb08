#pragma once
// The system's own words for why a call failed, and that reason carried as a value.
#include <windows.h>

#include <string>

// FormatMessage of the error in the system's language, as UTF-8 text without the line end it
// comes with; the error's number when the system has no text for it.
std::string SystemErrorText(DWORD error);

// What a run of system calls came to: done, or the error code of the call that failed. Taken at
// that call and handed up as a value, so that nothing called after it (a clean-up, a close, a
// retry's wait) can change the reason the user is given.
class SystemOutcome {
 public:
  static SystemOutcome Done() { return SystemOutcome(true, ERROR_SUCCESS); }
  static SystemOutcome Failed(DWORD error) { return SystemOutcome(false, error); }
  // The call just made failed: its reason, read before anything else is called.
  static SystemOutcome LastError() { return Failed(GetLastError()); }

  bool done() const { return done_; }
  // The failed call's reason; ERROR_SUCCESS when done.
  DWORD error() const { return error_; }

 private:
  SystemOutcome(bool done, DWORD error) : done_(done), error_(error) {}
  bool done_;
  DWORD error_;
};
