#pragma once

// The user's choice of language, kept as LanguageCode in the settings. The
// chooser and the commands that ask for a language are in forms/selectlanguage.

// Switches the dictionary to the language of that index and stores it; when
// it cannot be selected the program falls back to English and says so. The
// settings' texts that still hold their defaults change language with it.
void ApplyLanguageChoice(int index);
