// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files: every language has every text, the window code
// names only texts that exist, and every text is used.
#include <QtTest>

#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "support/test_main.h"

namespace {

struct Message {
    QString source;
    QString translation;
    bool unfinished = false;
};

struct TsFile {
    QString language;
    std::map<QString, Message> messages; // by id
    QStringList duplicates;
};

TsFile readTs(const QString& path) {
    TsFile ts;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&f);
    QString id;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            m = Message();
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            m.translation = xml.readElementText();
            if (ts.messages.count(id))
                ts.duplicates << id;
            ts.messages[id] = m;
        }
    }
    if (xml.hasError())
        ts.duplicates << QStringLiteral("XML error: ") + xml.errorString();
    return ts;
}

const QString kFolder = QStringLiteral(SMODDER_SOURCE_DIR "/resources/translations/");

// The values a text takes ("%1", "%2" ...), in order.
QStringList placeholders(const QString& text) {
    static const QRegularExpression value(QStringLiteral("%[1-9]"));
    QStringList out;
    for (const auto& m : value.globalMatch(text))
        out << m.captured(0);
    out.sort();
    return out;
}

QStringList languageFiles() {
    return QDir(kFolder).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

// The program's sources by path.
std::map<QString, QString> sources() {
    std::map<QString, QString> out;
    QDirIterator it(QStringLiteral(SMODDER_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            out[f.fileName()] = QString::fromUtf8(f.readAll());
    }
    return out;
}

// Every string literal of the program's sources.
QStringList literalsOfTheSources() {
    QStringList out;
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    for (const auto& [path, text] : sources())
        for (const auto& m : literal.globalMatch(text))
            out << m.captured(1);
    return out;
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT

    TsFile dutch = readTs(kFolder + QStringLiteral("smodder_nl.ts"));

  private slots:
    void theFourLanguagesAreThere() {
        const QStringList files = languageFiles();
        for (const char* name :
             {"smodder_nl.ts", "smodder_de.ts", "smodder_en.ts", "smodder_fr.ts"})
            QVERIFY2(files.contains(QLatin1String(name)), name);
        QVERIFY(dutch.messages.size() > 100);
    }

    void everyLanguageHasEveryText_data() {
        QTest::addColumn<QString>("file");
        for (const QString& f : languageFiles())
            QTest::newRow(qPrintable(f)) << f;
    }
    void everyLanguageHasEveryText() {
        QFETCH(QString, file);
        const TsFile ts = readTs(kFolder + file);
        QVERIFY2(ts.duplicates.isEmpty(), qPrintable(ts.duplicates.join(QLatin1Char(' '))));
        QCOMPARE(QStringLiteral("smodder_") + ts.language + QStringLiteral(".ts"), file);
        for (const auto& [id, m] : dutch.messages) {
            const auto it = ts.messages.find(id);
            QVERIFY2(it != ts.messages.end(), qPrintable(file + QStringLiteral(": no ") + id));
            QVERIFY2(
                !it->second.unfinished && !it->second.translation.isEmpty(),
                qPrintable(file + QStringLiteral(": ") + id + QStringLiteral(" untranslated")));
            // The source shown to translators is the Dutch text.
            QCOMPARE(it->second.source, m.translation);
            // A text that takes values takes the same ones in every language,
            // and a caption with an underlined letter keeps one.
            QCOMPARE(placeholders(it->second.translation), placeholders(m.translation));
            QCOMPARE(it->second.translation.count(QLatin1Char('&')) == 1,
                     m.translation.count(QLatin1Char('&')) == 1);
        }
        for (const auto& [id, m] : ts.messages)
            QVERIFY2(dutch.messages.count(id), qPrintable(file + QStringLiteral(": extra ") + id));
    }

    void eachLanguageHasItsOwnNumber() {
        std::set<int> numbers;
        const QStringList files = languageFiles();
        for (const QString& file : files) {
            bool ok = false;
            const int n = readTs(kFolder + file)
                              .messages[QStringLiteral("language.index")]
                              .translation.toInt(&ok);
            QVERIFY2(ok, qPrintable(file));
            QVERIFY2(numbers.insert(n).second, qPrintable(file));
        }
        // The numbers the settings file has always stored.
        QCOMPARE(readTs(kFolder + QStringLiteral("smodder_de.ts"))
                     .messages[QStringLiteral("language.index")]
                     .translation,
                 QStringLiteral("1"));
        QCOMPARE(dutch.messages[QStringLiteral("language.index")].translation, QStringLiteral("0"));
    }

    // Every language's number is fixed for good (the settings file stores
    // it), and each file names a flag and a help file that exist.
    void languagesKeepTheirNumbersFlagsAndHelp_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("number");
        const char* files[] = {"nl", "de", "en", "fr",    "cs", "da", "es",
                               "it", "nb", "pl", "pt_BR", "sv", "tr", "uk"};
        for (int n = 0; n < int(std::size(files)); ++n)
            QTest::newRow(files[n])
                << QStringLiteral("smodder_%1.ts").arg(QLatin1String(files[n])) << n;
    }
    void languagesKeepTheirNumbersFlagsAndHelp() {
        QFETCH(QString, file);
        QFETCH(int, number);
        TsFile ts = readTs(kFolder + file);
        QCOMPARE(ts.messages[QStringLiteral("language.index")].translation,
                 QString::number(number));
        const QString flag = ts.messages[QStringLiteral("language.flag")].translation;
        QVERIFY2(QFileInfo::exists(QStringLiteral(SMODDER_SOURCE_DIR "/resources/art/menu/") +
                                   flag + QStringLiteral(".svg")),
                 qPrintable(flag));
        const QString help = ts.messages[QStringLiteral("language.help")].translation;
        QVERIFY2(QFileInfo::exists(QStringLiteral(SMODDER_SOURCE_DIR "/resources/help/") + help),
                 qPrintable(help));
        // No two languages share a flag or a help file.
        static QSet<QString> seen;
        QVERIFY2(!seen.contains(flag) && !seen.contains(help), qPrintable(file));
        seen << flag << help;
        // The menu bar's first two captions keep their spacing blanks.
        for (const char* spaced : {"group.10", "group.12"})
            QVERIFY2(ts.messages[QLatin1String(spaced)].translation.endsWith(QLatin1String("    ")),
                     qPrintable(file + QLatin1Char(' ') + QLatin1String(spaced)));
    }

    // The window code names texts by key: every key it names exists, and
    // every text of the files is named somewhere (the numbered groups and the
    // language's own entries are reached by number and by the catalogue, the
    // voice's words are spoken by the build).
    void keysOfTheCodeAndOfTheFilesMatch() {
        std::set<QString> prefixes;
        for (const auto& [id, m] : dutch.messages)
            prefixes.insert(id.section(QLatin1Char('.'), 0, 0));
        std::set<QString> named;
        for (const QString& literal : literalsOfTheSources()) {
            static const QRegularExpression keyLike(QStringLiteral("^([a-z]+)\\.[A-Za-z0-9_.]+$"));
            const auto m = keyLike.match(literal);
            if (!m.hasMatch() || !prefixes.count(m.captured(1)))
                continue;
            named.insert(literal);
            QVERIFY2(dutch.messages.count(literal),
                     qPrintable(QStringLiteral("no text ") + literal));
        }
        // A window that binds its texts by its controls' names (BindTexts)
        // names "<window>.<control>.hint" and ".name" for every control name
        // its file gives; a colouring window, made with its keys' prefix,
        // for those of the kit's button row too.
        static const QRegularExpression binds(
            QStringLiteral("(?:BindTexts\\(this, "
                           "|ColouringWindow\\(\\s*owner,\\s*env,\\s*\\{[^\"]*)\"([a-z]+)\""));
        static const QRegularExpression name(QStringLiteral("\"([A-Za-z][A-Za-z0-9]*)"));
        const auto all = sources();
        const QString kit =
            all.at(QStringLiteral(SMODDER_SOURCE_DIR "/src/activity_kit/colouring_window.cpp"));
        for (const auto& [path, text] : all) {
            const auto bound = binds.match(text);
            if (!bound.hasMatch())
                continue;
            const bool colouring = bound.captured(0).startsWith(QLatin1String("Colouring"));
            for (const auto& m : name.globalMatch(colouring ? text + kit : text))
                for (const char* kind : {".hint", ".name"})
                    named.insert(bound.captured(1) + QLatin1Char('.') + m.captured(1) +
                                 QLatin1String(kind));
        }
        for (const auto& [id, m] : dutch.messages) {
            if (id.startsWith(QLatin1String("group.")) ||
                id.startsWith(QLatin1String("language.")) || id.startsWith(QLatin1String("voice.")))
                continue;
            QVERIFY2(named.count(id), qPrintable(QStringLiteral("unused text ") + id));
        }
    }

    // No window (nor the layers under the windows) hands a literal text to
    // a caption, hint, title, menu or box: what a user reads comes from the
    // catalogue. (The platform layer below the catalogue shows none of its own.)
    void windowCodeHandsNoLiteralText() {
        static const QRegularExpression literalText(QStringLiteral(
            "\\b(SetHint|setToolTip|setWindowTitle|SetCaption|setText|setTitle|addAction|addMenu|"
            "setAccessibleName|setAccessibleDescription|setStatusTip|setWhatsThis|ToonBericht|"
            "ToonMelding|drawText|setPlainText|setHtml)\\((?:[^;\"]*,\\s*)?"
            "(?:QStringLiteral|QString::fromUtf8|QString::fromLatin1|QLatin1String|tr)?\\(?\\s*"
            "\"([^\"]*[A-Za-z][^\"]*)\""));
        for (const auto& [path, text] : sources()) {
            if (path.contains(QLatin1String("/src/platform/")))
                continue;
            for (const auto& m : literalText.globalMatch(text))
                QVERIFY2(dutch.messages.count(m.captured(2)),
                         qPrintable(path + QStringLiteral(": ") + m.captured(0)));
        }
    }
};

SMODDER_TEST_MAIN(TranslationFilesTest)
#include "translation_files_test.moc"
