#pragma once
// The help file "Pellmara.hlp" read as pages: one HTML document in which every <section> is a
// page, with an anchor for every topic it covers. The help viewer shows one page at a time,
// scrolled to the anchor asked for.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui_logic {

inline constexpr const char* kContentsAnchor = "contents";

struct HelpPlace {
    std::string Page;  // the page's name: its first anchor
    std::string Anchor;
    bool operator==(const HelpPlace&) const = default;
};

// The link of a place of the help file, "help:<page>#<anchor>".
std::string HelpLink(const HelpPlace& place);

class HelpPages {
public:
    explicit HelpPages(std::string_view document);
    // Nothing when the file cannot be read.
    static std::optional<HelpPages> Read(const std::filesystem::path& file);

    // The place of an anchor: a topic's number, or kContentsAnchor.
    std::optional<HelpPlace> Find(std::string_view anchor) const;
    // A page as a document of its own under the file's head, its links to anchors of the file
    // made links to the places that hold them. Nothing for a page the file does not have.
    std::optional<std::string> PageDocument(std::string_view page) const;

private:
    struct Page {
        std::string html;
        std::vector<std::string> anchors;
    };

    std::string head_;
    std::vector<Page> pages_;
};

}  // namespace ui_logic
