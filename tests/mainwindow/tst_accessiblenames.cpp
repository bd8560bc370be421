// The program's windows as a screen reader meets them: the main window and
// the dialogs its commands open (the reference lists and their edit dialogs,
// the user manager, reminders, the report set-up, the language and log-in
// dialogs) are walked through their accessibility trees; each control a user
// can reach or work must have a name, and each dialog a default button (or,
// run from its toolbar, a default command) so that Return completes it.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/forms/selectlanguage.h"
#include "core/forms/usermanagerchangepassword.h"
#include "core/translation.h"
#include "core/users/userlist.h"
#include "exchange/forms/productimport.h"
#include "core/users/passwordhash.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/orderemail.h"
#include "exchange/forms/exchangeservices.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/forms/productchoice.h"
#include "support/forms/shownwindows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <map>

namespace {

const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

// The controls a user works with; a focusable control of another kind counts
// too.
bool isControl(QAccessible::Role role)
{
    // Chart counts as a control here, so a chart must be named like an input; isInput below leaves
    // it out again so that charts never join the shared-name check.
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::SpinBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::Chart:
        return true;
    default:
        return false;
    }
}

// Parts named by what they show, or only by their parts.
bool namedByItsParts(QAccessible::Role role)
{
    // These roles are left out of the "focusable counts as a control" rule: a focusable tab bar,
    // menu bar, toolbar, label or link is walked into rather than asked for a name of its own.
    return role == QAccessible::PageTabList || role == QAccessible::MenuBar || role == QAccessible::ScrollBar
        || role == QAccessible::ToolBar || role == QAccessible::StaticText || role == QAccessible::Link;
}

// A combo box on this desktop reports its current entry as its name: only
// its own name or a label tells what it is for.
bool hasName(QAccessibleInterface *control)
{
    // Checks three sources in turn: the widget's own accessible name, then any label related to
    // it, then the interface's Name text. A line edit with no name of its own but a buddy label
    // reading "Company:" passes through the label relation.
    auto *w = qobject_cast<QWidget *>(control->object());
    if (w && !w->accessibleName().trimmed().isEmpty())
        return true;
    // relation.first is the labelling interface; a null or blank one is passed over, so an empty
    // label never names its buddy.
    for (const auto &relation : control->relations(QAccessible::Label))
        if (relation.first && !relation.first->text(QAccessible::Name).trimmed().isEmpty())
            return true;
    // Reached only when neither an own name nor a label gave one; the combo box's Name text is not
    // trusted.
    if (control->role() == QAccessible::ComboBox)
        return false;
    return !control->text(QAccessible::Name).trimmed().isEmpty();
}

