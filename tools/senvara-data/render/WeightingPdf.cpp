// A weighting document: a maroon title band, the university, a note that the
// table is illustrative, then one row per degree under its branch heading,
// repeated column headings on every page and the page number at the foot.
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include "Render.h"

namespace senvara::edition {

namespace {

// Page geometry in points (the writer's resolution is 72 dots an inch).
constexpr double kLeft = 48;
constexpr double kRight = 595 - 48;
constexpr double kTop = 40;
constexpr double kBottom = 842 - 52;
constexpr double kDegreeWidth = 190;
constexpr double kHighWidth = 165;
constexpr double kGap = 6;

const QColor kMaroon(128, 0, 0);
const QColor kDarkGreen(0, 80, 48);
const QColor kBandText(238, 238, 160);
const QColor kStripe(250, 244, 230);

QString Joined(const std::vector<std::string>& names)
{
    QStringList list;
    for (const auto& n : names) {
        list << QString::fromStdString(n);
    }
    return list.isEmpty() ? QStringLiteral("—") : list.join(QStringLiteral(", "));
}

class DocumentPainter {
public:
    DocumentPainter(QPdfWriter& writer, const WeightingDocument& document)
        : m_writer(writer), m_document(document), m_painter(&writer)
    {
        m_body = QFont(QStringLiteral("Liberation Sans"));
        m_body.setPixelSize(9);
        m_bold = m_body;
        m_bold.setBold(true);
    }

    bool paint()
    {
        if (!m_painter.isActive()) {
            return false;
        }
        titleBand();
        std::string branch;
        int stripe = 0;
        for (const WeightingRow& row : m_document.rows) {
            const double height = rowHeight(row);
            if (row.branch != branch) {
                branch = row.branch;
                // A heading never ends a page: it moves on with its first row.
                if (m_y + 22 + height > kBottom) {
                    newPage();
                }
                branchHeading(QString::fromStdString(branch));
                stripe = 0;
            }
            if (m_y + height > kBottom) {
                newPage();
            }
            if (stripe++ % 2 == 1) {
                m_painter.fillRect(QRectF(kLeft, m_y, kRight - kLeft, height), kStripe);
            }
            m_painter.setPen(Qt::black);
            m_painter.setFont(m_bold);
            m_painter.drawText(QRectF(kLeft + 2, m_y + 2, kDegreeWidth - 4, height), Qt::TextWordWrap,
                               QString::fromStdString(row.degree));
            m_painter.setFont(m_body);
            m_painter.drawText(QRectF(kLeft + kDegreeWidth + kGap, m_y + 2, kHighWidth - kGap, height),
                               Qt::TextWordWrap, Joined(row.high));
            m_painter.drawText(QRectF(kLeft + kDegreeWidth + kHighWidth + kGap, m_y + 2,
                                      kRight - kLeft - kDegreeWidth - kHighWidth - kGap, height),
                               Qt::TextWordWrap, Joined(row.low));
            m_y += height;
        }
        footer();
        return m_painter.end();
    }

private:
    double textHeight(const QFont& font, double width, const QString& text) const
    {
        return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text).height();
    }

    double rowHeight(const WeightingRow& row) const
    {
        const double degree = textHeight(m_bold, kDegreeWidth - 4, QString::fromStdString(row.degree));
        const double high = textHeight(m_body, kHighWidth - kGap, Joined(row.high));
        const double low = textHeight(m_body, kRight - kLeft - kDegreeWidth - kHighWidth - kGap, Joined(row.low));
        return std::max({degree, high, low}) + 5;
    }

