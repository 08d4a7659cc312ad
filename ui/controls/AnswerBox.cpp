// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/AnswerBox.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

AnswerBox::AnswerBox(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(MaxLength);
    setAcceptDrops(false);
    setFocusPolicy(Qt::StrongFocus);
}

// Ctrl with a letter delivers the control character (Ctrl+V is 22), Alt with a key delivers
// nothing (it is a menu key), Backspace delivers 8, and a key with a printable text its first
// character; keys without text (arrows, Home, Delete, Shift+Insert) deliver none.
int AnswerBox::characterOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::AltModifier)
        return -1;
    if (event.key() == Qt::Key_Backspace)
        return 8;
    if (modifiers & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return event.key() - Qt::Key_A + 1;
        return -1;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    const QChar first = text.at(0);
    if (first.unicode() == 0x7F)
        return -1;
    if (first.unicode() < 0x20 && event.key() != Qt::Key_Escape && event.key() != Qt::Key_Tab)
        return -1;
    return first.unicode() > 0xFF ? '?' : first.unicode();
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    // A paste that comes with its text (a browser's, which Qt's clipboard does not see) is
    // inserted as Shift+Insert inserts the clipboard's: whole, past the hook.
    if (event->key() == Qt::Key_Paste && !event->text().isEmpty()) {
        insert(event->text());
        event->accept();
        return;
    }
    const int character = characterOf(*event);
    if (character < 0) {
        if (event->modifiers() & Qt::AltModifier)
            event->ignore();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    char key = static_cast<char>(character);
    if (m_keyPress)
        m_keyPress(key);
    if (key == 0) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Composed input is a typed character too, so it goes through the same hook.
void AnswerBox::inputMethodEvent(QInputMethodEvent *event)
{
    QString kept;
    for (const QChar character : event->commitString())
        if (passes(character))
            kept += character;
    QInputMethodEvent filtered(QString(), {});
    filtered.setCommitString(kept);
    QLineEdit::inputMethodEvent(&filtered);
}

void AnswerBox::focusInEvent(QFocusEvent *event)
{
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (!hadSelection && hasSelectedText())
        deselect();
}

bool AnswerBox::passes(QChar character) const
{
    char key = character.unicode() > 0xFF ? '?' : static_cast<char>(character.unicode());
    if (m_keyPress)
        m_keyPress(key);
    return key != 0;
}