// The controls of one part without a name, as "window: objectName (class)".
// A stacked widget shows one page at a time to the accessibility tree;
// each of its pages is walked, as the user reaches each in turn.
void collectUnnamed(QAccessibleInterface *part, const QString &window, QStringList &unnamed, bool root = false)
{
    // A null or invalid interface, such as a widget Qt offers none for, ends this branch quietly.
    if (!part || !part->isValid())
        return;
    auto *w = qobject_cast<QWidget *>(part->object());
    // Qt's own parts (a toolbar's overflow button) are named by Qt.
    if (w && !root && (w->isHidden() || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_"))))
        return;
    // A control is a widget of a control role, or any focusable part apart from the roles named by
    // their parts and the tab widget itself.
    const QAccessible::Role role = part->role();
    // A tab widget is reached through its tab bar and its pages.
    const bool control = isControl(role)
        || (part->state().focusable && !namedByItsParts(role) && !qobject_cast<QTabWidget *>(w));
    // Only widget-backed parts below the root are reported; the root is the window or a stack
    // page, never a control to name.
    if (control && w && !root && !hasName(part))
        unnamed << window + QStringLiteral(": ") + w->objectName() + QStringLiteral(" (")
                       + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
    // Each page is passed as a root so that the page's hidden state and its own role do not stop
    // the walk; the stack's children through childCount are not walked again.
    if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
        for (int i = 0; i < stack->count(); ++i)
            collectUnnamed(QAccessible::queryAccessibleInterface(stack->widget(i)), window, unnamed, true);
        return;
    }
    // A control's own parts (rows, cells, a combo box's list, a spin box's
    // editor) are named by the control.
    if (control && !root)
        return;
    for (int i = 0; i < part->childCount(); ++i)
        collectUnnamed(part->child(i), window, unnamed);
}

// The object name keys the handlers and the walked list; a window without one falls back to its
// class name.
QString windowName(QWidget *window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

// Clicks a window's button, or triggers its toolbar's command, by object name.
void click(QWidget *window, const char *name)
{
    // Buttons are searched first, then actions; when neither is found nothing happens, and the
    // missing step shows later as an expected window absent from the walked list.
    if (auto *b = window->findChild<QAbstractButton *>(QLatin1String(name)))
        b->click();
    else if (auto *a = window->findChild<QAction *>(QLatin1String(name)))
        a->trigger();
}

// Walks each window as it is shown, then lets the row's handler drive it on
// (by the window's object name); a window without a handler is closed. The
// administrator's password dialog is answered.
class WindowWalk : public TestSupport::WindowShowWatch
{
public:
    using Handler = std::function<void(QWidget *)>;
    // Keyed by windowName; a handler drives its window on, and close runs after it returns.
    std::map<QString, Handler> handlers;
    // Names in the order the windows were first walked; a window shown again is not added a second
    // time.
    QStringList walked;
    // Entries of collectUnnamed, as "window: objectName (class)".
    QStringList unnamed;
    // Dialogs with shown push buttons of which none is default, and toolbar-only windows where
    // Return runs no command.
    QStringList withoutDefault;
    // Windows that stayed open when asked to close (Escape, the close box):
    // closed all the same, so that the walk goes on.
    QStringList stayedOpen;
    // Looks further at each window as it is walked.
    std::function<void(QWidget *)> inspect;

protected:
    // The default button is judged here, as the window is shown; the walk itself is queued so that
    // it runs after the show, inside whatever event loop is running then.
    void windowShown(QWidget *window) override
    {
        // Windows that TestSupport::isOwnWindow does not accept are neither walked nor closed.
        if (!TestSupport::isOwnWindow(window))
            return;
        // The default button as the dialog set it, before Qt picks the
        // first button in the focus chain for a dialog that has none.
        // A dialog run from its toolbar has a default command instead.
        bool toolbarOnly = false;
        if (auto *dialog = qobject_cast<QDialog *>(window)) {
            bool hasButton = false;
            bool hasDefault = false;
            // findChildren also returns buttons of windows nested in the dialog, so buttons whose
            // window is another one, or that are hidden, are skipped.
            for (auto *b : dialog->findChildren<QPushButton *>()) {
                if (b->window() != dialog || b->isHidden())
                    continue;
                hasButton = true;
                hasDefault = hasDefault || b->isDefault();
            }
            // A dialog with buttons but no default fails now; a dialog with no shown push button
            // is judged later by whether Return runs a command. A window that is not a QDialog is
            // judged on neither.
            if (hasButton && !hasDefault)
                withoutDefault << windowName(window);
            toolbarOnly = !hasButton;
        }
        // The QPointer turns null if the window is deleted before the queued call runs, which the
        // check below relies on.
        QPointer<QWidget> shown(window);
        QMetaObject::invokeMethod(
            window,
            [this, shown, toolbarOnly] {
                // The window may have been closed, hidden or deleted while the call waited in the
                // queue.
                if (!shown || !shown->isVisible())
                    return;
                // A window shown again (a wizard step come back to) has been
                // walked and driven already: it is only closed.
                if (driven_.contains(shown)) {
                    close(shown);
                    return;
                }
                // The pointer is recorded before driving, so a window the handler brings back up
                // is only closed the next time it is shown.
                driven_ << shown;
                const QString name = windowName(shown);
                walked << name;
                // Passed as root, so the window itself, which isWindow, is not skipped and not
                // reported.
                collectUnnamed(QAccessible::queryAccessibleInterface(shown), name, unnamed, true);
                // Set by namesMatchWhatIsShown to check names against labels; it runs before the
                // window is driven, on the state it was shown in.
                if (inspect)
                    inspect(shown);
                // The report preview only shows pages: Return has no one
                // meaning there, and each of its commands has its own key.
                if (toolbarOnly && name != QLatin1String("TCustomQRPreview") && !returnRunsACommand(shown))
                    withoutDefault << name;
                // Return or inspect may have closed the window; driving a hidden one would act on
                // controls no user can reach.
                if (!shown || !shown->isVisible())
                    return;
                drive(shown);
            },
            Qt::QueuedConnection);
    }

private:
    // Return that no control took, reaching the window, runs one of its
    // toolbar's commands, as a default button would.
    static bool returnRunsACommand(QWidget *window)
    {
        // Counts triggers from every action of the window, toolbar or not.
        int ran = 0;
        QList<QMetaObject::Connection> watches;
        for (QAction *a : window->findChildren<QAction *>())
            watches << QObject::connect(a, &QAction::triggered, [&ran] { ++ran; });
        QTest::keyClick(window, Qt::Key_Return);
        for (const QMetaObject::Connection &c : std::as_const(watches))
            QObject::disconnect(c);
        return ran > 0;
    }

    void drive(QWidget *window)
    {
        const QString name = windowName(window);
        // A row's handler wins over the built-in answer, so a row could drive the log-in dialog
        // itself.
        if (auto handler = handlers.find(name); handler != handlers.end()) {
            handler->second(window);
        } else if (name == QLatin1String("TfrmUserAdminLogin")) {
            auto *user = window->findChild<QComboBox *>("cboUsername");
            user->setCurrentIndex(user->findText("Anna"));
            window->findChild<QLineEdit *>("txtPassword")->setText("secret");
            click(window, "btnOK");
        }
        // Runs after every handler as well; close returns at once if the handler already closed
        // the window.
        close(window);
    }

    // Asks politely first: reject for a dialog, close for other windows, either of which the
    // window can refuse.
    void close(QWidget *window)
    {
        if (!window->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
        if (!window->isVisible())
            return;
        // A refusal is recorded so the test fails, and the window is closed anyway so that a modal
        // loop ends and the walk can go on.
        stayedOpen << windowName(window);
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->QDialog::done(QDialog::Rejected);
        else
            window->hide();
    }

    // A deleted window's entry turns null, so a new window created later at the same address is
    // not taken for one already driven.
    QList<QPointer<QWidget>> driven_;
};

// What a screen reader reads for a control: its own name, else its label's.
// A combo box's name on this desktop is its current entry, so only its own
// name or its label count.
QString spokenName(QAccessibleInterface *control)
{
    // The order differs from hasName: the interface's own Name text goes before the label, since
    // that is what is read first. An empty result means the control is reported as unnamed.
    auto *w = qobject_cast<QWidget *>(control->object());
    if (w && !w->accessibleName().trimmed().isEmpty())
        return w->accessibleName().trimmed();
    if (control->role() != QAccessible::ComboBox && !control->text(QAccessible::Name).trimmed().isEmpty())
        return control->text(QAccessible::Name).trimmed();
    for (const auto &relation : control->relations(QAccessible::Label))
        if (relation.first && !relation.first->text(QAccessible::Name).trimmed().isEmpty())
            return relation.first->text(QAccessible::Name).trimmed();
    return QString();
}

// A label's words as read: no mnemonic, no markup, no closing colon.
QString readAs(QString text)
{
    // Rich text is turned into plain text first, so "<b>Price:</b>" reads as "Price".
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // Escaped ampersands are parked as \x01 while the single ones are removed. "Terms &&
    // &Conditions:" becomes "Terms \x01 Conditions:", then "Terms & Conditions:", and lastly
    // "Terms & Conditions".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    // Every trailing colon is removed, not only one, before the final trim.
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// Inputs take a value; buttons and charts are left out, so two buttons that both read "OK" never
// count as inputs sharing a name.
bool isInput(QAccessible::Role role)
{
    return role != QAccessible::PushButton && role != QAccessible::ButtonMenu && role != QAccessible::ButtonDropDown
        && role != QAccessible::Chart && isControl(role);
}

bool showsMarkup(const QString &text)
{
    // An opening or closing tag of these names, with spaces allowed after "<" or "/", in any case;
    // \b keeps "<bold" from matching "b". Compiled once, on the first call.
    static const QRegularExpression markup(
        QStringLiteral("<\\s*/?\\s*(html|br|font|b|i|p|img|span|div|table|tr|td)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return markup.match(text).hasMatch();
}

// What a screen reader user meets in one window that a sighted user does not:
// controls without a name or named otherwise than their label says, inputs
// sharing one name, lists whose columns are numbers or hidden record keys,
// and markup read out as text.
class NameCheck
{
public:
    // Only labels of this very window count: a label in a nested window has another window() and
    // is skipped.
    explicit NameCheck(QWidget *window)
        : window_(window), windowName_(windowName(window))
    {
        // The labels a sighted user reads beside each input; one caption shown
        // beside several inputs tells them apart only by their place.
        QHash<QString, int> captions;
        // The first pass counts each caption over all labels, hidden ones included, so a caption
        // repeated on a hidden page still makes the shown one ambiguous.
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy() && label->window() == window && !readAs(label->text()).isEmpty())
                ++captions[readAs(label->text())];
        // The second pass keeps only shown labels with a caption counted once. Two labels "Price:"
        // give a count of 2, so neither buddy is compared with its label; both are still checked
        // for sharing a name.
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy() && label->window() == window && !label->isHidden()
                && captions.value(readAs(label->text())) == 1)
                labels_.insert(label->buddy(), readAs(label->text()));
    }

    // Shared names are gathered from shownInputs_ at the time of the call, so problems must be
    // called after walk.
    QStringList problems() const
    {
        QStringList out = problems_;
        // A name held by two shown inputs gives, for example, "win: inputs share the name
        // \"Price\": edNet, edGross".
        for (auto it = shownInputs_.cbegin(); it != shownInputs_.cend(); ++it)
            if (it.value().size() > 1)
                out << windowName_ + QStringLiteral(": inputs share the name \"") + it.key() + QStringLiteral("\": ")
                           + it.value().join(QStringLiteral(", "));
        return out;
    }

    // Unlike collectUnnamed, hidden widgets are walked too, and a stack named by Qt (a tab
    // widget's page stack) is walked, since its pages are the user's.
    void walk(QAccessibleInterface *part, bool root = true)
    {
        if (!part || !part->isValid())
            return;
        auto *w = qobject_cast<QWidget *>(part->object());
        // Qt's own parts are named by Qt; a tab widget's pages are the user's.
        if (w && !root
            && (w->isWindow()
                || (w->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<QStackedWidget *>(w))))
            return;
        // Markup is looked for in every part reached, controls or not, including static text.
        checkMarkup(part, w);
        const QAccessible::Role role = part->role();
        // The root and parts without a widget are never checked as controls.
        const bool control = !root && w
            && (isControl(role) || (part->state().focusable && !namedByItsParts(role) && !qobject_cast<QTabWidget *>(w)));
        if (control)
            checkControl(part, w);
        if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
            // Each page is walked with root left at its default of true, so the page itself is not
            // checked as a control.
            for (int i = 0; i < stack->count(); ++i)
                walk(QAccessible::queryAccessibleInterface(stack->widget(i)));
            return;
        }
        // A control's children are not walked; a table's cells are reached through checkTable
        // instead.
        if (control)
            return;
        for (int i = 0; i < part->childCount(); ++i)
            walk(part->child(i), false);
    }

private:
    QString where(QWidget *w) const
    {
        return windowName_ + QStringLiteral(": ") + w->objectName() + QStringLiteral(" (")
            + QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(")");
    }

    void checkMarkup(QAccessibleInterface *part, QWidget *w)
    {
        // Both the Name and the Description are checked; a part without a widget is reported under
        // the window's name.
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
            if (showsMarkup(part->text(t)))
                problems_ << (w ? where(w) : windowName_) + QStringLiteral(" reads markup: ") + part->text(t);
    }

    void checkControl(QAccessibleInterface *control, QWidget *w)
    {
        const QString name = spokenName(control);
        // Hidden controls too: a screen reader finds them in the tree.
        if (name.isEmpty()) {
            problems_ << where(w) + QStringLiteral(" has no name");
            return;
        }
        // The comparison is made only for shown controls whose label was kept by the constructor.
        // A spoken "&Company" and a label "Company:" both read as "Company", so they match.
        if (const auto label = labels_.constFind(w);
            label != labels_.cend() && w->isVisible() && readAs(name) != *label)
            problems_ << where(w) + QStringLiteral(" is named \"") + name + QStringLiteral("\" beside the label \"")
                    + *label + QLatin1Char('"');
        // Only shown inputs are gathered, keyed by the name as read, so "&Price" and "Price:"
        // share the key "Price".
        if (isInput(control->role()) && w->isVisible())
            shownInputs_[readAs(name)] << w->objectName();
        // Trees and tables offer a table interface; its columns and cells are checked next.
        if (QAccessibleTableInterface *table = control->tableInterface())
            checkTable(table, w);
    }

    // Columns as a screen reader reads them: by the header's captions, the
    // hidden ones not at all, each cell's words without markup.
    void checkTable(QAccessibleTableInterface *table, QWidget *w)
    {
        // Only item views with a model are checked; other widgets offering a table interface are
        // left alone.
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (!view || !view->model())
            return;
        QHeaderView *header = nullptr;
        if (auto *tree = qobject_cast<QTreeView *>(view))
            header = tree->header();
        else if (auto *grid = qobject_cast<QTableView *>(view))
            header = grid->horizontalHeader();
        // A view other than a tree or a table view has no header to compare with, and is passed
        // over.
        if (!header)
            return;
        // With 5 sections of which 2 are hidden, shown is 3; a screen reader told of 5 columns
        // then gives "shows 5 columns to a screen reader, 3 on screen".
        const int shown = header->count() - header->hiddenSectionCount();
        if (table->columnCount() > shown)
            problems_ << where(w) + QStringLiteral(" shows %1 columns to a screen reader, %2 on screen")
                                        .arg(table->columnCount())
                                        .arg(shown);
        // A tree of one column is spared the caption check; a table view always has it.
        if (header->count() > 1 || qobject_cast<QTableView *>(view))
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                const QString caption = view->model()->headerData(c, Qt::Horizontal).toString();
                // A caption equal to its 1-based position is taken as default numbering: column 0
                // captioned "1" is reported.
                if (caption == QString::number(c + 1))
                    problems_ << where(w) + QStringLiteral(" has the column header \"") + caption + QLatin1Char('"');
            }
        // At most 20 rows are read, so a long list does not slow the walk; the column count is not
        // limited.
        const int rows = std::min(table->rowCount(), 20);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (QAccessibleInterface *cell = table->cellAt(r, c))
                    checkMarkup(cell, w);
    }

    QWidget *window_;
    QString windowName_;
    // Buddy control to the caption of its one shown label, as read.
    QHash<QWidget *, QString> labels_;
    QStringList problems_;
    // A QMap, so the shared-name problems come out in name order.
    QMap<QString, QStringList> shownInputs_;
};

// One NameCheck per window; the walk starts at the window as its root.
QStringList nameProblems(QWidget *window)
{
    NameCheck check(window);
    check.walk(QAccessible::queryAccessibleInterface(window));
    return check.problems();
}

// A file of products for the import wizard, with its titles.
QString productSheet()
{
    // Written into the home folder set by useHomeFolders; an empty path is returned if the file
    // cannot be written, and the wizard then does not reach the links page.
    const QString path = QDir::homePath() + QStringLiteral("/products.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // A title row and one product row, each quoted and ending in CR LF.
    file.write("\"OrderCode\",\"Description\",\"Price\"\r\n\"OAK-1\",\"Oak shelf\",\"12.50\"\r\n");
    return path;
}

// The language number handed to the language chooser and compared with CurrentDictionaryLanguage
// for the German rows.
const int German = 8;

} // namespace

class TstAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlIsNamedAndEveryDialogHasADefault_data();
    void everyControlIsNamedAndEveryDialogHasADefault();
    void returnInAFieldCompletesTheDialog_data();
    void returnInAFieldCompletesTheDialog();
    void returnInAListsFilterKeepsTheList_data();
    void returnInAListsFilterKeepsTheList();
    void namesMatchWhatIsShown_data();
    void namesMatchWhatIsShown();
    void mappingTargetListIsExposed();

private:
    // Members are created in init in this order and reset in cleanup in the reverse: the window
    // first, the database last.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

using Opener = std::function<void(TfrmMainKavelundPurvexa &, WindowWalk &)>;
// Lets QTest::addColumn and QFETCH carry an Opener in a data row.
Q_DECLARE_METATYPE(Opener)

// The order wizard run through its steps for a new order of three of a
// product from Alder.
Opener orderWizard()
{
    return Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
        // A default carrier and payment method are added before the wizard opens, within the row's
        // own database.
        QVERIFY(DbRows::execOk("insert into Carriers (CompanyName, ContactName, CarrierDefault) values "
                               "('Fast Freight', 'Kim', 1)"));
        QVERIFY(DbRows::execOk("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) values "
                               "('Invoice', 1)"));
        walk.handlers["TfrmMainAddAnOrder"] = [](QWidget *d) {
            // Each supplier whose first column contains the searched text is made current in turn,
            // so the last one found is chosen; with none, the current item stays.
            auto *suppliers = d->findChild<QTreeWidget *>("treeContactList");
            for (int i = 0; i < suppliers->topLevelItemCount(); ++i)
                if (suppliers->topLevelItem(i)->text(0).contains("Alder"))
                    suppliers->setCurrentItem(suppliers->topLevelItem(i));
            d->findChild<QLineEdit *>("edOrderName")->setText("Bolts");
            click(d, "btnNext");
        };
        walk.handlers["TfrmAddASubItem"] = [](QWidget *d) {
            auto *items = qobject_cast<TfrmAddASubItem *>(d);
            // If no product can be chosen, the handler stops, and drive then closes the step
            // without going Next.
            if (!TestSupport::chooseProduct(*items, 1))
                return;
            items->edProductQuantity->setText("3");
            items->elbtnAddNewSubitem->click();
            click(d, "btnNext");
        };
        // The template step is passed with its preset; the completion step has no handler and is
        // walked and closed.
        walk.handlers["TfrmSelectOrderTemplate"] = [](QWidget *d) { click(d, "btnNext"); };
        w.command("tbiAddOrder")->trigger();
    });
}

