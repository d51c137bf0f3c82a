<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="nl">
<!-- Language -->
<context>
    <name></name>
    <message id="language.index">
        <source>0</source>
        <extracomment>The number stored under Taal in SMODDER.ini for this language (0 Dutch, 1 German, 2 English, 3 French; a new language takes the next free number).</extracomment>
        <translation>13</translation>
    </message>
    <message id="language.flag">
        <source>vlagned</source>
        <extracomment>The flag picture shown on the main menu (a picture name of the program).</extracomment>
        <translation>vlaguk</translation>
    </message>
    <message id="language.help">
        <source>SM-NED.html</source>
        <extracomment>The help file opened from the main menu.</extracomment>
        <translation>SM-UKR.html</translation>
    </message>
    <message id="language.previous">
        <source>Vorige taal</source>
        <extracomment>The up arrow of the language switch on the main menu, as a screen reader names it.</extracomment>
        <translation>Попередня мова</translation>
    </message>
    <message id="language.next">
        <source>Volgende taal</source>
        <extracomment>The down arrow of the language switch on the main menu, as a screen reader names it.</extracomment>
        <translation>Наступна мова</translation>
    </message>
    <message id="language.name">
        <source>Nederlands</source>
        <extracomment>The language's own name, as a screen reader speaks it for the flag on the main menu.</extracomment>
        <translation>Українська</translation>
    </message>
</context>
<!-- Catalogue -->
<context>
    <name></name>
    <message id="group.5">
        <source>Stoppen programma</source>
        <extracomment>Menu item File &gt; Stop, hint of the stop button, and the stop question (followed by " ?"). At most 80 characters.</extracomment>
        <translation>Вийти з програми</translation>
    </message>
    <message id="group.10">
        <source>Bestand           </source>
        <extracomment>The File menu. The blanks at the end space out the menu bar. At most 80 characters.</extracomment>
        <translation>Файл            </translation>
    </message>
    <message id="group.12">
        <source>Opties            </source>
        <extracomment>The Options menu. The blanks at the end space out the menu bar. At most 80 characters.</extracomment>
        <translation>Параметри            </translation>
    </message>
    <message id="group.13">
        <source>Nivo 1</source>
        <extracomment>Menu item Options &gt; Level 1. At most 80 characters.</extracomment>
        <translation>Рівень 1</translation>
    </message>
    <message id="group.14">
        <source>Nivo 2</source>
        <extracomment>Menu item Options &gt; Level 2. At most 80 characters.</extracomment>
        <translation>Рівень 2</translation>
    </message>
    <message id="group.15">
        <source>Nivo 3</source>
        <extracomment>Menu item Options &gt; Level 3. At most 80 characters.</extracomment>
        <translation>Рівень 3</translation>
    </message>
    <message id="group.20">
        <source>Help</source>
        <extracomment>The Help menu (the program adds 14 blanks). At most 80 characters.</extracomment>
        <translation>Довідка</translation>
    </message>
    <message id="group.21">
        <source>Over</source>
        <extracomment>Menu item Help &gt; About. At most 80 characters.</extracomment>
        <translation>Про програму</translation>
    </message>
    <message id="group.22">
        <source>HelpInformatie</source>
        <extracomment>Menu item Help &gt; Help. At most 80 characters.</extracomment>
        <translation>Зміст довідки</translation>
    </message>
    <message id="group.24">
        <source>Schakel nivo 1 in/uit...</source>
        <extracomment>Hint of the level 1 button. At most 80 characters.</extracomment>
        <translation>Увімкни або вимкни рівень 1</translation>
    </message>
    <message id="group.25">
        <source>Schakel nivo 2 in/uit...</source>
        <extracomment>Hint of the level 2 button. At most 80 characters.</extracomment>
        <translation>Увімкни або вимкни рівень 2</translation>
    </message>
    <message id="group.26">
        <source>Schakel nivo 3 in/uit...</source>
        <extracomment>Hint of the level 3 button. At most 80 characters.</extracomment>
        <translation>Увімкни або вимкни рівень 3</translation>
    </message>
    <message id="group.27">
        <source>Verander de taal.</source>
        <extracomment>Hint of the language arrows. At most 80 characters.</extracomment>
        <translation>Зміни мову.</translation>
    </message>
    <message id="group.28">
        <source>Toon de helpteksten wel/niet</source>
        <extracomment>Hint of the hints button. At most 80 characters.</extracomment>
        <translation>Покажи або сховай підказки</translation>
    </message>
    <message id="group.29">
        <source>Schakel geluid uit/aan</source>
        <extracomment>Hint of the sound button. At most 80 characters.</extracomment>
        <translation>Вимкни або увімкни звук</translation>
    </message>
    <message id="group.31">
        <source>Behaalde score van deze optie</source>
        <extracomment>Hint of the eight progress bars. At most 80 characters.</extracomment>
        <translation>Бали цієї гри</translation>
    </message>
    <message id="group.50">
        <source>Begin opnieuw....</source>
        <extracomment>Hint of the wastebasket button of the main menu. At most 80 characters.</extracomment>
        <translation>Почни спочатку</translation>
    </message>
    <message id="group.124">
        <source>Smodder is vrije software.</source>
        <extracomment>About box, first line. At most 80 characters.</extracomment>
        <translation>Smodder — вільна програма.</translation>
    </message>
    <message id="group.125">
        <source>Licentie: GPL-3.0 of later.</source>
        <extracomment>About box, second line. At most 80 characters.</extracomment>
        <translation>Ліцензія: GPL-3.0 або пізніша.</translation>
    </message>
    <message id="group.126">
        <source>Zonder enige garantie.</source>
        <extracomment>About box, third line. At most 80 characters.</extracomment>
        <translation>Без жодних гарантій.</translation>
    </message>
    <message id="group.127">
        <source>Broncode en licentie:</source>
        <extracomment>About box, fourth line, above the project's address. At most 80 characters.</extracomment>
        <translation>Вихідний код і ліцензія:</translation>
    </message>
    <message id="group.130">
        <source>Onjuist wachtwoord !</source>
        <extracomment>The message after a wrong print password. At most 80 characters.</extracomment>
        <translation>Пароль неправильний!</translation>
    </message>
