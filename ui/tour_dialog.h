#pragma once
// frmTour, the tour window: the games of the running tour with their scores, and the buttons that
// begin the next game, end the tour, save it and show its statistics. What it shows and what the
// buttons do is tours::ViewTourWindow and tours::PressTourButton; QtTourWindows shows it and the
// tours' other windows.

#include <QDialog>
#include <QPointer>

#include "tours/ports/tour_windows.h"
#include "tours/tour_window.h"

class QPushButton;
class QTableWidget;

namespace ui {

class TourDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TourDialog(QWidget* parent = nullptr);

    QPushButton* button(tours::TourButton button) const;
    QTableWidget* grid() const { return grid_; }
    // Closes the window for the tours, which have done what closing it means.
    void dismiss();

protected:
    // Escape is the cancel button; the close box goes back to the game, or cancels without one.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitGrid(int rows);

    QTableWidget* grid_;
    bool dismissed_ = false;
};

class QtTourWindows final : public ports::TourWindows {
public:
    // The tour window stands over the game window while one is open.
    explicit QtTourWindows(QWidget* gameWindow) : gameWindow_(gameWindow) {}

    void showTourWindow(bool overGameWindow) override;
    void closeTourWindow() override;
    void editTour(tours::TourEditor& editor) override;
    void showTourStatistics(int index) override;

    TourDialog* tourWindow() const { return shown_; }

private:
    QWidget* gameWindow_;
    QPointer<TourDialog> shown_;
};

}  // namespace ui
