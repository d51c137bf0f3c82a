// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 3840x2160
// What every activity shows, plays and says when the child succeeds.
#include "support/activity_harness.h"
#include "support/test_main.h"

#include "activity_kit/activity_form.h"
#include "activity_kit/success_display.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "services/melodies.h"

namespace {

class Window : public ActivityForm {
  public:
    explicit Window(const Environment& env) : ActivityForm(nullptr, env, 640, 461) {
        AdaptToScreen();
    }
};

} // namespace

class SuccessDisplayTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

  private slots:
    void init() {
        Init();
        media.clear();
    }
    void cleanup() { Taal = 0; }

    void picture_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("the logo, Dutch") << 0 << "zapla" << true;
        QTest::newRow("the clown, English") << 2 << "clown" << true;
        QTest::newRow("a picture the program lacks") << 1 << "no-such-picture" << false;
    }
    // The success picture: named Zapla, at its place, stretched, hidden
    // until a success, named for a screen reader in the window's language.
    void picture() {
        QFETCH(int, language);
        QFETCH(QString, picture);
        QFETCH(bool, drawn);
        Taal = qint8(language);
        Window w(hub->Env());
        ImageControl* zapla = AddSuccessPicture(&w, picture, {425, 51, 128, 82});
        QCOMPARE(w.findChild<ImageControl*>(QStringLiteral("Zapla")), zapla);
        QCOMPARE(w.DesignRect(zapla), QRect(425, 51, 128, 82));
        QVERIFY(zapla->Stretch());
        QVERIFY(!zapla->Visible());
        QCOMPARE(zapla->accessibleName(), Tekst("activity.success"));
        QCOMPARE(zapla->PictureName(), drawn ? picture : QString());
    }

    void success_data() {
        QTest::addColumn<qint16>("soundMode");
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("sound, a picture") << qint16(1) << true;
        QTest::newRow("sound, no picture") << qint16(1) << false;
        QTest::newRow("no sound, a picture") << qint16(0) << true;
        QTest::newRow("no sound, no picture") << qint16(0) << false;
    }
    // A success shows the picture; with sound the tune plays and the praise
    // is said; a screen reader hears it, sound or no sound.
    void success() {
        QFETCH(qint16, soundMode);
        QFETCH(bool, withPicture);
        hub->Sound.SetSoundMode(soundMode);
        Window w(hub->Env());
        ImageControl* zapla = AddSuccessPicture(&w, QStringLiteral("zapla"), {0, 0, 128, 82});
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const int words = hub.Heard().WordsSaid;
        ShowSuccess(w, withPicture ? zapla : nullptr, kPraiseNewCards);
        QCOMPARE(zapla->Visible(), withPicture);
        QCOMPARE(opened(QStringLiteral("bingo.wav")), soundMode ? 1 : 0);
        if (soundMode)
            SaidOnly(words, kPraiseNewCards);
        else
            QCOMPARE(hub.Heard().WordsSaid, words);
        QCOMPARE(LastAnnouncement(&w), Tekst("activity.success"));
        Cleanup(nullptr);
    }
};

SMODDER_TEST_MAIN(SuccessDisplayTest)
#include "success_display_test.moc"
