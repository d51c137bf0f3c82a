// SPDX-License-Identifier: GPL-3.0-or-later
// Every activity of the menu's table held to what all of them do, one row
// per activity, so a new activity is tested by being in the table:
//   - the table opens it with the menu's inputs; it shows a Stop button, and
//     a print button exactly when it prints; the print is its picture, as
//     its pictures stand on the page;
//   - its Stop button and Escape close it with the sound and the result
//     its game gives them, and it is freed;
//   - played with the sound off (just started, or switched off) nothing
//     beeps and no tune plays; with the sound on, the same play sounds;
//   - every text it shows (caption, hints) is read by key in every
//     language: the caption is its title's text, a control with a text of
//     its own shows that text, each hint is the text of the same key in
//     every language, and the controls of a numbered row share one hint;
//   - it can be played from the keyboard: Tab reaches every control that
//     takes the focus, and Space on the Stop button closes the window.
// The rules of each game stay in the activity's own test.
#include <QtTest>

#include <QFile>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <optional>

#include "app/activity_frame.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/glyph_button.h"
#include "support/activity_harness.h"
#include "support/keyboard_play.h"
#include "support/printed_pdf.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

// What differs between the activities where all do the same: the beeps
// their Stop button and Escape give and the window's result then (none: any
// result), and how their printed picture stands on the page (none: they
// print nothing).
struct Row {
    int stopBeeps;
    int escapeBeeps;
    std::optional<int> stopResult;
    std::optional<int> escapeResult;
    std::optional<PrintOrientation> printed;
};
constexpr auto Portrait = PrintOrientation::Portrait;
constexpr auto Landscape = PrintOrientation::Landscape;
const Row kRows[kActivityCount] = {
    {0, 0, {}, {}, Portrait},   // 1 the plate closes without a sound
    {1, 1, {}, {}, Portrait},   // 2
    {1, 1, {}, {}, Landscape},  // 3
    {1, 1, mrOk, mrOk, {}},     // 4
    {1, 0, mrOk, mrCancel, {}}, // 5 the cards: Escape leaves without a beep
    {1, 1, {}, {}, Portrait},   // 6
    {1, 1, {}, {}, Landscape},  // 7
    {1, 1, mrOk, mrOk, {}},     // 8
};

// The keys of every text: the messages of the source language's file.
QList<QByteArray> CatalogueKeys() {
    QFile file(QStringLiteral(SMODDER_SOURCE_DIR "/resources/translations/smodder_nl.ts"));
    QList<QByteArray> keys;
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"message")
            keys << xml.attributes().value(QStringLiteral("id")).toUtf8();
    return keys;
}

const QList<QByteArray>& Keys() {
    static const QList<QByteArray> keys = CatalogueKeys();
    return keys;
}

bool KeyExists(const QByteArray& key) {
    return Keys().contains(key);
}

