// Writing a document as GEDCOM text.
#include "model/geddocument.h"

#include "foundation/cmntext.h"
#include "foundation/cmntextfile.h"
#include "gedcom/gednode.h"
#include "gedcom/gednodevisitor.h"
#include "gedcom/gedtags.h"
#include "model/gedheadrec.h"
#include "model/gedrec.h"
#include "settings/exportgedcomsettings.h"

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

CGedExportOutcome CGedDocument::WriteGedcom(QIODevice *device, const CExportGEDCOMFields &fields,
                                            const CExportGEDCOMFormat &format) const
{
    GED_ASSERT_OWNER_THREAD(this);
    CGedExportOutcome outcome;
    const bool preserve = format.codec.toUpper() == QLatin1String("PRESERVE");

    CGedNodeExportVisitor visitor;
    visitor.preserve = preserve;
    visitor.indent = format.withindentation;
    visitor.exportUnexpected = format.exportunexpectedtags;
    visitor.exportNonStandard = format.exportnonstandardtags;
    visitor.givenNameStyle = fields.caseconversion_forenames;
    visitor.surnameStyle = fields.caseconversion_surnames;
    visitor.placeStyle = fields.caseconversion_placenames;

    bool writeBom = false;
    const QString codecName = GedcomExportCodec(format, &writeBom);
    const QString lineEnding =
        format.lineending.toUpper() == QLatin1String("PRESERVE") ? m_facts.lineEnding : format.lineending;

    CGedExportEncoding encoding;
    outcome.error = ExportEncoding(codecName, lineEnding, &encoding);
    if (!outcome.error.isEmpty())
        return outcome;
    outcome.declaredName = encoding.declaredName;
    const QByteArray mark = writeBom ? CmnByteOrderMark(encoding.declaredName) : QByteArray();
    if (!mark.isEmpty() && device->write(mark) != mark.size())
        visitor.writeError = true;
    visitor.device = device;
    visitor.codec = encoding.codec;
    visitor.SetLineEnding(encoding.lineEnding);
    visitor.SetDeclaredCharacterSet(encoding.declaredName);

    // The header is written in the file's own character set, as the loader
    // reads it with the records' codec.
    outcome.records = 1; // the header counts as a record
    if (m_header)
        m_header->AcceptVisitor(&visitor);
    for (CGedRec *record : m_records) {
        record->AcceptVisitor(&visitor);
        ++outcome.records;
    }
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
        visitor.VisitUnparsedNodes(0, others);
    }
    visitor.WriteLine(QStringLiteral("0 TRLR"), true);

    outcome.substitutions = visitor.unencodableCount;
    if (visitor.writeError)
        outcome.error = QStringLiteral("error writing: %1").arg(device->errorString());
    return outcome;
}
