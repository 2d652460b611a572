// Which language the system asks for, and what installing one does.

#include "platform/data_paths.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/language_menu.h"
#include "platform/translated_text.h"
#include "shell/menu_table.h"
#include "platform/translations.h"
#include "support/widget_application.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// LanguageFromEnvironment is handed a lookup instead of reading the process environment, so each
// case sets exactly the variables it lists and nothing from the machine running the test leaks in.
TEST(Translations, TheSystemsLanguageFromItsVariables)
{
    using Variables = std::map<std::string, std::string>;
    // What names the case in a failure, Set holds the variables that exist, and Code is the
    // expected answer; for example "xx:pt_BR:fr" gives "fr" because neither "xx" nor "pt" is a
    // shipped language, while "C" in LC_ALL settles on English and never reaches LANG, unlike an
    // unknown "xx_YY" there, which falls through to LANG.
    const struct {
        const char* What;
        Variables Set;
        std::string_view Code;
    } cases[] = {
        {"nothing set", {}, "en"},
        {"all empty", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}}, "en"},
        {"a list: its first", {{"LANGUAGE", "de:fr"}, {"LANG", "es_ES.UTF-8"}}, "de"},
        {"a list: its first known", {{"LANGUAGE", "xx:pt_BR:fr"}, {"LANG", "de_DE"}}, "fr"},
        {"an empty entry in the list", {{"LANGUAGE", ":es"}}, "es"},
        {"LC_ALL with encoding", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "es_MX"}, {"LANG", "de_DE"}}, "es"},
        {"LANG alone", {{"LANG", "es_ES"}}, "es"},
        {"a modifier", {{"LANG", "de_DE@euro"}}, "de"},
        {"a language without a country", {{"LANG", "fr"}}, "fr"},
        {"English", {{"LANG", "en_GB.UTF-8"}}, "en"},
        {"the C locale", {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "en"},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, "en"},
        {"POSIX", {{"LANG", "POSIX"}}, "en"},
        {"unknown: the next variable's", {{"LC_ALL", "xx_YY"}, {"LANG", "de_DE"}}, "de"},
        {"unknown everywhere", {{"LANGUAGE", "xx"}, {"LANG", "xx_YY.UTF-8"}}, "en"},
        {"a code in capitals", {{"LANG", "DE_de"}}, "de"},
        {"not a locale at all", {{"LANG", "../../etc"}}, "en"},
    };
    for (const auto& c : cases) {
        // An unset variable reads as an empty string, so unset and empty must mean the same thing
        // to the code under test, as the first two cases expect.
        const auto lookup = [&](const char* name) {
            const auto found = c.Set.find(name);
            return found != c.Set.end() ? found->second : std::string();
        };
        EXPECT_EQ(LanguageFromEnvironment(lookup), c.Code) << c.What;
    }
}

// The language list starts with the source language, and FindLanguage hands back the list's own
// entry for each code.
TEST(Translations, EveryLanguageByItsOwnNameOnce)
{
    ASSERT_FALSE(Languages().empty());
    EXPECT_EQ(Languages().front().Code, kSourceLanguage);
    for (const Language& language : Languages()) {
        // Comparing addresses, not values, requires Languages() to return the same storage on
        // every call and FindLanguage to point into it.
        EXPECT_EQ(FindLanguage(language.Code), &language);
        EXPECT_FALSE(language.OwnName.empty());
    }
    EXPECT_EQ(FindLanguage(""), nullptr);
    EXPECT_EQ(FindLanguage("xx"), nullptr);
    // Lookup is exact: "de" is found but "DE" is not, while the environment test above expects
    // capitals in a variable to be lowered before lookup.
    EXPECT_EQ(FindLanguage("DE"), nullptr) << "codes are written as the files are named";
}

