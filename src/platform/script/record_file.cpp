#include "platform/script/record_file.h"

#include "platform/translated_text.h"
#include "season/career_record.h"
#include "shell/duel_record.h"

std::string RecordFileText(const MainForm& form)
{
    // Each record's part in turn, a blank line between them.
    const TranslatedTexts texts;
    return DuelRecordText(form.DuelRecord(), texts) + "\n" + CareerRecordText(form.CareerHistory(), texts);
}
