#pragma once
// frmSplash: the program's name, version and legal notice while start-up runs. Borderless, always
// on top and out of the taskbar; it closes itself after a second.

#include <QTimer>
#include <QWidget>

class QLabel;

namespace ui {

class SplashWindow final : public QWidget {
    Q_OBJECT

public:
    SplashWindow();

    QLabel* versionLabel() const { return lblVersion_; }
    QLabel* noticeLabel() const { return lblNotice_; }

private:
    QLabel* lblVersion_;
    QLabel* lblNotice_;
    QTimer closer_;
};

}  // namespace ui
