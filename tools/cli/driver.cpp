/*
 * Answers text command lines from a headless session of the card games as one-line JSON objects.
 * answer splits a line into tokens and run looks the first word up in kCommands, or in
 * kTourCommands after "tour", checks the argument count and calls the member handler. A handler's
 * fields are merged into {"ok":true}, and the texts of any message boxes the command showed are
 * added under "messages". A CommandError becomes {"ok":false,"error":...}. The constructor
 * installs the driver's own window, screen, message box, input box, file dialog, picture loader
 * and tour windows, plus hooks that capture this, and the destructor removes them all again.
 * Handlers put the answer for a dialog in files_.path, input_.text or tourWindows_.games before
 * running the menu command that asks for it, and they press at screen points passed through
 * throughToolkit.
 */
#include "tools/cli/driver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "card_art/card_set_render.h"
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
#include "persist/text.h"
#include "play/game_end.h"
#include "play/keyboard_play.h"
#include "play/mouse_play.h"
#include "play/scripted_gestures.h"
#include "solver/solver.h"
#include "tours/tour_editor.h"
#include "tours/tour_explorer.h"
#include "tours/tour_play.h"
#include "tours/tour_window.h"
#include "tours/tours.h"
#include "ui/logic/backgrounds.h"
#include "ui/logic/device_pixels.h"
#include "ui/logic/statistics_window.h"
#include "wizard/wizard_layout.h"
#include "wizard/wizard_store.h"

namespace cli {
namespace {

// A command that cannot be carried out; its text becomes the answer's "error", whole: what()
// would end it at the first NUL byte.
class CommandError : public std::exception {
public:
    // The whole text is kept, NUL bytes included, for answer's "error" field.
    explicit CommandError(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

// Splits a line into words; a word in double quotes may hold blanks, \" and \\.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    // Only space, tab and carriage return count as blanks, so a carriage return at the end of a
    // line is never part of a word.
    const auto blank = [&](std::size_t at) { return line[at] == ' ' || line[at] == '\t' || line[at] == '\r'; };
    while (true) {
        while (i < line.size() && blank(i)) ++i;
        // An empty or all-blank line gives no tokens, which answer turns into an empty reply
        // string.
        if (i == line.size()) return tokens;
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                token.text += line[i];
            }
            // The line ended before a closing quote.
            if (i == line.size()) throw CommandError("unterminated quoted text");
            // This skips the closing quote; no blank has to follow, so "a"b gives the quoted word
            // a and then the plain word b.
            ++i;
        } else {
            // An unquoted word runs to the next blank and may itself contain quote characters.
            for (; i < line.size() && !blank(i); ++i) token.text += line[i];
        }
        tokens.push_back(std::move(token));
    }
}

// A quoted token is never a number, so "5" in quotes counts as text. from_chars accepts a leading
// minus but not a plus sign, and it fails on values outside the int32 range. The whole text must
// be used up, so "12x" gives nullopt.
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
        // Names are searched from index 1 up to GameCount and must match exactly, and the first
        // match wins.
        for (int index = 1; index <= catalogue.GameCount(); ++index)
            if (catalogue.GameNames[index] == game.text) return index;
        throw CommandError("no game is named \"" + echoed(game.text) + "\"");
    }
    const auto number = wholeNumber(game);
    if (!number) throw CommandError("GAME is a catalogue number or a game name in double quotes");
    // Catalogue numbers run from 1 to GameCount, so 0 is rejected as well.
    if (*number < 1 || *number > catalogue.GameCount())
        throw CommandError("no game has the catalogue number " + echoed(game.text));
    return *number;
}

const char* pileKind(int p) {
    const engine::TableState& t = engine::table();
    // A first index of 0 marks a game with no piles of that kind, so the range never matches even
    // when p is 0.
    const auto within = [p](int first, int last) { return first != 0 && p >= first && p <= last; };
    // Stock, waste and reserve are tested before the ranges, so a pile that is one of them is
    // never reported as tableau, cell or foundation.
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
    // Slots run from 1 to CardCount, and "up" holds 1 for each card whose GetCardStatus is
    // nonzero, in the same order as "cards".
    for (int slot = 1; slot <= pile.CardCount; ++slot) {
        cards.push_back(pile.Cards[slot]);
        up.push_back(cardlib::GetCardStatus(pile.Cards[slot]) != 0 ? 1 : 0);
    }
    return {{"pile", p}, {"kind", pileKind(p)}, {"cards", std::move(cards)}, {"up", std::move(up)}};
}

