#pragma once
// The tour windows as the tours open and close them: the tour window, the tour-edit window and
// the tour-statistics window. What they show and what their buttons do is the tours' own (the
// tour window's buttons are tours::PressTourButton); the window toolkit only shows it, and tests
// and the headless driver press the buttons themselves.

namespace tours {
class TourEditor;
}

namespace ports {

class TourWindows {
public:
    virtual ~TourWindows() = default;
    // Shows the tour window as tours::ViewTourWindow describes it, in place of any shown before:
    // modal over the open game window (returning once it is closed), else without blocking.
    virtual void showTourWindow(bool overGameWindow) = 0;
    virtual void closeTourWindow() = 0;
    // The tour-edit window over the editor, modal; its "&Ok" is editor.ok().
    virtual void editTour(tours::TourEditor& editor) = 0;
    // The tour-statistics window of tour `index`, modal.
    virtual void showTourStatistics(int index) = 0;
};

// The installed windows; until some are installed, nothing is shown.
TourWindows& tourWindows();
void installTourWindows(TourWindows* windows);

}  // namespace ports
