// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <functional>

// The answer box: at most two characters, text not selected when the focus enters, and every
// typed character passed through a key-press hook that may drop it by setting it to 0.
// Pasting (Shift+Insert or the context menu) bypasses the hook, as it does on the classic edit.
class AnswerBox : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 2;

    explicit AnswerBox(QWidget *parent);

    void setKeyPressHook(std::function<void(char &)> hook) { m_keyPress = std::move(hook); }

    // The classic character a key press delivers, or -1 when the key delivers none.
    static int characterOf(const QKeyEvent &event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool passes(QChar character) const;

    std::function<void(char &)> m_keyPress;
};
