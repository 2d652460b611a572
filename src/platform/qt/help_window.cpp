#include "platform/qt/help_window.h"

#include "platform/data_paths.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Zandrel Help"));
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
        setWindowTitle(title.isEmpty() ? QStringLiteral("Zandrel Help") : title);
    });
}

void HelpWindow::Open(HelpBook book)
{
    const QString path = HelpPagePath(book);
    if (QFileInfo(path).isFile()) {
        const QUrl page = QUrl::fromLocalFile(path);
        if (browser_->source() != page)
            browser_->setSource(page);
        // A page opened before starts again at its contents.
        browser_->verticalScrollBar()->setValue(0);
    } else {
        browser_->setHtml(QStringLiteral("<p>The help page %1 could not be found.</p>").arg(path.toHtmlEscaped()));
        setWindowTitle(QStringLiteral("Zandrel Help"));
    }
    show();
    raise();
    activateWindow();
}
