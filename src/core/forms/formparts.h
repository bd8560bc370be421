#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStyle>

#include <initializer_list>

class QAbstractItemView;
class QAction;
class QHeaderView;
class QIcon;
class QKeySequence;
class QLineEdit;
class QTimer;
class QToolBar;
class QVBoxLayout;
class QWidget;

// A one-line label for a data value that may be longer than its room: the
// text ends in "..." where it is cut, and the tool tip then holds the whole
// text (before the label's own hint, if it has one). text() stays the whole
// value. It asks for little width, so a long value never widens its window.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // What the label shows in its present width.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }
    // The tool tip a user gets: the whole text when cut, then the hint.
    QString fullToolTip() const;
    // The first length characters of the text (an amount before its payment
    // method) are never cut: the label asks for their width, and only what
    // follows them ends in "...". 0: the whole text may be cut.
    void setWholeLength(int length);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int wholeLength_ = 0;
};

// A link (see FormParts::linkButton) to an address that may be longer than
// its room: its caption ends in "..." where it is cut, as an ElidedLabel's
// text does. text() stays the whole caption; the tool tip is the caller's.
class ElidedLinkButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ElidedLinkButton(QWidget *parent = nullptr);

    // What the link shows in its present width ("&&" still doubled).
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A check box whose caption breaks into lines where its room is narrower
// than the caption, instead of widening its window or being cut; a click
// anywhere on the caption ticks it.
class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString &text, QWidget *parent = nullptr);

    // The box and the caption's longest word.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // The height of the box on one line, and where its caption starts.
    int lineHeight() const;
    int captionLeft() const;
};

// A label whose text, with word wrap on, breaks between its words only where
// its room is narrower than the text: it asks for the text on one line (a
// plain label asks for about twenty characters a line) and yields down to
// its longest word.
class WrappingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappingLabel(const QString &text = QString(), QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

// Pieces the program's list and edit dialogs share.
namespace FormParts {

// A source text, translated.
QString text(const char *source);

// The header panel: the title in bold on the left, the program's small logo
// on the right. The title label is "lblTitle", the logo "imgLogo"; a
// subtitle, when given, is "lblSubtitle" under the title.
QWidget *headerPanel(QWidget *dialog, const QString &title, const QString &subtitle = QString());

// A push button drawn as a link (the Manage links of the list dialogs).
QPushButton *linkButton(const QString &caption, QWidget *parent);
// Draws a push button as a link.
void styleAsLink(QPushButton *link);

// A button of the bottom panel; never a default button, so Enter in an
// edit does not press it.
QPushButton *button(const QString &caption, const char *objectName, QWidget *parent);

// The one-shot timer that runs a list's filter this long after the last key
// ("tmrCompleteLookup"); each key restarts it.
QTimer *filterTimer(QWidget *owner, int delayMs);

// The body of a list window: the list's group on the left, the Information
// and Manage groups above each other on the right, Help and Close along the
// bottom. Returns the window's layout, to which the header panel is put on
// top (insertWidget(0, ...)).
QVBoxLayout *listWindowLayout(QWidget *window, QWidget *listGroup, QWidget *information, QWidget *manage,
                              QPushButton *help, QPushButton *close);

// A label bound to its input.
QLabel *labelFor(const QString &caption, QWidget *input, QWidget *parent);

// A text the user typed (a supplier's name, a tax's, a delivery charge's, an
// e-mail account's) made a caption (a tab, a button, a check box, a menu
// entry, a label bound to an input): a caption takes "&" for the mark of its
// shortcut key, so the text's own is doubled and shows as typed ("GmbH & Co.
// KG", never "GmbH _Co. KG").
QString typedCaption(const QString &typed);

// A line edit of that object name taking at most maxLength characters (0:
// Qt's own limit).
QLineEdit *lineEdit(const char *name, int maxLength, QWidget *parent);
// Puts a text the user did not type (a default, a stored value) into the
// edit whole: the edit's limit holds what is typed, and grows to the text's
// length rather than cut it.
void setWholeText(QLineEdit *edit, const QString &text);

// Tab and Shift+Tab leave the view for the window's next or previous control,
// from a cell being edited too (what was typed is kept); the arrow keys move
// inside it. A view with a delegate of its own keeps it, and Tab in its
// editors stays Qt's.
void tabLeavesView(QAbstractItemView *view);

// Widens each column narrower than its heading in the language shown; the
// columns the view sizes itself are left alone. Returns the columns' width.
int fitColumnsToHeadings(QHeaderView *header);

// The toolbar's buttons join the window's Tab order.
void toolbarInTabOrder(QToolBar *toolbar);

// Gives a command its keys, working anywhere in window, and names the first
// in the command's tooltip.
void commandKeys(QWidget *window, QAction *command, const QList<QKeySequence> &keys);
// The same with the tooltip a dictionary text of its own, caption and key
// together ("Save as PDF (Ctrl+S)"), so each language names the key its way.
void commandKeys(QWidget *window, QAction *command, const QList<QKeySequence> &keys, const char *hint);

// For a window whose commands are a toolbar: Return and Enter that no
// control of the window takes for itself run the first visible, enabled
// command of the list, as a dialog's default button does; on a focused
// toolbar button they press that button instead.
void defaultCommand(QWidget *window, std::initializer_list<QAction *> commands);

// The picture of a toolbar entry: the desktop theme's icon of that
// freedesktop name, else the style's own picture.
struct ToolbarPicture {
    QAction *action;
    const char *themeName;
    QStyle::StandardPixmap fallback;
};
QIcon themeIcon(const QWidget *widget, const char *themeName, QStyle::StandardPixmap fallback);
// Gives the entries their pictures and shows each picture beside its text.
void showPictures(QToolBar *bar, std::initializer_list<ToolbarPicture> pictures);
// Names the button Qt shows at the end of a toolbar too narrow for its
// entries, so that a screen reader and its tool tip say what it opens.
void nameToolbarOverflow(QToolBar *bar);
// The room a window has on the screen it opens on: the screen's available
// area (what a taskbar or panel leaves) less the window's frame and title
// bar.
QRect screenRoom(const QWidget *window);
// Gives a window the size it opens at: the size asked for, within its
// screen's room. Its layout's minimum still holds, so a window whose content
// cannot shrink that far must let it scroll or wrap. A dialog opens centred
// on the window it opens over (unless placed or maximised), its inside within
// that room, so its frame, which the window manager draws around it once it
// is on the screen, is on the screen as well.
void openAtSize(QWidget *window, const QSize &size);
// Widens the window, within the screen it opens on, until its toolbar shows
// every entry whole, with the pictures above their captions where beside
// them the entries would not fit; on a screen too narrow even for that, the
// bar's overflow button is named and holds the rest. Called once the window's layout and
// the bar's entries are in place.
void widenForToolbar(QWidget *window, QToolBar *bar);

// The way to a command through its window's menus, as they show in the
// language shown ("Help > Send Info to Support..."), for a message that
// sends the user there. A command that no menu of the menu bar reaches gives
// its own caption; no command gives nothing.
QString menuPath(const QAction *command);

} // namespace FormParts
