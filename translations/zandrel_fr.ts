<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Blue Hill Championship</source>
        <translation>Championnat de Bleumont</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
</context>
<context>
    <name>CareerRecord</name>
    <message>
        <source>The file is kept as &quot;%1&quot;, and a new record is saved with the savegame.</source>
        <translation>Le fichier est conservé sous le nom « %1 », et un nouveau bilan est enregistré avec la partie.</translation>
    </message>
    <message>
        <source>The file cannot be moved aside: it is left as it is, and the savegame is saved without its record.</source>
        <translation>Le fichier ne peut pas être mis de côté : il reste tel quel, et la partie est enregistrée sans son bilan.</translation>
    </message>
    <message>
        <source>No career record was found beside this savegame: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>Aucun bilan de carrière n&apos;a été trouvé à côté de cette sauvegarde : le bilan repart des 30 derniers résultats de la sauvegarde.</translation>
    </message>
    <message>
        <source>The career record beside this savegame cannot be read: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>Le bilan de carrière à côté de cette sauvegarde est illisible : le bilan repart des 30 derniers résultats de la sauvegarde.</translation>
    </message>
    <message>
        <source>The career record beside this savegame belongs to another career or save: the record starts from the savegame&apos;s last 30 results.</source>
        <translation>Le bilan de carrière à côté de cette sauvegarde appartient à une autre carrière ou à un autre enregistrement : le bilan repart des 30 derniers résultats de la sauvegarde.</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Not qualified</source>
        <translation>Non qualifié</translation>
    </message>
    <message>
        <source>Not played</source>
        <translation>Non joué</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message numerus="yes">
        <source>%n tournament point(s)</source>
        <translation>
            <numerusform>%n point de tournoi</numerusform>
            <numerusform>%n points de tournoi</numerusform>
        </translation>
    </message>
    <message>
        <source>Season %1 is over: ranked %2 with %3, $%4 in prize money</source>
        <translation>Saison %1 terminée : classé %2 avec %3, %4 $ de gains</translation>
    </message>
    <message>
        <source>Season %1 so far: ranked %2 with %3, $%4 in prize money</source>
        <translation>Saison %1 en cours : classé %2 avec %3, %4 $ de gains</translation>
    </message>
    <message>
        <source>Season %1 is over: %2, $%3 in prize money</source>
        <translation>Saison %1 terminée : %2, %3 $ de gains</translation>
    </message>
    <message>
        <source>Season %1 so far: %2, $%3 in prize money</source>
        <translation>Saison %1 en cours : %2, %3 $ de gains</translation>
    </message>
    <message>
        <source>; %1, %2 won and %3 lost, %4 given and %5 taken</source>
        <translation> ; %1, %2 (défaites : %3), %4 (subis : %5)</translation>
    </message>
    <message numerus="yes">
        <source>%n title(s)</source>
        <translation>
            <numerusform>%n titre</numerusform>
            <numerusform>%n titres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n match gagné</numerusform>
            <numerusform>%n matchs gagnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n knock-out(s)</source>
        <translation>
            <numerusform>%n K.-O. infligé</numerusform>
            <numerusform>%n K.-O. infligés</numerusform>
        </translation>
    </message>
    <message>
        <source>(the record holds %1 of it)</source>
        <translation>(le bilan en contient %1)</translation>
    </message>
    <message numerus="yes">
        <source>%n tournament(s)</source>
        <translation>
            <numerusform>%n tournoi</numerusform>
            <numerusform>%n tournois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CareerRecordWindow</name>
    <message>
        <source>Tournament of the record (dashed: a new season)</source>
        <translation>Tournoi du bilan (pointillés : nouvelle saison)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnés</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdus</translation>
    </message>
    <message>
        <source>KO given</source>
        <translation>K.-O. infligés</translation>
    </message>
    <message>
        <source>KO taken</source>
        <translation>K.-O. subis</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Bilan de carrière</translation>
    </message>
    <message>
        <source>Ranking after each tournament (1st at the top)</source>
        <translation>Classement après chaque tournoi (1er en haut)</translation>
    </message>
    <message>
        <source>Tournament points</source>
        <translation>Points de tournoi</translation>
    </message>
    <message>
        <source>Money ($)</source>
        <translation>Argent ($)</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Titles won</source>
        <translation>Titres remportés</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Career</source>
        <translation>Carrière</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Combien</translation>
    </message>
    <message>
        <source>Prize money by season</source>
        <translation>Gains par saison</translation>
    </message>
    <message>
        <source>Prize money ($)</source>
        <translation>Gains ($)</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Matchs gagnés</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Matchs perdus</translation>
    </message>
    <message>
        <source>Knock-outs given</source>
        <translation>K.-O. infligés</translation>
    </message>
    <message>
        <source>Knock-outs taken</source>
        <translation>K.-O. subis</translation>
    </message>
    <message>
        <source>Best ranking</source>
        <translation>Meilleur classement</translation>
    </message>
    <message>
        <source>%1, after %2, season %3</source>
        <translation>%1, après %2, saison %3</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Saison %1</translation>
    </message>
    <message>
        <source>Season %1 (so far)</source>
        <translation>Saison %1 (en cours)</translation>
    </message>
