// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main function of every Qt test program.
//
// It runs the tests on the offscreen platform with the screen named by
// SMODDER_TEST_SCREEN ("640x480", set per test by CMake), keeps the user's
// real settings and data out of reach (QStandardPaths test mode), and seeds
// the program's random generator so that every game is repeatable. A test
// program all of whose tests skipped exits with kSkippedExitCode, which
// CTest shows as skipped.
#include "platform/widgets/application.h"
#include "support/test_services.h"
#include <QTest>

namespace testsupport {
// Prepares the environment before the QApplication exists.
void prepareEnvironment();
// Seeds the program's generator and sets the application's names.
void prepareApplication();
// The exit code of a test program that ran no test but skipped (CTest's
// SKIP_RETURN_CODE).
inline constexpr int kSkippedExitCode = 77;
// Runs the tests of `tests` as QTest::qExec does; kSkippedExitCode when
// nothing failed and every test skipped.
int runTests(QObject& tests, int argc, char** argv);
} // namespace testsupport

#define SMODDER_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv) {                                                              \
        testsupport::prepareEnvironment();                                                         \
        Application app(argc, argv, testsupport::TestBoxes());                                     \
        testsupport::prepareApplication();                                                         \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return testsupport::runTests(tc, argc, argv);                                              \
    }