int pileNumber(const Token& token) {
    const auto p = wholeNumber(token);
    // Quoted tokens and numbers for which engine::IsPile is false are both rejected.
    if (!p || !engine::IsPile(*p)) throw CommandError("no pile " + echoed(token.text));
    return *p;
}

// A slot of pile p, 1 to its card count; with allowEmpty, 0 names the pile's empty area.
int slotNumber(int p, const Token& token, bool allowEmpty) {
    const auto slot = wholeNumber(token);
    // With allowEmpty, slot 0 is accepted even when the pile holds cards; slotPoint then looks for
    // the pile's empty area.
    const bool exists = slot && *slot >= (allowEmpty ? 0 : 1) && *slot <= engine::pile(p).CardCount;
    if (!exists) throw CommandError("pile " + std::to_string(p) + " has no slot " + echoed(token.text));
    return *slot;
}

engine::Point cardPoint(int p, int slot) {
    // CardPoint gives no point when the next card covers this one, so gestures are only made on a
    // part of the card that can be seen.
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

// "0 arguments", "1 argument", "1 or 2 arguments", "at least 1 argument".
std::string argumentCount(std::size_t least, std::size_t most) {
    // Worked cases: (2,2) gives "2 arguments", (1,2) gives "1 or 2 arguments", (0,3) gives "0 to 3
    // arguments", and (1,SIZE_MAX) gives "at least 1 argument".
    const auto arguments = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); };
    if (most == SIZE_MAX) return "at least " + arguments(least);
    if (most == least) return arguments(least);
    return std::to_string(least) + (most == least + 1 ? " or " : " to ") + arguments(most);
}

// Selects the tour of that name in the explorer.
void selectTour(tours::TourExplorer& explorer, const Token& name) {
    const auto& listed = explorer.tours();
    // The name must match exactly, quoted or not, and the explorer is given its position in the
    // list.
    const auto found = std::find(listed.begin(), listed.end(), name.text);
    if (found == listed.end()) throw CommandError("no tour is named \"" + echoed(name.text) + "\"");
    explorer.select(static_cast<int>(found - listed.begin()));
}

// A move of the solver's line as the command that makes it: "drag P S Q", or "click P" for a
// press on the stock.
nlohmann::ordered_json commandOf(const solver::Move& move) {
    // A move whose target is 0 is a press on the stock.
    if (move.to == 0) return {"click", move.from};
    return {"drag", move.from, move.slot, move.to};
}

// The keys of the game window by name; Ctrl+Z is "CtrlZ".
struct NamedKey {
    std::string_view name;
    play::Key key;
    bool control = false;
};
// Names match case by case, and only CtrlZ holds the control key down.
constexpr NamedKey kKeys[] = {
    {"Left", play::Key::Left},   {"Right", play::Key::Right},   {"Up", play::Key::Up},
    {"Down", play::Key::Down},   {"Space", play::Key::Space},   {"Enter", play::Key::Enter},
    {"Escape", play::Key::Escape}, {"Backspace", play::Key::Backspace}, {"CtrlZ", play::Key::Z, true},
};

const char* verdictName(solver::Verdict verdict) {
    switch (verdict) {
        case solver::Verdict::Winnable: return "winnable";
        case solver::Verdict::Unwinnable: return "unwinnable";
        // Unknown, and any value outside the enum, ends up as "unknown".
        case solver::Verdict::Unknown: break;
    }
    return "unknown";
}

// Plays a gesture; "moved" tells whether it changed the piles.
template <typename Gesture>
nlohmann::ordered_json played(Gesture gesture) {
    // "moved" is true only when the undo list's size differs after the gesture; a gesture that
    // leaves the piles alone adds no entry.
    const std::size_t before = engine::undoHistory().UndoList.size();
    gesture();
    return {{"moved", engine::undoHistory().UndoList.size() != before}};
}

}  // namespace