</context>
<!-- MainMenu -->
<context>
    <name></name>
    <message id="settings.write_failed">
        <source>Kan niet schrijven naar %1</source>
        <extracomment>Shown once when the settings file (its path in %1) cannot be written; the settings then hold until the program stops.</extracomment>
        <translation>Не вдається записати в %1</translation>
    </message>
    <message id="settings.read_failed">
        <source>Het instellingenbestand %1 kan niet gelezen worden. De instellingen gelden tot het programma stopt.</source>
        <extracomment>Shown once when the settings file (its path in %1) exists but cannot be read; it is then never written.</extracomment>
        <translation>Не вдається прочитати файл налаштувань %1. Налаштування діють, доки програма не закриється.</translation>
    </message>
    <message id="menu.title">
        <source>Smodder !!!</source>
        <extracomment>The main window's caption.</extracomment>
        <translation>Smodder !!!</translation>
    </message>
    <message id="menu.Stoppen1">
        <source>Opnieuw</source>
        <extracomment>Menu item Options &gt; New.</extracomment>
        <translation>Спочатку</translation>
    </message>
    <message id="menu.MStem">
        <source>Stem</source>
        <extracomment>Menu item Options &gt; Voice: a check mark switches the spoken instructions and colour names on and off.</extracomment>
        <translation>Голос</translation>
    </message>
    <message id="menu.MKiosk">
        <source>Volledig scherm</source>
        <extracomment>Menu item Options &gt; Full screen: a check mark makes the menu and every activity fill the screen without frames (a kiosk for young children).</extracomment>
        <translation>Повний екран</translation>
    </message>
    <message id="menu.MScan">
        <source>Scannen met één toets</source>
        <extracomment>Menu item Options &gt; Scanning: a check mark makes the focus ring move by itself from control to control, and one key (a switch sending Space or Enter) presses where it is.</extracomment>
        <translation>Сканування однією клавішею</translation>
    </message>
    <message id="menu.SpnTimer.hint">
        <source>Stel het maximum aantal seconden in (alleen bij nivo-3).</source>
        <extracomment>Hint of the seconds setting.</extracomment>
        <translation>Вибери, скільки найбільше секунд (лише на рівні 3).</translation>
    </message>
    <message id="menu.optie3.hint">
        <source>Tekenen maar !</source>
        <extracomment>Hint of the drawing board button.</extracomment>
        <translation>Малюємо!</translation>
    </message>
    <message id="menu.optie6.hint">
        <source>Onthoud de kleuren en kleur deze na !!</source>
        <extracomment>Hint of the memory game button.</extracomment>
        <translation>Запам'ятай кольори і розфарбуй так само!</translation>
    </message>
    <message id="menu.PnlBlue.hint">
        <source>Kleur de achtergrond.</source>
        <extracomment>Hint of the three background colour bars.</extracomment>
        <translation>Розфарбуй тло.</translation>
    </message>
    <message id="menu.restart_question">
        <source>Opnieuw beginnen en alle balken leegmaken ?</source>
        <extracomment>The question the restart button of the main menu asks before it empties every progress bar (Yes empties them).</extracomment>
        <translation>Почати спочатку і спорожнити всі смужки ?</translation>
    </message>
    <message id="menu.low_resources">
        <source>Not enough memory. Stop ?</source>
        <extracomment>The question when the desktop is short of memory (always with Dutch buttons).</extracomment>
        <translation>Не вистачає пам'яті. Вийти?</translation>
    </message>
