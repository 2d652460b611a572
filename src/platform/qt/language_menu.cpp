/*
 * Rebuilds the menu at each call: the system entry, then one checkable item per language, then a
 * greyed note. One action group holds all the items, so only one stays checked. An item is checked
 * when its code equals chosen, and nullopt matches the system entry.
 */
#include "platform/qt/language_menu.h"

#include "platform/translations.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

void FillLanguageMenu(QMenu& menu, const std::optional<std::string>& chosen,
                      const std::function<void(const std::optional<std::string>& code)>& choose)
{
    // Clearing first lets the menu be filled again without its old items staying.
    menu.clear();
    auto* group = new QActionGroup(&menu);
    const auto add = [&](const QString& text, const std::optional<std::string>& code) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(code == chosen);
        group->addAction(action);
        // Each item holds its own copy of code, so it reports its own language.
        QObject::connect(action, &QAction::triggered, &menu, [choose, code] { choose(code); });
    };
    const QString system = QCoreApplication::translate("Options", "&System language");
    add(system, std::nullopt);
    menu.addSeparator();
    // By their own names, as a player who reads only one of them finds it;
    // each reached by the first of its letters that no item above has.
    QString used;
    // With "&System language" this marks 's' as used. A name like "Svenska" then becomes
    // "S&venska".
    if (const qsizetype mark = system.indexOf(QLatin1Char('&')); mark >= 0 && mark + 1 < system.size())
        used.append(system[mark + 1].toLower());
    for (const Language& language : Languages()) {
        QString name = QString::fromUtf8(language.OwnName.data(), static_cast<qsizetype>(language.OwnName.size()));
        for (qsizetype at = 0; at < name.size(); ++at)
            if (name[at].isLetter() && !used.contains(name[at].toLower())) {
                used.append(name[at].toLower());
                name.insert(at, QLatin1Char('&'));
                break;
            }
        add(name, std::string(language.Code));
    }
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("Options", "A change takes effect at the next start."))
        ->setEnabled(false);
}
