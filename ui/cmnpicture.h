#pragma once
// A photo as a picture control edits it: where it comes from (a file, a
// compiled-in resource or the encoded bytes themselves), the user's
// brightness, contrast and gamma, mirroring and quarter turns, and the
// rendered pixmap. Renderings of files and resources are kept in the
// application's pixmap cache, so going back to earlier settings is instant.
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

class CCmnPicture
{
public:
    static constexpr int MinGamma = 10;
    static constexpr int MaxGamma = 500;
    static constexpr int NeutralGamma = 100;
    static constexpr int MinBrightness = -100;
    static constexpr int MaxBrightness = 100;
    static constexpr int NeutralBrightness = 0;
    static constexpr int MinContrast = 0;
    static constexpr int MaxContrast = 500;
    static constexpr int NeutralContrast = 100;
    static constexpr int MaxRotation = 3;

    // Empty: no source, neutral adjustments, nothing rendered, no message.
    void Reset();

    // Each value is clamped to its range; a value equal to the current one
    // keeps the rendering (and any message).
    void SetBrightness(int value);
    void SetContrast(int value);
    void SetGamma(int value);
    void SetRotation(int value);

    // A new source: the rendering and any message go.
    void SetPath(const QString &newPath);
    void SetImageData(const QByteArray &bytes);

    // Makes `pixmap` unless there is one already or a failure stands. Encoded
    // bytes win over the path and are never cached; a path that cannot be
    // read leaves the reason in `message`.
    void Load();
    // Adjusts, mirrors and turns the image into `pixmap`. An image handed
    // over (moved) is worked on in place.
    void Render(QImage image);

    // The file path as chosen, or a resource path beginning with ":"; empty
    // when the picture comes from `imageData` or there is none.
    QString path;
    QByteArray imageData;
    int gamma = NeutralGamma;
    int brightness = NeutralBrightness;
    int contrast = NeutralContrast;
    bool flipVertical = false;
    bool flipHorizontal = false;
    int rotation = 0; // quarter turns clockwise
    QPixmap pixmap;   // null: not rendered yet
    // Why the last load failed. While it is set no load is tried again.
    QString message;
};

// The image with the three adjustments applied per channel through one
// 256-entry table: brightness, then contrast, then gamma, each step clamped
// to 0..255 and neutral steps left out. An image without a colour table comes
// back as opaque 32-bit RGB; an indexed or monochrome one keeps its indexes
// and gets an adjusted opaque table. With all three neutral the image comes
// back as it is. The caller's image is never changed; one handed over (moved)
// is adjusted in place, without a second photo's worth of memory.
QImage CmnAdjustImage(QImage image, int brightness, int contrast, int gamma);

// True for a file path: not empty and not a resource path (leading ":").
bool CmnIsFilePath(const QString &path);
