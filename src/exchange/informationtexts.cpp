#include "exchange/informationtexts.h"

#include "core/appglobals.h"
#include "core/translation.h"

#include <QtGlobal>

#include <curl/curl.h>
#include <sqlite3.h>
#include <zip.h>
#include <zlib.h>

// TranslateText runs on every call, so each call reflects the translation in force at that moment;
// the vector's order is the page order, entry i being page i + 1 for TutorialPicture.
std::vector<InfoPage> TutorialPages()
{
    // Each braced pair initialises one InfoPage, title first and text second; PROGRAM_NAME stays
    // inside the strings exactly as written here.
    return {
        {TranslateText("Welcome to PROGRAM_NAME!"),
         TranslateText("PROGRAM_NAME keeps your purchase orders and quote requests in one place. It follows each order "
                       "through its life: from authorisation and the supplier's acknowledgement to receipt of the goods, "
                       "the invoice and payment. Import your suppliers from your contact manager or mail program, and "
                       "send status e-mails to the supplier with copies to your colleagues.")},
        {TranslateText("Adding a Purchase Order"),
         TranslateText("Choose Quotes/Orders > New Order... (the toolbar's Order button). The order wizard asks for the "
                       "supplier, its e-mail address and the order number, then the products and quantities, then the "
                       "order's progress stages, and shows a summary. On Finish the order is saved as a PDF file, ready "
                       "to be attached to the e-mail to your supplier.")},
        {TranslateText("Request a Quote"),
         TranslateText("Choose Quotes/Orders > Request a Quote... (the toolbar's Quote button). The same wizard builds "
                       "the quote request. When the supplier has answered, right-click the request in the order list "
                       "and choose 'Convert Quote Request to Order...': the lines and the supplier are carried over.")},
        {TranslateText("Update Order or Quote Progress"),
         TranslateText("The progress chart under the order list shows the stages of the selected order. Double-click a "
                       "stage to complete it (or press F9 for the next stage). Where the stage sends an e-mail, the "
                       "e-mail window opens: add recipients and your own text, then choose 'Send Email', or 'Don't Send "
                       "Email' to complete the stage without one.")},
        {TranslateText("Managing Products"),
         TranslateText("Products > Import Products... reads your supplier's price list from a CSV file. Products > "
                       "Manage Products... lists your products; add or edit one with its description, order code and "
                       "price, and the order wizard offers it for every order to that supplier.")},
        {TranslateText("Create a Purchase Order, notify Suppliers and Colleagues"),
         TranslateText("Every order has its purchase order document, which you can view, print or save as a PDF file. "
                       "The e-mails to your supplier carry it. To keep colleagues informed, enter their addresses as the "
                       "copy addresses in Tools > Options..., E-mail: each order e-mail is copied to them.")},
        {TranslateText("Management of the Order Progress Stages"),
         TranslateText("Each new order takes its stages from a progress chart template. A simple chart could be \"Order "
                       "Placed,Goods Received.\"; a complex one \"Order Placed, Order Confirmed, Goods in Transit, Goods "
                       "Received, Goods Checked Invoice OK to Pay, Payment Sent and Order Complete.\" Change the "
                       "templates with Administration > Manage Progress Chart Templates..., or one order's stages with "
                       "Edit > Progress Chart... of the order list's pop-up menu.")},
    };
}

QString TutorialPicture(int page)
{
    // The number is formatted without a check: page 3 gives ":/tutorial/tutorial3.png", and 0 or a
    // negative page is formatted just the same way.
    return QStringLiteral(":/tutorial/tutorial%1.png").arg(page);
}