// Whether `shown` is the text of `key` in `language`, its %1, %2... filled
// in with anything.
bool IsTextOf(const QString& shown, int language, const QByteArray& key) {
    const QString text = TekstIn(language, key.constData());
    if (text == shown)
        return true;
    if (!text.contains(u'%'))
        return false;
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression(QStringLiteral("%[1-9]")), QStringLiteral(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(shown).hasMatch();
}

// The keys whose text in `language` `shown` is.
QList<QByteArray> KeysOf(const QString& shown, int language) {
    QList<QByteArray> found;
    for (const QByteArray& key : Keys())
        if (IsTextOf(shown, language, key))
            found << key;
    return found;
}

// The key of a window's caption: the one key "<window>.title" whose Dutch
// text `caption` is; empty when there is none or more than one.
QByteArray CaptionKey(const QString& caption) {
    QList<QByteArray> keys;
    for (const QByteArray& key : KeysOf(caption, 0))
        if (key.endsWith(".title"))
            keys << key;
    return keys.size() == 1 ? keys.first() : QByteArray();
}

bool IsPrintButton(const GlyphButton* b) {
    return b->GlyphName().contains(QLatin1String("print"));
}

// The stem of a numbered row's control ("P" of "P7"); empty when the name
// ends in no number.
QString RowStem(const QString& name) {
    static const QRegularExpression numbered(QStringLiteral("^(.*[^0-9])[0-9]+$"));
    const QRegularExpressionMatch m = numbered.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

class ActivityConformanceTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QPointer<ActivityForm> window;

    // Activity `number` as the menu opens it, shown.
    void open(int number, ActivityInputs inputs = {1, 0, false}) {
        const ActivityDescription& activity = Activity(number);
        QVERIFY(activity.create);
        window = activity.create(nullptr, hub->Env());
        QVERIFY(window);
        window->SetInputs(inputs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(!window->windowTitle().isEmpty());
    }

    // The controls a child sees: the window's visible widgets without
    // children of their own.
    QList<QWidget*> shownControls() const {
        QList<QWidget*> shown;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisibleTo(window) && w->findChildren<QWidget*>().isEmpty())
                shown << w;
        return shown;
    }
    QList<GlyphButton*> shownButtons() const {
        QList<GlyphButton*> shown;
        for (GlyphButton* b : window->findChildren<GlyphButton*>())
            if (b->isVisibleTo(window))
                shown << b;
        return shown;
    }
    GlyphButton* printButton() const {
        for (GlyphButton* b : shownButtons())
            if (IsPrintButton(b))
                return b;
        return nullptr;
    }
    GlyphButton* stopButton() const {
        for (GlyphButton* b : shownButtons())
            if (b->GlyphName() == QLatin1String("btnstop"))
                return b;
        return nullptr;
    }

    // A round of play: a click on every enabled control a child sees, the
    // Stop and print buttons left out, each at its middle.
    void playARound() {
        QList<QPointer<QWidget>> controls;
        for (QWidget* w : shownControls()) {
            const auto* b = qobject_cast<GlyphButton*>(w);
            if (!w->isEnabled() || (b && (IsPrintButton(b) || b == stopButton())))
                continue;
            controls << w;
        }
        for (const QPointer<QWidget>& w : controls)
            if (window && window->isVisible() && w && w->isVisible() && w->isEnabled())
                QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // Each shown control's hint, in the order of the window's widgets.
    QList<std::pair<QString, QString>> hints() const {
        QList<std::pair<QString, QString>> all;
        for (const QWidget* w : shownControls())
            all << std::pair(w->objectName(), w->toolTip());
        return all;
    }

    static void activities() {
        QTest::addColumn<int>("number");
        for (int number = 1; number <= kActivityCount; ++number)
            QTest::addRow("activity %d", number) << number;
    }

  private slots:
    // The program's own pictures, as the build makes them.
    void initTestCase() {
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    }
    void init() { Init(); }
    void cleanup() { Cleanup(window); }

    void openedByTheTable_data() { activities(); }
    void openedByTheTable() {
        QFETCH(int, number);
        const ActivityDescription& activity = Activity(number);
        QCOMPARE(activity.number, number);
        open(number, {2, TimeLimitFor(Activity(number).timeLimit, 7), true});
        QVERIFY(window->isVisible());
        QCOMPARE(ActivityWindow(number), nullptr); // only the menu's run is the activity's
        QCOMPARE(printButton() != nullptr, activity.printed.has_value());
        QVERIFY2(stopButton(), "a Stop button shows");
    }

    // The print button prints the activity's picture, standing on the page
    // as the activity's pictures stand, with the activity's print kind.
    void printsItsPicture_data() { activities(); }
    void printsItsPicture() {
        QFETCH(int, number);
        const std::optional<PrintOrientation> printed = kRows[number - 1].printed;
        testsupport::PdfPrintout printout;
        open(number, {2, 0, false});
        QCOMPARE(printButton() != nullptr, printed.has_value());
        if (!printed)
            return;
        QTest::mouseClick(printButton(), Qt::LeftButton);
        QCOMPARE(printout.Dialogs(), 1);
        QVERIFY(printout.Printed());
        QCOMPARE(hub->Printing.PrintKind, QString::number(number));
        const QImage page = printout.Picture();
        QVERIFY(!page.isNull());
        QCOMPARE(page.height() > page.width(), *printed == Portrait);
    }

    void stopAndEscapeClose_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("escape");
        for (int number = 1; number <= kActivityCount; ++number) {
            QTest::addRow("activity %d, Stop", number) << number << false;
            QTest::addRow("activity %d, Escape", number) << number << true;
        }
    }
    // After a round of play (a clock running, a colour chosen...).
    void stopAndEscapeClose() {
        QFETCH(int, number);
        QFETCH(bool, escape);
        const Row& ending = kRows[number - 1];
        open(number, {2, TimeLimitFor(Activity(number).timeLimit, 30), false});
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        playARound();
        QVERIFY2(window && window->isVisible(), "a round of play leaves the window open");
        beeps = 0;
        if (escape)
            QTest::keyClick(window.data(), Qt::Key_Escape);
        else
            QTest::mouseClick(stopButton(), Qt::LeftButton);
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(beeps, escape ? ending.escapeBeeps : ending.stopBeeps);
        if (const std::optional<int> result = escape ? ending.escapeResult : ending.stopResult)
            QCOMPARE(window->result(), *result);
        // The menu frees a closed window; one that frees itself is as good.
        window->setAttribute(Qt::WA_DeleteOnClose, true);
        window->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // Escape and Stop close a freshly opened window too, and the window the
    // menu shows frees itself or is freed.
    void closedAsSoonAsOpened_data() { stopAndEscapeClose_data(); }
    void closedAsSoonAsOpened() {
        QFETCH(int, number);
        QFETCH(bool, escape);
        open(number);
        if (escape)
            QTest::keyClick(window.data(), Qt::Key_Escape);
        else
            QTest::mouseClick(stopButton(), Qt::LeftButton);
        QTRY_VERIFY(window.isNull() || !window->isVisible());
    }

    void silentWithoutSound_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("soundMode");
        for (int number = 1; number <= kActivityCount; ++number) {
            QTest::addRow("activity %d, just started", number) << number << 0;
            QTest::addRow("activity %d, sound on", number) << number << 1;
            QTest::addRow("activity %d, sound off", number) << number << 2;
        }
    }
    void silentWithoutSound() {
        QFETCH(int, number);
        QFETCH(int, soundMode);
        hub->Sound.SetSoundMode(qint16(soundMode));
        open(number, {1, TimeLimitFor(Activity(number).timeLimit, 1), false});
        beeps = 0;
        media.clear();
        playARound();
        // A time limit of a second runs out.
        if (TimeLimitFor(Activity(number).timeLimit, 1) > 0)
            QTest::qWait(1200);
        if (window)
            QTest::keyClick(window.data(), Qt::Key_Escape);
        const bool sounded = beeps > 0 || !media.isEmpty();
        QVERIFY2(
            sounded == (soundMode == 1),
            qPrintable(QStringLiteral("%1 beeps, media: %2").arg(beeps).arg(media.join(u','))));
    }

    void textsByKeyInEveryLanguage_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("language");
        for (int number = 1; number <= kActivityCount; ++number)
            for (int language = 0; LanguageExists(language); ++language)
                QTest::addRow("activity %d, %s", number, qPrintable(LanguageCode(language)))
                    << number << language;
    }
    void textsByKeyInEveryLanguage() {
        QFETCH(int, number);
        QFETCH(int, language);
        // The caption and the hints in the source language, to hold each
        // text to the same key.
        Taal = 0;
        open(number, {2, TimeLimitFor(Activity(number).timeLimit, 30), true});
        const QByteArray captionKey = CaptionKey(window->windowTitle());
        QVERIFY2(!captionKey.isEmpty(), qPrintable(window->windowTitle()));
        const QByteArray prefix = captionKey.left(captionKey.indexOf('.'));
        const QList<std::pair<QString, QString>> dutch = hints();
        Cleanup(window);
        Init();
        Taal = qint8(language);
        open(number, {2, TimeLimitFor(Activity(number).timeLimit, 30), true});
        QCOMPARE(window->windowTitle(), TekstIn(language, captionKey.constData()));
        const QList<std::pair<QString, QString>> shown = hints();
        QCOMPARE(shown.size(), dutch.size());
        QHash<QString, QString> rowHint;
        int hinted = 0;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const auto& [name, hint] = shown[i];
            QCOMPARE(name, dutch[i].first);
            const QString where = QStringLiteral("%1: \"%2\"").arg(name, hint);
            // A control with a text of its own shows it.
            const QByteArray own = prefix + '.' + name.toUtf8() + ".hint";
            if (KeyExists(own))
                QVERIFY2(IsTextOf(hint, language, own),
                         qPrintable(where + QStringLiteral(" is not ") + QLatin1String(own)));
            // A numbered row has one hint.
            if (const QString stem = RowStem(name); !stem.isEmpty()) {
                if (!rowHint.contains(stem))
                    rowHint.insert(stem, hint);
                QVERIFY2(rowHint.value(stem) == hint,
                         qPrintable(where + QStringLiteral(", its row: ") + rowHint.value(stem)));
            }
            if (hint.isEmpty()) {
                QVERIFY2(dutch[i].second.isEmpty(), qPrintable(where));
                continue;
            }
            ++hinted;
            // The hint is the text of a key, the same key as in Dutch.
            bool sameKey = false;
            for (const QByteArray& key : KeysOf(dutch[i].second, 0))
                sameKey = sameKey || IsTextOf(hint, language, key);
            QVERIFY2(sameKey, qPrintable(where + QStringLiteral(" is not the text of the key of ") +
                                         dutch[i].second));
        }
        QVERIFY2(hinted > 0, "the controls have hints");
        QVERIFY(!stopButton()->toolTip().isEmpty());
    }

    void keyboardReachesEveryControl_data() { activities(); }
    void keyboardReachesEveryControl() {
        QFETCH(int, number);
        open(number, {2, 0, true});
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QList<QWidget*> stops;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !w->focusProxy())
                stops << w;
        QVERIFY(!stops.isEmpty());
        // Two rounds of Tab from wherever the focus starts.
        QList<QWidget*> visited;
        if (testsupport::Focused())
            visited << testsupport::Focused();
        for (qsizetype i = 0; i < 2 * stops.size() + 2; ++i) {
            QTest::keyClick(testsupport::Focused() ? testsupport::Focused() : window.data(),
                            Qt::Key_Tab);
            QVERIFY2(window && window->isVisible(), "Tab leaves the window open");
            visited << testsupport::Focused();
        }
        for (QWidget* w : stops)
            QVERIFY2(visited.contains(w),
                     qPrintable(w->objectName() + QStringLiteral(" is not reached")));
        QVERIFY2(testsupport::TabTo(window, stopButton()), "Tab reaches the Stop button");
        QTest::keyClick(testsupport::Focused(), Qt::Key_Space);
        QTRY_VERIFY(window.isNull() || !window->isVisible());
    }
};

SMODDER_TEST_MAIN(ActivityConformanceTest)
#include "activity_conformance_test.moc"
