// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480
// Every control of every activity window that the keyboard reaches has a
// role and a name for a screen reader, in the window's language; each shows
// something of its own, and Tab visits them in reading order.
#include <QAccessible>
#include <QPointer>

#include "support/keyboard_play.h"

#include "app/activity_frame.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "support/activity_harness.h"
#include "support/test_main.h"
#include "support/test_seams.h"

class AccessibleWindowsTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QPointer<Form> window;

    // name: role for every control the keyboard reaches, "?" where a name is missing.
    QStringList namesOf(int number) {
        window = Activity(number).create(nullptr, hub->Env());
        auto* activity = static_cast<ActivityForm*>(window.data());
        activity->SetInputs({2, 600, false});
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {QStringLiteral("not shown")};
        QTest::qWait(50);
        QStringList out;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a ? a->text(QAccessible::Name) : QString();
            const QAccessible::Role role = a ? a->role() : QAccessible::NoRole;
            const bool known = role == QAccessible::Button || role == QAccessible::Graphic ||
                               role == QAccessible::CheckBox || role == QAccessible::Slider ||
                               role == QAccessible::RadioButton || role == QAccessible::SpinBox;
            out << (name.isEmpty() || !known ? QStringLiteral("? %1 %2").arg(
                                                   w->metaObject()->className(), w->objectName())
                                             : name);
        }
        Cleanup(window);
        return out;
    }

    Form* open(int number) {
        window = Activity(number).create(nullptr, hub->Env());
        static_cast<ActivityForm*>(window.data())->SetInputs({2, 600, false});
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        QTest::qWait(50);
        return window;
    }

    // The controls the keyboard reaches on the window now.
    QList<QWidget*> reachable() const {
        QList<QWidget*> out;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->window() == window && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                out << w;
        return out;
    }

    QRect placeOf(const QWidget* w) const {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    }

    // Why `later` may not come after `earlier` in reading order: it lies
    // wholly above, or to its left in the same row (they share three
    // quarters of the lower one's height); empty when it may.
    static QString outOfOrder(const QRect& earlier, const QRect& later) {
        if (later.bottom() < earlier.top())
            return QStringLiteral("above");
        const int shared =
            std::min(earlier.bottom(), later.bottom()) - std::max(earlier.top(), later.top()) + 1;
        if (shared * 4 >= 3 * std::min(earlier.height(), later.height()) &&
            later.center().x() < earlier.left())
            return QStringLiteral("left in the same row");
        return {};
    }

  private slots:
    void init() {
        Init();
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    }

    void everyControlIsNamedInTheWindowsLanguage_data() {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 8; ++n)
            QTest::newRow(qPrintable(QStringLiteral("activity %1").arg(n))) << n;
    }
    void everyControlIsNamedInTheWindowsLanguage() {
        QFETCH(int, number);
        Taal = 0;
        const QStringList dutch = namesOf(number);
        Taal = 2;
        const QStringList english = namesOf(number);
        // Set back before the checks, because a failing check leaves the slot at once and Taal is
        // shared by the whole program.
        Taal = 0;
        QVERIFY(!dutch.isEmpty());
        QCOMPARE(dutch.size(), english.size());
        for (const QStringList& names : {dutch, english})
            QVERIFY2(names.filter(QStringLiteral("? ")).isEmpty(),
                     qPrintable(names.filter(QStringLiteral("? ")).join(QStringLiteral(", "))));
        // The names follow the language.
        QVERIFY(dutch != english);
    }

    // A control the keyboard stops at shows something: hiding it changes
    // the window's picture.
    void noControlThatShowsNothingTakesTheFocus_data() {
        everyControlIsNamedInTheWindowsLanguage_data();
    }
    void noControlThatShowsNothingTakesTheFocus() {
        QFETCH(int, number);
        QVERIFY(open(number));
        // Where a click reaches the control (nothing lies over it there),
        // what shows is not only the window's own colour, and that part is
        // at least half of the control.
        const QImage picture = window->grab().toImage();
        const QRgb background = window->palette().color(QPalette::Window).rgb();
        QStringList empty;
        for (QWidget* w : reachable()) {
            const QRect r = placeOf(w).intersected(window->rect());
            int own = 0, coloured = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QWidget* top = window->childAt(x, y);
                    if (top && (top == w || w->isAncestorOf(top))) {
                        ++own;
                        coloured += picture.pixel(x, y) != background;
                    }
                }
            if (own * 2 < r.width() * r.height() || coloured == 0)
                empty << QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
        }
        Cleanup(window);
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QStringLiteral(", "))));
    }

    // Tab goes round every control the keyboard reaches once, in reading
    // order: rows from the top, left to right within a row; controls of one
    // kind that follow each other (a pyramid of pots, a palette, a board of
    // cards) are a group, read row by row, and placed as one block.
    void tabFollowsReadingOrder_data() { everyControlIsNamedInTheWindowsLanguage_data(); }
    void tabFollowsReadingOrder() {
        QFETCH(int, number);
        QVERIFY(open(number));
        const QList<QWidget*> all = reachable();
        QVERIFY(!all.isEmpty());
        QWidget* first = testsupport::Focused();
        QVERIFY(first && all.contains(first));
        QList<QWidget*> round{first};
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(testsupport::Focused(), Qt::Key_Tab);
            if (testsupport::Focused() == round.last())
                continue; // the first Tab shows the ring where the focus is
            if (testsupport::Focused() == first)
                break;
            round << testsupport::Focused();
        }
        QCOMPARE(testsupport::Focused(), first);
        QCOMPARE(QSet<QWidget*>(round.begin(), round.end()),
                 QSet<QWidget*>(all.begin(), all.end()));
        QCOMPARE(round.size(), all.size());
        // The first control read has the focus when the window opens.
        QCOMPARE(round.first(), first);

        // Groups: runs of controls of one class and a like size.
        const auto alike = [](const QSize& a, const QSize& b) {
            return std::abs(a.width() - b.width()) * 4 <= std::max(a.width(), b.width()) &&
                   std::abs(a.height() - b.height()) * 4 <= std::max(a.height(), b.height());
        };
        QList<QList<QWidget*>> groups;
        for (QWidget* w : round) {
            if (!groups.isEmpty() && groups.last().first()->metaObject() == w->metaObject() &&
                alike(groups.last().first()->size(), w->size()))
                groups.last() << w;
            else
                groups << QList<QWidget*>{w};
        }
        const auto name = [](const QWidget* w) { return w->objectName(); };
        QList<QRect> blocks;
        for (const QList<QWidget*>& g : groups) {
            QRect block;
            for (qsizetype i = 0; i < g.size(); ++i) {
                block |= placeOf(g[i]);
                for (qsizetype j = i + 1; j < g.size(); ++j) {
                    const QString why = outOfOrder(placeOf(g[i]), placeOf(g[j]));
                    QVERIFY2(
                        why.isEmpty(),
                        qPrintable(
                            QStringLiteral("%1 after %2: %3").arg(name(g[j]), name(g[i]), why)));
                }
            }
            blocks << block;
        }
        for (qsizetype i = 0; i < blocks.size(); ++i)
            for (qsizetype j = i + 1; j < blocks.size(); ++j) {
                const QString why = outOfOrder(blocks[i], blocks[j]);
                QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("%1.. after %2..: %3")
                                                       .arg(name(groups[j].first()),
                                                            name(groups[i].first()), why)));
            }
        Cleanup(window);
    }
};

SMODDER_TEST_MAIN(AccessibleWindowsTest)
#include "accessible_windows_test.moc"
