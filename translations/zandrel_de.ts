<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Blue Hill Championship</source>
        <translation>Blauberger Meisterschaft</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
</context>
<context>
    <name>CareerRecord</name>
    <message>
        <source>The file is kept as &quot;%1&quot;, and a new record is saved with the savegame.</source>
        <translation>Die Datei bleibt als »%1« erhalten, und mit dem Spielstand wird eine neue Chronik gespeichert.</translation>
    </message>
    <message>
        <source>The file cannot be moved aside: it is left as it is, and the savegame is saved without its record.</source>
        <translation>Die Datei lässt sich nicht beiseitelegen: Sie bleibt, wie sie ist, und der Spielstand wird ohne seine Chronik gespeichert.</translation>
    </message>
    <message>
        <source>No career record was found beside this savegame: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>Neben diesem Spielstand liegt keine Karrierechronik: Die Chronik beginnt mit den letzten 30 Ergebnissen des Spielstands.</translation>
    </message>
    <message>
        <source>The career record beside this savegame cannot be read: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>Die Karrierechronik neben diesem Spielstand lässt sich nicht lesen: Die Chronik beginnt mit den letzten 30 Ergebnissen des Spielstands.</translation>
    </message>
    <message>
        <source>The career record beside this savegame belongs to another career or save: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>Die Karrierechronik neben diesem Spielstand gehört zu einer anderen Karriere oder einem anderen Speicherstand: Die Chronik beginnt mit den letzten 30 Ergebnissen des Spielstands.</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgesagt</translation>
    </message>
    <message>
        <source>Not qualified</source>
        <translation>Nicht qualifiziert</translation>
    </message>
    <message>
        <source>Not played</source>
        <translation>Nicht gespielt</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message numerus="yes">
        <source>%n tournament point(s)</source>
        <translation>
            <numerusform>%n Turnierpunkt</numerusform>
            <numerusform>%n Turnierpunkten</numerusform>
        </translation>
    </message>
    <message>
        <source>Season %1 is over: ranked %2 with %3, $%4 in prize money</source>
        <translation>Saison %1 ist vorbei: Platz %2 mit %3, %4 $ Preisgeld</translation>
    </message>
    <message>
        <source>Season %1 so far: ranked %2 with %3, $%4 in prize money</source>
        <translation>Saison %1 bisher: Platz %2 mit %3, %4 $ Preisgeld</translation>
    </message>
    <message>
        <source>Season %1 is over: %2, $%3 in prize money</source>
        <translation>Saison %1 ist vorbei: %2, %3 $ Preisgeld</translation>
    </message>
    <message>
        <source>Season %1 so far: %2, $%3 in prize money</source>
        <translation>Saison %1 bisher: %2, %3 $ Preisgeld</translation>
    </message>
    <message>
        <source>; %1, %2 won and %3 lost, %4 given and %5 taken</source>
        <translation>; %1, %2 gewonnen und %3 verloren, %4 ausgeteilt und %5 eingesteckt</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%n Titel</numerusform>
            <numerusform>%n Titel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n Duell</numerusform>
            <numerusform>%n Duelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n knock-out(s)</source>
        <translation>
            <numerusform>%n K.-o.-Sieg</numerusform>
            <numerusform>%n K.-o.-Siege</numerusform>
        </translation>
    </message>
    <message>
        <source>(the record holds %1 of it)</source>
        <translation>(die Chronik enthält %1 davon)</translation>
    </message>
    <message numerus="yes">
        <source>%n tournament(s)</source>
        <translation>
            <numerusform>%n Turnier</numerusform>
            <numerusform>%n Turniere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CareerRecordWindow</name>
    <message>
        <source>Tournament of the record (dashed: a new season)</source>
        <translation>Turnier der Chronik (gestrichelt: neue Saison)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Preisgeld</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>KO given</source>
        <translation>K.-o.-Siege</translation>
    </message>
    <message>
        <source>KO taken</source>
        <translation>K.-o.-Niederlagen</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Karrierechronik</translation>
    </message>
    <message>
        <source>Ranking after each tournament (1st at the top)</source>
        <translation>Platz nach jedem Turnier (Platz 1 oben)</translation>
    </message>
    <message>
        <source>Tournament points</source>
        <translation>Turnierpunkte</translation>
    </message>
    <message>
        <source>Money ($)</source>
        <translation>Geld ($)</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Titles won</source>
        <translation>Gewonnene Titel</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Karriere</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Wie viele</translation>
    </message>
    <message>
        <source>Prize money by season</source>
        <translation>Preisgeld je Saison</translation>
    </message>
    <message>
        <source>Prize money ($)</source>
        <translation>Preisgeld ($)</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnene Duelle</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Verlorene Duelle</translation>
    </message>
    <message>
        <source>Knock-outs given</source>
        <translation>K.-o.-Siege</translation>
    </message>
    <message>
        <source>Knock-outs taken</source>
        <translation>K.-o.-Niederlagen</translation>
    </message>
    <message>
        <source>Best ranking</source>
        <translation>Bester Platz</translation>
    </message>
    <message>
        <source>%1, after %2, season %3</source>
        <translation>Platz %1 nach »%2«, Saison %3</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Saison %1</translation>
    </message>
    <message>
        <source>Season %1 (so far)</source>
        <translation>Saison %1 (bisher)</translation>
    </message>
