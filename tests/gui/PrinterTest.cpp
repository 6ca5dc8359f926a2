// Printing on paper-like pages: the Qt canvas (fonts, metrics, where text
// lands, pictures, failures) and the Printer service (the test driver's PDF
// target, the print dialog with its preview, the PDF offered when there is no
// printer, and every failure as a message). PDFs are read back with
// poppler-utils.
//
// With SENVARA_PRINTOUTS naming a folder, samplePrintouts writes one PDF of
// each kind of printout there (docs/printouts holds the committed ones).
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/data/BinaryReaders.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/data/Geometry.h"
#include "core/data/Tables.h"
#include "core/data/TextReaders.h"
#include "core/data/UiTexts.h"
#include "core/print/Listing.h"
#include "core/print/PlainText.h"
#include "core/text/Text.h"
#include "gui/app/Fonts.h"
#include "gui/app/Messages.h"
#include "gui/app/TestDriver.h"
#include "gui/common/Printer.h"
#include "gui/common/QtPageCanvas.h"
#include "gui/common/QtText.h"

using namespace senvara;

namespace {

const std::string centreName = "IES Miguel Servet";

// ---------------------------------------------------------------- poppler-utils

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HaveTool(const char* name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

struct PdfPage {
    double width = 0; // points, as the page is seen (rotation applied)
    double height = 0;
    [[nodiscard]] bool landscape() const { return width > height; }
};

std::vector<PdfPage> PdfPages(const QString& file)
{
    const QString info = RunTool("pdfinfo", {"-f", "1", "-l", "9999", file});
    std::vector<PdfPage> pages;
    static const QRegularExpression size(R"(^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression rotation(R"(^Page\s+\d+ rot:\s+(\d+))", QRegularExpression::MultilineOption);
    for (auto m = size.globalMatch(info); m.hasNext();) {
        const auto match = m.next();
        pages.push_back({match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    int k = 0;
    for (auto m = rotation.globalMatch(info); m.hasNext() && k < static_cast<int>(pages.size()); ++k) {
        if (m.next().captured(1).toInt() % 180 == 90) {
            std::swap(pages[static_cast<std::size_t>(k)].width, pages[static_cast<std::size_t>(k)].height);
        }
    }
    return pages;
}

QString PdfText(const QString& file, int page)
{
    return RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", file, "-"});
}

// Every word of a page with its box in points.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfWords {
    QSizeF page;
    std::vector<PdfWord> words;
};

PdfWords WordsOf(const QString& file, int page)
{
    const QString html =
        RunTool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), file, "-"});
    PdfWords out;
    static const QRegularExpression pageSize(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    if (const auto m = pageSize.match(html); m.hasMatch()) {
        out.page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        out.words.push_back({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                                   QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return out;
}

QStringList PdfFonts(const QString& file)
{
    QStringList fonts;
    const QStringList rows = RunTool("pdffonts", {file}).split('\n');
    for (int i = 2; i < rows.size(); ++i) { // after the heading and the rule
        QString name = rows[i].section(' ', 0, 0);
        if (name.isEmpty()) {
            continue;
        }
        if (name.size() > 7 && name[6] == '+') { // subset tag
            name = name.mid(7);
        }
        fonts << name;
    }
    fonts.removeDuplicates();
    fonts.sort();
    return fonts;
}

// ---------------------------------------------------------------- printouts

std::string Cp1252(const QString& text)
{
    return ToCp1252(text);
}

// "Línea 007" and the like: the accent proves the Windows-1252 bytes reached
// the page as the letter they stand for.
std::string EntryText(int entry, const char* tail)
{
    return Cp1252(QStringLiteral("L\u00EDnea %1 %2").arg(entry, 3, 10, QLatin1Char('0')).arg(QLatin1String(tail)));
}

QString EntryLabel(int entry)
{
    return QStringLiteral("L\u00EDnea %1").arg(entry, 3, 10, QLatin1Char('0'));
}

enum class Kind { Listing, Columns, PlainLines, TextLines };

// A printout of `count` test lines of the given kind, ready for the printer.
struct TestPrintout {
    std::shared_ptr<ListLineBuffer> lines = std::make_shared<ListLineBuffer>();
    std::vector<std::string> plain;
    ReportContext context;
    Kind kind = Kind::Listing;
    int count = 0;
    bool monospace = true;
    int fontSize = 10;
    int headingLines = 2; // of the plain lines

    [[nodiscard]] Printer::Drawing drawing() const
    {
        return [*this](PageCanvas& canvas) {
            switch (kind) {
            case Kind::Listing:
                return PrintListing(canvas, context, *lines, count, monospace, fontSize);
            case Kind::Columns:
                return PrintColumns(canvas, context, *lines, count, monospace);
            case Kind::PlainLines:
                PrintPlainLines(canvas, plain, headingLines);
                return PrintStatus{};
            case Kind::TextLines:
                PrintTextLines(canvas, plain);
                return PrintStatus{};
            }
            return PrintStatus{};
        };
    }
};

const char* const listTitle = "Listado de prueba de la impresora";

TestPrintout MakePrintout(Kind kind, int count, bool monospace, int fontSize, const std::string& headerLabel)
{
    TestPrintout p;
    p.kind = kind;
    p.count = count;
    p.monospace = monospace;
    p.fontSize = fontSize;
    p.context.CentreName = centreName;
    p.context.HeaderLabel = headerLabel;
    (*p.lines)[0] = listTitle;
    // Column entries stay short enough for a third of a landscape page.
    const char* tail = kind == Kind::Columns ? "Zaragoza" : "de la relaci\xF3n de prueba";
    for (int j = 1; j <= count && j <= static_cast<int>(ListLineBuffer::capacity); ++j) {
        (*p.lines)[static_cast<std::size_t>(j)] = EntryText(j, tail);
    }
    if (kind == Kind::PlainLines || kind == Kind::TextLines) {
        p.plain = {centreName, std::string(listTitle)};
        for (int j = 3; j <= count; ++j) {
            p.plain.push_back(EntryText(j, tail));
        }
    }
    return p;
}

// ---------------------------------------------------------------- modal dialogs

// Handles the modal dialogs that open while a call runs: each step gets the
// active modal widget and returns true once it has dealt with it. A modal
// widget that no step expects is rejected and noted, so a test never hangs.
class DialogRobot {
public:
    using Step = std::function<bool(QWidget*)>;

    explicit DialogRobot(std::deque<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    [[nodiscard]] bool done() const { return m_steps.empty(); }
    [[nodiscard]] const QStringList& unexpected() const { return m_unexpected; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (m_steps.empty()) {
            m_unexpected << modal->metaObject()->className();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
            return;
        }
        if (m_steps.front()(modal)) {
            m_steps.pop_front();
        }
    }

    std::deque<Step> m_steps;
    QStringList m_unexpected;
    QTimer m_timer;
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class PrinterTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_messages;
    std::string m_headerLabel;
    std::unique_ptr<Printer> m_printer;

    void recordMessages()
    {
        Messages::setRecorder([this](const QString& text) { m_messages << text; });
    }

    // Sets the print target as a script does, with the test driver's own
    // `print-to` command.
    bool printTo(const QString& file)
    {
        const QString script = m_dir.filePath("print-to.script");
        QFile out(script);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        out.write(("print-to " + file + "\n").toUtf8());
        out.close();
        TestDriver driver(script, [] { return nullptr; });
        QString error;
        if (!driver.load(&error)) {
            return false;
        }
        QSignalSpy finished(&driver, &TestDriver::finished);
        driver.start();
        const bool ended = finished.count() > 0 || finished.wait();
        recordMessages(); // the driver's recorder leaves with it
        return ended && finished.count() == 1 && finished.first().first().toInt() == 0;
    }

    TestPrintout printout(Kind kind, int count, bool monospace = true, int fontSize = 10) const
    {
        return MakePrintout(kind, count, monospace, fontSize, m_headerLabel);
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutes();
        QVERIFY(m_dir.isValid());
        auto texts = std::make_unique<UiTexts>();
        DataFolder edition(SENVARA_EDITION_DIR);
        ReadLog log;
        QVERIFY(LoadUiTexts(edition, log, "", *texts).ok());
        m_headerLabel = std::string(texts->catalogue[175].view());
        QVERIFY(!m_headerLabel.empty());
        m_printer = std::make_unique<Printer>(QDir(SENVARA_EDITION_DIR));
    }

    void init()
    {
        m_messages.clear();
        recordMessages();
        TestDriver::takePrintTarget(); // nothing left over from an earlier case
    }

    void cleanupTestCase() { Messages::setRecorder({}); }

    // ------------------------------------------------------------ the canvas

    void canvasResolvesFontsToTheirMetricTwins_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<double>("digitEm"); // advance of "0" in ems, the same in both fonts
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono" << 0.6;
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans" << 0.556;
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif" << 0.5;
    }

    void canvasResolvesFontsToTheirMetricTwins()
    {
        QFETCH(QString, family);
        QFETCH(QString, installed);
        QFETCH(double, digitEm);
        QPdfWriter writer(m_dir.filePath("metrics.pdf"));
        writer.setResolution(600);
        QtPageCanvas canvas(writer, Pictures(QDir(SENVARA_EDITION_DIR)));
        canvas.setOrientation(PageOrientation::Portrait);
        canvas.beginDocument();
        QCOMPARE(canvas.dotsPerInchX(), 600);
        QCOMPARE(canvas.dotsPerInchY(), 600);
        for (const bool bold : {false, true}) {
            canvas.setFont(Cp1252(family), 10, bold);
            QCOMPARE(QFontInfo(canvas.font()).family(), installed);
            QCOMPARE(QFontInfo(canvas.font()).bold(), bold);
            // Ten digits of 10 points at 600 dots per inch.
            const double expected = 10 * digitEm * 10.0 / 72.0 * 600.0;
            QVERIFY2(std::abs(canvas.textWidth("0000000000") - expected) <= 3.0,
                     qPrintable(QString::number(canvas.textWidth("0000000000"))));
            const double em = 10.0 / 72.0 * 600.0;
            QVERIFY(canvas.textHeight("0") >= em && canvas.textHeight("0") <= 1.25 * em);
        }
        // Windows-1252 bytes are measured as the letters they stand for.
        canvas.setFont("Courier New", 10, false);
        QCOMPARE(canvas.textWidth("Espa\xF1"
                                  "a"),
                 canvas.textWidth("Espana"));
        canvas.endDocument();
        QVERIFY(!canvas.failed());
    }

    void canvasGeometryFollowsTheOrientation()
    {
        QPdfWriter writer(m_dir.filePath("geometry.pdf"));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QtPageCanvas canvas(writer, Pictures(QDir(SENVARA_EDITION_DIR)));
        canvas.setOrientation(PageOrientation::Landscape);
        // A4 less two margins of 10 mm, in dots at 300 per inch.
        const int longSide = qRound((297.0 - 20.0) / 25.4 * 300.0);
        const int shortSide = qRound((210.0 - 20.0) / 25.4 * 300.0);
        QVERIFY(std::abs(canvas.pageWidth() - longSide) <= 2);
        QVERIFY(std::abs(canvas.pageHeight() - shortSide) <= 2);
        canvas.setOrientation(PageOrientation::Portrait);
        QVERIFY(std::abs(canvas.pageWidth() - shortSide) <= 2);
        QVERIFY(std::abs(canvas.pageHeight() - longSide) <= 2);
    }

    // The top of the text's line lands where the layout puts it.
    void canvasDrawsTextBelowItsTop_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::newRow("Courier New 10") << "Courier New" << 10;
        QTest::newRow("Arial 12") << "Arial" << 12;
        QTest::newRow("Times New Roman 16") << "Times New Roman" << 16;
    }

    void canvasDrawsTextBelowItsTop()
    {
        if (!HaveTool("pdftotext")) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        QFETCH(QString, family);
        QFETCH(int, points);
        const QString file = m_dir.filePath("top.pdf");
        QPdfWriter writer(file);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        {
            QtPageCanvas canvas(writer, Pictures(QDir(SENVARA_EDITION_DIR)));
            canvas.beginDocument();
            canvas.setFont(Cp1252(family), points, false);
            canvas.drawText(600, 1200, "Prueba"); // one inch in, two inches down
            canvas.endDocument();
            QVERIFY(!canvas.failed());
        }
        const PdfWords words = WordsOf(file, 1);
        QCOMPARE(static_cast<int>(words.words.size()), 1);
        const QRectF box = words.words.front().box;
        QVERIFY2(std::abs(box.left() - 72.0) <= 1.0, qPrintable(QString::number(box.left())));
        // The font's ascent sits below y: the line's top is at two inches.
        QVERIFY2(std::abs(box.top() - 144.0) <= 0.15 * points, qPrintable(QString::number(box.top())));
        QVERIFY(box.bottom() > 144.0 + 0.8 * points);
    }

    void canvasSurvivesAFileThatCannotBeWritten()
    {
        QPdfWriter writer(m_dir.filePath("no-such-folder/x.pdf"));
        QtPageCanvas canvas(writer, Pictures(QDir(SENVARA_EDITION_DIR)));
        canvas.setOrientation(PageOrientation::Portrait);
        canvas.beginDocument();
        QVERIFY(canvas.failed());
        canvas.setFont("Arial", 12, true);
        canvas.setBrush(PageBrush::White);
        canvas.rectangle({0, 0, 100, 100});
        canvas.drawText(10, 10, "texto");
        canvas.stretchPicture({0, 0, 50, 50}, "chica.bmp");
        canvas.newPage();
        canvas.endDocument();
        QVERIFY(canvas.failed());
        QCOMPARE(canvas.documentCount(), 0);
        QVERIFY(!QFile::exists(m_dir.filePath("no-such-folder/x.pdf")));
    }

    void canvasNamesAMissingPicture()
    {
        QPdfWriter writer(m_dir.filePath("picture.pdf"));
        QtPageCanvas canvas(writer, Pictures(QDir(m_dir.path())));
        canvas.beginDocument();
        canvas.stretchPicture({0, 0, 50, 50}, "chica.bmp");
        canvas.endDocument();
        QVERIFY(!canvas.failed());
        QVERIFY(canvas.pictureProblem().contains("chica.bmp"));
    }

    // ------------------------------------------------------------ the printer

    void printsToThePdfTarget_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("monospace");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("pages");
        // The first entry of the last page; 0: the last page is empty; -1: not checked.
        QTest::addColumn<int>("firstOnLastPage");
        QTest::addColumn<bool>("headerOnEveryPage");
        QTest::addColumn<QString>("font");

        // Fixed pitch: 71 lines a page at size 10, 51 at size 12.
        QTest::newRow("listing of 120 at 10")
            << Kind::Listing << 120 << true << 10 << false << 2 << 72 << false << "LiberationMono";
        QTest::newRow("listing of 51 at 12")
            << Kind::Listing << 51 << true << 12 << false << 2 << 0 << false << "LiberationMono";
        QTest::newRow("proportional listing of 50 at 12")
            << Kind::Listing << 50 << false << 12 << false << 1 << 1 << true << "LiberationSans";
        QTest::newRow("columns of 74 go to one portrait column")
            << Kind::Columns << 74 << true << 10 << false << 2 << 72 << false << "LiberationMono";
        QTest::newRow("columns of 150 on one page")
            << Kind::Columns << 150 << true << 8 << true << 1 << 1 << true << "LiberationMono";
        QTest::newRow("columns of 151, fixed pitch")
            << Kind::Columns << 151 << true << 8 << true << 2 << 151 << true << "LiberationMono";
        // Four blocks of 38 rows: 114 entries on the first page.
        QTest::newRow("columns of 151, proportional")
            << Kind::Columns << 151 << false << 8 << true << 2 << 115 << true << "LiberationSans";
        QTest::newRow("plain lines of 40")
            << Kind::PlainLines << 40 << true << 11 << false << 1 << 3 << true << "LiberationMono";
        QTest::newRow("text lines of 100")
            << Kind::TextLines << 100 << true << 11 << false << 2 << -1 << false << "LiberationMono";
    }

    void printsToThePdfTarget()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(bool, monospace);
        QFETCH(int, fontSize);
        QFETCH(bool, landscape);
        QFETCH(int, pages);
        QFETCH(int, firstOnLastPage);
        QFETCH(bool, headerOnEveryPage);
        QFETCH(QString, font);

        const QString file = m_dir.filePath(QStringLiteral("target %1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(printTo(file));
        const TestPrintout p = printout(kind, count, monospace, fontSize);
        QVERIFY(m_printer->print(nullptr, "Listado de prueba", p.drawing()));
        QCOMPARE(m_messages, QStringList{QStringLiteral("print: %1 (%2 pages)").arg(file).arg(pages)});
        QVERIFY(QFile::exists(file));
        QVERIFY(TestDriver::takePrintTarget().isEmpty()); // the target was used up

        if (!HaveTool("pdfinfo") || !HaveTool("pdftotext")) {
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
        }
        const auto sizes = PdfPages(file);
        QCOMPARE(static_cast<int>(sizes.size()), pages);
        for (const PdfPage& page : sizes) {
            QCOMPARE(page.landscape(), landscape);
            // A4 whichever way it is turned.
            QVERIFY(std::abs(std::max(page.width, page.height) - 841.89) < 1.0);
            QVERIFY(std::abs(std::min(page.width, page.height) - 595.28) < 1.0);
        }

        const QString first = PdfText(file, 1);
        const bool plain = kind == Kind::PlainLines || kind == Kind::TextLines;
        QVERIFY(first.contains(ToQString(centreName)));
        QVERIFY(first.contains(ToQString(listTitle)));
        if (!plain) {
            QVERIFY(first.contains(ToQString(m_headerLabel)));
            QVERIFY(first.contains(QStringLiteral("2011-2012")));
        }
        QVERIFY(first.contains(EntryLabel(plain ? 3 : 1)));

        const QString last = PdfText(file, pages);
        if (firstOnLastPage == 0) {
            QVERIFY2(!last.contains(QStringLiteral("L\u00EDnea")), qPrintable(last));
        } else if (firstOnLastPage > 0) {
            QVERIFY2(last.contains(EntryLabel(firstOnLastPage)), qPrintable(last));
            if (pages > 1) {
                QVERIFY(!last.contains(EntryLabel(firstOnLastPage - 1)));
            }
        }
        if (pages > 1 && !plain) {
            QCOMPARE(last.contains(ToQString(centreName)), headerOnEveryPage);
        }
        if (kind == Kind::TextLines && pages > 1) {
            // The page marker heads the second page.
            QVERIFY(last.contains(QStringLiteral("-2-")));
            QVERIFY(first.contains(QStringLiteral("-1-")));
        }

        // Nothing is cut at the edges: every word lies inside the sheet, clear
        // of the 6 mm margins.
        const double margin = 6.0 / 25.4 * 72.0;
        for (int page = 1; page <= pages; ++page) {
            const PdfWords words = WordsOf(file, page);
            for (const PdfWord& w : words.words) {
                const QRectF inside(margin - 0.5, margin - 0.5, words.page.width() - 2 * margin + 1,
                                    words.page.height() - 2 * margin + 1);
                QVERIFY2(inside.contains(w.box), qPrintable(QStringLiteral("page %1: \"%2\" at %3,%4 - %5,%6")
                                                                .arg(page)
                                                                .arg(w.text)
                                                                .arg(w.box.left())
                                                                .arg(w.box.top())
                                                                .arg(w.box.right())
                                                                .arg(w.box.bottom())));
            }
        }

        if (HaveTool("pdffonts")) {
            const QStringList fonts = PdfFonts(file);
            QVERIFY2(fonts.contains(font), qPrintable(fonts.join(", ")));
        }
    }

    // On paper, with the real fonts: the longest lines of the three-column
    // printouts (65 characters ending with a telephone) and the longest list
    // title print whole, and no word is printed over another or across a
    // column rule.
    void nothingIsOverprintedOnPaper_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("monospace");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("three columns, fixed pitch") << Kind::Columns << 151 << true << 8;
        QTest::newRow("three columns, proportional") << Kind::Columns << 150 << false << 8;
        QTest::newRow("one portrait column at 10") << Kind::Listing << 74 << true << 10;
        QTest::newRow("one portrait column at 12, proportional") << Kind::Listing << 50 << false << 12;
    }

    void nothingIsOverprintedOnPaper()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(bool, monospace);
        QFETCH(int, fontSize);
        if (!HaveTool("pdftotext")) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        TestPrintout p = printout(kind, 0, monospace, fontSize);
        p.count = count;
        const QString title = QStringLiteral(
            "Fabricaci\u00F3n a Medida e Instalaci\u00F3n de Carpinter\u00EDa y Mueble (T\u00EDtulos Grado Medio)");
        p.context.ListTitle = Cp1252(title);
        (*p.lines)[0] = p.context.ListTitle;
        QStringList telephones;
        for (int j = 1; j <= count; ++j) {
            const QString telephone = QString::number(918000000 + j);
            const QString line = QStringLiteral("  %1%2%3")
                                     .arg(QStringLiteral("IES Nuestra Se\u00F1ora de la Almudena"), -33)
                                     .arg(QStringLiteral("Alcal\u00E1 de Henares"), -21)
                                     .arg(telephone);
            QCOMPARE(line.size(), 65);
            (*p.lines)[static_cast<std::size_t>(j)] = Cp1252(line);
            telephones << telephone;
        }
        for (int j = 1; j <= count; j += 17) {
            p.context.Bold.Add(j);
        }
        const QString file = m_dir.filePath(QStringLiteral("overprint %1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(m_printer->printToPdf(nullptr, file, "Sin sobreimpresiones", p.drawing()));

        const auto pages = PdfPages(file);
        const bool landscape = !pages.empty() && pages.front().landscape();
        QCOMPARE(landscape, kind == Kind::Columns);
        const double margin = 6.0 / 25.4 * 72.0;
        QStringList printedWords;
        for (int page = 1; page <= static_cast<int>(pages.size()); ++page) {
            const PdfWords words = WordsOf(file, page);
            for (std::size_t a = 0; a < words.words.size(); ++a) {
                const QRectF& box = words.words[a].box;
                printedWords << words.words[a].text;
                for (std::size_t b = a + 1; b < words.words.size(); ++b) {
                    const QRectF& other = words.words[b].box;
                    // Words of one line of type share their row; lines may share their leading.
                    const bool sameRow =
                        std::abs(box.center().y() - other.center().y()) < std::min(box.height(), other.height()) / 2;
                    const double shared = std::min(box.right(), other.right()) - std::max(box.left(), other.left());
                    QVERIFY2(!sameRow || shared <= 0.2,
                             qPrintable(QStringLiteral("page %1: \"%2\" and \"%3\" overprint")
                                            .arg(page)
                                            .arg(words.words[a].text, words.words[b].text)));
                }
                if (landscape) {
                    for (const double rule : {11.0 / 3.0, 22.0 / 3.0}) {
                        const double x = margin + rule * 72.0;
                        QVERIFY2(!(box.left() < x && x < box.right()) || box.bottom() < margin + 72.0,
                                 qPrintable(QStringLiteral("page %1: \"%2\" crosses a column rule")
                                                .arg(page)
                                                .arg(words.words[a].text)));
                    }
                }
            }
        }
        for (const QString& telephone : telephones) {
            QVERIFY2(printedWords.contains(telephone), qPrintable(telephone + " is missing"));
        }
        for (const QString& word : title.split(' ')) {
            QVERIFY2(printedWords.contains(word), qPrintable(word + " of the title is missing"));
        }
    }

    // The help character is on every page that carries the header.
    void printsTheHelpCharacter_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("imagesPerPage");
        QTest::newRow("listing: first page only") << Kind::Listing << 120 << QList<int>{1, 0};
        QTest::newRow("columns: every page") << Kind::Columns << 151 << QList<int>{1, 1};
    }

    void printsTheHelpCharacter()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(QList<int>, imagesPerPage);
        if (!HaveTool("pdfimages")) {
            QSKIP("pdfimages (poppler-utils) is not installed");
        }
        const QString file = m_dir.filePath("character.pdf");
        QVERIFY(m_printer->printToPdf(nullptr, file, "Personaje", printout(kind, count).drawing()));
        const QStringList rows = RunTool("pdfimages", {"-list", file}).split('\n', Qt::SkipEmptyParts).mid(2);
        QList<int> images(imagesPerPage.size(), 0);
        bool masked = false;
        for (const QString& row : rows) {
            const QStringList cells = row.simplified().split(' ');
            const int page = cells.value(0).toInt();
            if (cells.value(2) == "image" && page >= 1 && page <= images.size()) {
                ++images[page - 1];
            }
            // A one-bit mask or a soft mask: either leaves the box showing around her.
            masked = masked || cells.value(2) == "smask" || cells.value(2) == "mask";
        }
        QCOMPARE(images, imagesPerPage);
        QVERIFY2(masked, "the picture's background is not transparent");
    }

    void reportsWhatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder that does not exist") << "no-such-folder/listado.pdf";
        QTest::newRow("a folder, not a file") << ".";
    }

    void reportsWhatCannotBeWritten()
    {
        QFETCH(QString, target);
        const QString file = QDir(m_dir.path()).filePath(target);
        QVERIFY(printTo(file));
        QVERIFY(!m_printer->print(nullptr, "Listado", printout(Kind::Listing, 120).drawing()));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("No se ha podido escribir el fichero PDF")),
                 qPrintable(m_messages.first()));
        QVERIFY(m_messages.first().contains(QDir::toNativeSeparators(file)));
        QVERIFY(!QFileInfo(file).isFile());
    }

