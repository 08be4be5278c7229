#pragma once
#include "gedcom/gedvalues.h"

class CGedFieldRows;
class CGedMarkerList;
class CGedRenderContext;

// An ADDRESS_STRUCTURE. It has no line of its own: the ADDR line and the
// PHON, EMAIL, FAX and WWW lines stand beside each other under the owner, so
// the address is read from the owner's node list and claims what it
// understands from there.
class CGedAddress
{
public:
    CGedAddress() = default;
    explicit CGedAddress(QList<CGedNode *> &nodes) { SetFromNodes(nodes); }

    CGedAddress &SetFromNodes(QList<CGedNode *> &nodes);
    // The first ADDR line, else ADR1, else empty; one final period removed
    // (body in render/records).
    QString FirstLine() const;
    // The address lines, its parts and its phone, email, fax and web entries
    // as field rows (body in render/records).
    CGedFieldRows BuildFieldRows(CGedRenderContext context, const CGedMarkerList &marks) const;

    TGedOwnedPtr<CGedLinesValue> addr;
    QList<CGedNode *> addrUnparsed;
    TGedOwnedPtr<CGedValue> adr1;
    TGedOwnedPtr<CGedValue> adr2;
    TGedOwnedPtr<CGedValue> adr3;
    TGedOwnedPtr<CGedValue> city;
    TGedOwnedPtr<CGedValue> state;
    TGedOwnedPtr<CGedValue> postalCode;
    TGedOwnedPtr<CGedValue> country;
    // One entry per line in file order; values and nodes run in parallel.
    QStringList phoneValues;
    QList<CGedNode *> phoneNodes;
    QStringList emailValues;
    QList<CGedNode *> emailNodes;
    QStringList faxValues;
    QList<CGedNode *> faxNodes;
    QStringList wwwValues;
    QList<CGedNode *> wwwNodes;
};
