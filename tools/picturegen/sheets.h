#pragma once
// Pictures for people to look at: every picture on one contact sheet, and
// each spell's frames played on the duel screen one moment after another.

#include <QString>

class Studio;

bool WriteContactSheet(const Studio& studio, const QString& path);
// One picture per spell and side in folder: the hit mage's half of the duel
// screen at each moment one of the spell's frames is drawn.
bool WriteDuelSheets(const Studio& studio, const QString& folder);
// Checks where the pictures meet the screens' fills; problems become warnings.
void CheckSeams(Studio& studio);
