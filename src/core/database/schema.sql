-- Purvexa database layout, version 4.0.0.
--
-- Conventions kept by every table:
--   * keys are INTEGER PRIMARY KEY AUTOINCREMENT, so a deleted row's key is
--     never handed out again (older files relied on that);
--   * flags are INTEGER 1/0, NOT NULL with a default, so "= 0" finds unset
--     flags without having to think about NULL;
--   * dates are ISO text "yyyy-MM-dd HH:mm:ss" in local time; NULL means
--     "no date", which is why date columns carry no default;
--   * every text column compares without regard to case (COLLATE NOCASE);
--   * an empty optional reference (carrier, label, payment method, purchaser,
--     delivery address, category) holds -1.
-- The program keeps references between tables itself: there are no foreign
-- keys. The indexes only serve the loaders' joins and filters.

CREATE TABLE Customers (
    SupplierID INTEGER PRIMARY KEY AUTOINCREMENT,
    SalesContact TEXT COLLATE NOCASE,
    CompanyName TEXT COLLATE NOCASE,
    AccountNumber TEXT COLLATE NOCASE,
    EmailAddress TEXT COLLATE NOCASE,
    Title TEXT COLLATE NOCASE,
    FirstName TEXT COLLATE NOCASE,
    LastName TEXT COLLATE NOCASE,
    Address1 TEXT COLLATE NOCASE,
    Address2 TEXT COLLATE NOCASE,
    Address3 TEXT COLLATE NOCASE,
    City TEXT COLLATE NOCASE,
    Region TEXT COLLATE NOCASE,
    PostalCode TEXT COLLATE NOCASE,
    Country TEXT COLLATE NOCASE,
    InvoiceAddress1 TEXT COLLATE NOCASE,
    InvoiceAddress2 TEXT COLLATE NOCASE,
    InvoiceAddress3 TEXT COLLATE NOCASE,
    InvoiceCity TEXT COLLATE NOCASE,
    InvoiceRegion TEXT COLLATE NOCASE,
    InvoicePostalCode TEXT COLLATE NOCASE,
    InvoiceCountry TEXT COLLATE NOCASE,
    WorkPhone TEXT COLLATE NOCASE,
    WorkExtension TEXT COLLATE NOCASE,
    HomePhone TEXT COLLATE NOCASE,
    MobilePhone TEXT COLLATE NOCASE,
    FaxNumber TEXT COLLATE NOCASE,
    WebSite TEXT COLLATE NOCASE,
    VATNumber TEXT COLLATE NOCASE,
    Notes TEXT COLLATE NOCASE,
    MaritalStatus TEXT COLLATE NOCASE,
    SpouseName TEXT COLLATE NOCASE,
    SpousesInterests TEXT COLLATE NOCASE,
    ChildrenNames TEXT COLLATE NOCASE,
    Hometown TEXT COLLATE NOCASE,
    ContactsInterests TEXT COLLATE NOCASE,
    ImportedType TEXT COLLATE NOCASE,
    ImportFile TEXT COLLATE NOCASE,
    CreationDate TEXT COLLATE NOCASE,
    EditDate TEXT COLLATE NOCASE,
    Valid INTEGER,
    SupplierNumber TEXT COLLATE NOCASE DEFAULT '',
    Discount REAL DEFAULT 0
);