// Backslashes and double quotes get a backslash before them, so a"b becomes a\"b and can sit
// inside the quotes of an error text; persist::Printable with kEchoedCharacters is then applied to
// the result.
std::string echoed(std::string_view text) {
    std::string quoted;
    for (const char c : text) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return persist::Printable(quoted, kEchoedCharacters);
}

// run searches this table in order and checks the argument counts before a handler runs, so
// handlers index their arguments without further checks. "tour" hands its arguments on to
// kTourCommands.
const Driver::Command Driver::kCommands[] = {
    {"open", 1, 1, &Driver::open},
    {"play", 1, 1, &Driver::play},
    {"new", 0, 0, &Driver::newGame},
    {"next", 0, 0, &Driver::next},
    {"prev", 0, 0, &Driver::prev},
    {"restart", 0, 0, &Driver::restart},
    {"close", 0, 0, &Driver::close},
    {"player", 1, 1, &Driver::player},
    {"show", 0, 0, &Driver::show},
    {"quit", 0, 0, &Driver::quit},
    {"drag", 3, 3, &Driver::drag},
    {"right", 2, 2, &Driver::right},
    {"dbl", 2, 2, &Driver::dbl},
    {"click", 1, 1, &Driver::click},
    {"hint", 0, 0, &Driver::hint},
    {"automove", 0, 0, &Driver::automove},
    {"autoplay", 1, 1, &Driver::autoplay},
    {"undo", 0, 0, &Driver::undo},
    {"redo", 0, 0, &Driver::redo},
    {"snapshot", 0, 0, &Driver::snapshot},
    {"undosnap", 0, 0, &Driver::undosnap},
    {"kingonly", 1, 1, &Driver::kingonly},
    {"save", 1, 1, &Driver::save},
    {"openfile", 1, 1, &Driver::openfile},
    {"saving", 1, 1, &Driver::saving},
    {"stats", 0, 0, &Driver::stats},
    {"solve", 0, 1, &Driver::solve},
    {"key", 1, 1, &Driver::key},
    {"tour", 1, kAnyNumber, &Driver::tour},
};

// These names are only reached after "tour", and their errors begin with "tour ". So "next",
// "save" and "show" here are not the top-level commands of the same names.
const Driver::Command Driver::kTourCommands[] = {
    {"begin", 1, 2, &Driver::tourBegin},
    {"next", 0, 0, &Driver::tourNext},
    {"save", 0, 0, &Driver::tourSave},
    {"end", 0, 0, &Driver::tourEnd},
    {"show", 0, 0, &Driver::tourShow},
    {"create", 1, kAnyNumber, &Driver::tourCreate},
    {"delete", 1, 1, &Driver::tourDelete},
};

ports::Answer AnsweringMessageBox::show(const std::string& text, const std::string& title, ports::Buttons buttons,
                                        ports::Icon) {
    // Each box is recorded as "title: text" for the reply's "messages", and the last text is kept
    // for commands that report it as their error.
    shown.push_back(title + ": " + text);
    lastText = text;
    // Yes/no questions get Yes and every other box gets Ok, so any confirmation is accepted.
    return buttons == ports::Buttons::YesNo || buttons == ports::Buttons::YesNoCancel ? ports::Answer::Yes
                                                                                       : ports::Answer::Ok;
}

std::optional<std::string> GivenTextInputBox::ask(const std::string&, const std::string&) {
    // Empty text acts as Cancel; otherwise the text is handed out once and cleared, so the next
    // ask is cancelled.
    if (text.empty()) return std::nullopt;
    return std::exchange(text, {});
}

void HeadlessTourWindows::editTour(tours::TourEditor& editor) {
    const auto& offered = editor.catalogue();
    // The queued games are used up. Names the editor does not offer are skipped without a word,
    // and ok then confirms the tour; tourCreate spots the skip by comparing the game lists.
    for (const std::string& game : std::exchange(games, {})) {
        const auto found = std::find(offered.begin(), offered.end(), game);
        if (found != offered.end()) editor.add(static_cast<int>(found - offered.begin()));
    }
    editor.ok();
}

