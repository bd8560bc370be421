#!/usr/bin/env python3
"""Writes databases in the layouts of versions 2.1.0, 2.1.1 and 3.1.0, for the upgrade tests.

    make_old_databases.py OUTDIR [--orders N --lines M]

OUTDIR receives:
  v210.mdb               a 2.1.0 file (order notes still in SupplierOrders.OrderNotes)
  v211.mdb               a 2.1.1 file (notes already memos, lookup tables of that version)
  v210_upgradedate.mdb   a 2.1.0 file that already has Version.UpgradeDate
  v211_audit.mdb         a 2.1.1 file that already has a table Audit
  v310.mdb               a 3.1.0 file: authorisers and orders' authoriser names to become users
  pdfs310/               the order PDF folder of that 3.1.0 user
  kavelund_states.ini    default chart stages whose e-mail texts hold commas and "<br>"

--orders N --lines M add N generated orders with M item lines in all (spread
evenly) to v210.mdb and v211.mdb, for timing the upgrades on a large file.

The layouts are written out here on purpose and never taken from the
program: a fixture made by the code under test would prove nothing.
"""

import argparse
import os
import sqlite3
import sys

# Column types as the program stores them in SQLite.
TEXT = "TEXT COLLATE NOCASE"
LONG = "INTEGER"
DOUBLE = "REAL"
BIT = "INTEGER NOT NULL DEFAULT 0"
DATE = "TEXT COLLATE NOCASE"  # "yyyy-MM-dd HH:mm:ss", NULL for no date


def key(name):
    return (name, "INTEGER PRIMARY KEY AUTOINCREMENT")


def texts(*names):
    return [(n, TEXT) for n in names]


# Columns an upgrade adds carry the default it gives them.
def added_text(*names):
    return [(n, TEXT + " DEFAULT ''") for n in names]


def added(name, kind, default):
    return (name, "%s DEFAULT %s" % (kind, default))


def stage_columns():
    cols = []
    for n in range(1, 8):
        cols += [("State%dText" % n, TEXT), ("State%dEmailText" % n, TEXT),
                 ("State%dEmailPrompt" % n, BIT), ("State%dCompleted" % n, BIT),
                 ("State%dCompletedDate" % n, DATE), ("State%dEmailed" % n, BIT),
                 ("State%dEmailedDate" % n, DATE)]
    return cols


def layout_210():
    """The eight tables installed with the program, as version 2.1.0 has them."""
    return {
        "Customers": [key("SupplierID")] + texts(
            "SalesContact", "CompanyName", "AccountNumber", "EmailAddress", "Title", "FirstName", "LastName",
            "Address1", "Address2", "Address3", "City", "Region", "PostalCode", "Country",
            "InvoiceAddress1", "InvoiceAddress2", "InvoiceAddress3", "InvoiceCity", "InvoiceRegion",
            "InvoicePostalCode", "InvoiceCountry", "WorkPhone", "WorkExtension", "HomePhone", "MobilePhone",
            "FaxNumber", "WebSite", "VATNumber", "Notes", "MaritalStatus", "SpouseName", "SpousesInterests",
            "ChildrenNames", "Hometown", "ContactsInterests", "ImportedType", "ImportFile")
        + [("CreationDate", DATE), ("EditDate", DATE), ("Valid", LONG)],
        "SupplierOrders": [key("OrderID"), ("SupplierID", LONG)]
        + texts("PurchaseOrderNo", "SupplierOrderNo", "OrderName")
        + [("MasterStatesID", LONG), ("ItemsCount", LONG), ("OrderCreationDate", DATE), ("OrderDueDate", DATE),
           ("OrderAcknowledged", BIT), ("OrderAckDate", DATE), ("OrderCompleted", BIT),
           ("OrderCompletionDate", DATE), ("OrderInvoiced", BIT), ("OrderInvoicedDate", DATE),
           ("OrderPaid", BIT), ("OrderPaidDate", DATE), ("OrderCancelled", BIT), ("OrderCancelledDate", DATE),
           ("OrderCancelEmailSent", BIT), ("OrderCancelEmailDate", DATE)]
        + texts("DeliveryCourier", "TrackingNumber")
        # Retired by the 2.1.0 upgrade: the notes become memos.
        + [("PackingAndCarriage", DOUBLE), ("OrderNotes", TEXT)],
        "OrderItems": [key("OrderItemsID"), ("CustomerOrdersID", LONG), ("ProductID", LONG), ("StatesID", LONG),
                       ("Price", DOUBLE), ("Quantity", LONG)],
        "Products": [key("ProductID"), ("SupplierID", LONG)] + texts("OrderCode", "Description")
        + [("Price", DOUBLE), ("DefaultStateID", LONG)],
        "States": [key("StateID")] + stage_columns() + [("EntryKey", TEXT)],
        "Tasks": [key("TaskID"), ("OrderID", LONG)] + texts("TaskShort", "TaskLong")
        + [("CreatedDate", DATE), ("Completed", BIT), ("CompletedDate", DATE)],
        "EmailStore": [key("EMailID")] + texts('"To"', '"From"', "CC", "BCC", "Title", "Body", "HTMLBody")
        + [("DateSent", DATE), ("OrderID", LONG), ("SupplierID", LONG), ("ProductID", LONG)],
        "Version": [key("VersionsID")] + texts("VersionStr", "BriefNotes"),
    }


