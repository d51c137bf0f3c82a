<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<!-- Language -->
<context>
    <name></name>
    <message id="language.index">
        <source>0</source>
        <extracomment>The number stored under Taal in SMODDER.ini for this language (0 Dutch, 1 German, 2 English, 3 French; a new language takes the next free number).</extracomment>
        <translation>3</translation>
    </message>
    <message id="language.flag">
        <source>vlagned</source>
        <extracomment>The flag picture shown on the main menu (a picture name of the program).</extracomment>
        <translation>vlagfrs</translation>
    </message>
    <message id="language.help">
        <source>SM-NED.html</source>
        <extracomment>The help file opened from the main menu.</extracomment>
        <translation>SM-FRS.html</translation>
    </message>
    <message id="language.previous">
        <source>Vorige taal</source>
        <extracomment>The up arrow of the language switch on the main menu, as a screen reader names it.</extracomment>
        <translation>Langue précédente</translation>
    </message>
    <message id="language.next">
        <source>Volgende taal</source>
        <extracomment>The down arrow of the language switch on the main menu, as a screen reader names it.</extracomment>
        <translation>Langue suivante</translation>
    </message>
    <message id="language.name">
        <source>Nederlands</source>
        <extracomment>The language's own name, as a screen reader speaks it for the flag on the main menu.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<!-- Catalogue -->
<context>
    <name></name>
    <message id="group.5">
        <source>Stoppen programma</source>
        <extracomment>Menu item File &gt; Stop, hint of the stop button, and the stop question (followed by " ?"). At most 80 characters.</extracomment>
        <translation>Quitter programme</translation>
    </message>
    <message id="group.10">
        <source>Bestand           </source>
        <extracomment>The File menu. The blanks at the end space out the menu bar. At most 80 characters.</extracomment>
        <translation>Fichier            </translation>
    </message>
    <message id="group.12">
        <source>Opties            </source>
        <extracomment>The Options menu. The blanks at the end space out the menu bar. At most 80 characters.</extracomment>
        <translation>Options            </translation>
    </message>
    <message id="group.13">
        <source>Nivo 1</source>
        <extracomment>Menu item Options &gt; Level 1. At most 80 characters.</extracomment>
        <translation>Niveau 1</translation>
    </message>
    <message id="group.14">
        <source>Nivo 2</source>
        <extracomment>Menu item Options &gt; Level 2. At most 80 characters.</extracomment>
        <translation>Niveau 2</translation>
    </message>
    <message id="group.15">
        <source>Nivo 3</source>
        <extracomment>Menu item Options &gt; Level 3. At most 80 characters.</extracomment>
        <translation>Niveau 3</translation>
    </message>
    <message id="group.20">
        <source>Help</source>
        <extracomment>The Help menu (the program adds 14 blanks). At most 80 characters.</extracomment>
        <translation>Aide</translation>
    </message>
    <message id="group.21">
        <source>Over</source>
        <extracomment>Menu item Help &gt; About. At most 80 characters.</extracomment>
        <translation>À propos</translation>
    </message>
    <message id="group.22">
        <source>HelpInformatie</source>
        <extracomment>Menu item Help &gt; Help. At most 80 characters.</extracomment>
        <translation>Index</translation>
    </message>
    <message id="group.24">
        <source>Schakel nivo 1 in/uit...</source>
        <extracomment>Hint of the level 1 button. At most 80 characters.</extracomment>
        <translation>Niveau 1.</translation>
    </message>
    <message id="group.25">
        <source>Schakel nivo 2 in/uit...</source>
        <extracomment>Hint of the level 2 button. At most 80 characters.</extracomment>
        <translation>Niveau 2.</translation>
    </message>
    <message id="group.26">
        <source>Schakel nivo 3 in/uit...</source>
        <extracomment>Hint of the level 3 button. At most 80 characters.</extracomment>
        <translation>Niveau 3.</translation>
    </message>
    <message id="group.27">
        <source>Verander de taal.</source>
        <extracomment>Hint of the language arrows. At most 80 characters.</extracomment>
        <translation>Changement de langue</translation>
    </message>
    <message id="group.28">
        <source>Toon de helpteksten wel/niet</source>
        <extracomment>Hint of the hints button. At most 80 characters.</extracomment>
        <translation>Indications</translation>
    </message>
    <message id="group.29">
        <source>Schakel geluid uit/aan</source>
        <extracomment>Hint of the sound button. At most 80 characters.</extracomment>
        <translation>Son.</translation>
    </message>
    <message id="group.31">
        <source>Behaalde score van deze optie</source>
        <extracomment>Hint of the eight progress bars. At most 80 characters.</extracomment>
        <translation>Points option</translation>
    </message>
    <message id="group.50">
        <source>Begin opnieuw....</source>
        <extracomment>Hint of the wastebasket button of the main menu. At most 80 characters.</extracomment>
        <translation>Efface tout et recommence</translation>
    </message>
    <message id="group.124">
        <source>Smodder is vrije software.</source>
        <extracomment>About box, first line. At most 80 characters.</extracomment>
        <translation>Smodder est un logiciel libre.</translation>
    </message>
    <message id="group.125">
        <source>Licentie: GPL-3.0 of later.</source>
        <extracomment>About box, second line. At most 80 characters.</extracomment>
        <translation>Licence : GPL-3.0 ou ultérieure.</translation>
    </message>
    <message id="group.126">
        <source>Zonder enige garantie.</source>
        <extracomment>About box, third line. At most 80 characters.</extracomment>
        <translation>Sans aucune garantie.</translation>
    </message>
    <message id="group.127">
        <source>Broncode en licentie:</source>
        <extracomment>About box, fourth line, above the project's address. At most 80 characters.</extracomment>
        <translation>Code source et licence :</translation>
    </message>
    <message id="group.130">
        <source>Onjuist wachtwoord !</source>
        <extracomment>The message after a wrong print password. At most 80 characters.</extracomment>
        <translation>Le mot de passe est inexact !</translation>
    </message>
