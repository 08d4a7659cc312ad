// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/MessageBox.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>

// Runs a message box whose OK button is both default and escape button, so either key ends exec
// the same way. The static show builds the box on the stack and blocks in exec, during which
// showEvent moves the box.
MessageBox::MessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                       QWidget *parent)
    : QMessageBox(icon, title, text, QMessageBox::Ok, parent)
{
    setObjectName(QStringLiteral("MessageBox"));
    setWindowModality(Qt::ApplicationModal);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
}

bool MessageBox::s_kept = false;

void MessageBox::keepOnePerWindow(bool kept)
{
    s_kept = kept;
}

QRect MessageBox::show(QMessageBox::Icon icon, const QString &title, const QString &text,
                       QWidget *parent)
{
    MessageBox *box = nullptr;
    if (parent && s_kept)
        box = parent->findChild<MessageBox *>(QStringLiteral("MessageBox"),
                                              Qt::FindDirectChildrenOnly);
    // A box asked for while the window's own is open (or with no window) is one of its own.
    std::unique_ptr<MessageBox> once;
    if (!parent || !s_kept || (box && box->isVisible())) {
        once = std::make_unique<MessageBox>(icon, title, text, parent);
        box = once.get();
    } else if (!box) {
        box = new MessageBox(icon, title, text, parent);
    } else {
        box->setIcon(icon);
        box->setWindowTitle(title);
        box->setText(text);
    }
    box->exec();
    return box->frameGeometry();
}

// QMessageBox places itself before it has its final size; centre it once it has.
void MessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        // The frame includes the title bar, and move() also places the frame's corner, so the two
        // agree.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}