void TstAccessibleNames::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    QVERIFY(TestSupport::makeAnnaTheAdministrator());
    QVERIFY(DbRows::execOk("insert into ShippingAddresses (ShippingID, CompanyName, Address1, ShippingDefault) values "
                           "(1, 'Head Office', '1 High St', 1)"));
    // Default chart templates are added, which the progress chart and stage e-mail rows rely on.
    QVERIFY(AddDefaultChartTemplates(TdmOrders::dbKavelund(), QString()));
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    // The main window is logged in and loaded before every test function, so commands act on
    // loaded orders.
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstAccessibleNames::cleanup()
{
    // namesMatchWhatIsShown may switch to German through the language dialog; English is set back
    // so that the next test starts in it.
    SetDictionaryLanguage(LanguageEnglish);
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstAccessibleNames::everyControlIsNamedAndEveryDialogHasADefault_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("windows");

    auto command = [](const char *name) {
        // The name is a string literal, so capturing the pointer stays valid while the row runs.
        return Opener([name](TfrmMainKavelundPurvexa &w, WindowWalk &) { w.command(name)->trigger(); });
    };
    // A list whose Add (and then Close) button opens its edit dialog.
    auto listWithAdd = [](const char *name, const char *list, const char *add = "btnNewCustomer") {
        return Opener([=](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
            walk.handlers[list] = [add](QWidget *d) { click(d, add); };
            w.command(name)->trigger();
        });
    };
    // The main window is not shown by any command; the test function walks it directly for this
    // row.
    QTest::addRow("main window") << Opener([](TfrmMainKavelundPurvexa &, WindowWalk &) {})
                                 << QStringList{"TfrmMainKavelundPurvexa"};
    QTest::addRow("multiple quote requests") << command("tbiRequestMultipleQuote") << QStringList{"TfrmAddMultiRFQ"};
    QTest::addRow("suppliers") << listWithAdd("tbiManageCustomers", "TfrmManageCustomers", "tbiAddCustomer")
                               << QStringList{"TfrmManageCustomers", "TfrmAddACustomer"};
    QTest::addRow("products") << listWithAdd("tbiManageProducts", "TfrmManageProducts", "btnAddNewProduct")
                              << QStringList{"TfrmManageProducts", "TfrmAddAProduct"};
    // Lists opened through the administrator's log-in list it first; drive answers it.
    QTest::addRow("currencies") << listWithAdd("tbiManageCurrencies", "TfrmManageCurrencies")
                                << QStringList{"TfrmUserAdminLogin", "TfrmManageCurrencies", "TfrmEditCurrencies"};
    QTest::addRow("delivery addresses") << listWithAdd("tbiShippingAddresses", "TfrmManageShippingAddresses")
                                        << QStringList{"TfrmUserAdminLogin", "TfrmManageShippingAddresses",
                                                       "TfrmEditShippingAddresses"};
    QTest::addRow("delivery charges") << listWithAdd("tbiManageDeliveryCharges", "TfrmManageDeliveryPrices", "btnNewPrice")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmManageDeliveryPrices",
                                                     "TfrmEditDeliveryPrices"};
    QTest::addRow("delivery methods") << listWithAdd("tbiManageCarriers", "TfrmManageCarriers", "btnNewPrice")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmManageCarriers", "TfrmEditCarriers"};
    QTest::addRow("department codes") << listWithAdd("tbiManageDepartmentCode", "TfrmManageDepartmentCode")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmManageDepartmentCode",
                                                     "TfrmEditDepartmentCode"};
    QTest::addRow("order units") << listWithAdd("tbiManageOrderUnits", "TfrmManageOrderUnits")
                                 << QStringList{"TfrmUserAdminLogin", "TfrmManageOrderUnits", "TfrmEditOrderUnits"};
    QTest::addRow("payment methods") << listWithAdd("tbiManagePaymentMethods", "TfrmManagePaymentMethods", "btnNewPrice")
                                     << QStringList{"TfrmUserAdminLogin", "TfrmManagePaymentMethods",
                                                    "TfrmEditPaymentMethod"};
    QTest::addRow("users") << command("tbiManageUsers") << QStringList{"TfrmUserAdminLogin", "TfrmUserManager"};
    QTest::addRow("archive database") << command("tbiArchiveDatabase")
                                      << QStringList{"TfrmUserAdminLogin", "TfrmArchiveDatabase"};
    QTest::addRow("record export") << command("tbiDatabaseExport")
                                   << QStringList{"TfrmUserAdminLogin", "TfrmBackupDB"};
    QTest::addRow("supplier import") << command("tbiImport")
                                     << QStringList{"TfrmUserAdminLogin", "TfrmCustomerImport"};
    QTest::addRow("product import") << command("tbiImportProducts")
                                    << QStringList{"TfrmUserAdminLogin", "TfrmProductsImport"};
    QTest::addRow("contact manager import") << command("tbiImportSuppliersFromACT")
                                            << QStringList{"TfrmUserAdminLogin", "TfrmImportFromACT"};
    QTest::addRow("networking wizard") << command("tbiTeamWorkingWizard") << QStringList{"TfrmTeamWorkingWizard"};
    QTest::addRow("start-up wizard") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &) {
        // Run directly rather than through a command, with empty arguments.
        ExchangeServices::RunStartupWizard(&w, {});
    }) << QStringList{"TfrmStartupWizard"};
    QTest::addRow("add reminder") << command("tbiAddActivity") << QStringList{"frmAddActivity"};
    QTest::addRow("reminders") << command("tbiManageActivities") << QStringList{"frmManageActivities"};
    QTest::addRow("report set-up") << command("tbiPurchaseOrderReport") << QStringList{"frmSetupReport"};
    // The open purchase order PO-1001, authorised, selected in the list.
    auto onOrder = [](const char *name) {
        // Order 1 is marked authorised, then orders are reloaded and the tree refilled so the
        // command sees the change; selection fails the row if order 1 is not found.
        return Opener([name](TfrmMainKavelundPurvexa &w, WindowWalk &) {
            QVERIFY(DbRows::execOk("update SupplierOrders set OrderAuthorised = 1 where OrderID = 1"));
            w.LoadOrders();
            w.FillOrderTree();
            QVERIFY(w.orderTree().SelectOrderByID(1));
            w.command(name)->trigger();
        });
    };
    QTest::addRow("order wizard") << orderWizard()
                                  << QStringList{"TfrmMainAddAnOrder", "TfrmAddASubItem", "TfrmSelectOrderTemplate",
                                                 "TfrmCompleteOrder"};
    QTest::addRow("options") << command("tbiOptions") << QStringList{"TfrmNewOptions"};
    QTest::addRow("chart templates") << listWithAdd("tbiManageOrderTemplates", "TfrmManageOrderTemplates", "ElURLLabel1")
                                     << QStringList{"TfrmManageOrderTemplates", "TfrmEditProcessChart"};
    QTest::addRow("progress chart") << onOrder("tbiEditCustomerOrderProgressChart2")
                                    << QStringList{"TfrmEditProcessChart"};
    // An e-mail account set up, else the e-mail commands open the Options.
    auto withMailAccount = [](Opener open) {
        return Opener([open](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
            // The first e-mail account is filled in and selected; the server is this computer, so
            // no mail leaves it.
            TEmailAccountSettings &account = App().Settings.EmailAccounts[0];
            account.AccountName = QStringLiteral("Office");
            account.SMTPServer = QStringLiteral("127.0.0.1");
            account.YourEmail = QStringLiteral("buyer@example.test");
            account.UserName = QStringLiteral("Buyer");
            CurrentEmailAccounts().SelectEmailAccount(1, true);
            open(w, walk);
        });
    };
    QTest::addRow("database to support") << withMailAccount(command("tbiEmailOrdersDatabase"))
                                         << QStringList{"TfrmEmailDatabase"};
    QTest::addRow("problem report") << command("tbiSupportInformation") << QStringList{"TfrmExceptionHandler"};
    QTest::addRow("ideas") << withMailAccount(command("tbiMenuIdeas")) << QStringList{"TfrmFeatureRequest"};
    QTest::addRow("supplier e-mail") << withMailAccount(onOrder("tbiContactsEmailSupplier"))
                                     << QStringList{"TfrmSendMail"};
    QTest::addRow("update request") << withMailAccount(onOrder("tbiOrderStatusEmail"))
                                    << QStringList{"TfrmSendMail"};
    QTest::addRow("stage e-mail") << withMailAccount(Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &) {
        // The order needs at least two stages, as stage(1) is the second one; the e-mail window is
        // composed directly instead of through a command.
        QVERIFY(w.orderTree().SelectOrderByID(1));
        TOrder *order = w.orderTree().selectedOrder();
        QVERIFY(order && order->ProgressChart().count() > 1);
        ComposeOrderEmail(w, *order, order->ProgressChart().stage(1), true, order->ProgressChart().stage(1).StageTitle);
    })) << QStringList{"TfrmEmailDisplay"};
    QTest::addRow("order's sent e-mails") << onOrder("tbiSentEmailLog") << QStringList{"frmSentEmailLog"};
    QTest::addRow("all sent e-mails") << command("TBItem2") << QStringList{"frmAllSentEmails"};
    QTest::addRow("check-off received items") << onOrder("tbiEditReceivedOrderItems")
                                              << QStringList{"frmEditReceivedOrderItems"};
    QTest::addRow("report preview") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
        // An order of this month, for the report to show.
        QVERIFY(DbRows::execOk("update SupplierOrders set OrderCreationDate = '2025-06-02 09:00:00' where OrderID = 1"));
        // A period of this month is chosen so that the order dated above falls within it, then the
        // dates are confirmed and the report finished, which shows the preview.
        walk.handlers["frmSetupReport"] = [](QWidget *d) {
            auto *period = d->findChild<QComboBox *>("cboReportDateSelection");
            period->setCurrentIndex(period->findText("This Month"));
            click(d, "btnDatesOK");
            click(d, "btnGenerateFinish");
        };
        w.command("tbiPurchaseOrderReport")->trigger();
    }) << QStringList{"frmSetupReport", "TCustomQRPreview"};
    QTest::addRow("users' quick entry") << listWithAdd("tbiManageUsers", "TfrmUserManager", "tbiQuickEntry")
                                        << QStringList{"TfrmUserAdminLogin", "TfrmUserManager",
                                                       "TfrmUserManagerQuickEntry"};
    QTest::addRow("add and edit reminder") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
        // Installed while the list is driven, so the add handler applies to the one dialog opened
        // by Add; inserting into std::map leaves the running handler's own entry in place.
        walk.handlers["frmManageActivities"] = [&walk](QWidget *d) {
            walk.handlers["frmAddActivity"] = [](QWidget *add) {
                if (auto *subject = add->findChild<QLineEdit *>("txtSubject"))
                    subject->setText("Bolts");
                click(add, "tbiSaveNew");
            };
            click(d, "tbiAddActivity");
            // Erased before Edit, so the edit dialog, a new window of the same name, is walked and
            // simply closed.
            walk.handlers.erase("frmAddActivity");
            click(d, "tbiEditActivity");
        };
        w.command("tbiManageActivities")->trigger();
    }) << QStringList{"frmManageActivities", "frmAddActivity"};
    QTest::addRow("language") << command("tbiSelectLanguage") << QStringList{"TfrmSelectLanguage"};
    QTest::addRow("web update") << Opener([](TfrmMainKavelundPurvexa &w, WindowWalk &) {
        // Only this computer is ever asked, and nothing listens there.
        App().Settings.DisableWebUpdate = false;
        App().Settings.UpdateServerURL1 = QStringLiteral("http://127.0.0.1:9/check");
        App().Settings.UpdateServerURL2 = QStringLiteral("http://127.0.0.1:9/check2");
        w.command("tbiWebUpdate")->trigger();
    }) << QStringList{"TfrmWebUpdate2"};
    QTest::addRow("log in") << command("tbiLogIn") << QStringList{"TfrmUserLogin"};
    QTest::addRow("about and copyright notices")
        << listWithAdd("tbiAbout", "TAboutBox", "btnCopyrightNotices") << QStringList{"TAboutBox", "TfrmCopyright"};
    QTest::addRow("tip of the day") << command("tbiTipOfTheDay") << QStringList{"TfrmTips"};
    QTest::addRow("tutorial") << command("tbiTutorial") << QStringList{"TfrmTutorial"};
}

