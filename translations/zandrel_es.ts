<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Blue Hill Championship</source>
        <translation>Campeonato de Lomazul</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
</context>
<context>
    <name>CareerRecord</name>
    <message>
        <source>The file is kept as &quot;%1&quot;, and a new record is saved with the savegame.</source>
        <translation>El archivo se conserva como «%1», y con la partida se guarda una trayectoria nueva.</translation>
    </message>
    <message>
        <source>The file cannot be moved aside: it is left as it is, and the savegame is saved without its record.</source>
        <translation>El archivo no se puede apartar: se deja como está, y la partida se guarda sin su trayectoria.</translation>
    </message>
    <message>
        <source>No career record was found beside this savegame: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>No hay ninguna trayectoria junto a esta partida guardada: la trayectoria empieza con los 30 últimos resultados de la partida.</translation>
    </message>
    <message>
        <source>The career record beside this savegame cannot be read: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>La trayectoria que hay junto a esta partida guardada no se puede leer: la trayectoria empieza con los 30 últimos resultados de la partida.</translation>
    </message>
    <message>
        <source>The career record beside this savegame belongs to another career or save: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>La trayectoria que hay junto a esta partida guardada es de otra carrera o de otro guardado: la trayectoria empieza con los 30 últimos resultados de la partida.</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>no se sabe</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Renunció</translation>
    </message>
    <message>
        <source>Not qualified</source>
        <translation>No clasificado</translation>
    </message>
    <message>
        <source>Not played</source>
        <translation>No jugó</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message numerus="yes">
        <source>%n tournament point(s)</source>
        <translation>
            <numerusform>%n punto de torneo</numerusform>
            <numerusform>%n puntos de torneo</numerusform>
        </translation>
    </message>
    <message>
        <source>Season %1 is over: ranked %2 with %3, $%4 in prize money</source>
        <translation>Temporada %1 terminada: %2 del ranking con %3 y %4 $ en premios</translation>
    </message>
    <message>
        <source>Season %1 so far: ranked %2 with %3, $%4 in prize money</source>
        <translation>Temporada %1 hasta ahora: %2 del ranking con %3 y %4 $ en premios</translation>
    </message>
    <message>
        <source>Season %1 is over: %2, $%3 in prize money</source>
        <translation>Temporada %1 terminada: %2 y %3 $ en premios</translation>
    </message>
    <message>
        <source>Season %1 so far: %2, $%3 in prize money</source>
        <translation>Temporada %1 hasta ahora: %2 y %3 $ en premios</translation>
    </message>
    <message>
        <source>; %1, %2 won and %3 lost, %4 given and %5 taken</source>
        <translation>; %1, %2 (perdidos: %3), %4 (recibidos: %5)</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%n título</numerusform>
            <numerusform>%n títulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n combate ganado</numerusform>
            <numerusform>%n combates ganados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n knock-out(s)</source>
        <translation>
            <numerusform>%n K.O. dado</numerusform>
            <numerusform>%n K.O. dados</numerusform>
        </translation>
    </message>
    <message>
        <source>(the record holds %1 of it)</source>
        <translation>(la trayectoria solo recoge %1)</translation>
    </message>
    <message numerus="yes">
        <source>%n tournament(s)</source>
        <translation>
            <numerusform>%n torneo</numerusform>
            <numerusform>%n torneos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CareerRecordWindow</name>
    <message>
        <source>Tournament of the record (dashed: a new season)</source>
        <translation>Torneo (línea discontinua: temporada nueva)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganados</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>KO given</source>
        <translation>K.O. dados</translation>
    </message>
    <message>
        <source>KO taken</source>
        <translation>K.O. recibidos</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Trayectoria</translation>
    </message>
    <message>
        <source>Ranking after each tournament (1st at the top)</source>
        <translation>Ranking tras cada torneo (el 1.º arriba)</translation>
    </message>
    <message>
        <source>Tournament points</source>
        <translation>Puntos de torneo</translation>
    </message>
    <message>
        <source>Money ($)</source>
        <translation>Dinero ($)</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Titles won</source>
        <translation>Títulos ganados</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Carrera</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Cuántos</translation>
    </message>
    <message>
        <source>Prize money by season</source>
        <translation>Premios por temporada</translation>
    </message>
    <message>
        <source>Prize money ($)</source>
        <translation>Premios ($)</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Combates ganados</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Combates perdidos</translation>
    </message>
    <message>
        <source>Knock-outs given</source>
        <translation>K.O. dados</translation>
    </message>
    <message>
        <source>Knock-outs taken</source>
        <translation>K.O. recibidos</translation>
    </message>
    <message>
        <source>Best ranking</source>
        <translation>Mejor puesto en el ranking</translation>
    </message>
    <message>
        <source>%1, after %2, season %3</source>
        <translation>%1, tras %2, temporada %3</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Temporada %1</translation>
    </message>
    <message>
        <source>Season %1 (so far)</source>
        <translation>Temporada %1 (hasta ahora)</translation>
    </message>
