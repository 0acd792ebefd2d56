/*
 * Saves the variable's value and sets a new one; destruction restores the old value, or unsets the
 * variable if none existed.
 */
#include "tests/support/CScopedEnv.h"

#include <cstdlib>

CScopedEnv::CScopedEnv(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) {
        m_old = old;
        m_hadOld = true;
    }
    ::setenv(name, value.c_str(), 1);
}

CScopedEnv::~CScopedEnv() {
    if (m_hadOld)
        ::setenv(m_name, m_old.c_str(), 1);
    else
        ::unsetenv(m_name);
}