def layout_211():
    """Version 2.1.0 with what its upgrade adds and drops."""
    t = layout_210()
    t["Version"] += [("UpgradeDate", DATE), added("ChangeLog", TEXT, "''")]
    t["Products"] += [("Thumbnail", TEXT), added("Price2", DOUBLE, 0), added("Price3", DOUBLE, 0),
                      added("CategoryID", LONG, -1), added("StockLevel", LONG, 0), ("TrackStock", BIT)] \
        + added_text("PriceLabel1", "PriceLabel2", "PriceLabel3")
    t["Customers"] += added_text("SupplierNumber") + [added("Discount", DOUBLE, 0)]
    t["SupplierOrders"] = [c for c in t["SupplierOrders"] if c[0] not in ("PackingAndCarriage", "OrderNotes")]
    t["SupplierOrders"] += [added("CarrierID", LONG, -1), added("DeliveryCost", DOUBLE, 0),
                            ("DeliveryCompoundTax", BIT), ("DeliveryTax1Used", BIT), ("DeliveryTax2Used", BIT),
                            added("DeliveryTax1", DOUBLE, 0), added("DeliveryTax2", DOUBLE, 0),
                            added("DeliveryLabelID", LONG, -1)] \
        + added_text("DeliveryPriceDescription", "OrderCurrency") \
        + [added("PaymentMethodID", LONG, -1)] + added_text("PaymentMethod") \
        + [added("AdvancePayment", DOUBLE, 0)] + added_text("OrderNoteEntry") \
        + [added("OrderDiscount", DOUBLE, 0)] + added_text("AuthorisedBy") \
        + [added("PurchaserID", LONG, -1)] + added_text("PurchaserName")
    t["OrderItems"] += [added("Tax1Rate", DOUBLE, 0), ("Tax1Used", BIT), added("Tax2Rate", DOUBLE, 0),
                        ("Tax2Used", BIT), ("ItemCompoundTax", BIT), ("StockDecremented", BIT)]
    t["Carriers"] = added_text("AccountNumber", "Address1", "Address2", "Address3") + [key("CarrierID")] \
        + added_text("City", "CompanyName", "ContactName", "Country") \
        + [("CreationDate", DATE), ("EditDate", DATE)] \
        + added_text("EmailAddress", "FaxNumber", "HomePhone", "MobilePhone", "Notes", "PostalCode", "Region") \
        + [("Valid", "INTEGER NOT NULL DEFAULT 1"), ("VATNumber", TEXT)] \
        + added_text("WebSite", "WorkExtension", "WorkPhone")
    t["DeliveryPrices"] = [key("DeliveryPriceID"), added("DeliveryPrice", DOUBLE, 0)] \
        + added_text("DeliveryPriceDescription")
    t["DeliveryLabels"] = [key("DeliveryLabelID")] + added_text("DeliveryLabelName")
    t["PaymentMethod"] = [key("PaymentMethodID")] + added_text("PaymentMethodDescription")
    t["Authorisers"] = [key("AuthoriserID")] + added_text("AuthoriserName")
    t["Purchasers"] = [key("PurchaserID")] + added_text("PurchaserName")
    return t


