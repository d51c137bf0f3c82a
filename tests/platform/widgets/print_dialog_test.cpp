// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1920x1080
// The print dialog, printing into a file: its output file field names a
// file (the default one where the dialog would offer a bare folder) and
// shows the end of its path, the file's name, however long the folders
// before it are.
#include <QtTest>

#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/widgets/form.h"
#include "platform/widgets/printer.h"
#include "support/modal_answers.h"
#include "support/test_main.h"

namespace {

// What is wrong with the output file field of `dialog`, as a parent reads
// it; empty when the field shows a file's name.
QString fileFieldFault(const QWidget* dialog) {
    const auto fields = dialog->findChildren<QLineEdit*>(QStringLiteral("filename"));
    if (fields.size() != 1)
        return QStringLiteral("no output file field");
    const QLineEdit* field = fields.front();
    if (!field->isVisible() || !field->isEnabled())
        return QStringLiteral("skip: the dialog prints to a printer here");
    const QString path = field->text();
    if (path.isEmpty() || path.endsWith(u'/') || QFileInfo(path).isDir())
        return QStringLiteral("the field names a folder, no file: \"%1\"").arg(path);
    // The file's name, its last letter included, lies inside the field: the
    // path fits whole, or the field shows its end, up to the text cursor.
    const QRect inside = field->contentsRect();
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const bool whole = field->fontMetrics().horizontalAdvance(path) + 8 <= inside.width();
    const bool end = field->cursorPosition() == path.size() && cursor.left() >= inside.left() &&
                     cursor.left() <= inside.right();
    return whole || end ? QString()
                        : QStringLiteral("the field shows \"%1\" from its start").arg(path);
}

} // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void outputFieldShowsTheFileName_data() {
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<QString>("file"); // the printer's output file before; none: none
        QTest::newRow("into the default file") << true << QString();
        QTest::newRow("into a file far down")
            << true
            << QDir::homePath() + QStringLiteral("/Documenten/school/groep 2/kleuren en "
                                                 "vormen/tekeningen van deze week/smodder.pdf");
        // The dialog's own choice: where no printer is set up, into a file.
        QTest::newRow("no file chosen") << false << QString();
    }
    void outputFieldShowsTheFileName() {
        QFETCH(bool, toFile);
        QFETCH(QString, file);
        Form owner(nullptr, 640, 480);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        ThePrinter().Device().setOutputFileName(file);
        QString fault;
        testsupport::ModalAnswers answers({[&](QWidget* dialog) {
            QTest::qWait(50);
            fault = fileFieldFault(dialog);
            qobject_cast<QDialog*>(dialog)->reject();
        }});
        PrintDialog dialog;
        dialog.PrintToFile = toFile;
        dialog.Execute(&owner);
        ThePrinter().Device().setOutputFileName(QString());
        ThePrinter().Device().setOutputFormat(QPrinter::NativeFormat);
        QCOMPARE(answers.Answered(), size_t(1));
        if (fault.startsWith(QLatin1String("skip: ")))
            QSKIP(qPrintable(fault.mid(6)));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

SMODDER_TEST_MAIN(PrintDialogTest)
#include "print_dialog_test.moc"