</context>
<context>
    <name>DayOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Bitte gib deinen &amp;Namen ein:</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Years</source>
        <extracomment>The heading of a column of two-digit numbers: a short word.</extracomment>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The Zandrel Championships</source>
        <translation>Die Zandrel-Meisterschaften</translation>
    </message>
    <message>
        <source>V1.01 Win95 Edition</source>
        <translation>V1.01 Win95-Edition</translation>
    </message>
    <message>
        <source>Linux edition, version %1</source>
        <translation>Linux-Ausgabe, Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <extracomment>The first of three lines of about 40 letters each.</extracomment>
        <translation>Freie Software unter der GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later (%1);</source>
        <translation>Version 3 oder später (%1);</translation>
    </message>
    <message>
        <source>it comes with NO WARRANTY.</source>
        <translation>OHNE JEDE GEWÄHRLEISTUNG.</translation>
    </message>
    <message>
        <source>Additional Graphic Design</source>
        <translation>Zusätzliches Grafikdesign</translation>
    </message>
    <message>
        <source>Pictures redrawn</source>
        <translation>Bilder neu gezeichnet</translation>
    </message>
    <message>
        <source>by the Zandrel team</source>
        <translation>vom Zandrel-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zandrel Savegame (*.sav)</source>
        <translation>Zandrel-Spielstand (*.sav)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Duel</name>
    <message>
        <source>%1, %2 MP</source>
        <translation>%1, %2 MP</translation>
    </message>
    <message>
        <source>Retreat</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Attacks</source>
        <translation>Angriffe</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>You knocked out your opponent!</source>
        <translation>Du hast deinen Gegner k. o. geschlagen!</translation>
    </message>
    <message>
        <source>You are knocked out!</source>
        <translation>Du bist k. o.!</translation>
    </message>
    <message>
        <source>Your opponent gives up!</source>
        <translation>Dein Gegner gibt auf!</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>MP</translation>
    </message>