def layout_310():
    """Version 2.1.1 with what its upgrade adds."""
    t = layout_211()
    t["Products"] += added_text("PriceCurrency1", "PriceCurrency2", "PriceCurrency3") + [("HideProduct", BIT)]
    t["SupplierOrders"] += added_text("DepartmentCode") + [added("ShippingAddressID", LONG, -1),
                                                          ("OrderOnHold", BIT), ("OrderOnHoldDate", DATE),
                                                          ("Quote", BIT)] \
        + added_text("QuoteNumber") + [("QuoteDate", DATE), ("PurchaseOrderDate", DATE)]
    t["EmailStore"] += added_text("FileAttachments")
    t["PaymentMethod"] += [("PaymentMethodDefault", BIT)]
    t["Authorisers"] += [("AuthoriserDefault", BIT)]
    t["Carriers"] += [("CarrierDefault", BIT)]
    t["DeliveryPrices"] += added_text("DeliveryPriceCurrency")
    t["Audit"] = [key("AuditID"), ("AuditDate", DATE)] + added_text("Name", "Detail")
    t["Currencies"] = [key("CurrencyID")] + added_text("CurrencySymbol") + [("CurrencyDefault", BIT)]
    t["DepartmentCode"] = [key("DepartmentCodeID")] + added_text("DepartmentCode") + [("DepartmentCodeDefault", BIT)]
    template = [key("OrderTemplatesID")] + added_text("OrderTemplateName")
    for n in range(1, 8):
        template += added_text("State%dText" % n, "State%dEmailText" % n) + [("State%dEmailPrompt" % n, BIT)]
    t["OrderTemplates"] = template + [("OrderTemplateDefault", BIT), ("QuoteTemplate", BIT),
                                      ("QuoteTemplateDefault", BIT)]
    t["ShippingAddresses"] = added_text("AccountNumber", "Address1", "Address2", "Address3") + [key("ShippingID")] \
        + added_text("City", "CompanyName", "ContactName", "Country") + [("CreationDate", DATE), ("EditDate", DATE)] \
        + added_text("EmailAddress", "FaxNumber", "HomePhone", "MobilePhone", "Notes", "PostalCode", "Region") \
        + [("Valid", "INTEGER NOT NULL DEFAULT 1"), ("VATNumber", TEXT)] \
        + added_text("WebSite", "WorkExtension", "WorkPhone") + [("ShippingDefault", BIT)]
    return t


# (number, quote, supplier index, completed, authorised by, item quantities)
ORDERS_310 = [
    ("P-0001", False, 0, False, "ANN", [2]),
    ("P-0002", False, 1, True, "Bob", [2.5, 3]),
    ("P-0003", False, 0, False, "Carl", [1]),
    ("P-0004", False, 1, False, "", [4]),
    ("QR-0001", True, 0, True, "Bob", [6]),
    # Letters beyond A to Z in another case than the authoriser's.
    ("P-0005", False, 1, False, "\u00c5SA \u00d6BERG", [1]),
]

# The order PDF folder of the 3.1.0 user: copies of P-0001 (2 March 2009,
# Bolt Supplies, month-first dates), a copy number past the highest one
# looked for, a file of another kind and a sub-folder.
PDFS_310 = ["P-0001-Mar-02-2009-Bolt Supplies-1.pdf", "P-0001-Mar-02-2009-Bolt Supplies-2.pdf",
            "P-0001-Mar-02-2009-Bolt Supplies-5.pdf", "P-0001-Mar-02-2009-Bolt Supplies-1001.pdf", "readme.txt"]


