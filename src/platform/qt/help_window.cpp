/*
 * Shows the game's help pages in a top-level window of its own, filled by a single text browser.
 * Open finds the page file for the book in the window's language and loads it, or shows a notice
 * naming the missing path, then brings the window to the front. Whenever a page loads,
 * sourceChanged gives the window that page's document title.
 */
#include "platform/qt/help_window.h"

#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString HelpTitle() { return QCoreApplication::translate("Help", "Zandrel Help"); }

}  // namespace

HelpWindow::HelpWindow(QWidget* parent, const QString& language) : QWidget(parent, Qt::Window), language_(language)
{
    setWindowTitle(HelpTitle());
    resize(640, 560);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Closed from the keyboard as a document window is.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        new QShortcut(keys, this, [this] { close(); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        // A page without a title keeps the game's help title.
        setWindowTitle(title.isEmpty() ? HelpTitle() : title);
    });
}

void HelpWindow::Open(HelpBook book)
{
    const QString path = HelpPagePath(book, language_);
    if (QFileInfo(path).isFile()) {
        const QUrl page = QUrl::fromLocalFile(path);
        if (browser_->source() != page)
            browser_->setSource(page);
        // A page opened before starts again at its contents.
        browser_->verticalScrollBar()->setValue(0);
    } else {
        // The path is escaped so that its characters show as text rather than as markup.
        browser_->setHtml(QStringLiteral("<p>%1</p>")
                              .arg(QCoreApplication::translate("Help", "The help page %1 could not be found.")
                                       .arg(path)
                                       .toHtmlEscaped()));
        // Drops the title a page loaded earlier gave the window.
        setWindowTitle(HelpTitle());
    }
    show();
    raise();
    activateWindow();
}