std::optional<std::string> GivenPathDialog::saveFile(const std::vector<ports::FileFilter>&, const std::string&) {
    // The queued path is handed out once and then cleared; with none queued the dialog acts as
    // cancelled.
    return std::exchange(path, std::nullopt);
}

// openFile uses the same path as saveFile and also hands it out only once.
std::optional<std::string> GivenPathDialog::openFile(const std::vector<ports::FileFilter>&, const std::string&) {
    return std::exchange(path, std::nullopt);
}

std::optional<platform::Surface> PixelPictureLoader::load(const std::filesystem::path&) {
    // Every picture loads as a 1x1 surface, whatever its path.
    return platform::Surface(1, 1);
}

// The window's logical size from the options is turned into device pixels with the ratio.
Driver::Driver(const Options& options)
    : ratio_(options.devicePixelRatio),
      window_(ui_logic::DeviceSize(options.width, ratio_), ui_logic::DeviceSize(options.height, ratio_)),
      screen_(options.screenWidth, options.screenHeight, options.screenHeight) {
    // The destructor installs nullptr for each of these ports again.
    ports::installGameWindow(&window_);
    ports::installScreen(&screen_);
    ports::installMessageBox(&messages_);
    ports::installPictureLoader(&pictures_);
    ports::installFileDialog(&files_);
    ports::installInputBox(&input_);
    ports::installTourWindows(&tourWindows_);
    // A tour game's win goes to the tour window; any other stays on the table for the next
    // command to answer.
    play::gameEndHooks().AnswerWin = [this] {
        // Counts the win announcements since the last deal; dealt sets it back to 0 and show
        // reports it as "wonShown".
        ++wonShown_;
        if (engine::dealState().TourMode) control::ShowWonGame();
    };
    engine::CreateCatalogue();
    ui_logic::ResetBackgrounds();
    ui_logic::ConnectBackgroundsToStatistics();
    ui_logic::ConnectBackgroundsToDesignedGames();
    tours::ConnectToursToDesignedGames();
    tours::InstallTours();
    // Background changes are applied straight to the driver's window.
    control::controlHooks().ApplyBackground = [this](int game, std::int32_t background) {
        ui_logic::SetGameBackground(game, background);
        ui_logic::ApplyBackground(window_.handle(), game, {});
    };
    // With no data folder given, the default one is used.
    if (!options.dataFolder.empty()) persist::SetDataFolder(options.dataFolder.string());
    // Without dialogs: with no player stored, games are played by a player of default settings.
    persist::LoadPlayers();
    wizard::InstallDesignedGames();
    wizard::LoadWizardGames();
    persist::playerHooks().LoadTours();
    // Card sets are rendered through card_art.
    control::cardSetRendering().Render = card_art::RenderCardSetFile;
}

// Takes the centre of a device pixel, turns it into a logical coordinate and maps it back with
// ToDevice. For example, ratio 1.5 and pixel 10 give 10.5 / 1.5 = 7.0, and then ToDevice(7.0,
// 1.5).
engine::Point Driver::throughToolkit(engine::Point device) const {
    const auto mapped = [this](int at) {
        return static_cast<std::int32_t>(ui_logic::ToDevice((at + 0.5) / ratio_, ratio_));
    };
    return {mapped(device.x), mapped(device.y)};
}

Driver::~Driver() {
    // The hooks are reset first, because their lambdas capture this and must not outlive the
    // driver.
    play::gameEndHooks() = {};
    control::controlHooks() = {};
    control::cardSetRendering() = {};
    ports::installRunningTour(nullptr);
    ports::installTourWindows(nullptr);
    ports::installInputBox(nullptr);
    ports::installPictureLoader(nullptr);
    ports::installFileDialog(nullptr);
    ports::installMessageBox(nullptr);
    ports::installScreen(nullptr);
    ports::installGameWindow(nullptr);
}