</context>
<context>
    <name>DayOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1er</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>&amp;Entrez le nom de votre mage :</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 75 pixels wide.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Years</source>
        <extracomment>The heading of a column of two-digit numbers: a short word.</extracomment>
        <translation>Années</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Total des points</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>The Zandrel Championships</source>
        <translation>Les Championnats de Zandrel</translation>
    </message>
    <message>
        <source>V1.01 Win95 Edition</source>
        <translation>V1.01 Édition Win95</translation>
    </message>
    <message>
        <source>Linux edition, version %1</source>
        <translation>Édition Linux, version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL,</source>
        <extracomment>The first of three lines of about 40 letters each.</extracomment>
        <translation>Logiciel libre sous licence GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later (%1);</source>
        <translation>version 3 ou ultérieure (%1) ;</translation>
    </message>
    <message>
        <source>it comes with NO WARRANTY.</source>
        <translation>fourni SANS AUCUNE GARANTIE.</translation>
    </message>
    <message>
        <source>Additional Graphic Design</source>
        <translation>Graphismes additionnels</translation>
    </message>
    <message>
        <source>Pictures redrawn</source>
        <translation>Images redessinées</translation>
    </message>
    <message>
        <source>by the Zandrel team</source>
        <translation>par l&apos;équipe de Zandrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zandrel Savegame (*.sav)</source>
        <translation>Partie de Zandrel (*.sav)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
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
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Attacks</source>
        <translation>Attaques</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>You knocked out your opponent!</source>
        <translation>Vous avez mis votre adversaire K.-O. !</translation>
    </message>
    <message>
        <source>You are knocked out!</source>
        <translation>Vous êtes K.-O. !</translation>
    </message>
    <message>
        <source>Your opponent gives up!</source>
        <translation>Votre adversaire jette l&apos;éponge !</translation>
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
        <translation>Vous répondez par %2, qui échoue.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it fails.</source>
        <translation>%1 répond par %2, qui échoue.</translation>
    </message>
    <message>
        <source>You defend with %2, it works.</source>
        <translation>Vous répondez par %2, qui réussit.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works.</source>
        <translation>%1 répond par %2, qui réussit.</translation>
    </message>
    <message>
        <source>You defend with %2, it works: blocked.</source>
        <translation>Vous répondez par %2, qui réussit : attaque bloquée !</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works: blocked.</source>
        <translation>%1 répond par %2, qui réussit : attaque bloquée !</translation>
    </message>
    <message>
        <source>You defend with %2, it fails: %3 damage (%4 LP left), 1 point to %1.</source>
        <translation>Vous répondez par %2, qui échoue : −%3 PV (reste %4 PV), 1 point pour %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it fails: %3 damage (%4 LP left), 1 point to you.</source>
        <translation>%1 répond par %2, qui échoue : −%3 PV (reste %4 PV), 1 point pour vous.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to %1.</source>
        <translation>Vous répondez par %2, qui réussit mais ne bloque pas : −%3 PV (reste %4 PV), 1 point pour %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to you.</source>
        <translation>%1 répond par %2, qui réussit mais ne bloque pas : −%3 PV (reste %4 PV), 1 point pour vous.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked, but it takes the %3 damage away: 1 point to %1.</source>
        <translation>Vous répondez par %2, qui réussit sans bloquer mais annule les dégâts (%3 PV) : 1 point pour %1.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked, but it takes the %3 damage away: 1 point to you.</source>
        <translation>%1 répond par %2, qui réussit sans bloquer mais annule les dégâts (%3 PV) : 1 point pour vous.</translation>
    </message>
    <message>
        <source>You defend with %2, it works, not blocked.</source>
        <translation>Vous répondez par %2, qui réussit mais ne bloque pas.</translation>
    </message>
    <message>
        <source>%1 defends with %2, it works, not blocked.</source>
        <translation>%1 répond par %2, qui réussit mais ne bloque pas.</translation>
    </message>
    <message>
        <source>You gain %2 LP.</source>
        <translation>Vous gagnez %2 PV.</translation>
    </message>
    <message>
        <source>%1 gains %2 LP.</source>
        <translation>%1 gagne %2 PV.</translation>
    </message>
    <message>
        <source>You gain %2 MP.</source>
        <translation>Vous gagnez %2 PM.</translation>
    </message>
    <message>
        <source>%1 gains %2 MP.</source>
        <translation>%1 gagne %2 PM.</translation>
    </message>
    <message>
        <source>You steal %2 $ from %1.</source>
        <translation>Vous volez %2 $ à %1.</translation>
    </message>
    <message>
        <source>%1 steals %2 $ from you.</source>
        <translation>%1 vous vole %2 $.</translation>
    </message>
    <message>
        <source>The next defence is doped.</source>
        <translation>La prochaine défense est dopée.</translation>
    </message>
    <message>
        <source>The next attack is doped.</source>
        <translation>La prochaine attaque est dopée.</translation>
    </message>
    <message>
        <source>Both attack counts move on by one.</source>
        <translation>Les deux comptes d&apos;attaques avancent d&apos;un cran.</translation>
    </message>
    <message>
        <source>It changes nothing.</source>
        <translation>Cela ne change rien.</translation>
    </message>
    <message>
        <source>You win on points, %2.</source>
        <translation>Vous gagnez aux points, %2.</translation>
    </message>
    <message>
        <source>%1 wins on points, %2.</source>
        <translation>%1 gagne aux points, %2.</translation>
    </message>
    <message>
        <source>You knock %1 out and win, %2.</source>
        <translation>Vous mettez %1 K.-O. et gagnez, %2.</translation>
    </message>
    <message>
        <source>%1 knocks you out and wins, %2.</source>
        <translation>%1 vous met K.-O. et gagne, %2.</translation>
    </message>
    <message>
        <source>%1 gives up: you win, %2.</source>
        <translation>%1 jette l&apos;éponge : vous gagnez, %2.</translation>
    </message>
    <message>
        <source>You give up: %1 wins, %2.</source>
        <translation>Vous jetez l&apos;éponge : %1 gagne, %2.</translation>
    </message>
    <message>
        <source>%1 retreats: you win, %2.</source>
        <translation>%1 abandonne : vous gagnez, %2.</translation>
    </message>
    <message>
        <source>You retreat: %1 wins, %2.</source>
        <translation>Vous abandonnez : %1 gagne, %2.</translation>
    </message>
    <message>
        <source>%1 (%2 MP, doped)</source>
        <translation>%1 (%2 PM, dopé)</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <translation>%1 (%2 PM)</translation>
    </message>
    <message>
        <source>Attack %1 of %2</source>
        <translation>Attaque %1 sur %2</translation>
    </message>
    <message>
        <source>Attack %1 (the points are level)</source>
        <translation>Attaque %1 (égalité aux points)</translation>
    </message>
    <message>
        <source>%1: you cast %2, it works.</source>
        <translation>%1 : vous lancez %2, qui réussit.</translation>
    </message>
    <message>
        <source>%1: you cast %2, it fails.</source>
        <translation>%1 : vous lancez %2, qui échoue.</translation>
    </message>
    <message>
        <source>%1: %3 casts %2, it works.</source>
        <translation>%1 : %3 lance %2, qui réussit.</translation>
    </message>
    <message>
        <source>%1: %3 casts %2, it fails.</source>
        <translation>%1 : %3 lance %2, qui échoue.</translation>
    </message>
    <message>
        <source>You take all %1&apos;s money, %2 $.</source>
        <translation>Vous prenez tout l&apos;argent de %1 : %2 $.</translation>
    </message>
    <message>
        <source>%1 takes all your money, %2 $.</source>
        <translation>%1 prend tout votre argent : %2 $.</translation>
    </message>
    <message numerus="yes">
        <source>You win the tournament: %n tournament points.</source>
        <translation>
            <numerusform>Vous remportez le tournoi : %n point de tournoi.</numerusform>
            <numerusform>Vous remportez le tournoi : %n points de tournoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>You go on to the next round.</source>
        <translation>Vous passez au tour suivant.</translation>
    </message>
    <message numerus="yes">
        <source>You leave the tournament with %n tournament points.</source>
        <translation>
            <numerusform>Vous quittez le tournoi avec %n point de tournoi.</numerusform>
            <numerusform>Vous quittez le tournoi avec %n points de tournoi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You gained %n experience in this match.</source>
        <translation>
            <numerusform>Vous avez gagné %n point d&apos;expérience dans ce match.</numerusform>
            <numerusform>Vous avez gagné %n points d&apos;expérience dans ce match.</numerusform>
        </translation>
    </message>
    <message>
        <source>Levels %8 to %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6).</source>
        <translation>Niveaux %8 à %7 atteints : talent %1 à %2, PV max. %3 (+%4), PM max. %5 (+%6).</translation>
    </message>
    <message>
        <source>Level %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6).</source>
        <translation>Niveau %7 atteint : talent %1 à %2, PV max. %3 (+%4), PM max. %5 (+%6).</translation>
    </message>
    <message>
        <source>%1, %2 year</source>
        <translation>%1, %2 année</translation>
    </message>
    <message>
        <source>%1: you against %2</source>
        <translation>%1 : vous contre %2</translation>
    </message>
    <message>
        <source>Duel record</source>
        <translation>Journal des duels</translation>
    </message>
    <message>
        <source>Duel record: %1</source>
        <translation>Journal des duels : %1</translation>
    </message>
    <message>
        <source>No match of yours yet.</source>
        <translation>Pas encore de match pour vous.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Zandrel Help</source>
        <translation>Aide de Zandrel</translation>
    </message>
    <message>
        <source>The help page %1 could not be found.</source>
        <translation>La page d&apos;aide %1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Pg.Préc</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Pg.Suiv</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Maj+%1</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>MageInfo</name>
    <message>
        <source>Fire:</source>
        <translation>Feu :</translation>
    </message>
    <message>
        <source>Water:</source>
        <translation>Eau :</translation>
    </message>
    <message>
        <source>Ground:</source>
        <translation>Terre :</translation>
    </message>
    <message>
        <source>Air:</source>
        <translation>Air :</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Divers :</translation>
    </message>
    <message>
        <source>Elemental:</source>
        <translation>Élémentaire :</translation>
    </message>
    <message>
        <source>Level-based:</source>
        <translation>Par niveau :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Show next opponent</source>
        <translation>Prochain adversaire</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Argent :</translation>
    </message>
    <message>
        <source>%1 $</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>Experience for next level:</source>
        <translation>Prochain niveau dans :</translation>
    </message>
    <message>
        <source>Known Attack Spells:</source>
        <translation>Sorts d&apos;attaque connus :</translation>
    </message>
    <message>
        <source>Known Defence Spells:</source>
        <translation>Sorts de défense connus :</translation>
    </message>
    <message>
        <source>Zandrel Player Info:</source>
        <translation>Fiche de mage :</translation>
    </message>
    <message>
        <source>Official data:</source>
        <translation>Données officielles :</translation>
    </message>
    <message>
        <source>Ranking:</source>
        <translation>Classement :</translation>
    </message>
    <message>
        <source>Experience Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Hitpoints:</source>
        <translation>Points de vie :</translation>
    </message>
    <message>
        <source>Magic Points:</source>
        <translation>Points de magie :</translation>
    </message>
    <message>
        <source>Attack talents:</source>
        <translation>Talents d&apos;attaque :</translation>
    </message>
    <message>
        <source>Defence talents:</source>
        <translation>Talents de défense :</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Activé</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Con&amp;tinue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Care&amp;er record</source>
        <translation>&amp;Bilan de carrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Quitter</translation>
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
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Sharp pixels</source>
        <translation>Pixels &amp;nets</translation>
    </message>
    <message>
        <source>Sm&amp;ooth</source>
        <translation>&amp;Lissé</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Duel &amp;record</source>
        <translation>&amp;Journal des duels</translation>
    </message>
    <message>
        <source>&amp;Highscore</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Spellbook</source>
        <translation>&amp;Grimoire</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cannot read the highscore table! It is left as it is, and this game&apos;s points are not entered.</source>
        <translation>Impossible de lire le tableau des meilleurs scores ! Il reste tel quel, et les points de cette partie n&apos;y sont pas inscrits.</translation>
    </message>
    <message>
        <source>Cannot save the highscore table!</source>
        <translation>Impossible d&apos;enregistrer le tableau des meilleurs scores !</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>You completed your fifth year now. All further points will not be added to your highscore.</source>
        <translation>Vous venez d&apos;achever votre cinquième année. Les points suivants ne compteront plus pour vos meilleurs scores.</translation>
    </message>
    <message>
        <source>You are still in the tournament!</source>
        <translation>Vous êtes encore en lice !</translation>
    </message>
    <message>
        <source>Do you want to leave this tournament ?</source>
        <translation>Voulez-vous quitter ce tournoi ?</translation>
    </message>
    <message>
        <source>Do you want to take part at %1 ?</source>
        <translation>Voulez-vous participer à « %1 » ?</translation>
    </message>
    <message>
        <source>Sorry, you are not qualified.</source>
        <translation>Désolé, vous n&apos;êtes pas qualifié.</translation>
    </message>
    <message>
        <source>Do you want to cancel the current game ?</source>
        <translation>Voulez-vous abandonner la partie en cours ?</translation>
    </message>
    <message>
        <source>The career saved before it can be opened in its place. Open it?</source>
        <translation>La carrière enregistrée juste avant peut être ouverte à sa place. L&apos;ouvrir ?</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Bilan de carrière</translation>
    </message>
    <message>
        <source>Zandrel Championships - %1, %2 year</source>
        <translation>Championnats de Zandrel - %1, %2 année</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>&amp;System language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>A change takes effect at the next start.</source>
        <translation>Un changement prend effet au prochain démarrage.</translation>
    </message>
    <message>
        <source>The language could not be kept: the settings file %1 cannot be written.</source>
        <translation>La langue n&apos;a pas pu être retenue : impossible d&apos;écrire le fichier de réglages %1.</translation>
    </message>
    <message>
        <source>Language: %1, from the next start.</source>
        <translation>Langue : %1, dès le prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>PlaceOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Zandrel Ranking</source>
        <translation>Classement de Zandrel</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Sorry, you don&apos;t have enough money</source>
        <translation>Désolé, vous n&apos;avez pas assez d&apos;argent</translation>
    </message>
    <message>
        <source>Life Potion</source>
        <translation>Potion de vie</translation>
    </message>
    <message>
        <source>Magic Potion</source>
        <translation>Potion de magie</translation>
    </message>
    <message>
        <source>%1 $ available</source>
        <translation>%1 $ disponibles</translation>
    </message>
    <message>
        <source>Potion taken</source>
        <translation>Potion bue.</translation>
    </message>
    <message>
        <source>You already know this spell!</source>
        <translation>Vous connaissez déjà ce sort !</translation>
    </message>
    <message>
        <source>Spell learned</source>
        <translation>Sort appris.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Buy Life Potion</source>
        <translation>Potion de vie</translation>
    </message>
    <message>
        <source>Buy Magic Potion</source>
        <translation>Potion de magie</translation>
    </message>
    <message>
        <source>Buy Spell</source>
        <translation>Acheter le sort</translation>
    </message>
    <message>
        <source>Available spell:</source>
        <translation>Sort en vente :</translation>
    </message>
    <message>
        <source>%1 $</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>Standards:</source>
        <translation>Classiques :</translation>
    </message>
    <message>
        <source>Magic Potion    %1 $</source>
        <translation>Potion de magie  %1 $</translation>
    </message>
    <message>
        <source>Life Potion        %1 $</source>
        <translation>Potion de vie       %1 $</translation>
    </message>
