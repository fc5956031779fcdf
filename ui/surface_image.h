#pragma once
// A platform surface as the toolkit paints it. The pixels are 0xffRRGGBB, as RGB32 keeps them:
// the image only borrows them, so it must not outlive the surface or a change of its size.

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "platform/surface.h"

namespace ui {

inline QImage surfaceImage(const platform::Surface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.data()), surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.width()) * static_cast<qsizetype>(sizeof(platform::Pixel)),
                  QImage::Format_RGB32);
}

// A preview of the picture, scaled down into the size; the size filled with `empty` when there
// is no picture.
inline QPixmap scaledPreview(const platform::Surface& picture, QSize size, const QColor& empty) {
    if (picture.width() > 0 && picture.height() > 0)
        return QPixmap::fromImage(surfaceImage(picture).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QPixmap none(size);
    none.fill(empty);
    return none;
}

}  // namespace ui
