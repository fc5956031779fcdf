#pragma once
// Rendering an SVG card deck into a card-set file: the card-set builder does it for the sizes the
// program ships, and the program for any other size it needs. Both read the same options.

#include <QByteArray>
#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "card_art/card_set_encoder.h"

namespace card_art {

struct DeckOptions {
    QString deck;
    QStringList backs;
    QStringList jokers;  // none, or the ids of pictures 53 and 54
    int extraBacks = 0;
    std::vector<QSize> sizes;  // normal first
    SheetDepth depth = SheetDepth::Truecolour;
};

// The options that say how a deck becomes a card set: --deck, --backs, --jokers, --extra-backs,
// --sizes and --depth.
void AddDeckOptions(QCommandLineParser& parser);
// What the parser read; a relative deck path is taken from `folder`. Throws std::runtime_error
// on a value that is wrong.
DeckOptions ReadDeckOptions(const QCommandLineParser& parser, const QString& folder);

// The whole card-set file: for each size a CARD chunk of 56 pictures, a BACK and a SYMB chunk.
// Throws std::runtime_error when the deck cannot be read or lacks a picture.
QByteArray RenderCardSet(const DeckOptions& options);

// Renders the deck that a recipe (the options above, one word a line, the deck beside the
// recipe) names, at one size, into `output`, replacing it whole or not at all. False when
// anything fails. Makes an offscreen toolkit application when the program has none.
bool RenderCardSetFile(const std::string& recipe, int width, int height, const std::string& output);

}  // namespace card_art
