<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Hill Championship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CareerRecord</name>
    <message>
        <source>The file is kept as &quot;%1&quot;, and a new record is saved with the savegame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be moved aside: it is left as it is, and the savegame is saved without its record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No career record was found beside this savegame: the record starts from the savegame&apos;s last 30 results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The career record beside this savegame cannot be read: the record starts from the savegame&apos;s last 30 results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The career record beside this savegame belongs to another career or save: the record starts from the savegame&apos;s last 30 results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not qualified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tournament point(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Season %1 is over: ranked %2 with %3, $%4 in prize money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season %1 so far: ranked %2 with %3, $%4 in prize money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season %1 is over: %2, $%3 in prize money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season %1 so far: %2, $%3 in prize money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1, %2 won and %3 lost, %4 given and %5 taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n knock-out(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(the record holds %1 of it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tournament(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayOrdinals</name>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1th</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Duel</name>
    <message>
        <source>%1, %2 MP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retreat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You knocked out your opponent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are knocked out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your opponent gives up!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuelRecord</name>
    <message>
        <source>You defend with %2, it fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defends with %2, it fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You defend with %2, it works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defends with %2, it works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You defend with %2, it works: blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defends with %2, it works: blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You defend with %2, it fails: %3 damage (%4 LP left), 1 point to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defends with %2, it fails: %3 damage (%4 LP left), 1 point to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked, but it takes the %3 damage away: 1 point to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked, but it takes the %3 damage away: 1 point to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You gain %2 LP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gains %2 LP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You gain %2 MP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gains %2 MP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You steal %2 $ from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steals %2 $ from you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next defence is doped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next attack is doped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both attack counts move on by one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win on points, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins on points, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You knock %1 out and win, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 knocks you out and wins, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives up: you win, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You give up: %1 wins, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 retreats: you win, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You retreat: %1 wins, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 MP, doped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack %1 (the points are level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: you cast %2, it works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: you cast %2, it fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %3 casts %2, it works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %3 casts %2, it fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You take all %1&apos;s money, %2 $.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes all your money, %2 $.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You win the tournament: %n tournament points.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>You go on to the next round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You leave the tournament with %n tournament points.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You gained %n experience in this match.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Levels %8 to %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: you against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duel record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duel record: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match of yours yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MageInfo</name>
    <message>
        <source>Fire:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elemental:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level-based:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience for next level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known Attack Spells:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known Defence Spells:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandrel Player Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hitpoints:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack talents:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence talents:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot read the highscore table! It is left as it is, and this game&apos;s points are not entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the highscore table!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You completed your fifth year now. All further points will not be added to your highscore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are still in the tournament!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to leave this tournament ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to take part at %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, you are not qualified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The career saved before it can be opened in its place. Open it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Career record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandrel Championships - %1, %2 year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceOrdinals</name>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1th</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zandrel Ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Sorry, you don&apos;t have enough money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Potion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic Potion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 $ available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potion taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already know this spell!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell learned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Life Potion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Magic Potion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Spell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available spell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standards:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic Potion    %1 $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Potion        %1 $</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpellTips</name>
    <message>
        <source>Heals the attacker 0 to 19 LP, up to its maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the attacker 0 to 39 MP, up to its maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steals 10 to 39 $ from the defender, as much as it has.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raises every talent by 1 for the next defence cast in any match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heals the attacker to its full LP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes away the damage of an attack that hits (its point still counts).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heals the defender 0 to 19 LP, up to its maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raises every talent by 1 for the next attack cast in any match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves both mages&apos; attack counts on by one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every %1 attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works for you: %1 % (%2 talent %3), with the pending doping %4 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works for you: %1 % (%2 talent %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 group, %3 MP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage: %1 LP, and 1 point, when it hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked by: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spells</name>
    <message>
        <source>Candlelight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flying Flame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burning Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Storm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Living Torch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Drops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bucket Accident</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shark Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Flood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sandy Storm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pebble Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flying Brick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollin&apos; Rocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earthshaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000 tons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garlic Breath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furious Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little Lightning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Lightning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hurricane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotto Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pocket Theft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defence Doping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Boredom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Healing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fireproof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydrophobia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra Gravity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead Calm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grisu&apos;s Combi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Ith&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowlevel-Blocker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midlevel-Blocker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toplevel-Blocker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confuse Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Prevent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater Prevent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Life Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risky Healing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attack Doping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extravanganza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elemental defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level-based defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other defence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>You do not take part in %1: &quot;Next Tournament&quot; moves on to the next one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your match: %1, match %2 of %3, page %4 of %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your match: %1, match %2 of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won your match: %1 goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are out of %1: &quot;Next Tournament&quot; moves on to the next one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your match against %1: choose an attack spell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your match against %1: choose a defence spell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The career cannot be saved automatically: %1 cannot be written. Use Game &gt; Save as.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The career was saved automatically.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>%1 (key: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 LP, %3 MP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give this match up: your opponent wins it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the tournament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the town.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1, %2 mages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament points by the round lost in: %1; the winner %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are asked whether you take part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You always take part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 places back in the ranking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mage ranked one place higher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mage ranked one place lower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 places on in the ranking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mage you meet in your next match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 $: 50 to 99 %3 at once, up to your maximum
You: %4 / %5 %3 now, %6 after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 $: you know it already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 $: you do not know it yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match %1 of %2: your match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the round&apos;s next match (yours on the duel screen), or start the next round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the computer mages&apos; matches up to your next one, or start the next round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next page of the draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous page of the draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new career: name your mage and choose Standard or Hard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a saved career.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on with the career saved last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, year %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop: potions, and this tournament&apos;s spell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The season&apos;s thirty tournaments: dates, classes and points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ranking of all 128 mages by their points of the last thirty tournaments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this tournament (what is left of it is played out) and move on to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The draw of this tournament: play your matches there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your mage: talents, LP, MP, spells, money and experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ranked %2, level %3, LP %4 / %5, MP %6 / %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next page of the ranking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous page of the ranking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ranking points in the last thirty tournaments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tournament</name>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tournaments</name>
    <message>
        <source>Darkland Spring Festival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Hill Championships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witchhavn Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bramrock Castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Godwater Trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eggville Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighthouse Festival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fishworth Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midsummer Festival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charmington Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Bay Barbecue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moondale Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perishton Fights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lake Wet Championship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wet River Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodtown Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great University Contest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noble Knights Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lord Daehli&apos;s Garden Party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braxham Castle Competition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conjunction Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beeburg Banquet Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil Disorder Festival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wreckburg Championship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turtle Beach Trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torkan Clan Contest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charmshire Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burnford Fire Festival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancient Battlefield Fights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spellspring Season Closing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YearOrdinals</name>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1th</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