</context>
<context>
    <name>DuelRecord</name>
    <message>
        <source>You defend with %2, it fails.</source>
        <translation>Du wehrst mit %2 ab, es misslingt.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it fails.</source>
        <translation>%1 wehrt mit %2 ab, es misslingt.</translation>
    </message>
    <message>
        <source>You defend with %2, it works.</source>
        <translation>Du wehrst mit %2 ab, es gelingt.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works.</source>
        <translation>%1 wehrt mit %2 ab, es gelingt.</translation>
    </message>
    <message>
        <source>You defend with %2, it works: blocked.</source>
        <translation>Du wehrst mit %2 ab, es gelingt: abgewehrt.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works: blocked.</source>
        <translation>%1 wehrt mit %2 ab, es gelingt: abgewehrt.</translation>
    </message>
    <message>
        <source>You defend with %2, it fails: %3 damage (%4 LP left), 1 point to %1.</source>
        <translation>Du wehrst mit %2 ab, es misslingt: %3 Schaden (noch %4 LP), 1 Punkt für %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it fails: %3 damage (%4 LP left), 1 point to you.</source>
        <translation>%1 wehrt mit %2 ab, es misslingt: %3 Schaden (noch %4 LP), 1 Punkt für dich.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to %1.</source>
        <translation>Du wehrst mit %2 ab, es gelingt, blockt aber nicht: %3 Schaden (noch %4 LP), 1 Punkt für %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to you.</source>
        <translation>%1 wehrt mit %2 ab, es gelingt, blockt aber nicht: %3 Schaden (noch %4 LP), 1 Punkt für dich.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked, but it takes the %3 damage away: 1 point to %1.</source>
        <translation>Du wehrst mit %2 ab, es gelingt, blockt nicht, nimmt aber die %3 Schaden weg: 1 Punkt für %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked, but it takes the %3 damage away: 1 point to you.</source>
        <translation>%1 wehrt mit %2 ab, es gelingt, blockt nicht, nimmt aber die %3 Schaden weg: 1 Punkt für dich.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked.</source>
        <translation>Du wehrst mit %2 ab, es gelingt, blockt aber nicht.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked.</source>
        <translation>%1 wehrt mit %2 ab, es gelingt, blockt aber nicht.</translation>
    </message>
    <message>
        <source>You gain %2 LP.</source>
        <translation>Du gewinnst %2 LP.</translation>
    </message>
    <message>
        <source>%1 gains %2 LP.</source>
        <translation>%1 gewinnt %2 LP.</translation>
    </message>
    <message>
        <source>You gain %2 MP.</source>
        <translation>Du gewinnst %2 MP.</translation>
    </message>
    <message>
        <source>%1 gains %2 MP.</source>
        <translation>%1 gewinnt %2 MP.</translation>
    </message>
    <message>
        <source>You steal %2 $ from %1.</source>
        <translation>Du stiehlst %1 %2 $.</translation>
    </message>
    <message>
        <source>%1 steals %2 $ from you.</source>
        <translation>%1 stiehlt dir %2 $.</translation>
    </message>
    <message>
        <source>The next defence is doped.</source>
        <translation>Die nächste Abwehr ist gedopt.</translation>
    </message>
    <message>
        <source>The next attack is doped.</source>
        <translation>Der nächste Angriff ist gedopt.</translation>
    </message>
    <message>
        <source>Both attack counts move on by one.</source>
        <translation>Beide Angriffszähler rücken um eins vor.</translation>
    </message>
    <message>
        <source>It changes nothing.</source>
        <translation>Es ändert nichts.</translation>
    </message>
    <message>
        <source>You win on points, %2.</source>
        <translation>Du gewinnst nach Punkten, %2.</translation>
    </message>
    <message>
        <source>%1 wins on points, %2.</source>
        <translation>%1 gewinnt nach Punkten, %2.</translation>
    </message>
    <message>
        <source>You knock %1 out and win, %2.</source>
        <translation>Du schlägst %1 k. o. und gewinnst, %2.</translation>
    </message>
    <message>
        <source>%1 knocks you out and wins, %2.</source>
        <translation>%1 schlägt dich k. o. und gewinnt, %2.</translation>
    </message>
    <message>
        <source>%1 gives up: you win, %2.</source>
        <translation>%1 gibt auf: Du gewinnst, %2.</translation>
    </message>
    <message>
        <source>You give up: %1 wins, %2.</source>
        <translation>Du gibst auf: %1 gewinnt, %2.</translation>
    </message>
    <message>
        <source>%1 retreats: you win, %2.</source>
        <translation>%1 zieht sich zurück: Du gewinnst, %2.</translation>
    </message>
    <message>
        <source>You retreat: %1 wins, %2.</source>
        <translation>Du ziehst dich zurück: %1 gewinnt, %2.</translation>
    </message>
    <message>
        <source>%1 (%2 MP, doped)</source>
        <translation>%1 (%2 MP, gedopt)</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <translation>%1 (%2 MP)</translation>
    </message>
    <message>
        <source>Attack %1 of %2</source>
        <translation>Angriff %1 von %2</translation>
    </message>
    <message>
        <source>Attack %1 (the points are level)</source>
        <translation>Angriff %1 (Punktgleichstand)</translation>
    </message>
    <message>
        <source>%1: you cast %2, it works.</source>
        <translation>%1: Du zauberst %2, es gelingt.</translation>
    </message>
    <message>
        <source>%1: you cast %2, it fails.</source>
        <translation>%1: Du zauberst %2, es misslingt.</translation>
    </message>
    <message>
        <source>%1: %3 casts %2, it works.</source>
        <translation>%1: %3 zaubert %2, es gelingt.</translation>
    </message>
    <message>
        <source>%1: %3 casts %2, it fails.</source>
        <translation>%1: %3 zaubert %2, es misslingt.</translation>
    </message>
    <message>
        <source>You take all %1&apos;s money, %2 $.</source>
        <translation>Du nimmst %1 das ganze Geld ab, %2 $.</translation>
    </message>
    <message>
        <source>%1 takes all your money, %2 $.</source>
        <translation>%1 nimmt dir dein ganzes Geld ab, %2 $.</translation>
    </message>
    <message numerus="yes">
        <source>You win the tournament: %n tournament points.</source>
        <translation>
            <numerusform>Du gewinnst das Turnier: %n Turnierpunkt.</numerusform>
            <numerusform>Du gewinnst das Turnier: %n Turnierpunkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>You go on to the next round.</source>
        <translation>Du kommst in die nächste Runde.</translation>
    </message>
    <message numerus="yes">
        <source>You leave the tournament with %n tournament points.</source>
        <translation>
            <numerusform>Du verlässt das Turnier mit %n Turnierpunkt.</numerusform>
            <numerusform>Du verlässt das Turnier mit %n Turnierpunkten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You gained %n experience in this match.</source>
        <translation>
            <numerusform>Du hast in diesem Duell %n Erfahrungspunkt gesammelt.</numerusform>
            <numerusform>Du hast in diesem Duell %n Erfahrungspunkte gesammelt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Levels %8 to %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6).</source>
        <translation>Stufen %8 bis %7 erreicht: Talent %1 auf %2, LP-Maximum %3 (+%4), MP-Maximum %5 (+%6).</translation>
    </message>
    <message>
        <source>Level %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6).</source>
        <translation>Stufe %7 erreicht: Talent %1 auf %2, LP-Maximum %3 (+%4), MP-Maximum %5 (+%6).</translation>
    </message>
    <message>
        <source>%1, %2 year</source>
        <translation>%1, %2 Jahr</translation>
    </message>
    <message>
        <source>%1: you against %2</source>
        <translation>%1: du gegen %2</translation>
    </message>
    <message>
        <source>Duel record</source>
        <translation>Duellprotokoll</translation>
    </message>
    <message>
        <source>Duel record: %1</source>
        <translation>Duellprotokoll: %1</translation>
    </message>
    <message>
        <source>No match of yours yet.</source>
        <translation>Du hattest noch kein Duell.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zandrel Help</source>
        <translation>Zandrel-Hilfe</translation>
    </message>
    <message>
        <source>The help page %1 could not be found.</source>
        <translation>Die Hilfeseite %1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Umschalt+%1</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Strg+%1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>MageInfo</name>
    <message>
        <source>Fire:</source>
        <translation>Feuer:</translation>
    </message>
    <message>
        <source>Water:</source>
        <translation>Wasser:</translation>
    </message>
    <message>
        <source>Ground:</source>
        <translation>Erde:</translation>
    </message>
    <message>
        <source>Air:</source>
        <translation>Luft:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Spezial:</translation>
    </message>
    <message>
        <source>Elemental:</source>
        <translation>Elementar:</translation>
    </message>
    <message>
        <source>Level-based:</source>
        <translation>Stufen:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Show next opponent</source>
        <translation>Nächster Gegner</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>%1 $</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>Experience for next level:</source>
        <translation>Bis zur nächsten Stufe:</translation>
    </message>
    <message>
        <source>Known Attack Spells:</source>
        <translation>Bekannte Angriffszauber:</translation>
    </message>
    <message>
        <source>Known Defence Spells:</source>
        <translation>Bekannte Abwehrzauber:</translation>
    </message>
    <message>
        <source>Zandrel Player Info:</source>
        <translation>Zandrel-Steckbrief:</translation>
    </message>
    <message>
        <source>Official data:</source>
        <translation>Amtliche Daten:</translation>
    </message>
    <message>
        <source>Ranking:</source>
        <translation>Ranglistenplatz:</translation>
    </message>
    <message>
        <source>Experience Level:</source>
        <translation>Erfahrungsstufe:</translation>
    </message>
    <message>
        <source>Hitpoints:</source>
        <translation>Lebenspunkte:</translation>
    </message>
    <message>
        <source>Magic Points:</source>
        <translation>Magiepunkte:</translation>
    </message>
    <message>
        <source>Attack talents:</source>
        <translation>Angriffstalente:</translation>
    </message>
    <message>
        <source>Defence talents:</source>
        <translation>Abwehrtalente:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;On</source>
        <translation>&amp;An</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>A&amp;us</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Con&amp;tinue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Care&amp;er record</source>
        <translation>&amp;Karrierechronik</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;1x</source>
        <translation>&amp;1x</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>&amp;3x</source>
        <translation>&amp;3x</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Sharp pixels</source>
        <translation>&amp;Scharfe Pixel</translation>
    </message>
    <message>
        <source>Sm&amp;ooth</source>
        <translation>&amp;Geglättet</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Duel &amp;record</source>
        <translation>&amp;Duellprotokoll</translation>
    </message>
    <message>
        <source>&amp;Highscore</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Spellbook</source>
        <translation>&amp;Zauberbuch</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot read the highscore table! It is left as it is, and this game&apos;s points are not entered.</source>
        <translation>Die Bestenliste lässt sich nicht lesen! Sie bleibt, wie sie ist, und die Punkte dieses Spiels werden nicht eingetragen.</translation>
    </message>
    <message>
        <source>Cannot save the highscore table!</source>
        <translation>Die Bestenliste kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Datei kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>You completed your fifth year now. All further points will not be added to your highscore.</source>
        <translation>Du hast jetzt dein fünftes Jahr abgeschlossen. Weitere Punkte zählen nicht mehr für die Bestenliste.</translation>
    </message>
    <message>
        <source>You are still in the tournament!</source>
        <translation>Du bist noch im Turnier!</translation>
    </message>
    <message>
        <source>Do you want to leave this tournament ?</source>
        <translation>Willst du dieses Turnier verlassen?</translation>
    </message>
    <message>
        <source>Do you want to take part at %1 ?</source>
        <translation>Willst du am Turnier »%1« teilnehmen?</translation>
    </message>
    <message>
        <source>Sorry, you are not qualified.</source>
        <translation>Tut mir leid, du bist nicht qualifiziert.</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Willst du das laufende Spiel abbrechen?</translation>
    </message>
    <message>
        <source>The career saved before it can be opened in its place. Open it?</source>
        <translation>Der Spielstand davor kann an seiner Stelle geöffnet werden. Öffnen?</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Karrierechronik</translation>
    </message>
    <message>
        <source>Zandrel Championships - %1, %2 year</source>
        <translation>Zandrel-Meisterschaften - %1, %2 Jahr</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>A change takes effect at the next start.</source>
        <translation>Eine Änderung wirkt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file %1 cannot be written.</source>
        <translation>Die Sprache konnte nicht gespeichert werden: Die Einstellungsdatei %1 lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Language: %1, from the next start.</source>
        <translation>Sprache: %1, ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>PlaceOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Zandrel Ranking</source>
        <translation>Zandrel-Rangliste</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Sorry, you don&apos;t have enough money</source>
        <translation>Tut mir leid, du hast nicht genug Geld</translation>
    </message>
    <message>
        <source>Life Potion</source>
        <translation>Lebenstrank</translation>
    </message>
    <message>
        <source>Magic Potion</source>
        <translation>Zaubertrank</translation>
    </message>
    <message>
        <source>%1 $ available</source>
        <translation>%1 $ verfügbar</translation>
    </message>
    <message>
        <source>Potion taken</source>
        <translation>Trank getrunken</translation>
    </message>
    <message>
        <source>You already know this spell!</source>
        <translation>Diesen Zauber kennst du schon!</translation>
    </message>
    <message>
        <source>Spell learned</source>
        <translation>Zauber gelernt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Buy Life Potion</source>
        <translation>Lebenstrank kaufen</translation>
    </message>
    <message>
        <source>Buy Magic Potion</source>
        <translation>Zaubertrank kaufen</translation>
    </message>
    <message>
        <source>Buy Spell</source>
        <translation>Zauber kaufen</translation>
    </message>
    <message>
        <source>Available spell:</source>
        <translation>Im Angebot:</translation>
    </message>
    <message>
        <source>%1 $</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>Standards:</source>
        <translation>Immer da:</translation>
    </message>
    <message>
        <source>Magic Potion    %1 $</source>
        <translation>Zaubertrank    %1 $</translation>
    </message>
    <message>
        <source>Life Potion        %1 $</source>
        <translation>Lebenstrank    %1 $</translation>
    </message>
