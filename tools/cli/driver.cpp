#include "tools/cli/driver.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/messages.h"
#include "engine/pile_table.h"
#include "engine/undo_history.h"
#include "platform/graphics.h"
#include "play/mouse_play.h"
#include "play/scripted_gestures.h"

namespace cli {
namespace {

// A command that cannot be carried out; its text becomes the answer's "error".
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a line into words; a word in double quotes may hold blanks, \" and \\.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    const auto blank = [&](std::size_t at) { return line[at] == ' ' || line[at] == '\t' || line[at] == '\r'; };
    while (true) {
        while (i < line.size() && blank(i)) ++i;
        if (i == line.size()) return tokens;
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                token.text += line[i];
            }
            if (i == line.size()) throw CommandError("unterminated quoted text");
            ++i;
        } else {
            for (; i < line.size() && !blank(i); ++i) token.text += line[i];
        }
        tokens.push_back(std::move(token));
    }
}

std::optional<std::int32_t> wholeNumber(const Token& token) {
    if (token.quoted) return std::nullopt;
    std::int32_t value = 0;
    const char* end = token.text.data() + token.text.size();
    const auto [stop, error] = std::from_chars(token.text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int catalogueNumber(const Token& game) {
    const engine::Catalogue& catalogue = engine::catalogue();
    if (game.quoted) {
        for (int index = 1; index <= catalogue.GameCount(); ++index)
            if (catalogue.GameNames[index] == game.text) return index;
        throw CommandError("no game is named \"" + game.text + "\"");
    }
    const auto number = wholeNumber(game);
    if (!number) throw CommandError("GAME is a catalogue number or a game name in double quotes");
    if (*number < 1 || *number > catalogue.GameCount())
        throw CommandError("no game has the catalogue number " + game.text);
    return *number;
}

const char* pileKind(int p) {
    const engine::TableState& t = engine::table();
    const auto within = [p](int first, int last) { return first != 0 && p >= first && p <= last; };
    if (p == t.StockPile) return "stock";
    if (p == t.WastePile) return "waste";
    if (p == t.ReservePile) return "reserve";
    if (within(t.FirstTableau, t.LastTableau)) return "tableau";
    if (within(t.FirstCell, t.LastCell)) return "cell";
    if (within(t.FirstFoundation, t.LastFoundation)) return "foundation";
    return "other";
}

nlohmann::ordered_json describePile(int p) {
    const engine::Pile& pile = engine::pile(p);
    auto cards = nlohmann::ordered_json::array();
    auto up = nlohmann::ordered_json::array();
    for (int slot = 1; slot <= pile.CardCount; ++slot) {
        cards.push_back(pile.Cards[slot]);
        up.push_back(cardlib::GetCardStatus(pile.Cards[slot]) != 0 ? 1 : 0);
    }
    return {{"pile", p}, {"kind", pileKind(p)}, {"cards", std::move(cards)}, {"up", std::move(up)}};
}

int pileNumber(const Token& token) {
    const auto p = wholeNumber(token);
    if (!p || !engine::IsPile(*p)) throw CommandError("no pile " + token.text);
    return *p;
}

// A slot of pile p, 1 to its card count; with allowEmpty, 0 names the pile's empty area.
int slotNumber(int p, const Token& token, bool allowEmpty) {
    const auto slot = wholeNumber(token);
    const bool exists = slot && *slot >= (allowEmpty ? 0 : 1) && *slot <= engine::pile(p).CardCount;
    if (!exists) throw CommandError("pile " + std::to_string(p) + " has no slot " + token.text);
    return *slot;
}

engine::Point cardPoint(int p, int slot) {
    const auto point = play::CardPoint(p, slot);
    if (!point) throw CommandError("the card in slot " + std::to_string(slot) + " of pile " + std::to_string(p) +
                                   " is hidden under the next one");
    return *point;
}

// The card in the slot, or the pile's empty area for slot 0.
engine::Point slotPoint(int p, int slot) {
    if (slot != 0) return cardPoint(p, slot);
    const auto point = play::EmptyPoint(p);
    if (!point) throw CommandError("pile " + std::to_string(p) + " has no empty area");
    return *point;
}

// Plays a gesture; "moved" tells whether it changed the piles.
template <typename Gesture>
nlohmann::ordered_json played(Gesture gesture) {
    const std::size_t before = engine::undoHistory().UndoList.size();
    gesture();
    return {{"moved", engine::undoHistory().UndoList.size() != before}};
}

}  // namespace

// Later commands slot in here: hint, automove, autoplay, new, next, prev, save, openfile,
// player, close.
const Driver::Command Driver::kCommands[] = {
    {"open", 1, &Driver::open},
    {"play", 1, &Driver::play},
    {"restart", 0, &Driver::restart},
    {"show", 0, &Driver::show},
    {"quit", 0, &Driver::quit},
    {"drag", 3, &Driver::drag},
    {"right", 2, &Driver::right},
    {"dbl", 2, &Driver::dbl},
    {"click", 1, &Driver::click},
    {"undo", 0, &Driver::undo},
    {"redo", 0, &Driver::redo},
    {"snapshot", 0, &Driver::snapshot},
    {"undosnap", 0, &Driver::undosnap},
    {"kingonly", 1, &Driver::kingonly},
};

Driver::Driver(const Options& options) : options_(options), window_(options.width, options.height) {
    ports::installGameWindow(&window_);
    engine::CreateCatalogue();
}

std::string Driver::answer(std::string_view line) {
    Reply reply = {{"ok", true}};
    try {
        const std::vector<Token> tokens = tokenize(line);
        if (tokens.empty()) return {};
        const Token& word = tokens.front();
        const Command* command = nullptr;
        for (const Command& candidate : kCommands)
            if (!word.quoted && candidate.name == word.text) command = &candidate;
        if (!command) throw CommandError("unknown command \"" + word.text + "\"");
        const Arguments arguments(tokens.begin() + 1, tokens.end());
        if (arguments.size() != command->argumentCount)
            throw CommandError(std::string(command->name) + " takes " + std::to_string(command->argumentCount) +
                               " argument" + (command->argumentCount == 1 ? "" : "s"));
        reply.update((this->*command->run)(arguments));
    } catch (const CommandError& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Text from the command line may be any bytes; the answer stays valid JSON.
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Driver::Reply Driver::open(Arguments arguments) {
    const int index = catalogueNumber(arguments[0]);
    initialiseLibrary();
    window_.openWindow();  // the menu items of the game before are gone
    engine::gameState().GameIndex = index;
    if (!engine::GameSetup()) {
        gameOpen_ = false;
        throw CommandError("this driver cannot set up \"" + engine::catalogue().GameNames[index] + "\"");
    }
    engine::TableState& t = engine::table();
    t.CardWidth = cardlib::GetCardWidth();
    t.CardHeight = cardlib::GetCardHeight();
    cardlib::SetOffSet(t.FaceUpStep);
    window_.setCaption(engine::catalogue().GameNames[index]);
    gameOpen_ = true;
    deal(false);
    return Reply::object();
}

Driver::Reply Driver::play(Arguments arguments) {
    requireOpenGame();
    const auto number = wholeNumber(arguments[0]);
    if (!number || *number < 0) throw CommandError("N is a game number from 0 to 2147483647");
    engine::DealState& numbering = engine::dealState();
    numbering.GameNumber = *number;
    numbering.UseGivenNumber = true;
    deal(false);
    return Reply::object();
}

Driver::Reply Driver::restart(Arguments) {
    requireOpenGame();
    deal(true);
    return Reply::object();
}

Driver::Reply Driver::show(Arguments) {
    requireOpenGame();
    const engine::GameState& game = engine::gameState();
    const engine::UndoHistory& history = engine::undoHistory();
    auto piles = Reply::array();
    for (int p = 1; engine::IsPile(p); ++p) piles.push_back(describePile(p));
    return {{"game", engine::catalogue().GameNames[game.GameIndex]},
            {"index", game.GameIndex},
            {"number", engine::dealState().GameNumber},
            {"score", 0},
            {"won", false},
            {"undo", history.UndoList.size()},
            {"redo", history.RedoList.size()},
            {"piles", std::move(piles)}};
}

Driver::Reply Driver::quit(Arguments) {
    finished_ = true;
    return Reply::object();
}

Driver::Reply Driver::drag(Arguments arguments) {
    requireOpenGame();
    const int from = pileNumber(arguments[0]);
    const int slot = slotNumber(from, arguments[1], false);
    const int to = pileNumber(arguments[2]);
    const engine::Point press = cardPoint(from, slot);
    const engine::Point release = play::DropPoint(engine::pile(from).Cards[slot], press, to);
    return played([&] { play::Drag(press, release); });
}

Driver::Reply Driver::right(Arguments arguments) {
    requireOpenGame();
    const int p = pileNumber(arguments[0]);
    const engine::Point at = slotPoint(p, slotNumber(p, arguments[1], true));
    return played([&] { play::RightClick(at); });
}

Driver::Reply Driver::dbl(Arguments arguments) {
    requireOpenGame();
    const int p = pileNumber(arguments[0]);
    const engine::Point at = slotPoint(p, slotNumber(p, arguments[1], true));
    return played([&] { play::DoubleClick(at); });
}

Driver::Reply Driver::click(Arguments arguments) {
    requireOpenGame();
    const int p = pileNumber(arguments[0]);
    const int top = engine::pile(p).CardCount;
    const engine::Point at = top > 0 ? cardPoint(p, top) : play::PlacePoint(p);
    return played([&] { play::Click(at); });
}

Driver::Reply Driver::undo(Arguments) {
    requireOpenGame();
    play::UndoCommand();
    return Reply::object();
}

Driver::Reply Driver::redo(Arguments) {
    requireOpenGame();
    play::RedoCommand();
    return Reply::object();
}

Driver::Reply Driver::snapshot(Arguments) {
    requireOpenGame();
    play::SnapshotCommand();
    return Reply::object();
}

Driver::Reply Driver::undosnap(Arguments) {
    requireOpenGame();
    play::UndoToSnapshotCommand();
    return Reply::object();
}

Driver::Reply Driver::kingonly(Arguments arguments) {
    requireOpenGame();
    const Token& choice = arguments[0];
    if (choice.quoted || (choice.text != "on" && choice.text != "off")) throw CommandError("kingonly takes on or off");
    if (!window_.isVisible("mnuKing")) throw CommandError("this game has no King Only option");
    const bool on = choice.text == "on";
    if (on != (engine::gameState().KingOnly != 0)) play::KingOnlyCommand();
    return Reply::object();
}

void Driver::requireOpenGame() const {
    if (!gameOpen_) throw CommandError("no game is open");
}

void Driver::initialiseLibrary() {
    if (libraryReady_) return;
    if (cardlib::InitializeDeck(window_.handle()) == 0) throw CommandError(messages::kLibraryFailed);
    libraryReady_ = true;
}

void Driver::deal(bool sameDeck) {
    engine::GameState& game = engine::gameState();
    engine::TableState& t = engine::table();
    game.Busy = true;
    platform::clearWindow(window_.handle());
    cardlib::SetDefaultValues();
    t.RedealsUsed = 0;
    engine::NewPileTable();
    engine::ClearHistory();
    if (!sameDeck) engine::StartDeal();
    engine::GameLayout();
}

}  // namespace cli