</context>
<context>
    <name>SpellTips</name>
    <message>
        <source>Heals the attacker 0 to 19 LP, up to its maximum.</source>
        <translation>Rend de 0 à 19 PV à l&apos;attaquant, sans dépasser son maximum.</translation>
    </message>
    <message>
        <source>Gives the attacker 0 to 39 MP, up to its maximum.</source>
        <translation>Rend de 0 à 39 PM à l&apos;attaquant, sans dépasser son maximum.</translation>
    </message>
    <message>
        <source>Steals 10 to 39 $ from the defender, as much as it has.</source>
        <translation>Vole de 10 à 39 $ au défenseur, dans la limite de ce qu&apos;il possède.</translation>
    </message>
    <message>
        <source>Raises every talent by 1 for the next defence cast in any match.</source>
        <translation>Augmente chaque talent de 1 pour la prochaine défense lancée, dans n&apos;importe quel match.</translation>
    </message>
    <message>
        <source>Does nothing.</source>
        <translation>Ne fait rien.</translation>
    </message>
    <message>
        <source>Heals the attacker to its full LP.</source>
        <translation>Rend à l&apos;attaquant tous ses PV.</translation>
    </message>
    <message>
        <source>Takes away the damage of an attack that hits (its point still counts).</source>
        <translation>Annule les dégâts d&apos;une attaque qui touche (son point compte quand même).</translation>
    </message>
    <message>
        <source>Heals the defender 0 to 19 LP, up to its maximum.</source>
        <translation>Rend de 0 à 19 PV au défenseur, sans dépasser son maximum.</translation>
    </message>
    <message>
        <source>Raises every talent by 1 for the next attack cast in any match.</source>
        <translation>Augmente chaque talent de 1 pour la prochaine attaque lancée, dans n&apos;importe quel match.</translation>
    </message>
    <message>
        <source>Moves both mages&apos; attack counts on by one.</source>
        <translation>Avance d&apos;un cran le compte d&apos;attaques des deux mages.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>every %1</source>
        <translation>tout le groupe %1</translation>
    </message>
    <message>
        <source>every %1 attack</source>
        <translation>toute attaque du groupe %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Works for you: %1 % (%2 talent %3), with the pending doping %4 %</source>
        <translation>Réussite pour vous : %1 %, talent %2 : %3 ; avec le dopage en attente : %4 %</translation>
    </message>
    <message>
        <source>Works for you: %1 % (%2 talent %3)</source>
        <translation>Réussite pour vous : %1 %, talent %2 : %3</translation>
    </message>
    <message>
        <source>%1 (%2 group, %3 MP)</source>
        <translation>%1 – groupe %2, %3 PM</translation>
    </message>
    <message>
        <source>Damage: %1 LP, and 1 point, when it hits</source>
        <translation>Dégâts : %1 PV, et 1 point, s&apos;il touche</translation>
    </message>
    <message>
        <source>Blocked by: %1</source>
        <translation>Bloqué par : %1</translation>
    </message>
    <message>
        <source>Blocks:%1</source>
        <translation>Bloque :%1</translation>
    </message>
    <message>
        <source>Blocks: %1</source>
        <translation>Bloque : %1</translation>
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
        <translation>Chandelle</translation>
    </message>
    <message>
        <source>Flying Flame</source>
        <translation>Feu follet</translation>
    </message>
    <message>
        <source>Burning Ground</source>
        <translation>Terre brûlée</translation>
    </message>
    <message>
        <source>Fire Storm</source>
        <translation>Tempête de feu</translation>
    </message>
    <message>
        <source>Living Torch</source>
        <translation>Torche vivante</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Volcan</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Crachin</translation>
    </message>
    <message>
        <source>Small Drops</source>
        <translation>Gouttelettes</translation>
    </message>
    <message>
        <source>Bucket Accident</source>
        <translation>Coup de seau</translation>
    </message>
    <message>
        <source>Little Wave</source>
        <translation>Vaguelette</translation>
    </message>
    <message>
        <source>Shark Attack</source>
        <translation>Dents de la mer</translation>
    </message>
    <message>
        <source>The Flood</source>
        <translation>Le Déluge</translation>
    </message>
    <message>
        <source>Sandy Storm</source>
        <translation>Vent de sable</translation>
    </message>
    <message>
        <source>Pebble Rain</source>
        <translation>Grêle de galets</translation>
    </message>
    <message>
        <source>Flying Brick</source>
        <translation>Brique volante</translation>
    </message>
    <message>
        <source>Rollin&apos; Rocks</source>
        <translation>Roc&apos;n&apos;roule</translation>
    </message>
    <message>
        <source>Earthshaker</source>
        <translation>Secoue-terre</translation>
    </message>
    <message>
        <source>1000 tons</source>
        <translation>1000 tonnes</translation>
    </message>
    <message>
        <source>Garlic Breath</source>
        <translation>Haleine d&apos;ail</translation>
    </message>
    <message>
        <source>Furious Fan</source>
        <translation>Ventilo furieux</translation>
    </message>
    <message>
        <source>Little Lightning</source>
        <translation>Petit éclair</translation>
    </message>
    <message>
        <source>Big Lightning</source>
        <translation>Grand éclair</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <translation>Ouragan</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>Tornade</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Guérison</translation>
    </message>
    <message>
        <source>Lotto Charger</source>
        <translation>Loto-recharge</translation>
    </message>
    <message>
        <source>Pocket Theft</source>
        <translation>Vol à la tire</translation>
    </message>
    <message>
        <source>Defence Doping</source>
        <translation>Dopage défensif</translation>
    </message>
    <message>
        <source>Total Boredom</source>
        <translation>Ennui mortel</translation>
    </message>
    <message>
        <source>Full Healing</source>
        <translation>Guérison totale</translation>
    </message>
    <message>
        <source>Fireproof</source>
        <translation>Ignifuge</translation>
    </message>
    <message>
        <source>Hydrophobia</source>
        <translation>Hydrophobie</translation>
    </message>
    <message>
        <source>Ultra Gravity</source>
        <translation>Ultra-gravité</translation>
    </message>
    <message>
        <source>Dead Calm</source>
        <translation>Calme plat</translation>
    </message>
    <message>
        <source>Grisu&apos;s Combi</source>
        <translation>Combi de Grisu</translation>
    </message>
    <message>
        <source>Master Ith&apos;s</source>
        <translation>Maître Ith</translation>
    </message>
    <message>
        <source>Lowlevel-Blocker</source>
        <translation>Bloqueur bas</translation>
    </message>
    <message>
        <source>Midlevel-Blocker</source>
        <translation>Bloqueur moyen</translation>
    </message>
    <message>
        <source>Toplevel-Blocker</source>
        <translation>Bloqueur haut</translation>
    </message>
    <message>
        <source>Confuse Defence</source>
        <translation>Défense confuse</translation>
    </message>
    <message>
        <source>Great Prevent</source>
        <translation>Belle parade</translation>
    </message>
    <message>
        <source>Greater Prevent</source>
        <translation>Grande parade</translation>
    </message>
    <message>
        <source>Fair Play</source>
        <translation>Fair-play</translation>
    </message>
    <message>
        <source>Life Protection</source>
        <translation>Assurance vie</translation>
    </message>
    <message>
        <source>Risky Healing</source>
        <translation>Guérison risquée</translation>
    </message>
    <message>
        <source>Attack Doping</source>
        <translation>Dopage offensif</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Extravanganza</source>
        <translation>Extravagance</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Other attack</source>
        <translation>Divers (attaque)</translation>
    </message>
    <message>
        <source>Elemental defence</source>
        <translation>Élémentaire</translation>
    </message>
    <message>
        <source>Level-based defence</source>
        <translation>Par niveau</translation>
    </message>
    <message>
        <source>Other defence</source>
        <translation>Divers (défense)</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>You do not take part in %1: &quot;Next Tournament&quot; moves on to the next one.</source>
        <translation>Vous ne participez pas à « %1 » : « Prochain tournoi » passe au suivant.</translation>
    </message>
    <message>
        <source>Your match: %1, match %2 of %3, page %4 of %5.</source>
        <translation>Votre match : %1, match %2 sur %3, page %4 sur %5.</translation>
    </message>
    <message>
        <source>Your match: %1, match %2 of %3.</source>
        <translation>Votre match : %1, match %2 sur %3.</translation>
    </message>
    <message>
        <source>You won %1!</source>
        <translation>Vous avez remporté « %1 » !</translation>
    </message>
    <message>
        <source>You won your match: %1 goes on.</source>
        <translation>Vous avez gagné votre match. En cours : %1.</translation>
    </message>
    <message>
        <source>You are out of %1: &quot;Next Tournament&quot; moves on to the next one.</source>
        <translation>Vous êtes éliminé de « %1 » : « Prochain tournoi » passe au suivant.</translation>
    </message>
    <message>
        <source>Your match against %1: choose an attack spell.</source>
        <translation>Votre match contre %1 : choisissez un sort d&apos;attaque.</translation>
    </message>
    <message>
        <source>Your match against %1: choose a defence spell.</source>
        <translation>Votre match contre %1 : choisissez un sort de défense.</translation>
    </message>
    <message>
        <source>The career cannot be saved automatically: %1 cannot be written. Use Game &gt; Save as.</source>
        <translation>La carrière ne peut pas être enregistrée automatiquement : impossible d&apos;écrire %1. Utilisez Partie &gt; Enregistrer sous.</translation>
    </message>
    <message>
        <source>The career was saved automatically.</source>
        <translation>La carrière a été enregistrée automatiquement.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>New Game</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>%1 (key: %2)</source>
        <translation>%1 (touche : %2)</translation>
    </message>
    <message>
        <source>%1: %2 LP, %3 MP</source>
        <translation>%1 : %2 PV, %3 PM</translation>
    </message>
    <message>
        <source>Give this match up: your opponent wins it.</source>
        <translation>Abandonner ce match : votre adversaire le remporte.</translation>
    </message>
    <message>
        <source>Back to the tournament.</source>
        <translation>Retour au tournoi.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Back to the town.</source>
        <translation>Retour à la ville.</translation>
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
        <translation>Classe %1, %2 mages</translation>
    </message>
    <message>
        <source>Tournament points by the round lost in: %1; the winner %2</source>
        <translation>Points de tournoi selon le tour perdu : %1 ; le vainqueur %2</translation>
    </message>
    <message>
        <source>You are asked whether you take part.</source>
        <translation>On vous demande si vous participez.</translation>
    </message>
    <message>
        <source>You always take part.</source>
        <translation>Vous participez toujours.</translation>
    </message>
    <message>
        <source>32 places back in the ranking.</source>
        <translation>32 rangs plus haut au classement.</translation>
    </message>
    <message>
        <source>The mage ranked one place higher.</source>
        <translation>Le mage classé un rang plus haut.</translation>
    </message>
    <message>
        <source>The mage ranked one place lower.</source>
        <translation>Le mage classé un rang plus bas.</translation>
    </message>
    <message>
        <source>32 places on in the ranking.</source>
        <translation>32 rangs plus bas au classement.</translation>
    </message>
    <message>
        <source>The mage you meet in your next match.</source>
        <translation>Le mage que vous affrontez au prochain match.</translation>
    </message>
    <message>
        <source>%1, %2 $: 50 to 99 %3 at once, up to your maximum
