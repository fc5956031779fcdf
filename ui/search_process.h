#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>
#include <functional>

#include "control/ports/search_process.h"

namespace ui {

// The helper process of a search, and the pace of the replay of what it found, on the window's
// event loop: the window keeps answering meanwhile. `busy` is told when a search starts and ends.
class SearchProcess final : public QObject, public ports::SearchProcess {
public:
    explicit SearchProcess(std::function<void(bool)> busy, QObject* parent = nullptr);
    ~SearchProcess() override;
    SearchProcess(const SearchProcess&) = delete;
    SearchProcess& operator=(const SearchProcess&) = delete;

    void start(const ports::HelperRun& run, std::function<void(std::optional<std::string>)> finished) override;
    void cancel() override;
    void pace(int milliseconds, std::function<bool()> step) override;
    void stopPacing() override;

private:
    void ended();

    std::function<void(bool)> busy_;
    QProcess* process_ = nullptr;
    std::function<void(std::optional<std::string>)> finished_;
    QTimer pacer_;
    std::function<bool()> step_;
};

}  // namespace ui
