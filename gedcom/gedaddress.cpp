/*
 * Fills an address from the node list of its owner. The first ADDR line supplies the address text
 * and, through its children, the separate parts such as city and country. Phone, email, fax and
 * web lines are then collected from the owner's list itself, whether or not an ADDR line was
 * there.
 */
#include "gedcom/gedaddress.h"

#include "gedcom/gedtags.h"

namespace {

void TakeAllValues(QList<CGedNode *> &nodes, const QString &tag, QStringList &values, QList<CGedNode *> &taken)
{
    const QList<CGedNode *> found = GedTakeAll(nodes, tag);
    for (CGedNode *node : found) {
        // Node and value are appended together so that one index fits both lists.
        taken.append(node);
        values.append(GedNodeValue(node));
    }
}

} // namespace

CGedAddress &CGedAddress::SetFromNodes(QList<CGedNode *> &nodes)
{
    if (CGedNode *addrNode = GedTakeFirst(nodes, GedTag::ADDR)) {
        addr.reset(new CGedLinesValue(addrNode));
        addrUnparsed = GedNodeChildren(addrNode);
        GedClaim(adr1, addrUnparsed, GedTag::ADR1);
        GedClaim(adr2, addrUnparsed, GedTag::ADR2);
        GedClaim(adr3, addrUnparsed, GedTag::ADR3);
        GedClaim(city, addrUnparsed, GedTag::CITY);
        GedClaim(state, addrUnparsed, GedTag::STAE);
        GedClaim(postalCode, addrUnparsed, GedTag::POST);
        GedClaim(country, addrUnparsed, GedTag::CTRY);
    }
    // Contact lines belong to the owner even when it has no postal address
    // (a repository known only by its telephone number).
    TakeAllValues(nodes, GedTag::PHON, phoneValues, phoneNodes);
    TakeAllValues(nodes, GedTag::EMAIL, emailValues, emailNodes);
    TakeAllValues(nodes, GedTag::FAX, faxValues, faxNodes);
    TakeAllValues(nodes, GedTag::WWW, wwwValues, wwwNodes);
    return *this;
}