</context>
<context>
    <name>SpellTips</name>
    <message>
        <source>Heals the attacker 0 to 19 LP, up to its maximum.</source>
        <translation>Heilt den Angreifer um 0 bis 19 LP, höchstens bis zu seinem Maximum.</translation>
    </message>
    <message>
        <source>Gives the attacker 0 to 39 MP, up to its maximum.</source>
        <translation>Gibt dem Angreifer 0 bis 39 MP, höchstens bis zu seinem Maximum.</translation>
    </message>
    <message>
        <source>Steals 10 to 39 $ from the defender, as much as it has.</source>
        <translation>Stiehlt dem Verteidiger 10 bis 39 $, so viel er hat.</translation>
    </message>
    <message>
        <source>Raises every talent by 1 for the next defence cast in any match.</source>
        <translation>Erhöht jedes Talent um 1 für die nächste Abwehr, in welchem Duell auch immer.</translation>
    </message>
    <message>
        <source>Does nothing.</source>
        <translation>Bewirkt nichts.</translation>
    </message>
    <message>
        <source>Heals the attacker to its full LP.</source>
        <translation>Heilt den Angreifer auf seine vollen LP.</translation>
    </message>
    <message>
        <source>Takes away the damage of an attack that hits (its point still counts).</source>
        <translation>Nimmt einem Treffer den Schaden (sein Punkt zählt trotzdem).</translation>
    </message>
    <message>
        <source>Heals the defender 0 to 19 LP, up to its maximum.</source>
        <translation>Heilt den Verteidiger um 0 bis 19 LP, höchstens bis zu seinem Maximum.</translation>
    </message>
    <message>
        <source>Raises every talent by 1 for the next attack cast in any match.</source>
        <translation>Erhöht jedes Talent um 1 für den nächsten Angriff, in welchem Duell auch immer.</translation>
    </message>
    <message>
        <source>Moves both mages&apos; attack counts on by one.</source>
        <translation>Lässt die Angriffszähler beider Magier um eins vorrücken.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>jeden %1</translation>
    </message>
    <message>
        <source>every %1 attack</source>
        <translation>jeden Angriff mit %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Works for you: %1 % (%2 talent %3), with the pending doping %4 %</source>
        <translation>Erfolgschance: %1 % (Talent %2: %3), mit dem anstehenden Doping %4 %</translation>
    </message>
    <message>
        <source>Works for you: %1 % (%2 talent %3)</source>
        <translation>Erfolgschance: %1 % (Talent %2: %3)</translation>
    </message>
    <message>
        <source>%1 (%2 group, %3 MP)</source>
        <translation>%1 (Gruppe %2, %3 MP)</translation>
    </message>
    <message>
        <source>Damage: %1 LP, and 1 point, when it hits</source>
        <translation>Schaden: %1 LP und 1 Punkt, wenn er trifft</translation>
    </message>
    <message>
        <source>Blocked by: %1</source>
        <translation>Abgewehrt von: %1</translation>
    </message>
    <message>
        <source>Blocks:%1</source>
        <translation>Wehrt ab:%1</translation>
    </message>
    <message>
        <source>Blocks: %1</source>
        <translation>Wehrt ab: %1</translation>
    </message>
    <message>
        <source>%1 (%2 MP). %3</source>
        <translation>%1 (%2 MP). %3</translation>
    </message>
