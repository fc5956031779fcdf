#pragma once
// The help viewer: the pages of the help file "Pellmara.hlp", one at a time, with its contents and
// the way back and forward through the pages read. It stays open beside the game; opened from a
// modal window, it is modal itself, so that it can be read there.

#include <QTextBrowser>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/help_file.h"
#include "ui/logic/help_pages.h"

class QToolButton;

namespace ui {

// Shows the pages of a help file: a link "help:<page>#<anchor>" loads that page.
class HelpBrowser final : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}
    void setPages(const ui_logic::HelpPages* pages) { pages_ = pages; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ui_logic::HelpPages* pages_ = nullptr;
};

class HelpViewer final : public QWidget, public ports::HelpFile {
    Q_OBJECT

public:
    HelpViewer();

    void showContents() override;
    void showTopic(int topic) override;

    HelpBrowser* browser() const { return browser_; }

private:
    // The page of the anchor, scrolled to it; the contents when the file has no such anchor. A
    // file that cannot be read is reported instead.
    void showAnchor(std::string_view anchor);
    bool loadFile();
    void present();

    HelpBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    std::optional<ui_logic::HelpPages> pages_;
    std::string loadedFile_;
};

}  // namespace ui
