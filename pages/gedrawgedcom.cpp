// The file's own GEDCOM lines, whole or one record's.
#include "pages/gedrawgedcom.h"

#include "gedcom/gednode.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedheadrec.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"
#include "model/gedwrittenline.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrecordreference.h"

namespace {

const QLatin1String kTextPageId("GEDCOMTEXT");
const QLatin1String kTextTab("gedcomtext");

bool isPlainAnchorCharacter(QChar c, bool first)
{
    const ushort code = c.unicode();
    if (code >= 'A' && code <= 'Z')
        return true;
    if (first)
        return false;
    return (code >= '0' && code <= '9') || code == '-' || code == '.' || code == '_' || code == ':';
}

// The file's text as a terminal shows it: a control character is a caret
// and a letter (^T), DEL is ^?. The page can carry neither, and the reader
// of the file's own lines wants to see where they stand.
QString caretControls(const QString &text)
{
    QString out;
    bool changed = false;
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        const bool caret = (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7F;
        if (!caret) {
            if (changed)
                out += text.at(i);
            continue;
        }
        if (!changed) {
            changed = true;
            out = text.left(i);
            out.reserve(text.size() + 8);
        }
        out += QLatin1Char('^');
        out += QLatin1Char(u == 0x7F ? '?' : char(u + 0x40));
    }
    return changed ? out : text;
}

// The record a value points at in the document, or null.
CGedRec *pointedRecord(CGedDocument *document, const QString &value)
{
    CGedXref xref;
    xref.Parse(value, 0);
    return GedResolveXref(xref, document);
}

// One node and its subtree, appended to out: start is where the text of
// the outermost call begins, so a line feed goes before everything after
// its first line.
void renderInto(QString &out, int start, const CGedNode *node, CGedDocument *document, RawGedcomOptions *options,
                int level)
{
    if (level >= 0) {
        const QString &xref = node->Xref();
        QString prefix = QString::number(level);
        if (!xref.isEmpty()) {
            CGedXref pointer(xref, 0);
            CGedRec *record = GedResolveXref(pointer, document);
            if (record && !record->HasTab(kTextTab))
                return;
            prefix += QStringLiteral(" @") + xref + QLatin1Char('@');
        }
        prefix += QLatin1Char(' ') + node->Tag();
        const QString indent(2 * level, QLatin1Char(' '));
        const QString continuation = QStringLiteral(" %1 ").arg(level + 1);

        QString lines;
        const auto addLine = [&](const QString &linePrefix, const QString &piece) {
            if (!lines.isEmpty())
                lines += QLatin1Char('\n');
            // A line without a value ends after its tag, as the file has it.
            if (piece.isEmpty())
                lines += CmnHtmlEscape(caretControls(indent + linePrefix));
            else
                lines += CmnHtmlEscape(caretControls(indent + linePrefix + QLatin1Char(' ')))
                         + RenderRawGedcomValue(document, options, piece);
        };
        const int valueLines = node->ValueLineCount();
        if (valueLines == 0)
            addLine(prefix, QString());
        for (int i = 0; i < valueLines; ++i) {
            const QString &value = node->ValueLine(i);
            const QVector<int> &positions = node->JoinPositions(i);
            int pieceStart = 0;
            for (int position : positions) {
                const int cut = qBound(pieceStart, position, value.size());
                addLine(prefix, value.mid(pieceStart, cut - pieceStart));
                prefix = continuation + QStringLiteral("CONC");
                pieceStart = cut;
            }
            if (positions.isEmpty() || pieceStart < value.size())
                addLine(prefix, value.mid(pieceStart));
            prefix = continuation + QStringLiteral("CONT");
        }

        if (!node->IsUsed()) {
            const QString colour = node->IsNonStandard() ? QStringLiteral("color:#888888;") : QStringLiteral("color:red;");
            lines = CmnHtmlSpanEx({{QStringLiteral("style"), colour}}, lines);
        }
        if (!xref.isEmpty() && options->linkPointers && document->Request().pageId == kTextPageId) {
            const QString anchor = RawGedcomAnchorId(xref);
            if (!options->anchors.contains(anchor)) {
                options->anchors.insert(anchor);
                lines = HtmlIdSpan(anchor, QString()) + lines;
            }
        }
        if (out.size() > start)
            out += QLatin1Char('\n');
        out += lines;
    }
    const int childLevel = level < 0 ? 0 : level + 1;
    for (const CGedNode *child : node->Children())
        renderInto(out, start, child, document, options, childLevel);
}

// Lines as the GEDCOM writer gives them ("LEVEL [@ID@] TAG [VALUE]"),
// appended to out in the layout renderInto gives the file's own.
void renderWrittenLines(QString &out, const QString &text, CGedDocument *document, RawGedcomOptions *options)
{
    if (text.isEmpty())
        return;
    const bool textPage = document->Request().pageId == kTextPageId;
    for (const QStringRef &line : text.splitRef(QLatin1Char('\n'))) {
        const CGedWrittenLine parts = ParseWrittenLine(line);
        const QString &xref = parts.xref;
        QString prefix = parts.levelText;
        if (!xref.isEmpty())
            prefix += QStringLiteral(" @") + xref + QLatin1Char('@');
        prefix += QLatin1Char(' ') + parts.tag;
        const QString indent(2 * parts.level, QLatin1Char(' '));
        QString html = parts.value.isEmpty()
                           ? CmnHtmlEscape(caretControls(indent + prefix))
                           : CmnHtmlEscape(caretControls(indent + prefix + QLatin1Char(' ')))
                                 + RenderRawGedcomValue(document, options, parts.value);
        if (!xref.isEmpty() && options->linkPointers && textPage) {
            const QString anchor = RawGedcomAnchorId(xref);
            if (!options->anchors.contains(anchor)) {
                options->anchors.insert(anchor);
                html = HtmlIdSpan(anchor, QString()) + html;
            }
        }
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += html;
    }
}

// Whether the record's own lines may be shown: a record whose tab is off, a
// privatized individual or family among them, shows none.
bool showsOwnLines(const CGedRec *record)
{
    return record->HasTab(kTextTab);
}

// The whole prepared copy as the GEDCOM writer gives it.
QString renderExportedFile(CGedDocument *document, RawGedcomOptions *options)
{
    QString out;
    if (const CGedRec *header = document->Header())
        renderWrittenLines(out, document->ExportedRecordText(*header), document, options);
    for (const CGedRec *record : document->Records()) {
        if (showsOwnLines(record))
            renderWrittenLines(out, document->ExportedRecordText(*record), document, options);
    }
    renderWrittenLines(out, document->ExportedClosingText(), document, options);
    return out;
}

} // namespace