</context>
<context>
    <name>DayOrdinals</name>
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
    <name>Dialogs</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Escribe el nombre de tu &amp;mago:</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Years</source>
        <extracomment>The heading of a column of two-digit numbers: a short word.</extracomment>
        <translation>Años</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The Zandrel Championships</source>
        <translation>Los Campeonatos de Zandrel</translation>
    </message>
    <message>
        <source>V1.01 Win95 Edition</source>
        <translation>V1.01 Edición Win95</translation>
    </message>
    <message>
        <source>Linux edition, version %1</source>
        <translation>Edición para Linux, versión %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <extracomment>The first of three lines of about 40 letters each.</extracomment>
        <translation>Software libre bajo la GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later (%1);</source>
        <translation>versión 3 o posterior (%1);</translation>
    </message>
    <message>
        <source>it comes with NO WARRANTY.</source>
        <translation>se distribuye SIN NINGUNA GARANTÍA.</translation>
    </message>
    <message>
        <source>Additional Graphic Design</source>
        <translation>Diseño gráfico adicional</translation>
    </message>
    <message>
        <source>Pictures redrawn</source>
        <translation>Imágenes redibujadas</translation>
    </message>
    <message>
        <source>by the Zandrel team</source>
        <translation>por el equipo de Zandrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Zandrel Savegame (*.sav)</source>
        <translation>Partida guardada de Zandrel (*.sav)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Duel</name>
    <message>
        <source>%1, %2 MP</source>
        <translation>%1, %2 PM</translation>
    </message>
    <message>
        <source>Retreat</source>
        <translation>Retirarse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Attacks</source>
        <translation>Ataques</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>You knocked out your opponent!</source>
        <translation>¡Has dejado K.O. a tu rival!</translation>
    </message>
    <message>
        <source>You are knocked out!</source>
        <translation>¡Te han dejado K.O.!</translation>
    </message>
    <message>
        <source>Your opponent gives up!</source>
        <translation>¡Tu rival se rinde!</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>DuelRecord</name>
    <message>
        <source>You defend with %2, it fails.</source>
        <translation>Defiendes con %2: falla.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it fails.</source>
        <translation>%1 defiende con %2: falla.</translation>
    </message>
    <message>
        <source>You defend with %2, it works.</source>
        <translation>Defiendes con %2: sale bien.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works.</source>
        <translation>%1 defiende con %2: sale bien.</translation>
    </message>
    <message>
        <source>You defend with %2, it works: blocked.</source>
        <translation>Defiendes con %2: sale bien y lo bloquea.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works: blocked.</source>
        <translation>%1 defiende con %2: sale bien y lo bloquea.</translation>
    </message>
    <message>
        <source>You defend with %2, it fails: %3 damage (%4 LP left), 1 point to %1.</source>
        <translation>Defiendes con %2: falla. %3 de daño (te quedan %4 PV), 1 punto para %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it fails: %3 damage (%4 LP left), 1 point to you.</source>
        <translation>%1 defiende con %2: falla. %3 de daño (le quedan %4 PV), 1 punto para ti.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to %1.</source>
        <translation>Defiendes con %2: sale bien, pero no lo bloquea. %3 de daño (te quedan %4 PV), 1 punto para %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to you.</source>
        <translation>%1 defiende con %2: sale bien, pero no lo bloquea. %3 de daño (le quedan %4 PV), 1 punto para ti.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked, but it takes the %3 damage away: 1 point to %1.</source>
        <translation>Defiendes con %2: sale bien y, aunque no lo bloquea, te libra de los %3 de daño. 1 punto para %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked, but it takes the %3 damage away: 1 point to you.</source>
        <translation>%1 defiende con %2: sale bien y, aunque no lo bloquea, se libra de los %3 de daño. 1 punto para ti.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked.</source>
        <translation>Defiendes con %2: sale bien, pero no lo bloquea.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked.</source>
        <translation>%1 defiende con %2: sale bien, pero no lo bloquea.</translation>
    </message>
    <message>
        <source>You gain %2 LP.</source>
        <translation>Recuperas %2 PV.</translation>
    </message>
    <message>
        <source>%1 gains %2 LP.</source>
        <translation>%1 recupera %2 PV.</translation>
    </message>
    <message>
        <source>You gain %2 MP.</source>
        <translation>Recuperas %2 PM.</translation>
    </message>
    <message>
        <source>%1 gains %2 MP.</source>
        <translation>%1 recupera %2 PM.</translation>
    </message>
    <message>
        <source>You steal %2 $ from %1.</source>
        <translation>Le robas %2 $ a %1.</translation>
    </message>
    <message>
        <source>%1 steals %2 $ from you.</source>
        <translation>%1 te roba %2 $.</translation>
    </message>
    <message>
        <source>The next defence is doped.</source>
        <translation>La próxima defensa va dopada.</translation>
    </message>
    <message>
        <source>The next attack is doped.</source>
        <translation>El próximo ataque va dopado.</translation>
    </message>
    <message>
        <source>Both attack counts move on by one.</source>
        <translation>Las dos cuentas de ataques avanzan en uno.</translation>
    </message>
    <message>
        <source>It changes nothing.</source>
        <translation>No cambia nada.</translation>
    </message>
    <message>
        <source>You win on points, %2.</source>
        <translation>Ganas a los puntos, %2.</translation>
    </message>
    <message>
        <source>%1 wins on points, %2.</source>
        <translation>%1 gana a los puntos, %2.</translation>
    </message>
    <message>
        <source>You knock %1 out and win, %2.</source>
        <translation>Dejas K.O. a %1 y ganas, %2.</translation>
    </message>
    <message>
        <source>%1 knocks you out and wins, %2.</source>
        <translation>%1 te deja K.O. y gana, %2.</translation>
    </message>
    <message>
        <source>%1 gives up: you win, %2.</source>
        <translation>%1 se rinde: ganas, %2.</translation>
    </message>
    <message>
        <source>You give up: %1 wins, %2.</source>
        <translation>Te rindes: gana %1, %2.</translation>
    </message>
    <message>
        <source>%1 retreats: you win, %2.</source>
        <translation>%1 se retira: ganas, %2.</translation>
    </message>
    <message>
        <source>You retreat: %1 wins, %2.</source>
        <translation>Te retiras: gana %1, %2.</translation>
    </message>
    <message>
        <source>%1 (%2 MP, doped)</source>
        <translation>%1 (%2 PM, dopado)</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <translation>%1 (%2 PM)</translation>
    </message>
    <message>
        <source>Attack %1 of %2</source>
        <translation>Ataque %1 de %2</translation>
    </message>
    <message>
        <source>Attack %1 (the points are level)</source>
        <translation>Ataque %1 (empate a puntos)</translation>
    </message>
    <message>
        <source>%1: you cast %2, it works.</source>
        <translation>%1: lanzas %2 y sale bien.</translation>
    </message>
    <message>
        <source>%1: you cast %2, it fails.</source>
        <translation>%1: lanzas %2 y falla.</translation>
    </message>
    <message>
        <source>%1: %3 casts %2, it works.</source>
        <translation>%1: %3 lanza %2 y sale bien.</translation>
    </message>
    <message>
        <source>%1: %3 casts %2, it fails.</source>
        <translation>%1: %3 lanza %2 y falla.</translation>
    </message>
    <message>
        <source>You take all %1&apos;s money, %2 $.</source>
        <translation>Te quedas con todo el dinero de %1: %2 $.</translation>
    </message>
    <message>
        <source>%1 takes all your money, %2 $.</source>
        <translation>%1 se queda con todo tu dinero: %2 $.</translation>
    </message>
    <message numerus="yes">
        <source>You win the tournament: %n tournament points.</source>
        <translation>
            <numerusform>Ganas el torneo: %n punto de torneo.</numerusform>
            <numerusform>Ganas el torneo: %n puntos de torneo.</numerusform>
        </translation>
    </message>
    <message>
        <source>You go on to the next round.</source>
        <translation>Pasas a la ronda siguiente.</translation>
    </message>
    <message numerus="yes">
        <source>You leave the tournament with %n tournament points.</source>
        <translation>
            <numerusform>Dejas el torneo con %n punto de torneo.</numerusform>
            <numerusform>Dejas el torneo con %n puntos de torneo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You gained %n experience in this match.</source>
        <translation>
            <numerusform>Has ganado %n punto de experiencia en este combate.</numerusform>
            <numerusform>Has ganado %n puntos de experiencia en este combate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Levels %8 to %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6).</source>
        <translation>Alcanzas los niveles %8 a %7: tu talento de %1 sube a %2; PV máximos %3 (+%4), PM máximos %5 (+%6).</translation>
    </message>
    <message>
        <source>Level %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6).</source>
        <translation>Alcanzas el nivel %7: tu talento de %1 sube a %2; PV máximos %3 (+%4), PM máximos %5 (+%6).</translation>
    </message>
    <message>
        <source>%1, %2 year</source>
        <translation>%1, %2 año</translation>
    </message>
    <message>
        <source>%1: you against %2</source>
        <translation>%1: tú contra %2</translation>
    </message>
    <message>
        <source>Duel record</source>
        <translation>Crónica de duelos</translation>
    </message>
    <message>
        <source>Duel record: %1</source>
        <translation>Crónica de duelos: %1</translation>
    </message>
    <message>
        <source>No match of yours yet.</source>
        <translation>Todavía no has jugado ningún combate.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zandrel Help</source>
        <translation>Ayuda de Zandrel</translation>
    </message>
    <message>
        <source>The help page %1 could not be found.</source>
        <translation>No se ha encontrado la página de ayuda %1.</translation>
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
        <translation>Intro</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Mayús+%1</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>MageInfo</name>
    <message>
        <source>Fire:</source>
        <translation>Fuego:</translation>
    </message>
    <message>
        <source>Water:</source>
        <translation>Agua:</translation>
    </message>
    <message>
        <source>Ground:</source>
        <translation>Tierra:</translation>
    </message>
    <message>
        <source>Air:</source>
        <translation>Aire:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Otros:</translation>
    </message>
    <message>
        <source>Elemental:</source>
        <translation>Elemental:</translation>
    </message>
    <message>
        <source>Level-based:</source>
        <translation>Por nivel:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Show next opponent</source>
        <translation>Próximo rival</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>%1 $</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>Experience for next level:</source>
        <translation>Experiencia para subir:</translation>
    </message>
    <message>
        <source>Known Attack Spells:</source>
        <translation>Hechizos de ataque:</translation>
    </message>
    <message>
        <source>Known Defence Spells:</source>
        <translation>Hechizos de defensa:</translation>
    </message>
    <message>
        <source>Zandrel Player Info:</source>
        <translation>Ficha de mago de Zandrel:</translation>
    </message>
    <message>
        <source>Official data:</source>
        <translation>Datos oficiales:</translation>
    </message>
    <message>
        <source>Ranking:</source>
        <translation>Ranking:</translation>
    </message>
    <message>
        <source>Experience Level:</source>
        <translation>Nivel de experiencia:</translation>
    </message>
    <message>
        <source>Hitpoints:</source>
        <translation>Puntos de vida:</translation>
    </message>
    <message>
        <source>Magic Points:</source>
        <translation>Puntos de magia:</translation>
    </message>
    <message>
        <source>Attack talents:</source>
        <translation>Talentos de ataque:</translation>
    </message>
    <message>
        <source>Defence talents:</source>
        <translation>Talentos de defensa:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Activado</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Con&amp;tinue</source>
        <translation>Con&amp;tinuar</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Care&amp;er record</source>
        <translation>Tra&amp;yectoria</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Sharp pixels</source>
        <translation>Píxeles &amp;nítidos</translation>
    </message>
    <message>
        <source>Sm&amp;ooth</source>
        <translation>&amp;Suavizado</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Duel &amp;record</source>
        <translation>&amp;Crónica de duelos</translation>
    </message>
    <message>
        <source>&amp;Highscore</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Spellbook</source>
        <translation>&amp;Libro de hechizos</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot read the highscore table! It is left as it is, and this game&apos;s points are not entered.</source>
        <translation>¡No se puede leer la tabla de récords! Se deja como está, y los puntos de esta partida no se anotan.</translation>
    </message>
    <message>
        <source>Cannot save the highscore table!</source>
        <translation>¡No se puede guardar la tabla de récords!</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>¡No se puede guardar el archivo!</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>You completed your fifth year now. All further points will not be added to your highscore.</source>
        <translation>Has completado tu quinto año. A partir de ahora, los puntos ya no cuentan para la tabla de récords.</translation>
    </message>
    <message>
        <source>You are still in the tournament!</source>
        <translation>¡Todavía sigues en el torneo!</translation>
    </message>
    <message>
        <source>Do you want to leave this tournament ?</source>
        <translation>¿Quieres abandonar este torneo?</translation>
    </message>
    <message>
        <source>Do you want to take part at %1 ?</source>
        <translation>¿Quieres participar en «%1»?</translation>
    </message>
    <message>
        <source>Sorry, you are not qualified.</source>
        <translation>Lo siento, no te has clasificado.</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>¿Quieres abandonar la partida actual?</translation>
    </message>
    <message>
        <source>The career saved before it can be opened in its place. Open it?</source>
        <translation>En su lugar se puede abrir la carrera guardada justo antes. ¿Abrirla?</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Trayectoria</translation>
    </message>
    <message>
        <source>Zandrel Championships - %1, %2 year</source>
        <translation>Campeonatos de Zandrel - %1, %2 año</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;System language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>A change takes effect at the next start.</source>
        <translation>El cambio se aplica la próxima vez que se abra el juego.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file %1 cannot be written.</source>
        <translation>No se ha podido guardar el idioma: no se puede escribir el archivo de configuración %1.</translation>
    </message>
    <message>
        <source>Language: %1, from the next start.</source>
        <translation>Idioma: %1, a partir de la próxima vez que se abra el juego.</translation>
    </message>
