#include "core/forms/optionsparts.h"

#include "core/forms/formparts.h"
#include "core/forms/numberinput.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace OptionsParts {

QCheckBox *checkBox(const char *name, const char *caption, QWidget *parent)
{
    // Some captions are a sentence: they wrap rather than widen the page.
    auto *box = new WrappingCheckBox(QLatin1String(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton *pushButton(const char *name, const char *caption, QWidget *parent)
{
    return FormParts::button(QLatin1String(caption), name, parent);
}

QDoubleSpinBox *decimalEdit(const char *name, int decimals, double maximum, QWidget *parent)
{
    auto *spin = new NumberSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setDecimals(decimals);
    spin->setRange(0, maximum);
    return spin;
}

QPlainTextEdit *memo(const char *name, QWidget *parent)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setTabChangesFocus(true);
    m->setMaximumHeight(90);
    return m;
}

QLabel *addRow(QFormLayout *form, const char *caption, QWidget *input, QWidget *after)
{
    QLabel *label = FormParts::labelFor(QLatin1String(caption), input, nullptr);
    if (!after) {
        form->addRow(label, input);
        return label;
    }
    auto *line = new QHBoxLayout;
    line->addWidget(input, 1);
    line->addWidget(after);
    form->addRow(label, line);
    return label;
}

QLabel *note(const char *text)
{
    auto *label = new QLabel(QLatin1String(text));
    label->setWordWrap(true);
    return label;
}

void formPage(QWidget *page, QFormLayout *form)
{
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addStretch();
}

QPushButton *buttonPage(QWidget *page, const char *name, const char *caption)
{
    QPushButton *button = pushButton(name, caption, page);
    button->setEnabled(false);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addStretch();
    return button;
}

QGroupBox *editGroup(const char *title, std::initializer_list<GroupRow> rows, QWidget *page)
{
    auto *group = new QGroupBox(QLatin1String(title), page);
    auto *form = new QFormLayout(group);
    for (const GroupRow &row : rows) {
        row.edit = lineEdit(row.name, 255, group);
        addRow(form, row.caption, row.edit);
    }
    return group;
}

QStringList memoLines(const QPlainTextEdit *m)
{
    const QString text = m->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace OptionsParts
