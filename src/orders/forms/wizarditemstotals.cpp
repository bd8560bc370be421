/*
 * Builds the totals group as a two-column grid, with captions on the left and values right-aligned
 * on the right, and the order total in bold on the last row. ShowOrderTotals takes every text from
 * ItemsTotalsTexts, formatted with the panel's masks, and only places the texts in the labels. The
 * rounding row appears only while its text is not empty. showTaxCaptions names the two tax rows
 * from the settings' tax names.
 */
#include "orders/forms/wizarditemstotals.h"

#include "core/forms/formparts.h"
#include "orders/forms/wizardparts.h"

#include <QGridLayout>
#include <QLabel>

using FormParts::text;
using WizardParts::label;

TItemsTotalsPanel::TItemsTotalsPanel(const TItemsMasks &masks, QWidget *parent)
    : QGroupBox(text("Order Totals"), parent)
    , masks_(masks)
{
    setObjectName(QStringLiteral("grpOrderTotals"));
    lblItemSubtotal = label("lblItemSubtotal", this);
    lblDiscountAmount = label("lblDiscountAmount", this);
    lblDeliveryAmount = label("lblDeliveryAmount", this);
    lblTax1SubtotalCaption = label("lblTax1SubtotalCaption", this);
    lblTax1Subtotal = label("lblTax1Subtotal", this);
    lblTax2SubtotalCaption = label("lblTax2SubtotalCaption", this);
    lblTax2Subtotal = label("lblTax2Subtotal", this);
    // Kept as a member, unlike the other captions, so that it can be hidden along with its value.
    lblRoundingCaption = new QLabel(text("Rounding"), this);
    lblRounding = label("lblRounding", this);
    // Shown only while rounding leaves a cent.
    lblRoundingCaption->hide();
    lblRounding->hide();
    lblOrderTotal = label("lblOrderTotal", this);
    auto *totals = new QGridLayout(this);
    // After the discount, as the lines above: the summary step's "Net Subtotal".
    totals->addWidget(new QLabel(text("Net Subtotal"), this), 0, 0);
    totals->addWidget(lblItemSubtotal, 0, 1, Qt::AlignRight);
    // The discount label spans both columns and has no caption beside it.
    totals->addWidget(lblDiscountAmount, 1, 0, 1, 2);
    totals->addWidget(new QLabel(text("Delivery"), this), 2, 0);
    totals->addWidget(lblDeliveryAmount, 2, 1, Qt::AlignRight);
    totals->addWidget(lblTax1SubtotalCaption, 3, 0);
    totals->addWidget(lblTax1Subtotal, 3, 1, Qt::AlignRight);
    totals->addWidget(lblTax2SubtotalCaption, 4, 0);
    totals->addWidget(lblTax2Subtotal, 4, 1, Qt::AlignRight);
    totals->addWidget(lblRoundingCaption, 5, 0);
    totals->addWidget(lblRounding, 5, 1, Qt::AlignRight);
    auto *totalCaption = new QLabel(text("Order Total"), this);
    totalCaption->setStyleSheet(QStringLiteral("font-weight: bold"));
    lblOrderTotal->setStyleSheet(QStringLiteral("font-weight: bold"));
    totals->addWidget(totalCaption, 6, 0);
    totals->addWidget(lblOrderTotal, 6, 1, Qt::AlignRight);
}

void TItemsTotalsPanel::showTaxCaptions()
{
    lblTax1SubtotalCaption->setText(FormParts::text("%1 Subtotal").arg(WizardParts::taxName(1)));
    lblTax2SubtotalCaption->setText(FormParts::text("%1 Subtotal").arg(WizardParts::taxName(2)));
}

void TItemsTotalsPanel::ShowOrderTotals(TOrder &order)
{
    // Worked out afresh from the order on each call; nothing is kept between calls.
    const TItemsTotalsTexts t = ItemsTotalsTexts(order, masks_);
    lblItemSubtotal->setText(t.ItemSubtotal);
    lblDiscountAmount->setText(t.Discount);
    lblDeliveryAmount->setText(t.Delivery);
    lblTax1Subtotal->setText(t.Tax1Subtotal);
    lblTax2Subtotal->setText(t.Tax2Subtotal);
    lblRounding->setText(t.Rounding);
    // An empty rounding text hides both its caption and its value.
    lblRoundingCaption->setVisible(!t.Rounding.isEmpty());
    lblRounding->setVisible(!t.Rounding.isEmpty());
    lblOrderTotal->setText(t.OrderTotal);
}