</context>
<context>
    <name>PlaceOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Zandrel Ranking</source>
        <translation>Ranking de Zandrel</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Sorry, you don&apos;t have enough money</source>
        <translation>Lo siento, no tienes bastante dinero.</translation>
    </message>
    <message>
        <source>Life Potion</source>
        <translation>Poción de vida</translation>
    </message>
    <message>
        <source>Magic Potion</source>
        <translation>Poción de magia</translation>
    </message>
    <message>
        <source>%1 $ available</source>
        <translation>%1 $ disponibles</translation>
    </message>
    <message>
        <source>Potion taken</source>
        <translation>Te bebes la poción.</translation>
    </message>
    <message>
        <source>You already know this spell!</source>
        <translation>¡Ya conoces este hechizo!</translation>
    </message>
    <message>
        <source>Spell learned</source>
        <translation>Hechizo aprendido.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Buy Life Potion</source>
        <translation>Poción de vida</translation>
    </message>
    <message>
        <source>Buy Magic Potion</source>
        <translation>Poción de magia</translation>
    </message>
    <message>
        <source>Buy Spell</source>
        <translation>Comprar hechizo</translation>
    </message>
    <message>
        <source>Available spell:</source>
        <translation>Hechizo en venta:</translation>
    </message>
    <message>
        <source>%1 $</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>Standards:</source>
        <translation>Básicos:</translation>
    </message>
    <message>
        <source>Magic Potion    %1 $</source>
        <translation>Poción de magia  %1 $</translation>
    </message>
    <message>
        <source>Life Potion        %1 $</source>
        <translation>Poción de vida      %1 $</translation>
    </message>
