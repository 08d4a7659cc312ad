// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Announcer.h"

#include <QAccessible>
#include <QLabel>

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("AnnouncementText"));
    m_text->setGeometry(0, 0, 0, 0);
#endif
    hide();
}

void Announcer::say(const QString &sentence, Urgency urgency)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window(), sentence);
    event.setPoliteness(urgency == Urgency::Assertive
                            ? QAccessible::AnnouncementPoliteness::Assertive
                            : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // A screen reader speaks a notification when it shows; the text is set while it is hidden.
    // It is the text of a label inside, not the notification's name: Orca shows on a braille
    // display the labels inside a notification that its name does not already hold, and says
    // them after its name.
    hide();
    m_text->setText(sentence);
    show();
#endif
    emit said(sentence, urgency);
}
