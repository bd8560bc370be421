#pragma once

#include <QString>

namespace TestSupport {
// Writes text to a file, creating its folder; fails the test on error.
void writeFile(const QString &path, const QByteArray &contents);
QByteArray readFile(const QString &path);
}
