#pragma once

class QAccessibleInterface;
class QTextBrowser;

namespace pindor {

// The help viewer as assistive technology sees it: a read-only document whose text is the text
// the viewer shows. Qt's own interface of a text browser hands out the document's internal
// characters (U+FDD0 and U+FDD1 around every table and cell, U+2029 between paragraphs), which a
// screen reader spells out; here they read as line breaks, at the same offsets, so the caret,
// the selection and the character positions still match the viewer.
QAccessibleInterface* helpDocumentAccessible(QTextBrowser* viewer);

}  // namespace pindor
