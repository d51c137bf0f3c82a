// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_main.h"
#include "support/test_seams.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "services/spoken_words.h"

namespace testsupport {

void prepareEnvironment() {
    QByteArray screen = qgetenv("SMODDER_TEST_SCREEN");
    if (screen.isEmpty())
        screen = "640x480";
    // "WxH@R": a screen of W x H device pixels on a desktop scaled R times.
    if (const int at = screen.indexOf('@'); at >= 0) {
        qputenv("QT_SCALE_FACTOR", screen.mid(at + 1));
        screen.truncate(at);
    }
    const QList<QByteArray> wh = screen.split('x');
    const int w = wh.value(0).toInt();
    const int h = wh.value(1).toInt();
    // Each test program gets a home of its own, so tests running in parallel
    // share nothing: not the data directory (settings), not the
    // screen configuration; and the user's real files stay out of reach.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/smodder-test-home-XXXXXX"));
    const QString base = home.isValid() ? home.path() : QDir::tempPath();
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        // A runtime folder of its own too: the running copy's socket and the
        // temporary pictures of one test program meet no other program's.
        const QString runtime = home.path() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    const QString path = base + QStringLiteral("/screen-%1x%2.json").arg(w).arg(h);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // No frame margins: a maximised window's client area is the whole
        // available area, as in a kiosk session or under Xvfb without a
        // window manager.
        f.write(QStringLiteral("{ \"windowFrameMargins\": false, \"screens\": [ { \"name\": "
                               "\"test\", \"x\": 0, \"y\": 0, "
                               "\"width\": %1, \"height\": %2, \"logicalDpi\": 96 } ] }\n")
                    .arg(w)
                    .arg(h)
                    .toUtf8());
        f.close();
    }
    // A test that runs windows on a real display server of its own names
    // its platform (e.g. "wayland").
    if (const QByteArray real = qgetenv("SMODDER_TEST_PLATFORM"); !real.isEmpty())
        qputenv("QT_QPA_PLATFORM", real);
    else
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
    // No sound server unless a test starts its own: tests stay silent on a
    // developer's desktop and behave the same on a machine without sound.
    qputenv("PULSE_SERVER", ("unix:" + base + QStringLiteral("/no-sound-server")).toUtf8());
    // The machine's own system-wide settings (a school's password) stay out
    // of the tests: they look in an empty folder of their home.
    Paths::SetSystemSettingsForTesting(base + QStringLiteral("/etc-smodder/"));
    QStandardPaths::setTestModeEnabled(true);
}

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("smodder"));
    QApplication::setOrganizationName(QStringLiteral("smodder"));
    RandSeed(12345);
    // The words the build spoke, whatever program directory a test takes.
    SetBuiltWordsForTesting(QStringLiteral(SMODDER_BIN_DIR "/spoken/"));
    // A first start follows the desktop's language: tests start from Dutch,
    // whatever the language of the machine they run on.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

namespace {

// Whether Qt's XML log `log` shows skips and not a single test that ran (the
// set-up and clean-up functions are no tests of their own).
bool onlySkipped(const QByteArray& log) {
    QXmlStreamReader xml(log);
    QString function;
    bool skipped = false;
    bool ran = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TestFunction")) {
            function = xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.name() == QLatin1String("Incident") ||
                   xml.name() == QLatin1String("Message")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            if (type == QLatin1String("skip"))
                skipped = true;
            else if (type == QLatin1String("pass") && function != QLatin1String("initTestCase") &&
                     function != QLatin1String("cleanupTestCase"))
                ran = true;
        }
    }
    return skipped && !ran;
}

} // namespace

int runTests(QObject& tests, int argc, char** argv) {
    // Asked for an output of its own (-o), the program runs as QTest's would.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-o") == 0)
            return QTest::qExec(&tests, argc, argv);
    // Otherwise the plain text goes to the terminal as always, and an XML
    // log beside it tells whether anything ran.
    QTemporaryDir logDir;
    if (!logDir.isValid())
        return QTest::qExec(&tests, argc, argv);
    const QString logPath = logDir.filePath(QStringLiteral("log.xml"));
    QByteArray text("-,txt"), xmlOut = (logPath + QStringLiteral(",xml")).toLocal8Bit();
    QByteArray dashO("-o");
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.end(), {dashO.data(), text.data(), dashO.data(), xmlOut.data()});
    const int result = QTest::qExec(&tests, static_cast<int>(args.size()), args.data());
    if (result != 0)
        return result;
    QFile log(logPath);
    if (log.open(QIODevice::ReadOnly) && onlySkipped(log.readAll()))
        return kSkippedExitCode;
    return result;
}

} // namespace testsupport