// Built fresh and translated on every call, like TutorialPages; the list's size is the count a
// TipPicker over these tips must be given, since TipPicker only deals in indexes.
std::vector<InfoPage> TipsOfTheDay()
{
    return {
        {TranslateText("Import Your Suppliers from Outlook"),
         TranslateText("In Microsoft Outlook, export your contacts as a comma-separated (CSV) file. Then choose "
                       "Suppliers > Import Suppliers from .CSV..., pick \"Microsoft Outlook\" and the file, and match "
                       "its columns to the supplier's fields.")},
        {TranslateText("Import Your Suppliers from Outlook Express"),
         TranslateText("In Outlook Express, export your address book as a text file with commas (CSV). Then choose "
                       "Suppliers > Import Suppliers from .CSV..., pick \"Microsoft Outlook Express\" and the file.")},
        {TranslateText("Order Details"),
         TranslateText("Select an order in the list to see its details: the summary shows its numbers, dates and "
                       "amounts, the chart its progress, and the tabs beside it the memos and sent e-mails.")},
        {TranslateText("Multi-Item Orders"),
         TranslateText("An order may hold as many lines as you need. In the wizard's items step, add each product with "
                       "its quantity; the totals, discount, taxes and delivery charge are worked out for you.")},
        {TranslateText("Adding an Order"),
         TranslateText("Click Order on the toolbar, or choose Quotes/Orders > New Order..., to start the order wizard.")},
        {TranslateText("Request a Quote"),
         TranslateText("Click Quote on the toolbar to ask a supplier for prices. MultiQuote sends the same request to "
                       "several suppliers at once.")},
        {TranslateText("Convert Quote Request to Order"),
         TranslateText("When a quote is accepted, right-click the quote request in the list and choose 'Convert Quote "
                       "Request to Order...'. Nothing needs to be typed again.")},
        {TranslateText("Printing Orders"),
         TranslateText("Select an order and click Print on the toolbar, or View to see it on screen first. The preview "
                       "saves it as a PDF file too.")},
        {TranslateText("Importing Product Data"),
         TranslateText("Products > Import Products... reads a supplier's price list from a CSV or text file, so your "
                       "products are ready to pick in every order.")},
        {TranslateText("Creating a Purchase Order"),
         TranslateText("When you finish the order wizard, the purchase order is saved as a PDF file in your data folder, "
                       "ready to print or to e-mail.")},
        {TranslateText("No Retyping of Data"),
         TranslateText("Copy... on an order's pop-up menu starts a new order from an old one, with its supplier and "
                       "lines.")},
        {TranslateText("Different Email Accounts"),
         TranslateText("Tools > Options..., E-mail, holds up to three e-mail accounts. Choose the one to send from with "
                       "the e-mail button at the top of the window.")},
        {TranslateText("Memos and Tasks"),
         TranslateText("Keep notes about an order as memos, and use Order Reminders to be reminded about an order on "
                       "the day you choose.")},
        {TranslateText("Complete an Order Stage"),
         TranslateText("Double-click a stage of the progress chart to complete it, or press F9 to complete the next "
                       "stage of the selected order.")},
    };
}

