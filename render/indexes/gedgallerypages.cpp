// The gallery pages and multimedia file thumbnails.
#include "gedcom/gedmultimedia.h"
#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "model/gedmodelhelpers.h"
#include "model/gedobjerec.h"
#include "model/gedrec.h"
#include "model/gedreferencelist.h"
#include "pages/gedhtmlhelpers.h"
#include "render/indexes/gedindexrender.h"

namespace {

// Turns multimedia files into HTML: thumbnail lists for records and links, the gallery grid page
// and the page of one picture. A link, entry or record is reduced step by step to a list of files,
// which ThumbnailsOfFiles renders. Both pages call BuildAllMultimediaLinks before they read the
// gallery, then pass their body to RenderPageShell. The texts of a file are owned pointers that
// may be null, and textOf reads a null one as an empty string.
QString textOf(const TGedOwnedPtr<QString> &text)
{
    return text ? *text : QString();
}

QString captionSpan(const QString &title)
{
    return HtmlClassSpan(QStringLiteral("c-q"), CmnHtmlEscape(title));
}

} // namespace

// ---- Thumbnails ------------------------------------------------------------------

QString CGedMultimediaFile::Thumbnail(CGedDocument *document, int extent) const
{
    // The empty last argument leaves out the width setting that ThumbnailsOfFiles passes in the
    // same place.
    return document->RenderThumbnail(extent, textOf(file), textOf(format), textOf(title), QString());
}

QStringList ThumbnailsOfFiles(CGedDocument *document, const TGedOwnedList<CGedMultimediaFile> &files)
{
    QStringList thumbnails;
    const int extent = document->Settings().miscSettings.smallThumbnailPixelExtent;
    const QString &width = document->Settings().miscStyles.galleryLinkedMultimediaItemsThumbnailWidth;
    // Each file adds one element, even one without a path or title, so the result keeps the order
    // and length of the input.
    for (const CGedMultimediaFile &file : files)
        thumbnails.append(
            document->RenderThumbnail(extent, textOf(file.file), textOf(file.format), textOf(file.title), width));
    return thumbnails;
}

QStringList RecordThumbnails(const CGedRec *record)
{
    // The cast gives null both for a null record and for a record of another type, so either one
    // ends as an empty list.
    const auto *object = dynamic_cast<const CGedObjeRec *>(record);
    return object ? ThumbnailsOfFiles(object->document, object->files) : QStringList();
}

QStringList MultimediaLinkThumbnails(const CGedMultimediaLink &link, CGedDocument *document)
{
    // A link without an id carries its files itself; with an id, the files belong to the record it
    // points to.
    if (link.xref.id.isEmpty())
        return ThumbnailsOfFiles(document, link.files);
    // A missing record, or one of a type the link does not allow, shows
    // nothing.
    return RecordThumbnails(GedResolveXref(link.xref, document));
}

QStringList ThumbnailsOfLinkItem(const CGedReferenceEntry &entry, CGedDocument *document)
{
    // The cast is unchecked: the entry must come from a list of multimedia links, and its
    // structure must not be null.
    return MultimediaLinkThumbnails(*static_cast<const CGedMultimediaLink *>(entry.structure), document);
}

QStringList ThumbnailsOfLinks(const CGedReferenceList &links, CGedDocument *document)
{
    // One group per distinct target: a file linked twice shows once.
    QStringList thumbnails;
    // Groups hold indexes into entries, and the first index stands for its group, so a group must
    // not be empty. Groups (0, 2) and (1) render entries 0 and 1.
    for (const QList<int> &group : links.groups)
        thumbnails += ThumbnailsOfLinkItem(links.entries.at(group.first()), document);
    return thumbnails;
}

QStringList ThumbnailsOfRecordLinks(const CGedMarkerSet &markers, CGedDocument *document)
{
    return ThumbnailsOfLinks(markers.multimedia, document);
}

// ---- The grid --------------------------------------------------------------------

QString GalleryItemGridCell(const CGedGalleryItem &item, CGedDocument *document)
{
    // The pointer is used without a test, so a gallery item must have its file set.
    const CGedMultimediaFile *file = item.file.data();
    const QString thumbnail = document->RenderThumbnail(document->Settings().miscSettings.smallThumbnailPixelExtent,
                                                        textOf(file->file), textOf(file->format),
                                                        textOf(file->title), QString());
    const QString title = textOf(file->title);
    // Without a title the cell holds the picture alone, whatever the caption setting says.
    if (title.isEmpty())
        return CmnHtmlTable(CmnHtmlTr(CmnHtmlTd(thumbnail)));
    // Captions below share one centred cell with the picture; captions to the right get a cell of
    // their own.
    if (!document->Settings().miscStyles.galleryCaptionsToTheRight) {
        return CmnHtmlTable(CmnHtmlTr(CmnHtmlTd(CmnHtmlDivEx(
            {{QStringLiteral("style"), QStringLiteral("text-align: center;")}},
            thumbnail + CmnHtmlBr() + captionSpan(title)))));
    }
    return CmnHtmlTable(CmnHtmlTr(CmnHtmlTd(thumbnail) + CmnHtmlTd(captionSpan(title))));
}

