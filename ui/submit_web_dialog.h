#pragma once
// frmSubmitWeb: the player's name, place and e-mail address, and the button that puts his
// statistics on the clipboard as one line, to be pasted where they are collected.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ui {

class SubmitWebDialog final : public QDialog {
    Q_OBJECT

public:
    explicit SubmitWebDialog(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return name_; }
    QLineEdit* locationBox() const { return location_; }
    QLineEdit* eMailBox() const { return eMail_; }
    QPushButton* copyButton() const { return copy_; }

private:
    QLineEdit* name_;
    QLineEdit* location_;
    QLineEdit* eMail_;
    QPushButton* copy_;
};

}  // namespace ui
