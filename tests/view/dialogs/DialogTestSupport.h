#pragma once
// Shared pieces of the dialog tests: finding a control by its id, and answering a modal
// window that a call is about to open.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// The dialog's child whose objectName is the control id; fails the test when missing.
template <class Control>
Control* ControlById(const QWidget& dialog, int id) {
    auto* control = dialog.findChild<Control*>(QString::number(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

template <class Control>
Control* ControlByName(const QWidget& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << "control " << name;
    return control;
}

// Runs `answer` on the next modal window once it is up (a message box, a dialog's exec).
// The window is looked for again until it appears, so the call that opens it may take a
// few event-loop turns first.
inline void AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// As AnswerNextModal, for the next modal window of that class (the one before it may still
// be closing).
template <class Window>
inline void AnswerNextModalOf(std::function<void(Window*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}