def fill_310(db):
    insert(db, "Version", dict(VersionStr="3.1.0", BriefNotes="Old database for the upgrade tests",
                               UpgradeDate="2011-06-01 12:00:00", ChangeLog=""))
    for name in ("ann", "Bob", "Bob", "\u00e5sa \u00f6berg"):
        insert(db, "Authorisers", dict(AuthoriserName=name, AuthoriserDefault=0))
    insert(db, "PaymentMethod", dict(PaymentMethodDescription="Unknown", PaymentMethodDefault=1))
    insert(db, "Purchasers", dict(PurchaserName="Ann"))
    insert(db, "Currencies", dict(CurrencySymbol="$", CurrencyDefault=1))
    insert(db, "ShippingAddresses", dict(CompanyName="Ann's Workshop", ShippingDefault=1))
    insert(db, "Audit", dict(AuditDate="2011-06-02 08:00:00", Name="Ann", Detail="Edited an order"))
    insert(db, "OrderTemplates", dict(OrderTemplateName="Purchase Order Template", State1Text="Order Placed",
                                      OrderTemplateDefault=1))
    suppliers = [insert(db, "Customers", dict(CompanyName=name, SalesContact="Sales", Valid=1, SupplierNumber="",
                                              Discount=0))
                 for name in ("Bolt Supplies", "Berg/Sons: Tools")]
    product = insert(db, "Products", dict(SupplierID=suppliers[0], OrderCode="BX-10", Description="Bolts",
                                          Price=4.5, DefaultStateID=0, PriceCurrency1="$", PriceCurrency2="$",
                                          PriceCurrency3="$", HideProduct=0))
    for day, (number, quote, supplier, completed, authoriser, quantities) in enumerate(ORDERS_310, 2):
        when = "2009-03-%02d 10:00:00" % day
        row = dict(SupplierID=suppliers[supplier], SupplierOrderNo="S-" + number, OrderName="Order " + number,
                   MasterStatesID=add_states(db, completed, when), ItemsCount=len(quantities),
                   OrderCreationDate=when, OrderCompleted=1 if completed else 0,
                   OrderCompletionDate=when if completed else None, AuthorisedBy=authoriser, PurchaserID=1,
                   PurchaserName="Ann", PaymentMethodID=1, PaymentMethod="Unknown", ShippingAddressID=1,
                   OrderCurrency="$", Quote=1 if quote else 0)
        if quote:
            row.update(PurchaseOrderNo="", QuoteNumber=number, QuoteDate="2009-03-%02d 15:30:00" % (day + 8))
        else:
            row.update(PurchaseOrderNo=number, PurchaseOrderDate=when)
        order_id = insert(db, "SupplierOrders", row)
        for quantity in quantities:
            insert(db, "OrderItems", dict(CustomerOrdersID=order_id, ProductID=product,
                                          StatesID=add_states(db, False, None), Price=4.5, Quantity=quantity,
                                          Tax1Rate=20, Tax1Used=1, Tax2Rate=0, Tax2Used=0, ItemCompoundTax=0))


def write_pdfs(folder):
    os.makedirs(os.path.join(folder, "sub"), exist_ok=True)
    for name in PDFS_310:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(b"%PDF-1.4 fixture " + name.encode("utf-8"))
    with open(os.path.join(folder, "sub", "kept.pdf"), "wb") as f:
        f.write(b"%PDF-1.4 fixture")


def create(db, tables):
    for name, cols in tables.items():
        db.execute("CREATE TABLE %s (%s)" % (name, ", ".join("%s %s" % c for c in cols)))


def insert(db, table, row):
    names = list(row)
    db.execute("INSERT INTO %s (%s) VALUES (%s)" % (table, ", ".join(names), ", ".join("?" * len(names))),
               [row[n] for n in names])
    return db.execute("SELECT last_insert_rowid()").fetchone()[0]


SUPPLIERS = [
    # A company name that a path or a file name would trip over.
    dict(SalesContact="Anna Berg", CompanyName="Berg/Sons: Tools", AccountNumber="ACC-1",
         EmailAddress="anna@berg.example", City="Oslo", Country="Norway", Valid=1),
    dict(SalesContact="Sean O'Neill", CompanyName="O'Neill's Supplies", AccountNumber="ACC-2",
         EmailAddress="sean@oneill.example", City="Cork", Country="Ireland",
         Notes="Prefers e-mail, not fax", Valid=1),
]

PRODUCTS = [("BX-10", "Box of ten bolts", 4.5), ("NT-20", "Nuts, 20 mm", 0.25), ("WS-1", "Washer set", 2.0)]

