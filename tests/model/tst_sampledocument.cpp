/*
 * Loads the built-in sample from the program's resources and checks its content in two independent
 * tests. One tallies the records by type after a load that must give no error, warning or
 * duplicate; the other gathers the media files below the root node and resolves each to an
 * existing image.
 */
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"

#include <QSet>

namespace {

const QString kSamplePath = QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");

} // namespace

// The sample a new user opens first must load cleanly, with every picture.
class TestSampleDocument : public QObject
{
    Q_OBJECT
private slots:
    void loadsWithoutWarnings()
    {
        CGedDocument document;
        QString warnings;
        // An empty QString equals a null one, so this passes for either form of "no error".
        QCOMPARE(document.Load(kSamplePath, 0, &warnings), QString());
        QCOMPARE(warnings, QString());
        QCOMPARE(document.DuplicateCount(), 0);

        QMap<int, int> counts;
        for (const CGedRec *record : document.Records())
            ++counts[record->Type()];
        QVERIFY(counts.value(GedRecType::Indi) >= 60 && counts.value(GedRecType::Indi) <= 150);
        for (int type : {GedRecType::Fam, GedRecType::Obje, GedRecType::Note, GedRecType::Repo, GedRecType::Sour,
                         GedRecType::Subm})
            QVERIFY2(counts.value(type) > 0, qPrintable(QStringLiteral("no record of type %1").arg(type)));
    }

    void everyPictureResolves()
    {
        CGedDocument document;
        QCOMPARE(document.Load(kSamplePath, 0, nullptr), QString());
        // A set, so a picture linked from several places counts once towards the minimum.
        QSet<QString> media;
        GedCollectMediaFiles(document.RootNode(), media);
        QVERIFY(media.size() >= 33);
        for (const QString &file : qAsConst(media)) {
            const QString resolved = document.ResolveMediaPath(file);
            // The prefix check rejects a path that resolves outside the sample's resource folder,
            // even if a file exists there.
            QVERIFY2(resolved.startsWith(QLatin1String(":/rtm/inbuiltsample/")) && QFileInfo::exists(resolved),
                     qPrintable(file + QStringLiteral(" -> ") + resolved));
            QVERIFY(IsImageFile(QString(), resolved));
        }
    }
};

RM_TEST(TestSampleDocument);
#include "tst_sampledocument.moc"
