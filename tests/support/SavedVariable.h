// An environment variable a test changes for its lifetime: remembered as it
// was (set or not) when made, and put back so when destroyed. Used by the
// temporary player home and by fixtures that point KELVARI_RESOURCES away.
#pragma once

#include <string>

class SavedVariable {
public:
    explicit SavedVariable(std::string name);
    ~SavedVariable();
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

    // Changes: a new value, or the caller's one back.
    void set(const std::string& value) const;
    void restore() const;

private:
    std::string m_name;
    std::string m_saved;  // the caller's value; meaningless when m_wasSet is false
    bool m_wasSet = false;
};
