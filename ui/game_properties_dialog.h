#pragma once
// GameProperties: the rules of a designed game in a two-column grid, a property and its value
// to a row, read only.

#include <QDialog>

#include <string>

#include "control/ports/game_properties_window.h"
#include "wizard/game_properties.h"

class QPushButton;
class QTableWidget;

namespace ui {

class GamePropertiesDialog final : public QDialog {
    Q_OBJECT

public:
    explicit GamePropertiesDialog(const wizard::GamePropertiesContent& content, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    QPushButton* okButton() const { return cmdOk_; }

private:
    void WriteProperty(int row, const std::string& property, const std::string& value);

    QTableWidget* grid_;
    QPushButton* cmdOk_;
};

class QtGamePropertiesWindow final : public ports::GamePropertiesWindow {
public:
    void showGameProperties(const wizard::GamePropertiesContent& content) override;
};

}  // namespace ui
