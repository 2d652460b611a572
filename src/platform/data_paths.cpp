/*
 * Builds the game's file paths with Qt: data and plugin folders from the program's own folder and
 * the build-time install prefix, sound and help files under the data folder, and the per-user
 * settings file and careers folder.
 */
#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DataDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zandrel"));
}

QStringList PluginDirectories()
{
    const QString installed = QStringLiteral(ZANDREL_PLUGIN_DIR);
    const QString beside = QCoreApplication::applicationDirPath();
    // When the program runs from the install folder itself, that folder is listed once rather than
    // searched twice.
    if (QDir::cleanPath(installed) == QDir::cleanPath(beside))
        return {beside};
    return {installed, beside};
}

QString SoundFilePath(const QString& fileName, const QString& dataDirectory)
{
    // The game names its sounds without a folder; anything else is not one
    // of its sounds.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String("..") ||
        fileName == QLatin1String("."))
        return {};
    return dataDirectory + QStringLiteral("/sounds/") + fileName;
}

QString HelpPagePath(HelpBook book, const QString& language, const QString& dataDirectory)
{
    const QLatin1String page(book == HelpBook::Game ? "game.html" : "spellbook.html");
    const QString help = dataDirectory + QStringLiteral("/help/");
    // English is the folder's own; a translation has a folder of its own.
    if (!language.isEmpty() && !language.contains(QLatin1Char('/'))) {
        const QString translated = help + language + QLatin1Char('/') + page;
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return help + page;
}

QString SettingsFilePathForUser()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/zandrel.ini");
}

QString CareersFolder()
{
    // GenericDataLocation is the user's shared data folder, not one named after the application.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zandrel/careers");
}
