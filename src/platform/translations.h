#pragma once
// The languages the game speaks, which of them the system asks for, and
// installing one: the game's own translation and Qt's for its standard
// dialogs. English is the language of the sources and needs no translation.

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>

class QCoreApplication;

struct Language {
    std::string_view Code;     // as in the system's locale names and the translation files' names
    std::string_view OwnName;  // as its speakers name it, for the menu
};

inline constexpr std::string_view kSourceLanguage = "en";

// English first, then the translations.
std::span<const Language> Languages();
// The language of the code ("de"); nothing for a code the game does not speak.
const Language* FindLanguage(std::string_view code);

// The value of an environment variable, empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char* name)>;
std::string SystemEnvironment(const char* name);

// The language the system asks for: LANGUAGE (a list, "de:fr"), LC_ALL,
// LC_MESSAGES, LANG, in that order; the first locale the game speaks wins
// ("fr_FR.UTF-8" speaks fr), and C or POSIX is English. English when none
// of them names a language of the game.
std::string_view LanguageFromEnvironment(const EnvironmentLookup& lookup = SystemEnvironment);

// Where the game's translations lie: translations/ in its data folder.
QString TranslationsDirectory();

// Installs the translations of code into app: the game's
// (zandrel_<code>.qm in folder) and Qt's own (qtbase_<code>.qm, for the
// buttons of the standard dialogs). False when the game's translation could
// not be loaded, so that the game stays English; English installs nothing.
bool InstallTranslations(QCoreApplication& app, std::string_view code, const QString& folder = TranslationsDirectory());
