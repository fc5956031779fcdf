/*
 * Splits one HTML document into pages, one for each "<section" … "</section>" span, and keeps the
 * document's head. A section with no <a name="…"> anchor is dropped, so every kept page has a
 * first anchor, which serves as its name. Find looks for an anchor in page order. PageDocument
 * wraps one page in the head and turns its "#anchor" links into "help:page#anchor" links by way of
 * Find. Read loads the whole file before splitting it.
 */
#include "ui/logic/help_pages.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace ui_logic {
namespace {

constexpr std::string_view kPageStart = "<section";
constexpr std::string_view kPageEnd = "</section>";

// The text between the ends of `open` and the start of `close`; empty when either is missing.
std::string_view between(std::string_view text, std::string_view open, std::string_view close) {
    const auto start = text.find(open);
    if (start == std::string_view::npos) return {};
    // The search for `close` starts after `open`, so for "<head>X</head>" the result is "X".
    const auto end = text.find(close, start + open.size());
    if (end == std::string_view::npos) return {};
    return text.substr(start + open.size(), end - start - open.size());
}

std::vector<std::string> anchorsOf(const std::string& html) {
    static const std::regex anchor(R"re(<a\s+name="([^"]+)")re");
    std::vector<std::string> anchors;
    for (auto found = std::sregex_iterator(html.begin(), html.end(), anchor); found != std::sregex_iterator(); ++found)
        anchors.push_back((*found)[1]);
    return anchors;
}

}  // namespace

std::string HelpLink(const HelpPlace& place) { return "help:" + place.Page + "#" + place.Anchor; }

HelpPages::HelpPages(std::string_view document) : head_(between(document, "<head>", "</head>")) {
    // Each search resumes just past the previous "<section" marker, and a page is taken from a
    // marker to the next "</section>" after it.
    for (auto start = document.find(kPageStart); start != std::string_view::npos;
         start = document.find(kPageStart, start + kPageStart.size())) {
        const auto end = document.find(kPageEnd, start);
        // A section without its closing tag ends the scan, so no later page is read.
        if (end == std::string_view::npos) break;
        // The page keeps its own section tags.
        Page page{std::string(document.substr(start, end + kPageEnd.size() - start)), {}};
        page.anchors = anchorsOf(page.html);
        if (!page.anchors.empty()) pages_.push_back(std::move(page));
    }
}

std::optional<HelpPages> HelpPages::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return HelpPages(text.str());
}

std::optional<HelpPlace> HelpPages::Find(std::string_view anchor) const {
    for (const Page& page : pages_)
        if (std::ranges::find(page.anchors, anchor) != page.anchors.end())
            return HelpPlace{page.anchors.front(), std::string(anchor)};
    return std::nullopt;
}

std::optional<std::string> HelpPages::PageDocument(std::string_view name) const {
    // front() always has an element here, because the constructor keeps only pages that have
    // anchors.
    const auto page = std::ranges::find_if(pages_, [name](const Page& p) { return p.anchors.front() == name; });
    if (page == pages_.end()) return std::nullopt;
    static const std::regex link(R"re(href="#([^"]+)")re");
    std::string html;
    auto copied = page->html.cbegin();
    for (auto found = std::sregex_iterator(page->html.begin(), page->html.end(), link); found != std::sregex_iterator();
         ++found) {
        html.append(copied, (*found)[0].first);
        const auto place = Find((*found)[1].str());
        // With "42" found on page "rules", href="#42" becomes href="help:rules#42"; a link to an
        // anchor the file lacks is copied as it stands.
        html += place ? "href=\"" + HelpLink(*place) + "\"" : found->str();
        copied = (*found)[0].second;
    }
    html.append(copied, page->html.cend());
    return "<html><head>" + head_ + "</head><body>" + html + "</body></html>";
}

}  // namespace ui_logic
