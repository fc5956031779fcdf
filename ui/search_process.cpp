/*
 * Runs one helper process at a time. start cancels any earlier run, launches the program named by
 * the first argument, writes the input and closes its stdin. ended reads stdout and hands it to
 * the callback once, or hands it nothing on failure. busy_ is told true when a run starts and
 * false when it ends or is cancelled. Separately, pace repeats a step on a timer until the step
 * returns false or stopPacing is called.
 */
#include "ui/search_process.h"

#include <QStringList>
#include <utility>

namespace ui {

SearchProcess::SearchProcess(std::function<void(bool)> busy, QObject* parent)
    : QObject(parent), busy_(std::move(busy)) {
    connect(&pacer_, &QTimer::timeout, this, [this] {
        // The step may stop the pacing itself, or start a new one: it runs on a copy.
        const auto step = step_;
        // A step that returns false stops the timer and drops itself.
        if (step && !step()) stopPacing();
    });
}

SearchProcess::~SearchProcess() { cancel(); }

void SearchProcess::start(const ports::HelperRun& run, std::function<void(std::optional<std::string>)> finished) {
    // An earlier run is killed here, and its callback is dropped without being called.
    cancel();
    finished_ = std::move(finished);
    process_ = new QProcess(this);
    QStringList arguments;
    // arguments[0] is the program and the rest are its arguments; an empty list gives an empty
    // program name.
    for (std::size_t i = 1; i < run.arguments.size(); ++i) arguments << QString::fromStdString(run.arguments[i]);
    process_->setProgram(QString::fromStdString(run.arguments.empty() ? std::string() : run.arguments.front()));
    process_->setArguments(arguments);
    // stderr goes straight to this program's stderr, so only stdout becomes the result.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_, &QProcess::finished, this, [this] { ended(); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failure to start ends the run here; a run that did start ends through the
        // finished signal.
        if (error == QProcess::FailedToStart) ended();
    });
    busy_(true);
    process_->start();
    process_->write(QByteArray::fromStdString(run.input));
    process_->closeWriteChannel();
}

void SearchProcess::ended() {
    // The exchange makes ended act once per run: if both finished and errorOccurred arrive, the
    // second call finds null and returns.
    QProcess* process = std::exchange(process_, nullptr);
    if (!process) return;
    // Success needs a normal exit with code 0. A run that exits with code 1 reports nullopt even
    // if it wrote output.
    const bool ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0 &&
                    process->error() != QProcess::FailedToStart;
    const std::string output = process->readAllStandardOutput().toStdString();
    process->deleteLater();
    busy_(false);
    // finished_ is cleared before the call, so the callback may start a new search without its new
    // callback being wiped.
    auto finished = std::exchange(finished_, nullptr);
    if (finished) finished(ok ? std::optional<std::string>(output) : std::nullopt);
}

void SearchProcess::cancel() {
    QProcess* process = std::exchange(process_, nullptr);
    finished_ = nullptr;
    if (!process) return;
    // Disconnecting first keeps the kill from reaching ended, so a cancelled run never calls
    // finished.
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
    process->deleteLater();
    busy_(false);
}

void SearchProcess::pace(int milliseconds, std::function<bool()> step) {
    step_ = std::move(step);
    pacer_.start(milliseconds);
}

void SearchProcess::stopPacing() {
    pacer_.stop();
    step_ = nullptr;
}

}  // namespace ui
