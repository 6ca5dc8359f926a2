#pragma once

#include <QDir>
#include <QString>

#include <functional>
#include <optional>

#include "core/print/PageCanvas.h"
#include "core/print/PrintStatus.h"
#include "gui/common/Pictures.h"

class QPrinter;
class QWidget;

namespace senvara {

// The one way every screen prints. A screen builds its lines and its bold list
// and hands over a drawing that calls one of the report printers on the canvas
// it is given:
//
//     printer.print(this, "Ciclos de Grado Medio", [&](PageCanvas& canvas) {
//         return PrintListing(canvas, context, lines, count, true, 10);
//     });
//
// The drawing may run more than once (a check before the dialog, each preview
// page update, the printout itself) and must draw the same every time.
//
// What happens:
// - the test driver's `print-to FILE.pdf` is pending: the printout goes to that
//   PDF at once, without any dialog, and "print: FILE (N pages)" is recorded
//   for the script;
// - otherwise, under the test driver (messages scripted) nothing is shown: the
//   attempt is recorded as "print: no target" and nothing is printed;
// - otherwise the print dialog: the system's printers and "Print to File
//   (PDF)", which is always offered (and chosen, with a file in the user's
//   documents folder, when no printer is installed), and a "Vista previa"
//   button that shows the pages before they are printed.
// A report whose count or bold list is out of range is refused before any
// dialog. Every failure becomes a message through Messages; nothing throws.
class Printer {
public:
    using Drawing = std::function<PrintStatus(PageCanvas&)>;

    // The pictures the printouts show are those of the program folder.
    explicit Printer(QDir programFolder);

    // Prints a report (see above). `orientation` is the page direction for
    // drawings that leave it to the caller (the plain-text printers); the
    // listings choose their own. True when the pages were printed or written.
    bool print(QWidget* parent, const QString& jobName, const Drawing& draw,
               PageOrientation orientation = PageOrientation::Portrait);

    // Writes the report to a PDF file without any dialog: A4 pages with
    // narrow margins. True when the file was written.
    bool printToPdf(QWidget* parent, const QString& file, const QString& jobName, const Drawing& draw,
                    PageOrientation orientation = PageOrientation::Portrait);

    // The PDF offered when no printer is installed: the job's name, made safe
    // for a file name, in the user's documents folder (the home folder when
    // there is none).
    [[nodiscard]] static QString defaultPdfFile(const QString& jobName);

    // Object names of the print dialog and the widgets added to it.
    static constexpr const char* DialogName = "PrintDialog";
    static constexpr const char* PreviewButtonName = "BotonVistaPrevia";
    static constexpr const char* PdfNoteName = "LabelSinImpresora";
    static constexpr const char* PreviewDialogName = "PrintPreview";

private:
    // Runs the drawing on the printer and reports what went wrong; true when
    // the pages were produced (their number in `pages`).
    bool render(QWidget* parent, QPrinter& printer, const Drawing& draw, int* pages = nullptr);
    bool writePdf(QWidget* parent, const QString& file, const QString& jobName, const Drawing& draw,
                  PageOrientation orientation, int* pages);
    // The drawing on a throwaway canvas: its page direction, or a message for
    // a report that cannot be printed.
    bool check(QWidget* parent, const Drawing& draw, PageOrientation& orientation) const;
    // The preview of the printer's pages: whether they were printed from it,
    // or nothing when it was closed without printing.
    std::optional<bool> preview(QWidget* parent, QPrinter& printer, const Drawing& draw);

    Pictures m_pictures;
};

} // namespace senvara
