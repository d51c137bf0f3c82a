<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small fifth language: the main menu's bar, one hint and the stop
     question. Every text it lacks shows in Dutch. -->
<TS version="2.1" language="fi" sourcelanguage="nl">
<!-- Language -->
<context>
    <name></name>
    <message id="language.index">
        <source>0</source>
        <translation>14</translation>
    </message>
    <message id="language.help">
        <source>SM-NED.html</source>
        <translation>SM-ENG.html</translation>
    </message>
</context>
<!-- Catalogue -->
<context>
    <name></name>
    <message id="group.5">
        <source>Stoppen programma</source>
        <translation>Lopeta ohjelma</translation>
    </message>
    <message id="group.10">
        <source>Bestand           </source>
        <translation>Tiedosto          </translation>
    </message>
    <message id="group.12">
        <source>Opties            </source>
        <translation>Asetukset           </translation>
    </message>
    <message id="group.13">
        <source>Nivo 1</source>
        <translation>Taso 1</translation>
    </message>
    <message id="group.20">
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message id="group.21">
        <source>Over</source>
        <translation>Tietoja</translation>
    </message>
</context>
<!-- MainMenu -->
<context>
    <name></name>
    <message id="menu.Stoppen1">
        <source>Opnieuw</source>
        <translation>Uusi</translation>
    </message>
    <message id="plate.title">
        <source>Kleur de kleurplaat in !</source>
        <translation>Väritä kuva!</translation>
    </message>
</context>
<!-- MessageBox -->
<context>
    <name></name>
    <message id="box.title.confirm">
        <source>Bevestigen</source>
        <translation>Vahvista</translation>
    </message>
    <message id="box.button.yes">
        <source>&amp;Ja</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message id="box.button.no">
        <source>&amp;Nee</source>
        <translation>&amp;Ei</translation>
    </message>
</context>
</TS>