# (number, name, supplier index or None for a supplier row that was deleted,
#  status, notes of 2.1.0, currency of 2.1.1)
ORDERS = [
    ("P-0001", "Open order", 0, "open", "Call before delivery\r\nGate code 1234", "USD"),
    ("P-0002", "Completed order", 1, "completed", "a\r\n\r\nb", "CHF"),
    ("P-0003", "Cancelled order", 0, "cancelled", "Price \u00ac too high\r\n", ""),
    ("QR-0001", "Quote request for washers", 1, "completed", "\r\nLeading empty line", "R$"),
    ("P-0004", "Order of a removed supplier", None, "open", None, "USD"),
    ("P-0005", "Order without notes", 1, "open", "", ""),
]

STAGES = ["Order Placed", "Order Acknowledged", "Goods Received", "Goods Checked", "OK to Pay"]


def add_states(db, completed, when):
    row = {"EntryKey": "fixture"}
    for n, title in enumerate(STAGES, 1):
        row["State%dText" % n] = title
        row["State%dEmailText" % n] = "Stage %d is complete" % n
        row["State%dEmailPrompt" % n] = 1 if n in (1, 3) else 0
        if completed:
            row["State%dCompleted" % n] = 1
            row["State%dCompletedDate" % n] = when
    return insert(db, "States", row)


def order_row(number, name, supplier_id, status, day, states_id, lines, version):
    when = "2009-03-%02d 10:00:00" % day
    row = dict(SupplierID=supplier_id, PurchaseOrderNo=number, SupplierOrderNo="S-" + number, OrderName=name,
               MasterStatesID=states_id, ItemsCount=lines, OrderCreationDate=when,
               OrderDueDate="2009-04-%02d 00:00:00" % day, DeliveryCourier="", TrackingNumber="")
    if status == "completed":
        row.update(OrderAcknowledged=1, OrderAckDate=when, OrderCompleted=1, OrderCompletionDate=when,
                   OrderInvoiced=1, OrderInvoicedDate=when, OrderPaid=1, OrderPaidDate=when)
    elif status == "cancelled":
        row.update(OrderCancelled=1, OrderCancelledDate=when, OrderCancelEmailSent=1, OrderCancelEmailDate=when)
    if version == "2.1.0":
        row["PackingAndCarriage"] = 7.5
    else:
        # What the 2.1.0 upgrade wrote into every order.
        row.update(CarrierID=-1, DeliveryLabelID=-1, DeliveryCost=0, DeliveryTax1=17.5, DeliveryTax2=0,
                   DeliveryTax1Used=1, DeliveryTax2Used=0, DeliveryCompoundTax=0, DeliveryPriceDescription="Delivery",
                   PaymentMethodID=1, PaymentMethod="Unknown", AdvancePayment=0, OrderNoteEntry="",
                   OrderDiscount=0, AuthorisedBy="Pat Buyer", PurchaserID=1, PurchaserName="Pat Buyer")
    return row, when


def add_order(db, version, number, name, supplier_id, status, day, notes, currency, products, lines):
    states_id = add_states(db, status == "completed", "2009-03-%02d 10:00:00" % day)
    row, when = order_row(number, name, supplier_id, status, day, states_id, len(lines), version)
    if version == "2.1.0":
        row["OrderNotes"] = notes
    else:
        row["OrderCurrency"] = currency
    order_id = insert(db, "SupplierOrders", row)
    for product_index, quantity in lines:
        product_id, price = products[product_index]
        item = dict(CustomerOrdersID=order_id, ProductID=product_id, StatesID=add_states(db, False, None),
                    Price=price, Quantity=quantity)
        if version != "2.1.0":
            item.update(Tax1Rate=17.5, Tax1Used=1, Tax2Rate=0, Tax2Used=0, ItemCompoundTax=0)
        insert(db, "OrderItems", item)
    return order_id, when


