<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small fifth language: the main menu's bar, one hint and the stop
     question. Every text it lacks shows in Dutch. -->
<TS version="2.1" language="es" sourcelanguage="nl">
<context>
    <name>Language</name>
    <message id="language.index">
        <source>0</source>
        <translation>4</translation>
    </message>
    <message id="language.help">
        <source>SM-NED.html</source>
        <translation>SM-ENG.html</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message id="group.5">
        <source>Stoppen programma</source>
        <translation>Salir del programa</translation>
    </message>
    <message id="group.10">
        <source>Bestand           </source>
        <translation>Archivo           </translation>
    </message>
    <message id="group.12">
        <source>Opties            </source>
        <translation>Opciones            </translation>
    </message>
    <message id="group.13">
        <source>Nivo 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message id="group.20">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="group.21">
        <source>Over</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message id="menu.Stoppen1">
        <source>Opnieuw</source>
        <translation>Nuevo</translation>
    </message>
    <message id="plate.title">
        <source>Kleur de kleurplaat in !</source>
        <translation>¡Colorea el dibujo!</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message id="box.title.confirm">
        <source>Bevestigen</source>
        <translation>Confirmar</translation>
    </message>
    <message id="box.button.yes">
        <source>&amp;Ja</source>
        <translation>&amp;Sí</translation>
    </message>
    <message id="box.button.no">
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
    </message>
</context>
</TS>
