#include "app/CAboutSequence.h"

bool CAboutSequence::OnRightRelease(ETarget target) {
    if (m_complete)
        return false;
    if (target == ETarget::kTagLine && m_versionLineSeen) {
        m_complete = true;
        return true;
    }
    // The version line always (re)starts the sequence; anything else resets it.
    m_versionLineSeen = target == ETarget::kVersionLine;
    return false;
}
