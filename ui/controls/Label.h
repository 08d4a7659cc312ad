// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A caption that sizes itself to its text, keeps its left edge, and fills its rectangle with its
// parent's colour before the text, so a later label covers an earlier one. Its accessible name
// is its caption.
class Label : public QWidget
{
    Q_OBJECT

public:
    Label(const QString &caption, QWidget *parent);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setColour(const QColor &colour);
    // The control this label describes, for screen readers.
    QWidget *labelFor() const { return m_labelFor; }
    void setLabelFor(QWidget *control) { m_labelFor = control; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void autoSize();

    QString m_caption;
    QWidget *m_labelFor = nullptr;
};
