#include "gui/common/Printer.h"
#include "gui/common/ResultSaver.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <optional>

#include "core/print/RecordingCanvas.h"
#include "gui/app/Messages.h"
#include "gui/app/TestDriver.h"
#include "gui/common/QtPageCanvas.h"
#include "gui/common/QtText.h"

namespace senvara {

namespace {

const QString messageTitle = QStringLiteral("Imprimir");

QPageLayout::Orientation ToQt(PageOrientation orientation)
{
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// PDF pages are A4, the paper of Spanish schools, with margins as narrow as a
// desk printer's: the landscape header with its page circle needs nearly the
// whole width of the sheet.
void UsePdfPages(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(6.0, 6.0, 6.0, 6.0), QPageLayout::Millimeter);
}

void Prepare(QPrinter& printer, const QString& jobName, PageOrientation orientation)
{
    printer.setDocName(jobName);
    printer.setCreator(QStringLiteral("Senvara"));
    printer.setPageOrientation(ToQt(orientation));
}

// What one run of the drawing on a printer came to.
struct Outcome {
    PrintStatus status;
    bool deviceFailed = false;
    bool drew = false;
    int pages = 0;
};

Outcome Draw(QPrinter& printer, const Pictures& pictures, const Printer::Drawing& draw)
{
    Outcome outcome;
    QtPageCanvas canvas(printer, pictures);
    outcome.status = draw(canvas);
    canvas.endDocument();
    outcome.deviceFailed = canvas.failed() || printer.printerState() == QPrinter::Error;
    outcome.drew = canvas.documentCount() > 0;
    outcome.pages = canvas.pageCount();
    return outcome;
}

QString FailureText(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return QStringLiteral("No se ha podido escribir el fichero PDF \u00AB%1\u00BB. Compruebe que la carpeta "
                              "existe y que se puede escribir en ella.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    }
    return QStringLiteral("No se ha podido imprimir en la impresora \u00AB%1\u00BB. Compruebe que est\u00E1 "
                          "encendida y preparada.")
        .arg(printer.printerName());
}

// Turns an outcome into the program's message; true when pages were produced.
bool Report(QWidget* parent, const QPrinter& printer, const Outcome& outcome)
{
    if (!outcome.status.ok()) {
        Messages::inform(parent, ToQString(outcome.status.message()), messageTitle);
        return false;
    }
    if (outcome.deviceFailed) {
        Messages::inform(parent, FailureText(printer), messageTitle);
        return false;
    }
    return outcome.drew;
}

// The print dialog with its "Vista previa" button, and, when no printer is
// installed, a line saying that the pages go to a PDF file.
void Furnish(QPrintDialog& dialog, bool noPrinter, const QString& pdfFile, bool& previewAsked)
{
    dialog.setObjectName(Printer::DialogName);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    // The listings draw every page: a range of pages or a selection would be
    // ignored, so they are not offered.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* preview = buttons->addButton(QStringLiteral("Vista previa"), QDialogButtonBox::ActionRole);
        preview->setObjectName(Printer::PreviewButtonName);
        QObject::connect(preview, &QPushButton::clicked, &dialog, [&dialog, &previewAsked] {
            previewAsked = true;
            // Accepting hands the choices made in the dialog to the printer.
            dialog.accept();
        });
    }
    if (noPrinter) {
        const QString text = QStringLiteral("No hay ninguna impresora instalada: el listado se guardar\u00E1 como "
                                            "PDF en \u00AB%1\u00BB. Puede elegir otro fichero debajo.")
                                 .arg(QDir::toNativeSeparators(pdfFile));
        auto* note = new QLabel(text, &dialog);
        note->setObjectName(Printer::PdfNoteName);
        note->setWordWrap(true);
        note->setTextFormat(Qt::PlainText);
        if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout())) {
            layout->insertWidget(0, note);
        } else {
            note->hide();
            dialog.setToolTip(text);
            dialog.setWindowTitle(QStringLiteral("Imprimir (sin impresora: se guardar\u00E1 como PDF)"));
        }
    }
}

} // namespace

Printer::Printer(QDir programFolder) : m_pictures(std::move(programFolder)) {}

QString Printer::defaultPdfFile(const QString& jobName)
{
    // Named and placed as the saved results are.
    return QDir(ResultSaver::startFolder())
        .filePath(ResultSaver::safeFileName(jobName, QStringLiteral("pdf"), QStringLiteral("Senvara")));
}

bool Printer::check(QWidget* parent, const Drawing& draw, PageOrientation& orientation) const
{
    RecordingCanvas trial;
    const PrintStatus status = draw(trial);
    if (!status.ok()) {
        Messages::inform(parent, ToQString(status.message()), messageTitle);
        return false;
    }
    const auto turns = trial.callsOf(CanvasCall::Kind::Orientation);
    if (!turns.empty()) {
        orientation = turns.front().orientation;
    }
    return true;
}

bool Printer::render(QWidget* parent, QPrinter& printer, const Drawing& draw, int* pages)
{
    const Outcome outcome = Draw(printer, m_pictures, draw);
    if (pages != nullptr) {
        *pages = outcome.pages;
    }
    return Report(parent, printer, outcome);
}

bool Printer::printToPdf(QWidget* parent, const QString& file, const QString& jobName, const Drawing& draw,
                         PageOrientation orientation)
{
    return writePdf(parent, file, jobName, draw, orientation, nullptr);
}

bool Printer::writePdf(QWidget* parent, const QString& file, const QString& jobName, const Drawing& draw,
                       PageOrientation orientation, int* pages)
{
    if (!check(parent, draw, orientation)) {
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    UsePdfPages(printer, file);
    Prepare(printer, jobName, orientation);
    return render(parent, printer, draw, pages);
}

bool Printer::print(QWidget* parent, const QString& jobName, const Drawing& draw, PageOrientation orientation)
{
    if (const QString target = TestDriver::takePrintTarget(); !target.isEmpty()) {
        int pages = 0;
        const bool written = writePdf(parent, target, jobName, draw, orientation, &pages);
        if (written) {
            // A script can check with expect-message that the printout happened.
            Messages::record(QStringLiteral("print: %1 (%2 pages)").arg(target).arg(pages));
        }
        return written;
    }
    if (Messages::scripted()) {
        // A dialog would wait for a student who is not there.
        Messages::record(QStringLiteral("print: no target (%1)").arg(jobName));
        return false;
    }
    if (!check(parent, draw, orientation)) {
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
    if (noPrinter) {
        UsePdfPages(printer, defaultPdfFile(jobName));
    }
    Prepare(printer, jobName, orientation);
    for (;;) {
        bool previewAsked = false;
        QPrintDialog dialog(&printer, parent);
        Furnish(dialog, noPrinter, printer.outputFileName(), previewAsked);
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        if (!previewAsked) {
            return render(parent, printer, draw);
        }
        if (const auto printed = preview(parent, printer, draw)) {
            return *printed;
        }
        // The preview was closed without printing: back to the dialog.
    }
}

std::optional<bool> Printer::preview(QWidget* parent, QPrinter& printer, const Drawing& draw)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(PreviewDialogName);
    dialog.setWindowTitle(QStringLiteral("Vista previa"));
    // The preview draws its pages and, when asked to print, the printout, on
    // the same printer: the outcome kept is the last one.
    Outcome last;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this, &draw, &last](QPrinter* target) { last = Draw(*target, m_pictures, draw); });
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return Report(parent, printer, last);
}

} // namespace senvara
