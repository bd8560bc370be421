#include "core/forms/translateform.h"

#include "core/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <exception>

namespace {

// The forms whose caption TranslateComponent translates.
const char *const TranslatedForms[] = {"TAboutBox", "TfrmExceptionHandler", "TfrmMainKavelundPurvexa", "TfrmKavelundShow"};

} // namespace

void TranslateComponent(QObject *component)
{
    if (!component)
        return;
    try {
        if (auto *c = qobject_cast<QCheckBox *>(component)) {
            c->setText(TranslateText(c->text()));
        } else if (auto *l = qobject_cast<QLabel *>(component)) {
            l->setText(TranslateText(l->text()));
        } else if (auto *b = qobject_cast<QAbstractButton *>(component)) {
            // Push, tool and radio buttons.
            b->setText(TranslateText(b->text()));
        } else if (auto *m = qobject_cast<QMenu *>(component)) {
            m->setTitle(TranslateText(m->title()));
        } else if (auto *a = qobject_cast<QAction *>(component)) {
            // A submenu's action carries the menu's title, translated with the menu.
            if (!a->menu())
                a->setText(TranslateText(a->text()));
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(component)) {
            p->setPlainText(TranslateText(p->toPlainText()));
        } else if (auto *t = qobject_cast<QTextEdit *>(component)) {
            t->setPlainText(TranslateText(t->toPlainText()));
        } else if (auto *w = qobject_cast<QWidget *>(component)) {
            for (const char *form : TranslatedForms)
                if (w->inherits(form))
                    w->setWindowTitle(TranslateText(w->windowTitle()));
        }
    } catch (const std::exception &) {
        // One text that cannot be translated leaves the rest of the form translated.
    }
}

void TranslateForm(QWidget *form)
{
    if (!form)
        return;
    auto isNamedForm = [](QWidget *w) {
        for (const char *name : TranslatedForms)
            if (w->inherits(name))
                return true;
        return false;
    };
    // The named forms get their caption from TranslateComponent.
    if (!isNamedForm(form))
        form->setWindowTitle(TranslateText(form->windowTitle()));
    QList<QObject *> objects{form};
    objects += form->findChildren<QObject *>();
    for (QObject *o : objects) {
        try {
            if (auto *w = qobject_cast<QWidget *>(o)) {
                if (!w->toolTip().isEmpty())
                    w->setToolTip(TranslateText(w->toolTip()));
                if (auto *g = qobject_cast<QGroupBox *>(w))
                    g->setTitle(TranslateText(g->title()));
                if (auto *tabs = qobject_cast<QTabWidget *>(w))
                    for (int i = 0; i < tabs->count(); ++i)
                        tabs->setTabText(i, TranslateText(tabs->tabText(i)));
            } else if (auto *a = qobject_cast<QAction *>(o)) {
                // An action without a tooltip of its own shows its text, which
                // TranslateComponent translates.
                QString shown = a->text();
                shown.remove(QLatin1Char('&'));
                if (shown.endsWith(QLatin1String("...")))
                    shown.chop(3);
                if (!a->toolTip().isEmpty() && a->toolTip() != shown)
                    a->setToolTip(TranslateText(a->toolTip()));
            }
        } catch (const std::exception &) {
        }
        TranslateComponent(o);
    }
}
