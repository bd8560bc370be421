// The build's layer check (cmake/CheckLayers.cmake) run on sources of the
// test's making: an include of a subsystem ranked above the library's own,
// or beside it, fails the check with a message naming the file and the
// rule, however the include spells its way there; includes downwards and
// within the subsystem pass.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A data-driven test: includes_data lists one fabricated source per row, and includes runs the
// CMake layer-check script on that source.
class TstLayerCheck : public QObject
{
    Q_OBJECT

private slots:
    void includes_data();
    void includes();
};

void TstLayerCheck::includes_data()
{
    // subsystem names the directory of the fabricated source, the SUBSYSTEM passed to the script
    // and, with a fixed prefix, the LIBRARY; kind is passed as KIND.
    QTest::addColumn<QString>("subsystem");
    QTest::addColumn<QString>("kind");
    // As written after #include; quoted unless it is in angle brackets.
    QTest::addColumn<QString>("include");
    // Empty: the check passes; else a part of the message it fails with.
    QTest::addColumn<QString>("refusal");

    // Rows that must pass: includes downward or within the subsystem, non-widget Qt headers, and
    // ../ paths that land at a permitted place.
    QTest::addRow("reference engine uses core") << "reference" << "engine" << "core/settings.h" << "";
    QTest::addRow("reference engine uses itself") << "reference" << "engine" << "reference/suppliers.h" << "";
    QTest::addRow("orders engine uses reference") << "orders" << "engine" << "reference/suppliers.h" << "";
    QTest::addRow("orders forms use reference forms") << "orders" << "forms" << "reference/forms/managelookup.h"
                                                      << "";
    QTest::addRow("main window uses exchange forms") << "mainwindow" << "window" << "exchange/forms/x.h" << "";
    QTest::addRow("a Qt header in an engine") << "core" << "engine" << "QString" << "";
    QTest::addRow("a Qt Gui header by its file name") << "core" << "engine" << "<qimage.h>" << "";
    QTest::addRow("a print header in forms") << "orders" << "forms" << "<qprinter.h>" << "";
    QTest::addRow("orders engine reaches core by ../") << "orders" << "engine" << "../core/settings.h" << "";
    QTest::addRow("reference engine reaches itself by ../") << "reference" << "engine" << "../reference/suppliers.h"
                                                            << "";

    // Rows refused for a direct include upward, sideways, from an engine into windows, or into Qt
    // Widgets. Each refusal text only has to occur somewhere in the standard error output.
    QTest::addRow("reference engine uses orders")
        << "reference" << "engine" << "orders/orderrecords.h" << "reference sits below orders";
    QTest::addRow("reference forms use orders forms")
        << "reference" << "forms" << "orders/forms/ordercommandhost.h" << "reference sits below orders";
    QTest::addRow("core uses the main window") << "core" << "forms" << "mainwindow/mainwindow.h"
                                               << "core sits below mainwindow";
    QTest::addRow("documents engine uses exchange") << "documents" << "engine" << "exchange/csvreader.h"
                                                    << "documents sits below exchange";
    QTest::addRow("maintenance uses exchange beside it")
        << "maintenance" << "forms" << "exchange/forms/x.h" << "maintenance and exchange stand side by side";
    QTest::addRow("an engine includes windows below it")
        << "orders" << "engine" << "core/forms/dialoghelpers.h" << "an engine never includes windows";
    QTest::addRow("an engine includes a widget module")
        << "orders" << "engine" << "QtWidgets/QDialog" << "engine code never uses Qt Widgets";

    // The same refusals reached through ./, ../ and detours through other directory names, so the
    // check has to resolve the path before it judges it.
    QTest::addRow("orders engine reaches the main window by ../")
        << "orders" << "engine" << "../mainwindow/mainwindow.h" << "orders sits below mainwindow";
    QTest::addRow("reference reaches orders through its own name")
        << "reference" << "engine" << "reference/../orders/orderrecords.h" << "reference sits below orders";
    QTest::addRow("core forms climb out of src and back in")
        << "core" << "forms" << "core/../../src/mainwindow/mainwindow.h" << "core sits below mainwindow";
    QTest::addRow("documents reach exchange by ./ and ../")
        << "documents" << "engine" << "./../exchange/csvreader.h" << "documents sits below exchange";
    QTest::addRow("an engine reaches windows below it by ../")
        << "orders" << "engine" << "../reference/forms/managelookup.h" << "an engine never includes windows";
    QTest::addRow("an engine includes a widget class header")
        << "core" << "engine" << "<QDialog>" << "engine code never uses Qt Widgets";
    QTest::addRow("an engine includes a widget header by its file name")
        << "core" << "engine" << "<qwidget.h>" << "engine code never uses Qt Widgets";
    QTest::addRow("an engine includes a quoted widget header")
        << "reference" << "engine" << "QtWidgets/qdialog.h" << "engine code never uses Qt Widgets";
    // A print header reached from QtCore through ../ is expected to give the widget message in an
    // engine, while the plain print header in forms above passes.
    QTest::addRow("an engine reaches a widget module from another")
        << "orders" << "engine" << "<QtCore/../QtPrintSupport/qprinter.h>" << "engine code never uses Qt Widgets";
}