    // A report out of range says so and prints nothing, and no page is begun.
    void refusesAReportOutOfRange_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("boldLines");
        QTest::newRow("1501 lines") << 1501 << 0;
        QTest::newRow("91 bold lines") << 100 << 91;
        QTest::newRow("negative count") << -1 << 0;
    }

    void refusesAReportOutOfRange()
    {
        QFETCH(int, count);
        QFETCH(int, boldLines);
        TestPrintout p = printout(Kind::Listing, 100);
        p.count = count;
        p.context.Bold.BoldLineCount = boldLines;
        const QString file = m_dir.filePath("range.pdf");
        QFile::remove(file);
        QVERIFY(printTo(file));
        QVERIFY(!m_printer->print(nullptr, "Listado", p.drawing()));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("Error de rango al imprimir")),
                 qPrintable(m_messages.first()));
        QVERIFY(!QFile::exists(file));
    }

    // Under the test driver, a printout without a target opens no dialog.
    void scriptedPrintWithoutTargetOpensNothing()
    {
        const QString file = m_dir.filePath("once.pdf");
        QVERIFY(printTo(file));
        QVERIFY(m_printer->print(nullptr, "Primero", printout(Kind::Listing, 10).drawing()));
        QVERIFY(QFile::remove(file));
        m_messages.clear();

        DialogRobot robot({});
        QVERIFY(!m_printer->print(nullptr, "Segundo", printout(Kind::Listing, 10).drawing()));
        QCOMPARE(m_messages, QStringList{QStringLiteral("print: no target (Segundo)")});
        QVERIFY(robot.unexpected().isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    // ------------------------------------------------------------ the dialog

    // The dialog offers PDF and a preview of the very pages that would print;
    // closing the preview goes back to the dialog.
    void dialogOffersPdfAndAPreview_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("listing of 120") << Kind::Listing << 120 << 2 << false;
        QTest::newRow("columns of 151") << Kind::Columns << 151 << 2 << true;
        QTest::newRow("columns of 74") << Kind::Columns << 74 << 2 << false;
    }

    void dialogOffersPdfAndAPreview()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(int, pages);
        QFETCH(bool, landscape);
        Messages::setRecorder({}); // a student at the keyboard
        const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();

        bool offersPdf = false;
        bool offersPreview = false;
        bool notesPdf = false;
        bool dialogLandscape = !landscape;
        int previewPages = -1;
        bool previewLandscape = !landscape;
        int dialogs = 0;
        QString dialogName;
        DialogRobot robot({
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QPrintDialog*>(modal);
                if (dialog == nullptr) {
                    return false;
                }
                ++dialogs;
                dialogName = dialog->objectName();
                for (auto* combo : dialog->findChildren<QComboBox*>()) {
                    for (int i = 0; i < combo->count(); ++i) {
                        offersPdf = offersPdf || combo->itemText(i).contains("PDF");
                    }
                }
                auto* note = dialog->findChild<QLabel*>(Printer::PdfNoteName);
                notesPdf = note != nullptr && note->isVisible() && note->text().contains(".pdf");
                dialogLandscape = dialog->printer()->pageLayout().orientation() == QPageLayout::Landscape;
                auto* preview = dialog->findChild<QPushButton*>(Printer::PreviewButtonName);
                offersPreview = preview != nullptr && preview->isVisible();
                QDir().mkpath(SENVARA_SCREENSHOT_DIR);
                dialog->grab().save(SENVARA_SCREENSHOT_DIR "/print-dialog.png");
                if (offersPreview) {
                    preview->click();
                } else {
                    dialog->reject();
                }
                return true;
            },
            [&](QWidget* modal) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
                if (preview == nullptr) {
                    return false;
                }
                preview->grab().save(SENVARA_SCREENSHOT_DIR "/print-preview.png");
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) {
                    previewPages = widget->pageCount();
                    previewLandscape = widget->orientation() == QPageLayout::Landscape;
                }
                preview->reject();
                return true;
            },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QPrintDialog*>(modal);
                if (dialog == nullptr) {
                    return false;
                }
                ++dialogs;
                dialog->reject();
                return true;
            },
        });
        QVERIFY(!m_printer->print(nullptr, "Vista previa de prueba", printout(kind, count).drawing()));
        recordMessages();
        QVERIFY(robot.done());
        QVERIFY2(robot.unexpected().isEmpty(), qPrintable(robot.unexpected().join(", ")));
        QCOMPARE(dialogs, 2);
        QCOMPARE(dialogName, QString::fromLatin1(Printer::DialogName));
        QVERIFY(offersPdf);
        QVERIFY(offersPreview);
        QCOMPARE(notesPdf, noPrinter);
        QCOMPARE(dialogLandscape, landscape);
        QCOMPARE(previewPages, pages);
        QCOMPARE(previewLandscape, landscape);
        QVERIFY(m_messages.isEmpty());
    }

    // Without any printer the dialog's choice is a PDF in the documents folder.
    void withoutPrinterTheDialogWritesAPdf()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty()) {
            QSKIP("this machine has printers: the dialog would print on paper");
        }
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath("Documents"));
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        const QString expected = QDir(home.path()).filePath("Documents/Ciclos de Grado Medio - Arag\u00F3n.pdf");
        const QString offered = Printer::defaultPdfFile(QStringLiteral("Ciclos de Grado Medio / Arag\u00F3n"));

        Messages::setRecorder({});
        DialogRobot robot({[](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (dialog != nullptr) {
                dialog->accept();
            }
            return dialog != nullptr;
        }});
        const bool printed = m_printer->print(nullptr, QStringLiteral("Ciclos de Grado Medio / Arag\u00F3n"),
                                              printout(Kind::Columns, 151).drawing());
        recordMessages();
        qputenv("HOME", oldHome);
        if (oldConfig.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", oldConfig);
        }
        QCOMPARE(offered, expected);
        QVERIFY(printed);
        QVERIFY(robot.done());
        QVERIFY(QFile::exists(expected));
        if (HaveTool("pdfinfo")) {
            const auto sizes = PdfPages(expected);
            QCOMPARE(static_cast<int>(sizes.size()), 2);
            QVERIFY(sizes.front().landscape());
        }
    }

    void defaultPdfFileIsSafe_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Grados"
                               << "Grados.pdf";
        QTest::newRow("slashes and colons") << "Notas: 2011/2012"
                                            << "Notas- 2011-2012.pdf";
        QTest::newRow("only unsafe") << "///"
                                     << "Senvara.pdf";
        QTest::newRow("going up") << "../../etc/passwd"
                                  << "etc-passwd.pdf";
        QTest::newRow("empty") << ""
                               << "Senvara.pdf";
        QTest::newRow("blanks") << "   "
                                << "Senvara.pdf";
    }

    void defaultPdfFileIsSafe()
    {
        QFETCH(QString, job);
        QFETCH(QString, name);
        QCOMPARE(QFileInfo(Printer::defaultPdfFile(job)).fileName(), name);
    }

    // ------------------------------------------------------------ samples

    void samplePrintouts();
};