std::string Driver::answer(std::string_view line) {
    // Starts as {"ok":true}. The handler's fields are merged in with update, and "messages" is
    // added last.
    Reply reply = {{"ok", true}};
    try {
        const std::vector<Token> tokens = tokenize(line);
        // A blank line gets an empty string rather than JSON, and it leaves the previous command's
        // messages in place.
        if (tokens.empty()) return {};
        // Cleared here so that "messages" holds only what this command showed.
        messages_.shown.clear();
        reply.update(run(kCommands, "", tokens));
        if (!messages_.shown.empty()) reply["messages"] = messages_.shown;
    } catch (const CommandError& error) {
        // Earlier fields and messages are dropped. Only CommandError is caught, so any other
        // exception leaves answer.
        reply = {{"ok", false}, {"error", error.text()}};
    }
    // Text from the command line may be any bytes; the answer stays valid JSON.
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Driver::Reply Driver::run(std::span<const Command> table, const std::string& prefix, Arguments words) {
    // words is never empty: answer returns early when there are no tokens, and "tour" takes at
    // least 1 argument.
    const Token& word = words.front();
    const auto command = std::find_if(table.begin(), table.end(),
                                      [&](const Command& c) { return !word.quoted && c.name == word.text; });
    if (command == table.end()) throw CommandError("unknown command \"" + prefix + echoed(word.text) + "\"");
    const Arguments arguments = words.subspan(1);
    if (arguments.size() < command->minArguments || arguments.size() > command->maxArguments)
        throw CommandError(prefix + std::string(command->name) + " takes " +
                           argumentCount(command->minArguments, command->maxArguments));
    // Calls the handler through its member pointer with the words after the command name.
    return (this->*command->run)(arguments);
}

Driver::Reply Driver::open(Arguments arguments) {
    // The game is checked before the library is set up, so a bad GAME changes nothing.
    const int index = catalogueNumber(arguments[0]);
    initialiseLibrary();
    // One game window at a time: the game before is left as closing its window leaves it.
    if (control::controlState().GameWindowOpen) control::RunGameCommand(control::GameCommand::Close);
    engine::gameState().GameIndex = index;
    control::OpenGame();
    // OpenGame leaves the window closed for a game the driver cannot set up.
    if (!control::controlState().GameWindowOpen)
        throw CommandError("this driver cannot set up \"" + engine::catalogue().GameNames[index] + "\"");
    // Every command that deals calls dealt, which turns repainting back on and sets wonShown_ to
    // 0.
    dealt();
    return Reply::object();
}

Driver::Reply Driver::play(Arguments arguments) {
    requireOpenGame();
    const auto number = wholeNumber(arguments[0]);
    // Negative numbers are rejected, and wholeNumber caps the top at the int32 maximum.
    if (!number || *number < 0) throw CommandError("N is a game number from 0 to 2147483647");
    // Once a game is won, the number goes through the won-game window's choice rather than through
    // PlayNumber.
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
    // dealt runs only when the command changed the game number.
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
    // The player can change only while no game is open; UsePlayer returns the refusal text, or an
    // empty string when it accepts.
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
    // Piles are numbered from 1 for as long as IsPile holds; the first number that fails ends the
    // list.
    for (int p = 1; engine::IsPile(p); ++p) piles.push_back(describePile(p));
    return {{"game", engine::catalogue().GameNames[game.GameIndex]},
            {"index", game.GameIndex},
            {"number", engine::dealState().GameNumber},
            {"player", persist::CurrentPlayer().Name},
            {"score", engine::GameScore()},
            {"won", game.GameOver},
            {"wonShown", wonShown_},
            {"autoplay", game.AutoPlayOn != 0},
            {"card", {engine::table().CardWidth, engine::table().CardHeight}},
            {"undo", history.UndoList.size()},
            {"redo", history.RedoList.size()},
            {"piles", std::move(piles)}};
}

Driver::Reply Driver::quit(Arguments) {
    // This only sets the flag, and the reply is still {"ok":true}.
    finished_ = true;
    return Reply::object();
}

Driver::Reply Driver::drag(Arguments arguments) {
    requireOpenGame();
    const int from = pileNumber(arguments[0]);
    const int slot = slotNumber(from, arguments[1], false);
    const int to = pileNumber(arguments[2]);
    // The press lands on the dragged card. DropPoint works out the release point from that card,
    // the press point and the target pile.
    const engine::Point press = cardPoint(from, slot);
    const engine::Point release = play::DropPoint(engine::pile(from).Cards[slot], press, to);
    // Both points are passed through throughToolkit before the drag is made.
    return played([&] { play::Drag(throughToolkit(press), throughToolkit(release)); });
}

Driver::Reply Driver::right(Arguments arguments) {
    requireOpenGame();
    const int p = pileNumber(arguments[0]);
    const engine::Point at = slotPoint(p, slotNumber(p, arguments[1], true));
    return played([&] { play::RightClick(throughToolkit(at)); });
}

Driver::Reply Driver::dbl(Arguments arguments) {
    requireOpenGame();
    const int p = pileNumber(arguments[0]);
    const engine::Point at = slotPoint(p, slotNumber(p, arguments[1], true));
    return played([&] { play::DoubleClick(throughToolkit(at)); });
}

Driver::Reply Driver::click(Arguments arguments) {
    requireOpenGame();
    const int p = pileNumber(arguments[0]);
    const int top = engine::pile(p).CardCount;
    // An empty pile is clicked at its PlacePoint; otherwise its top card is clicked, and that card
    // must be visible.
    const engine::Point at = top > 0 ? cardPoint(p, top) : play::PlacePoint(p);
    return played([&] { play::Click(throughToolkit(at)); });
}

Driver::Reply Driver::hint(Arguments) {
    requireOpenGame();
    return played([] { control::RunGameCommand(control::GameCommand::Hint); });
}

Driver::Reply Driver::automove(Arguments) {
    requireOpenGame();
    // Allowed only while the mnuMove menu item is enabled.
    if (!window_.isEnabled("mnuMove")) throw CommandError("AutoMove is offered only while autoplay is off");
    return played([] { control::RunGameCommand(control::GameCommand::AutoMove); });
}

Driver::Reply Driver::autoplay(Arguments arguments) {
    requireOpenGame();
    const bool on = switchedOn(arguments[0], "autoplay");
    if (!window_.isVisible("mnuAuto")) throw CommandError("this game has no AutoPlay option");
    // The AutoPlay command toggles, so it runs only when the state asked for differs; asking for
    // the current state reports moved false.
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
    // Toggles only when the state asked for differs, as autoplay does, and the reply has no
    // "moved".
    if (on != (engine::gameState().KingOnly != 0)) control::RunGameCommand(control::GameCommand::KingOnly);
    return Reply::object();
}

Driver::Reply Driver::save(Arguments arguments) {
    requireOpenGame();
    // The path waits for the dialog's next saveFile or openFile call; if no such call comes, it
    // stays queued.
    files_.path = arguments[0].text;
    control::RunGameCommand(control::GameCommand::SaveAs);
    // Success is judged by reading the file back and comparing it with the game on the table.
    if (persist::ReadSavedGameFile(arguments[0].text) != control::PresentSavedGame())
        throw CommandError("the game could not be saved to \"" + echoed(arguments[0].text) + "\"");
    return Reply::object();
}

Driver::Reply Driver::openfile(Arguments arguments) {
    requireOpenGame();
    files_.path = arguments[0].text;
    control::RunGameCommand(control::GameCommand::OpenGame);
    // A file that is no saved game of the open game closes it, with a message saying so.
    if (!control::controlState().GameWindowOpen) throw CommandError(messages_.lastText);
    // A file that opened is a new deal.
    dealt();
    return Reply::object();
}

Driver::Reply Driver::saving(Arguments arguments) {
    const bool on = switchedOn(arguments[0], "saving");
    // GameSavingCommand toggles, so it is called only when the state differs; the reply reads the
    // resulting state back.
    if (on != persist::CurrentPlayer().Saving) control::GameSavingCommand();
    return {{"saving", persist::CurrentPlayer().Saving}};
}

Driver::Reply Driver::stats(Arguments) {
    requireOpenGame();
    // Dates as the standard writes them: the desktop's own short form is the window's business.
    const auto isoDate = [](const persist::DateTime& d) {
        char text[16];
        // The 16-byte buffer holds the 10 characters of a four-digit year plus the NUL; snprintf
        // cuts off anything longer.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
        return std::string(text);
    };
    const ui_logic::StatisticsContent content = ui_logic::LoadStatistics(engine::gameState().GameIndex, isoDate);
    auto history = Reply::array();
    for (const ui_logic::HistoryRow& row : content.History.rows())
        history.push_back(Reply::array({row.GameNumber, row.ScoreText, row.Played}));
    return {{"caption", content.Caption}, {"summary", content.Summary}, {"history", std::move(history)}};
}

// Searches from the position on the table for SECONDS (10 by default); the table stays as it is.
Driver::Reply Driver::solve(Arguments arguments) {
    requireOpenGame();
    // Only the time in the default budget is replaced, and only when SECONDS is given.
    solver::Budget budget;
    if (!arguments.empty()) {
        const auto seconds = wholeNumber(arguments[0]);
        // 0 and negative numbers are rejected.
        if (!seconds || *seconds < 1) throw CommandError("SECONDS is a whole number from 1 on");
        budget.time = std::chrono::seconds(*seconds);
    }
    const solver::Result result = solver::Solve(budget);
    auto moves = Reply::array();
    // Each move is written as a driver command, so the answer's line can be sent back one move at
    // a time.
    for (const solver::Move& move : result.line) moves.push_back(commandOf(move));
    return {{"verdict", verdictName(result.verdict)}, {"moves", std::move(moves)}, {"positions", result.positions}};
}

// A key pressed on the game window; the answer tells where the focus frame is.
Driver::Reply Driver::key(Arguments arguments) {
    requireOpenGame();
    const Token& name = arguments[0];
    // A quoted key name never matches.
    const auto named = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const NamedKey& each) { return !name.quoted && each.name == name.text; });
    if (named == std::end(kKeys))
        throw CommandError("KEY is Left, Right, Up, Down, Space, Enter, Escape, Backspace or CtrlZ");
    Reply reply = played([named] { play::KeyDown(named->key, named->control); });
    const play::KeyboardFocus& focus = play::keyboardFocus();
    // The focus is read after the key press, so it shows the frame where the key left it.
    reply["focus"] = {{"shown", focus.Shown}, {"pile", focus.Pile}, {"slot", focus.Slot}, {"lifted", focus.Lifted}};
    return reply;
}