</context>
<context>
    <name>Spells</name>
    <message>
        <source>Candlelight</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Flying Flame</source>
        <translation>Flatterflamme</translation>
    </message>
    <message>
        <source>Burning Ground</source>
        <translation>Brandboden</translation>
    </message>
    <message>
        <source>Fire Storm</source>
        <translation>Feuersturm</translation>
    </message>
    <message>
        <source>Living Torch</source>
        <translation>Lebende Fackel</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Nieselregen</translation>
    </message>
    <message>
        <source>Small Drops</source>
        <translation>Tröpfchen</translation>
    </message>
    <message>
        <source>Bucket Accident</source>
        <translation>Eimerunfall</translation>
    </message>
    <message>
        <source>Little Wave</source>
        <translation>Kleine Welle</translation>
    </message>
    <message>
        <source>Shark Attack</source>
        <translation>Haiangriff</translation>
    </message>
    <message>
        <source>The Flood</source>
        <translation>Die Sintflut</translation>
    </message>
    <message>
        <source>Sandy Storm</source>
        <translation>Sandmännchen</translation>
    </message>
    <message>
        <source>Pebble Rain</source>
        <translation>Kieselregen</translation>
    </message>
    <message>
        <source>Flying Brick</source>
        <translation>Flugziegel</translation>
    </message>
    <message>
        <source>Rollin&apos; Rocks</source>
        <translation>Rollende Steine</translation>
    </message>
    <message>
        <source>Earthshaker</source>
        <translation>Erdrüttler</translation>
    </message>
    <message>
        <source>1000 tons</source>
        <translation>1000 Tonnen</translation>
    </message>
    <message>
        <source>Garlic Breath</source>
        <translation>Knoblauchfahne</translation>
    </message>
    <message>
        <source>Furious Fan</source>
        <translation>Fieser Fächer</translation>
    </message>
    <message>
        <source>Little Lightning</source>
        <translation>Kleiner Blitz</translation>
    </message>
    <message>
        <source>Big Lightning</source>
        <translation>Großer Blitz</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <translation>Orkan</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Heilung</translation>
    </message>
    <message>
        <source>Lotto Charger</source>
        <translation>Lotto-Lader</translation>
    </message>
    <message>
        <source>Pocket Theft</source>
        <translation>Langfinger</translation>
    </message>
    <message>
        <source>Defence Doping</source>
        <translation>Abwehrdoping</translation>
    </message>
    <message>
        <source>Total Boredom</source>
        <translation>Tote Hose</translation>
    </message>
    <message>
        <source>Full Healing</source>
        <translation>Vollheilung</translation>
    </message>
    <message>
        <source>Fireproof</source>
        <translation>Feuerfest</translation>
    </message>
    <message>
        <source>Hydrophobia</source>
        <translation>Wasserscheu</translation>
    </message>
    <message>
        <source>Ultra Gravity</source>
        <translation>Ultraschwerkraft</translation>
    </message>
    <message>
        <source>Dead Calm</source>
        <translation>Flaute</translation>
    </message>
    <message>
        <source>Grisu&apos;s Combi</source>
        <translation>Grisus Kombi</translation>
    </message>
    <message>
        <source>Master Ith&apos;s</source>
        <translation>Meister Iths</translation>
    </message>
    <message>
        <source>Lowlevel-Blocker</source>
        <translation>Tiefblocker</translation>
    </message>
    <message>
        <source>Midlevel-Blocker</source>
        <translation>Mittelblocker</translation>
    </message>
    <message>
        <source>Toplevel-Blocker</source>
        <translation>Hochblocker</translation>
    </message>
    <message>
        <source>Confuse Defence</source>
        <translation>Konfuse Abwehr</translation>
    </message>
    <message>
        <source>Great Prevent</source>
        <translation>Großer Schild</translation>
    </message>
    <message>
        <source>Greater Prevent</source>
        <translation>Größerer Schild</translation>
    </message>
    <message>
        <source>Fair Play</source>
        <translation>Fair Play</translation>
    </message>
    <message>
        <source>Life Protection</source>
        <translation>Schutzengel</translation>
    </message>
    <message>
        <source>Risky Healing</source>
        <translation>Riskante Heilung</translation>
    </message>
    <message>
        <source>Attack Doping</source>
        <translation>Angriffsdoping</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Abkürzung</translation>
    </message>
    <message>
        <source>Extravanganza</source>
        <translation>Extrawurst</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Other attack</source>
        <translation>Spezialangriff</translation>
    </message>
    <message>
        <source>Elemental defence</source>
        <translation>Elementarabwehr</translation>
    </message>
    <message>
        <source>Level-based defence</source>
        <translation>Stufenabwehr</translation>
    </message>
    <message>
        <source>Other defence</source>
        <translation>Spezialabwehr</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>You do not take part in %1: &quot;Next Tournament&quot; moves on to the next one.</source>
        <translation>Du nimmst an »%1« nicht teil: »Nächstes Turnier« geht zum nächsten weiter.</translation>
    </message>
    <message>
        <source>Your match: %1, match %2 of %3, page %4 of %5.</source>
        <translation>Dein Duell: %1, Duell %2 von %3, Seite %4 von %5.</translation>
    </message>
    <message>
        <source>Your match: %1, match %2 of %3.</source>
        <translation>Dein Duell: %1, Duell %2 von %3.</translation>
    </message>
    <message>
        <source>You won %1!</source>
        <translation>Du hast »%1« gewonnen!</translation>
    </message>
    <message>
        <source>You won your match: %1 goes on.</source>
        <translation>Du hast dein Duell gewonnen: %1 läuft noch.</translation>
    </message>
    <message>
        <source>You are out of %1: &quot;Next Tournament&quot; moves on to the next one.</source>
        <translation>Du bist aus »%1« ausgeschieden: »Nächstes Turnier« geht zum nächsten weiter.</translation>
    </message>
    <message>
        <source>Your match against %1: choose an attack spell.</source>
        <translation>Dein Duell gegen %1: Wähle einen Angriffszauber.</translation>
    </message>
    <message>
        <source>Your match against %1: choose a defence spell.</source>
        <translation>Dein Duell gegen %1: Wähle einen Abwehrzauber.</translation>
    </message>
    <message>
        <source>The career cannot be saved automatically: %1 cannot be written. Use Game &gt; Save as.</source>
        <translation>Die Karriere kann nicht automatisch gespeichert werden: %1 lässt sich nicht schreiben. Nutze Spiel &gt; Speichern unter.</translation>
    </message>
    <message>
        <source>The career was saved automatically.</source>
        <translation>Die Karriere wurde automatisch gespeichert.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>%1 (key: %2)</source>
        <translation>%1 (Taste: %2)</translation>
    </message>
    <message>
        <source>%1: %2 LP, %3 MP</source>
        <translation>%1: %2 LP, %3 MP</translation>
    </message>
    <message>
        <source>Give this match up: your opponent wins it.</source>
        <translation>Dieses Duell aufgeben: Dein Gegner gewinnt es.</translation>
    </message>
    <message>
        <source>Back to the tournament.</source>
        <translation>Zurück zum Turnier.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Back to the town.</source>
        <translation>Zurück in die Stadt.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Class %1, %2 mages</source>
        <translation>Klasse %1, %2 Magier</translation>
    </message>
    <message>
        <source>Tournament points by the round lost in: %1; the winner %2</source>
        <translation>Turnierpunkte nach der Runde des Ausscheidens: %1; der Sieger %2</translation>
    </message>
    <message>
        <source>You are asked whether you take part.</source>
        <translation>Du wirst gefragt, ob du teilnimmst.</translation>
    </message>
    <message>
        <source>You always take part.</source>
        <translation>Du nimmst immer teil.</translation>
    </message>
    <message>
        <source>32 places back in the ranking.</source>
        <translation>32 Plätze zurück in der Rangliste.</translation>
    </message>
    <message>
        <source>The mage ranked one place higher.</source>
        <translation>Der Magier einen Platz weiter oben.</translation>
    </message>
    <message>
        <source>The mage ranked one place lower.</source>
        <translation>Der Magier einen Platz weiter unten.</translation>
    </message>
    <message>
        <source>32 places on in the ranking.</source>
        <translation>32 Plätze weiter in der Rangliste.</translation>
    </message>
    <message>
        <source>The mage you meet in your next match.</source>
        <translation>Der Magier, auf den du in deinem nächsten Duell triffst.</translation>
    </message>
    <message>
        <source>%1, %2 $: 50 to 99 %3 at once, up to your maximum
