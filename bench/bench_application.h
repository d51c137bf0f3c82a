// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Benchmarks that need widgets share one application on the offscreen
// platform, made on first use.
#include <QApplication>
#include <QDir>
#include <QFile>

#include "services/hub.h"
#include "support/test_services.h"

inline void EnsureBenchApplication() {
    static int argc = 1;
    static char name[] = "smodder-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
}

// The same application on one 4K screen (3840 x 2160), where an activity
// window is maximised at its largest. Call it before any other use.
inline void EnsureBenchApplicationOn4kScreen() {
    static const bool ready = [] {
        const QString config = QDir::tempPath() + QStringLiteral("/smodder-bench-4k.json");
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({ "windowFrameMargins": false, "screens": [ { "name": "4k", "x": 0,
                "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96 } ] })");
        f.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
        EnsureBenchApplication();
        return true;
    }();
    (void)ready;
}

// The services the benchmarks hand their windows: one hub for the run, made
// on first use (after the application and the program's folder).
inline TFMuziek& BenchHub() {
    static TFMuziek* hub = new TFMuziek(testsupport::TestBoxes(), testsupport::TestClock());
    return *hub;
}
