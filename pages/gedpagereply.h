#pragma once
// The bytes of a page reply: what the web view receives for an in-program
// address.
#include <QByteArray>
#include <QString>

class CGedDocument;
struct CGedWebExportState;

// What the web view receives for an in-program address path (still
// percent-encoded): the page after its document type line, or the style
// sheet for "/CSS", as UTF-8. answered (when given) is false for a path
// that names neither; its reply is empty. With webExport the page is the one
// that export run writes.
QByteArray PageReplyBytes(CGedDocument *document, const QString &path, bool *answered = nullptr,
                          const CGedWebExportState *webExport = nullptr);
// text as UTF-8 written onto the end of out, the bytes QString::toUtf8
// gives, without a second copy of a long page.
void AppendUtf8(QByteArray &out, const QString &text);
// The storage of a long page, kept once its reply is made for the next long
// page to be written into: tens of megabytes of fresh memory are otherwise
// faulted in on every request. Take gives an empty text, with the kept
// storage when there is one; Keep holds on to text's storage when nothing
// else shares it and it is larger than what is kept.
QString TakeSparePageText();
void KeepSparePageText(QString text);