You: %4 / %5 %3 now, %6 after</source>
        <translation>%1, %2 $ : de 50 à 99 %3 d&apos;un coup, sans dépasser votre maximum
Vous : %4 / %5 %3 maintenant, %6 après</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 $: you know it already</source>
        <translation>%1 $ : vous le connaissez déjà</translation>
    </message>
    <message>
        <source>%1 $: you do not know it yet</source>
        <translation>%1 $ : vous ne le connaissez pas encore</translation>
    </message>
    <message>
        <source>Match %1 of %2: your match</source>
        <translation>Match %1 sur %2 : votre match</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Match %1 sur %2</translation>
    </message>
    <message>
        <source>Played: %1</source>
        <translation>Joué : %1</translation>
    </message>
    <message>
        <source>Play the round&apos;s next match (yours on the duel screen), or start the next round.</source>
        <translation>Jouer le match suivant du tour (le vôtre sur l&apos;écran de duel), ou commencer le tour suivant.</translation>
    </message>
    <message>
        <source>Play the computer mages&apos; matches up to your next one, or start the next round.</source>
        <translation>Jouer les matchs des mages de l&apos;ordinateur jusqu&apos;à votre prochain match, ou commencer le tour suivant.</translation>
    </message>
    <message>
        <source>The next page of the draw.</source>
        <translation>La page suivante du tableau.</translation>
    </message>
    <message>
        <source>The previous page of the draw.</source>
        <translation>La page précédente du tableau.</translation>
    </message>
    <message>
        <source>Start a new career: name your mage and choose Standard or Hard.</source>
        <translation>Commencer une nouvelle carrière : nommez votre mage et choisissez Normal ou Difficile.</translation>
    </message>
    <message>
        <source>Load a saved career.</source>
        <translation>Charger une carrière enregistrée.</translation>
    </message>
    <message>
        <source>Go on with the career saved last.</source>
        <translation>Reprendre la dernière carrière enregistrée.</translation>
    </message>
    <message>
        <source>%1, year %2.</source>
        <translation>%1, année %2.</translation>
    </message>
    <message>
        <source>The shop: potions, and this tournament&apos;s spell.</source>
        <translation>La boutique : des potions, et le sort de ce tournoi.</translation>
    </message>
    <message>
        <source>The season&apos;s thirty tournaments: dates, classes and points.</source>
        <translation>Les trente tournois de la saison : dates, classes et points.</translation>
    </message>
    <message>
        <source>The ranking of all 128 mages by their points of the last thirty tournaments.</source>
        <translation>Le classement des 128 mages d&apos;après leurs points des trente derniers tournois.</translation>
    </message>
    <message>
        <source>Close this tournament (what is left of it is played out) and move on to the next.</source>
        <translation>Clore ce tournoi (ce qu&apos;il en reste est joué d&apos;un coup) et passer au suivant.</translation>
    </message>
    <message>
        <source>The draw of this tournament: play your matches there.</source>
        <translation>Le tableau de ce tournoi : jouez-y vos matchs.</translation>
    </message>
    <message>
        <source>Your mage: talents, LP, MP, spells, money and experience.</source>
        <translation>Votre mage : talents, PV, PM, sorts, argent et expérience.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>%1: ranked %2, level %3, LP %4 / %5, MP %6 / %7</source>
        <translation>%1 : classé %2, niveau %3, PV %4 / %5, PM %6 / %7</translation>
    </message>
    <message>
        <source>The next page of the ranking.</source>
        <translation>La page suivante du classement.</translation>
    </message>
    <message>
        <source>The previous page of the ranking.</source>
        <translation>La page précédente du classement.</translation>
    </message>
    <message>
        <source>%1 ranking points in the last thirty tournaments</source>
        <translation>%1 points de classement sur les trente derniers tournois</translation>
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
        <translation>Demi-finales</translation>
    </message>
    <message>
        <source>Quarterfinals</source>
        <translation>Quarts de finale</translation>
    </message>
    <message>
        <source>4th Round</source>
        <translation>4e tour</translation>
    </message>
    <message>
        <source>3rd Round</source>
        <translation>3e tour</translation>
    </message>
    <message>
        <source>2nd Round</source>
        <translation>2e tour</translation>
    </message>
    <message>
        <source>1st Round</source>
        <translation>1er tour</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 vs. %2</source>
        <translation>%1 contre %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Fast Play</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Tournaments</name>
    <message>
        <source>Darkland Spring Festival</source>
        <translation>Printemps de Sombreterre</translation>
    </message>
    <message>
        <source>Blue Hill Championships</source>
        <translation>Championnats de Bleumont</translation>
    </message>
    <message>
        <source>Witchhavn Open</source>
        <translation>Open de Port-Sorcière</translation>
    </message>
    <message>
        <source>Bramrock Castle</source>
        <translation>Château de Roche-Ronce</translation>
    </message>
    <message>
        <source>Godwater Trial</source>
        <translation>Épreuve d&apos;Eau-Bénite</translation>
    </message>
    <message>
        <source>Eggville Open</source>
        <translation>Open de Pondeville</translation>
    </message>
    <message>
        <source>Lighthouse Festival</source>
        <translation>Fête du Phare</translation>
    </message>
    <message>
        <source>Fishworth Meeting</source>
        <translation>Meeting de Poissonval</translation>
    </message>
    <message>
        <source>Midsummer Festival</source>
        <translation>Fête de la Saint-Jean</translation>
    </message>
    <message>
        <source>Charmington Open</source>
        <translation>Open de Charmeville</translation>
    </message>
    <message>
        <source>Blue Bay Barbecue</source>
        <translation>Barbecue de la Baie Bleue</translation>
    </message>
    <message>
        <source>Moondale Meeting</source>
        <translation>Meeting de Val-de-Lune</translation>
    </message>
    <message>
        <source>Perishton Fights</source>
        <translation>Combats de Périssac</translation>
    </message>
    <message>
        <source>Lake Wet Championship</source>
        <translation>Coupe du Lac Mouillé</translation>
    </message>
    <message>
        <source>Wet River Open</source>
        <translation>Open de Rivière-Humide</translation>
    </message>
    <message>
        <source>Woodtown Tournament</source>
        <translation>Tournoi de Boisville</translation>
    </message>
    <message>
        <source>Great University Contest</source>
        <translation>Concours Grandes Écoles</translation>
    </message>
    <message>
        <source>Noble Knights Tournament</source>
        <translation>Tournoi des Preux</translation>
    </message>
    <message>
        <source>Lord Daehli&apos;s Garden Party</source>
        <translation>Garden-party de Lord Daehli</translation>
    </message>
    <message>
        <source>Braxham Castle Competition</source>
        <translation>Joutes du Château Braxham</translation>
    </message>
    <message>
        <source>Conjunction Open</source>
        <translation>Open de la Conjonction</translation>
    </message>
    <message>
        <source>Beeburg Banquet Games</source>
        <translation>Banquet de Bourdonbourg</translation>
    </message>
    <message>
        <source>Civil Disorder Festival</source>
        <translation>Festival de la Pagaille</translation>
    </message>
    <message>
        <source>Wreckburg Championship</source>
        <translation>Championnat d&apos;Épavebourg</translation>
    </message>
    <message>
        <source>Turtle Beach Trial</source>
        <translation>Épreuve de Plage-Tortue</translation>
    </message>
    <message>
        <source>Torkan Clan Contest</source>
        <translation>Concours du Clan Torkan</translation>
    </message>
    <message>
        <source>Charmshire Open</source>
        <translation>Open du Pays-de-Charme</translation>
    </message>
    <message>
        <source>Burnford Fire Festival</source>
        <translation>Fête du Feu de Brûlegué</translation>
    </message>
    <message>
        <source>Ancient Battlefield Fights</source>
        <translation>Combats du Champ de Mars</translation>
    </message>
    <message>
        <source>Spellspring Season Closing</source>
        <translation>Clôture de Sorts-les-Bains</translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>Shop</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Prochain</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Player data</source>
        <translation>Mon mage</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Zandrel Championships</source>
        <translation>Championnats de Zandrel</translation>
    </message>
    <message>
        <source>Continue: %1, year %2</source>
        <translation>Continuer : %1, année %2</translation>
    </message>
    <message>
        <source>Career record</source>
        <translation>Bilan de carrière</translation>
    </message>
    <message>
        <source>The career record cannot be shown: its window could not be loaded.

%1</source>
        <translation>Le bilan de carrière ne peut pas être affiché : sa fenêtre n&apos;a pas pu être chargée.

%1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Duel record</source>
        <translation>Journal des duels</translation>
    </message>
    <message>
        <source>No career is under way. Start a new game or open a savegame, and its record shows here.</source>
        <translation>Aucune carrière en cours. Commencez une nouvelle partie ou ouvrez une partie enregistrée : son bilan s'affichera ici.</translation>
    </message>
</context>
<context>
    <name>YearOrdinals</name>
    <message>
        <source>1st</source>
        <translation>1re</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
</context>
</TS>