</context>
<!-- MainMenu -->
<context>
    <name></name>
    <message id="settings.write_failed">
        <source>Kan niet schrijven naar %1</source>
        <extracomment>Shown once when the settings file (its path in %1) cannot be written; the settings then hold until the program stops.</extracomment>
        <translation>Impossible d'écrire dans %1</translation>
    </message>
    <message id="settings.read_failed">
        <source>Het instellingenbestand %1 kan niet gelezen worden. De instellingen gelden tot het programma stopt.</source>
        <extracomment>Shown once when the settings file (its path in %1) exists but cannot be read; it is then never written.</extracomment>
        <translation>Le fichier de réglages %1 ne peut pas être lu. Les réglages valent jusqu'à la fin du programme.</translation>
    </message>
    <message id="menu.title">
        <source>Smodder !!!</source>
        <extracomment>The main window's caption.</extracomment>
        <translation>Smodder !!!</translation>
    </message>
    <message id="menu.Stoppen1">
        <source>Opnieuw</source>
        <extracomment>Menu item Options &gt; New.</extracomment>
        <translation>Recommencer</translation>
    </message>
    <message id="menu.MStem">
        <source>Stem</source>
        <extracomment>Menu item Options &gt; Voice: a check mark switches the spoken instructions and colour names on and off.</extracomment>
        <translation>Voix</translation>
    </message>
    <message id="menu.MKiosk">
        <source>Volledig scherm</source>
        <extracomment>Menu item Options &gt; Full screen: a check mark makes the menu and every activity fill the screen without frames (a kiosk for young children).</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message id="menu.MScan">
        <source>Scannen met één toets</source>
        <extracomment>Menu item Options &gt; Scanning: a check mark makes the focus ring move by itself from control to control, and one key (a switch sending Space or Enter) presses where it is.</extracomment>
        <translation>Défilement à une touche</translation>
    </message>
    <message id="menu.SpnTimer.hint">
        <source>Stel het maximum aantal seconden in (alleen bij nivo-3).</source>
        <extracomment>Hint of the seconds setting.</extracomment>
        <translation>Au niveau 3 on peut jouer avec le temps</translation>
    </message>
    <message id="menu.optie3.hint">
        <source>Tekenen maar !</source>
        <extracomment>Hint of the drawing board button.</extracomment>
        <translation>Dessinez vous-même.</translation>
    </message>
    <message id="menu.optie6.hint">
        <source>Onthoud de kleuren en kleur deze na !!</source>
        <extracomment>Hint of the memory game button.</extracomment>
        <translation>Retenir les couleurs et les reproduire</translation>
    </message>
    <message id="menu.PnlBlue.hint">
        <source>Kleur de achtergrond.</source>
        <extracomment>Hint of the three background colour bars.</extracomment>
        <translation>On peut changer la couleur grise du fond en activant les trois bandes de couleur</translation>
    </message>
    <message id="menu.restart_question">
        <source>Opnieuw beginnen en alle balken leegmaken ?</source>
        <extracomment>The question the restart button of the main menu asks before it empties every progress bar (Yes empties them).</extracomment>
        <translation>Recommencer et vider toutes les barres ?</translation>
    </message>
    <message id="menu.low_resources">
        <source>Not enough memory. Stop ?</source>
        <extracomment>The question when the desktop is short of memory (always with Dutch buttons).</extracomment>
        <translation>Not enough memory. Stop ?</translation>
    </message>
</context>
<!-- AboutBox -->
<context>
    <name></name>
    <message id="about.title">
        <source>Over</source>
        <extracomment>Title of the about box.</extracomment>
        <translation>À propos</translation>
    </message>
    <message id="about.name">
        <source>Smodder %1</source>
        <extracomment>The program's name and version (%1) in the about box.</extracomment>
        <translation>Smodder %1</translation>
    </message>
    <message id="about.url">
        <source>https://smodder.nl/</source>
        <extracomment>The project's address, where its source code and licence are.</extracomment>
        <translation>https://smodder.nl/</translation>
    </message>
    <message id="about.qt">
        <source>Qt %1</source>
        <extracomment>The Qt version (%1) the program runs on.</extracomment>
        <translation>Qt %1</translation>
    </message>
    <message id="about.BtnOK">
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>OK</translation>
    </message>
    <message id="splash.licence">
        <source>GPL-3.0-or-later</source>
        <extracomment>The licence on the start window (shown before the language is read: always Dutch).</extracomment>
        <translation>GPL-3.0-or-later</translation>
    </message>
