// The web export's file map: which file each page and picture is written to.
#include "export/gedwebexportmap.h"

#include "app/thumbnailcache.h"
#include "model/geddocument.h"
#include "pages/gedpagelinks.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>

namespace {

CGedWebExportFiles &filesOf(const CGedWebExportState &state)
{
    return state.files;
}

// The extension a picture's file is written with: its own suffix when that
// is usable, else the name of the format its bytes are in; "" when neither.
QString pictureExtension(const QString &path, const QByteArray &format)
{
    const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix();
    if (IsUsableWebExportExtension(suffix))
        return suffix;
    const QString fromFormat = QLatin1Char('.') + QString::fromLatin1(format).toLower();
    return IsUsableWebExportExtension(fromFormat) ? fromFormat : QString();
}

// The extension of a picture at path, "" when the file is no picture the
// export copies: a dot-file, or bytes no image reader takes.
QString copiedPictureExtension(const QString &path)
{
    if (QFileInfo(path).fileName().startsWith(QLatin1Char('.')))
        return QString();
    QImageReader reader(path);
    if (!reader.canRead())
        return QString();
    return pictureExtension(path, reader.format());
}

// The resolved path of an existing local file, so that every spelling of
// one file ("a/../b.jpg", a link to it) shares one name; "" for a missing
// file. A missing file is asked about once per export: false when the user
// stops the export there.
QString resolvedPicture(CGedWebExportFiles &files, const QString &path)
{
    const QFileInfo info(path);
    const QString resolved = info.isFile() ? info.canonicalFilePath() : QString();
    if (resolved.isEmpty()) {
        const QString absolute = info.absoluteFilePath();
        if (!files.missingAsked.contains(absolute)) {
            files.missingAsked.insert(absolute);
            if (files.keepMissingPicture && !files.keepMissingPicture(path))
                files.cancelled = true;
        }
    }
    return resolved;
}

// The name of the picture at path: made once, from the prefix, the counter
// and the picture's extension; "" when it is no picture the export copies.
QString copiedName(QMap<QString, QString> &names, int &counter, QChar prefix, const QString &path)
{
    const auto known = names.constFind(path);
    if (known != names.cend())
        return known.value();
    const QString extension = copiedPictureExtension(path);
    if (extension.isEmpty())
        return QString();
    const QString name = prefix + QString::number(counter++) + extension;
    names.insert(path, name);
    return name;
}

QString localFileName(const CGedWebExportState &state, const QString &path)
{
    CGedWebExportFiles &files = filesOf(state);
    const QString resolved = resolvedPicture(files, path);
    if (resolved.isEmpty())
        return QString();
    return copiedName(files.localFileNames, files.localFileCounter, QLatin1Char('i'), resolved);
}

QString resourceName(const CGedWebExportState &state, const QString &url)
{
    CGedWebExportFiles &files = filesOf(state);
    // "qrc:/cmn/x.png" holds the resource ":/cmn/x.png", percent-encoded.
    const QString resource = QLatin1Char(':') + QUrl::fromPercentEncoding(url.mid(4).toUtf8());
    return copiedName(files.resourceNames, files.resourceCounter, QLatin1Char('x'), resource);
}

QString thumbnailName(const CGedWebExportState &state, const QString &url)
{
    CGedWebExportFiles &files = filesOf(state);
    int extent = 0;
    QString path;
    if (!ReadThumbnailUrl(url, &extent, &path))
        return QString();
    const QString resolved = resolvedPicture(files, path);
    if (resolved.isEmpty() || QFileInfo(resolved).fileName().startsWith(QLatin1Char('.')))
        return QString();
    const QString key = QString::number(extent) + QLatin1Char('/') + resolved;
    const auto known = files.thumbnails.constFind(key);
    if (known != files.thumbnails.cend())
        return known->name;
    const CThumbnail thumbnail = GetThumbnail(resolved, extent);
    const QString extension = QLatin1Char('.') + thumbnail.second.toLower();
    if (thumbnail.first.isEmpty() || !IsUsableWebExportExtension(extension))
        return QString();
    const QString name = QLatin1Char('t') + QString::number(++files.thumbnailCounter) + extension;
    files.thumbnails.insert(key, CGedWebExportFiles::Thumbnail{thumbnail.first, name});
    return name;
}

QString mediaName(const CGedWebExportState &state, const QString &url)
{
    const int colon = url.indexOf(QLatin1Char(':'));
    // Without a scheme the address would be read relative to the page's
    // folder, and could reach out of it: such a source is left out.
    if (colon < 0)
        return QString();
    const QString scheme = url.left(colon).toLower();
    if (scheme == QLatin1String("file"))
        return state.options.copylocalfiles ? localFileName(state, QUrl(url).toLocalFile()) : QString();
    if (scheme == QLatin1String("qrc"))
        return resourceName(state, url);
    if (scheme == QLatin1String("thumb"))
        return thumbnailName(state, url);
    // Every other scheme would load from outside the site.
    return QString();
}

} // namespace

