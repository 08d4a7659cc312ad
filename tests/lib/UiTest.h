// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/Colour.h"
#include "ui/Unit1.h"
#include "ui/controls/ClassicLook.h"
#include "ui/controls/PicturePainter.h"
#include "ui/platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace UiTest {

// The window's colours, as the program names them.
inline const QColor cream = PicturePainter::toQColor(common::clCream);
inline const QColor buttonFace = ClassicLook::clBtnFace;

// Runs a Qt Test class in an application set up as the program sets up its own.
template<class TestClass> int run(int argc, char *argv[])
{
    return Application::run(argc, argv, [&](QApplication &) {
        TestClass test;
        return QTest::qExec(&test, argc, argv);
    });
}

// The window as the program shows it: full screen, exposed, the focus in the answer box.
inline std::unique_ptr<TForm1> shownForm()
{
    auto form = std::make_unique<TForm1>();
    form->showFullScreenFrameless();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    QApplication::setActiveWindow(form.get());
    return form;
}

// Handles the next modal box as soon as it is open (waiting on it, not on a clock), from inside
// the box's own event loop; stops looking when the returned watch goes out of scope.
[[nodiscard]] inline std::unique_ptr<QTimer> whenBoxOpens(std::function<void(QMessageBox *)> handle)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(5);
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        handle(box);
    });
    poll->start();
    return poll;
}

} // namespace UiTest