    void titleBand()
    {
        m_painter.fillRect(QRectF(kLeft, kTop, kRight - kLeft, 54), kMaroon);
        QFont title = m_bold;
        title.setPixelSize(15);
        m_painter.setFont(title);
        m_painter.setPen(kBandText);
        m_painter.drawText(QRectF(kLeft + 12, kTop + 6, kRight - kLeft - 24, 22), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Ponderación de las materias de Bachillerato"));
        QFont subtitle = m_body;
        subtitle.setPixelSize(11);
        m_painter.setFont(subtitle);
        m_painter.setPen(Qt::white);
        m_painter.drawText(QRectF(kLeft + 12, kTop + 28, kRight - kLeft - 24, 20), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Admisión a los Grados · curso 2011-2012"));
        m_y = kTop + 66;
        QFont name = m_bold;
        name.setPixelSize(14);
        m_painter.setFont(name);
        m_painter.setPen(kDarkGreen);
        m_painter.drawText(QRectF(kLeft, m_y, kRight - kLeft, 20), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::fromStdString(m_document.university));
        m_y += 24;
        m_painter.setFont(m_body);
        m_painter.setPen(Qt::black);
        const QString note = QStringLiteral(
            "En la fase específica de la PAU, la nota de cada materia de modalidad aprobada (5 o más) se "
            "multiplica por su ponderación, 0,1 o 0,2, según el Grado al que se quiere entrar; para la nota de "
            "admisión cuentan las dos mejores. Esta tabla es ilustrativa: las ponderaciones de cada Grado se "
            "han deducido de las materias más afines a su rama. Antes de elegir, consulta la tabla oficial "
            "que publica la universidad.");
        const double height = textHeight(m_body, kRight - kLeft, note);
        m_painter.drawText(QRectF(kLeft, m_y, kRight - kLeft, height + 2), Qt::TextWordWrap, note);
        m_y += height + 10;
        columnHeadings();
    }

    void columnHeadings()
    {
        m_painter.fillRect(QRectF(kLeft, m_y, kRight - kLeft, 16), kDarkGreen);
        m_painter.setFont(m_bold);
        m_painter.setPen(kBandText);
        m_painter.drawText(QRectF(kLeft + 2, m_y, kDegreeWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Grado"));
        m_painter.drawText(QRectF(kLeft + kDegreeWidth + kGap, m_y, kHighWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Ponderan 0,2"));
        m_painter.drawText(QRectF(kLeft + kDegreeWidth + kHighWidth + kGap, m_y, 160, 16),
                           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ponderan 0,1"));
        m_y += 18;
    }

    void branchHeading(const QString& branch)
    {
        m_y += 4;
        m_painter.setFont(m_bold);
        m_painter.setPen(kMaroon);
        m_painter.drawText(QRectF(kLeft, m_y, kRight - kLeft, 14), Qt::AlignLeft | Qt::AlignVCenter,
                           QStringLiteral("Rama de ") + branch);
        m_y += 14;
        m_painter.setPen(QPen(kMaroon, 0.8));
        m_painter.drawLine(QPointF(kLeft, m_y), QPointF(kRight, m_y));
        m_y += 2;
    }

    void footer()
    {
        m_painter.setFont(m_body);
        m_painter.setPen(Qt::darkGray);
        m_painter.drawText(QRectF(kLeft, kBottom + 16, kRight - kLeft, 14), Qt::AlignLeft | Qt::AlignVCenter,
                           QString::fromStdString(m_document.university) + QStringLiteral(" · documento ilustrativo"));
        m_painter.drawText(QRectF(kLeft, kBottom + 16, kRight - kLeft, 14), Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("Página %1").arg(m_page));
    }

    void newPage()
    {
        footer();
        m_writer.newPage();
        ++m_page;
        m_y = kTop;
        columnHeadings();
    }

    QPdfWriter& m_writer;
    const WeightingDocument& m_document;
    QPainter m_painter;
    QFont m_body;
    QFont m_bold;
    double m_y = kTop;
    int m_page = 1;
};

} // namespace

void RenderWeightingDocuments(Edition& edition, Problems& problems)
{
    for (const WeightingDocument& document : edition.weightingDocuments) {
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageOrientation(QPageLayout::Portrait);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(72);
            writer.setTitle(QStringLiteral("Ponderaciones - ") + QString::fromStdString(document.university));
            writer.setCreator(QStringLiteral("senvara-data"));
            DocumentPainter painter(writer, document);
            if (!painter.paint()) {
                problems.add(document.fileName, 0, "the PDF writer failed");
                continue;
            }
        }
        edition.files[document.fileName] = std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
}

} // namespace senvara::edition
