#pragma once
// Small look-ups over records.
#include <QMap>
#include <QString>

class CGedRec;

// The map's entry under the record's id into out (true), or out left as it
// was (false).
bool FindRecordValue(const QMap<QString, QString> &map, const CGedRec *record, QString &out);
