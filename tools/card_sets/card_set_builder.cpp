// Renders an SVG card deck into a card-set file: for each card size a CARD chunk of 56
// pictures (the mask, the 52 faces, two extra pictures, the back slot), a BACK chunk and a SYMB
// chunk.
//
//   card_set_builder --deck standard.svgz --output dexlin.dat [--backs back,back_c1]
//                    [--jokers red_joker,black_joker] [--extra-backs 9]
//                    [--sizes 71x96,53x72,89x120] [--depth truecolour|indexed|monochrome]

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <stdexcept>

#include "card_art/card_set_render.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // for fonts
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders an SVG card deck into a card-set file.");
    parser.addHelpOption();
    card_art::AddDeckOptions(parser);
    parser.addOption({"output", "Card-set file to write.", "file"});
    parser.process(app);
    try {
        const QString output = parser.value("output");
        if (output.isEmpty()) throw std::runtime_error("--output is required");
        const QByteArray set = card_art::RenderCardSet(card_art::ReadDeckOptions(parser, QDir::currentPath()));
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(set) < 0 || !file.commit())
            throw std::runtime_error("cannot write " + output.toStdString());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "card_set_builder: %s\n", error.what());
        return 1;
    }
    return 0;
}
