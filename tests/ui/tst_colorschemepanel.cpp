/*
 * Checks the panel that lets the user pick a colour scheme, on its own and inside a stack dialog.
 * A stored id is turned into a combo box row with a display name, the row decides the sample
 * picture, and accepting the dialog writes the row's id back into the stack element's record. The
 * sample images themselves are checked too: they share one size and contain the colours of their
 * scheme.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmncolorscheme.h"
#include "foundation/cmnwhatsthis.h"
#include "ui/cmncolorschemepanel.h"
#include "ui/cmndialog.h"
#include "ui/cmnstackpanel.h"

#include <QBoxLayout>

namespace {

// A picture that can't be loaded comes back as a null image. Two null images compare equal, so
// callers have to rule that out separately.
QImage sample(const QString &id)
{
    return QPixmap(CmnGetAppDescriptor().ResourcePath(QStringLiteral("colorscheme/sample-%1.png").arg(id)))
        .toImage();
}

} // namespace

class TestColorSchemePanel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The answerer captures local variables of the test by reference and must not outlive it.
        // The help table is emptied because one test fills it.
        CmnSetDialogAnswerer();
        CmnWhatsThisTable().clear();
    }

    // The panel inside a stack dialog, as the preferences show it: an id
    // that names no scheme shows and stores as the first scheme; a choice
    // stores its id and shows its sample.
    void schemeInAStackDialog_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded"); // the display name shown first
        QTest::addColumn<QString>("choose"); // the display name the user picks; none when empty
        QTest::addColumn<QString>("result");
        QTest::newRow("unknown id") << "PURPLE" << "Sepia" << QString() << "SEPIA";
        QTest::newRow("empty id") << QString() << "Sepia" << QString() << "SEPIA";
        // Ids are matched with regard to case: "slate" isn't "SLATE" and falls back to the first
        // scheme.
        QTest::newRow("an id in another case is unknown") << "slate" << "Sepia" << QString() << "SEPIA";
        QTest::newRow("a known id") << "HIGHCONTRAST" << "High Contrast" << QString() << "HIGHCONTRAST";
        QTest::newRow("Slate chosen") << "SEPIA" << "Sepia" << "Slate" << "SLATE";
        // The display name and the stored id can differ entirely, so the record must get the id
        // from the row's data and not its text.
        QTest::newRow("Black & White chosen over an unknown id") << "PURPLE" << "Sepia" << "Black & White" << "GREY";
    }
    void schemeInAStackDialog()
    {
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        QFETCH(QString, choose);
        QFETCH(QString, result);
        CCmnColorScheme scheme;
        scheme.id = stored;
        CCmnStackDialog dialog(QStringLiteral("CStylePreferences.html"));
        dialog.m_stack.Append(new CCmnColorSchemeStackElt(QStringLiteral("Color Scheme"), scheme));

        QString shownFirst;
        QImage firstPicture;
        QImage picture;
        // Runs while Exec() has the dialog open and stands in for the user. The panels are
        // reachable here because the dialog has built them by then; the casts are unchecked and
        // rely on the single element at row 0 being a colour scheme.
        CmnSetDialogAnswerer([&](QDialog &) {
            auto *stackPanel = static_cast<CCmnStackPanel *>(dialog.Panel());
            auto *panel = static_cast<CCmnColorSchemePanel *>(stackPanel->PanelAtRow(0));
            CCmnComboBox *combo = panel->StyleComboBox();
            shownFirst = combo->currentText();
            firstPicture = panel->SampleLabel()->pixmap(Qt::ReturnByValue).toImage();
            // Changing the index makes the panel swap its sample, so the second picture must be
            // taken after it.
            if (!choose.isEmpty())
                combo->setCurrentIndex(combo->findText(choose));
            picture = panel->SampleLabel()->pixmap(Qt::ReturnByValue).toImage();
            return int(QDialog::Accepted);
        });
        QCOMPARE(dialog.Exec(), int(QDialog::Accepted));
        QCOMPARE(shownFirst, loaded);
        QStringList ids;
        QStringList names;
        CmnColorSchemeIds(&ids, &names);
        // The two lists run in parallel: the position of "Sepia" among the names gives "SEPIA"
        // among the ids.
        QCOMPARE(firstPicture, sample(ids.value(names.indexOf(loaded))));
        // The result is read from the element in the dialog's stack, not from the local scheme it
        // was made from.
        QCOMPARE(static_cast<CCmnColorSchemeStackElt *>(dialog.m_stack.at(0))->record.id, result);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture, sample(result));
    }

    void comboListsTheSchemesWithTheirIds()
    {
        CCmnColorScheme scheme;
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        // Declared after its host, the panel is destroyed first, so the host never tries to delete
        // an object that lives on the stack.
        CCmnColorSchemePanel panel(&scheme, layout);
        CCmnComboBox *combo = panel.StyleComboBox();
        QStringList rows;
        for (int i = 0; i < combo->count(); ++i)
            rows << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
        QCOMPARE(rows, QStringList({"Sepia=SEPIA", "Desert=DESERT", "Slate=SLATE", "High Contrast=HIGHCONTRAST",
                                    "Black & White=GREY"}));
        QCOMPARE(panel.SampleLabel()->frameShape(), QFrame::Panel);
        QCOMPARE(panel.m_helpPageName, QStringLiteral("CCmnColorSchemePanel.html"));
        QVERIFY(panel.HasHelp());
    }

    void styleComboHasItsWhatsThis()
    {
        // Filled before the panel is built, so that the combo box can find its text while the
        // controls are set up.
        CmnLoadWhatsThisTable();
        CCmnColorScheme scheme;
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        CCmnColorSchemePanel panel(&scheme, layout);
        QVERIFY(!panel.StyleComboBox()->whatsThis().isEmpty());
        QVERIFY(panel.HasWhatsThis());
    }

    // The five samples are pictures of a page, each in its scheme's own
    // colours: every one of the eight appears.
    void samplesShowTheSchemeColours()
    {
        QStringList ids;
        // A null pointer is passed for the list that isn't wanted, here the names.
        CmnColorSchemeIds(&ids, nullptr);
        QCOMPARE(ids.size(), 5);
        QSize size;
        for (const QString &id : qAsConst(ids)) {
            const QImage image = sample(id).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable(id));
            // The first sample sets the size that the others are held to.
            if (size.isEmpty())
                size = image.size();
            QCOMPARE(image.size(), size);
            QSet<QRgb> present;
            for (int y = 0; y < image.height(); ++y) {
                // The conversion to RGB32 makes each pixel one QRgb, which is what allows this
                // cast. That format leaves the top byte open, so it is set to 0xFF below to match
                // the opaque values of QColor::rgb().
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    present.insert(line[x] | 0xFF000000u);
            }
            for (const QString &colour : CmnColorSchemeColors(id))
                QVERIFY2(present.contains(QColor(colour).rgb()), qPrintable(id + QLatin1Char(' ') + colour));
        }
    }
};

RM_TEST(TestColorSchemePanel);
#include "tst_colorschemepanel.moc"