</context>
<context>
    <name>SpellTips</name>
    <message>
        <source>Heals the attacker 0 to 19 LP, up to its maximum.</source>
        <translation>El atacante recupera de 0 a 19 PV, hasta su máximo.</translation>
    </message>
    <message>
        <source>Gives the attacker 0 to 39 MP, up to its maximum.</source>
        <translation>El atacante recupera de 0 a 39 PM, hasta su máximo.</translation>
    </message>
    <message>
        <source>Steals 10 to 39 $ from the defender, as much as it has.</source>
        <translation>Le roba al defensor de 10 a 39 $, lo que tenga.</translation>
    </message>
    <message>
        <source>Raises every talent by 1 for the next defence cast in any match.</source>
        <translation>Sube en 1 todos los talentos para la próxima defensa que se lance, en cualquier combate.</translation>
    </message>
    <message>
        <source>Does nothing.</source>
        <translation>No hace nada.</translation>
    </message>
    <message>
        <source>Heals the attacker to its full LP.</source>
        <translation>El atacante recupera todos sus PV.</translation>
    </message>
    <message>
        <source>Takes away the damage of an attack that hits (its point still counts).</source>
        <translation>Anula el daño de un ataque que acierta (su punto cuenta igual).</translation>
    </message>
    <message>
        <source>Heals the defender 0 to 19 LP, up to its maximum.</source>
        <translation>El defensor recupera de 0 a 19 PV, hasta su máximo.</translation>
    </message>
    <message>
        <source>Raises every talent by 1 for the next attack cast in any match.</source>
        <translation>Sube en 1 todos los talentos para el próximo ataque que se lance, en cualquier combate.</translation>
    </message>
    <message>
        <source>Moves both mages&apos; attack counts on by one.</source>
        <translation>Adelanta en uno la cuenta de ataques de los dos magos.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>todo el grupo %1</translation>
    </message>
    <message>
        <source>every %1 attack</source>
        <translation>todos los ataques de %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Works for you: %1 % (%2 talent %3), with the pending doping %4 %</source>
        <translation>Te sale bien el %1 % de las veces (talento %2: %3); con el dopaje pendiente, el %4 %</translation>
    </message>
    <message>
        <source>Works for you: %1 % (%2 talent %3)</source>
        <translation>Te sale bien el %1 % de las veces (talento %2: %3)</translation>
    </message>
    <message>
        <source>%1 (%2 group, %3 MP)</source>
        <translation>%1 (%2, %3 PM)</translation>
    </message>
    <message>
        <source>Damage: %1 LP, and 1 point, when it hits</source>
        <translation>Daño: %1 PV y 1 punto, si acierta</translation>
    </message>
    <message>
        <source>Blocked by: %1</source>
        <translation>Lo bloquean: %1</translation>
    </message>
    <message>
        <source>Blocks:%1</source>
        <translation>Bloquea:%1</translation>
    </message>
    <message>
        <source>Blocks: %1</source>
        <translation>Bloquea: %1</translation>
    </message>
    <message>
        <source>%1 (%2 MP). %3</source>
        <translation>%1 (%2 PM). %3</translation>
    </message>