QString CopyrightNoticesText()
{
    // qVersion reports the Qt library loaded at run time, not the one compiled against, so the
    // notice names the version actually in use; the other libraries below are asked the same way.
    const QString qtVersion = QString::fromLatin1(qVersion());
    // The list order is the display order: the program's own line first, then an introduction,
    // then one notice per library or font.
    const QStringList notices{
        TranslateText("PROGRAM_NAME %1 (build %2)\nCopyright (C) Tormwell Ltd. All rights reserved.")
            .arg(QLatin1String(Product::Version), QLatin1String(Product::Build)),
        TranslateText("PROGRAM_NAME is built with the following software, each under its own licence.")
            + QStringLiteral("\n"),
        TranslateText("Qt %1\nCopyright (C) The Qt Company Ltd. and other contributors.\nThe Qt libraries are used "
                      "under the GNU Lesser General Public License version 3 (LGPL-3.0). PROGRAM_NAME uses them as "
                      "shared libraries: you may replace them with your own build of Qt %1 or a compatible later "
                      "version, and the program links with it when it starts. The source code of Qt is available "
                      "from https://download.qt.io/ and, for the libraries of your Linux distribution, from its source "
                      "packages (on Debian: apt-get source qt6-base). The Qt Charts module is used under the GNU "
                      "General Public License version 3 (GPL-3.0).")
            .arg(qtVersion),
        TranslateText("libcurl %1\nCopyright (C) Daniel Stenberg and many contributors.\nUsed under the curl "
                      "licence (an MIT-style licence).")
            .arg(QString::fromLatin1(curl_version_info(CURLVERSION_NOW)->version)),
        TranslateText("libzip %1\nCopyright (C) Dieter Baron and Thomas Klausner.\nUsed under the 3-clause BSD "
                      "licence.")
            .arg(QString::fromLatin1(zip_libzip_version())),
        TranslateText("zlib %1\nCopyright (C) Jean-loup Gailly and Mark Adler.\nUsed under the zlib licence.")
            .arg(QString::fromLatin1(zlibVersion())),
        TranslateText("SQLite %1\nThe SQLite database library is in the public domain.")
            .arg(QString::fromLatin1(sqlite3_libversion())),
        TranslateText("OpenSSL\nCopyright (C) The OpenSSL Project Authors.\nUsed (by libcurl for secure connections, "
                      "and for checking the signatures of program updates) under the Apache License 2.0."),
        TranslateText("DejaVu fonts\nCopyright (C) Bitstream, Inc. and the DejaVu authors.\nUsed under the Bitstream "
                      "Vera Fonts licence; the DejaVu changes are in the public domain."),
        TranslateText("Liberation fonts\nCopyright (C) Red Hat, Inc.\nUsed under the SIL Open Font License, "
                      "version 1.1."),
    };
    // Joining puts a blank line between notices; because the introduction already ends in a
    // newline, two blank lines separate it from the Qt notice, and the trailing newline ends the
    // whole text.
    return notices.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

// A page count of zero or below becomes 1, so the pager still shows "Page 1 of 1" and refuses both
// directions.
TutorialPager::TutorialPager(int pageCount)
    : count_(qMax(1, pageCount))
{
}

void TutorialPager::next()
{
    // canGoNext keeps page_ at most count_; on the last page this call does nothing.
    if (canGoNext())
        ++page_;
}

void TutorialPager::back()
{
    // canGoBack keeps page_ at least 1, the first page.
    if (canGoBack())
        --page_;
}

QString TutorialPager::pageLabel() const
{
    // page_ is already 1-based, so it prints as is: the third of seven pages reads "Page 3 of 7".
    return TranslateText("Page %1 of %2").arg(page_).arg(count_);
}

// Clamping to at least 1 means random_ is never asked to draw among zero tips, and index 0 stays a
// valid tip.
TipPicker::TipPicker(int count, RandomSource random)
    : count_(qMax(1, count))
    , random_(std::move(random))
{
}

// With 14 tips and draws from 0 to 13, draws 0 and 1 both open on index 0 and draw 13 opens on 12,
// so index 13 is never first. qMax turns the draw of 0 into 0 rather than -1.
void TipPicker::pickFirst()
{
    // One draw over every tip, moved one back: the first tip takes two
    // draws and the last none.
    show(qMax(0, random_(count_) - 1));
}

void TipPicker::show(int index)
{
    // Any index outside 0 to count_ - 1 falls back to 0: with 14 tips, show(14) and show(-1) both
    // give index 0.
    index_ = index < 0 || index >= count_ ? 0 : index;
}

void TipPicker::next()
{
    // Wrapping comes from show's fallback: from index 13 of 14, index 14 is out of range and
    // becomes 0.
    show(index_ + 1);
}

QString TipPicker::tipLabel() const
{
    // index_ is 0-based, so one is added for display: index 0 of 14 reads "Tip 1 of 14".
    return TranslateText("Tip %1 of %2").arg(index_ + 1).arg(count_);
}
