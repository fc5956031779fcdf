// Renders an SVG card deck into a card-set file: for each card size a CARD chunk of 56
// pictures (the mask, the 52 faces, two extra pictures, the back slot), a BACK chunk and a SYMB
// chunk.
//
//   card_set_builder --deck standard.svgz --output dexlin.dat [--backs back,back_c1]
//                    [--jokers red_joker,black_joker] [--extra-backs 9]
//                    [--sizes 71x96,53x72,89x120] [--depth truecolour|indexed|monochrome]

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "tools/card_sets/card_set_encoder.h"
#include "tools/card_sets/pictures.h"
#include "tools/card_sets/svg_deck.h"

namespace {

constexpr int kLevel = 1000;

struct Options {
    QString deck;
    QString output;
    QStringList backs;
    QStringList jokers;  // none, or the ids of pictures 53 and 54
    int extraBacks = 0;
    std::vector<QSize> sizes;
    SheetDepth depth = SheetDepth::Truecolour;
};

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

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

Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders an SVG card deck into a card-set file.");
    parser.addHelpOption();
    const QCommandLineOption deck("deck", "SVG deck with elements <rank>_<suit>.", "file");
    const QCommandLineOption output("output", "Card-set file to write.", "file");
    const QCommandLineOption backs("backs", "Ids of the deck's backs, comma-separated.", "ids", "back");
    const QCommandLineOption jokers("jokers", "Ids of the two extra pictures; drawn here if not given.", "ids");
    const QCommandLineOption extraBacks("extra-backs", "Patterned backs to add.", "count", "0");
    const QCommandLineOption sizes("sizes", "Card sizes, normal first.", "WxH,...", "71x96,53x72,89x120");
    const QCommandLineOption depth("depth", "Sheet storage: truecolour, indexed or monochrome.", "depth",
                                   "truecolour");
    parser.addOptions({deck, output, backs, jokers, extraBacks, sizes, depth});
    parser.process(app);

    Options options;
    options.deck = parser.value(deck);
    options.output = parser.value(output);
    if (options.deck.isEmpty() || options.output.isEmpty()) fail("--deck and --output are required");
    options.backs = parser.value(backs).split(',', Qt::SkipEmptyParts);
    if (parser.isSet(jokers)) options.jokers = parser.value(jokers).split(',');
    if (!options.jokers.isEmpty() && options.jokers.size() != 2) fail("--jokers takes two ids");
    options.extraBacks = parser.value(extraBacks).toInt();
    options.sizes = parseSizes(parser.value(sizes));
    const QString storage = parser.value(depth);
    if (storage == "indexed") options.depth = SheetDepth::Indexed;
    else if (storage == "monochrome") options.depth = SheetDepth::Monochrome;
    else if (storage != "truecolour") fail("bad depth: " + storage);
    if (options.backs.size() + options.extraBacks < 1) fail("a card set needs a back");
    return options;
}

void checkDeck(const SvgDeck& deck, const Options& options) {
    if (!deck.isValid()) fail("cannot read " + options.deck);
    QStringList ids = options.backs + options.jokers;
    for (int code = 1; code <= 52; ++code) ids << SvgDeck::faceId(code);
    for (const QString& id : ids)
        if (!deck.has(id)) fail(options.deck + " has no element " + id);
}

struct SizeChunks {
    QByteArray cards, backs, symbols;
};

SizeChunks renderSize(SvgDeck& deck, const Options& options, QSize size) {
    std::vector<QImage> faces;
    for (int code = 1; code <= 52; ++code) faces.push_back(deck.render(SvgDeck::faceId(code), size));
    const CardShape shape = measureShape(faces);

    std::vector<QImage> backs;
    for (const QString& id : options.backs) backs.push_back(flatten(deck.render(id, size)));
    for (int i = 0; i < options.extraBacks; ++i) backs.push_back(patternBack(shape, i));

    std::vector<QImage> cards = {maskPicture(shape)};
    for (const QImage& face : faces) cards.push_back(flatten(face));
    for (int extra = 0; extra < 2; ++extra)
        cards.push_back(options.jokers.isEmpty() ? joker(shape, extra == 0)
                                                 : flatten(deck.render(options.jokers[extra], size)));
    cards.push_back(backs.front());  // the back slot

    std::vector<QImage> symbols;
    for (int number = 1; number <= kSymbols; ++number) symbols.push_back(symbol(shape, number));

    return {imageChunk("CARD", cards, 14, options.depth), imageChunk("BACK", backs, 8, options.depth),
            imageChunk("SYMB", symbols, 8, options.depth)};
}

void build(const Options& options) {
    SvgDeck deck(options.deck);
    checkDeck(deck, options);
    std::vector<SizeChunks> chunks;
    for (const QSize size : options.sizes) chunks.push_back(renderSize(deck, options, size));

    // The CARD chunks in size order, so that the program picks a size by index; backs and
    // symbols are found by size.
    QByteArray body = versionAndLevel(kLevel);
    for (const SizeChunks& c : chunks) body += c.cards;
    for (const SizeChunks& c : chunks) body += c.backs + c.symbols;

    QSaveFile file(options.output);
    if (!file.open(QIODevice::WriteOnly) || file.write(cardSetFile(body)) < 0 || !file.commit())
        fail("cannot write " + options.output);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // for fonts
    try {
        build(parseOptions(app));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "card_set_builder: %s\n", error.what());
        return 1;
    }
    return 0;
}
