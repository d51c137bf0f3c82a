// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480
// Every control of every activity window that the keyboard reaches has a
// role and a name for a screen reader, in the window's language.
#include <QAccessible>
#include <QPointer>

#include "app/activity_frame.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "support/activity_harness.h"
#include "support/test_main.h"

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
                               role == QAccessible::SpinBox;
            out << (name.isEmpty() || !known ? QStringLiteral("? %1 %2").arg(
                                                   w->metaObject()->className(), w->objectName())
                                             : name);
        }
        Cleanup(window);
        return out;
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
        Taal = 0;
        QVERIFY(!dutch.isEmpty());
        QCOMPARE(dutch.size(), english.size());
        for (const QStringList& names : {dutch, english})
            QVERIFY2(names.filter(QStringLiteral("? ")).isEmpty(),
                     qPrintable(names.filter(QStringLiteral("? ")).join(QStringLiteral(", "))));
        // The names follow the language.
        QVERIFY(dutch != english);
    }
};

SMODDER_TEST_MAIN(AccessibleWindowsTest)
#include "accessible_windows_test.moc"