</context>
<context>
    <name>Spells</name>
    <message>
        <source>Candlelight</source>
        <translation>Luz de vela</translation>
    </message>
    <message>
        <source>Flying Flame</source>
        <translation>Llama voladora</translation>
    </message>
    <message>
        <source>Burning Ground</source>
        <translation>Tierra quemada</translation>
    </message>
    <message>
        <source>Fire Storm</source>
        <translation>Tormenta ígnea</translation>
    </message>
    <message>
        <source>Living Torch</source>
        <translation>Antorcha viva</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Volcán</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Calabobos</translation>
    </message>
    <message>
        <source>Small Drops</source>
        <translation>Cuatro gotas</translation>
    </message>
    <message>
        <source>Bucket Accident</source>
        <translation>Cubo patoso</translation>
    </message>
    <message>
        <source>Little Wave</source>
        <translation>Marejadilla</translation>
    </message>
    <message>
        <source>Shark Attack</source>
        <translation>Tiburonazo</translation>
    </message>
    <message>
        <source>The Flood</source>
        <translation>El Diluvio</translation>
    </message>
    <message>
        <source>Sandy Storm</source>
        <translation>Polvareda</translation>
    </message>
    <message>
        <source>Pebble Rain</source>
        <translation>Pedrisco</translation>
    </message>
    <message>
        <source>Flying Brick</source>
        <translation>Ladrillazo</translation>
    </message>
    <message>
        <source>Rollin&apos; Rocks</source>
        <translation>Rocanrol</translation>
    </message>
    <message>
        <source>Earthshaker</source>
        <translation>Terremoto</translation>
    </message>
    <message>
        <source>1000 tons</source>
        <translation>1000 toneladas</translation>
    </message>
    <message>
        <source>Garlic Breath</source>
        <translation>Aliento de ajo</translation>
    </message>
    <message>
        <source>Furious Fan</source>
        <translation>Abanico furioso</translation>
    </message>
    <message>
        <source>Little Lightning</source>
        <translation>Rayito</translation>
    </message>
    <message>
        <source>Big Lightning</source>
        <translation>Rayo gordo</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <translation>Huracán</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Curación</translation>
    </message>
    <message>
        <source>Lotto Charger</source>
        <translation>Rasca y carga</translation>
    </message>
    <message>
        <source>Pocket Theft</source>
        <translation>Carterista</translation>
    </message>
    <message>
        <source>Defence Doping</source>
        <translation>Defensa dopada</translation>
    </message>
    <message>
        <source>Total Boredom</source>
        <translation>Muermo total</translation>
    </message>
    <message>
        <source>Full Healing</source>
        <translation>Curación total</translation>
    </message>
    <message>
        <source>Fireproof</source>
        <translation>Ignífugo</translation>
    </message>
    <message>
        <source>Hydrophobia</source>
        <translation>Hidrofobia</translation>
    </message>
    <message>
        <source>Ultra Gravity</source>
        <translation>Ultragravedad</translation>
    </message>
    <message>
        <source>Dead Calm</source>
        <translation>Calma chicha</translation>
    </message>
    <message>
        <source>Grisu&apos;s Combi</source>
        <translation>Combo de Grisu</translation>
    </message>
    <message>
        <source>Master Ith&apos;s</source>
        <translation>Maese Ith</translation>
    </message>
    <message>
        <source>Lowlevel-Blocker</source>
        <translation>Bloqueo bajo</translation>
    </message>
    <message>
        <source>Midlevel-Blocker</source>
        <translation>Bloqueo medio</translation>
    </message>
    <message>
        <source>Toplevel-Blocker</source>
        <translation>Bloqueo alto</translation>
    </message>
    <message>
        <source>Confuse Defence</source>
        <translation>Defensa confusa</translation>
    </message>
    <message>
        <source>Great Prevent</source>
        <translation>Prevenido</translation>
    </message>
    <message>
        <source>Greater Prevent</source>
        <translation>Muy prevenido</translation>
    </message>
    <message>
        <source>Fair Play</source>
        <translation>Juego limpio</translation>
    </message>
    <message>
        <source>Life Protection</source>
        <translation>Salvavidas</translation>
    </message>
    <message>
        <source>Risky Healing</source>
        <translation>Curandero</translation>
    </message>
    <message>
        <source>Attack Doping</source>
        <translation>Ataque dopado</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Extravanganza</source>
        <translation>Extravagancia</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Other attack</source>
        <translation>Otros ataques</translation>
    </message>
    <message>
        <source>Elemental defence</source>
        <translation>Defensa elemental</translation>
    </message>
    <message>
        <source>Level-based defence</source>
        <translation>Defensa por nivel</translation>
    </message>
    <message>
        <source>Other defence</source>
        <translation>Otras defensas</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>You do not take part in %1: &quot;Next Tournament&quot; moves on to the next one.</source>
        <translation>No participas en «%1»: «Próximo torneo» pasa al siguiente.</translation>
    </message>
    <message>
        <source>Your match: %1, match %2 of %3, page %4 of %5.</source>
        <translation>Tu combate: %1, combate %2 de %3, página %4 de %5.</translation>
    </message>
    <message>
        <source>Your match: %1, match %2 of %3.</source>
        <translation>Tu combate: %1, combate %2 de %3.</translation>
    </message>
    <message>
        <source>You won %1!</source>
        <translation>¡Has ganado «%1»!</translation>
    </message>
    <message>
        <source>You won your match: %1 goes on.</source>
        <translation>Has ganado tu combate (%1): la ronda continúa.</translation>
    </message>
    <message>
        <source>You are out of %1: &quot;Next Tournament&quot; moves on to the next one.</source>
        <translation>Estás fuera de «%1»: «Próximo torneo» pasa al siguiente.</translation>
    </message>
    <message>
        <source>Your match against %1: choose an attack spell.</source>
        <translation>Tu combate contra %1: elige un hechizo de ataque.</translation>
    </message>
    <message>
        <source>Your match against %1: choose a defence spell.</source>
        <translation>Tu combate contra %1: elige un hechizo de defensa.</translation>
    </message>
    <message>
        <source>The career cannot be saved automatically: %1 cannot be written. Use Game &gt; Save as.</source>
        <translation>La carrera no se puede guardar automáticamente: no se puede escribir en %1. Usa Partida &gt; Guardar como.</translation>
    </message>
    <message>
        <source>The career was saved automatically.</source>
        <translation>La carrera se ha guardado automáticamente.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>%1 (key: %2)</source>
        <translation>%1 (tecla: %2)</translation>
    </message>
    <message>
        <source>%1: %2 LP, %3 MP</source>
        <translation>%1: %2 PV, %3 PM</translation>
    </message>
    <message>
        <source>Give this match up: your opponent wins it.</source>
        <translation>Abandona este combate: lo gana tu rival.</translation>
    </message>
    <message>
        <source>Back to the tournament.</source>
        <translation>Vuelve al torneo.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Back to the town.</source>
        <translation>Vuelve a la ciudad.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Class %1, %2 mages</source>
        <translation>Categoría %1, %2 magos</translation>
    </message>
    <message>
        <source>Tournament points by the round lost in: %1; the winner %2</source>
        <translation>Puntos de torneo según la ronda en que se cae: %1; el campeón, %2</translation>
    </message>
    <message>
        <source>You are asked whether you take part.</source>
        <translation>Se te pregunta si quieres participar.</translation>
    </message>
    <message>
        <source>You always take part.</source>
        <translation>Participas siempre.</translation>
    </message>
    <message>
        <source>32 places back in the ranking.</source>
        <translation>32 puestos más arriba en el ranking.</translation>
    </message>
    <message>
        <source>The mage ranked one place higher.</source>
        <translation>El mago que está un puesto por encima en el ranking.</translation>
    </message>
    <message>
        <source>The mage ranked one place lower.</source>
        <translation>El mago que está un puesto por debajo en el ranking.</translation>
    </message>
    <message>
        <source>32 places on in the ranking.</source>
        <translation>32 puestos más abajo en el ranking.</translation>
    </message>
    <message>
        <source>The mage you meet in your next match.</source>
        <translation>El mago contra el que juegas tu próximo combate.</translation>
    </message>
    <message>
        <source>%1, %2 $: 50 to 99 %3 at once, up to your maximum
