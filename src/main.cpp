// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry: the window, or the script mode with --script.

#include "platform/data_paths.h"
#include "platform/qt/command_line.h"
#include "platform/qt/deferred_icon_style.h"
#include "platform/qt/first_paint_probe.h"
#include "platform/qt/main_window.h"
#include "platform/qt/release_info.h"
#include "platform/qt/window_settings.h"
#include "platform/script/script_mode.h"
#include "platform/text_files.h"
#include "platform/translations.h"

#include <QApplication>
#include <QGuiApplication>

#include <csignal>
#include <ctime>
#include <iostream>

int main(int argc, char** argv)
{
    std::string message;
    const auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), message);
    if (!line) {
        std::cerr << "zandrel: " << message << '\n' << kUsage;
        return 2;
    }
    if (line->Action == CommandAction::Help || line->Action == CommandAction::Version) {
        std::cout << (line->Action == CommandAction::Help ? HelpText() : VersionText());
        return 0;
    }
    // A file size limit (ulimit -f) would otherwise end the game at the
    // first save that passes it, with everything since the last save: the
    // write fails instead, and the player is told as for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Without a seed the clock gives one, so every career differs.
    const std::uint32_t seed = line->Seed ? *line->Seed : static_cast<std::uint32_t>(std::time(nullptr));

    if (line->ScriptPath) {
        // No window and no display needed: the screen is painted offscreen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        // English unless the command line asks for a language, whatever the
        // system's: a script's log is the same on every machine.
        if (line->Language && !InstallTranslations(app, *line->Language)) {
            std::cerr << "zandrel: no translation to " << *line->Language << " in "
                      << TranslationsDirectory().toStdString() << '\n';
            return 1;
        }
        return RunScriptMode(*line->ScriptPath, seed, std::cout, std::cerr, line->RecordPath, line->AutosaveFolder);
    }

    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("zandrel"));
    QApplication::setApplicationVersion(QString::fromLatin1(kGameVersion));
    // Lets a Wayland desktop match the window to the installed desktop entry
    // (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kGameAppId));
    // The language chosen in Options > Language, else the system's, before
    // the window makes its texts. Without its translation the game speaks
    // English rather than a mix.
    const TextFileRead settings = ReadTextFileAt(SettingsFilePathForUser().toStdString());
    std::string language =
        StartLanguage(settings.Outcome == ReadOutcome::Read ? TSettingsFile(settings.Text) : TSettingsFile());
    if (!InstallTranslations(app, language)) {
        std::cerr << "zandrel: no translation to " << language << " in " << TranslationsDirectory().toStdString()
                  << "; the game speaks English\n";
        language = kSourceLanguage;
    }
    MainWindow window(seed, QString::fromStdString(language));
    if (qEnvironmentVariableIsSet(kFirstPaintExitVariable))
        QuitAtFirstPaintedScreen(window);
    window.show();
    return app.exec();
}