// The arguments still begin with the subcommand, which run takes as its name; errors get the
// prefix "tour ".
Driver::Reply Driver::tour(Arguments arguments) { return run(kTourCommands, "tour ", arguments); }

// The explorer's "&Play" with the tour selected (and the number typed), then "&Begin Tour".
Driver::Reply Driver::tourBegin(Arguments arguments) {
    requireNoOpenGame("beginning a tour");
    initialiseLibrary();
    tours::TourExplorer explorer;
    selectTour(explorer, arguments[0]);
    if (arguments.size() == 2) {
        const auto number = wholeNumber(arguments[1]);
        if (!number || *number < 0) throw CommandError("NUMBER is a tour number from 0 to 2147483647");
        // NUMBER is checked here but given to the box as the text typed, not as the parsed value.
        explorer.numberBox().edit(arguments[1].text);
    }
    // When play refuses, the last message box's text becomes the error.
    if (!explorer.play()) throw CommandError(messages_.lastText);
    tours::PressTourButton(tours::TourButton::BeginTour);
    if (!control::controlState().GameWindowOpen)
        throw CommandError("the tour window offers no game to begin: end the tour");
    dealt();
    // The reply is the tour state, as tourShow gives it.
    return tourShow({});
}

// The tour window from the game, then "&Next Game".
Driver::Reply Driver::tourNext(Arguments) {
    requireTourGame();
    // On the last game there is no next one, so the tour has to be ended.
    if (tours::AtLastTourGame()) throw CommandError("this is the tour's last game: end the tour");
    // Uses the game's NewGame command, unless the tour window is already open.
    openTourWindow();
    tours::PressTourButton(tours::TourButton::BeginTour);
    dealt();
    return tourShow({});
}

