#pragma once
// The bytes of a page reply: what the web view receives for an in-program
// address.
#include <QByteArray>
#include <QString>

class CGedDocument;

// What the web view receives for an in-program address path (still
// percent-encoded): the page after its document type line, or the style
// sheet for "/CSS", as UTF-8. answered (when given) is false for a path
// that names neither; its reply is empty.
QByteArray PageReplyBytes(CGedDocument *document, const QString &path, bool *answered = nullptr);
// text as UTF-8 written onto the end of out, the bytes QString::toUtf8
// gives, without a second copy of a long page.
void AppendUtf8(QByteArray &out, const QString &text);