void TstAccessibleNames::everyControlIsNamedAndEveryDialogHasADefault()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, windows);
    // A fresh walk per row, so handlers, lists and driven windows do not carry over between rows.
    WindowWalk walk;
    // The main window is already shown, so it never reaches windowShown; it is walked here, before
    // the opener runs.
    if (windows == QStringList{"TfrmMainKavelundPurvexa"}) {
        walk.walked << windowName(w_.get());
        collectUnnamed(QAccessible::queryAccessibleInterface(w_.get()), windowName(w_.get()), walk.unnamed, true);
    }
    open(*w_, walk);
    // Runs the queued walks of windows shown without a modal loop of their own; modal dialogs were
    // walked inside their exec loops.
    QCoreApplication::processEvents();
    for (const QString &window : windows)
        QVERIFY2(walk.walked.contains(window), qPrintable(window + " not among " + walk.walked.join(", ") + "; told: "
                                                          + messages_->texts().join(" | ")));
    // Checked after the expected windows, so an unnamed control is only reported when the window
    // chain got as far as planned.
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable("\n" + walk.unnamed.join("\n")));
    QVERIFY2(walk.withoutDefault.isEmpty(), qPrintable(walk.withoutDefault.join(", ")));
    QVERIFY2(walk.stayedOpen.isEmpty(), qPrintable(walk.stayedOpen.join(", ")));
}

