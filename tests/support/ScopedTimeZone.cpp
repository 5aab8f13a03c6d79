/*
 * Follows each change of TZ with tzset(), restoring explicitly because m_tz's own destructor would
 * run after that call.
 */
#include "ScopedTimeZone.h"

#include <ctime>

ScopedTimeZone::ScopedTimeZone(const std::string& zone) : m_tz("TZ") {
    m_tz.set(zone);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    m_tz.restore();
    tzset();
}