// ---------------------------------------------------------------- sample printouts

namespace {

// The lines of a compiled text file of the edition, as Windows-1252 bytes.
std::vector<std::string> EditionLines(const char* name)
{
    QFile file(QDir(SENVARA_EDITION_DIR).filePath(QString::fromLatin1(name)));
    std::vector<std::string> lines;
    if (!file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        lines.push_back(line.toStdString());
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::string TrimmedRight(std::string text)
{
    return std::string(TrimRight(text));
}

// The FP Grado Medio catalogue as the screen prints it: each family in bold,
// its titles indented below.
TestPrintout GradoMedioListing(const std::string& headerLabel)
{
    TestPrintout p = MakePrintout(Kind::Listing, 0, true, 10, headerLabel);
    p.context.Bold.Clear();
    (*p.lines)[0] = Cp1252(QStringLiteral("  Ciclos formativos de Grado Medio  "));
    int j = 0;
    for (const std::string& line : EditionLines("FP2")) {
        if (line.empty()) {
            continue;
        }
        if (line[0] == '-') {
            if (j > 0) {
                (*p.lines)[static_cast<std::size_t>(++j)] = "";
            }
            // "|" marks the families listed last; it is not printed.
            (*p.lines)[static_cast<std::size_t>(++j)] = line.substr(line.size() > 1 && line[1] == '|' ? 2 : 1);
            p.context.Bold.Add(j);
        } else {
            (*p.lines)[static_cast<std::size_t>(++j)] = "   " + line;
        }
    }
    p.count = j;
    return p;
}

// The title sheet of the FP centre finder: the title's requirements, jobs
// and modules under bold headings, then the centres that teach it with their
// localities and telephones, community by community (each heading in bold):
// the first communities that make up more than 150 lines (three landscape
// columns) or, with `portrait`, as many as fit the one portrait page of a
// sheet of 74 lines or fewer.
// The whole title goes in the report's ListTitle.
TestPrintout TitleSheetColumns(const std::string& headerLabel, const UiTexts& texts, const QString& title,
                               bool portrait = false)
{
    TestPrintout p = MakePrintout(Kind::Columns, 0, true, 8, headerLabel);
    p.context.Bold.Clear();
    const std::vector<std::string> titles = EditionLines("FP2");
    int titleLine = 0;
    for (std::size_t i = 0; i < titles.size() && titleLine == 0; ++i) {
        if (ToQString(titles[i]) == title) {
            titleLine = static_cast<int>(i) + 1;
        }
    }
    DataFolder edition(SENVARA_EDITION_DIR);
    ReadLog log;
    auto subjects = std::make_unique<SubjectTable>(1100, 25);
    auto teaching = std::make_unique<std::array<TitlesByCentre, 4>>();
    auto communities = std::make_unique<TextList>();
    if (titleLine == 0 || !ReadSubjectBlocks(edition, log, "asignagm", false, *subjects).ok() ||
        !ReadTitlesByCentre(edition, "datluggm", *teaching).ok() ||
        !ReadTextList(edition, log, "COMUNIDA", *communities, ListWidthC).ok()) {
        return p;
    }
    auto text = [&texts](int line) {
        return TrimmedRight(std::string(texts.catalogue[static_cast<std::size_t>(line)].view()));
    };
    int j = 0;
    auto add = [&p, &j](const std::string& line, bool bold) {
        (*p.lines)[static_cast<std::size_t>(++j)] = line;
        if (bold) {
            p.context.Bold.Add(j);
        }
    };
    (*p.lines)[0] = Cp1252(title) + " (" + text(113) + ")";
    p.context.ListTitle = Cp1252(title) + " (" + text(113) + ")";
    add("** " + text(29) + " **", true);
    add(Cp1252(QStringLiteral("T\u00EDtulo de Graduado en ESO, o prueba de acceso")), false);
    add(Cp1252(QStringLiteral("a los ciclos de grado medio (17 a\u00F1os)")), false);
    for (const auto& [heading, first, last] : {std::tuple{199, 1, 5}, std::tuple{312, 6, 25}}) {
        add("", false);
        add("** " + text(heading) + " **", true);
        for (int slot = first; slot <= last; ++slot) {
            const std::string line = TrimmedRight(
                std::string(subjects->at(static_cast<std::size_t>(titleLine), static_cast<std::size_t>(slot)).view()));
            if (!line.empty()) {
                add(line, false);
            }
        }
    }
    add(std::string(34, '_'), false);
    add("", false);
    add("-" + Cp1252(ToQString(text(317)).toUpper()), false);
    add("", false);

    std::array<std::vector<std::string>, 4> centreLists;
    for (std::size_t k = 0; k < 4; ++k) {
        centreLists[k] = EditionLines(("LU" + std::to_string(k + 1)).c_str());
    }
    // Places whose locality takes 35 characters of the 44 (city districts).
    const std::vector<std::string_view> longLocality{"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};
    for (int c = 1; c <= 19 && (portrait || j <= 150); ++c) {
        const std::string_view entry = (*communities)[static_cast<std::size_t>(c)].view();
        const int firstPlace = std::atoi(std::string(entry.substr(0, 2)).c_str());
        const int nextPlace =
            c < 19 ? std::atoi(std::string((*communities)[static_cast<std::size_t>(c + 1)].view().substr(0, 2)).c_str())
                   : MapZoneTotal + 1;
        std::vector<std::string> centres;
        for (int place = firstPlace; place < nextPlace && place >= 1 && place <= MapZoneTotal; ++place) {
            const std::string_view code = DefaultMapZoneCodes[static_cast<std::size_t>(place - 1)];
            const auto list = static_cast<std::size_t>(code[0] - '1');
            if (list >= 4) {
                continue;
            }
            const std::size_t localityWidth =
                std::find(longLocality.begin(), longLocality.end(), code) != longLocality.end() ? 35 : 17;
            for (std::size_t i = 0; i < centreLists[list].size(); ++i) {
                const std::string& line = centreLists[list][i];
                if (line.size() < 45 || line[0] != code[1] || !(*teaching)[list].teaches(i + 1, titleLine)) {
                    continue;
                }
                // Character 45 of some lists holds a zone code, blanked at start-up.
                const std::string locality = TrimmedRight(line.substr(1, localityWidth));
                const std::string centre = TrimmedRight(line.substr(1 + localityWidth, 43 - localityWidth));
                // The locality in a column of its own, moved left where a long
                // one would run into the next column of the page.
                const std::size_t room = 52 - std::min<std::size_t>(52 - 1, 2 + centre.size() + locality.size());
                const std::size_t gap = std::max<std::size_t>(1, std::min(28 - centre.size(), room));
                // The telephone ends the line, which the sheet cuts at 65 characters.
                const std::string printed =
                    "  " + centre + std::string(gap, ' ') + locality + "  " + TrimmedRight(line.substr(45, 9));
                centres.push_back(printed.substr(0, 65));
            }
        }
        if (centres.empty()) {
            continue;
        }
        if (portrait && j + static_cast<int>(centres.size()) + 3 > 70) {
            break;
        }
        add("***  " + TrimmedRight(std::string(entry.substr(2))) + "  ***", true);
        add("", false);
        for (const std::string& centre : centres) {
            add(centre, false);
        }
        add("", false);
    }
    p.count = j;
    return p;
}

// "Otros estudios" as the higher-studies screen prints the chosen study: five
// heading lines and the description, whose "- " lines print in bold.
TestPrintout OtherStudyText(const QString& study)
{
    TestPrintout p;
    p.kind = Kind::PlainLines;
    DataFolder edition(SENVARA_EDITION_DIR);
    ReadLog log;
    auto names = std::make_unique<TextList>();
    SubjectTable subjects{50, 60};
    if (!ReadTextList(edition, log, "OTROS", *names, ListWidthC).ok() ||
        !ReadOtherSubjects(edition, log, "asignaot", subjects).ok()) {
        return p;
    }
    int row = 0;
    for (int r = 1; r <= names->count; ++r) {
        // Rows that begin with blanks are headings without a study.
        if ((*names)[static_cast<std::size_t>(r)].view().starts_with(' ')) {
            continue;
        }
        if (ToQStringTrimmed((*names)[static_cast<std::size_t>(r)].view()).trimmed() == study) {
            row = r;
            break;
        }
    }
    if (row == 0) {
        return p;
    }
    p.headingLines = 5;
    p.plain = {"  " + centreName, "  ", "     " + Cp1252(QStringLiteral("Otros estudios: ")) + Cp1252(study),
               "     " + std::string(52, '-'), "  "};
    auto blank = [](std::string_view line) { return line.substr(0, 16).find_first_not_of(' ') == std::string::npos; };
    for (std::size_t slot = 1; slot <= 50; ++slot) {
        const std::string_view line = subjects.at(static_cast<std::size_t>(row), slot).view();
        if (blank(line) && slot < 50 && blank(subjects.at(static_cast<std::size_t>(row), slot + 1).view())) {
            break;
        }
        p.plain.emplace_back(TrimRight(line));
    }
    p.count = static_cast<int>(p.plain.size());
    return p;
}

// The ESO screen's summary of a Bachillerato path (Humanidades): the head,
// then the subjects of each course as the path's button lists them.
TestPrintout PathSummaryText(const UiTexts& texts)
{
    TestPrintout p;
    p.kind = Kind::TextLines;
    auto text = [&texts](int line) {
        return TrimmedRight(std::string(texts.catalogue[static_cast<std::size_t>(line)].view()));
    };
    const std::vector<std::string> subjects = EditionLines("MATERIAS");
    // Lines of block b in any of the groups, in file order, without the codes.
    auto list = [&subjects](char block, std::string_view groups) {
        std::vector<std::string> out;
        for (const std::string& line : subjects) {
            if (line.size() > 2 && line[0] == block && groups.find(line[1]) != std::string_view::npos) {
                out.push_back(TrimmedRight(line.substr(2)));
            }
        }
        return out;
    };
    const std::string rule = "     " + std::string(18, '-');
    p.plain = {centreName, "", text(66), text(68), "", text(59), ""};
    for (const auto& [heading, first, second] :
         {std::tuple{56, list('1', "14"), list('3', "058")}, std::tuple{57, list('2', "05"), list('4', "058")}}) {
        p.plain.insert(p.plain.end(), {rule, "", text(heading), ""});
        p.plain.push_back(text(73));
        p.plain.push_back(std::string(32, ' '));
        p.plain.insert(p.plain.end(), first.begin(), first.end());
        p.plain.insert(p.plain.end(), second.begin(), second.end());
        p.plain.emplace_back();
    }
    p.plain.insert(p.plain.end(), {"", rule, ""});
    p.count = static_cast<int>(p.plain.size());
    return p;
}

} // namespace

void PrinterTest::samplePrintouts()
{
    const QString folder = qEnvironmentVariable("SENVARA_PRINTOUTS");
    if (folder.isEmpty()) {
        QSKIP("set SENVARA_PRINTOUTS to a folder to write the sample printouts");
    }
    QVERIFY(QDir().mkpath(folder));
    auto texts = std::make_unique<UiTexts>();
    DataFolder edition(SENVARA_EDITION_DIR);
    ReadLog log;
    QVERIFY(LoadUiTexts(edition, log, "", *texts).ok());

    // The longest title of the FP Grado Medio catalogue.
    const QString longTitle =
        QStringLiteral("Fabricaci\u00F3n a Medida e Instalaci\u00F3n de Carpinter\u00EDa y Mueble");
    struct Sample {
        const char* file;
        QString job;
        TestPrintout printout;
        int minimumLines;
    };
    const Sample samples[] = {
        {"listado-ciclos-grado-medio.pdf", QStringLiteral("Ciclos formativos de Grado Medio"),
         GradoMedioListing(m_headerLabel), 80},
        {"columnas-gestion-administrativa.pdf", QStringLiteral("Gesti\u00F3n Administrativa: centros"),
         TitleSheetColumns(m_headerLabel, *texts, QStringLiteral("Gesti\u00F3n Administrativa")), 151},
        {"titulo-largo-vertical.pdf", QStringLiteral("Hoja de t\u00EDtulo: portrait"),
         TitleSheetColumns(m_headerLabel, *texts, longTitle, true), 40},
        {"titulo-largo-columnas.pdf", QStringLiteral("Hoja de t\u00EDtulo: columnas"),
         TitleSheetColumns(m_headerLabel, *texts, longTitle), 75},
        {"texto-otros-estudios.pdf", QStringLiteral("Otros estudios: Ense\u00F1anzas deportivas"),
         OtherStudyText(QStringLiteral("Ense\u00F1anzas deportivas")), 15},
        {"texto-itinerario-eso.pdf", QStringLiteral("Resumen de itinerario"), PathSummaryText(*texts), 30},
    };
    for (const Sample& sample : samples) {
        QVERIFY2(sample.printout.count >= sample.minimumLines, sample.file);
        const QString file = QDir(folder).filePath(QString::fromLatin1(sample.file));
        QVERIFY2(m_printer->printToPdf(nullptr, file, sample.job, sample.printout.drawing()),
                 qPrintable(m_messages.join(" / ")));
        QVERIFY(QFile::exists(file));
    }
}

QTEST_MAIN(PrinterTest)
#include "PrinterTest.moc"
