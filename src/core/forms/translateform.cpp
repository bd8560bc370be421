#include "core/forms/translateform.h"

#include "core/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <exception>
#include <optional>

namespace {

// The forms whose caption TranslateComponent translates.
const char *const TranslatedForms[] = {"TAboutBox", "TfrmExceptionHandler", "TfrmMainKavelundPurvexa", "TfrmKavelundShow"};

// Set on a form once TranslateForm has run over it.
const char *const TranslatedFormMark = "translatedForm";

// Each translated text keeps its English source and the translation it was
// given, under the name of the text ("text", "title", "tab1", ...).
QByteArray sourceProperty(const QByteArray &slot)
{
    return QByteArrayLiteral("englishSource_") + slot;
}

QByteArray shownProperty(const QByteArray &slot)
{
    return QByteArrayLiteral("translationShown_") + slot;
}

// The text one slot of an object shows in the current language, or nothing
// when it stays as it is. A text still showing the translation given earlier
// is translated from its kept English source, never from that translation.
// A text set since by the program belongs to the program: the first pass
// over an object takes it as the English source, a later pass leaves it.
std::optional<QString> translateSlot(QObject *o, const QByteArray &slot, const QString &current, bool firstPass)
{
    const QByteArray sourceName = sourceProperty(slot);
    const QByteArray shownName = shownProperty(slot);
    const QVariant kept = o->property(sourceName.constData());
    QString source;
    if (kept.isValid() && current == o->property(shownName.constData()).toString()) {
        source = kept.toString();
    } else {
        if (kept.isValid()) {
            o->setProperty(sourceName.constData(), QVariant());
            o->setProperty(shownName.constData(), QVariant());
        }
        if (!firstPass)
            return std::nullopt;
        source = current;
    }
    if (source.isEmpty())
        return std::nullopt;
    const QString text = TranslateText(source);
    o->setProperty(sourceName.constData(), source);
    o->setProperty(shownName.constData(), text);
    return text;
}

bool isNamedForm(const QWidget *w)
{
    for (const char *name : TranslatedForms)
        if (w->inherits(name))
            return true;
    return false;
}

void translateComponent(QObject *component, bool firstPass)
{
    auto slot = [component, firstPass](const char *name, const QString &current) {
        return translateSlot(component, QByteArray(name), current, firstPass);
    };
    if (auto *l = qobject_cast<QLabel *>(component)) {
        if (const auto t = slot("text", l->text()))
            l->setText(*t);
    } else if (auto *b = qobject_cast<QAbstractButton *>(component)) {
        // Check boxes, push, tool and radio buttons; a toolbar's button
        // shows its action's text, translated with the action.
        auto *tool = qobject_cast<QToolButton *>(b);
        if (!tool || !tool->defaultAction())
            if (const auto t = slot("text", b->text()))
                b->setText(*t);
    } else if (auto *m = qobject_cast<QMenu *>(component)) {
        if (const auto t = slot("title", m->title()))
            m->setTitle(*t);
    } else if (auto *a = qobject_cast<QAction *>(component)) {
        // The action that stands for a menu shows the menu's title, and a
        // toolbar's toggle its title: both are translated with their
        // owner. An action whose menu stands for another action since
        // (a menu bar's entry whose menu a toolbar button also opens)
        // keeps a text of its own.
        const auto *bar = qobject_cast<QToolBar *>(a->parent());
        const bool ownersText = (a->menu() && a->menu()->menuAction() == a) || (bar && bar->toggleViewAction() == a);
        if (!ownersText)
            if (const auto t = slot("text", a->text()))
                a->setText(*t);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(component)) {
        if (const auto t = slot("plainText", p->toPlainText()))
            p->setPlainText(*t);
    } else if (auto *e = qobject_cast<QTextEdit *>(component)) {
        if (const auto t = slot("plainText", e->toPlainText()))
            e->setPlainText(*t);
    } else if (auto *w = qobject_cast<QWidget *>(component)) {
        if (isNamedForm(w))
            if (const auto t = slot("windowTitle", w->windowTitle()))
                w->setWindowTitle(*t);
    }
}

} // namespace

void TranslateComponent(QObject *component)
{
    if (component)
        translateComponent(component, true);
}

void TranslateForm(QWidget *form)
{
    if (!form)
        return;
    const bool firstPass = !form->property(TranslatedFormMark).toBool();
    form->setProperty(TranslatedFormMark, true);
    auto slot = [firstPass](QObject *o, const QByteArray &name, const QString &current) {
        return translateSlot(o, name, current, firstPass);
    };
    // The named forms get their caption from TranslateComponent.
    if (!isNamedForm(form))
        if (const auto t = slot(form, "windowTitle", form->windowTitle()))
            form->setWindowTitle(*t);
    QList<QObject *> objects{form};
    objects += form->findChildren<QObject *>();
    for (QObject *o : objects) {
        if (auto *w = qobject_cast<QWidget *>(o)) {
            if (!w->toolTip().isEmpty())
                if (const auto t = slot(w, "toolTip", w->toolTip()))
                    w->setToolTip(*t);
            // What a screen reader calls the control follows the language too.
            if (!w->accessibleName().isEmpty())
                if (const auto t = slot(w, "accessibleName", w->accessibleName()))
                    w->setAccessibleName(*t);
            if (auto *g = qobject_cast<QGroupBox *>(w))
                if (const auto t = slot(g, "title", g->title()))
                    g->setTitle(*t);
            // A tab widget's tabs are those of its tab bar.
            if (auto *tabs = qobject_cast<QTabBar *>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    if (const auto t = slot(tabs, "tab" + QByteArray::number(i), tabs->tabText(i)))
                        tabs->setTabText(i, *t);
            // The captions of a list's columns, and the entries a drop-down
            // was built with: the form's own words, not yet any data (data
            // filled in since is the program's, and left).
            if (auto *table = qobject_cast<QTableWidget *>(w))
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem *heading = table->horizontalHeaderItem(c))
                        if (const auto t = slot(table, "heading" + QByteArray::number(c), heading->text()))
                            heading->setText(*t);
            if (auto *tree = qobject_cast<QTreeWidget *>(w); tree && !tree->isHeaderHidden())
                for (int c = 0; c < tree->columnCount(); ++c)
                    if (const auto t = slot(tree, "heading" + QByteArray::number(c), tree->headerItem()->text(c)))
                        tree->headerItem()->setText(c, *t);
            if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
                for (int i = 0; i < combo->count(); ++i)
                    if (const auto t = slot(combo, "item" + QByteArray::number(i), combo->itemText(i)))
                        combo->setItemText(i, *t);
            // A toolbar's title names it in the window's toolbar menu.
            if (auto *bar = qobject_cast<QToolBar *>(w); bar && w != form)
                if (const auto t = slot(bar, "windowTitle", bar->windowTitle()))
                    bar->setWindowTitle(*t);
        } else if (auto *a = qobject_cast<QAction *>(o)) {
            // An action without a tooltip of its own shows its text, which
            // TranslateComponent translates.
            QString shown = a->text();
            shown.remove(QLatin1Char('&'));
            if (shown.endsWith(QLatin1String("...")))
                shown.chop(3);
            if (!a->toolTip().isEmpty() && a->toolTip() != shown)
                if (const auto t = slot(a, "toolTip", a->toolTip()))
                    a->setToolTip(*t);
        }
        translateComponent(o, firstPass);
    }
}
