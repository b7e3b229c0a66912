#pragma once

#include <QStringList>

class TObiektyQZ;

// The distinct values of an attribute for the grouping tree and the search drop-downs (see
// TObiektyQZ::ZbierzWartosci), each taken to one character more than such a list shows. Gathered afresh at
// each call; on a large catalogue on another thread while the windows keep painting (the caller shows the
// wait cursor).
QStringList WartosciDoListy(const TObiektyQZ &katalog, int id, int tryb);
