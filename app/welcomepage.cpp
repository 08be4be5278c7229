/*
 * Puts the welcome fragment together as one string, top to bottom: greeting, menu commands,
 * feature list, character set note and footer, with the framed box wrapped round it last. Plain
 * text goes through esc first, and the CmnHtml builders then nest the escaped pieces, so what they
 * return is markup and is joined on as it stands. Nothing is kept between calls; each one reads
 * the application descriptor afresh.
 */
#include "app/welcomepage.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnhtml.h"
#include "pages/gedpagelinks.h"

#include <QUrl>

namespace {

// Takes plain text and gives text fit for markup. Apply it once to each piece: a second pass would
// escape the entities of the first, and the reader would see them spelled out.
QString esc(const QString &text)
{
    return CmnHtmlEscape(text);
}

// Expects the command as plain text, since it does the escaping itself. "Open GEDCOM" gives a bold
// Open GEDCOM, " from the ", a bold File and " menu"; the result is markup and must not go through
// esc again.
QString fileMenuCommand(const QString &command)
{
    return CmnHtmlB(esc(command)) + esc(QStringLiteral(" from the ")) + CmnHtmlB(esc(QStringLiteral("File"))) +
           esc(QStringLiteral(" menu"));
}

} // namespace

QString HtmlWelcomePage()
{
    const CCmnAppDescriptor &descriptor = CmnGetAppDescriptor();
    // Escaped here once, so the paragraphs below can join it straight to their markup.
    const QString product = esc(descriptor.displayName);

    // Only %1 is a place for arg to fill; the % of "120%;" has no digit after it and stays as
    // written. margin-top has to follow margin, whose 0 would otherwise win and take away the gap
    // above the box.
    const QString boxStyle =
        QStringLiteral("margin: 0 auto; padding: 0.5em; text-align: left; width: 994px; border: solid #E4C6C6 3px; "
                       "margin-top: 10px; font-size: 120%; background-image: url(%1); "
                       "background-repeat: no-repeat; background-position: bottom right;")
            .arg(descriptor.ResourceUrl(QStringLiteral("niftybackground.png")));

    // Percentage sizes multiply through nested elements: 140% inside the box's 120% shows at 1.4 x
    // 1.2 = 1.68 times the size of the text around the box.
    QString html = CmnHtmlPEx({{QStringLiteral("style"), QStringLiteral("font-size: 140%; ")}},
                              esc(QStringLiteral("Welcome to ")) + product);

    html += CmnHtmlUl(
        CmnHtmlLi(esc(QStringLiteral("To display any GEDCOM file choose ")) +
                  fileMenuCommand(QStringLiteral("Open GEDCOM"))) +
        CmnHtmlLi(esc(QStringLiteral("Or, to display a sample GEDCOM included with ")) + product +
                  esc(QStringLiteral(" choose ")) + fileMenuCommand(QStringLiteral("Open Sample GEDCOM"))));

    // Entries are finished markup, which lets one of them carry the tag icon: its sentence is
    // split in two so that the img element stays outside esc. A new entry must escape its own
    // text.
    const QString items[] = {
        esc(QStringLiteral("View ")) + CmnHtmlB(esc(QStringLiteral("ALL"))) +
            esc(QStringLiteral(" the data within a GEDCOM file")),
        esc(QStringLiteral("Display attractive charts including pedigrees, family charts and descendants charts")),
        esc(QStringLiteral("Create highly configurable ancestor or descendant reports including narrative, charts "
                           "and tables, numbered using any of the standard Genealogical numbering systems")),
        esc(QStringLiteral("Locate data within the GEDCOM file using various indexes including individual name, "
                           "place names, dates of birth/death/marriage, and more")),
        esc(QStringLiteral("Display the photos attached to a GEDCOM as both thumbnails and full images, including "
                           "captions")),
        esc(QStringLiteral("Display sortable summary tables for all individuals")),
        esc(QStringLiteral("View the raw GEDCOM data in a hyperlinked form")),
        esc(QStringLiteral("Print any page")),
        esc(QStringLiteral("Highlight individuals by tagging them and/or their ancestors/descendants. Tagged "
                           "records are marked with a tag (")) +
            CmnHtmlSelfClosingTag(HtmlTaggedRecordIcon(), QStringLiteral("img")) +
            esc(QStringLiteral(") wherever they appear.")),
        esc(QStringLiteral("Export records as text/CSV files (e.g. for import to spreadsheets)")),
        esc(QStringLiteral("Export as a new GEDCOM using any GEDCOM supported character set (inc. ANSEL)")),
        esc(QStringLiteral("Export a web site using the same structure and appearance as that of ")) + product +
            esc(QStringLiteral(" itself - a very simple way to easily produce a web site containing charts, "
                               "powerful indexes, sortable summary tables, etc, all from a single GEDCOM file. The "
                               "generated HTML is fully XHTML/CSS compliant and makes no special requirements on "
                               "the web server or client browsers.")),
        esc(QStringLiteral("Export individual ancestor/descendant reports as standalone web pages")),
        esc(QStringLiteral("When exporting you can restrict the exported data both by limiting it to tagged "
                           "individuals only, and/or by excluding and/or privatizing individuals based on their "
                           "dates of birth")),
        esc(QStringLiteral("You have considerable control over the appearance and content of displayed pages, and "
                           "hence exported web sites.")),
    };
    // Items appear in the order of the array, and the loop takes its length from there, so no
    // count needs changing when one is added.
    QString list;
    for (const QString &item : items)
        list += CmnHtmlLi(item);
    html += CmnHtmlP(product +
                     esc(QStringLiteral(" is a tool for displaying and manipulating GEDCOM files. You can: ")) +
                     CmnHtmlUl(list));

    html += CmnHtmlP(
        product +
        esc(QStringLiteral(" supports GEDCOM files written using any compliant character set and from any platform "
                           "(including Mac). It supports all known character sets seen in GEDCOM files including "
                           "ANSEL, ANSI, Apple/Mac, ASCII, Windows and all Unicode variants (including UTF-8). It "
                           "correctly handles accented characters in all these file formats. When re-exporting to "
                           "new GEDCOM files you can save in any of the supported character sets so ")) +
        product + esc(QStringLiteral(" is ideal for converting GEDCOM files from one character set to another.")));

    // The site's host name as plain text: the page has no links.
    const QString host = QUrl(descriptor.webSiteUrl).host();
    // Here the unescaped displayName is right, because the joined sentence is escaped as a whole.
    // The middle dot is an entity and has to stay outside esc. An address without a scheme gives
    // an empty host, and the line then ends after the dot.
    html += CmnHtmlPEx({{QStringLiteral("style"), QStringLiteral("border-top: thin solid black; font-size: 90%; ")}},
                       esc(descriptor.displayName + QStringLiteral(" is a product of ") + descriptor.makerName +
                           QStringLiteral(". ")) +
                           QStringLiteral(" &middot; ") + esc(host));

    return CmnHtmlDivEx({{QStringLiteral("style"), boxStyle}}, html);
}
