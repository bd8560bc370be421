#pragma once

#include <QString>

#include <vector>

// The help book: a folder of HTML pages beside the program, opened in the
// desktop's browser at the page of the window that asks for help.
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

// The file of the help folder to open for a topic: its page, else the
// contents page; empty when the folder holds neither.
QString HelpFileFor(const QString &helpFolder, const QString &topic);

