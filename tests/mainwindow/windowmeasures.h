#pragma once

// How the window-fit tests measure a shown window: its size against a small
// screen, the captions, tabs and toolbar entries it cuts, the commands a
// toolbar hides and their keys, and the lines of an order list cell as the
// delegate lays them out.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/forms/newoptions.h"
#include "core/forms/usermanager.h"
#include "core/translation.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/reportpreview.h"
#include "documents/reportengine.h"
#include "exchange/forms/teamworkingwizard.h"
#include "exchange/forms/actimport.h"
#include "exchange/forms/informationdialogs.h"
#include "exchange/forms/featurerequest.h"
#include "exchange/forms/problemreport.h"
#include "exchange/forms/supplierimport.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/webupdate.h"
#include "exchange/forms/startupwizard.h"
#include "maintenance/forms/archivedatabase.h"
#include "maintenance/forms/recordexport.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderitemsdata.h"
#include "orders/orderpdf.h"
#include "orders/orderreferencedata.h"
#include "orders/orderwizard.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/ordertreeview.h"
#include "orders/ordertreemodel.h"
#include "platform/clock.h"
#include "platform/forms/desktopalert.h"
#include "platform/inifile.h"
#include "reference/forms/addactivity.h"
#include "reference/forms/managelookup.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/managesuppliers.h"
#include "support/dbrows.h"
#include "support/forms/fakeorderdocuments.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace WindowMeasures {

// A 1280 x 720 screen less a window's frame and title bar.
inline const QSize Room(1280 - 2 * 4, 720 - 32 - 4);

inline bool fits(const QSize &size)
{
    return size.width() <= Room.width() && size.height() <= Room.height();
}

inline QString describe(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// What a window came to once shown: its size, the least its layout takes,
// and the captions it cuts; where it lies with its frame, and its buttons
// and labels that are not whole in it.
struct Measured {
    QSize size;
    QSize minimum;
    QStringList toolbarFaults;
    QStringList cutCaptions;
    QRect frame;
    QStringList notWhole;
    // The window without its frame, where it was when it was put on the
    // screen: a window manager frames it there, and a move after that comes
    // once the frame is drawn, its title bar maybe above the screen.
    QRect inside;
};

// Lets the layouts settle: a layout that changes asks its parent's again
// in a later turn of the event loop.
inline void settle()
{
    for (int turn = 0; turn < 8; ++turn)
        QCoreApplication::processEvents();
}

// Entries of a window's command bar without a picture or a text, or a bar
// that shows its entries' texts alone (pictures beside or above them serve).
inline QStringList toolbarFaults(const QWidget *window)
{
    QStringList faults;
    for (const QToolBar *bar : window->findChildren<QToolBar *>()) {
        static const QStringList checked{"tbMain", "tbOrdersList", "tbSearchOrdersList", "tbCustomers", "tbUsers"};
        if (!checked.contains(bar->objectName()))
            continue;
        if (bar->toolButtonStyle() == Qt::ToolButtonTextOnly)
            faults << bar->objectName() + QStringLiteral(": texts without pictures");
        for (QAction *a : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            if (a->isSeparator() || !a->isVisible() || !button)
                continue;
            // A button put on the bar whole carries its own picture and text.
            if (button->icon().isNull() || button->text().isEmpty()
                || button->toolButtonStyle() == Qt::ToolButtonTextOnly)
                faults << bar->objectName() + QLatin1Char('/') + button->objectName();
        }
    }
    return faults;
}

// A tab's text shown whole: its tab lies inside the bar, as wide as its text.
// With scrolling allowed, a bar that shows its arrows brings a tab beyond
// its edge into sight: only a tab narrower than its text is cut there.
inline QStringList cutTabs(const QTabBar *bar, bool scrolling = false)
{
    const auto *arrow = bar->findChild<const QToolButton *>(QStringLiteral("ScrollRightButton"), Qt::FindDirectChildrenOnly);
    const bool scrolls = scrolling && arrow && arrow->isVisible();
    QStringList cut;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        if ((!scrolls && !bar->rect().contains(tab)) || tab.width() < bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
            cut << bar->tabText(i);
    }
    return cut;
}

// Visible buttons, one-line labels and tabs narrower than their captions.
// Values (ElidedLabel) may end in "..."; captions may not.
inline QStringList cutCaptions(const QWidget *window)
{
    QStringList cut;
    // A caption that wraps needs its height at its width instead.
    const auto narrow = [](const QWidget *w) {
        return w->hasHeightForWidth() ? w->height() < w->heightForWidth(w->width()) : w->width() < w->sizeHint().width();
    };
    const auto describeCut = [](const QWidget *w, const QString &text) {
        if (w->hasHeightForWidth())
            return QStringLiteral("%1 \"%2\" (%3 of %4 px high)")
                .arg(w->objectName(), text)
                .arg(w->height())
                .arg(w->heightForWidth(w->width()));
        return QStringLiteral("%1 \"%2\" (%3 of %4 px)")
            .arg(w->objectName(), text)
            .arg(w->width())
            .arg(w->sizeHint().width());
    };
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && !b->text().isEmpty() && !qobject_cast<const QToolButton *>(b) && narrow(b))
            cut << describeCut(b, b->text());
    }
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        const bool value = qobject_cast<const ElidedLabel *>(l);
        if (l->isVisible() && !l->text().isEmpty() && !value && narrow(l))
            cut << describeCut(l, l->text());
    }
    for (const QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (bar->isVisible())
            cut << cutTabs(bar, true);
    }
    // A column's heading needs the room Qt gives it when sizing to contents.
    for (const QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal)
            continue;
        for (int c = 0; c < header->count(); ++c) {
            const QString heading = header->model()->headerData(c, Qt::Horizontal).toString();
            if (!header->isSectionHidden(c) && !heading.isEmpty() && header->sectionSize(c) > 0
                && header->sectionSize(c) < header->sectionSizeHint(c))
                cut << QStringLiteral("%1 column \"%2\" (%3 of %4 px)")
                           .arg(header->parentWidget()->objectName(), heading)
                           .arg(header->sectionSize(c))
                           .arg(header->sectionSizeHint(c));
        }
    }
    return cut;
}

