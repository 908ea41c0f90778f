#pragma once
// What is wrong with a catalog (a Qt Linguist .ts file), entry by entry: an
// entry not translated (unfinished or empty), a translation whose markers
// (%1 ... %99, %L1, %n) or HTML tags are not the source's, a counted text
// (its source counts with %n) without plural forms or with an empty one, an
// entry obsolete or vanished (its text is no longer in the code). Each
// problem a line "context | source | what".

#include <QString>
#include <QStringList>

namespace mars::testing {

QStringList CatalogProblems(const QString& ts_path);

}  // namespace mars::testing