bool IsUsableWebExportExtension(const QString &extension)
{
    // Anchored: "$" alone would let a final line feed through.
    static const QRegularExpression usable(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.[A-Za-z0-9]{1,10}")));
    return usable.match(extension).hasMatch();
}

QString UsableWebExportName(const QString &value, int maxLength)
{
    QString name;
    for (const QChar c : value) {
        if (name.size() >= maxLength)
            break;
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_')
            name.append(c);
        else if (u >= 'A' && u <= 'Z')
            name.append(QChar(u - 'A' + 'a'));
    }
    return name;
}

bool NextWebExportPage(const CGedWebExportState &state, QString *page, QString *fileName)
{
    CGedWebExportFiles &files = filesOf(state);
    if (files.pageStack.isEmpty())
        return false;
    *page = files.pageStack.takeLast();
    *fileName = files.pageNames.value(*page);
    return true;
}

void StartWebExportMap(CGedWebExportState &state, const QString &startPage)
{
    const QString index = QStringLiteral("index") + state.options.extn;
    state.preassignedPageNames.insert(startPage, index);
    state.preassignedPageNames.insert(QStringLiteral("CSS"), QStringLiteral("rootmere.css"));
    CGedWebExportFiles &files = state.files;
    auto keepMissingPicture = std::move(files.keepMissingPicture);
    files = CGedWebExportFiles();
    files.keepMissingPicture = std::move(keepMissingPicture);
    files.pageNames.insert(startPage, index);
    files.pageStack.append(startPage);
}

QString CGedDocument::WebExportPageFileName(const QString &page)
{
    const CGedWebExportState *state = Request().webExport;
    if (!state)
        return page;
    const int hash = page.indexOf(QLatin1Char('#'));
    const QString pageString = hash < 0 ? page : page.left(hash);
    CGedWebExportFiles &files = filesOf(*state);
    QString name = files.pageNames.value(pageString);
    if (name.isEmpty()) {
        name = state->preassignedPageNames.value(pageString);
        if (name.isEmpty())
            name = QString::number(files.pageCounter++) + state->options.extn;
        files.pageNames.insert(pageString, name);
        files.pageStack.append(pageString);
    }
    return hash < 0 ? name : name + page.mid(hash);
}

QString CGedDocument::WebExportMediaFileName(const QString &url)
{
    const CGedWebExportState *state = Request().webExport;
    if (!state)
        return url;
    CGedWebExportFiles &files = filesOf(*state);
    const auto known = files.sourceNames.constFind(url);
    if (known != files.sourceNames.cend())
        return known.value();
    const QString name = mediaName(*state, url);
    // Each left-out picture is counted once, however many pages show it.
    if (name.isEmpty())
        ++files.leftOutPictures;
    files.sourceNames.insert(url, name);
    return name;
}
