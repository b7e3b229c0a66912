#pragma once

// A test main that gives every test executable the same surroundings: the Polish locale, a private
// per-user configuration folder, the offscreen platform, and prompts that fail the test when it scripted none.

#include "support/UnexpectedPrompts.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace TestSupport {

// Called before the application object exists.
inline void prepareEnvironment(QTemporaryDir &configHome)
{
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

}

#define SHELVIO_TEST_MAIN_WITH(AppClass, TestClass)                                                        \
    int main(int argc, char *argv[])                                                                     \
    {                                                                                                    \
        QTemporaryDir configHome;                                                                        \
        TestSupport::prepareEnvironment(configHome);                                                     \
        AppClass app(argc, argv);                                                                        \
        app.setApplicationName(QStringLiteral("Shelvio"));                                               \
        const UnexpectedPrompts unexpectedPrompts;                                                       \
        TestClass test;                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                       \
        return QTest::qExec(&test, argc, argv);                                                          \
    }

// For tests of the GUI-free core.
#define SHELVIO_TEST_MAIN_CORE(TestClass) SHELVIO_TEST_MAIN_WITH(QCoreApplication, TestClass)
// For tests that build widgets.
#define SHELVIO_TEST_MAIN_GUI(TestClass) SHELVIO_TEST_MAIN_WITH(QApplication, TestClass)
