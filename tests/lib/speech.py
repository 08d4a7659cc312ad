# SPDX-FileCopyrightText: 2026 Contafila developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says, read from its debug log (with-orca.sh), where each utterance is a line
SPEECH OUTPUT: '...'; and a check that it said some utterances, in order, after what it said
before."""

import gettext
import re

import harness


class Listener:
    def __init__(self, log, language):
        self.log = log
        self.heard_until = 0
        self.orca_words = gettext.translation("orca", "/usr/share/locale", [language],
                                              fallback=True)

    def spoken(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return re.findall(r"SPEECH OUTPUT: '(.*?)'(?: ?\{|$)", text, re.M)

    def wait_for_orca(self, seconds=60):
        """Whether Orca said it is on; what it says from then on is what the checks hear."""
        on = self.orca_words.gettext("Screen reader on.")
        if harness.wait_for(lambda: on in self.spoken(), seconds) is None:
            return False
        self.heard_until = len(self.spoken())
        return True

    def hears(self, what, *utterances, seconds=20.0, collapse_blanks=False, ending=False):
        """Checks that Orca says each utterance, in this order, after what it said before; with
        COLLAPSE_BLANKS, blanks in a row as one and zero-width spaces left out, as a page's text
        is heard; with ENDING, each may end what Orca says in one go (Orca 48 says a live
        region's additions that come together as one utterance)."""
        def same(said, utterance):
            if collapse_blanks:
                said, utterance = said.replace("\u200b", "").split(), utterance.split()
            return said[-len(utterance):] == utterance if ending else said == utterance

        def found():
            said = self.spoken()[self.heard_until:]
            position = 0
            for utterance in utterances:
                while position < len(said) and not same(said[position], utterance):
                    position += 1
                if position == len(said):
                    return None
                position += 1
            return position
        if harness.check(what, harness.wait_for(lambda: found() is not None, seconds) is not None,
                         f"expected {utterances!r}, heard {self.spoken()[self.heard_until:]!r}"):
            self.heard_until += found()
            return True
        return False