void TstAccessibleNames::returnInAFieldCompletesTheDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addRow("supplier") << "tbiManageCustomers" << "TfrmManageCustomers" << "tbiAddCustomer"
                              << "TfrmAddACustomer" << "edCompany" << "Customers" << "CompanyName";
    QTest::addRow("order unit") << "tbiManageOrderUnits" << "TfrmManageOrderUnits" << "btnNewCustomer"
                                << "TfrmEditOrderUnits" << "txtCurrencySymbol" << "OrderUnits" << "OrderUnitsLabel";
    QTest::addRow("payment method") << "tbiManagePaymentMethods" << "TfrmManagePaymentMethods" << "btnNewPrice"
                                    << "TfrmEditPaymentMethod" << "edDeliveryPriceDescription" << "PaymentMethod"
                                    << "PaymentMethodDescription";
}

void TstAccessibleNames::returnInAFieldCompletesTheDialog()
{
    QFETCH(QString, command);
    QFETCH(QString, list);
    QFETCH(QString, add);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, table);
    QFETCH(QString, column);
    WindowWalk walk;
    // qPrintable's buffer lives only through the call, which is all click needs.
    walk.handlers[list] = [add](QWidget *d) { click(d, qPrintable(add)); };
    bool closedByReturn = false;
    // Captures by reference; the handler runs while this function waits in trigger or
    // processEvents, so the locals are still alive.
    walk.handlers[dialog] = [&](QWidget *d) {
        auto *edit = d->findChild<QLineEdit *>(field);
        if (!edit)
            return;
        edit->setText(QStringLiteral("Elm Fixings"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        // Hidden alone is not enough: the dialog must also have been accepted, not rejected.
        closedByReturn = !d->isVisible() && qobject_cast<QDialog *>(d)->result() == QDialog::Accepted;
    };
    w_->command(command)->trigger();
    QCoreApplication::processEvents();
    QVERIFY2(walk.walked.contains(dialog), qPrintable(walk.walked.join(", ")));
    QVERIFY(closedByReturn);
    // The typed text must have reached the database, so Return saved rather than merely closing.
    QVERIFY2(DbRows::texts(table, column, column).contains("Elm Fixings"),
             qPrintable(DbRows::texts(table, column, column).join(", ")));
}

void TstAccessibleNames::returnInAListsFilterKeepsTheList_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("filter");
    QTest::addRow("products") << "tbiManageProducts" << "TfrmManageProducts" << "edProdTypeFilter";
    QTest::addRow("order units") << "tbiManageOrderUnits" << "TfrmManageOrderUnits" << "edCompanyFilter";
    QTest::addRow("payment methods") << "tbiManagePaymentMethods" << "TfrmManagePaymentMethods" << "edCompanyFilter";
    QTest::addRow("chart templates") << "tbiManageOrderTemplates" << "TfrmManageOrderTemplates" << "edCompanyFilter";
}