// A translated help page where there is one, else the English page.
TEST(Translations, TheHelpPageInTheLanguageOrEnglish)
{
    // The help tree has an English page for both books but a German page only for the game, and no
    // French folder at all.
    const QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("help/de"));
    for (const char* page : {"help/game.html", "help/spellbook.html", "help/de/game.html"}) {
        QFile file(data.filePath(QLatin1String(page)));
        // Opening write-only creates an empty file when the QFile goes out of scope; only
        // existence matters to HelpPagePath.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString help = data.path() + QStringLiteral("/help/");
    // The last case, "de/../de", would resolve to the German folder, yet it must get the English
    // page, so a code with path parts never picks a folder.
    const struct {
        HelpBook Book;
        const char* Language;
        QString Path;
    } cases[] = {
        {HelpBook::Game, "de", help + QStringLiteral("de/game.html")},
        {HelpBook::Spellbook, "de", help + QStringLiteral("spellbook.html")},  // not translated yet
        {HelpBook::Game, "fr", help + QStringLiteral("game.html")},            // no folder at all
        {HelpBook::Game, "en", help + QStringLiteral("game.html")},
        {HelpBook::Game, "", help + QStringLiteral("game.html")},
        {HelpBook::Game, "de/../de", help + QStringLiteral("game.html")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpPagePath(c.Book, QLatin1String(c.Language), data.path()), c.Path) << c.Language;
}

// Each test starts without a translation.
void RemoveTranslations()
{
    // Deleting a QTranslator also removes it from the application, so finding the application's
    // translator children and deleting them undoes every InstallTranslations.
    for (QTranslator* translator : WidgetApplication().findChildren<QTranslator*>())
        delete translator;
}

// Qt's own catalogue, not the game's, translates this string, so it tells whether Qt's translation
// was installed.
QString QtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(Translations, EnglishOrAMissingTranslationLeavesEveryTextEnglish)
{
    RemoveTranslations();
    const QTemporaryDir empty;
    // English is the source language and needs no file, so an empty folder still counts as
    // success.
    EXPECT_TRUE(InstallTranslations(WidgetApplication(), "en", empty.path()));
    EXPECT_FALSE(InstallTranslations(WidgetApplication(), "xx", empty.path()));
    // A known language whose file is missing fails, as does the unknown "xx" before it.
    EXPECT_FALSE(InstallTranslations(WidgetApplication(), "de", empty.path())) << "no zandrel_de.qm there";
    // Not Qt's buttons alone in German in an English game.
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
    // None of the failed installs may leave a translator behind, not even Qt's own.
    EXPECT_TRUE(WidgetApplication().findChildren<QTranslator*>().isEmpty());
}

// The letter after the one "&" of a label ("&&" is an ampersand shown), lower
// case; none when there is not exactly one.
std::optional<QChar> Mnemonic(const QString& label)
{
    // letter keeps the first single "&" found; a second one makes the label ambiguous and ends the
    // scan with none.
    std::optional<QChar> letter;
    // Stopping one short of the end ignores a trailing "&": "Save &As" gives 'a', "&&Open" gives
    // none, "&File &Edit" gives none.
    for (qsizetype at = 0; at + 1 < label.size(); ++at) {
        if (label[at] != QLatin1Char('&'))
            continue;
        if (label[at + 1] == QLatin1Char('&')) {
            // Steps over the second "&" of a pair, so "&&&x" yields 'x'.
            ++at;
            continue;
        }
        if (letter)
            return std::nullopt;
        // Lower case makes "&S" and "&s" count as the same letter in the clash checks.
        letter = label[at + 1].toLower();
    }
    return letter;
}

// Every language the game ships: its translation loads from the data folder,
// and in it every menu reaches each of its items (and the bar each menu) by
// a letter of its own.
TEST(Translations, EveryMenuByALetterOfItsOwnInEveryLanguage)
{
    // Each language starts from no translation, so nothing from the previous language can fill a
    // gap in this one.
    for (const Language& language : Languages()) {
        RemoveTranslations();
        // This form takes no folder and loads from the default one, which the failure message
        // names.
        ASSERT_TRUE(InstallTranslations(WidgetApplication(), language.Code))
            << language.Code << " in " << TranslationsDirectory().toStdString();
        // Qt's own, for the standard dialogs' buttons.
        if (language.Code != kSourceLanguage) {
            // The source language needs no Qt translation; every other one must bring Qt's along.
            EXPECT_NE(QtCancel(), QStringLiteral("Cancel")) << language.Code;
        }
        const auto label = [](Translatable text) { return QString::fromStdString(TranslatedText(text)); };
        // A label without one letter is reported, but a null QChar is returned so the remaining
        // labels are still checked.
        const auto letterOf = [&](Translatable text) {
            const std::optional<QChar> letter = Mnemonic(label(text));
            EXPECT_TRUE(letter) << language.Code << ": " << label(text).toStdString() << " has no one letter";
            return letter.value_or(QChar());
        };
        // A std::function is needed because the lambda calls itself for submenus.
        const std::function<void(std::span<const TMenuItem>, const QString&)> check =
            [&](std::span<const TMenuItem> items, const QString& where) {
                // Letters are collected per menu level, so the same letter may recur in a parent
                // menu and its submenu.
                QString letters;
                for (const TMenuItem& item : items) {
                    // Separators have no label and take no letter.
                    if (item.Command == TMenuCommand::Separator)
                        continue;
                    const QChar letter = letterOf(item.Label);
                    EXPECT_FALSE(letters.contains(letter)) << language.Code << ": " << label(item.Label).toStdString()
                                                           << " shares its letter in " << where.toStdString();
                    letters.append(letter);
                    // An item without a submenu passes an empty span and the recursion stops
                    // there.
                    check(item.Submenu, label(item.Label));
                }
            };
        // The menu bar's titles form their own level, checked against each other only.
        QString titles;
        for (const TMenu& menu : MenuBar()) {
            const QChar letter = letterOf(menu.Title);
            EXPECT_FALSE(titles.contains(letter)) << language.Code << ": " << label(menu.Title).toStdString();
            titles.append(letter);
            check(menu.Items, label(menu.Title));
        }
    }
    // Later tests expect to start in English.
    RemoveTranslations();
}

// The dialogs laid out by hand keep every text whole in every language:
// each label inside its dialog and clear of the others, each button's and
// choice's words inside it.
TEST(Translations, TheDialogsTextsFitInEveryLanguage)
{
    for (const Language& language : Languages()) {
        RemoveTranslations();
        ASSERT_TRUE(InstallTranslations(WidgetApplication(), language.Code));
        // With no parent, each dialog is a top-level window whose geometry comes only from its own
        // hand-made layout.
        NewGameDialog newGame(nullptr);
        HighscoreDialog highscore(nullptr);
        InfoDialog info(nullptr);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&newGame, &highscore, &info}) {
            // Polishing applies the style and font that the geometry and font metrics below depend
            // on.
            dialog->ensurePolished();
            const std::string where = std::string(language.Code) + ": " + dialog->windowTitle().toStdString();
            const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
            // Starting j after i compares each pair of labels once.
            for (qsizetype i = 0; i < labels.size(); ++i) {
                // A label's geometry is in its parent's coordinates, compared here with the
                // dialog's rect, which starts at 0,0.
                EXPECT_TRUE(dialog->rect().contains(labels[i]->geometry()))
                    << where << ": " << labels[i]->text().toStdString() << " leaves the dialog";
                for (qsizetype j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(labels[i]->geometry().intersects(labels[j]->geometry()))
                        << where << ": " << labels[i]->text().toStdString() << " over "
                        << labels[j]->text().toStdString();
            }
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                QString words = button->text();
                // Mnemonic markers are not drawn, so they take no width.
                words.remove(QLatin1Char('&'));
                // A push button's frame and a radio button's circle take some
                // of its width.
                const int room = button->width() - (qobject_cast<const QRadioButton*>(button) ? 24 : 8);
                EXPECT_LE(button->fontMetrics().horizontalAdvance(words), room)
                    << where << ": " << words.toStdString() << " is wider than its button";
            }
        }
    }
    RemoveTranslations();
}

