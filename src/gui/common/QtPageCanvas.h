#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <map>
#include <optional>
#include <string_view>

#include "core/print/PageCanvas.h"
#include "gui/common/Pictures.h"

class QPagedPaintDevice;

namespace senvara {

// The report printers' surface on a real page: QPainter on a QPrinter (or a
// QPdfWriter, or the preview's printer). Geometry is the device's printable
// area in its own pixels at its own resolution; fonts are asked for by the
// names the printouts were laid out with ("Courier New", "Arial", "Times New
// Roman") and resolve to the metric-compatible fonts that
// InstallFontSubstitutes maps them to, so that widths and page breaks come out
// as planned.
//
// When the painter cannot begin (a PDF file that cannot be created, a printer
// that refuses the job) or the device cannot start a page, every later call
// draws nothing and failed() says so; the canvas never throws.
class QtPageCanvas : public PageCanvas {
public:
    // The pictures are those of the program folder ("chica.bmp").
    QtPageCanvas(QPagedPaintDevice& device, Pictures pictures);
    ~QtPageCanvas() override;

    QtPageCanvas(const QtPageCanvas&) = delete;
    QtPageCanvas& operator=(const QtPageCanvas&) = delete;

    void setOrientation(PageOrientation orientation) override;
    void beginDocument() override;
    void newPage() override;
    void endDocument() override;

    [[nodiscard]] int pageWidth() const override;
    [[nodiscard]] int pageHeight() const override;
    [[nodiscard]] int dotsPerInchX() const override;
    [[nodiscard]] int dotsPerInchY() const override;

    void setFont(std::string_view family, int pointSize, bool bold) override;
    void setBrush(PageBrush brush) override;
    [[nodiscard]] int textWidth(std::string_view text) const override;
    [[nodiscard]] int textHeight(std::string_view text) const override;

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(const DeviceRect& box) override;
    void ellipse(const DeviceRect& box) override;
    void drawText(int x, int y, std::string_view text) override;
    void stretchPicture(const DeviceRect& box, std::string_view picture) override;

    // True once the painter could not begin or a page could not be started.
    [[nodiscard]] bool failed() const { return m_failed; }
    // Documents begun, and pages of the last one (its first page included).
    [[nodiscard]] int documentCount() const { return m_documents; }
    [[nodiscard]] int pageCount() const { return m_pages; }
    // The font in effect, as Qt resolves it.
    [[nodiscard]] const QFont& font() const { return m_font; }
    // The picture that could not be drawn last, with the reason; empty when
    // every picture was found.
    [[nodiscard]] const QString& pictureProblem() const { return m_pictureProblem; }

    // The width of the pen of lines, boxes and circles: half a typographic
    // point, whatever the resolution, so rules print as visible hairlines.
    [[nodiscard]] int penWidth() const;

private:
    [[nodiscard]] bool painting() const;
    void applyStyle();
    [[nodiscard]] QImage picture(std::string_view name);

    QPagedPaintDevice& m_device;
    Pictures m_pictures;
    QPainter m_painter;
    QFont m_font;
    std::optional<QFontMetrics> m_metrics;
    PageBrush m_brush = PageBrush::Clear;
    QPoint m_pen;
    std::map<std::string, QImage, std::less<>> m_pictureCache;
    QString m_pictureProblem;
    bool m_failed = false;
    int m_documents = 0;
    int m_pages = 0;
};

} // namespace senvara
