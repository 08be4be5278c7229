// Marker sets and reference lists: grouping by key, "Attached To" labels,
// path operations and copies that stand on their own.
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/gedreferencelist.h"
#include "tests/support/testsupport.h"

#include <deque>

namespace {

// "Birth>Place" as a path of plain labels.
CGedPath PathOf(const QString &labels)
{
    CGedPath path;
    // Empty parts are skipped, so an empty string gives an empty path and not a path with one
    // blank element.
    for (const QString &label : labels.split(QLatin1Char('>'), Qt::SkipEmptyParts))
        AppendPathElement(path, label);
    return path;
}

// "label*count" per element, "; " between.
QString Shown(const CGedPath &labels)
{
    QStringList parts;
    // Only label and count are shown; tests that care about text or HTML look at the elements
    // directly.
    for (const CGedPathElement &element : labels)
        parts << element.label + QLatin1Char('*') + QString::number(element.count);
    return parts.join(QLatin1String("; "));
}

// Group member lists, "|" between groups: "0,2|1".
QString GroupsOf(const CGedReferenceList &list)
{
    QStringList groups;
    for (const QList<int> &group : list.groups) {
        QStringList members;
        // The numbers are positions in the list's entries, in the order in which they were added.
        for (int index : group)
            members << QString::number(index);
        groups << members.join(QLatin1Char(','));
    }
    return groups.join(QLatin1Char('|'));
}

// Notes that live as long as the lists that point at them. "@N1@" points at
// a note record, anything else is the note's text.
class CNotes
{
public:
    const CGedNoteStructure *Make(const QString &spec)
    {
        // Adding at the end of a deque leaves its other elements where they are, so pointers
        // handed out earlier stay valid. A vector could move the notes and leave the lists with
        // dangling pointers.
        m_notes.emplace_back();
        CGedNoteStructure &note = m_notes.back();
        // "@N1@" loses its first and last character and becomes the id "N1".
        if (spec.startsWith(QLatin1Char('@')))
            note.xref = CGedXref(spec.mid(1, spec.size() - 2), 8);
        else
            note.lines = spec.split(QLatin1Char('/'));
        return &note;
    }

private:
    std::deque<CGedNoteStructure> m_notes;
};

} // namespace

// The tests go from single paths to whole lists: building and joining path elements, grouping
// entries by what they point at, the labels made from a group, lookup by key, and copying.
class TestGedReferenceList : public QObject
{
    Q_OBJECT

private slots:
    void pathElements()
    {
        CGedPath path;
        // With a label alone, text and HTML are taken from it.
        AppendPathElement(path, QStringLiteral("Birth"));
        AppendPathElement(path, QStringLiteral("I1"), QStringLiteral("Smith, John"), QStringLiteral("<a>J</a>"));
        // With a text but no HTML, the HTML is made from the text: "<" is escaped and the line
        // break becomes "<br/>". HTML passed in, as in the element before, is kept as given.
        AppendPathElement(path, QStringLiteral("Note"), QStringLiteral("a<b\nc"));
        QCOMPARE(path.at(0).text, QStringLiteral("Birth"));
        QCOMPARE(path.at(0).html, QStringLiteral("Birth"));
        QCOMPARE(path.at(1).html, QStringLiteral("<a>J</a>"));
        QCOMPARE(path.at(2).html, QStringLiteral("a&lt;b<br/>c"));
        QCOMPARE(path.at(2).count, 1);

        // ExtendPath returns a longer copy, so several paths can be grown from one parent; the
        // parent keeps its three elements.
        const CGedPath extended = ExtendPath(path, QStringLiteral("Citation"));
        QCOMPARE(path.size(), 3);
        QCOMPARE(extended.size(), 4);
        QCOMPARE(extended.last().label, QStringLiteral("Citation"));

        CGedPath relabelled = extended;
        // This one changes the path it is given. Null text and HTML fall back to the new label,
        // and the path it was copied from keeps "Citation".
        SetLastPathElement(relabelled, QStringLiteral("Source"), QString(), QString());
        QCOMPARE(relabelled.size(), 4);
        QCOMPARE(relabelled.last().text, QStringLiteral("Source"));
        QCOMPARE(extended.last().label, QStringLiteral("Citation"));

        CGedPath empty;
        // There is no last element to replace, and none is added.
        SetLastPathElement(empty, QStringLiteral("Birth"));
        QVERIFY(empty.isEmpty());
    }