void TstLayerCheck::includes()
{
    QFETCH(QString, subsystem);
    QFETCH(QString, kind);
    QFETCH(QString, include);
    QFETCH(QString, refusal);

    // A fresh temporary tree for each row, removed when root goes out of scope.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The source sits at src/<subsystem>/part.cpp under the root passed as SOURCE_ROOT; a refusal
    // is expected to name this relative path.
    const QString source = root.filePath(QStringLiteral("src/%1/part.cpp").arg(subsystem));
    QVERIFY(QDir().mkpath(QFileInfo(source).path()));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Angle-bracket includes are written as given and all others are quoted: "core/settings.h"
        // becomes #include "core/settings.h".
        const QByteArray named = include.startsWith(QLatin1Char('<')) ? include.toUtf8() : '"' + include.toUtf8() + '"';
        f.write("#include " + named + "\n\nint part() { return 1; }\n");
    }
    // The listing holds the source's absolute path on one line and is passed as SOURCES.
    const QString listing = root.filePath(QStringLiteral("sources.txt"));
    {
        QFile f(listing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(source.toUtf8() + '\n');
    }

    QProcess check;
    // The cmake program, the script and the widget header list come from compile definitions; -P
    // runs the script in CMake's script mode.
    check.start(QStringLiteral(PURVEXA_CMAKE),
                {QStringLiteral("-DKIND=") + kind, QStringLiteral("-DSUBSYSTEM=") + subsystem,
                 QStringLiteral("-DLIBRARY=purvexa_") + subsystem, QStringLiteral("-DSOURCES=") + listing,
                 QStringLiteral("-DWIDGET_HEADERS=" PURVEXA_WIDGET_HEADERS),
                 QStringLiteral("-DSOURCE_ROOT=") + root.path(), QStringLiteral("-P"),
                 QStringLiteral(PURVEXA_LAYER_CHECK)});
    // A run that does not finish within 60 seconds fails the row.
    QVERIFY(check.waitForFinished(60000));
    // The check's messages are read from standard error and used both for matching and as the
    // failure text.
    const QString said = QString::fromUtf8(check.readAllStandardError());
    if (refusal.isEmpty()) {
        // A passing row needs exit code 0; otherwise the script's output is shown.
        QVERIFY2(check.exitCode() == 0, qPrintable(said));
        return;
    }
    QVERIFY2(check.exitCode() != 0, "the check let the include pass");
    // The message must name the fabricated file by its path relative to the root, followed by
    // "includes".
    QVERIFY2(said.contains(QStringLiteral("src/%1/part.cpp: includes").arg(subsystem)), qPrintable(said));
    QVERIFY2(said.contains(refusal), qPrintable(said));
}

// No GUI application object is needed: the test only writes files and runs a process.
QTEST_GUILESS_MAIN(TstLayerCheck)
#include "tst_layercheck.moc"
