#include "tests/support/testsupport.h"

#include "settings/mainmenuitem.h"
#include "settings/report.h"
#include "settings/settingspanels.h"
#include "ui/cmnpanel.h"

#include <QVBoxLayout>
#include <QWidget>

namespace {

// What the stand-in factories were asked for.
struct Asked
{
    CCmnStackElt *element = nullptr;
    QBoxLayout *layout = nullptr;
    QWidget *parent = nullptr;
};
Asked g_asked;

CCmnPanel *recordMainMenuItem(CMainMenuItemStackElt &element, QBoxLayout *layout, QWidget *parent)
{
    g_asked = {&element, layout, parent};
    return nullptr;
}

CCmnPanel *recordReport(CReportStackElt &element, QBoxLayout *layout, QWidget *parent)
{
    g_asked = {&element, layout, parent};
    return nullptr;
}

} // namespace

// The two stacks the document holds reach their panels only through the
// table the top layer fills; this test puts its own in and the program's
// back.
class TestSettingsPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_program = SettingsPanelFactories(); }
    void cleanup()
    {
        SetSettingsPanelFactories(m_program);
        g_asked = Asked();
    }

    // Each element hands itself, the layout and the parent to its own
    // factory.
    void elementsAskTheirFactory()
    {
        CSettingsPanelFactories factories;
        factories.mainMenuItem = recordMainMenuItem;
        factories.report = recordReport;
        SetSettingsPanelFactories(factories);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);

        CMainMenuItemStackElt item(QStringLiteral("help.html"), QStringLiteral("Entry"), CMainMenuItem());
        QCOMPARE(item.CreatePanel(layout, &page), nullptr);
        QCOMPARE(g_asked.element, static_cast<CCmnStackElt *>(&item));
        QCOMPARE(g_asked.layout, static_cast<QBoxLayout *>(layout));
        QCOMPARE(g_asked.parent, &page);

        CReportStackElt report(QStringLiteral("Report 1"), CReport());
        QCOMPARE(report.CreatePanel(layout, &page), nullptr);
        QCOMPARE(g_asked.element, static_cast<CCmnStackElt *>(&report));
    }

    // An empty table makes no panel and asks nothing.
    void emptyTableMakesNoPanel()
    {
        SetSettingsPanelFactories(CSettingsPanelFactories());
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        CMainMenuItemStackElt item(QString(), QStringLiteral("Entry"), CMainMenuItem());
        CReportStackElt report(QStringLiteral("Report 1"), CReport());
        QCOMPARE(item.CreatePanel(layout, &page), nullptr);
        QCOMPARE(report.CreatePanel(layout, &page), nullptr);
        QCOMPARE(g_asked.element, nullptr);
    }

private:
    CSettingsPanelFactories m_program;
};

RM_TEST(TestSettingsPanels);
#include "tst_settingspanels.moc"
