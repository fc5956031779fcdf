#pragma once
// Toolbar pictures whose disabled form is the picture in grey at half strength, whatever a style
// or an icon theme would draw, so that a button that cannot be used always looks it.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace ui {

inline QIcon ToolbarIcon(const QIcon& picture, QSize size) {
    const QPixmap normal = picture.pixmap(size);
    QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]) / 2);
        }
    }
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    return icon;
}

}  // namespace ui