CREATE TABLE SupplierOrders (
    OrderID INTEGER PRIMARY KEY AUTOINCREMENT,
    SupplierID INTEGER,
    PurchaseOrderNo TEXT COLLATE NOCASE,
    SupplierOrderNo TEXT COLLATE NOCASE,
    OrderName TEXT COLLATE NOCASE,
    MasterStatesID INTEGER,
    ItemsCount INTEGER,
    OrderCreationDate TEXT COLLATE NOCASE,
    OrderDueDate TEXT COLLATE NOCASE,
    OrderAcknowledged INTEGER NOT NULL DEFAULT 0,
    OrderAckDate TEXT COLLATE NOCASE,
    OrderCompleted INTEGER NOT NULL DEFAULT 0,
    OrderCompletionDate TEXT COLLATE NOCASE,
    OrderInvoiced INTEGER NOT NULL DEFAULT 0,
    OrderInvoicedDate TEXT COLLATE NOCASE,
    OrderPaid INTEGER NOT NULL DEFAULT 0,
    OrderPaidDate TEXT COLLATE NOCASE,
    OrderCancelled INTEGER NOT NULL DEFAULT 0,
    OrderCancelledDate TEXT COLLATE NOCASE,
    OrderCancelEmailSent INTEGER NOT NULL DEFAULT 0,
    OrderCancelEmailDate TEXT COLLATE NOCASE,
    DeliveryCourier TEXT COLLATE NOCASE,
    TrackingNumber TEXT COLLATE NOCASE,
    CarrierID INTEGER DEFAULT -1,
    DeliveryLabelID INTEGER DEFAULT -1,
    DeliveryCost REAL DEFAULT 0,
    DeliveryPriceDescription TEXT COLLATE NOCASE DEFAULT '',
    DeliveryTax1 REAL DEFAULT 0,
    DeliveryTax2 REAL DEFAULT 0,
    DeliveryTax1Used INTEGER NOT NULL DEFAULT 0,
    DeliveryTax2Used INTEGER NOT NULL DEFAULT 0,
    DeliveryCompoundTax INTEGER NOT NULL DEFAULT 0,
    OrderCurrency TEXT COLLATE NOCASE DEFAULT '',
    PaymentMethodID INTEGER DEFAULT -1,
    PaymentMethod TEXT COLLATE NOCASE DEFAULT '',
    AdvancePayment REAL DEFAULT 0,
    OrderNoteEntry TEXT COLLATE NOCASE DEFAULT '',
    OrderDiscount REAL DEFAULT 0,
    AuthorisedBy TEXT COLLATE NOCASE DEFAULT '',
    PurchaserID INTEGER DEFAULT -1,
    PurchaserName TEXT COLLATE NOCASE DEFAULT '',
    DepartmentCode TEXT COLLATE NOCASE DEFAULT '',
    ShippingAddressID INTEGER DEFAULT -1,
    OrderOnHold INTEGER NOT NULL DEFAULT 0,
    OrderOnHoldDate TEXT COLLATE NOCASE,
    Quote INTEGER NOT NULL DEFAULT 0,
    QuoteNumber TEXT COLLATE NOCASE DEFAULT '',
    QuoteDate TEXT COLLATE NOCASE,
    PurchaseOrderDate TEXT COLLATE NOCASE,
    OrderAuthorised INTEGER NOT NULL DEFAULT 0,
    OrderAuthorisedBy INTEGER DEFAULT 0,
    OrderAuthorisedDate TEXT COLLATE NOCASE
);

