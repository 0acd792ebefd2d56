#pragma once
// The About box's hidden cube appears after a right-button release on the version line
// followed by one on the line near the top; a release anywhere else starts over. Once the
// cube is shown it stays until the box closes.

class CAboutSequence {
public:
    enum class ETarget { kVersionLine, kTagLine, kElsewhere };

    // True for the release that completes the sequence (once only).
    bool OnRightRelease(ETarget target);
    bool IsComplete() const { return m_complete; }

private:
    bool m_versionLineSeen = false;
    bool m_complete = false;
};