    void joinPathElements()
    {
        CGedPath path;
        AppendPathElement(path, QStringLiteral("I1"), QStringLiteral("Smith, John"), QStringLiteral("<a>J</a>"));
        AppendPathElement(path, QStringLiteral("Birth"));
        AppendPathElement(path, QStringLiteral("Note"));
        path[1].html.clear(); // an element without HTML adds no separator

        const CGedPathElement all = JoinPathElements(path, false);
        // Labels and texts are joined with a bare comma, HTML with a comma and a space. A comma
        // inside a text is not escaped, so the joined text cannot be split back into its parts.
        QCOMPARE(all.label, QStringLiteral("I1,Birth,Note"));
        QCOMPARE(all.text, QStringLiteral("Smith, John,Birth,Note"));
        QCOMPARE(all.html, QStringLiteral("<a>J</a>, Note"));
        QCOMPARE(all.count, 1);

        // True leaves out the last element, which names the kind of thing attached rather than the
        // place it is attached to.
        const CGedPathElement withoutLast = JoinPathElements(path, true);
        QCOMPARE(withoutLast.label, QStringLiteral("I1,Birth"));
        QCOMPARE(withoutLast.html, QStringLiteral("<a>J</a>"));

        // Leaving out the only element gives an empty result, not an error.
        const CGedPathElement nothing = JoinPathElements(PathOf("Note"), true);
        QVERIFY(nothing.label.isEmpty() && nothing.text.isEmpty() && nothing.html.isEmpty());
    }

    // Each add is "path=note"; groups and the first group's "Attached To"
    // lists with the last element left out and kept.
    void grouping_data()
    {
        QTest::addColumn<QStringList>("adds");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("attachedTo");
        QTest::addColumn<QString>("links");

        // Both notes point at the same record, so entries 0 and 1 share a group although they are
        // separate structures.
        QTest::newRow("a note record met on two events")
            << QStringList{"Birth>Note=@N1@", "Death>Note=@N1@"} << "0,1" << "Birth*1; Death*1"
            << "Birth,Note*1; Death,Note*1";
        // Equal labels become one with a count, so "Birth" is shown once as 2.
        QTest::newRow("the same text twice on one event")
            << QStringList{"Birth>Note=same", "Birth>Note=same"} << "0,1" << "Birth*2" << "Birth,Note*2";
        // The path has only "Note"; once that is left out nothing remains to name, and the label
        // list is empty rather than holding a blank.
        QTest::newRow("on the record itself: no Attached To text")
            << QStringList{"Note=text"} << "0" << "" << "Note*1";
        // The text "N1" and a pointer to the record N1 need different keys, or a note's words
        // could put it in a record's group.
        QTest::newRow("a text is no record id")
            << QStringList{"Birth>Note=N1", "Birth>Note=@N1@"} << "0|1" << "Birth*1" << "Birth,Note*1";
        QTest::newRow("line break is no comma")
            << QStringList{"Birth>Note=a/b", "Birth>Note=a, b"} << "0|1" << "Birth*1" << "Birth,Note*1";
        // "z" is met first, so its group 0 holds entries 0 and 2; "a" gets group 1, although it
        // sorts earlier.
        QTest::newRow("groups in order of first appearance")
            << QStringList{"A>Note=z", "B>Note=a", "C>Note=z"} << "0,2|1" << "A*1; C*1" << "A,Note*1; C,Note*1";
        // Upper case comes before lower case, so "birth" follows "Burial", and "Birth" comes
        // before the longer "Birth,Place". Entries inside the group keep the order in which they
        // were added.
        QTest::newRow("labels sorted by code units, not as met")
            << QStringList{"Burial>Note=@N1@", "birth>Note=@N1@", "Birth>Place>Note=@N1@", "Birth>Note=@N1@"}
            << "0,1,2,3" << "Birth*1; Birth,Place*1; Burial*1; birth*1"
            << "Birth,Note*1; Birth,Place,Note*1; Burial,Note*1; birth,Note*1";
    }