</context>
<!-- MessageBox -->
<context>
    <name></name>
    <message id="box.title.confirm">
        <source>Bevestigen</source>
        <extracomment>Title of a question box.</extracomment>
        <translation>Confirmation</translation>
    </message>
    <message id="box.title.warning">
        <source>Waarschuwing</source>
        <extracomment>Title of a warning box.</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message id="box.title.error">
        <source>Fout</source>
        <extracomment>Title of an error box.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message id="box.title.message">
        <source>Smodder</source>
        <extracomment>Title of a plain message box.</extracomment>
        <translation>Smodder</translation>
    </message>
    <message id="box.button.yes">
        <source>&amp;Ja</source>
        <extracomment>Button Yes (&amp; marks the access key).</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message id="box.button.no">
        <source>&amp;Nee</source>
        <extracomment>Button No.</extracomment>
        <translation>&amp;Non</translation>
    </message>
    <message id="box.button.ok">
        <source>OK</source>
        <extracomment>Button OK.</extracomment>
        <translation>OK</translation>
    </message>
    <message id="box.button.cancel">
        <source>&amp;Annuleer</source>
        <extracomment>Button Cancel.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message id="box.button.help">
        <source>&amp;Help</source>
        <extracomment>Button Help.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message id="box.button.abort">
        <source>&amp;Stop</source>
        <extracomment>Button Stop.</extracomment>
        <translation>&amp;Stop</translation>
    </message>
    <message id="box.button.retry">
        <source>&amp;Herhaal</source>
        <extracomment>Button Retry.</extracomment>
        <translation>&amp;Recommencer</translation>
    </message>
    <message id="box.button.ignore">
        <source>&amp;Overslaan</source>
        <extracomment>Button Skip.</extracomment>
        <translation>&amp;Sauter</translation>
    </message>
    <message id="box.button.all">
        <source>&amp;Alles</source>
        <extracomment>Button All.</extracomment>
        <translation>&amp;Tout</translation>
    </message>
</context>
<!-- Printing -->
<context>
    <name></name>
    <message id="password.school_unreadable">
        <source>De instellingen van de school konden niet gelezen worden. Afdrukken blijft op slot; geen wachtwoord opent het.</source>
        <extracomment>Shown instead of the password window when a settings file for every user exists but cannot be read: printing stays locked.</extracomment>
        <translation>Les réglages de l'école n'ont pas pu être lus. L'impression reste verrouillée ; aucun mot de passe ne l'ouvre.</translation>
    </message>
    <message id="password.title">
        <source>Wachtwoord</source>
        <extracomment>Title of the print password window and of the wrong-password message.</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message id="password.LPWrd">
        <source>Geef Wachtwoord</source>
        <extracomment>Label above the password field.</extracomment>
        <translation>Le mot de passe</translation>
    </message>
    <message id="password.BtnAnn">
        <source>Annuleer</source>
        <extracomment>The cancel button of the password window.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message id="password.BtnOK">
        <source>OK</source>
        <extracomment>The OK button of the password window.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<!-- Pictures -->
