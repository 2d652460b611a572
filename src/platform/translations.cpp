#include "platform/translations.h"

#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <cctype>

namespace {

constexpr Language kLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
};

// The language part of a locale name: "fr" of "fr_FR.UTF-8@euro".
std::string_view LanguagePart(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@")); }

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The game's language of one locale name; nothing for a language it does
// not speak (or an empty name).
const Language* LanguageOfLocale(std::string_view locale)
{
    const std::string_view language = LanguagePart(locale);
    // The C locale (also "C.UTF-8") is the programs' own language.
    if (language == "C" || language == "POSIX")
        return FindLanguage(kSourceLanguage);
    const auto found =
        std::ranges::find_if(kLanguages, [&](const Language& l) { return SameLetters(l.Code, language); });
    return found != std::end(kLanguages) ? &*found : nullptr;
}

bool LoadInto(QCoreApplication& app, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    // Qt refuses a translation without a single translated text.
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

const Language* FindLanguage(std::string_view code)
{
    const auto found = std::ranges::find(kLanguages, code, &Language::Code);
    return found != std::end(kLanguages) ? &*found : nullptr;
}

std::string SystemEnvironment(const char* name) { return qEnvironmentVariable(name).toStdString(); }

std::string_view LanguageFromEnvironment(const EnvironmentLookup& lookup)
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = lookup(variable);
        // LANGUAGE lists locales by preference, separated by colons; the
        // others name one.
        std::string_view rest = value;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const Language* language = LanguageOfLocale(rest.substr(0, colon)))
                return language->Code;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return kSourceLanguage;
}

QString TranslationsDirectory() { return DataDirectory() + QStringLiteral("/translations"); }

bool InstallTranslations(QCoreApplication& app, std::string_view code, const QString& folder)
{
    if (code == kSourceLanguage || !FindLanguage(code))
        return code == kSourceLanguage;
    const QString suffix = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    // Without the game's own, Qt's buttons alone would make a mixed window.
    if (!LoadInto(app, QStringLiteral("zandrel_") + suffix, folder))
        return false;
    LoadInto(app, QStringLiteral("qtbase_") + suffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}
