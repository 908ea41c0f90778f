// Checks the catalogs named on the command line (CatalogProblems): prints
// each problem and ends with status 1 when there is one.
#include <QCoreApplication>
#include <cstdio>

#include "tests/i18n/catalog_check.h"

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  int status = argc > 1 ? 0 : 2;
  for (const QString& path : QCoreApplication::arguments().mid(1)) {
    const QStringList problems = mars::testing::CatalogProblems(path);
    for (const QString& p : problems) std::printf("%s: %s\n", qUtf8Printable(path), qUtf8Printable(p));
    if (!problems.isEmpty()) {
      std::printf("%s: %lld problems\n", qUtf8Printable(path), static_cast<long long>(problems.size()));
      status = 1;
    }
  }
  return status;
}
