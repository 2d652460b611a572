#include "platform/translated_text.h"

#include <QCoreApplication>
#include <QString>

std::string TranslatedText(Translatable text, int n)
{
    const QString translated = QCoreApplication::translate(text.context, text.source, nullptr, n);
    // Qt answers a text it has no translation of with its source, %n filled:
    // English then picks its own word for the count.
    if (n >= 0 && translated == QString::fromUtf8(FillCount(text.source, n)))
        return EnglishCountText(text.source, n);
    return translated.toStdString();
}
