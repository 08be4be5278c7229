#pragma once
// A host for the command classes without any window: it gives them a
// document, the address on display and live settings, and writes down what
// they ask of it.
#include "app/commandhost.h"
#include "app/programsettings.h"
#include "model/geddocument.h"
#include "pages/gedpageaddress.h"

#include <QStringList>
#include <QUrl>

#include <memory>

namespace RmTest {

class TestHost : public CCommandHost
{
public:
    bool Open(const QString &path)
    {
        document = std::make_unique<CGedDocument>();
        return document->Load(path, 0, nullptr).isEmpty();
    }
    void Show(const QString &pageString) { address = QUrl(ScreenPageUrl(pageString)); }

    CGedDocument *Document() const override { return document.get(); }
    CDisplayedPage DisplayedPage() const override { return DisplayedPageOf(document.get(), address); }
    void ShowPage(const QString &pageString) override
    {
        shown << pageString;
        Show(pageString);
    }
    void ReloadPage() override { ++reloads; }
    void RefreshCurrentPage(bool toIndex) override { refreshes << toIndex; }
    void ApplyDisplaySettings() override
    {
        ++applies;
        if (document)
            document->SetSettings(settings.DocumentSettings(document->Settings()));
    }
    void UpdateRecordActions() override { ++updates; }
    QWidget *DialogParent() const override { return nullptr; }
    const CProgramSettings &ProgramSettings() const override { return settings; }

    std::unique_ptr<CGedDocument> document;
    CProgramSettings settings;
    QUrl address;
    QStringList shown;
    int reloads = 0;
    QList<bool> refreshes;
    int updates = 0;
    int applies = 0;
};

} // namespace RmTest