You: %4 / %5 %3 now, %6 after</source>
        <translation>%1, %2 $: sofort 50 bis 99 %3, höchstens bis zu deinem Maximum
Du: jetzt %4 / %5 %3, danach %6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 $: you know it already</source>
        <translation>%1 $: Du kennst ihn schon</translation>
    </message>
    <message>
        <source>%1 $: you do not know it yet</source>
        <translation>%1 $: Du kennst ihn noch nicht</translation>
    </message>
    <message>
        <source>Match %1 of %2: your match</source>
        <translation>Duell %1 von %2: dein Duell</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Duell %1 von %2</translation>
    </message>
    <message>
        <source>Played: %1</source>
        <translation>Gespielt: %1</translation>
    </message>
    <message>
        <source>Play the round&apos;s next match (yours on the duel screen), or start the next round.</source>
        <translation>Das nächste Duell der Runde spielen (deines auf dem Duellbildschirm) oder die nächste Runde beginnen.</translation>
    </message>
    <message>
        <source>Play the computer mages&apos; matches up to your next one, or start the next round.</source>
        <translation>Die Duelle der Computermagier bis zu deinem nächsten spielen oder die nächste Runde beginnen.</translation>
    </message>
    <message>
        <source>The next page of the draw.</source>
        <translation>Die nächste Seite des Spielplans.</translation>
    </message>
    <message>
        <source>The previous page of the draw.</source>
        <translation>Die vorige Seite des Spielplans.</translation>
    </message>
    <message>
        <source>Start a new career: name your mage and choose Standard or Hard.</source>
        <translation>Eine neue Karriere beginnen: Gib deinem Magier einen Namen und wähle Normal oder Schwer.</translation>
    </message>
    <message>
        <source>Load a saved career.</source>
        <translation>Eine gespeicherte Karriere laden.</translation>
    </message>
    <message>
        <source>Go on with the career saved last.</source>
        <translation>Mit der zuletzt gespeicherten Karriere weitermachen.</translation>
    </message>
    <message>
        <source>%1, year %2.</source>
        <translation>%1, Jahr %2.</translation>
    </message>
    <message>
        <source>The shop: potions, and this tournament&apos;s spell.</source>
        <translation>Der Laden: Tränke und der Zauber dieses Turniers.</translation>
    </message>
    <message>
        <source>The season&apos;s thirty tournaments: dates, classes and points.</source>
        <translation>Die dreißig Turniere der Saison: Termine, Klassen und Punkte.</translation>
    </message>
    <message>
        <source>The ranking of all 128 mages by their points of the last thirty tournaments.</source>
        <translation>Die Rangliste aller 128 Magier nach ihren Punkten aus den letzten dreißig Turnieren.</translation>
    </message>
    <message>
        <source>Close this tournament (what is left of it is played out) and move on to the next.</source>
        <translation>Dieses Turnier abschließen (der Rest wird ausgespielt) und zum nächsten weiterziehen.</translation>
    </message>
    <message>
        <source>The draw of this tournament: play your matches there.</source>
        <translation>Der Spielplan dieses Turniers: Hier trägst du deine Duelle aus.</translation>
    </message>
    <message>
        <source>Your mage: talents, LP, MP, spells, money and experience.</source>
        <translation>Dein Magier: Talente, LP, MP, Zauber, Geld und Erfahrung.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (du)</translation>
    </message>
    <message>
        <source>%1: ranked %2, level %3, LP %4 / %5, MP %6 / %7</source>
        <translation>%1: Platz %2, Stufe %3, LP %4 / %5, MP %6 / %7</translation>
    </message>
    <message>
        <source>The next page of the ranking.</source>
        <translation>Die nächste Seite der Rangliste.</translation>
    </message>
    <message>
        <source>The previous page of the ranking.</source>
        <translation>Die vorige Seite der Rangliste.</translation>
    </message>
    <message>
        <source>%1 ranking points in the last thirty tournaments</source>
        <translation>%1 Ranglistenpunkte in den letzten dreißig Turnieren</translation>
    </message>