    void grouping()
    {
        QFETCH(QStringList, adds);
        QFETCH(QString, groups);
        QFETCH(QString, attachedTo);
        QFETCH(QString, links);

        // Declared before the list so that it is destroyed after it: the entries point at these
        // notes.
        CNotes notes;
        CGedReferenceList list;
        for (const QString &add : adds)
            list.AddNoteStructure(PathOf(add.section(QLatin1Char('='), 0, 0)),
                                  notes.Make(add.section(QLatin1Char('='), 1)));
        QCOMPARE(GroupsOf(list), groups);
        // Each entry stores its group's number and each group lists its entries. The two must
        // agree, since either may be used to reach the other.
        for (int i = 0; i < list.entries.size(); ++i)
            QVERIFY(list.groups.at(list.entries.at(i).group).contains(i));
        QCOMPARE(Shown(list.AttachedToLabels(list.groups.first(), true)), attachedTo);
        QCOMPARE(Shown(list.AttachedToLabels(list.groups.first(), false)), links);
    }

    void attachedToKeepsTheFirstPathsHtml()
    {
        CNotes notes;
        CGedReferenceList list;
        CGedPath first;
        AppendPathElement(first, QStringLiteral("I1"), QStringLiteral("John"), QStringLiteral("<a>John</a>"));
        AppendPathElement(first, QStringLiteral("Note"));
        CGedPath second = first;
        // The label stays "I1", so both paths still count as the same place; only the HTML
        // differs.
        second[0].html = QStringLiteral("<b>other</b>");
        list.AddNoteStructure(first, notes.Make(QStringLiteral("@N1@")));
        list.AddNoteStructure(second, notes.Make(QStringLiteral("@N1@")));
        const CGedPath labels = list.AttachedToLabels(list.groups.first(), true);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().html, QStringLiteral("<a>John</a>"));
        // The second path is counted, though its HTML is dropped.
        QCOMPARE(labels.first().count, 2);
    }

    void findByKey()
    {
        CNotes notes;
        CGedReferenceList list;
        list.AddNoteStructure(PathOf("Birth>Note"), notes.Make(QStringLiteral("@N1@")));
        list.AddNoteStructure(PathOf("Death>Note"), notes.Make(QStringLiteral("text")));
        const CGedXref link(QStringLiteral("I1"), 4);
        const CGedXref unlinked;
        CGedReferenceList links;
        // A record link is keyed by the bare id, "I1", where a note pointer has "@N1@" and a note
        // text has "=" in front.
        links.AddRecordLink(PathOf("Husband Link"), &link);
        links.AddRecordLink(PathOf("Wife Link"), &unlinked);
        links.AddRecordLink(PathOf("Child Link"), &link);

        QVERIFY(list.FindByKey(QStringLiteral("@N1@")));
        QCOMPARE(*list.FindByKey(QStringLiteral("=text")), QList<int>{1});
        QVERIFY(!list.FindByKey(QStringLiteral("N1")));
        // An empty key finds nothing. That matters for the links below, where the unlinked entry
        // has no id to be found by.
        QVERIFY(!list.FindByKey(QString()));
        QCOMPARE(*links.FindByKey(QStringLiteral("I1")), (QList<int>{0, 2}));
        QVERIFY(!links.FindByKey(QString()));
        // The two links to I1 share group 0 and the unlinked one has group 1 to itself, so an
        // entry without a key is still listed.
        QCOMPARE(links.groups.size(), 2);
        // The entry holds the address it was given, so the structure must outlive the list.
        QCOMPARE(links.entries.at(1).structure, static_cast<const void *>(&unlinked));
    }

    void embeddedObjectsWithoutFilesStayApart()
    {
        const CGedMultimediaLink empty;
        CGedMultimediaLink pointer;
        pointer.xref = CGedXref(QStringLiteral("M1"), 32);
        CGedReferenceList list;
        // The same object is added twice on purpose: without a file or a pointer it has no key,
        // and even the same address does not join two entries.
        list.AddMultimediaLink(PathOf("Birth>Multimedia"), &empty);
        list.AddMultimediaLink(PathOf("Death>Multimedia"), &empty);
        list.AddMultimediaLink(PathOf("Death>Multimedia"), &pointer);
        list.AddMultimediaLink(PathOf("Burial>Multimedia"), &pointer);
        QCOMPARE(GroupsOf(list), QStringLiteral("0|1|2,3"));
        // Only the pointer has a key; the groups without one are reached by number.
        QCOMPARE(list.groupByKey.keys(), QStringList{"@M1@"});
    }

    void copiesStandAlone()
    {
        CNotes notes;
        CGedMarkerSet set;
        set.notes.AddNoteStructure(PathOf("Birth>Note"), notes.Make(QStringLiteral("a")));
        set.idPrefix = QStringLiteral("1_");

        CGedMarkerSet copy = set;
        // The copy puts this note into group 0 beside the first "a", which shows that its key map
        // came along with the entries. "b" then opens group 1.
        copy.notes.AddNoteStructure(PathOf("Death>Note"), notes.Make(QStringLiteral("a")));
        copy.notes.AddNoteStructure(PathOf("Death>Note"), notes.Make(QStringLiteral("b")));
        // Changes an element deep inside a path, where shared data would show up in the original.
        copy.notes.entries[0].path[0].label = QStringLiteral("Changed");
        copy.notes.markedCount = 3;
        QCOMPARE(copy.idPrefix, QStringLiteral("1_"));

        QCOMPARE(set.notes.entries.size(), 1);
        QCOMPARE(GroupsOf(set.notes), QStringLiteral("0"));
        QCOMPARE(set.notes.groupByKey.size(), 1);
        QCOMPARE(set.notes.entries.at(0).path.at(0).label, QStringLiteral("Birth"));
        QCOMPARE(set.notes.markedCount, 0);
        QCOMPARE(GroupsOf(copy.notes), QStringLiteral("0,1|2"));

        copy.notes.Clear();
        QVERIFY(copy.notes.entries.isEmpty() && copy.notes.groups.isEmpty() && copy.notes.groupByKey.isEmpty());
        QCOMPARE(copy.notes.markedCount, 0);
        // After Clear the same text must open a new group numbered 0. A key left behind would
        // point at a group that no longer exists.
        copy.notes.AddNoteStructure(PathOf("Birth>Note"), notes.Make(QStringLiteral("a")));
        QCOMPARE(copy.notes.entries.first().group, 0);
    }

    void mergeAttachedToLabels()
    {
        CGedPath labels;
        AppendPathElement(labels, QStringLiteral("Death"), QStringLiteral("Death (first)"));
        AppendPathElement(labels, QStringLiteral("Birth"));
        AppendPathElement(labels, QStringLiteral("Death"), QStringLiteral("Death (second)"));
        // Two elements without a label, told apart by their HTML, show that an empty label is
        // merged like any other.
        AppendPathElement(labels, QString(), QString(), QStringLiteral("x"));
        AppendPathElement(labels, QString(), QString(), QStringLiteral("y"));
        labels[0].count = 2;
        labels[2].count = 3;
        const CGedPath merged = MergeAttachedToLabels(labels);
        // Counts of equal labels are added, 2 + 3 for "Death" and 1 + 1 for the empty label, and
        // the result is sorted with the empty label first.
        QCOMPARE(Shown(merged), QStringLiteral("*2; Birth*1; Death*5"));
        QCOMPARE(merged.at(0).html, QStringLiteral("x"));
        // As in a list's own labels, the first element met supplies text and HTML.
        QCOMPARE(merged.at(2).text, QStringLiteral("Death (first)"));
    }

    void markerListAppendUnsorts()
    {
        CGedMarkerList marks;
        // Set by hand, as Append must clear it: the new mark goes in without regard to order, so
        // the list can no longer count as sorted.
        marks.sorted = true;
        marks.Append(QStringLiteral("0002"), QStringLiteral("2"), QStringLiteral("<a>2</a>"));
        QVERIFY(!marks.sorted);
        QCOMPARE(marks.marks.size(), 1);
        QCOMPARE(marks.marks.first().html, QStringLiteral("<a>2</a>"));
    }
};

RM_TEST(TestGedReferenceList);
#include "tst_gedreferencelist.moc"
