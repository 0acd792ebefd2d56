#pragma once
// How long renders report progress: the document's progress callback calls these, and the
// main frame shows them on its hint line (a progress bar and "n% Complete"). Plain C++ so
// that code without a window can drive it.

#include <string>

class IProgressSink {
public:
    virtual ~IProgressSink() = default;

    // Shows the bar at 0 and the hint line's "0% Complete".
    virtual void BeginProgress() = 0;
    // Sets the bar (clamped to 0..100) and the hint line's "n% Complete".
    virtual void SetProgress(int percent) = 0;
    // Hides the bar; the hint line keeps its text for a moment, then shows its idle text.
    virtual void EndProgress() = 0;

    virtual void SetHintText(const std::string& text) = 0;
};
