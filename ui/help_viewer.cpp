/*
 * Implements the help viewer window and the browser that feeds it pages. HelpBrowser serves every
 * HTML request under the "help" scheme from the HelpPages it was given and passes any other
 * request to QTextBrowser. showContents and showTopic both go through showAnchor, which makes sure
 * the help file named in the start-up state is read, looks the anchor up with the contents as
 * fallback, loads the resulting link into the browser and then presents the window. The back and
 * forward buttons follow the browser's history signals.
 */
#include "ui/help_viewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <string>

#include "control/startup.h"
#include "engine/messages.h"
#include "engine/ports/message_box.h"
#include "ui/dialog_frame.h"

namespace ui {
namespace {

// The window's starting size in pixels; the constructor also centres a rectangle of this size on
// the primary screen.
constexpr int kDesignedWidth = 680;
constexpr int kDesignedHeight = 600;

// A flat button with its text beside an icon from the parent's style; the parent owns it.
QToolButton* toolButton(const QString& text, QStyle::StandardPixmap icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// Only HTML requests with the help scheme are served from the pages, and only once setPages has
// given some; images, stylesheets and other schemes go to QTextBrowser. A page the pages do not
// know gives an empty QVariant.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::HtmlResource || name.scheme() != QLatin1String("help") || !pages_)
        return QTextBrowser::loadResource(type, name);
    const auto page = pages_->PageDocument(name.path().toStdString());
    return page ? QVariant(QString::fromStdString(*page)) : QVariant();
}

HelpViewer::HelpViewer()
    : QWidget(nullptr, Qt::Window | kFrameHints), browser_(new HelpBrowser(this)) {
    setObjectName("HelpViewer");
    setWindowTitle(QStringLiteral("%1 Help").arg(messages::kProgramTitle));

    auto* contents = toolButton("&Contents", QStyle::SP_DirHomeIcon, this);
    back_ = toolButton("&Back", QStyle::SP_ArrowBack, this);
    forward_ = toolButton("&Forward", QStyle::SP_ArrowForward, this);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(contents, &QToolButton::clicked, this, [this] { showAnchor(ui_logic::kContentsAnchor); });
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // Each button follows its signal, so the clearHistory in loadFile turns both off again after a
    // new file is read.
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    resize(kDesignedWidth, kDesignedHeight);
    // Example: an available area of 1920x1040 has its centre at (960, 520), which puts the
    // top-left corner at (620, 220). With no primary screen the window is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(kDesignedWidth / 2, kDesignedHeight / 2));
}

void HelpViewer::showContents() { showAnchor(ui_logic::kContentsAnchor); }

// Topics are looked up as anchors by their decimal text, so topic 12 looks for anchor "12".
void HelpViewer::showTopic(int topic) { showAnchor(std::to_string(topic)); }

void HelpViewer::showAnchor(std::string_view anchor) {
    if (!loadFile()) return;
    auto place = pages_->Find(anchor);
    // An unknown anchor falls back to the contents; if even that is missing, nothing is loaded and
    // the window is not presented.
    if (!place) place = pages_->Find(ui_logic::kContentsAnchor);
    if (!place) return;
    browser_->setSource(QUrl(QString::fromStdString(ui_logic::HelpLink(*place))));
    present();
}

// The file is read when first needed, and again when start-up named another.
bool HelpViewer::loadFile() {
    const std::string& file = control::startupState().HelpFile;
    // Reading again whenever the path changes keeps the pages in step with the start-up state.
    if (pages_ && loadedFile_ == file) return true;
    pages_ = ui_logic::HelpPages::Read(file);
    // The browser holds a pointer into pages_, so it is renewed at every read, and its history,
    // which belongs to the pages just replaced, is cleared.
    browser_->setPages(pages_ ? &*pages_ : nullptr);
    browser_->clearHistory();
    loadedFile_ = file;
    // A failed read still records the path, but pages_ stays empty, so the next request reads and
    // reports again.
    if (!pages_)
        ports::messageBox().show("The help file " + file + " cannot be read.", messages::kProgramTitle,
                                 ports::Buttons::Ok, ports::Icon::Warning);
    return pages_.has_value();
}

// A modal window blocks every window but its own: over one, the viewer is modal too.
void HelpViewer::present() {
    const QWidget* modal = QApplication::activeModalWidget();
    // The viewer itself being the active modal widget does not count, so it never makes itself
    // modal.
    const Qt::WindowModality modality = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    // Qt takes a change of modality only when the window is shown again, so a visible window is
    // hidden first.
    if (windowModality() != modality) {
        hide();
        setWindowModality(modality);
    }
    show();
    // Showing alone may leave an open viewer behind other windows; raise and activateWindow bring
    // it to the front.
    raise();
    activateWindow();
}

}  // namespace ui
