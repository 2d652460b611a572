/*
 * Keeps the recent savegames in one section of the settings file, as keys Recent1 to Recent5, and
 * builds the Open recent menu from them. RecentSavegames reads the settings file through the host
 * on every query and writes the whole file back on Use, so nothing is cached between calls. Shown
 * drops entries whose file is gone, and DialogFolder picks the dialogs' start folder from the
 * stored list.
 */
#include "platform/qt/recent_savegames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

constexpr std::string_view kSavegameSection = "Savegames";

// The widest an item of the menu grows (a long path is shortened in its middle).
constexpr int kRecentItemWidth = 480;

std::string RecentKey(int n) { return "Recent" + std::to_string(n); }

}  // namespace

QStringList ReadRecentSavegames(const TSettingsFile& file)
{
    QStringList paths;
    for (int n = 1; n <= kRecentSavegames; ++n) {
        const auto path = file.Value(kSavegameSection, RecentKey(n));
        // Missing and empty keys are skipped, so a list shorter than five reads back without gaps.
        if (path && !path->empty())
            paths.append(QString::fromStdString(*path));
    }
    return paths;
}

void WriteRecentSavegame(TSettingsFile& file, const QString& path)
{
    QStringList paths = ReadRecentSavegames(file);
    paths.removeAll(path);
    paths.prepend(path);
    // Every slot is written, and slots past the list's end get empty strings. With a, b and c
    // stored, using b gives b, a, c and blanks Recent4 and Recent5. A sixth path pushes the oldest
    // out.
    for (int n = 1; n <= kRecentSavegames; ++n)
        file.SetValue(kSavegameSection, RecentKey(n), n <= paths.size() ? paths[n - 1].toStdString() : "");
}

QString SavegameFolder(const QStringList& recent, const QString& careers)
{
    if (!recent.isEmpty()) {
        const QDir folder = QFileInfo(recent.first()).absoluteDir();
        if (folder.exists())
            return folder.path();
    }
    // The result of mkpath is not checked: careers is returned whether or not it could be made.
    QDir().mkpath(careers);
    return careers;
}

void RecentSavegames::Use(const std::string& path)
{
    TSettingsFile file = ReadSettingsFile(host_);
    // Storing the absolute path lets the same file, reached later by a relative path, match its
    // earlier entry in removeAll.
    WriteRecentSavegame(file, QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    WriteSettingsFile(host_, file);
}

QStringList RecentSavegames::Stored() const { return ReadRecentSavegames(ReadSettingsFile(host_)); }

QStringList RecentSavegames::Shown() const
{
    QStringList shown = Stored();
    shown.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
    return shown;
}

QString RecentSavegames::DialogFolder(const QString& careers) const { return SavegameFolder(Stored(), careers); }

void RecentSavegames::FillMenu(QMenu& menu, const std::function<void(const QString& path)>& open,
                               const std::optional<Continuation>& continuation) const
{
    menu.clear();
    if (continuation) {
        QString text = continuation->Text;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        menu.addAction(QStringLiteral("&0 ") + text, &menu, continuation->Continue);
        menu.addSeparator();
    }
    int n = 0;
    const QString home = QDir::homePath();
    for (const QString& path : Shown()) {
        ++n;
        QString text = QDir::toNativeSeparators(path);
        if (text.startsWith(home + QLatin1Char('/')))
            text = QLatin1Char('~') + text.mid(home.size());
        // The path is shortened before the ampersands are doubled, so the added characters do not
        // count against the width.
        text = menu.fontMetrics().elidedText(text, Qt::ElideMiddle, kRecentItemWidth);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        menu.addAction(QStringLiteral("&%1 %2").arg(n).arg(text), &menu, [open, path] { open(path); });
    }
    // The disabled placeholder appears only when there is neither a continuation nor a savegame.
    if (n == 0 && !continuation)
        menu.addAction(QCoreApplication::translate("Window", "(none)"))->setEnabled(false);
}
