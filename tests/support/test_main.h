// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main function of every Qt test program.
//
// It runs the tests on the offscreen platform with the screen named by
// SMODDER_TEST_SCREEN ("640x480", set per test by CMake), keeps the user's
// real settings and data out of reach (QStandardPaths test mode), and seeds
// the program's random generator so that every game is repeatable.
#include "platform/widgets/application.h"
#include <QTest>

namespace testsupport {
// Prepares the environment before the QApplication exists.
void prepareEnvironment();
// Seeds the program's generator and sets the application's names.
void prepareApplication();
} // namespace testsupport

#define SMODDER_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv) {                                                              \
        testsupport::prepareEnvironment();                                                         \
        Application app(argc, argv);                                                               \
        testsupport::prepareApplication();                                                         \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
