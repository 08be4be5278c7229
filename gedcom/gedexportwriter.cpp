// Writing a document as a GEDCOM file.
#include "model/geddocument.h"

#include "export/exportgedcomsettings.h"
#include "foundation/cmntext.h"
#include "gedcom/gednode.h"
#include "gedcom/gednodevisitor.h"
#include "gedcom/gedtags.h"
#include "model/gedheadrec.h"
#include "model/gedrec.h"

#include <QSaveFile>

QString CGedDocument::ExportGedcom(QWidget *parent, const QString &path, const CExportGEDCOMFields &fields,
                                   const CExportGEDCOMFormat &format, bool showOutcome, QString *outcome) const
{
    const bool preserve = format.codec.toUpper() == QLatin1String("PRESERVE");

    CGedNodeExportVisitor visitor;
    visitor.preserve = preserve;
    visitor.indent = format.withindentation;
    visitor.exportUnexpected = format.exportunexpectedtags;
    visitor.exportNonStandard = format.exportnonstandardtags;
    visitor.givenNameStyle = fields.caseconversion_forenames;
    visitor.surnameStyle = fields.caseconversion_surnames;
    visitor.placeStyle = fields.caseconversion_placenames;

    // A UTF file keeps its UTF decoding whatever its header claims, so that
    // is the character set to keep; an 8-bit file keeps the header's.
    QString codecName = format.codec;
    bool writeBom = format.writebom;
    if (preserve) {
        codecName = m_lowLevelEncoding.isEmpty() ? m_headerCharsetName : m_lowLevelEncoding;
        writeBom = m_byteOrderMarkSeen;
    }
    const QString lineEnding =
        format.lineending.toUpper() == QLatin1String("PRESERVE") ? m_lineEnding : format.lineending;

    QSaveFile file;
    QTextCodec *codec = nullptr;
    int lineEndingKind = 2;
    QString declaredName;
    bool writeError = false;
    const QString error = OpenExportFile(path, codecName, writeBom, lineEnding, &codec, &lineEndingKind,
                                         &declaredName, &writeError, file);
    if (!error.isEmpty())
        return error;
    visitor.device = &file;
    visitor.codec = codec;
    visitor.writeError = writeError;
    visitor.byteOrderMark = writeBom && !CmnByteOrderMark(declaredName).isEmpty();
    visitor.SetLineEnding(lineEndingKind);
    visitor.SetDeclaredCharacterSet(declaredName);

    // The header is written in the file's own character set, as the loader
    // reads it with the records' codec.
    if (m_header)
        m_header->AcceptVisitor(&visitor);
    int records = 0;
    for (CGedRec *record : m_records) {
        record->AcceptVisitor(&visitor);
        ++records;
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

    QString extra = QStringLiteral("%1 records").arg(records + 1);
    if (visitor.unencodableCount > 0)
        extra += QStringLiteral("; %1 characters that %2 cannot hold were written as their base letter or \"?\"")
                     .arg(visitor.unencodableCount)
                     .arg(declaredName);
    return FinishExportFile(parent, path, visitor.writeError, file, showOutcome, extra, outcome);
}
