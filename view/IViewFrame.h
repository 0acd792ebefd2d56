#pragma once
// What the view needs of the main frame around it: the progress display of long renders
// (the progress bar and "n% Complete" on the hint line). The progress itself reaches the
// frame through the document's progress callback while the scene renders.

class IViewFrame {
public:
    virtual ~IViewFrame() = default;

    // Shows the bar at 0 and "0% Complete".
    virtual void BeginProgress() = 0;
    virtual void EndProgress() = 0;
};