// Visible buttons and labels with a text that lie beyond their window's
// edge or are cut off by the panel that holds them. What lies in a list or
// on a page that scrolls is reached by scrolling, and left out.
inline QStringList partsNotWhole(const QWidget *window)
{
    QStringList faults;
    const auto check = [&](const QWidget *w, const QString &text) {
        if (!w->isVisible() || text.isEmpty())
            return;
        QRect shown = w->rect();
        for (const QWidget *p = w; p != window; p = p->parentWidget()) {
            const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
            if (area && area->viewport() == p)
                return;
            shown = shown.translated(p->pos()) & p->parentWidget()->rect();
        }
        const QRect whole(w->mapTo(window, QPoint()), w->size());
        if (shown != whole)
            faults << QStringLiteral("%1 \"%2\" at %3,%4 %5 x %6 in %7 x %8")
                          .arg(w->objectName(), text)
                          .arg(whole.x())
                          .arg(whole.y())
                          .arg(whole.width())
                          .arg(whole.height())
                          .arg(window->width())
                          .arg(window->height());
    };
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
        check(b, b->text().isEmpty() ? b->accessibleName() : b->text());
    for (const QLabel *l : window->findChildren<QLabel *>())
        check(l, l->text());
    return faults;
}

// Where a window is when it is put on the screen, once its show handlers
// have placed it.
class ShownAt : public QObject
{
public:
    explicit ShownAt(QWidget &window)
        : window_(window)
    {
        window.installEventFilter(this);
    }

    QRect inside;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && window_.windowHandle())
            connect(
                window_.windowHandle(), &QWindow::visibleChanged, this,
                [this](bool visible) {
                    if (visible)
                        inside = window_.geometry();
                },
                Qt::SingleShotConnection);
        return false;
    }

private:
    QWidget &window_;
};

inline Measured measure(QWidget &window)
{
    // A window the program has shown already was put on the screen where
    // it is.
    QRect shownAt = window.isVisible() ? window.geometry() : QRect();
    {
        ShownAt watch(window);
        window.show();
        if (shownAt.isNull())
            shownAt = watch.inside;
    }
    QCoreApplication::processEvents();
    Measured m{window.size(),          window.minimumSizeHint(),   toolbarFaults(&window),
               cutCaptions(&window),   window.frameGeometry(),     partsNotWhole(&window),
               shownAt};
    window.hide();
    return m;
}

// A window of that class made from args, shown and measured.
template <class Window, class... Args>
inline Measured measured(Args &&...args)
{
    Window window(std::forward<Args>(args)...);
    return measure(window);
}


// The frame and title bar a window manager draws around a window.
inline const QMargins WindowFrame(8, 32, 8, 8);

// A 1024 x 768 screen less a window's frame and title bar.
const QSize SmallRoom(1024 - WindowFrame.left() - WindowFrame.right(), 768 - WindowFrame.top() - WindowFrame.bottom());

// Entries of the bar that Qt has moved behind its overflow button. The
// count beside the commands is no command.
inline QList<QAction *> hiddenCommands(const QToolBar *bar)
{
    QList<QAction *> hidden;
    for (QAction *a : bar->actions()) {
        const QWidget *shown = bar->widgetForAction(a);
        if (a->isSeparator() || !a->isVisible() || qobject_cast<const QLabel *>(shown))
            continue;
        if (!shown || !shown->isVisible())
            hidden << a;
    }
    return hidden;
}

// A command's caption, or that of the button the bar holds for it.
inline QString commandName(const QToolBar *bar, QAction *command)
{
    const auto *button = qobject_cast<const QToolButton *>(bar->widgetForAction(command));
    return command->text().isEmpty() && button ? button->text() : command->text();
}

// A command reached by a key: its own, or, for a button that opens a menu,
// each of the menu's entries has one.
inline bool hasKeys(const QToolBar *bar, QAction *command)
{
    if (!command->shortcuts().isEmpty())
        return true;
    const auto *button = qobject_cast<const QToolButton *>(bar->widgetForAction(command));
    if (!button || !button->menu())
        return false;
    const QList<QAction *> entries = button->menu()->actions();
    return !entries.isEmpty() && std::all_of(entries.cbegin(), entries.cend(), [](const QAction *entry) {
        return entry->isSeparator() || !entry->shortcuts().isEmpty();
    });
}

// The lines of a cell's text as the delegate lays them out; a line that the
// paragraph or a line break (rather than the width) ends ends in "\n".
inline QStringList cellLines(const QTreeView *tree, const QModelIndex &index)
{
    const auto *delegate = qobject_cast<const HtmlItemDelegate *>(tree->itemDelegate());
    if (!delegate)
        return {};
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.widget = tree;
    option.font = tree->font();
    option.rect = tree->visualRect(index);
    option.decorationSize = tree->iconSize();
    option.features |= QStyleOptionViewItem::WrapText;
    const std::unique_ptr<QTextDocument> doc = delegate->laidOutCell(option, index);
    doc->size(); // lays the lines out, as drawing does
    QStringList lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            if (text.endsWith(QChar::LineSeparator))
                text.chop(1);
            lines << (i + 1 == layout->lineCount() || text.size() < line.textLength() ? text + QLatin1Char('\n') : text);
        }
    }
    return lines;
}

} // namespace WindowMeasures