def fill(db, version, extra_orders, extra_lines):
    insert(db, "Version", dict(VersionStr=version, BriefNotes="Old database for the upgrade tests"))
    if version != "2.1.0":
        db.execute("UPDATE Version SET UpgradeDate = '2010-01-15 09:30:00', ChangeLog = ''")
        # The rows that the 2.1.0 upgrade adds and that its orders name (key 1).
        insert(db, "PaymentMethod", dict(PaymentMethodDescription="Unknown"))
        for method in ("Cash", "Cheque", "Credit Card"):
            insert(db, "PaymentMethod", dict(PaymentMethodDescription=method))
        insert(db, "Purchasers", dict(PurchaserName="Pat Buyer"))
        insert(db, "Authorisers", dict(AuthoriserName="Chris Boss"))
        insert(db, "Carriers", dict(CompanyName="Fast Freight, Ltd.", Valid=1))
        insert(db, "DeliveryPrices", dict(DeliveryPrice=12.5, DeliveryPriceDescription="Standard delivery"))
    supplier_ids = []
    for s in SUPPLIERS:
        row = dict(s, CreationDate="2008-11-02 08:00:00", EditDate="2008-11-02 08:00:00")
        if version != "2.1.0":
            row.update(SupplierNumber="", Discount=0)
        supplier_ids.append(insert(db, "Customers", row))
    products = []
    for code, description, price in PRODUCTS:
        row = dict(SupplierID=supplier_ids[0], OrderCode=code, Description=description, Price=price,
                   DefaultStateID=0)
        if version != "2.1.0":
            row.update(Price2=0, Price3=0, PriceLabel1="", PriceLabel2="", PriceLabel3="", CategoryID=-1,
                       StockLevel=0, TrackStock=0)
        products.append((insert(db, "Products", row), price))
    # A supplier key that no longer names a row.
    gone = max(supplier_ids) + 40
    for day, (number, name, supplier, status, notes, currency) in enumerate(ORDERS, 1):
        supplier_id = gone if supplier is None else supplier_ids[supplier]
        order_id, when = add_order(db, version, number, name, supplier_id, status, day, notes, currency, products,
                                   [(0, 2), (1, 100)] if day % 2 else [(2, 1)])
        if version != "2.1.0" and notes:
            # The 2.1.0 upgrade turned each note line into a memo.
            memos = notes.replace("\u00ac", " ").replace("\r\n", "\u00ac").split("\u00ac")
            if not memos[-1]:
                memos.pop()
            for line in memos:
                insert(db, "Tasks", dict(OrderID=order_id, TaskShort=line, CreatedDate="2010-01-15 09:30:00"))
        if day == 1:
            insert(db, "Tasks", dict(OrderID=order_id, TaskShort="Chase the supplier", TaskLong="",
                                     CreatedDate=when, Completed=0))
            insert(db, "EmailStore", {'"To"': SUPPLIERS[0]["EmailAddress"], '"From"': "buyer@example.com",
                                      "CC": "", "BCC": "", "Title": "Order " + number,
                                      "Body": "Please accept our order, " + number + ".",
                                      "HTMLBody": "", "DateSent": when, "OrderID": order_id,
                                      "SupplierID": supplier_id, "ProductID": 0})
    add_generated(db, version, extra_orders, extra_lines, supplier_ids, products)