// A user who types a filter and presses Return goes on in the list the
// filter narrowed, with the window still open.
void TstAccessibleNames::returnInAListsFilterKeepsTheList()
{
    QFETCH(QString, command);
    QFETCH(QString, list);
    QFETCH(QString, filter);
    WindowWalk walk;
    bool openAfterReturn = false;
    QString focusAfterReturn;
    walk.handlers[list] = [&](QWidget *d) {
        auto *edit = d->findChild<QLineEdit *>(filter);
        if (!edit)
            return;
        edit->setFocus();
        // One letter narrows the list before Return; the window must stay open and hand focus to
        // the list.
        QTest::keyClicks(edit, QStringLiteral("A"));
        QTest::keyClick(edit, Qt::Key_Return);
        openAfterReturn = d->isVisible();
        // The focus class is recorded first, so a failure names the widget that took focus instead
        // of the list.
        if (QWidget *focus = d->focusWidget())
            focusAfterReturn = QString::fromLatin1(focus->metaObject()->className());
        if (qobject_cast<QAbstractItemView *>(d->focusWidget()))
            focusAfterReturn = QStringLiteral("the list");
    };
    w_->command(command)->trigger();
    QCoreApplication::processEvents();
    QVERIFY2(walk.walked.contains(list), qPrintable(walk.walked.join(", ")));
    QVERIFY(openAfterReturn);
    QCOMPARE(focusAfterReturn, QStringLiteral("the list"));
}

