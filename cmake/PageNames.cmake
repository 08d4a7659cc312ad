# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The names the web page and the program share, said once: the ids of the page's elements, the
# function the page gives the program for its end, and the program's entry the page loads. packaging/web puts them into the page,
# ui/platform/web into the program (PageNames.h), and the web tests read them from here.
set(CONTAFILA_PAGE_SCREEN_ID screen)
set(CONTAFILA_PAGE_SPEECH_ID speech)
set(CONTAFILA_PAGE_MESSAGE_ID message)
set(CONTAFILA_PAGE_TOUCH_FIELD_ID answer-keys)
set(CONTAFILA_PAGE_ENDED_HOOK contafilaEnded)
set(CONTAFILA_PAGE_ENTRY contafila_entry)