QString RenderRecordRawGedcom(const CGedRec *record, CGedDocument *document, RawGedcomOptions *options)
{
    if (!document->Request().webExport)
        return RenderRawGedcom(record->node, document, options, 0);
    QString out;
    if (showsOwnLines(record))
        renderWrittenLines(out, document->ExportedRecordText(*record), document, options);
    return out;
}

QString RawGedcomAnchorId(const QString &xref)
{
    bool plain = !xref.isEmpty() && !xref.startsWith(QLatin1String("X-"));
    for (int i = 0; plain && i < xref.size(); ++i)
        plain = isPlainAnchorCharacter(xref.at(i), i == 0);
    if (plain)
        return xref;
    return QStringLiteral("x-") + QString::fromLatin1(xref.toUtf8().toHex());
}

QString RenderRawGedcom(const CGedNode *node, CGedDocument *document, RawGedcomOptions *options, int level)
{
    QString out;
    if (node)
        renderInto(out, 0, node, document, options, level);
    return out;
}

QString RenderRawGedcomValue(CGedDocument *document, RawGedcomOptions *options, const QString &value)
{
    const QString escaped = CmnHtmlEscape(caretControls(value));
    if (!options->linkPointers && !options->showReferences)
        return escaped;
    CGedRec *record = pointedRecord(document, value);
    if (!record)
        return escaped;

    QString result = escaped;
    if (options->linkPointers && record->HasTab(kTextTab)) {
        const QString text = HtmlClassSpan(QStringLiteral("c-raw-l"), escaped);
        if (document->Request().pageId == kTextPageId) {
            CmnHtmlAttributes params = document->Request().pageParams;
            SetPageFragment(params, RawGedcomAnchorId(record->Xref()));
            result = document->HtmlPageParamsLink(kTextPageId, params, text);
        } else {
            result = RenderXrefReference(CGedXref(record->Xref(), 0), document, 2, 0, text, QString(),
                                         MakePageParams(QStringLiteral("tab"), kTextTab), CmnHtmlAttributes());
        }
    }
    if (options->showReferences) {
        const QString reference = record->RenderReference(options->referenceStyle, 0, QString(), QString(),
                                                          CmnHtmlAttributes(), CmnHtmlAttributes());
        AppendWithSpace(result, HtmlClassSpan(QStringLiteral("c-raw-n"), CmnHtmlSurround("(", reference, ")")));
    }
    return result;
}

QString CGedDocument::RenderGedcomTextPage(const QString &title)
{
    QString body = CmnHtmlP(
        CmnHtmlEscapeCString("Here is the GEDCOM file text with any input character set conversions already applied."));
    RawGedcomOptions options;
    if (Request().webExport)
        body += CmnHtmlPre(renderExportedFile(this, &options));
    else if (CGedNode *root = RootNode())
        body += CmnHtmlPre(RenderRawGedcom(root, this, &options, -1));
    return RenderPageShell(CmnHtmlEscape(title), QString(), QString(),
                           CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-rawgedcom")}}, body));
}
