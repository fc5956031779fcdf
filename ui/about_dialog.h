#pragma once
// AboutSol, the about window: the program's name, version and date, and who makes it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return lblTitle_; }
    QPushButton* systemInfoButton() const { return cmdSysInfo_; }

private:
    QLabel* lblTitle_;
    // Runs a system information program where the system names one; Linux names none, so it stays
    // hidden.
    QPushButton* cmdSysInfo_;
};

}  // namespace ui