void TstAccessibleNames::namesMatchWhatIsShown_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<int>("language");

    // The same command Opener as in the first data function, for rows opened by one command.
    auto command = [](const char *name) {
        return Opener([name](TfrmMainKavelundPurvexa &w, WindowWalk &) { w.command(name)->trigger(); });
    };
    const Opener addProduct([](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
        walk.handlers["TfrmManageProducts"] = [](QWidget *d) { click(d, "btnAddNewProduct"); };
        w.command("tbiManageProducts")->trigger();
    });
    // The wizard on each of its pages: a file of products read, its titles
    // taken, the links shown.
    const Opener productImport([](TfrmMainKavelundPurvexa &w, WindowWalk &walk) {
        // Captures the walk by reference; it outlives the handler, which runs during the test
        // function that owns it.
        walk.handlers["TfrmProductsImport"] = [&walk](QWidget *d) {
            auto *wizard = qobject_cast<TfrmProductsImport *>(d);
            wizard->sourceOptions.at(0)->setChecked(true);
            wizard->edtImportFile->setText(productSheet());
            wizard->btnNext->click();
            wizard->cbFirstRowTitles->setChecked(true);
            wizard->btnNext->click();
            // The links and their list as filled from the file.
            if (wizard->page() == TImportWizard::FieldMappings && walk.inspect)
                walk.inspect(wizard);
            else
                walk.unnamed << QStringLiteral("the links page was not reached");
        };
        w.command("tbiImportProducts")->trigger();
    });
    // The administrator who has no password yet: no current one is asked.
    const Opener changePassword([](TfrmMainKavelundPurvexa &w, WindowWalk &) {
        // The user lives only in this Opener; exec returns once the walk has closed the dialog,
        // before the user goes out of scope.
        TUser user;
        user.UserName = QStringLiteral("Anna");
        TfrmUserManagerChangePassword dialog(&w);
        dialog.User = &user;
        dialog.MustSet = true;
        dialog.exec();
    });
    // Every row is added twice, once per language, named like "main window, en" and "main window,
    // de".
    for (const auto &[suffix, language] : {std::pair{"en", int(LanguageEnglish)}, std::pair{"de", German}}) {
        // Returns the new row, so its columns can be streamed in after it.
        auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s, %s", name, suffix); };
        row("main window") << Opener([](TfrmMainKavelundPurvexa &, WindowWalk &) {})
                           << QStringList{"TfrmMainKavelundPurvexa"} << language;
        row("order wizard") << orderWizard()
                            << QStringList{"TfrmMainAddAnOrder", "TfrmAddASubItem"} << language;
        row("add product") << addProduct << QStringList{"TfrmManageProducts", "TfrmAddAProduct"} << language;
        row("product import") << productImport << QStringList{"TfrmProductsImport"} << language;
        row("options") << command("tbiOptions") << QStringList{"TfrmNewOptions"} << language;
        row("audit log") << command("tbiAuditLog") << QStringList{"TfrmAuditLog"} << language;
        row("report set-up") << command("tbiPurchaseOrderReport") << QStringList{"frmSetupReport"} << language;
        row("change password") << changePassword << QStringList{"TfrmUserManagerChangePassword"} << language;
        row("reminders") << command("tbiManageActivities") << QStringList{"frmManageActivities"} << language;
        row("add reminder") << command("tbiAddActivity") << QStringList{"frmAddActivity"} << language;
    }
}