</context>
<context>
    <name>Tournament</name>
    <message>
        <source>Final</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>Halbfinale</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>Viertelfinale</translation>
    </message>
    <message>
        <source>4th Round</source>
        <translation>4. Runde</translation>
    </message>
    <message>
        <source>3rd Round</source>
        <translation>3. Runde</translation>
    </message>
    <message>
        <source>2nd Round</source>
        <translation>2. Runde</translation>
    </message>
    <message>
        <source>1st Round</source>
        <translation>1. Runde</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 vs. %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Fast Play</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Tournaments</name>
    <message>
        <source>Darkland Spring Festival</source>
        <translation>Finsterländer Frühlingsfest</translation>
    </message>
    <message>
        <source>Blue Hill Championships</source>
        <translation>Blauberger Meisterschaften</translation>
    </message>
    <message>
        <source>Witchhavn Open</source>
        <translation>Hexenhafen Open</translation>
    </message>
    <message>
        <source>Bramrock Castle</source>
        <translation>Burg Brombeerfels</translation>
    </message>
    <message>
        <source>Godwater Trial</source>
        <translation>Gottwasser-Prüfung</translation>
    </message>
    <message>
        <source>Eggville Open</source>
        <translation>Eierhausen Open</translation>
    </message>
    <message>
        <source>Lighthouse Festival</source>
        <translation>Leuchtturmfest</translation>
    </message>
    <message>
        <source>Fishworth Meeting</source>
        <translation>Fischwerder Treffen</translation>
    </message>
    <message>
        <source>Midsummer Festival</source>
        <translation>Mittsommerfest</translation>
    </message>
    <message>
        <source>Charmington Open</source>
        <translation>Charmeningen Open</translation>
    </message>
    <message>
        <source>Blue Bay Barbecue</source>
        <translation>Blaubuchter Bratwurstfest</translation>
    </message>
    <message>
        <source>Moondale Meeting</source>
        <translation>Mondtaler Magiertreffen</translation>
    </message>
    <message>
        <source>Perishton Fights</source>
        <translation>Sterbinger Kämpfe</translation>
    </message>
    <message>
        <source>Lake Wet Championship</source>
        <translation>Feuchtsee-Meisterschaft</translation>
    </message>
    <message>
        <source>Wet River Open</source>
        <translation>Nassbach Open</translation>
    </message>
    <message>
        <source>Woodtown Tournament</source>
        <translation>Holzhausen-Turnier</translation>
    </message>
    <message>
        <source>Great University Contest</source>
        <translation>Großer Uni-Wettstreit</translation>
    </message>
    <message>
        <source>Noble Knights Tournament</source>
        <translation>Turnier der edlen Ritter</translation>
    </message>
    <message>
        <source>Lord Daehli&apos;s Garden Party</source>
        <translation>Lord Daehlis Gartenfest</translation>
    </message>
    <message>
        <source>Braxham Castle Competition</source>
        <translation>Braxhamer Burgturnier</translation>
    </message>
    <message>
        <source>Conjunction Open</source>
        <translation>Konjunktion Open</translation>
    </message>
    <message>
        <source>Beeburg Banquet Games</source>
        <translation>Bienenburger Bankettspiele</translation>
    </message>
    <message>
        <source>Civil Disorder Festival</source>
        <translation>Krawall-Festival</translation>
    </message>
    <message>
        <source>Wreckburg Championship</source>
        <translation>Wrackburger Meisterschaft</translation>
    </message>
    <message>
        <source>Turtle Beach Trial</source>
        <translation>Schildkrötenstrand-Prüfung</translation>
    </message>
    <message>
        <source>Torkan Clan Contest</source>
        <translation>Torkan-Clan-Cup</translation>
    </message>
    <message>
        <source>Charmshire Open</source>
        <translation>Zauberau Open</translation>
    </message>
    <message>
        <source>Burnford Fire Festival</source>
        <translation>Brennfurter Feuerfest</translation>
    </message>
    <message>
        <source>Ancient Battlefield Fights</source>
        <translation>Kämpfe am Alten Schlachtfeld</translation>
    </message>
    <message>
        <source>Spellspring Season Closing</source>
        <translation>Spruchbrunner Saisonfinale</translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>Shop</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Player data</source>
        <translation>Steckbrief</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Zandrel Championships</source>
        <translation>Zandrel-Meisterschaften</translation>
    </message>
    <message>
        <source>Continue: %1, year %2</source>
        <translation>Fortsetzen: %1, Jahr %2</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Karrierechronik</translation>
    </message>
    <message>
        <source>The career record cannot be shown: its window could not be loaded.

%1</source>
        <translation>Die Karrierechronik kann nicht gezeigt werden: Ihr Fenster ließ sich nicht laden.

%1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Duel record</source>
        <translation>Duellprotokoll</translation>
    </message>
    <message>
        <source>No career is under way. Start a new game or open a savegame, and its record shows here.</source>
        <translation>Es läuft keine Karriere. Beginne ein neues Spiel oder öffne einen Spielstand, dann erscheint hier seine Chronik.</translation>
    </message>
</context>
<context>
    <name>YearOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
</context>
</TS>
