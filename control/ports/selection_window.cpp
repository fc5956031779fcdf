/*
 * Keeps the installed selection window as an unowned pointer; while it is null, selectionWindow()
 * returns a fallback on which showing, hiding, storing the placement and closing all do nothing.
 */
#include "control/ports/selection_window.h"

namespace ports {
namespace {

class NoSelectionWindow final : public SelectionWindow {
public:
    void showWindow() override {}
    void hideWindow() override {}
    void storePlacement() override {}
    void closeWindow() override {}
};

NoSelectionWindow fallback;
SelectionWindow* installed = nullptr;

}  // namespace

SelectionWindow& selectionWindow() { return installed ? *installed : fallback; }
void installSelectionWindow(SelectionWindow* window) { installed = window; }

}  // namespace ports
