/*
 * Captures an environment variable once, at construction; restore() may run more than once, and it
 * tells a variable that was unset from one set to an empty string.
 */
#include "SavedVariable.h"

#include <cstdlib>
#include <utility>

SavedVariable::SavedVariable(std::string name) : m_name(std::move(name)) {
    const char* value = std::getenv(m_name.c_str());
    m_wasSet = value != nullptr;
    m_saved = value != nullptr ? value : "";
}

SavedVariable::~SavedVariable() {
    restore();
}

void SavedVariable::set(const std::string& value) const {
    setenv(m_name.c_str(), value.c_str(), 1);
}

void SavedVariable::restore() const {
    if (m_wasSet) {
        setenv(m_name.c_str(), m_saved.c_str(), 1);
    } else {
        unsetenv(m_name.c_str());
    }
}
