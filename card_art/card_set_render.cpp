/*
 * Turns an SVG deck into card-set bytes. Options come from a command-line parser, fed either the
 * builder's own arguments or a recipe file read one word per line. ReadDeckOptions checks them,
 * and RenderCardSet renders every size into CARD, BACK and SYMB chunks and joins them.
 * RenderCardSetFile runs the whole path for one size into a file. Errors are thrown as
 * std::runtime_error by fail, and only RenderCardSetFile catches them, returning false.
 */
#include "card_art/card_set_render.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <exception>
#include <stdexcept>

#include "card_art/pictures.h"
#include "card_art/svg_deck.h"

namespace card_art {
namespace {

constexpr int kLevel = 1000;

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Each comma-separated item must be exactly two integers around an x, both positive, since
// QSize::isEmpty rejects zero or negative sides: "71x96,53x72" gives two sizes, while "71",
// "71x96x2" or empty text fails.
std::vector<QSize> parseSizes(const QString& text) {
    std::vector<QSize> sizes;
    for (const QString& item : text.split(',')) {
        const QStringList parts = item.split('x');
        bool wideOk = false, highOk = false;
        const QSize size(parts.value(0).toInt(&wideOk), parts.value(1).toInt(&highOk));
        if (parts.size() != 2 || !wideOk || !highOk || size.isEmpty()) fail("bad card size: " + item);
        sizes.push_back(size);
    }
    return sizes;
}

void checkDeck(const SvgDeck& deck, const DeckOptions& options) {
    if (!deck.isValid()) fail("cannot read " + options.deck);
    // Every back and joker id and all 52 face ids are checked before any rendering, so a missing
    // element fails before any work is done.
    QStringList ids = options.backs + options.jokers;
    for (int code = 1; code <= 52; ++code) ids << SvgDeck::faceId(code);
    for (const QString& id : ids)
        if (!deck.has(id)) fail(options.deck + " has no element " + id);
}

struct SizeChunks {
    QByteArray cards, backs, symbols;
};

SizeChunks renderSize(SvgDeck& deck, const DeckOptions& options, QSize size) {
    std::vector<QImage> faces;
    for (int code = 1; code <= 52; ++code) faces.push_back(deck.render(SvgDeck::faceId(code), size));
    // The shape is measured once from all 52 faces together and then drives the mask, pattern
    // backs, jokers, symbols and index placement for this size.
    const CardShape shape = measureShape(faces);

    std::vector<QImage> backs;
    for (const QString& id : options.backs) backs.push_back(flatten(deck.render(id, size)));
    // Pattern backs follow the deck's own backs, so with no deck backs and extraBacks 2 the BACK
    // chunk holds just two pattern backs.
    for (int i = 0; i < options.extraBacks; ++i) backs.push_back(patternBack(shape, i));

    // The CARD order is fixed: mask first, faces 1 to 52, two jokers, then a copy of the first
    // back, 56 pictures in all. With no joker ids both jokers are drawn here, the first red.
    std::vector<QImage> cards = {maskPicture(shape)};
    for (int code = 1; code <= 52; ++code)
        cards.push_back(withIndex(flatten(faces[static_cast<std::size_t>(code - 1)]), shape, code));
    for (int extra = 0; extra < 2; ++extra)
        cards.push_back(options.jokers.isEmpty() ? joker(shape, extra == 0)
                                                 : flatten(deck.render(options.jokers[extra], size)));
    // backs is not empty for options from ReadDeckOptions, which demands at least one deck or
    // pattern back.
    cards.push_back(backs.front());  // the back slot

    std::vector<QImage> symbols;
    for (int number = 1; number <= kSymbols; ++number) symbols.push_back(symbol(shape, number));

    return {imageChunk("CARD", cards, 14, options.depth), imageChunk("BACK", backs, 8, options.depth),
            imageChunk("SYMB", symbols, 8, options.depth)};
}

// Fonts, which the symbols' letters need, come with a toolkit application.
void ensureApplication() {
    // Returns at once when the program already has an application. Otherwise a static
    // QGuiApplication on the offscreen platform lives for the rest of the process, and its argc
    // and argv are static because Qt keeps referring to them.
    if (QCoreApplication::instance()) return;
    static int argc = 3;
    static char name[] = "pellmara", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    static QGuiApplication application(argc, argv);
}

QStringList recipeWords(const QString& recipe) {
    QFile file(recipe);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) fail("cannot read " + recipe);
    // The first word fills the program-name place that QCommandLineParser::parse skips. Each
    // non-blank line becomes one argument, so an option and its value go on separate lines or
    // joined with =.
    QStringList words{"card_set_builder"};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) words << QString::fromUtf8(line.trimmed());
    return words;
}

}  // namespace

void AddDeckOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {"deck", "SVG deck with elements <rank>_<suit>.", "file"},
        {"backs", "Ids of the deck's backs, comma-separated.", "ids", "back"},
        {"jokers", "Ids of the two extra pictures; drawn here if not given.", "ids"},
        {"extra-backs", "Patterned backs to add.", "count", "0"},
        {"sizes", "Card sizes, normal first.", "WxH,...", "71x96,53x72,89x120"},
        {"depth", "Sheet storage: truecolour, indexed or monochrome.", "depth", "truecolour"},
    });
}

DeckOptions ReadDeckOptions(const QCommandLineParser& parser, const QString& folder) {
    DeckOptions options;
    if (parser.value("deck").isEmpty()) fail("--deck is required");
    // A relative deck path is resolved against folder, and QDir::filePath leaves an absolute one
    // unchanged.
    options.deck = QDir(folder).filePath(parser.value("deck"));
    options.backs = parser.value("backs").split(',', Qt::SkipEmptyParts);
    // --jokers is split only when given, because an empty value would split into one empty id and
    // fail the count of two.
    if (parser.isSet("jokers")) options.jokers = parser.value("jokers").split(',');
    if (!options.jokers.isEmpty() && options.jokers.size() != 2) fail("--jokers takes two ids");
    options.extraBacks = parser.value("extra-backs").toInt();
    options.sizes = parseSizes(parser.value("sizes"));
    const QString storage = parser.value("depth");
    if (storage == "indexed") options.depth = SheetDepth::Indexed;
    else if (storage == "monochrome") options.depth = SheetDepth::Monochrome;
    else if (storage != "truecolour") fail("bad depth: " + storage);
    if (options.backs.size() + options.extraBacks < 1) fail("a card set needs a back");
    return options;
}

QByteArray RenderCardSet(const DeckOptions& options) {
    SvgDeck deck(options.deck);
    checkDeck(deck, options);
    std::vector<SizeChunks> chunks;
    for (const QSize size : options.sizes) chunks.push_back(renderSize(deck, options, size));

    // The CARD chunks in size order, so that the program picks a size by index; backs and
    // symbols are found by size.
    QByteArray body = versionAndLevel(kLevel);
    for (const SizeChunks& c : chunks) body += c.cards;
    for (const SizeChunks& c : chunks) body += c.backs + c.symbols;
    return cardSetFile(body);
}

bool RenderCardSetFile(const std::string& recipe, int width, int height, const std::string& output) {
    try {
        ensureApplication();
        const QString recipePath = QString::fromStdString(recipe);
        QCommandLineParser parser;
        AddDeckOptions(parser);
        if (!parser.parse(recipeWords(recipePath))) fail(parser.errorText());
        DeckOptions options = ReadDeckOptions(parser, QFileInfo(recipePath).absolutePath());
        // The recipe's own --sizes is still parsed and checked, then replaced by the one requested
        // size.
        options.sizes = {QSize(width, height)};
        QSaveFile file(QString::fromStdString(output));
        // QSaveFile replaces output only on commit, so a failed open, write or render leaves any
        // earlier file as it was. The short-circuit skips rendering when the file cannot be
        // opened.
        return file.open(QIODevice::WriteOnly) && file.write(RenderCardSet(options)) >= 0 && file.commit();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace card_art
