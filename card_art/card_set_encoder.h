#pragma once
// Encodes card-set files: an outer KRVD chunk around VERS, LEVL and the image chunks, each
// image chunk carrying its pictures on one sheet stored as a BMP file image.

#include <QByteArray>
#include <QImage>
#include <vector>

// How the sheets are stored: 24 bits per pixel, or with a colour table of 8 or 1 bits.
enum class SheetDepth { Truecolour, Indexed, Monochrome };

QByteArray chunk(const char (&tag)[5], const QByteArray& data);

// The outer chunk around the body.
QByteArray cardSetFile(const QByteArray& body);

// A VERS chunk of two version numbers followed directly by the LEVL chunk.
QByteArray versionAndLevel(int level);

// An image chunk holding the pictures, all of one size, in rows of `columns`.
QByteArray imageChunk(const char (&tag)[5], const std::vector<QImage>& pictures, int columns, SheetDepth depth);
