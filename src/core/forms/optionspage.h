#pragma once

#include <QWidget>

struct TSettings;

// One page of the options dialog. A page builds its controls and keeps their
// rules; the dialog runs each step below over all its pages, in the order of
// their trees.
class OptionsPage : public QWidget
{
    Q_OBJECT
public:
    // name is the page's object name, caption what the dialog shows above it.
    OptionsPage(const char *name, const char *caption);

    QString caption() const { return caption_; }

    // Fills the controls, on the dialog's first showing.
    virtual void load(const TSettings &s);
    // Checks the values that can be refused, before anything is stored: a
    // refusal (false) keeps the dialog open with every setting as it was.
    virtual bool validate();
    // Stores the controls, in two rounds with the sample orders put in or
    // taken out between them. That step writes the settings file and the
    // sample orders' PDFs, and takes only what the first round stored.
    virtual void saveBeforeSampleOrders(TSettings &s);
    virtual void save(TSettings &s);

private:
    QString caption_;
};
