#include "tools/cli/driver.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "control/game_control.h"
#include "control/saved_games.h"
#include "engine/game_state.h"
#include "engine/messages.h"
#include "engine/pile_table.h"
#include "control/ports/won_game_window.h"
#include "engine/score.h"
#include "control/startup.h"
#include "engine/undo_history.h"
#include "persist/data_folder.h"
#include "persist/players.h"
#include "persist/saved_games.h"
#include "play/game_end.h"
#include "play/scripted_gestures.h"
#include "ui/logic/backgrounds.h"
#include "ui/logic/statistics_window.h"
#include "wizard/wizard_layout.h"
#include "wizard/wizard_store.h"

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

// "on" or "off".
bool switchedOn(const Token& choice, const std::string& command) {
    if (choice.quoted || (choice.text != "on" && choice.text != "off"))
        throw CommandError(command + " takes on or off");
    return choice.text == "on";
}

// Plays a gesture; "moved" tells whether it changed the piles.
template <typename Gesture>
nlohmann::ordered_json played(Gesture gesture) {
    const std::size_t before = engine::undoHistory().UndoList.size();
    gesture();
    return {{"moved", engine::undoHistory().UndoList.size() != before}};
}

}  // namespace

const Driver::Command Driver::kCommands[] = {
    {"open", 1, &Driver::open},
    {"play", 1, &Driver::play},
    {"new", 0, &Driver::newGame},
    {"next", 0, &Driver::next},
    {"prev", 0, &Driver::prev},
    {"restart", 0, &Driver::restart},
    {"close", 0, &Driver::close},
    {"player", 1, &Driver::player},
    {"show", 0, &Driver::show},
    {"quit", 0, &Driver::quit},
    {"drag", 3, &Driver::drag},
    {"right", 2, &Driver::right},
    {"dbl", 2, &Driver::dbl},
    {"click", 1, &Driver::click},
    {"hint", 0, &Driver::hint},
    {"automove", 0, &Driver::automove},
    {"autoplay", 1, &Driver::autoplay},
    {"undo", 0, &Driver::undo},
    {"redo", 0, &Driver::redo},
    {"snapshot", 0, &Driver::snapshot},
    {"undosnap", 0, &Driver::undosnap},
    {"kingonly", 1, &Driver::kingonly},
    {"save", 1, &Driver::save},
    {"openfile", 1, &Driver::openfile},
    {"saving", 1, &Driver::saving},
    {"stats", 0, &Driver::stats},
};

ports::Answer AnsweringMessageBox::show(const std::string& text, const std::string& title, ports::Buttons buttons,
                                        ports::Icon) {
    shown.push_back(title + ": " + text);
    lastText = text;
    return buttons == ports::Buttons::YesNo || buttons == ports::Buttons::YesNoCancel ? ports::Answer::Yes
                                                                                       : ports::Answer::Ok;
}

std::optional<std::string> GivenPathDialog::saveFile(const std::vector<ports::FileFilter>&, const std::string&) {
    return std::exchange(path, std::nullopt);
}

std::optional<std::string> GivenPathDialog::openFile(const std::vector<ports::FileFilter>&, const std::string&) {
    return std::exchange(path, std::nullopt);
}

std::optional<platform::Surface> PixelPictureLoader::load(const std::filesystem::path&) {
    return platform::Surface(1, 1);
}

Driver::Driver(const Options& options)
    : window_(options.width, options.height),
      screen_(options.screenWidth, options.screenHeight, options.screenHeight) {
    ports::installGameWindow(&window_);
    ports::installScreen(&screen_);
    ports::installMessageBox(&messages_);
    ports::installPictureLoader(&pictures_);
    ports::installFileDialog(&files_);
    play::gameEndHooks().AnswerWin = [this] { ++wonShown_; };
    engine::CreateCatalogue();
    ui_logic::ResetBackgrounds();
    ui_logic::ConnectBackgroundsToStatistics();
    ui_logic::ConnectBackgroundsToDesignedGames();
    control::controlHooks().ApplyBackground = [this](int game, std::int32_t background) {
        ui_logic::SetGameBackground(game, background);
        ui_logic::ApplyBackground(window_.handle(), game, {});
    };
    if (!options.dataFolder.empty()) persist::SetDataFolder(options.dataFolder.string());
    // Without dialogs: with no player stored, games are played by a player of default settings.
    persist::LoadPlayers();
    wizard::InstallDesignedGames();
    wizard::LoadWizardGames();
}

