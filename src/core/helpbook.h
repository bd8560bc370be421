#pragma once

#include <QString>

#include <vector>

// The help book: a folder of HTML pages beside the program, opened in the
// desktop's browser at the page of the window that asks for help. The English
// pages are at the top of the folder; a translated book is a sub-folder named
// after its language's code ("de", "fr") holding pages of the same names.
namespace HelpBook {
inline constexpr const char *FolderName = "help";
inline constexpr const char *ContentsPage = "index.html";
}

// A window (by its object name) and the page of the help book about it.
struct HelpTopic {
    const char *window;
    const char *page;
};
// The windows that have a page of their own.
const std::vector<HelpTopic> &HelpTopics();

// The page of a window; the contents page for a window without its own.
QString HelpPageFor(const QString &topic);

// The help book's folder of the program's current language ("de"); empty
// for English.
QString HelpBookLanguage();

// The file of the help folder to open for a topic in a language (its code,
// empty for English): the language's page, else the English page, else the
// language's contents, else the English contents; empty when the folder
// holds none of them.
QString HelpFileFor(const QString &helpFolder, const QString &topic, const QString &language = QString());

