#pragma once

#include <QString>

// Replaces the program's term placeholders ("PROGRAM_NAME") with their text.
QString SubstituteTerms(const QString &text);

// Every text shown to the user passes here: the translation dictionary of the
// chosen language, then the term substitution.
QString TranslateText(const QString &text);