Driver::~Driver() {
    play::gameEndHooks() = {};
    control::controlHooks() = {};
    ports::installPictureLoader(nullptr);
    ports::installFileDialog(nullptr);
    ports::installMessageBox(nullptr);
    ports::installScreen(nullptr);
    ports::installGameWindow(nullptr);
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
        messages_.shown.clear();
        reply.update((this->*command->run)(arguments));
        if (!messages_.shown.empty()) reply["messages"] = messages_.shown;
    } catch (const CommandError& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Text from the command line may be any bytes; the answer stays valid JSON.
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Driver::Reply Driver::open(Arguments arguments) {
    const int index = catalogueNumber(arguments[0]);
    initialiseLibrary();
    // One game window at a time: the game before is left as closing its window leaves it.
    if (control::controlState().GameWindowOpen) control::RunGameCommand(control::GameCommand::Close);
    engine::gameState().GameIndex = index;
    control::OpenGame();
    if (!control::controlState().GameWindowOpen)
        throw CommandError("this driver cannot set up \"" + engine::catalogue().GameNames[index] + "\"");
    dealt();
    return Reply::object();
}

Driver::Reply Driver::play(Arguments arguments) {
    requireOpenGame();
    const auto number = wholeNumber(arguments[0]);
    if (!number || *number < 0) throw CommandError("N is a game number from 0 to 2147483647");
    if (engine::gameState().GameOver) {
        // The won-game window's "&Play #" with the number typed in.
        engine::dealState().GameNumber = *number;
        engine::dealState().UseGivenNumber = true;
        control::ActOnWonGameChoice(ports::WonGameResult::NewGame);
    } else {
        control::PlayNumber(*number);
    }
    dealt();
    return Reply::object();
}

Driver::Reply Driver::newGame(Arguments) {
    requireOpenGame();
    if (engine::gameState().GameOver) control::ActOnWonGameChoice(ports::WonGameResult::NewGame);
    else control::RunGameCommand(control::GameCommand::NewGame);
    dealt();
    return Reply::object();
}

Driver::Reply Driver::next(Arguments) {
    requireOpenGame();
    const std::int32_t before = engine::dealState().GameNumber;
    control::RunGameCommand(control::GameCommand::NextGame);
    if (engine::dealState().GameNumber != before) dealt();
    return Reply::object();
}

Driver::Reply Driver::prev(Arguments) {
    requireOpenGame();
    const std::int32_t before = engine::dealState().GameNumber;
    control::RunGameCommand(control::GameCommand::PreviousGame);
    if (engine::dealState().GameNumber != before) dealt();
    return Reply::object();
}

Driver::Reply Driver::restart(Arguments) {
    requireOpenGame();
    if (engine::gameState().GameOver) control::ActOnWonGameChoice(ports::WonGameResult::Restart);
    else control::RunGameCommand(control::GameCommand::RestartGame);
    dealt();
    return Reply::object();
}

Driver::Reply Driver::close(Arguments) {
    requireOpenGame();
    if (engine::gameState().GameOver) control::ActOnWonGameChoice(ports::WonGameResult::Exit);
    else control::RunGameCommand(control::GameCommand::Close);
    return Reply::object();
}

Driver::Reply Driver::player(Arguments arguments) {
    if (control::controlState().GameWindowOpen) throw CommandError("close the game before choosing a player");
    if (const std::string refusal = persist::UsePlayer(arguments[0].text); !refusal.empty())
        throw CommandError(refusal);
    return {{"player", persist::CurrentPlayer().Name}};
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
            {"player", persist::CurrentPlayer().Name},
            {"score", engine::GameScore()},
            {"won", game.GameOver},
            {"wonShown", wonShown_},
            {"autoplay", game.AutoPlayOn != 0},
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

Driver::Reply Driver::hint(Arguments) {
    requireOpenGame();
    return played([] { control::RunGameCommand(control::GameCommand::Hint); });
}

Driver::Reply Driver::automove(Arguments) {
    requireOpenGame();
    if (!window_.isEnabled("mnuMove")) throw CommandError("AutoMove is offered only while autoplay is off");
    return played([] { control::RunGameCommand(control::GameCommand::AutoMove); });
}

Driver::Reply Driver::autoplay(Arguments arguments) {
    requireOpenGame();
    const bool on = switchedOn(arguments[0], "autoplay");
    if (!window_.isVisible("mnuAuto")) throw CommandError("this game has no AutoPlay option");
    return played([on] {
        if (on != (engine::gameState().AutoPlayOn != 0)) control::RunGameCommand(control::GameCommand::AutoPlay);
    });
}

Driver::Reply Driver::undo(Arguments) {
    requireOpenGame();
    control::RunGameCommand(control::GameCommand::Undo);
    return Reply::object();
}

Driver::Reply Driver::redo(Arguments) {
    requireOpenGame();
    control::RunGameCommand(control::GameCommand::Redo);
    return Reply::object();
}

Driver::Reply Driver::snapshot(Arguments) {
    requireOpenGame();
    control::RunGameCommand(control::GameCommand::Snapshot);
    return Reply::object();
}

Driver::Reply Driver::undosnap(Arguments) {
    requireOpenGame();
    control::RunGameCommand(control::GameCommand::UndoToSnapshot);
    return Reply::object();
}

Driver::Reply Driver::kingonly(Arguments arguments) {
    requireOpenGame();
    const bool on = switchedOn(arguments[0], "kingonly");
    if (!window_.isVisible("mnuKing")) throw CommandError("this game has no King Only option");
    if (on != (engine::gameState().KingOnly != 0)) control::RunGameCommand(control::GameCommand::KingOnly);
    return Reply::object();
}

Driver::Reply Driver::save(Arguments arguments) {
    requireOpenGame();
    files_.path = arguments[0].text;
    control::RunGameCommand(control::GameCommand::SaveAs);
    if (persist::ReadSavedGameFile(arguments[0].text) != control::PresentSavedGame())
        throw CommandError("the game could not be saved to \"" + arguments[0].text + "\"");
    return Reply::object();
}

Driver::Reply Driver::openfile(Arguments arguments) {
    requireOpenGame();
    files_.path = arguments[0].text;
    control::RunGameCommand(control::GameCommand::OpenGame);
    // A file that is no saved game of the open game closes it, with a message saying so.
    if (!control::controlState().GameWindowOpen) throw CommandError(messages_.lastText);
    dealt();
    return Reply::object();
}

Driver::Reply Driver::saving(Arguments arguments) {
    const bool on = switchedOn(arguments[0], "saving");
    if (on != persist::CurrentPlayer().Saving) control::GameSavingCommand();
    return {{"saving", persist::CurrentPlayer().Saving}};
}

Driver::Reply Driver::stats(Arguments) {
    requireOpenGame();
    // Dates as the standard writes them: the desktop's own short form is the window's business.
    const auto isoDate = [](const persist::DateTime& d) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
        return std::string(text);
    };
    const ui_logic::StatisticsContent content = ui_logic::LoadStatistics(engine::gameState().GameIndex, isoDate);
    auto history = Reply::array();
    for (const ui_logic::HistoryRow& row : content.History.rows())
        history.push_back(Reply::array({row.GameNumber, row.ScoreText, row.Played}));
    return {{"caption", content.Caption}, {"summary", content.Summary}, {"history", std::move(history)}};
}

void Driver::requireOpenGame() const {
    if (!control::controlState().GameWindowOpen) throw CommandError("no game is open");
}

void Driver::initialiseLibrary() {
    if (libraryReady_) return;
    if (cardlib::InitializeDeck(window_.handle()) == 0) throw CommandError(messages::kLibraryFailed);
    control::startupState().LibraryPending = false;
    libraryReady_ = true;
}

void Driver::dealt() {
    engine::gameState().RepaintSuppressed = false;
    wonShown_ = 0;
}

}  // namespace cli
