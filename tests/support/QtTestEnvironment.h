#pragma once
// The widget tests' one QApplication (on the X server, with the scene library started), and
// waiting for the event loop.

#include <QElapsedTimer>
#include <QTest>

// Makes the application unless it is there; every widget test executable also makes it
// before its first test runs.
void EnsureTestApplication();

// Runs the event loop until the condition holds; false when it still does not after the
// timeout. (QTest's QTRY macros report to QTest, which a GoogleTest run does not see.)
template <class Condition>
bool WaitUntil(Condition condition, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}
