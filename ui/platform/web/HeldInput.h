// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

class PaintBox;
class QWindow;

// While a picture is built stage by stage, keys and clicks wait and are handled after it, in
// order. Qt for WebAssembly hands the browser's input to the window at once, and handles
// everything queued whenever the browser calls in, even while the build's pause waits; here such
// input is kept aside and put into the window system's queue when the build is over.
class HeldInput : public QObject
{
    Q_OBJECT

public:
    // Keeps what comes while PICTURE is being built.
    explicit HeldInput(PaintBox *picture);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held
    {
        QPointer<QWindow> window;
        int type = 0;
        // A key's
        int key = 0;
        QString text;
        bool autoRepeat = false;
        ushort count = 1;
        // A mouse button's
        QPointF local;
        QPointF global;
        int buttons = 0;
        int button = 0;
        int modifiers = 0;
    };

    void buildOver();

    PaintBox *m_picture;
    QList<Held> m_held;
};
