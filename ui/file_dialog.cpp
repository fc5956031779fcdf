/*
 * Wraps Qt's save and open dialogs, parented on the active window, with filters built from the
 * port's list; the empty path of a cancelled dialog becomes no result.
 */
#include "ui/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace ui {
namespace {

// "Pellmara Files (FreeCell*.krv);;...". The toolkit splits patterns at blanks, so a blank of a
// game's name is matched by "?".
QString filterText(const std::vector<ports::FileFilter>& filters) {
    QStringList entries;
    for (const auto& filter : filters) {
        QString pattern = QString::fromStdString(filter.Pattern);
        // For example "My Game*.krv" becomes "My?Game*.krv", where "?" matches the one blank.
        pattern.replace(QLatin1Char(' '), QLatin1Char('?'));
        entries << QString::fromStdString(filter.Description) + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    // Entries are joined by ";;", the separator Qt reads between filters; an empty list gives an
    // empty string.
    return entries.join(QStringLiteral(";;"));
}

std::optional<std::string> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace

std::optional<std::string> QtFileDialog::saveFile(const std::vector<ports::FileFilter>& filters,
                                                  const std::string& proposedPath) {
    // The proposed path opens as the starting folder and file name.
    return chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save As"),
                                               QString::fromStdString(proposedPath), filterText(filters)));
}

std::optional<std::string> QtFileDialog::openFile(const std::vector<ports::FileFilter>& filters,
                                                  const std::string& folder) {
    return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Open"),
                                               QString::fromStdString(folder), filterText(filters)));
}

}  // namespace ui
