// Writing a document as GEDCOM text.
#include "model/geddocument.h"

#include "foundation/cmntext.h"
#include "foundation/cmntextfile.h"
#include "gedcom/gednode.h"
#include "gedcom/gednodevisitor.h"
#include "gedcom/gedtags.h"
#include "model/gedheadrec.h"
#include "model/gedrec.h"
#include "model/gedwrittenline.h"
#include "settings/exportgedcomsettings.h"

#include <QBuffer>
#include <QIODevice>
#include <QTextCodec>

namespace {

// The name a file in this codec declares in its header.
QString declaredCodecName(QTextCodec *codec)
{
    const QString name = QString::fromLatin1(codec->name());
    switch (codec->mibEnum()) {
    case 106:
        return QStringLiteral("UTF-8");
    case 1013:
        return QStringLiteral("UTF-16BE");
    case 1014:
        return QStringLiteral("UTF-16LE");
    case 2027:
        return QStringLiteral("MACINTOSH");
    default:
        break;
    }
    if (name.compare(QLatin1String("APPLE ROMAN"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("MACINTOSH");
    return CmnNormaliseCodecName(name);
}

} // namespace

QString CGedDocument::ExportEncoding(const QString &codecName, const QString &lineEndingName,
                                     CGedExportEncoding *encoding) const
{
    QTextCodec *found = CodecForName(codecName);
    if (!found)
        return QStringLiteral("internal error - could not locate codec '%1'").arg(codecName);
    encoding->codec = found;
    encoding->declaredName = declaredCodecName(found);
    encoding->lineEnding = CmnLineEndKind(lineEndingName);
    return QString();
}

QString CGedDocument::GedcomExportCodec(const CExportGEDCOMFormat &format, bool *writeBom) const
{
    if (format.codec.toUpper() != QLatin1String("PRESERVE")) {
        *writeBom = format.writebom;
        return format.codec;
    }
    // A UTF file keeps its UTF decoding whatever its header claims, so that
    // is the character set to keep; an 8-bit file keeps the header's.
    *writeBom = m_facts.byteOrderMarkSeen;
    return m_facts.lowLevelEncoding.isEmpty() ? m_facts.headerCharsetName : m_facts.lowLevelEncoding;
}

bool CGedDocument::StartExportVisitor(CGedNodeExportVisitor *visitor, QIODevice *device,
                                      const CExportGEDCOMFields &fields, const CExportGEDCOMFormat &format,
                                      CGedExportOutcome *outcome) const
{
    visitor->preserve = format.codec.toUpper() == QLatin1String("PRESERVE");
    visitor->indent = format.withindentation;
    visitor->exportUnexpected = format.exportunexpectedtags;
    visitor->exportNonStandard = format.exportnonstandardtags;
    visitor->givenNameStyle = fields.caseconversion_forenames;
    visitor->surnameStyle = fields.caseconversion_surnames;
    visitor->placeStyle = fields.caseconversion_placenames;

    bool writeBom = false;
    const QString codecName = GedcomExportCodec(format, &writeBom);
    const QString lineEnding =
        format.lineending.toUpper() == QLatin1String("PRESERVE") ? m_facts.lineEnding : format.lineending;

    CGedExportEncoding encoding;
    outcome->error = ExportEncoding(codecName, lineEnding, &encoding);
    if (!outcome->error.isEmpty())
        return false;
    outcome->declaredName = encoding.declaredName;
    const QByteArray mark = writeBom ? CmnByteOrderMark(encoding.declaredName) : QByteArray();
    if (!mark.isEmpty() && device->write(mark) != mark.size())
        visitor->writeError = true;
    visitor->device = device;
    visitor->codec = encoding.codec;
    visitor->SetLineEnding(encoding.lineEnding);
    visitor->SetDeclaredCharacterSet(encoding.declaredName);
    return true;
}

void CGedDocument::WriteClosingLines(CGedNodeExportVisitor *visitor) const
{
    // Level-0 lines of no record kind (a program's own records such as
    // _PLAC) belong to no record; they go out like the lines a record did
    // not understand. Lines of a record kind never do: a record the export
    // removed, or a duplicate, stays out.
    if (m_rootNode) {
        static const QStringList recordTags{GedTag::HEAD, GedTag::TRLR, GedTag::FAM,  GedTag::INDI, GedTag::OBJE,
                                            GedTag::NOTE, GedTag::REPO, GedTag::SOUR, GedTag::SUBM, GedTag::SUBN};
        CGedNodeList others;
        for (CGedNode *line : m_rootNode->Children())
            if (!recordTags.contains(line->Tag()))
                others.append(line);
        visitor->VisitUnparsedNodes(0, others);
    }
    visitor->WriteLine(QStringLiteral("0 TRLR"), true);
}

CGedExportOutcome CGedDocument::WriteGedcom(QIODevice *device, const CExportGEDCOMFields &fields,
                                            const CExportGEDCOMFormat &format) const
{
    GED_ASSERT_OWNER_THREAD(this);
    CGedExportOutcome outcome;
    CGedNodeExportVisitor visitor;
    if (!StartExportVisitor(&visitor, device, fields, format, &outcome))
        return outcome;

    // The header is written in the file's own character set, as the loader
    // reads it with the records' codec.
    outcome.records = 1; // the header counts as a record
    if (m_header)
        m_header->AcceptVisitor(&visitor);
    for (CGedRec *record : m_records) {
        record->AcceptVisitor(&visitor);
        ++outcome.records;
    }
    WriteClosingLines(&visitor);

    outcome.substitutions = visitor.unencodableCount;
    if (visitor.writeError)
        outcome.error = QStringLiteral("error writing: %1").arg(device->errorString());
    return outcome;
}

namespace {

// The raw-text pages' form of the writer's output: UTF-8, every line kept,
// no letter-case change, line feeds.
template <typename Write>
QString exportedText(Write write)
{
    CExportGEDCOMFormat format;
    format.codec = QStringLiteral("UTF-8");
    format.writebom = false;
    format.lineending = QStringLiteral("LF");
    format.withindentation = false;
    format.exportunexpectedtags = true;
    format.exportnonstandardtags = true;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(&buffer, CExportGEDCOMFields(), format);
    QString text = QString::fromUtf8(buffer.data());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

QString CGedDocument::ExportedRecordText(const CGedRec &record) const
{
    GED_ASSERT_OWNER_THREAD(this);
    return exportedText([&](QIODevice *device, const CExportGEDCOMFields &fields,
                                   const CExportGEDCOMFormat &format) {
        CGedNodeExportVisitor visitor;
        CGedExportOutcome outcome;
        // Accepting the export visitor only reads the record; the visitor
        // interface is shared with visitors that mark lines.
        if (StartExportVisitor(&visitor, device, fields, format, &outcome))
            const_cast<CGedRec &>(record).AcceptVisitor(&visitor);
    });
}

QString CGedDocument::ExportedClosingText() const
{
    GED_ASSERT_OWNER_THREAD(this);
    return exportedText([&](QIODevice *device, const CExportGEDCOMFields &fields,
                                   const CExportGEDCOMFormat &format) {
        CGedNodeExportVisitor visitor;
        CGedExportOutcome outcome;
        if (StartExportVisitor(&visitor, device, fields, format, &outcome))
            WriteClosingLines(&visitor);
    });
}

CGedWrittenLine ParseWrittenLine(QStringRef line)
{
    CGedWrittenLine parts;
    int cut = line.indexOf(QLatin1Char(' '));
    parts.levelText = (cut < 0 ? line : line.left(cut)).toString();
    parts.level = qMax(0, parts.levelText.toInt());
    QStringRef rest = cut < 0 ? QStringRef() : line.mid(cut + 1);
    if (rest.startsWith(QLatin1Char('@'))) {
        const int end = rest.indexOf(QLatin1Char(' '));
        const QStringRef pointer = end < 0 ? rest : rest.left(end);
        if (pointer.size() > 2 && pointer.endsWith(QLatin1Char('@'))) {
            parts.xref = pointer.mid(1, pointer.size() - 2).toString();
            rest = end < 0 ? QStringRef() : rest.mid(end + 1);
        }
    }
    cut = rest.indexOf(QLatin1Char(' '));
    parts.tag = (cut < 0 ? rest : rest.left(cut)).toString();
    if (cut >= 0)
        parts.value = rest.mid(cut + 1).toString();
    return parts;
}
