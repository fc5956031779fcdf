#pragma once
// What the window that puts the player's statistics on the clipboard (frmSubmitWeb) decides: the
// name, place and address it starts with, what it refuses, and the one line it copies, to be
// pasted into a web form or a mail to the service that collects players' statistics.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/logic/program_info.h"

namespace ui_logic {

// The two check values of the line are the totals of the wins and of the losses listed, each
// times kCheckMultiplier plus kCheckAddend; the receiving service checks them the same way.
inline constexpr std::int64_t kCheckMultiplier = 37;
inline constexpr std::int64_t kCheckAddend = 1913;

struct SubmitInformation {
    std::string Name;
    std::string Location;  // city, state and country
    std::string EMail;
};

// The current player's information as last stored; empty where there is none.
SubmitInformation GetInformation();

// Each comma becomes a blank: commas separate the line's items.
std::string RemoveCommas(std::string_view text);

// "Copy &Statistics to Clipboard": refuses incomplete information with a message; otherwise puts
// the current player's line on the clipboard and stores the information for next time. True when
// copied.
bool ExportStatsToWeb(const SubmitInformation& information);

}  // namespace ui_logic