// Each control a screen reader reaches reads as the label a sighted user
// sees beside it, in the user's language.
void TstAccessibleNames::namesMatchWhatIsShown()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, windows);
    QFETCH(int, language);
    // English is the language after init, so only other languages are chosen through the dialog.
    if (language != LanguageEnglish) {
        // The language chosen as a user chooses it: the main window follows.
        bool chosen = false;
        TestSupport::onNextModal([&chosen, language](QDialog *d) {
            if (auto *chooser = qobject_cast<TfrmSelectLanguage *>(d)) {
                chooser->setSelectedLanguage(language);
                chooser->btnOK->click();
                chosen = true;
            }
        });
        w_->command("tbiSelectLanguage")->trigger();
        // Fails when the next modal was not the language chooser, in which case the handler did
        // nothing.
        QVERIFY(chosen);
        QCOMPARE(CurrentDictionaryLanguage(), language);
    }
    WindowWalk walk;
    QStringList problems;
    // Each window walked adds its problems here; the walk's own unnamed list is reported with
    // them.
    walk.inspect = [&problems](QWidget *window) { problems << nameProblems(window); };
    // As in the first test, the main window is checked directly, as no command shows it.
    if (windows == QStringList{"TfrmMainKavelundPurvexa"}) {
        walk.walked << windowName(w_.get());
        problems << nameProblems(w_.get());
    }
    open(*w_, walk);
    QCoreApplication::processEvents();
    for (const QString &window : windows)
        QVERIFY2(walk.walked.contains(window), qPrintable(window + " not among " + walk.walked.join(", ") + "; told: "
                                                          + messages_->texts().join(" | ")));
    // Both lists are joined into one message, so every problem of the row shows at once.
    QVERIFY2(problems.isEmpty() && walk.unnamed.isEmpty(),
             qPrintable("\n" + (problems + walk.unnamed).join("\n")));
}

// F2 (or Alt+Down) on a link opens the list of the program's fields; a
// screen reader reads its entries, and the list as the column it edits.
void TstAccessibleNames::mappingTargetListIsExposed()
{
    WindowWalk walk;
    QStringList targets;
    QStringList read;
    QString listName;
    // No titles option is set here; the page reached after two Nexts must be the links page, else
    // the handler stops and the checks below fail.
    walk.handlers["TfrmProductsImport"] = [&](QWidget *d) {
        auto *wizard = qobject_cast<TfrmProductsImport *>(d);
        wizard->sourceOptions.at(0)->setChecked(true);
        wizard->edtImportFile->setText(productSheet());
        wizard->btnNext->click();
        wizard->btnNext->click();
        if (wizard->page() != TImportWizard::FieldMappings)
            return;
        targets = wizard->targets();
        QTreeWidget *tree = wizard->tvFieldMappings;
        tree->setFocus();
        // The first link under the first top-level item is made current; F2 opens its editor,
        // which must take the focus as a combo box.
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        QTest::keyClick(tree, Qt::Key_F2);
        auto *editor = qobject_cast<QComboBox *>(QApplication::focusWidget());
        if (!editor)
            return;
        // Alt+Down opens the combo box's list, which then holds the focus.
        QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        if (!list)
            return;
        // The list is reached from the box it opened from, as a screen reader
        // walks up from the entry it is told of.
        for (QAccessibleInterface *up = list; up; up = up->parent())
            if (up->role() == QAccessible::ComboBox) {
                listName = spokenName(up);
                break;
            }
        // A list offering a table interface is read cell by cell in its first column; else each
        // child is read.
        if (QAccessibleTableInterface *table = list->tableInterface()) {
            for (int r = 0; r < table->rowCount(); ++r)
                if (QAccessibleInterface *cell = table->cellAt(r, 0))
                    read << cell->text(QAccessible::Name);
        } else {
            for (int i = 0; i < list->childCount(); ++i)
                read << list->child(i)->text(QAccessible::Name);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    w_->command("tbiImportProducts")->trigger();
    QCoreApplication::processEvents();
    QVERIFY2(walk.walked.contains("TfrmProductsImport"), qPrintable(walk.walked.join(", ")));
    // With no targets the comparison below would pass on two empty lists, so targets must not be
    // empty.
    QVERIFY(!targets.isEmpty());
    QStringList shown;
    for (const QString &target : std::as_const(targets))
        shown << (target == NoImportTarget ? TranslateText(NoImportTarget) : target);
    // The entries read must match the shown targets in number, order and words.
    QCOMPARE(read, shown);
    // The list reads as the column it edits, as translated for the current language.
    QCOMPARE(listName, TranslateText(QStringLiteral("PROGRAM_NAME Field")));
}

// Creates the application object each test needs for its widgets, and runs every slot of the test
// class.
QTEST_MAIN(TstAccessibleNames)
#include "tst_accessiblenames.moc"
