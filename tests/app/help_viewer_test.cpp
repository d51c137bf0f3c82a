// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1366x768
#include <QtTest>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "app/help_viewer.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "platform/widgets/screen.h"
#include "support/test_main.h"
#include "support/test_seams.h"

class HelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        Taal = 0;
    }
    void cleanup() {
        if (HelpViewer::Instance())
            HelpViewer::Instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each help file is there beside the program, in its own language, and
    // tells the adult how to set the print password and where the settings
    // file lives, and how to play by keyboard (the keys by their names on a
    // keyboard of that language).
    void showsTheHelpFileOfEachLanguage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("ownWord");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("printsEmpty"); // games 1, 2 and 6 print the empty drawing
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("nl") << "SM-NED.html"
                            << "wachtwoord" << 0 << "Spel 1, 2 en 6 drukken de lege tekening af"
                            << QStringList{"Spelen met het toetsenbord",
                                           "Tab",
                                           "pijltjes",
                                           "Shift",
                                           "Spatie",
                                           "Enter",
                                           "Escape",
                                           "Alt"};
        QTest::newRow("de") << "SM-DTS.html"
                            << "Kennwort" << 1
                            << "Die Spiele 1, 2 und 6 drucken die leere Zeichnung"
                            << QStringList{"Mit der Tastatur spielen",
                                           "Tab",
                                           "Pfeiltasten",
                                           "Umschalt",
                                           "Leertaste",
                                           "Enter",
                                           "Escape",
                                           "Alt"};
        QTest::newRow("en") << "SM-ENG.html"
                            << "password" << 2 << "Games 1, 2 and 6 print the empty drawing"
                            << QStringList{"Playing with the keyboard",
                                           "Tab",
                                           "arrow keys",
                                           "Shift",
                                           "Space",
                                           "Enter",
                                           "Escape",
                                           "Alt"};
        QTest::newRow("fr") << "SM-FRS.html"
                            << "mot de passe" << 3 << "Les jeux 1, 2 et 6 impriment le dessin vide"
                            << QStringList{"Jouer avec le clavier",
                                           "Tab",
                                           "flèches",
                                           "Maj",
                                           "Espace",
                                           "Entrée",
                                           "Échap",
                                           "Alt"};
        const struct {
            const char *code, *file, *password;
            int language;
            const char *printsEmpty, *keyboard;
        } others[] = {
            {"cs", "SM-CSY.html", "heslo", 4, "Hry 1, 2 a 6 tisknou prázdnou kresbu",
             "Hraní s klávesnicí"},
            {"da", "SM-DAN.html", "adgangskode", 5, "Spil 1, 2 og 6 udskriver den tomme tegning",
             "At spille med tastaturet"},
            {"es", "SM-ESP.html", "contraseña", 6, "Los juegos 1, 2 y 6 imprimen el dibujo vacío",
             "Jugar con el teclado"},
            {"it", "SM-ITA.html", "password di stampa", 7,
             "I giochi 1, 2 e 6 stampano il disegno vuoto", "Giocare con la tastiera"},
            {"nb", "SM-NOR.html", "passord", 8, "Spill 1, 2 og 6 skriver ut den tomme tegningen",
             "Spille med tastaturet"},
            {"pl", "SM-PLK.html", "hasło", 9, "Gry 1, 2 i 6 drukują pusty rysunek",
             "Gra z klawiaturą"},
            {"pt_BR", "SM-PTB.html", "senha", 10, "Os jogos 1, 2 e 6 imprimem o desenho vazio",
             "Jogar com o teclado"},
            {"sv", "SM-SVE.html", "lösenord", 11, "Spel 1, 2 och 6 skriver ut den tomma teckningen",
             "Spela med tangentbordet"},
            {"tr", "SM-TRK.html", "şifre", 12, "1, 2 ve 6. oyunlar boş çizimi yazdırır",
             "Klavyeyle oynamak"},
            {"uk", "SM-UKR.html", "пароль", 13, "Ігри 1, 2 і 6 друкують порожній малюнок",
             "Гра з клавіатурою"},
        };
        for (const auto& o : others)
            QTest::newRow(o.code) << o.file << QString::fromUtf8(o.password) << o.language
                                  << QString::fromUtf8(o.printsEmpty)
                                  << QStringList{QString::fromUtf8(o.keyboard), "Tab", "Alt"};
    }
    void showsTheHelpFileOfEachLanguage() {
        QFETCH(QString, file);
        QFETCH(QString, ownWord);
        QFETCH(int, language);
        QFETCH(QString, printsEmpty);
        QFETCH(QStringList, keys);
        SetHelpFile(file);
        HelpViewer* viewer = HelpViewer::ShowContents();
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->ShownFile(), QStringLiteral(SMODDER_BIN_DIR "/") + file);
        const QString text = viewer->Browser()->toPlainText();
        QVERIFY2(text.contains(ownWord), qPrintable(file));
        for (const char* needed : {"PWrd", "[SMODDER]", "~/.config/smodder/SMODDER.ini", "GNU"})
            QVERIFY2(text.contains(QLatin1String(needed)),
                     qPrintable(file + QLatin1Char(' ') + QLatin1String(needed)));
        // What an adult looks for: every key of the settings file, the
        // school's file, the voice's own recordings, how to remove the
        // program and how to quit full screen.
        for (const char* needed :
             {"Taal", "Data", "Stem", "Kiosk", "Scannen", "ScanTijd", "/etc/smodder/SMODDER.ini",
              "~/.local/share/smodder/voice/", "activity1", "sudo apt remove smodder",
              "make uninstall", "Alt+F4"})
            QVERIFY2(text.contains(QLatin1String(needed)),
                     qPrintable(file + QLatin1Char(' ') + QLatin1String(needed)));
        // The menu items by the names the menu gives them in that language.
        const QString options = TekstIn(language, "group.12").trimmed();
        for (const char* item : {"menu.MStem", "menu.MKiosk", "menu.MScan"}) {
            const QString path = options + QStringLiteral(" > ") + TekstIn(language, item);
            QVERIFY2(text.contains(path), qPrintable(file + QLatin1Char(' ') + path));
        }
        QVERIFY2(text.simplified().contains(printsEmpty), qPrintable(file));
        QVERIFY(viewer->windowTitle().startsWith(QStringLiteral("Smodder")));
        for (const QString& key : keys)
            QVERIFY2(text.contains(key), qPrintable(file + QLatin1Char(' ') + key));
    }

    // Every language's help has the sections of the Dutch help,
    // and lists every language the arrows reach.
    void everyHelpHasTheSameSections() {
        const auto count = [](const QString& file, const char* tag) {
            QFile f(QStringLiteral(SMODDER_BIN_DIR "/") + file);
            if (!f.open(QIODevice::ReadOnly))
                return -1;
            return int(QString::fromUtf8(f.readAll()).count(QLatin1String(tag)));
        };
        const QString dutch = TekstIn(0, "language.help");
        for (int language = 1; LanguageExists(language); ++language) {
            const QString file = TekstIn(language, "language.help");
            for (const char* tag : {"<h1>", "<h2>", "<h3>", "<ol>", "<pre>"})
                QVERIFY2(count(file, tag) == count(dutch, tag),
                         qPrintable(file + QLatin1Char(' ') + QLatin1String(tag)));
            QFile f(QStringLiteral(SMODDER_BIN_DIR "/") + file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            QVERIFY2(text.contains(QStringLiteral("13 ")), qPrintable(file));
        }
    }

    // One help window: asking again reloads it in the new language.
    void oneWindowFollowsTheLanguage() {
        SetHelpFile(QStringLiteral("SM-NED.html"));
        HelpViewer* first = HelpViewer::ShowContents();
        SetHelpFile(QStringLiteral("SM-FRS.html"));
        HelpViewer* second = HelpViewer::ShowContents();
        QCOMPARE(second, first);
        QVERIFY(second->ShownFile().endsWith(QStringLiteral("SM-FRS.html")));
    }

    // The window lies centred over the window it was asked from, whole on
    // the screen, and grows with the screen, text and all.
    void centredOverTheMenuAndSizedToTheScreen() {
        QWidget menu;
        const QRect screen = ScreenAvailableGeometry();
        menu.setGeometry(screen.adjusted(0, 0, 0, -screen.height() / 20));
        menu.show();
        SetHelpFile(QStringLiteral("SM-ENG.html"));
        HelpViewer* viewer = HelpViewer::ShowContents(&menu);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QVERIFY(screen.contains(viewer->frameGeometry()));
        QVERIFY(
            (viewer->frameGeometry().center() - menu.frameGeometry().center()).manhattanLength() <=
            2);
        const double scale = std::min(screen.width() / 640.0, screen.height() / 480.0);
        QVERIFY(viewer->width() >= int(576 * std::min(scale, 1.25)));
        QVERIFY(viewer->Browser()->font().pixelSize() >= int(13 * scale));
    }

    // Escape, Ctrl+W and the Close button each close the window (without a
    // window manager there is no close box).
    void closedByKeysAndAButton_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Escape") << 0;
        QTest::newRow("Ctrl+W") << 1;
        QTest::newRow("Close button") << 2;
    }
    void closedByKeysAndAButton() {
        QFETCH(int, how);
        SetHelpFile(QStringLiteral("SM-NED.html"));
        QPointer<HelpViewer> viewer = HelpViewer::ShowContents();
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        if (how == 0)
            QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
        else if (how == 1)
            QTest::keyClick(viewer->Browser(), Qt::Key_W, Qt::ControlModifier);
        else
            QTest::mouseClick(viewer->Buttons()->button(QDialogButtonBox::Close), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(viewer.isNull() || !viewer->isVisible());
    }

    // A missing file is reported in the window; a name with a directory is
    // looked up by its bare name beside the program only.
    void missingFileIsReported_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shownPath");
        QTest::newRow("missing") << "SM-XYZ.html" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("elsewhere") << "../../etc/SM-ENG.html" << SMODDER_BIN_DIR "/SM-ENG.html";
    }
    void missingFileIsReported() {
        QFETCH(QString, file);
        QFETCH(QString, shownPath);
        Taal = 2;
        SetHelpFile(file);
        HelpViewer* viewer = HelpViewer::ShowContents();
        QCOMPARE(viewer->ShownFile(), shownPath);
        if (shownPath.isEmpty())
            QVERIFY(viewer->Browser()->toPlainText().startsWith(QStringLiteral("The help file ") +
                                                                QStringLiteral(SMODDER_BIN_DIR)));
    }

    // A help file past the viewer's limits (nested too deep, too large) is
    // reported as not found at once; one just within them is shown.
    void fileBeyondTheLimitsIsNotShown_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<bool>("shown");
        const auto nested = [](const char* open, const char* close, int depth) {
            return "<html><body>" + QByteArray(open).repeated(depth) + "deep" +
                   QByteArray(close).repeated(depth) + "</body></html>";
        };
        QTest::newRow("20,000 nested tables")
            << nested("<table><tr><td>", "</td></tr></table>", 20000) << false;
        QTest::newRow("unclosed divisions") << QByteArray("<DIV>").repeated(5000) << false;
        QTest::newRow("nested lists") << nested("<ul><li>", "</li></ul>", 200) << false;
        QTest::newRow("16 nested tables")
            << nested("<table><tr><td>", "</td></tr></table>", 16) << true;
        QTest::newRow("many tables side by side")
            << QByteArray("<table><tr><td>x</td></tr></table>").repeated(2000) << true;
        QTest::newRow("2 MB") << QByteArray(2 << 20, 'x') << false;
    }
    void fileBeyondTheLimitsIsNotShown() {
        QFETCH(QByteArray, html);
        QFETCH(bool, shown);
        QTemporaryDir program;
        Paths::SetProgramForTesting(program.path() + QLatin1Char('/'), QStringLiteral("smodder"));
        QFile f(program.filePath(QStringLiteral("SM-ENG.html")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(html);
        f.close();
        Taal = 2;
        SetHelpFile(QStringLiteral("SM-ENG.html"));
        HelpViewer* viewer = HelpViewer::ShowContents();
        QCOMPARE(viewer->ShownFile().isEmpty(), !shown);
        if (!shown)
            QVERIFY(viewer->Browser()->toPlainText().startsWith(QStringLiteral("The help file ")));
    }
};

SMODDER_TEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
