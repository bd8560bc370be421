#pragma once

#include <QStringList>

class QApplication;

// The whole start-up of the program, from the single-instance check to the
// message loop. Returns the process exit code.
int RunPurvexa(QApplication &app, const QStringList &arguments);