// The game window's "Sa&ve Tour".
Driver::Reply Driver::tourSave(Arguments) {
    requireTourGame();
    control::RunGameCommand(control::GameCommand::SaveTour);
    // Reports whether a saved tour now exists for the current tour index.
    return {{"saved", tours::HasSavedTour(tours::tourState().TourIndex)}};
}

// The tour window's "&End Tour", or "&Cancel Tour" before the last game.
Driver::Reply Driver::tourEnd(Arguments) {
    // With the tour window already open, no tour game needs to be on the table.
    if (!tourWindows_.open) {
        requireTourGame();
        openTourWindow();
    }
    // Read before the button is pressed, since the press ends the tour; "recorded" is true only at
    // the last game.
    const bool recorded = tours::AtLastTourGame();
    tours::PressTourButton(tours::TourButton::CancelTour);
    return {{"recorded", recorded}};
}

Driver::Reply Driver::tourShow(Arguments) {
    // Also answers while only the tour window is open.
    if (!engine::dealState().TourMode && !tourWindows_.open) throw CommandError("no tour is running");
    const tours::TourState& t = tours::tourState();
    auto games = Reply::array();
    // Each entry is a catalogue index and is reported by its game name.
    for (const int game : t.Games) games.push_back(engine::catalogue().GameNames[static_cast<std::size_t>(game)]);
    return {{"tour", t.TourNames[static_cast<std::size_t>(t.TourIndex)]},
            {"position", t.TourPosition},
            {"number", t.TourNumber},
            {"games", std::move(games)},
            {"scores", t.TourScores},
            {"perfect", tours::PerfectTourScore(t.Games)}};
}