</context>
<!-- AboutBox -->
<context>
    <name></name>
    <message id="about.title">
        <source>Over</source>
        <extracomment>Title of the about box.</extracomment>
        <translation>Про програму</translation>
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
        <translation>Підтвердження</translation>
    </message>
    <message id="box.title.warning">
        <source>Waarschuwing</source>
        <extracomment>Title of a warning box.</extracomment>
        <translation>Увага</translation>
    </message>
    <message id="box.title.error">
        <source>Fout</source>
        <extracomment>Title of an error box.</extracomment>
        <translation>Помилка</translation>
    </message>
    <message id="box.title.message">
        <source>Smodder</source>
        <extracomment>Title of a plain message box.</extracomment>
        <translation>Smodder</translation>
    </message>
    <message id="box.button.yes">
        <source>&amp;Ja</source>
        <extracomment>Button Yes (&amp; marks the access key).</extracomment>
        <translation>&amp;Так</translation>
    </message>
    <message id="box.button.no">
        <source>&amp;Nee</source>
        <extracomment>Button No.</extracomment>
        <translation>&amp;Ні</translation>
    </message>
    <message id="box.button.ok">
        <source>OK</source>
        <extracomment>Button OK.</extracomment>
        <translation>Гаразд</translation>
    </message>
    <message id="box.button.cancel">
        <source>&amp;Annuleer</source>
        <extracomment>Button Cancel.</extracomment>
        <translation>&amp;Скасувати</translation>
    </message>
    <message id="box.button.help">
        <source>&amp;Help</source>
        <extracomment>Button Help.</extracomment>
        <translation>&amp;Довідка</translation>
    </message>
    <message id="box.button.abort">
        <source>&amp;Stop</source>
        <extracomment>Button Stop.</extracomment>
        <translation>&amp;Зупинити</translation>
    </message>
    <message id="box.button.retry">
        <source>&amp;Herhaal</source>
        <extracomment>Button Retry.</extracomment>
        <translation>&amp;Ще раз</translation>
    </message>
    <message id="box.button.ignore">
        <source>&amp;Overslaan</source>
        <extracomment>Button Skip.</extracomment>
        <translation>&amp;Пропустити</translation>
    </message>
    <message id="box.button.all">
        <source>&amp;Alles</source>
        <extracomment>Button All.</extracomment>
        <translation>&amp;Усе</translation>
    </message>
</context>
<!-- Printing -->
<context>
    <name></name>
    <message id="password.school_unreadable">
        <source>De instellingen van de school konden niet gelezen worden. Afdrukken blijft op slot; geen wachtwoord opent het.</source>
        <extracomment>Shown instead of the password window when a settings file for every user exists but cannot be read: printing stays locked.</extracomment>
        <translation>Не вдалося прочитати налаштування школи. Друк лишається заблокованим; жоден пароль його не відкриє.</translation>
    </message>
    <message id="password.title">
        <source>Wachtwoord</source>
        <extracomment>Title of the print password window and of the wrong-password message.</extracomment>
        <translation>Пароль</translation>
    </message>
    <message id="password.LPWrd">
        <source>Geef Wachtwoord</source>
        <extracomment>Label above the password field.</extracomment>
        <translation>Введи пароль</translation>
    </message>
    <message id="password.BtnAnn">
        <source>Annuleer</source>
        <extracomment>The cancel button of the password window.</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message id="password.BtnOK">
        <source>OK</source>
        <extracomment>The OK button of the password window.</extracomment>
        <translation>Гаразд</translation>
    </message>
