#pragma once

#include <QString>

namespace vn {

// A file dialog filter as the programs write it, pairs of text and patterns
// separated by "|" ("Varnel Scripts|*.vns", patterns separated by ";"), in
// Qt's form ("Varnel Scripts (*.vns)", entries separated by ";;").
QString qtFileFilter(const QString& filter);

}  // namespace vn
