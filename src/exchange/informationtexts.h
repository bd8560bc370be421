#pragma once

#include "platform/randomsource.h"

#include <QString>

#include <functional>
#include <vector>

// The texts of the program's information dialogs (the tutorial, the tips of
// the day, the copyright notices) and the rules that page through them.

// One page of the tutorial or one tip: a title and its text, translated.
struct InfoPage {
    QString title;
    QString text;
};

// The seven pages of the tutorial, in order. Page n shows the picture
// TutorialPicture(n).
std::vector<InfoPage> TutorialPages();
// The resource path of the picture of page n (1 to 7).
QString TutorialPicture(int page);

// The fourteen tips of the day, in order.
std::vector<InfoPage> TipsOfTheDay();

// The copyright notices of the program and of what ships with it: the
// libraries (with their versions where a library tells it) and the fonts,
// each with its licence.
QString CopyrightNoticesText();

// Where the tutorial is: the page from 1 to the last, which way it may turn.
class TutorialPager
{
public:
    explicit TutorialPager(int pageCount);

    int page() const { return page_; }
    int pageCount() const { return count_; }
    bool canGoBack() const { return page_ > 1; }
    bool canGoNext() const { return page_ < count_; }
    // Turn one page; nothing at either end.
    void next();
    void back();
    // "Page 3 of 7".
    QString pageLabel() const;

private:
    int count_;
    int page_ = 1;
};


// Which tip shows, among count tips.
class TipPicker
{
public:
    TipPicker(int count, RandomSource random);

    int index() const { return index_; }
    // The tip the dialog opens on: never the last, the first twice as
    // likely as each of the others.
    void pickFirst();
    // Shows that index; one before the first or past the last shows the first.
    void show(int index);
    // The next tip, the first after the last.
    void next();
    // "Tip 3 of 14".
    QString tipLabel() const;

private:
    int count_;
    RandomSource random_;
    int index_ = 0;
};