// The explorer's "&Create New Tour" answered with NAME, and the edit window's clicks on the games.
Driver::Reply Driver::tourCreate(Arguments arguments) {
    requireNoOpenGame("creating a tour");
    std::vector<std::string> games;
    // Every game is resolved before anything changes, so a bad GAME throws before any tour is
    // created.
    for (const Token& game : arguments.subspan(1))
        games.push_back(engine::catalogue().GameNames[static_cast<std::size_t>(catalogueNumber(game))]);
    tours::TourExplorer explorer;
    const std::size_t before = explorer.tours().size();
    // The name and games are queued for the input box and the edit window, and both are cleared
    // once create returns.
    input_.text = arguments[0].text;
    tourWindows_.games = games;
    explorer.create();
    input_.text.clear();
    tourWindows_.games.clear();
    // An unchanged tour count means the name was refused.
    if (explorer.tours().size() == before)
        throw CommandError("\"" + echoed(arguments[0].text) + "\" names a tour already, or cannot name its files");
    // The lists differ when the editor skipped games it does not offer.
    if (explorer.games() != games) throw CommandError("the tour was created without the games no tour takes");
    return {{"tour", arguments[0].text}, {"games", explorer.games()}};
}

// The explorer's "&Delete", answered Yes.
Driver::Reply Driver::tourDelete(Arguments arguments) {
    requireNoOpenGame("deleting a tour");
    tours::TourExplorer explorer;
    selectTour(explorer, arguments[0]);
    // canChange is false for built-in tours, which cannot be deleted.
    if (!explorer.canChange()) throw CommandError("a built-in tour cannot be deleted");
    explorer.remove();
    return Reply::object();
}

void Driver::requireOpenGame() const {
    if (!control::controlState().GameWindowOpen) throw CommandError("no game is open");
}

void Driver::requireNoOpenGame(const char* before) const {
    if (control::controlState().GameWindowOpen) throw CommandError(std::string("close the game before ") + before);
}

void Driver::requireTourGame() const {
    if (!engine::dealState().TourMode || !control::controlState().GameWindowOpen)
        throw CommandError("no tour game is being played");
}

void Driver::openTourWindow() {
    // NewGame runs only when the tour window is not already open.
    if (!tourWindows_.open) control::RunGameCommand(control::GameCommand::NewGame);
}

void Driver::initialiseLibrary() {
    // The library is set up at most once per driver, on first need by open or tourBegin.
    if (libraryReady_) return;
    // InitializeDeck returning 0 means the deck could not be set up.
    if (cardlib::InitializeDeck(window_.handle()) == 0) throw CommandError(messages::kLibraryFailed);
    // The startup state's pending library is marked as done.
    control::startupState().LibraryPending = false;
    libraryReady_ = true;
}

void Driver::dealt() {
    // Turns repainting back on and counts win announcements afresh from the new deal.
    engine::gameState().RepaintSuppressed = false;
    wonShown_ = 0;
}

}  // namespace cli
