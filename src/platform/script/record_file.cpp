#include "platform/script/record_file.h"

#include "season/career_record.h"
#include "shell/duel_record.h"

std::string RecordFileText(const MainForm& form)
{
    // Each record's part in turn, a blank line between them.
    return DuelRecordText(form.DuelRecord()) + "\n" + CareerRecordText(form.CareerHistory());
}