def add_generated(db, version, orders, lines, supplier_ids, products):
    """Many orders at once, written in bulk so that a large file takes seconds."""
    if orders <= 0:
        return
    first_state = (db.execute("SELECT coalesce(max(StateID), 0) FROM States").fetchone()[0]) + 1
    first_order = (db.execute("SELECT coalesce(max(OrderID), 0) FROM SupplierOrders").fetchone()[0]) + 1
    states = [("Order Placed", "Goods Received", "fixture")] * (orders + lines)
    db.executemany("INSERT INTO States (State1Text, State2Text, EntryKey) VALUES (?, ?, ?)", states)
    statuses = ["open", "completed", "cancelled"]
    currencies = ["USD", "CHF", "", "R$"]
    order_rows = []
    for i in range(orders):
        share = lines // orders + (1 if i < lines % orders else 0)
        row, _ = order_row("G-%06d" % (i + 1), "Generated order %d" % (i + 1),
                           supplier_ids[i % len(supplier_ids)], statuses[i % 3], i % 28 + 1, first_state + i,
                           share, version)
        if version == "2.1.0":
            row["OrderNotes"] = "First line of order %d\r\nSecond line" % (i + 1)
        else:
            row["OrderCurrency"] = currencies[i % len(currencies)]
        order_rows.append(row)
    names = list(order_rows[0])
    db.executemany("INSERT INTO SupplierOrders (%s) VALUES (%s)" % (", ".join(names), ", ".join("?" * len(names))),
                   ([r[n] for n in names] for r in order_rows))
    item_rows = []
    line = 0
    for i, row in enumerate(order_rows):
        for _ in range(row["ItemsCount"]):
            product_id, price = products[line % len(products)]
            item = [first_order + i, product_id, first_state + orders + line, price, line % 9 + 1]
            if version != "2.1.0":
                item += [17.5, 1, 0, 0, 0]
            item_rows.append(item)
            line += 1
    columns = "CustomerOrdersID, ProductID, StatesID, Price, Quantity"
    if version != "2.1.0":
        columns += ", Tax1Rate, Tax1Used, Tax2Rate, Tax2Used, ItemCompoundTax"
    if item_rows:
        db.executemany("INSERT INTO OrderItems (%s) VALUES (%s)" % (columns, ", ".join("?" * len(item_rows[0]))),
                       item_rows)


def write_database(path, version, tables, extra_orders=0, extra_lines=0, filler=None):
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    # A fixture that breaks off half-way is simply written again.
    db.execute("PRAGMA synchronous = OFF")
    db.execute("PRAGMA journal_mode = MEMORY")
    try:
        with db:
            create(db, tables)
            if filler:
                filler(db)
            else:
                fill(db, version, extra_orders, extra_lines)
    finally:
        db.close()


STATES_INI = (
    "[Stage 1]\r\n"
    "StageText=Order Placed, by e-mail\r\n"
    "EmailPrompt=1\r\n"
    "EmailText=Dear [SALES_CONTACT],<br><br>Please accept our order, [PURCHASE_ORDER_NO], and confirm "
    "price, quantity and delivery date.<br>Thanks, the buyer\r\n"
    "[Stage 2]\r\n"
    "StageText=Acknowledged\r\n"
    "EmailPrompt=0\r\n"
    "[Stage 3]\r\n"
    "StageText=Received, checked\r\n"
    "EmailPrompt=1\r\n"
    "EmailText=Hello,<br>order [PURCHASE_ORDER_NO] has arrived, complete and undamaged.<br><br>Regards\r\n"
    "[Stage 4]\r\n"
    "StageText=Paid\r\n"
)


def main(argv):
    parser = argparse.ArgumentParser(description="Write databases of versions 2.1.0 and 2.1.1 for the upgrade tests.")
    parser.add_argument("outdir")
    parser.add_argument("--orders", type=int, default=0, help="generated orders added to v210.mdb and v211.mdb")
    parser.add_argument("--lines", type=int, default=0, help="item lines of the generated orders, in all")
    args = parser.parse_args(argv)
    if args.orders < 0 or args.lines < 0 or (args.lines and not args.orders):
        parser.error("--lines needs --orders, and neither may be negative")
    os.makedirs(args.outdir, exist_ok=True)
    out = lambda name: os.path.join(args.outdir, name)

    write_database(out("v210.mdb"), "2.1.0", layout_210(), args.orders, args.lines)
    write_database(out("v211.mdb"), "2.1.1", layout_211(), args.orders, args.lines)

    # The failure cases: the 2.1.0 upgrade's first added column, and the
    # 2.1.1 upgrade's first new table, already present.
    early = layout_210()
    early["Version"].append(("UpgradeDate", DATE))
    write_database(out("v210_upgradedate.mdb"), "2.1.0", early)
    audited = layout_211()
    audited["Audit"] = [key("AuditID"), ("AuditDate", DATE), ("Name", TEXT), ("Detail", TEXT)]
    write_database(out("v211_audit.mdb"), "2.1.1", audited)

    write_database(out("v310.mdb"), "3.1.0", layout_310(), filler=fill_310)
    write_pdfs(out("pdfs310"))

    with open(out("kavelund_states.ini"), "w", encoding="ascii", newline="") as f:
        f.write(STATES_INI)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
