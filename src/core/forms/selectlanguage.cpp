/*
 * Shows the language chooser and runs it through three free functions. The constructor lists each
 * dictionary language except index 0, storing the dictionary index in the item's UserRole data,
 * and preselects the stored language; selectedLanguage reads that index back. SelectLanguage runs
 * the dialog modally, hands a confirmed index to ApplyLanguageChoice and then saves the settings.
 * SelectLanguageClick and ApplyLanguageAtStart are the two ways in.
 */
#include "core/forms/selectlanguage.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/translateform.h"
#include "core/language.h"
#include "core/settings.h"
#include "core/translation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSelectLanguage::TfrmSelectLanguage(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmSelectLanguage"));
    setWindowTitle(QStringLiteral("Select Language"));
    lblSelectLanguage = new QLabel(QStringLiteral("Please select your language:"), this);
    lblSelectLanguage->setObjectName(QStringLiteral("lblSelectLanguage"));
    lstLanguages = new QListWidget(this);
    lstLanguages->setObjectName(QStringLiteral("lstLanguages"));
    lstLanguages->setAccessibleName(QStringLiteral("Select Language"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSelectLanguage);
    layout->addWidget(lstLanguages);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // This runs before the list is filled. The entries added below are translated by hand instead.
    TranslateForm(this);

    // Each language under its translated name and its own, so that a user who
    // reads no English finds it too. The source language is English as well
    // and is not listed twice.
    for (const DictionaryLanguage &l : DictionaryLanguages()) {
        if (l.index == 0)
            continue;
        QString text = TranslateText(QLatin1String(l.englishName));
        const QString native = QString::fromUtf8(l.nativeName);
        // A translated name "X" with native name "Y" is shown as "X - Y". When both are equal, the
        // name appears only once.
        if (native != text)
            text += QStringLiteral(" - ") + native;
        auto *item = new QListWidgetItem(text, lstLanguages);
        item->setData(Qt::UserRole, l.index);
    }
    const int current = App().Settings.LanguageCode;
    // A LanguageCode of 0 means no choice has been made yet, so English is preselected. If no row
    // carries the index, no row is current.
    setSelectedLanguage(current == 0 ? LanguageEnglish : current);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstLanguages, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    FormParts::openAtSize(this, QSize(320, 400));
}

int TfrmSelectLanguage::selectedLanguage() const
{
    const QListWidgetItem *item = lstLanguages->currentItem();
    // With no current row, for example when nothing matched the preselection and the user chose
    // nothing, English is returned.
    return item ? item->data(Qt::UserRole).toInt() : LanguageEnglish;
}

void TfrmSelectLanguage::setSelectedLanguage(int index)
{
    // The loop does not stop at the first match, so if two rows share an index the last one
    // becomes current.
    for (int row = 0; row < lstLanguages->count(); ++row)
        if (lstLanguages->item(row)->data(Qt::UserRole).toInt() == index)
            lstLanguages->setCurrentRow(row);
}

void SelectLanguage(QWidget *owner)
{
    ShowInfoMessage(TranslateText(QStringLiteral("Please note that languages other than English may be incomplete at present."))
                    + QStringLiteral("\n\n")
                    + TranslateText(QStringLiteral("We are working to include all Western European languages in PROGRAM_NAME in the future.")));
    std::unique_ptr<TfrmSelectLanguage> chooser;
    // Cancel, or a chooser that was never created, leaves the language unchanged.
    if (CreateAndShowModal(chooser, owner) == QDialog::Accepted && chooser)
        ApplyLanguageChoice(chooser->selectedLanguage());
    // The settings are saved even after a cancel.
    SaveSettings();
}

void SelectLanguageClick(QWidget *owner)
{
    SelectLanguage(owner);
    // The window the command ran from follows at once; the forms it opens
    // from now on are made in the new language.
    TranslateForm(owner);
    ShowInfoMessage(TranslateText(QStringLiteral("Please restart PROGRAM_NAME for your Language selection to fully take effect.")));
}

void ApplyLanguageAtStart(QWidget *owner)
{
    // A stored code is applied without asking. Only code 0 opens the chooser.
    if (App().Settings.LanguageCode != 0)
        ApplyLanguageChoice(App().Settings.LanguageCode);
    else
        SelectLanguage(owner);
}
