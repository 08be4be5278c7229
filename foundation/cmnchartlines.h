#pragma once
// The lines of the charts: thin absolutely positioned div elements between
// the person boxes. Every length is in em, within a chart area of the given
// size; y grows downwards. Numbers are written like printf's %g.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

// A length or number as chart CSS writes it: printf's %g with 6 significant
// digits ("25", "15.7", "0.15"), never the locale's decimal comma.
QString CmnCssNumber(double value);

// A bar `length` wide and `thickness` high with its top-left corner at `topLeft`.
QString CmnHtmlCssHLine(const QSizeF &container, const QPointF &topLeft, double length, double thickness,
                        const QString &colour);
// A bar `thickness` wide and `length` high.
QString CmnHtmlCssVLine(const QSizeF &container, const QPointF &topLeft, double length, double thickness,
                        const QString &colour);

// Parents A and B joined by a bar a fraction f of the way down to child C;
// the drop to the child is drawn only with `child`.
QString CmnHtmlCssFamilyConnector(const QSizeF &container, const QRectF &a, const QRectF &b, const QRectF &c,
                                  double w, const QString &colour, double f, bool child);
// Parents A and B joined above a row of children; f1 places the parents' bar,
// f2 the children's.
QString CmnHtmlCssFamilyChildrenConnector(const QSizeF &container, const QRectF &a, const QRectF &b,
                                          const QVector<QRectF> &children, double w, const QString &colour,
                                          double f1, double f2);
// Box P joined from its right edge to a column of boxes on its right.
QString CmnHtmlCssForkConnector(const QSizeF &container, const QRectF &p, const QVector<QRectF> &children,
                                double w, const QString &colour, double f);
// Box P joined from its bottom edge to a column of boxes below and to the right.
QString CmnHtmlCssTreeConnector(const QSizeF &container, const QRectF &p, const QVector<QRectF> &children,
                                double w, const QString &colour, double f);
// Parents A (upper) and B (lower) on the right joined to child C on the left.
QString CmnHtmlCssPedigreeConnector(const QSizeF &container, const QRectF &a, const QRectF &b, const QRectF &c,
                                    double w, const QString &colour, double f, bool child);