</context>
<!-- Pictures -->
<context>
    <name></name>
    <message id="pictures.missing">
        <source>Het bestand %1 is niet te vinden.</source>
        <extracomment>A picture file is missing; %1 is its name.</extracomment>
        <translation>Не вдається знайти файл %1.</translation>
    </message>
    <message id="pictures.source_open">
        <source>Fout bronbestand (LZopen# %1)</source>
        <extracomment>A picture file cannot be opened; %1 is the system's error number.</extracomment>
        <translation>Помилка вихідного файлу (LZopen# %1)</translation>
    </message>
    <message id="pictures.destination_open">
        <source>Fout doelbestand (LZopen# %1)</source>
        <extracomment>The temporary picture file cannot be written; %1 is the system's error number.</extracomment>
        <translation>Помилка файлу призначення (LZopen# %1)</translation>
    </message>
    <message id="pictures.out_of_memory">
        <source>Onvoldoende intern geheugen</source>
        <extracomment>No memory left while a picture is unpacked.</extracomment>
        <translation>Не вистачає внутрішньої пам'яті</translation>
    </message>
    <message id="pictures.no_space">
        <source>Onvoldoende schrijfruimte</source>
        <extracomment>The disk is full while a picture is unpacked.</extracomment>
        <translation>Не вистачає місця на диску</translation>
    </message>
    <message id="pictures.unpacking">
        <source>Fout bij uitpakken bestand (LZerror# %1)</source>
        <extracomment>A picture file is damaged; %1 is the error number.</extracomment>
        <translation>Помилка під час розпакування файлу (LZerror# %1)</translation>
    </message>
    <message id="pictures.no_work_area">
        <source>Er is onvoldoende geheugen</source>
        <extracomment>No memory for unpacking pictures at all.</extracomment>
        <translation>Не вистачає пам'яті</translation>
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
        <translation>Не вдається знайти файл довідки %1.</translation>
    </message>
</context>
<!-- Activities -->
<context>
    <name></name>
    <message id="activity.success">
        <source>Goed zo!</source>
        <extracomment>Said by a screen reader when an activity is won (the clown or the logo shows). At most 40 characters.</extracomment>
        <translation>Молодець!</translation>
    </message>
    <message id="activity.stop">
        <source>Stop en ga terug naar het menu.</source>
        <extracomment>Hint of the stop button of an activity.</extracomment>
        <translation>Зупинись і повернися до меню.</translation>
    </message>
    <message id="activity.print">
        <source>Druk de tekening af.</source>
        <extracomment>Hint of the print button of an activity.</extracomment>
        <translation>Надрукуй малюнок.</translation>
    </message>
    <message id="activity.previous">
        <source>Ga naar de vorige tekening.</source>
        <extracomment>Hint of the arrow to the previous drawing.</extracomment>
        <translation>Перейди до попереднього малюнка.</translation>
    </message>
    <message id="activity.next">
        <source>Ga naar de volgende tekening.</source>
        <extracomment>Hint of the arrow to the next drawing.</extracomment>
        <translation>Перейди до наступного малюнка.</translation>
    </message>
    <message id="activity.restart">
        <source>Gooi alle kleuren weg en begin opnieuw.</source>
        <extracomment>Hint of the wastebasket of an activity.</extracomment>
        <translation>Зітри всі кольори і почни спочатку.</translation>
    </message>
    <message id="activity.check_timed">
        <source>Controleer de kleuren.</source>
        <extracomment>Hint of the check button of the copying and memory games.</extracomment>
        <translation>Перевір кольори.</translation>
    </message>
    <message id="activity.pick">
        <source>Kies deze kleur.</source>
        <extracomment>Hint of a paint pot.</extracomment>
        <translation>Вибери цей колір.</translation>
    </message>
</context>
<!-- ColourInPlate -->
<context>
    <name></name>
    <message id="plate.title">
        <source>Kleur de kleurplaat in !</source>
        <extracomment>Caption of the colouring-in window and hint of its menu button.</extracomment>
        <translation>Розфарбуй малюнок!</translation>
    </message>
    <message id="plate.Plaat.hint">
        <source>Klik om de gekozen kleur in te kleuren.</source>
        <extracomment>Hint of the plate.</extracomment>
        <translation>Клацни, щоб розфарбувати вибраним кольором.</translation>
    </message>
    <message id="plate.Teller.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Це вибраний колір.</translation>
    </message>
    <message id="plate.Gauge.hint">
        <source>Probeer de kleurplaat te kleuren voordat deze vol is (instelbaar via het menu).</source>
        <extracomment>Hint of the time bar.</extracomment>
        <translation>Спробуй розфарбувати малюнок, поки смужка не заповниться (змінюється в меню).</translation>
    </message>
    <message id="plate.Vuil.hint">
        <source>Gooi de kleuren weg en begin opnieuw.</source>
        <extracomment>Hint of the wastebasket.</extracomment>
        <translation>Зітри кольори і почни спочатку.</translation>
    </message>
    <message id="plate.Links.hint">
        <source>Ga naar de vorige kleurplaat.</source>
        <extracomment>Hint of the arrow to the previous plate.</extracomment>
        <translation>Перейди до попереднього малюнка.</translation>
    </message>
    <message id="plate.Rechts.hint">
        <source>Ga naar de volgende kleurplaat.</source>
        <extracomment>Hint of the arrow to the next plate.</extracomment>
        <translation>Перейди до наступного малюнка.</translation>
    </message>
</context>
<!-- CopyTheColouring -->
<context>
    <name></name>
    <message id="copy.title">
        <source>Kleur de tekening na !</source>
        <extracomment>Caption of the copying window and hint of its menu button.</extracomment>
        <translation>Розфарбуй так само, як зразок!</translation>
    </message>
    <message id="copy.Plaat1.hint">
        <source>Dit is het voorbeeld.</source>
        <extracomment>Hint of the example.</extracomment>
        <translation>Це зразок.</translation>
    </message>
    <message id="copy.Plaat2.hint">
        <source>Kleur de andere tekening na.</source>
        <extracomment>Hint of the drawing to colour.</extracomment>
        <translation>Розфарбуй цей малюнок так само.</translation>
    </message>
    <message id="copy.Teller.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Це вибраний колір.</translation>
    </message>
    <message id="copy.gauge.hint">
        <source>Probeer de tekening na te kleuren voordat deze vol is (instelbaar via het menu)</source>
        <extracomment>Hint of the time bar.</extracomment>
        <translation>Спробуй розфарбувати малюнок, поки смужка не заповниться (змінюється в меню)</translation>
    </message>
</context>
<!-- DrawingBoard -->
<context>
    <name></name>
    <message id="drawing.title">
        <source>Tekenen maar !</source>
        <extracomment>Caption of the drawing board.</extracomment>
        <translation>Малюємо!</translation>
    </message>
    <message id="drawing.Pnl1.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Це вибраний колір.</translation>
    </message>
    <message id="drawing.colour.hint">
        <source>Kies deze kleur.</source>
        <extracomment>Hint of a colour button.</extracomment>
        <translation>Вибери цей колір.</translation>
    </message>
    <message id="drawing.line.hint">
        <source>Rechte lijn</source>
        <extracomment>Tool: straight line.</extracomment>
        <translation>Пряма лінія</translation>
    </message>
    <message id="drawing.freehand.hint">
        <source>Slingerlijnen.</source>
        <extracomment>Tool: freehand line.</extracomment>
        <translation>Хвилясті лінії.</translation>
    </message>
    <message id="drawing.filled_rect.hint">
        <source>Gekleurde rechthoek </source>
        <extracomment>Tool: filled rectangle.</extracomment>
        <translation>Кольоровий прямокутник</translation>
    </message>
    <message id="drawing.empty_rect.hint">
        <source>Lege rechthoek</source>
        <extracomment>Tool: empty rectangle.</extracomment>
        <translation>Порожній прямокутник</translation>
    </message>
    <message id="drawing.filled_ellipse.hint">
        <source>Gekleurde cirkel/ellips</source>
        <extracomment>Tool: filled ellipse.</extracomment>
        <translation>Кольорове коло</translation>
    </message>
    <message id="drawing.empty_ellipse.hint">
        <source>Lege cirkel/ellips</source>
        <extracomment>Tool: empty ellipse.</extracomment>
        <translation>Порожнє коло</translation>
    </message>
    <message id="drawing.fill.hint">
        <source>Vlak vullen met gekozen kleur</source>
        <extracomment>Tool: area fill.</extracomment>
        <translation>Заповни вибраним кольором</translation>
    </message>
    <message id="drawing.NOK.hint">
        <source>Haal de laatste vorm weg.</source>
        <extracomment>Hint of the undo button.</extracomment>
        <translation>Прибери останню фігуру.</translation>
    </message>
    <message id="drawing.Vuil.hint">
        <source>Gooi de tekening weg en begin opnieuw.</source>
        <extracomment>Hint of the wastebasket.</extracomment>
        <translation>Викинь малюнок і почни спочатку.</translation>
    </message>
    <message id="drawing.BtnStop.hint">
        <source>Stop en ga terug naar het menu.</source>
        <extracomment>Hint of the stop button.</extracomment>
        <translation>Зупинись і повернися до меню.</translation>
    </message>
    <message id="drawing.Print.hint">
        <source>Druk de tekening af</source>
        <extracomment>Hint of the print button.</extracomment>
        <translation>Надрукуй малюнок</translation>
    </message>
    <message id="drawing.Plaat.name">
        <source>Tekenblad</source>
        <extracomment>The drawing sheet, as a screen reader names it.</extracomment>
        <translation>Аркуш для малювання</translation>
    </message>
</context>
<!-- HiddenFish -->
<context>
    <name></name>
    <message id="fish.title">
        <source>Zoek de verborgen kleuren van de vissen !</source>
        <extracomment>Caption of the fish game and hint of its menu button.</extracomment>
        <translation>Знайди сховані кольори рибок!</translation>
    </message>
    <message id="fish.row.hint">
        <source>Begin te vullen vanaf de 1e rij.</source>
        <extracomment>Hint of the rows of fish.</extracomment>
        <translation>Почни фарбувати з першого ряду.</translation>
    </message>
    <message id="fish.pot.hint">
        <source>Kies een kleur. 2 dezelfde kleuren op 1 rij kan niet.</source>
        <extracomment>Hint of a paint pot.</extracomment>
        <translation>Вибери колір. 2 однакові кольори в 1 ряду не можна.</translation>
    </message>
    <message id="fish.BtnNivo4.hint">
        <source>NIVO 4 : In een rij kunnen 2 of meer gelijke kleuren voorkomen.</source>
        <extracomment>Hint of the level 4 button.</extracomment>
        <translation>РІВЕНЬ 4: у ряду можуть бути 2 або більше однакових кольорів.</translation>
    </message>
    <message id="fish.Nieuw.hint">
        <source>Begin opnieuw.</source>
        <extracomment>Hint of the new game button.</extracomment>
        <translation>Почни спочатку.</translation>
    </message>
    <message id="fish.PnlKleur.hint">
        <source>De gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Вибраний колір.</translation>
    </message>
    <message id="fish.Schakelaar.hint">
        <source>Schakelaar om te tellen.</source>
        <extracomment>Hint of the timer switch.</extracomment>
        <translation>Перемикач для лічби.</translation>
    </message>
    <message id="fish.name">
        <source>Vis %1</source>
        <extracomment>A fish of the table, as a screen reader names it; %1 is its number.</extracomment>
        <translation>Рибка %1</translation>
    </message>
</context>
<!-- CardsOntoColours -->
<context>
    <name></name>
    <message id="cards.title">
        <source>Schuif de kaartjes op de juiste kleur !!</source>
        <extracomment>Caption of the cards game and hint of its menu button.</extracomment>
        <translation>Поклади кожну картку на її колір!</translation>
    </message>
    <message id="cards.Start.hint">
        <source>Schuif de kaartjes op 1 van deze kleuren.</source>
        <extracomment>Hint of the cards.</extracomment>
        <translation>Поклади картки на один із цих кольорів.</translation>
    </message>
    <message id="cards.OK.hint">
        <source>Controleer de kleuren.</source>
        <extracomment>Hint of the check button.</extracomment>
        <translation>Перевір кольори.</translation>
    </message>
    <message id="cards.card.name">
        <source>Kaartje: %1</source>
        <extracomment>The card under the keyboard's pointer on the cards' board, as a screen reader says it; %1 is the card's colour.</extracomment>
        <translation>Картка: %1</translation>
    </message>
    <message id="cards.square.name">
        <source>Vak: %1</source>
        <extracomment>The square of the board under the keyboard's pointer, as a screen reader says it; %1 is its colour.</extracomment>
        <translation>Клітинка: %1</translation>
    </message>
    <message id="cards.Surface.name">
        <source>Speelbord met kaartjes</source>
        <extracomment>The board with the cards and the coloured squares, as a screen reader names it.</extracomment>
        <translation>Ігрове поле з картками</translation>
    </message>
</context>
<!-- MemoriseAndRecolour -->
<context>
    <name></name>
    <message id="memorise.title">
        <source>Onthoud de kleuren en kleur deze na !!</source>
        <extracomment>Caption of the memory game.</extracomment>
        <translation>Запам'ятай кольори і розфарбуй так само!</translation>
    </message>
    <message id="memorise.Plaat.hint">
        <source>Onthoud de kleuren en kleur de tekening daarna na.</source>
        <extracomment>Hint of the drawing.</extracomment>
        <translation>Запам'ятай кольори, а потім розфарбуй малюнок так само.</translation>
    </message>
    <message id="memorise.Teller.hint">
        <source>Het aantal tikken.</source>
        <extracomment>Hint of the tick counter.</extracomment>
        <translation>Цокання годинника.</translation>
    </message>
    <message id="memorise.Pnl1.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Це вибраний колір.</translation>
    </message>
    <message id="memorise.Gauge.hint">
        <source>Dit is de maximale kijktijd (instelbaar via het menu).</source>
        <extracomment>Hint of the looking-time bar.</extracomment>
        <translation>Стільки найдовше можна дивитися (змінюється в меню).</translation>
    </message>
    <message id="memorise.colour.hint">
        <source>Gebruik deze kleur</source>
        <extracomment>Hint of a colour.</extracomment>
        <translation>Візьми цей колір</translation>
    </message>
</context>
<!-- ShapesAndColours -->
<context>
    <name></name>
    <message id="shapes.title">
        <source>Zoek de juiste kleur bij de vormen !!</source>
        <extracomment>Caption of the shapes game and hint of its menu button.</extracomment>
        <translation>Знайди правильний колір для фігур!</translation>
    </message>
    <message id="shapes.pencil.hint">
        <source>Gebruik deze kleur</source>
        <extracomment>Hint of a pencil.</extracomment>
        <translation>Візьми цей колір</translation>
    </message>
    <message id="shapes.RImg.hint">
        <source>Kies de juiste kleur bij de vorm.</source>
        <extracomment>Hint of the drawing.</extracomment>
        <translation>Вибери правильний колір для фігури.</translation>
    </message>
    <message id="shapes.OK.hint">
        <source>Controleer de kleuren.</source>
        <extracomment>Hint of the check button.</extracomment>
        <translation>Перевір кольори.</translation>
    </message>
    <message id="shapes.Pnl1.hint">
        <source>Dit is de gekozen kleur.</source>
        <extracomment>Hint of the chosen colour.</extracomment>
        <translation>Це вибраний колір.</translation>
    </message>
    <message id="shapes.legend1.hint">
        <source>Geef alle GROTE CIRKELS deze kleur.</source>
        <extracomment>Hint of legend slot 1.</extracomment>
        <translation>Розфарбуй цим кольором усі ВЕЛИКІ КОЛА.</translation>
    </message>
    <message id="shapes.legend2.hint">
        <source>Geef alle GROTE VIERKANTEN deze kleur.</source>
        <extracomment>Hint of legend slot 2.</extracomment>
        <translation>Розфарбуй цим кольором усі ВЕЛИКІ КВАДРАТИ.</translation>
    </message>
    <message id="shapes.legend3.hint">
        <source>Geef alle rechte GROTE DRIEHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 3.</extracomment>
        <translation>Розфарбуй цим кольором усі ВЕЛИКІ ПРЯМОКУТНІ ТРИКУТНИКИ.</translation>
    </message>
    <message id="shapes.legend4.hint">
        <source>Geef alle GROTE DRIEHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 4.</extracomment>
        <translation>Розфарбуй цим кольором усі ВЕЛИКІ ТРИКУТНИКИ.</translation>
    </message>
    <message id="shapes.legend5.hint">
        <source>Geef alle GROTE RECHTHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 5.</extracomment>
        <translation>Розфарбуй цим кольором усі ВЕЛИКІ ПРЯМОКУТНИКИ.</translation>
    </message>
    <message id="shapes.legend6.hint">
        <source>Geef alle GROTE ELLIPSEN deze kleur.</source>
        <extracomment>Hint of legend slot 6.</extracomment>
        <translation>Розфарбуй цим кольором усі ВЕЛИКІ ОВАЛИ.</translation>
    </message>
    <message id="shapes.legend7.hint">
        <source>Geef alle KLEINE CIRKELS deze kleur.</source>
        <extracomment>Hint of legend slot 7.</extracomment>
        <translation>Розфарбуй цим кольором усі МАЛІ КОЛА.</translation>
    </message>
    <message id="shapes.legend8.hint">
        <source>Geef alle KLEINE VIERKANTEN deze kleur.</source>
        <extracomment>Hint of legend slot 8.</extracomment>
        <translation>Розфарбуй цим кольором усі МАЛІ КВАДРАТИ.</translation>
    </message>
    <message id="shapes.legend9.hint">
        <source>Geef alle rechte KLEINE DRIEHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 9.</extracomment>
        <translation>Розфарбуй цим кольором усі МАЛІ ПРЯМОКУТНІ ТРИКУТНИКИ.</translation>
    </message>
    <message id="shapes.legend10.hint">
        <source>Geef alle KLEINE DRIEHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 10.</extracomment>
        <translation>Розфарбуй цим кольором усі МАЛІ ТРИКУТНИКИ.</translation>
    </message>
    <message id="shapes.legend11.hint">
        <source>Geef alle KLEINE RECHTHOEKEN deze kleur.</source>
        <extracomment>Hint of legend slot 11.</extracomment>
        <translation>Розфарбуй цим кольором усі МАЛІ ПРЯМОКУТНИКИ.</translation>
    </message>
    <message id="shapes.legend12.hint">
        <source>Geef alle KLEINE ELLIPSEN deze kleur.</source>
        <extracomment>Hint of legend slot 12.</extracomment>
        <translation>Розфарбуй цим кольором усі МАЛІ ОВАЛИ.</translation>
    </message>
    <message id="shapes.file_missing">
        <source>Het bestand %1 is niet gevonden.</source>
        <extracomment>A file of shape pictures is missing; %1 is its path.</extracomment>
        <translation>Не вдається знайти файл %1.</translation>
    </message>
    <message id="shapes.file_unreadable">
        <source>Fout bij het lezen van %1</source>
        <extracomment>A file of shape pictures cannot be read; %1 is its path.</extracomment>
        <translation>Помилка під час читання %1</translation>
    </message>
    <message id="shapes.bad_number">
        <source>'%1' is geen geldig getal</source>
        <extracomment>A line of a shape file holds no number where one belongs; %1 is what it holds.</extracomment>
        <translation>'%1' — неправильне число</translation>
    </message>
</context>
<!-- ColourPairs -->
<context>
    <name></name>
    <message id="pairs.title">
        <source>Zoek de bij elkaar horende kleuren  !!</source>
        <extracomment>Caption of the pairs game and hint of its menu button.</extracomment>
        <translation>Знайди кольори, які пасують один до одного!</translation>
    </message>
    <message id="pairs.Blauw.hint">
        <source>Blauw is aan de beurt.</source>
        <extracomment>Hint of the blue player.</extracomment>
        <translation>Зараз черга синього.</translation>
    </message>
    <message id="pairs.Geel.hint">
        <source>Geel is aan de beurt.</source>
        <extracomment>Hint of the yellow player.</extracomment>
        <translation>Зараз черга жовтого.</translation>
    </message>
    <message id="pairs.Nieuw.hint">
        <source>Begin opnieuw.</source>
        <extracomment>Hint of the new game button.</extracomment>
        <translation>Почни спочатку.</translation>
    </message>
    <message id="pairs.Alleen.hint">
        <source>Speel alleen of samen met een ander.</source>
        <extracomment>Hint of the players switch.</extracomment>
        <translation>Грай сам або разом з кимось.</translation>
    </message>
    <message id="pairs.ImgOog.hint">
        <source>Speel met de ogen open, half open of dicht.</source>
        <extracomment>Hint of the eye.</extracomment>
        <translation>Грай з відкритими, напіввідкритими або заплющеними очима.</translation>
    </message>
    <message id="pairs.card.name">
        <source>Kaart %1</source>
        <extracomment>A card of the board, as a screen reader names it; %1 is its number.</extracomment>
        <translation>Картка %1</translation>
    </message>
    <message id="pairs.card.face">
        <source>Kaart %1: %2, %3, %4</source>
        <extracomment>A card face up, as a screen reader names it; %1 is its number, %2, %3 and %4 the colours of its rings from the outside in.</extracomment>
        <translation>Картка %1: %2, %3, %4</translation>
    </message>
</context>
<!-- Voice -->
<context>
    <name></name>
    <message id="voice.red">
        <source>rood</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>червоний</translation>
    </message>
    <message id="voice.lightgreen">
        <source>lichtgroen</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>світло-зелений</translation>
    </message>
    <message id="voice.darkgreen">
        <source>donkergroen</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>темно-зелений</translation>
    </message>
    <message id="voice.blue">
        <source>blauw</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>синій</translation>
    </message>
    <message id="voice.yellow">
        <source>geel</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>жовтий</translation>
    </message>
    <message id="voice.lightblue">
        <source>lichtblauw</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>блакитний</translation>
    </message>
    <message id="voice.pink">
        <source>roze</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>рожевий</translation>
    </message>
    <message id="voice.brown">
        <source>bruin</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>коричневий</translation>
    </message>
    <message id="voice.darkblue">
        <source>donkerblauw</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>темно-синій</translation>
    </message>
    <message id="voice.purple">
        <source>paars</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>фіолетовий</translation>
    </message>
    <message id="voice.bluegreen">
        <source>blauwgroen</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>бірюзовий</translation>
    </message>
    <message id="voice.olive">
        <source>olijfgroen</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>оливковий</translation>
    </message>
    <message id="voice.grey">
        <source>grijs</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>сірий</translation>
    </message>
    <message id="voice.silver">
        <source>zilver</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>срібний</translation>
    </message>
    <message id="voice.black">
        <source>zwart</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>чорний</translation>
    </message>
    <message id="voice.white">
        <source>wit</source>
        <extracomment>Spoken (not shown) when the child chooses this colour: the name a young child is taught. The build speaks it with espeak-ng.</extracomment>
        <translation>білий</translation>
    </message>
    <message id="voice.activity1">
        <source>Kies een pot en kleur de plaat.</source>
        <extracomment>Spoken (not shown) when activity 1 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Вибери фарбу і розфарбуй малюнок.</translation>
    </message>
    <message id="voice.activity2">
        <source>Kleur het net als het voorbeeld.</source>
        <extracomment>Spoken (not shown) when activity 2 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Розфарбуй так само, як зразок.</translation>
    </message>
    <message id="voice.activity3">
        <source>Teken maar wat je wilt.</source>
        <extracomment>Spoken (not shown) when activity 3 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Малюй, що хочеш.</translation>
    </message>
    <message id="voice.activity4">
        <source>Zoek de kleuren van de vissen.</source>
        <extracomment>Spoken (not shown) when activity 4 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Знайди кольори рибок.</translation>
    </message>
    <message id="voice.activity5">
        <source>Schuif elke kaart op zijn kleur.</source>
        <extracomment>Spoken (not shown) when activity 5 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Поклади кожну картку на її колір.</translation>
    </message>
    <message id="voice.activity6">
        <source>Kijk goed en kleur het na.</source>
        <extracomment>Spoken (not shown) when activity 6 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Подивись уважно і розфарбуй так само.</translation>
    </message>
    <message id="voice.activity7">
        <source>Geef elke vorm zijn kleur.</source>
        <extracomment>Spoken (not shown) when activity 7 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Дай кожній фігурі її колір.</translation>
    </message>
    <message id="voice.activity8">
        <source>Zoek twee kaarten die gelijk zijn.</source>
        <extracomment>Spoken (not shown) when activity 8 opens: what to do, in words a child of four understands. The build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Знайди дві однакові картки.</translation>
    </message>
    <message id="voice.well_done_picture">
        <source>Goed zo! Druk op de pijl voor een nieuwe plaat.</source>
        <extracomment>Spoken (not shown) when a picture is finished right (activities 1, 2, 6, 7): a short praise and what to do next; the arrow buttons bring a new picture. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 4 seconds.</extracomment>
        <translation>Молодець! Натисни стрілку, і буде новий малюнок.</translation>
    </message>
    <message id="voice.well_done_cards">
        <source>Goed zo! Druk op OK voor nieuwe kaarten.</source>
        <extracomment>Spoken (not shown) when every card lies on its colour (activity 5): a short praise and what to do next; OK deals new cards. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 4 seconds.</extracomment>
        <translation>Молодець! Натисни «Гаразд», і будуть нові картки.</translation>
    </message>
    <message id="voice.well_done_game">
        <source>Goed zo! Druk op de prullenbak voor een nieuw spel.</source>
        <extracomment>Spoken (not shown) when a game is won (activities 4 and 8, one player): a short praise and what to do next; the wastebasket button starts a new game. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 4 seconds.</extracomment>
        <translation>Молодець! Натисни кошик, і почнемо нову гру.</translation>
    </message>
    <message id="voice.try_again">
        <source>Oei! Probeer het nog eens.</source>
        <extracomment>Spoken (not shown) when a check finds something wrong or the time runs out: a short, kind try-again. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Ой! Спробуй ще раз.</translation>
    </message>
    <message id="voice.yellow_wins">
        <source>Geel heeft gewonnen!</source>
        <extracomment>Spoken (not shown) when the pairs game for two players ends and the yellow player found more pairs. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Переміг жовтий!</translation>
    </message>
    <message id="voice.blue_wins">
        <source>Blauw heeft gewonnen!</source>
        <extracomment>Spoken (not shown) when the pairs game for two players ends and the blue player found more pairs. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Переміг синій!</translation>
    </message>
    <message id="voice.draw">
        <source>Gelijkspel! Jullie zijn allebei goed.</source>
        <extracomment>Spoken (not shown) when the pairs game for two players ends with as many pairs for each. Words a child of four understands; the build speaks it with espeak-ng; keep it under about 3 seconds.</extracomment>
        <translation>Нічия! Ви обоє молодці.</translation>
    </message>
    <message id="voice.espeak">
        <source>nl+f4</source>
        <extracomment>The espeak-ng voice, with its variant, that speaks this language's words when the program is built (not shown).</extracomment>
        <translation>uk+f4</translation>
    </message>
    <message id="voice.speed">
        <source>140</source>
        <extracomment>The speed of that voice in words a minute (espeak-ng's own is 175; young children follow a slower voice).</extracomment>
        <translation>130</translation>
    </message>
</context>
<!-- Colours -->
<context>
    <name></name>
    <message id="colour.black">
        <source>zwart</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>чорний</translation>
    </message>
    <message id="colour.maroon">
        <source>bruin</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>коричневий</translation>
    </message>
    <message id="colour.green">
        <source>donkergroen</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>темно-зелений</translation>
    </message>
    <message id="colour.olive">
        <source>olijfgroen</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>оливковий</translation>
    </message>
    <message id="colour.navy">
        <source>donkerblauw</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>темно-синій</translation>
    </message>
    <message id="colour.purple">
        <source>paars</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>фіолетовий</translation>
    </message>
    <message id="colour.teal">
        <source>blauwgroen</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>бірюзовий</translation>
    </message>
    <message id="colour.gray">
        <source>grijs</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>сірий</translation>
    </message>
    <message id="colour.silver">
        <source>zilver</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>срібний</translation>
    </message>
    <message id="colour.red">
        <source>rood</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>червоний</translation>
    </message>
    <message id="colour.lime">
        <source>lichtgroen</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>світло-зелений</translation>
    </message>
    <message id="colour.yellow">
        <source>geel</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>жовтий</translation>
    </message>
    <message id="colour.blue">
        <source>blauw</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>синій</translation>
    </message>
    <message id="colour.fuchsia">
        <source>roze</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>рожевий</translation>
    </message>
    <message id="colour.aqua">
        <source>lichtblauw</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>блакитний</translation>
    </message>
    <message id="colour.white">
        <source>wit</source>
        <extracomment>The colour's name as a screen reader speaks it for a paint pot, pencil or colour button (a child's word for it).</extracomment>
        <translation>білий</translation>
    </message>
</context>
</TS>
