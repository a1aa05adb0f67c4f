// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guide's text as a screen reader meets it: a document it can read
// through, whose links are children of their own, each with its text as the
// name and its target as the value, and followed by their press action. The
// toolkit's own text field offers the text but not the links in it.

class QTextBrowser;

namespace tallix {

void ExposeGuideLinks(QTextBrowser& browser);

}  // namespace tallix
