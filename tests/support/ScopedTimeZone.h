// The clock's time zone a test reads under (TZ, "XST-9" for nine hours
// ahead of UTC) for its lifetime; the caller's zone comes back when it is
// destroyed.
#pragma once

#include <string>

#include "SavedVariable.h"

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    SavedVariable m_tz;
};