QString RenderGalleryGrid(const QList<CGedGalleryItem> &items, CGedDocument *document)
{
    // The store can hold a column count the preferences never offer; below
    // one, a row would close before its first cell.
    const int columns = qMax(1, qMin(document->Settings().miscStyles.galleryColumns, int(items.size())));
    QString rows;
    QString cells;
    int inRow = 0;
    // With 7 items and 3 columns, rows close after items 3 and 6, and item 7 is left for the check
    // after the loop. With 2 items and a setting of 5, columns is 2, so the only row closes here.
    // No items give a table without rows.
    for (const CGedGalleryItem &item : items) {
        cells += CmnHtmlTd(GalleryItemGridCell(item, document));
        if (++inRow == columns) {
            rows += CmnHtmlTr(cells);
            cells.clear();
            inRow = 0;
        }
    }
    if (inRow > 0)
        rows += CmnHtmlTr(cells);
    return CmnHtmlTable(rows);
}

QString CGedDocument::HtmlGallery(const QString &title)
{
    // Keep this ahead of the grid, which reads the gallery's items.
    BuildAllMultimediaLinks();
    const QString body = CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-gallery")}},
                                      RenderGalleryGrid(gallery->Items(), this));
    return RenderPageShell(CmnHtmlEscape(title), QString(), QString(), body);
}

// ---- One picture -----------------------------------------------------------------

QString GalleryItemFullImage(const CGedGalleryItem &item, CGedDocument *document)
{
    const CGedMultimediaFile *file = item.file.data();
    const QString &caption = item.caption;
    const QString path = textOf(file->file);
    // A file without a path gives no markup at all, so the title, caption and details are dropped
    // too.
    if (path.isEmpty())
        return QString();
    const QString title = textOf(file->title);
    // The path is resolved before this call, while the thumbnail calls hand over the file text as
    // stored.
    QString html = document->RenderThumbnailImage(0, document->ResolveMediaPath(path), textOf(file->format), title,
                                                  {{QStringLiteral("class"), QStringLiteral("c-imgfull")}});
    if (!title.isEmpty())
        html += CmnHtmlBr() + captionSpan(title);
    // A web site shows no local file details.
    QStringList details;
    if (!document->webExport) {
        const QPair<const char *, const TGedOwnedPtr<QString> *> fields[] = {
            {"File", &file->file}, {"Format", &file->format}, {"Media Type", &file->medium}};
        for (const auto &field : fields) {
            // Only a null field is skipped; one that is set but empty still shows its label.
            if (*field.second)
                details << HtmlLabel(QString::fromLatin1(field.first)) << CmnHtmlEscape(**field.second);
        }
    }
    const QString detailLine = details.join(QLatin1Char(' '));
    // This extra break, added to the one before the caption or the detail line, sets them apart
    // from the picture and title.
    if (!caption.isEmpty() || !detailLine.isEmpty())
        html += CmnHtmlBr();
    // The caption goes in as HTML just as it stands, while titles and file fields are escaped
    // first.
    if (!caption.isEmpty())
        html += CmnHtmlBr() + HtmlLabel(QStringLiteral("Attached To")) + QLatin1Char(' ') + caption;
    if (!detailLine.isEmpty()) {
        if (!html.isEmpty())
            html += CmnHtmlBr();
        html += detailLine;
    }
    return CmnHtmlPEx({{QStringLiteral("style"), QStringLiteral("text-align: center;")}}, html);
}

QString CGedDocument::HtmlGalleryItem(const QString &title)
{
    QString body;
    // Without a root node the body stays empty, but the page shell is still returned.
    if (RootNode()) {
        const QString text = PageParamValue(pageParams, QStringLiteral("galleryitem"));
        bool number = false;
        const int n = text.toInt(&number);
        BuildAllMultimediaLinks();
        // The parameter counts from 1 and the list from 0, so galleryitem 1 shows element 0 and
        // the highest valid number equals Size(). Zero, negative numbers, Size() + 1 and text that
        // is no number take the error branch.
        if (number && n >= 1 && n <= gallery->Size()) {
            body = CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-galitem")}},
                                GalleryItemFullImage(gallery->Items().at(n - 1), this));
        } else {
            // The text comes from the page address parameters, so it is escaped after it is put
            // into the message.
            body = CmnHtmlEscape(QStringLiteral("Internal error, invalid gallery item '%1'").arg(text));
        }
    }
    return RenderPageShell(CmnHtmlEscape(title), QString(), QString(), body);
}