CREATE TABLE OrderItems (
    OrderItemsID INTEGER PRIMARY KEY AUTOINCREMENT,
    CustomerOrdersID INTEGER,
    ProductID INTEGER,
    StatesID INTEGER,
    Price REAL,
    Quantity REAL,
    Tax1Rate REAL DEFAULT 0,
    Tax2Rate REAL DEFAULT 0,
    Tax1Used INTEGER NOT NULL DEFAULT 0,
    Tax2Used INTEGER NOT NULL DEFAULT 0,
    ItemCompoundTax INTEGER NOT NULL DEFAULT 0,
    StockDecremented INTEGER NOT NULL DEFAULT 0,
    ItemQuantityReceived REAL DEFAULT 0,
    ItemReceived INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Products (
    ProductID INTEGER PRIMARY KEY AUTOINCREMENT,
    SupplierID INTEGER,
    OrderCode TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    Price REAL,
    DefaultStateID INTEGER,
    Thumbnail TEXT COLLATE NOCASE,
    Price2 REAL DEFAULT 0,
    Price3 REAL DEFAULT 0,
    PriceLabel1 TEXT COLLATE NOCASE DEFAULT '',
    PriceLabel2 TEXT COLLATE NOCASE DEFAULT '',
    PriceLabel3 TEXT COLLATE NOCASE DEFAULT '',
    CategoryID INTEGER DEFAULT -1,
    StockLevel INTEGER DEFAULT 0,
    TrackStock INTEGER NOT NULL DEFAULT 0,
    PriceCurrency1 TEXT COLLATE NOCASE DEFAULT '',
    PriceCurrency2 TEXT COLLATE NOCASE DEFAULT '',
    PriceCurrency3 TEXT COLLATE NOCASE DEFAULT '',
    HideProduct INTEGER NOT NULL DEFAULT 0,
    OrderUnitsID INTEGER DEFAULT 0,
    UserDescription TEXT COLLATE NOCASE
);

-- One progress chart (of an order, an order line or a product default) of
-- up to seven stages.
CREATE TABLE States (
    StateID INTEGER PRIMARY KEY AUTOINCREMENT,
    State1Text TEXT COLLATE NOCASE,
    State1EmailText TEXT COLLATE NOCASE,
    State1EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State1Completed INTEGER NOT NULL DEFAULT 0,
    State1CompletedDate TEXT COLLATE NOCASE,
    State1Emailed INTEGER NOT NULL DEFAULT 0,
    State1EmailedDate TEXT COLLATE NOCASE,
    State2Text TEXT COLLATE NOCASE,
    State2EmailText TEXT COLLATE NOCASE,
    State2EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State2Completed INTEGER NOT NULL DEFAULT 0,
    State2CompletedDate TEXT COLLATE NOCASE,
    State2Emailed INTEGER NOT NULL DEFAULT 0,
    State2EmailedDate TEXT COLLATE NOCASE,
    State3Text TEXT COLLATE NOCASE,
    State3EmailText TEXT COLLATE NOCASE,
    State3EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State3Completed INTEGER NOT NULL DEFAULT 0,
    State3CompletedDate TEXT COLLATE NOCASE,
    State3Emailed INTEGER NOT NULL DEFAULT 0,
    State3EmailedDate TEXT COLLATE NOCASE,
    State4Text TEXT COLLATE NOCASE,
    State4EmailText TEXT COLLATE NOCASE,
    State4EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State4Completed INTEGER NOT NULL DEFAULT 0,
    State4CompletedDate TEXT COLLATE NOCASE,
    State4Emailed INTEGER NOT NULL DEFAULT 0,
    State4EmailedDate TEXT COLLATE NOCASE,
    State5Text TEXT COLLATE NOCASE,
    State5EmailText TEXT COLLATE NOCASE,
    State5EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State5Completed INTEGER NOT NULL DEFAULT 0,
    State5CompletedDate TEXT COLLATE NOCASE,
    State5Emailed INTEGER NOT NULL DEFAULT 0,
    State5EmailedDate TEXT COLLATE NOCASE,
    State6Text TEXT COLLATE NOCASE,
    State6EmailText TEXT COLLATE NOCASE,
    State6EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State6Completed INTEGER NOT NULL DEFAULT 0,
    State6CompletedDate TEXT COLLATE NOCASE,
    State6Emailed INTEGER NOT NULL DEFAULT 0,
    State6EmailedDate TEXT COLLATE NOCASE,
    State7Text TEXT COLLATE NOCASE,
    State7EmailText TEXT COLLATE NOCASE,
    State7EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State7Completed INTEGER NOT NULL DEFAULT 0,
    State7CompletedDate TEXT COLLATE NOCASE,
    State7Emailed INTEGER NOT NULL DEFAULT 0,
    State7EmailedDate TEXT COLLATE NOCASE,
    EntryKey TEXT COLLATE NOCASE
);

-- The memos of an order.
CREATE TABLE Tasks (
    TaskID INTEGER PRIMARY KEY AUTOINCREMENT,
    OrderID INTEGER,
    TaskShort TEXT COLLATE NOCASE,
    TaskLong TEXT COLLATE NOCASE,
    CreatedDate TEXT COLLATE NOCASE,
    Completed INTEGER NOT NULL DEFAULT 0,
    CompletedDate TEXT COLLATE NOCASE
);

-- Every e-mail sent. "To" and "From" are SQL words and stay quoted.
CREATE TABLE EmailStore (
    EMailID INTEGER PRIMARY KEY AUTOINCREMENT,
    "To" TEXT COLLATE NOCASE,
    "From" TEXT COLLATE NOCASE,
    CC TEXT COLLATE NOCASE,
    BCC TEXT COLLATE NOCASE,
    Title TEXT COLLATE NOCASE,
    Body TEXT COLLATE NOCASE,
    HTMLBody TEXT COLLATE NOCASE,
    DateSent TEXT COLLATE NOCASE,
    OrderID INTEGER,
    SupplierID INTEGER,
    ProductID INTEGER,
    FileAttachments TEXT COLLATE NOCASE DEFAULT ''
);

CREATE TABLE Version (
    VersionsID INTEGER PRIMARY KEY AUTOINCREMENT,
    VersionStr TEXT COLLATE NOCASE,
    BriefNotes TEXT COLLATE NOCASE,
    UpgradeDate TEXT COLLATE NOCASE,
    ChangeLog TEXT COLLATE NOCASE DEFAULT ''
);

CREATE TABLE Carriers (
    AccountNumber TEXT COLLATE NOCASE DEFAULT '',
    Address1 TEXT COLLATE NOCASE DEFAULT '',
    Address2 TEXT COLLATE NOCASE DEFAULT '',
    Address3 TEXT COLLATE NOCASE DEFAULT '',
    CarrierID INTEGER PRIMARY KEY AUTOINCREMENT,
    City TEXT COLLATE NOCASE DEFAULT '',
    CompanyName TEXT COLLATE NOCASE DEFAULT '',
    ContactName TEXT COLLATE NOCASE DEFAULT '',
    Country TEXT COLLATE NOCASE DEFAULT '',
    CreationDate TEXT COLLATE NOCASE,
    EditDate TEXT COLLATE NOCASE,
    EmailAddress TEXT COLLATE NOCASE DEFAULT '',
    FaxNumber TEXT COLLATE NOCASE DEFAULT '',
    HomePhone TEXT COLLATE NOCASE DEFAULT '',
    MobilePhone TEXT COLLATE NOCASE DEFAULT '',
    Notes TEXT COLLATE NOCASE DEFAULT '',
    PostalCode TEXT COLLATE NOCASE DEFAULT '',
    Region TEXT COLLATE NOCASE DEFAULT '',
    Valid INTEGER NOT NULL DEFAULT 1,
    VATNumber TEXT COLLATE NOCASE,
    WebSite TEXT COLLATE NOCASE DEFAULT '',
    WorkExtension TEXT COLLATE NOCASE DEFAULT '',
    WorkPhone TEXT COLLATE NOCASE DEFAULT '',
    CarrierDefault INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE DeliveryPrices (
    DeliveryPriceID INTEGER PRIMARY KEY AUTOINCREMENT,
    DeliveryPrice REAL DEFAULT 0,
    DeliveryPriceDescription TEXT COLLATE NOCASE DEFAULT '',
    DeliveryPriceCurrency TEXT COLLATE NOCASE DEFAULT ''
);

CREATE TABLE DeliveryLabels (
    DeliveryLabelID INTEGER PRIMARY KEY AUTOINCREMENT,
    DeliveryLabelName TEXT COLLATE NOCASE DEFAULT ''
);

CREATE TABLE PaymentMethod (
    PaymentMethodID INTEGER PRIMARY KEY AUTOINCREMENT,
    PaymentMethodDescription TEXT COLLATE NOCASE DEFAULT '',
    PaymentMethodDefault INTEGER NOT NULL DEFAULT 0
);

-- Only read when older authoriser names are turned into users.
CREATE TABLE Authorisers (
    AuthoriserID INTEGER PRIMARY KEY AUTOINCREMENT,
    AuthoriserName TEXT COLLATE NOCASE DEFAULT '',
    AuthoriserDefault INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Purchasers (
    PurchaserID INTEGER PRIMARY KEY AUTOINCREMENT,
    PurchaserName TEXT COLLATE NOCASE DEFAULT ''
);

CREATE TABLE Audit (
    AuditID INTEGER PRIMARY KEY AUTOINCREMENT,
    AuditDate TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE DEFAULT '',
    Detail TEXT COLLATE NOCASE DEFAULT ''
);

CREATE TABLE Currencies (
    CurrencyID INTEGER PRIMARY KEY AUTOINCREMENT,
    CurrencySymbol TEXT COLLATE NOCASE DEFAULT '',
    CurrencyDefault INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE DepartmentCode (
    DepartmentCodeID INTEGER PRIMARY KEY AUTOINCREMENT,
    DepartmentCode TEXT COLLATE NOCASE DEFAULT '',
    DepartmentCodeDefault INTEGER NOT NULL DEFAULT 0
);

-- Progress chart templates.
CREATE TABLE OrderTemplates (
    OrderTemplatesID INTEGER PRIMARY KEY AUTOINCREMENT,
    OrderTemplateName TEXT COLLATE NOCASE DEFAULT '',
    State1Text TEXT COLLATE NOCASE DEFAULT '',
    State1EmailText TEXT COLLATE NOCASE DEFAULT '',
    State1EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State2Text TEXT COLLATE NOCASE DEFAULT '',
    State2EmailText TEXT COLLATE NOCASE DEFAULT '',
    State2EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State3Text TEXT COLLATE NOCASE DEFAULT '',
    State3EmailText TEXT COLLATE NOCASE DEFAULT '',
    State3EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State4Text TEXT COLLATE NOCASE DEFAULT '',
    State4EmailText TEXT COLLATE NOCASE DEFAULT '',
    State4EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State5Text TEXT COLLATE NOCASE DEFAULT '',
    State5EmailText TEXT COLLATE NOCASE DEFAULT '',
    State5EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State6Text TEXT COLLATE NOCASE DEFAULT '',
    State6EmailText TEXT COLLATE NOCASE DEFAULT '',
    State6EmailPrompt INTEGER NOT NULL DEFAULT 0,
    State7Text TEXT COLLATE NOCASE DEFAULT '',
    State7EmailText TEXT COLLATE NOCASE DEFAULT '',
    State7EmailPrompt INTEGER NOT NULL DEFAULT 0,
    OrderTemplateDefault INTEGER NOT NULL DEFAULT 0,
    QuoteTemplate INTEGER NOT NULL DEFAULT 0,
    QuoteTemplateDefault INTEGER NOT NULL DEFAULT 0
);

-- Delivery addresses.
CREATE TABLE ShippingAddresses (
    AccountNumber TEXT COLLATE NOCASE DEFAULT '',
    Address1 TEXT COLLATE NOCASE DEFAULT '',
    Address2 TEXT COLLATE NOCASE DEFAULT '',
    Address3 TEXT COLLATE NOCASE DEFAULT '',
    ShippingID INTEGER PRIMARY KEY AUTOINCREMENT,
    City TEXT COLLATE NOCASE DEFAULT '',
    CompanyName TEXT COLLATE NOCASE DEFAULT '',
    ContactName TEXT COLLATE NOCASE DEFAULT '',
    Country TEXT COLLATE NOCASE DEFAULT '',
    CreationDate TEXT COLLATE NOCASE,
    EditDate TEXT COLLATE NOCASE,
    EmailAddress TEXT COLLATE NOCASE DEFAULT '',
    FaxNumber TEXT COLLATE NOCASE DEFAULT '',
    HomePhone TEXT COLLATE NOCASE DEFAULT '',
    MobilePhone TEXT COLLATE NOCASE DEFAULT '',
    Notes TEXT COLLATE NOCASE DEFAULT '',
    PostalCode TEXT COLLATE NOCASE DEFAULT '',
    Region TEXT COLLATE NOCASE DEFAULT '',
    Valid INTEGER NOT NULL DEFAULT 1,
    VATNumber TEXT COLLATE NOCASE,
    WebSite TEXT COLLATE NOCASE DEFAULT '',
    WorkExtension TEXT COLLATE NOCASE DEFAULT '',
    WorkPhone TEXT COLLATE NOCASE DEFAULT '',
    ShippingDefault INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE OrderUnits (
    OrderUnitsID INTEGER PRIMARY KEY AUTOINCREMENT,
    OrderUnitsLabel TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    OrderUnitsDefault INTEGER NOT NULL DEFAULT 0
);

-- UserPassword holds a salted hash, never the password itself.
CREATE TABLE Users (
    UserID INTEGER PRIMARY KEY AUTOINCREMENT,
    Administrator INTEGER NOT NULL DEFAULT 0,
    AuthorisationLevel REAL DEFAULT 0,
    UserLevel INTEGER DEFAULT 0,
    UserName TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    UserPassword TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    UserHidden INTEGER NOT NULL DEFAULT 0
);

-- Reference columns the loaders join or filter on.
CREATE INDEX IX_SupplierOrders_SupplierID ON SupplierOrders (SupplierID);
CREATE INDEX IX_SupplierOrders_CarrierID ON SupplierOrders (CarrierID);
CREATE INDEX IX_OrderItems_CustomerOrdersID ON OrderItems (CustomerOrdersID);
CREATE INDEX IX_OrderItems_ProductID ON OrderItems (ProductID);
CREATE INDEX IX_Products_SupplierID ON Products (SupplierID);
CREATE INDEX IX_Products_OrderCode ON Products (OrderCode);
CREATE INDEX IX_Products_Description ON Products (Description);
CREATE INDEX IX_Customers_CompanyName ON Customers (CompanyName);
CREATE INDEX IX_States_EntryKey ON States (EntryKey);
CREATE INDEX IX_Tasks_OrderID ON Tasks (OrderID);
CREATE INDEX IX_EmailStore_OrderID ON EmailStore (OrderID);
CREATE INDEX IX_EmailStore_SupplierID ON EmailStore (SupplierID);
CREATE INDEX IX_Audit_AuditDate ON Audit (AuditDate);

-- The list of every sent mail, newest first, read from the index alone: a
-- mail's row holds its bodies, and a long history's rows fill hundreds of
-- megabytes that the list never shows.
CREATE INDEX IX_EmailStore_DateSent ON EmailStore (DateSent, EMailID, OrderID, "To", Title, FileAttachments);

INSERT INTO Version (VersionStr, BriefNotes, UpgradeDate, ChangeLog)
VALUES ('4.0.0', '', NULL, '');