// Options > Language: the system's language first, then each language by
// its own name with a letter of its own, the choice checked; choosing
// hands over the code.
TEST(LanguageMenu, ListsTheLanguagesAndHandsOverTheChoice)
{
    // Called only so the application exists before the menu widget is made.
    WidgetApplication();
    // Runs once with no choice, meaning the system's language, and once with French chosen.
    for (const std::optional<std::string>& chosen : {std::optional<std::string>(), std::optional<std::string>("fr")}) {
        QMenu menu;
        std::vector<std::optional<std::string>> chosenNow;
        FillLanguageMenu(menu, chosen, [&](const std::optional<std::string>& code) { chosenNow.push_back(code); });
        // Filling the same menu a second time must replace its entries, not add to them; the list
        // of names below would otherwise hold each language twice.
        FillLanguageMenu(menu, chosen, [&](const std::optional<std::string>& code) { chosenNow.push_back(code); });

        QStringList names;
        QString letters;
        QList<QAction*> languages;
        for (QAction* action : menu.actions()) {
            // Only the language entries are checkable; the disabled note and any separator are
            // skipped.
            if (!action->isCheckable())
                continue;
            languages.append(action);
            QString text = action->text();
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(mark, 0) << text.toStdString();
            EXPECT_FALSE(letters.contains(text[mark + 1].toLower())) << text.toStdString() << " shares its letter";
            letters.append(text[mark + 1].toLower());
            names.append(text.remove(QLatin1Char('&')));
        }
        EXPECT_EQ(names, (QStringList{QStringLiteral("System language"), QStringLiteral("English"),
                                      QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Español")}))
            << "filled twice, listed once";
        for (qsizetype i = 0; i < languages.size(); ++i)
            EXPECT_EQ(languages[i]->isChecked(), i == (chosen ? 3 : 0)) << names[i].toStdString();
        EXPECT_TRUE(std::ranges::any_of(menu.actions(), [](QAction* a) { return !a->isEnabled(); }))
            << "no word of when a change takes effect";

        // Deutsch at index 2 must hand over "de", and the system entry must hand over no code at
        // all.
        languages[2]->trigger();
        languages[0]->trigger();
        EXPECT_EQ(chosenNow, (std::vector<std::optional<std::string>>{"de", std::nullopt}));
        // The check mark moves with each choice, so the last one triggered is the only one
        // checked.
        EXPECT_TRUE(languages[0]->isChecked());
        EXPECT_FALSE(languages[2]->isChecked());
    }
}

}  // namespace
