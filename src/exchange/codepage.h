#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The single-byte code pages of files written by Windows and DOS programs.
// Bytes below 0x80 are ASCII in all of them.
enum class CodePage {
    Windows1252, // Western Windows: Latin-1 with the euro sign and curly quotes
    Dos437,      // the original IBM PC
    Dos850,      // DOS Western Europe
    Windows1250, // Central European Windows
    Windows1251, // Cyrillic Windows
    Dos866,      // DOS Cyrillic
};

QString DecodeCodePage(QByteArrayView bytes, CodePage page);

// The text in the code page, for a program that reads only that page. A
// character the page lacks is written as its letter without the accent
// where the page has that ("ő" as "o"), else as replacement.
QByteArray EncodeCodePage(QStringView text, CodePage page, char replacement = '?');