You: %4 / %5 %3 now, %6 after</source>
        <translation>%1, %2 $: de 50 a 99 %3 al momento, hasta tu máximo
Tú: %4 / %5 %3 ahora; después, %6</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>entre %1 y %2</translation>
    </message>
    <message>
        <source>%1 $: you know it already</source>
        <translation>%1 $: ya lo conoces</translation>
    </message>
    <message>
        <source>%1 $: you do not know it yet</source>
        <translation>%1 $: aún no lo conoces</translation>
    </message>
    <message>
        <source>Match %1 of %2: your match</source>
        <translation>Combate %1 de %2: el tuyo</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Combate %1 de %2</translation>
    </message>
    <message>
        <source>Played: %1</source>
        <translation>Jugado: %1</translation>
    </message>
    <message>
        <source>Play the round&apos;s next match (yours on the duel screen), or start the next round.</source>
        <translation>Juega el siguiente combate de la ronda (el tuyo, en la pantalla del duelo) o empieza la ronda siguiente.</translation>
    </message>
    <message>
        <source>Play the computer mages&apos; matches up to your next one, or start the next round.</source>
        <translation>Juega los combates de los magos del ordenador hasta el tuyo, o empieza la ronda siguiente.</translation>
    </message>
    <message>
        <source>The next page of the draw.</source>
        <translation>La página siguiente del cuadro.</translation>
    </message>
    <message>
        <source>The previous page of the draw.</source>
        <translation>La página anterior del cuadro.</translation>
    </message>
    <message>
        <source>Start a new career: name your mage and choose Standard or Hard.</source>
        <translation>Empieza una carrera nueva: ponle nombre a tu mago y elige Normal o Difícil.</translation>
    </message>
    <message>
        <source>Load a saved career.</source>
        <translation>Carga una carrera guardada.</translation>
    </message>
    <message>
        <source>Go on with the career saved last.</source>
        <translation>Sigue con la última carrera guardada.</translation>
    </message>
    <message>
        <source>%1, year %2.</source>
        <translation>%1, año %2.</translation>
    </message>
    <message>
        <source>The shop: potions, and this tournament&apos;s spell.</source>
        <translation>La tienda: pociones y el hechizo de este torneo.</translation>
    </message>
    <message>
        <source>The season&apos;s thirty tournaments: dates, classes and points.</source>
        <translation>Los treinta torneos de la temporada: fechas, categorías y puntos.</translation>
    </message>
    <message>
        <source>The ranking of all 128 mages by their points of the last thirty tournaments.</source>
        <translation>El ranking de los 128 magos según sus puntos de los treinta últimos torneos.</translation>
    </message>
    <message>
        <source>Close this tournament (what is left of it is played out) and move on to the next.</source>
        <translation>Cierra este torneo (lo que queda se juega de golpe) y pasa al siguiente.</translation>
    </message>
    <message>
        <source>The draw of this tournament: play your matches there.</source>
        <translation>El cuadro de este torneo: juega ahí tus combates.</translation>
    </message>
    <message>
        <source>Your mage: talents, LP, MP, spells, money and experience.</source>
        <translation>Tu mago: talentos, PV, PM, hechizos, dinero y experiencia.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>%1: ranked %2, level %3, LP %4 / %5, MP %6 / %7</source>
        <translation>%1: %2 del ranking, nivel %3, PV %4 / %5, PM %6 / %7</translation>
    </message>
    <message>
        <source>The next page of the ranking.</source>
        <translation>La página siguiente del ranking.</translation>
    </message>
    <message>
        <source>The previous page of the ranking.</source>
        <translation>La página anterior del ranking.</translation>
    </message>
    <message>
        <source>%1 ranking points in the last thirty tournaments</source>
        <translation>%1 puntos de ranking en los treinta últimos torneos</translation>
    </message>
