// The script mode in the player's language: a short career played with
// --language speaks the translation in its log and its record, and none of
// the English of the texts translated. The words are read from the
// translation sources, so that the test follows the translators' choices.

#include "support/read_file.h"
#include "support/script_runner.h"

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace {

// A text of the game by its context and English source.
using TextKey = std::pair<std::string, std::string>;

// The finished translations of a .ts file (numerus forms left out).
std::map<TextKey, std::string> ReadTranslations(const std::string& path)
{
    std::map<TextKey, std::string> translations;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    std::string context, source, translation;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText().toStdString();
        } else if (name == QLatin1String("translation")) {
            unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            translation = xml.readElementText(QXmlStreamReader::SkipChildElements).toStdString();
            if (!unfinished && !translation.empty())
                translations[{context, source}] = translation;
        }
    }
    return translations;
}

// Seed 8: the player loses the first match of the "Darkland Spring
// Festival", buys two potions before it, and leaves the tournament after it.
std::string ShortCareer()
{
    std::string script = "newgame standard Tester\n"
                         "click 300 520\n"  // the town
                         "click 90 90\n"    // the shop
                         "click 700 460\nclick 700 430\n"
                         "click 700 500\n"  // back to the town
                         "click 300 520\nclick 450 500\nclick 580 535\n"  // the tournament, the duel
                         "click 200 540\nwait 2300\n";
    for (int exchange = 0; exchange < 12; ++exchange)
        script += "click 50 435\nwait 2300\nclick 200 435\nwait 2300\n";
    return script + "click 705 410\n"  // back to the tournament
                    "click 700 500\n"  // the town
                    "answer yes\nclick 700 490\nwait 1000\n";  // the next tournament
}

// Texts the short career shows: in the log (message boxes, questions) or in
// the record (the duel record, the career record's tables).
const TextKey kShownTexts[] = {
    {"Shop", "Potion taken"},
    {"Messages", "Do you want to leave this tournament ?"},
    {"Tournaments", "Darkland Spring Festival"},
    {"Tournament", "1st Round"},
    {"DuelRecord", "No match of yours yet."},
};

TEST(ScriptLanguage, ACareerInEachLanguageShowsTheTranslationAndNotTheEnglish)
{
    for (const std::string code : {"de", "fr", "es"}) {
        const auto translations = ReadTranslations(std::string(ZANDREL_SOURCE_DIR) + "/translations/zandrel_" + code + ".ts");
        TempDir config, work;
        const std::string record = work / "record.txt";
        const ScriptRun run = RunScript(ShortCareer(), 8, config, work, 0, {"--language", code, "--record", record});
        ASSERT_EQ(run.ExitCode, 0) << code << ": " << run.Errors;
        const std::string shown = run.Log + Read(record);
        for (const TextKey& text : kShownTexts) {
            const auto found = translations.find(text);
            if (found == translations.end()) {
                ADD_FAILURE() << code << ": no translation of [" << text.first << "] " << text.second;
                continue;
            }
            EXPECT_NE(shown.find(found->second), std::string::npos)
                << code << ": " << found->second << " (" << text.second << ") not shown";
            // A translation may keep the English words (a name): then only
            // that it is shown is asked.
            if (found->second.find(text.second) == std::string::npos) {
                EXPECT_EQ(shown.find(text.second), std::string::npos) << code << ": English " << text.second << " shown";
            }
        }
    }
}

TEST(ScriptLanguage, WithoutALanguageTheScriptSpeaksEnglishWhateverTheSystemSays)
{
    TempDir config, work;
    const std::string before = std::getenv("LANGUAGE") ? std::getenv("LANGUAGE") : "";
    setenv("LANGUAGE", "de", 1);
    const ScriptRun run = RunScript("newgame standard Tester\nclick 300 520\nclick 90 90\nclick 700 460\n", 8, config, work);
    setenv("LANGUAGE", before.c_str(), 1);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_NE(run.Log.find("message\texclamation\t\tPotion taken"), std::string::npos) << run.Log;
}

TEST(ScriptLanguage, AnUnknownLanguageIsRefused)
{
    const ScriptRun run = RunZandrel({"--script", "-", "--language", "xx"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Errors.find("unknown language \"xx\""), std::string::npos) << run.Errors;
}

}  // namespace
