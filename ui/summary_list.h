#pragma once
// vfaStats, the one-column list of a statistics window's summary lines, as wide as designed
// and as tall as its lines.

#include <QListWidget>

#include <string>
#include <vector>

namespace ui {

class SummaryList final : public QListWidget {
    Q_OBJECT

public:
    explicit SummaryList(const std::vector<std::string>& lines, QWidget* parent = nullptr);

    void setLines(const std::vector<std::string>& lines);
};

}  // namespace ui