</context>
<context>
    <name>Tournament</name>
    <message>
        <source>Final</source>
        <translation>final</translation>
    </message>
    <message>
        <source>Semifinals</source>
        <translation>semifinales</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>cuartos de final</translation>
    </message>
    <message>
        <source>4th Round</source>
        <translation>4.ª ronda</translation>
    </message>
    <message>
        <source>3rd Round</source>
        <translation>3.ª ronda</translation>
    </message>
    <message>
        <source>2nd Round</source>
        <translation>2.ª ronda</translation>
    </message>
    <message>
        <source>1st Round</source>
        <translation>1.ª ronda</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 contra %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Fast Play</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>Tournaments</name>
    <message>
        <source>Darkland Spring Festival</source>
        <translation>Feria de Abril de Umbría</translation>
    </message>
    <message>
        <source>Blue Hill Championships</source>
        <translation>Campeonatos de Lomazul</translation>
    </message>
    <message>
        <source>Witchhavn Open</source>
        <translation>Abierto de Puertobruja</translation>
    </message>
    <message>
        <source>Bramrock Castle</source>
        <translation>Castillo de Peñazarza</translation>
    </message>
    <message>
        <source>Godwater Trial</source>
        <translation>Prueba de Aguabendita</translation>
    </message>
    <message>
        <source>Eggville Open</source>
        <translation>Abierto de Villahuevo</translation>
    </message>
    <message>
        <source>Lighthouse Festival</source>
        <translation>Fiesta del Faro</translation>
    </message>
    <message>
        <source>Fishworth Meeting</source>
        <translation>Encuentro de Pezuela</translation>
    </message>
    <message>
        <source>Midsummer Festival</source>
        <translation>Fiesta de San Juan</translation>
    </message>
    <message>
        <source>Charmington Open</source>
        <translation>Abierto de Encantadilla</translation>
    </message>
    <message>
        <source>Blue Bay Barbecue</source>
        <translation>Barbacoa de Bahía Azul</translation>
    </message>
    <message>
        <source>Moondale Meeting</source>
        <translation>Encuentro de Valdeluna</translation>
    </message>
    <message>
        <source>Perishton Fights</source>
        <translation>Luchas de Perecedo</translation>
    </message>
    <message>
        <source>Lake Wet Championship</source>
        <translation>Copa del Lago Mojado</translation>
    </message>
    <message>
        <source>Wet River Open</source>
        <translation>Abierto de Río Mojado</translation>
    </message>
    <message>
        <source>Woodtown Tournament</source>
        <translation>Torneo de Villamadera</translation>
    </message>
    <message>
        <source>Great University Contest</source>
        <translation>Certamen Universitario</translation>
    </message>
    <message>
        <source>Noble Knights Tournament</source>
        <translation>Torneo de los Hidalgos</translation>
    </message>
    <message>
        <source>Lord Daehli&apos;s Garden Party</source>
        <translation>Verbena de Lord Daehli</translation>
    </message>
    <message>
        <source>Braxham Castle Competition</source>
        <translation>Copa Castillo de Braxham</translation>
    </message>
    <message>
        <source>Conjunction Open</source>
        <translation>Abierto de la Conjunción</translation>
    </message>
    <message>
        <source>Beeburg Banquet Games</source>
        <translation>Banquete de Mielburgo</translation>
    </message>
    <message>
        <source>Civil Disorder Festival</source>
        <translation>Fiesta del Desmadre</translation>
    </message>
    <message>
        <source>Wreckburg Championship</source>
        <translation>Campeonato de Ruinburgo</translation>
    </message>
    <message>
        <source>Turtle Beach Trial</source>
        <translation>Prueba de Playa Tortuga</translation>
    </message>
    <message>
        <source>Torkan Clan Contest</source>
        <translation>Concurso del Clan Torkan</translation>
    </message>
    <message>
        <source>Charmshire Open</source>
        <translation>Abierto de Hechizares</translation>
    </message>
    <message>
        <source>Burnford Fire Festival</source>
        <translation>Fallas de Quemavado</translation>
    </message>
    <message>
        <source>Ancient Battlefield Fights</source>
        <translation>Luchas del Campo Antiguo</translation>
    </message>
    <message>
        <source>Spellspring Season Closing</source>
        <translation>Clausura de Fuenteconjuro</translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>Shop</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Player data</source>
        <translation>Mis datos</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Zandrel Championships</source>
        <translation>Campeonatos de Zandrel</translation>
    </message>
    <message>
        <source>Continue: %1, year %2</source>
        <translation>Continuar: %1, año %2</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Trayectoria</translation>
    </message>
    <message>
        <source>The career record cannot be shown: its window could not be loaded.

%1</source>
        <translation>No se puede mostrar la trayectoria: no se ha podido cargar su ventana.

%1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Duel record</source>
        <translation>Crónica de duelos</translation>
    </message>
    <message>
        <source>No career is under way. Start a new game or open a savegame, and its record shows here.</source>
        <translation>No hay ninguna trayectoria en curso. Empieza una partida nueva o abre una guardada, y aquí aparecerá su trayectoria.</translation>
    </message>
</context>
<context>
    <name>YearOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1.er</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.er</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.er</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
</context>
</TS>
