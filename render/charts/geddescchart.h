#pragma once
// The layout of a descendant chart: one column per generation from left to
// right; below each descendant's box the slightly indented boxes of his or
// her spouses; each family's children in the next column, level with the
// spouse (or the parent) they descend from.
#include <QList>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QVector>

#include <memory>
#include <vector>

class CDescChartSettings;
class CGedIndiRec;

// One placed box.
class CDescChartEntry
{
public:
    // Indexes of this person's spouse entries.
    QList<int> spouses;
    // Indexes of the entries of the children placed under this entry.
    QList<int> children;
    // Not owned; null only for the anchor entry 0.
    const CGedIndiRec *individual = nullptr;
    // Outer size, em.
    QRectF box;
    bool isSpouse = false;
    // 0 for the root and its spouses, 1 for their children, and so on.
    int generation = 0;
};

class CDescChartLayout
{
public:
    // Entry 0 is the anchor of the root: no individual, an empty box, never
    // drawn. The settings must outlive the layout.
    explicit CDescChartLayout(const CDescChartSettings &settings);

    // Places the individuals one below the other in the generation's column,
    // each with (recursively) its spouses and descendants, under the anchor
    // entry; none starts above minimumTop. With a partner filter only the
    // families with that partner are followed.
    void Place(int generation, int anchor, const QList<const CGedIndiRec *> &individuals,
               const CGedIndiRec *partnerFilter, double minimumTop);

    // The "maxgens" setting within 0 to 20: a value outside counts as the
    // nearer bound.
    int MaxGenerations() const { return m_maxGenerations; }

    const CDescChartSettings *settings;
    QSizeF spouseSize;
    QSizeF descendantSize;
    // For each generation column, the bottom of the last box placed in it.
    QList<double> columnBottoms;
    std::vector<std::unique_ptr<CDescChartEntry>> entries;

private:
    void PlaceOne(int generation, int anchor, const CGedIndiRec *individual, const CGedIndiRec *partnerFilter,
                  double minimumTop);

    int m_maxGenerations;
    // The individuals whose families have been laid out, per generation:
    // laid out again, a family would repeat its whole subtree, and a person
    // among his own descendants would never end.
    QVector<QSet<const CGedIndiRec *>> m_expanded;
};

// The tints of individuals who appear more than once in one chart.
class CDescChartPalette
{
public:
    // The next of 32 colours; from the 33rd call on "#ffffff".
    QString NextColour();

private:
    int m_counter = 0;
};
