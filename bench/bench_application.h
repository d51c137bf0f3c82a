#pragma once
// Benchmarks that need widgets share one application on the offscreen
// platform, made on first use.
#include <QApplication>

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