<context>
    <name></name>
    <message id="pictures.missing">
        <source>Het bestand %1 is niet te vinden.</source>
        <extracomment>A picture file is missing; %1 is its name.</extracomment>
        <translation>Le fichier %1 est introuvable.</translation>
    </message>
    <message id="pictures.source_open">
        <source>Fout bronbestand (LZopen# %1)</source>
        <extracomment>A picture file cannot be opened; %1 is the system's error number.</extracomment>
        <translation>Erreur dans le fichier source (LZopen# %1)</translation>
    </message>
    <message id="pictures.destination_open">
        <source>Fout doelbestand (LZopen# %1)</source>
        <extracomment>The temporary picture file cannot be written; %1 is the system's error number.</extracomment>
        <translation>Erreur dans le fichier cible (LZopen# %1)</translation>
    </message>
    <message id="pictures.out_of_memory">
        <source>Onvoldoende intern geheugen</source>
        <extracomment>No memory left while a picture is unpacked.</extracomment>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message id="pictures.no_space">
        <source>Onvoldoende schrijfruimte</source>
        <extracomment>The disk is full while a picture is unpacked.</extracomment>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message id="pictures.unpacking">
        <source>Fout bij uitpakken bestand (LZerror# %1)</source>
        <extracomment>A picture file is damaged; %1 is the error number.</extracomment>
        <translation>Erreur lors de la décompression du fichier (LZerror# %1)</translation>
    </message>
    <message id="pictures.no_work_area">
        <source>Er is onvoldoende geheugen</source>
        <extracomment>No memory for unpacking pictures at all.</extracomment>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<!-- Help -->
<context>
    <name></name>
    <message id="help.title">
        <source>Smodder</source>
        <extracomment>Title of the help window when the help file has none.</extracomment>
        <translation>Smodder</translation>
    </message>
    <message id="help.missing">
        <source>Het helpbestand %1 is niet gevonden.</source>
        <extracomment>The help file is missing; %1 is its path.</extracomment>
        <translation>Le fichier d'aide %1 est introuvable.</translation>
    </message>
</context>
<!-- Activities -->
<context>
    <name></name>
    <message id="activity.success">
        <source>Goed zo!</source>
        <extracomment>Said by a screen reader when an activity is won (the clown or the logo shows). At most 40 characters.</extracomment>
        <translation>Bravo !</translation>
    </message>
    <message id="activity.stop">
        <source>Stop en ga terug naar het menu.</source>
        <extracomment>Hint of the stop button of an activity.</extracomment>
        <translation>Quitter et revenir au menu.</translation>
    </message>
    <message id="activity.print">
        <source>Druk de tekening af.</source>
        <extracomment>Hint of the print button of an activity.</extracomment>
        <translation>Imprimer le dessin.</translation>
    </message>
    <message id="activity.previous">
        <source>Ga naar de vorige tekening.</source>
        <extracomment>Hint of the arrow to the previous drawing.</extracomment>
        <translation>Image précédente.</translation>
    </message>
    <message id="activity.next">
        <source>Ga naar de volgende tekening.</source>
        <extracomment>Hint of the arrow to the next drawing.</extracomment>
        <translation>Image suivante.</translation>
    </message>
    <message id="activity.restart">
        <source>Gooi alle kleuren weg en begin opnieuw.</source>
        <extracomment>Hint of the wastebasket of an activity.</extracomment>
        <translation>Jeter les couleurs et recommencer.</translation>
    </message>
    <message id="activity.check_timed">
        <source>Controleer de kleuren.</source>
        <extracomment>Hint of the check button of the copying and memory games.</extracomment>
        <translation>On peut contrôler les exercices et le temps peut être interrompu.</translation>
    </message>
    <message id="activity.pick">
        <source>Kies deze kleur.</source>
        <extracomment>Hint of a paint pot.</extracomment>
        <translation>Choisir la couleur.</translation>
    </message>
</context>
<!-- ColourInPlate -->
<context>
    <name></name>
    <message id="plate.title">
        <source>Kleur de kleurplaat in !</source>
        <extracomment>Caption of the colouring-in window and hint of its menu button.</extracomment>
        <translation>Colorier une image.</translation>
    </message>
    <message id="plate.Plaat.hint">
        <source>Klik om de gekozen kleur in te kleuren.</source>
        <extracomment>Hint of the plate.</extracomment>
        <translation>Cliquer pour colorier.</translation>
    </message>
    <message id="plate.Teller.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Ceci est la couleur choisie.</translation>
    </message>
    <message id="plate.Gauge.hint">
        <source>Probeer de kleurplaat te kleuren voordat deze vol is (instelbaar via het menu).</source>
        <extracomment>Hint of the time bar.</extracomment>
        <translation>Colorier un dessin avec le temps.</translation>
    </message>
    <message id="plate.Vuil.hint">
        <source>Gooi de kleuren weg en begin opnieuw.</source>
        <extracomment>Hint of the wastebasket.</extracomment>
        <translation>Jeter les couleurs et recommencer.</translation>
    </message>
    <message id="plate.Links.hint">
        <source>Ga naar de vorige kleurplaat.</source>
        <extracomment>Hint of the arrow to the previous plate.</extracomment>
        <translation>Image précédente.</translation>
    </message>
    <message id="plate.Rechts.hint">
        <source>Ga naar de volgende kleurplaat.</source>
        <extracomment>Hint of the arrow to the next plate.</extracomment>
        <translation>Image suivante.</translation>
    </message>
</context>
<!-- CopyTheColouring -->
<context>
    <name></name>
    <message id="copy.title">
        <source>Kleur de tekening na !</source>
        <extracomment>Caption of the copying window and hint of its menu button.</extracomment>
        <translation>Reproduire un coloriage.</translation>
    </message>
    <message id="copy.Plaat1.hint">
        <source>Dit is het voorbeeld.</source>
        <extracomment>Hint of the example.</extracomment>
        <translation>Ceci est l'exemple.</translation>
    </message>
    <message id="copy.Plaat2.hint">
        <source>Kleur de andere tekening na.</source>
        <extracomment>Hint of the drawing to colour.</extracomment>
        <translation>Reproduire l'autre image.</translation>
    </message>
    <message id="copy.Teller.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Ceci est la couleur choisie.</translation>
    </message>
    <message id="copy.gauge.hint">
        <source>Probeer de tekening na te kleuren voordat deze vol is (instelbaar via het menu)</source>
        <extracomment>Hint of the time bar.</extracomment>
        <translation>Colorier un dessin avec le temps.</translation>
    </message>
</context>
<!-- DrawingBoard -->
<context>
    <name></name>
    <message id="drawing.title">
        <source>Tekenen maar !</source>
        <extracomment>Caption of the drawing board.</extracomment>
        <translation>Faire un dessin colorié avec des formes et des lignes.</translation>
    </message>
    <message id="drawing.Pnl1.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Ceci est la couleur choisie.</translation>
    </message>
    <message id="drawing.colour.hint">
        <source>Kies deze kleur.</source>
        <extracomment>Hint of a colour button.</extracomment>
        <translation>Choisir la couleur.</translation>
    </message>
    <message id="drawing.line.hint">
        <source>Rechte lijn</source>
        <extracomment>Tool: straight line.</extracomment>
        <translation>Lignes droites</translation>
    </message>
    <message id="drawing.freehand.hint">
        <source>Slingerlijnen.</source>
        <extracomment>Tool: freehand line.</extracomment>
        <translation>Lignes ondulées.</translation>
    </message>
    <message id="drawing.filled_rect.hint">
        <source>Gekleurde rechthoek </source>
        <extracomment>Tool: filled rectangle.</extracomment>
        <translation>Rectangles de couleur.</translation>
    </message>
    <message id="drawing.empty_rect.hint">
        <source>Lege rechthoek</source>
        <extracomment>Tool: empty rectangle.</extracomment>
        <translation>Rectangles vides.</translation>
    </message>
    <message id="drawing.filled_ellipse.hint">
        <source>Gekleurde cirkel/ellips</source>
        <extracomment>Tool: filled ellipse.</extracomment>
        <translation>Ronds/ovales de couleur.</translation>
    </message>
    <message id="drawing.empty_ellipse.hint">
        <source>Lege cirkel/ellips</source>
        <extracomment>Tool: empty ellipse.</extracomment>
        <translation>Ronds/ovales vides.</translation>
    </message>
    <message id="drawing.fill.hint">
        <source>Vlak vullen met gekozen kleur</source>
        <extracomment>Tool: area fill.</extracomment>
        <translation>Coloriage de la surface.</translation>
    </message>
    <message id="drawing.NOK.hint">
        <source>Haal de laatste vorm weg.</source>
        <extracomment>Hint of the undo button.</extracomment>
        <translation>Effacer la forme précédente.</translation>
    </message>
    <message id="drawing.Vuil.hint">
        <source>Gooi de tekening weg en begin opnieuw.</source>
        <extracomment>Hint of the wastebasket.</extracomment>
        <translation>Jeter les couleurs et recommencer.</translation>
    </message>
    <message id="drawing.BtnStop.hint">
        <source>Stop en ga terug naar het menu.</source>
        <extracomment>Hint of the stop button.</extracomment>
        <translation>Quitter et revenir au menu.</translation>
    </message>
    <message id="drawing.Print.hint">
        <source>Druk de tekening af</source>
        <extracomment>Hint of the print button.</extracomment>
        <translation>Imprimer le dessin.</translation>
    </message>
    <message id="drawing.Plaat.name">
        <source>Tekenblad</source>
        <extracomment>The drawing sheet, as a screen reader names it.</extracomment>
        <translation>Feuille de dessin</translation>
    </message>
</context>
<!-- HiddenFish -->
<context>
    <name></name>
    <message id="fish.title">
        <source>Zoek de verborgen kleuren van de vissen !</source>
        <extracomment>Caption of the fish game and hint of its menu button.</extracomment>
        <translation>Chercher la couleur cachée.</translation>
    </message>
    <message id="fish.row.hint">
        <source>Begin te vullen vanaf de 1e rij.</source>
        <extracomment>Hint of the rows of fish.</extracomment>
        <translation>Commencer à la première rangée.</translation>
    </message>
    <message id="fish.pot.hint">
        <source>Kies een kleur. 2 dezelfde kleuren op 1 rij kan niet.</source>
        <extracomment>Hint of a paint pot.</extracomment>
        <translation>Choisir la couleur (une par rangée).</translation>
    </message>
    <message id="fish.BtnNivo4.hint">
        <source>NIVO 4 : In een rij kunnen 2 of meer gelijke kleuren voorkomen.</source>
        <extracomment>Hint of the level 4 button.</extracomment>
        <translation>Au niveau 4 les couleurs peuvent être répétées sur une ligne.</translation>
    </message>
    <message id="fish.Nieuw.hint">
        <source>Begin opnieuw.</source>
        <extracomment>Hint of the new game button.</extracomment>
        <translation>Recommencer.</translation>
    </message>
    <message id="fish.PnlKleur.hint">
        <source>De gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>La couleur choisie.</translation>
    </message>
    <message id="fish.Schakelaar.hint">
        <source>Schakelaar om te tellen.</source>
        <extracomment>Hint of the timer switch.</extracomment>
        <translation>Bouton de comptage.</translation>
    </message>
    <message id="fish.name">
        <source>Vis %1</source>
        <extracomment>A fish of the table, as a screen reader names it; %1 is its number.</extracomment>
        <translation>Poisson %1</translation>
    </message>
</context>
<!-- CardsOntoColours -->
<context>
    <name></name>
    <message id="cards.title">
        <source>Schuif de kaartjes op de juiste kleur !!</source>
        <extracomment>Caption of the cards game and hint of its menu button.</extracomment>
        <translation>Déplacer l'image sur la bonne couleur.</translation>
    </message>
    <message id="cards.Start.hint">
        <source>Schuif de kaartjes op 1 van deze kleuren.</source>
        <extracomment>Hint of the cards.</extracomment>
        <translation>Déplacer l'image sur la bonne couleur.</translation>
    </message>
    <message id="cards.OK.hint">
        <source>Controleer de kleuren.</source>
        <extracomment>Hint of the check button.</extracomment>
        <translation>Contrôler les couleurs.</translation>
    </message>
    <message id="cards.card.name">
        <source>Kaartje: %1</source>
        <extracomment>The card under the keyboard's pointer on the cards' board, as a screen reader says it; %1 is the card's colour.</extracomment>
        <translation>Carte : %1</translation>
    </message>
    <message id="cards.square.name">
        <source>Vak: %1</source>
        <extracomment>The square of the board under the keyboard's pointer, as a screen reader says it; %1 is its colour.</extracomment>
        <translation>Case : %1</translation>
    </message>
    <message id="cards.Surface.name">
        <source>Speelbord met kaartjes</source>
        <extracomment>The board with the cards and the coloured squares, as a screen reader names it.</extracomment>
        <translation>Plateau avec les cartes</translation>
    </message>
</context>
<!-- MemoriseAndRecolour -->
<context>
    <name></name>
    <message id="memorise.title">
        <source>Onthoud de kleuren en kleur deze na !!</source>
        <extracomment>Caption of the memory game.</extracomment>
        <translation>Retenir les couleurs et les reproduire.</translation>
    </message>
    <message id="memorise.Plaat.hint">
        <source>Onthoud de kleuren en kleur de tekening daarna na.</source>
        <extracomment>Hint of the drawing.</extracomment>
        <translation>Retenir les couleurs et les reproduire.</translation>
    </message>
    <message id="memorise.Teller.hint">
        <source>Het aantal tikken.</source>
        <extracomment>Hint of the tick counter.</extracomment>
        <translation>Colorier un dessin avec le temps.</translation>
    </message>
    <message id="memorise.Pnl1.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Ceci est la couleur choisie.</translation>
    </message>
    <message id="memorise.Gauge.hint">
        <source>Dit is de maximale kijktijd (instelbaar via het menu).</source>
        <extracomment>Hint of the looking-time bar.</extracomment>
        <translation>Colorier un dessin avec le temps.</translation>
    </message>
    <message id="memorise.colour.hint">
        <source>Gebruik deze kleur</source>
        <extracomment>Hint of a colour.</extracomment>
        <translation>Composer une couleur.</translation>
    </message>
</context>
<!-- ShapesAndColours -->
<context>
    <name></name>
    <message id="shapes.title">
        <source>Zoek de juiste kleur bij de vormen !!</source>
        <extracomment>Caption of the shapes game and hint of its menu button.</extracomment>
        <translation>Chercher la bonne couleur des formes.</translation>
    </message>
    <message id="shapes.pencil.hint">
        <source>Gebruik deze kleur</source>
        <extracomment>Hint of a pencil.</extracomment>
        <translation>Choisir la couleur.</translation>
    </message>
    <message id="shapes.RImg.hint">
        <source>Kies de juiste kleur bij de vorm.</source>
        <extracomment>Hint of the drawing.</extracomment>
        <translation>Chercher la bonne couleur des formes.</translation>
    </message>
    <message id="shapes.OK.hint">
        <source>Controleer de kleuren.</source>
        <extracomment>Hint of the check button.</extracomment>
        <translation>Contrôler les couleurs.</translation>
    </message>
    <message id="shapes.Pnl1.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Ceci est la couleur choisie.</translation>
    </message>
    <message id="shapes.legend1.hint">
        <source>Geef alle GROTE CIRKELS deze kleur.</source>
        <extracomment>Hint of legend slot 1.</extracomment>
        <translation>Donner cette couleur à tous les grands ronds.</translation>
    </message>
    <message id="shapes.legend2.hint">
        <source>Geef alle GROTE VIERKANTEN deze kleur.</source>
        <extracomment>Hint of legend slot 2.</extracomment>
        <translation>Donner cette couleur à tous les grands carrés.</translation>
    </message>
    <message id="shapes.legend3.hint">
        <source>Geef alle rechte GROTE DRIEHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 3.</extracomment>
        <translation>Donner cette couleur à tous les grands triangles rectangles.</translation>
    </message>
    <message id="shapes.legend4.hint">
        <source>Geef alle GROTE DRIEHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 4.</extracomment>
        <translation>Donner cette couleur à tous les grands triangles.</translation>
    </message>
    <message id="shapes.legend5.hint">
        <source>Geef alle GROTE RECHTHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 5.</extracomment>
        <translation>Donner cette couleur à tous les grands rectangles.</translation>
    </message>
    <message id="shapes.legend6.hint">
        <source>Geef alle GROTE ELLIPSEN deze kleur.</source>
        <extracomment>Hint of legend slot 6.</extracomment>
        <translation>Donner cette couleur à tous les grands ovales.</translation>
    </message>
    <message id="shapes.legend7.hint">
        <source>Geef alle KLEINE CIRKELS deze kleur.</source>
        <extracomment>Hint of legend slot 7.</extracomment>
        <translation>Donner cette couleur à tous les petits ronds.</translation>
    </message>
    <message id="shapes.legend8.hint">
        <source>Geef alle KLEINE VIERKANTEN deze kleur.</source>
        <extracomment>Hint of legend slot 8.</extracomment>
        <translation>Donner cette couleur à tous les petits carrés.</translation>
    </message>
    <message id="shapes.legend9.hint">
        <source>Geef alle rechte KLEINE DRIEHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 9.</extracomment>
        <translation>Donner cette couleur à tous les petits triangles rectangles.</translation>
    </message>
    <message id="shapes.legend10.hint">
        <source>Geef alle KLEINE DRIEHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 10.</extracomment>
        <translation>Donner cette couleur à tous les petits triangles.</translation>
    </message>
    <message id="shapes.legend11.hint">
        <source>Geef alle KLEINE RECHTHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 11.</extracomment>
        <translation>Donner cette couleur à tous les petits rectangles.</translation>
    </message>
    <message id="shapes.legend12.hint">
        <source>Geef alle KLEINE ELLIPSEN deze kleur.</source>
        <extracomment>Hint of legend slot 12.</extracomment>
        <translation>Donner cette couleur à tous les petits ovales.</translation>
    </message>
    <message id="shapes.file_missing">
        <source>Het bestand %1 is niet gevonden.</source>
        <extracomment>A file of shape pictures is missing; %1 is its path.</extracomment>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message id="shapes.file_unreadable">
        <source>Fout bij het lezen van %1</source>
        <extracomment>A file of shape pictures cannot be read; %1 is its path.</extracomment>
        <translation>Erreur de lecture de %1</translation>
    </message>
    <message id="shapes.bad_number">
        <source>'%1' is geen geldig getal</source>
        <extracomment>A line of a shape file holds no number where one belongs; %1 is what it holds.</extracomment>
        <translation>'%1' n'est pas un nombre entier valide</translation>
    </message>
</context>
<!-- ColourPairs -->
<context>
    <name></name>
    <message id="pairs.title">
        <source>Zoek de bij elkaar horende kleuren  !!</source>
        <extracomment>Caption of the pairs game and hint of its menu button.</extracomment>
        <translation>Cherchez les couleurs semblables.</translation>
    </message>
    <message id="pairs.Blauw.hint">
        <source>Blauw is aan de beurt.</source>
        <extracomment>Hint of the blue player.</extracomment>
        <translation>Quand il y a deux joueurs, le tour passe à l'autre joueur quand la réponse est fautive.</translation>
    </message>
    <message id="pairs.Geel.hint">
        <source>Geel is aan de beurt.</source>
        <extracomment>Hint of the yellow player.</extracomment>
        <translation>Quand il y a deux joueurs, le tour passe à l'autre joueur quand la réponse est fautive.</translation>
    </message>
    <message id="pairs.Nieuw.hint">
        <source>Begin opnieuw.</source>
        <extracomment>Hint of the new game button.</extracomment>
        <translation>En activant la poubelle on peut vider une image et recommencer.</translation>
    </message>
    <message id="pairs.Alleen.hint">
        <source>Speel alleen of samen met een ander.</source>
        <extracomment>Hint of the players switch.</extracomment>
        <translation>1 ou 2 joueurs</translation>
    </message>
    <message id="pairs.ImgOog.hint">
        <source>Speel met de ogen open, half open of dicht.</source>
        <extracomment>Hint of the eye.</extracomment>
        <translation>Les cercles de couleur peuvent être montrés ou pas.</translation>
    </message>
    <message id="pairs.card.name">
        <source>Kaart %1</source>
        <extracomment>A card of the board, as a screen reader names it; %1 is its number.</extracomment>
        <translation>Carte %1</translation>
    </message>
    <message id="pairs.card.face">
        <source>Kaart %1: %2, %3, %4</source>
        <extracomment>A card face up, as a screen reader names it; %1 is its number, %2, %3 and %4 the colours of its rings from the outside in.</extracomment>
        <translation>Carte %1 : %2, %3, %4</translation>
    </message>
</context>
<!-- Voice -->
<context>
    <name></name>
    <message id="voice.red">
        <source>rood</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>rouge</translation>
    </message>
    <message id="voice.lightgreen">
        <source>lichtgroen</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>vert clair</translation>
    </message>
    <message id="voice.darkgreen">
        <source>donkergroen</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>vert foncé</translation>
    </message>
    <message id="voice.blue">
        <source>blauw</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>bleu</translation>
    </message>
    <message id="voice.yellow">
        <source>geel</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>jaune</translation>
    </message>
    <message id="voice.lightblue">
        <source>lichtblauw</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>bleu clair</translation>
    </message>
    <message id="voice.pink">
        <source>roze</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>rose</translation>
    </message>
    <message id="voice.brown">
        <source>bruin</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>marron</translation>
    </message>
    <message id="voice.darkblue">
        <source>donkerblauw</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>bleu foncé</translation>
    </message>
    <message id="voice.purple">
        <source>paars</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>violet</translation>
    </message>
    <message id="voice.bluegreen">
        <source>blauwgroen</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>bleu-vert</translation>
    </message>
    <message id="voice.olive">
        <source>olijfgroen</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>vert olive</translation>
    </message>
    <message id="voice.grey">
        <source>grijs</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>gris</translation>
    </message>
    <message id="voice.silver">
        <source>zilver</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>argent</translation>
    </message>
    <message id="voice.black">
        <source>zwart</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>noir</translation>
    </message>
    <message id="voice.white">
        <source>wit</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>blanc</translation>
    </message>
    <message id="voice.activity1">
        <source>Kies een pot en kleur de plaat.</source>
        <extracomment>Spoken (not shown) when activity 1 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Prends un pot et colorie le dessin.</translation>
    </message>
    <message id="voice.activity2">
        <source>Kleur het net als het voorbeeld.</source>
        <extracomment>Spoken (not shown) when activity 2 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Colorie comme le modèle.</translation>
    </message>
    <message id="voice.activity3">
        <source>Teken maar wat je wilt.</source>
        <extracomment>Spoken (not shown) when activity 3 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Dessine ce que tu veux.</translation>
    </message>
    <message id="voice.activity4">
        <source>Zoek de kleuren van de vissen.</source>
        <extracomment>Spoken (not shown) when activity 4 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Trouve les couleurs des poissons.</translation>
    </message>
    <message id="voice.activity5">
        <source>Schuif elke kaart op zijn kleur.</source>
        <extracomment>Spoken (not shown) when activity 5 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Pose chaque carte sur sa couleur.</translation>
    </message>
    <message id="voice.activity6">
        <source>Kijk goed en kleur het na.</source>
        <extracomment>Spoken (not shown) when activity 6 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Regarde bien. Puis colorie pareil.</translation>
    </message>
    <message id="voice.activity7">
        <source>Geef elke vorm zijn kleur.</source>
        <extracomment>Spoken (not shown) when activity 7 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Donne à chaque forme sa couleur.</translation>
    </message>
    <message id="voice.activity8">
        <source>Zoek twee kaarten die gelijk zijn.</source>
        <extracomment>Spoken (not shown) when activity 8 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Trouve deux cartes pareilles.</translation>
    </message>
    <message id="voice.well_done_picture">
        <source>Goed zo! Druk op de pijl voor een nieuwe plaat.</source>
        <extracomment>Spoken (not shown) when a picture is finished right (activities 1, 2, 6, 7): a short praise and what to do next; the arrow buttons bring a new picture. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 4 seconds.</extracomment>
        <translation>Bravo ! Appuie sur la flèche pour une nouvelle image.</translation>
    </message>
    <message id="voice.well_done_cards">
        <source>Goed zo! Druk op OK voor nieuwe kaarten.</source>
        <extracomment>Spoken (not shown) when every card lies on its colour (activity 5): a short praise and what to do next; OK deals new cards. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 4 seconds.</extracomment>
        <translation>Bravo ! Appuie sur OK pour de nouvelles cartes.</translation>
    </message>
    <message id="voice.well_done_game">
        <source>Goed zo! Druk op de prullenbak voor een nieuw spel.</source>
        <extracomment>Spoken (not shown) when a game is won (activities 4 and 8, one player): a short praise and what to do next; the wastebasket button starts a new game. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 4 seconds.</extracomment>
        <translation>Bravo ! Appuie sur la poubelle pour une nouvelle partie.</translation>
    </message>
    <message id="voice.try_again">
        <source>Oei! Probeer het nog eens.</source>
        <extracomment>Spoken (not shown) when a check finds something wrong or the time runs out: a short, kind try-again. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Oups ! Essaie encore.</translation>
    </message>
    <message id="voice.yellow_wins">
        <source>Geel heeft gewonnen!</source>
        <extracomment>Spoken (not shown) when the pairs game for two players ends and the yellow player found more pairs. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Jaune a gagné !</translation>
    </message>
    <message id="voice.blue_wins">
        <source>Blauw heeft gewonnen!</source>
        <extracomment>Spoken (not shown) when the pairs game for two players ends and the blue player found more pairs. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Bleu a gagné !</translation>
    </message>
    <message id="voice.draw">
        <source>Gelijkspel! Jullie zijn allebei goed.</source>
        <extracomment>Spoken (not shown) when the pairs game for two players ends with as many pairs for each. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Égalité ! Vous avez bien joué tous les deux.</translation>
    </message>
    <message id="voice.espeak">
        <source>nl+f4</source>
        <extracomment>The espeak-ng voice, with its variant, that speaks this language's words when the program is built (not shown).</extracomment>
        <translation>fr+f4</translation>
    </message>
    <message id="voice.speed">
        <source>140</source>
        <extracomment>The speed of that voice in words a minute (espeak-ng's own is 175; young children follow a slower voice).</extracomment>
        <translation>140</translation>
    </message>
</context>
<!-- Colours -->
<context>
    <name></name>
    <message id="colour.black">
        <source>zwart</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>noir</translation>
    </message>
    <message id="colour.maroon">
        <source>bruin</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>marron</translation>
    </message>
    <message id="colour.green">
        <source>donkergroen</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>vert foncé</translation>
    </message>
    <message id="colour.olive">
        <source>olijfgroen</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>vert olive</translation>
    </message>
    <message id="colour.navy">
        <source>donkerblauw</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>bleu foncé</translation>
    </message>
    <message id="colour.purple">
        <source>paars</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>violet</translation>
    </message>
    <message id="colour.teal">
        <source>blauwgroen</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>bleu-vert</translation>
    </message>
    <message id="colour.gray">
        <source>grijs</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>gris</translation>
    </message>
    <message id="colour.silver">
        <source>zilver</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>argent</translation>
    </message>
    <message id="colour.red">
        <source>rood</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>rouge</translation>
    </message>
    <message id="colour.lime">
        <source>lichtgroen</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>vert clair</translation>
    </message>
    <message id="colour.yellow">
        <source>geel</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>jaune</translation>
    </message>
    <message id="colour.blue">
        <source>blauw</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>bleu</translation>
    </message>
    <message id="colour.fuchsia">
        <source>roze</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>rose</translation>
    </message>
    <message id="colour.aqua">
        <source>lichtblauw</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>bleu clair</translation>
    </message>
    <message id="colour.white">
        <source>wit</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>blanc</translation>
    </message>
</context>
</TS>
