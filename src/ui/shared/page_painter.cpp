/*
 * Measures a printed page once at its natural size and then draws it through a scaled painter, so
 * fitting a sheet never changes a font. PageLayout's constructor turns the page into texts, column
 * widths and row heights; fitOf picks a scale and a wrapping width from these, and paint draws
 * from top to bottom with them. The heights that are added up for the fit and the steps that paint
 * takes down the page must stay equal, or the page runs past its area. The choice of orientation
 * uses the same measurements on a tiny image and draws nothing.
 */
#include "ui/shared/page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "ui/shared/qt_text.h"

namespace quorvane::ui {

namespace {

// Sizes are in points; the device's resolution turns them into pixels when the metrics are built.
constexpr qreal bodyPoints = 10.0;
constexpr qreal titlePoints = 14.0;
// The figures to read from across the shop.
constexpr qreal largePoints = 20.0;

// The style hint makes Qt look for another sans serif font where the named family is not
// installed.
QFont pageFont(qreal points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The page laid out at its natural size in the device's pixels.
class PageLayout {
public:
    // The metrics are built for the device that is painted on, because the same point size covers
    // more pixels on a printer than on a screen.
    PageLayout(const PrintedPage& page, QPaintDevice* device)
        : m_body(pageFont(bodyPoints, false)),
          m_bold(pageFont(bodyPoints, true)),
          m_title(pageFont(titlePoints, true)),
          m_large(pageFont(largePoints, true)),
          m_bodyMetrics(m_body, device),
          m_boldMetrics(m_bold, device),
          m_titleMetrics(m_title, device),
          m_largeMetrics(m_large, device),
          m_largeRows(page.largeRows) {
        // Padding and gaps come from the body font, so they grow with the device's resolution as
        // the text does.
        m_padX = m_bodyMetrics.averageCharWidth() * 1.2;
        m_padY = m_bodyMetrics.height() * 0.25;
        m_gap = m_bodyMetrics.height() * 0.8;
        for (const std::string& line : page.heading) {
            m_heading << qtText(line);
        }
        for (const std::string& line : page.notes) {
            m_notes << qtText(line);
        }
        for (const std::string& label : page.record) {
            m_record << qtText(label);
        }
        for (std::size_t r = 0; r < page.table.size(); ++r) {
            const QFontMetricsF& metrics = metricsOfRow(r);
            std::vector<QStringList> row;
            qreal height = 0;
            for (std::size_t c = 0; c < page.table[r].size(); ++c) {
                QStringList lines = qtText(page.table[r][c]).split(QLatin1Char('\n'));
                // Rows may differ in length: after a row of two cells, a row of three adds the
                // third column here.
                if (m_columnWidths.size() <= c) {
                    m_columnWidths.push_back(0);
                }
                for (const QString& line : lines) {
                    // Measured in the row's own font, so a large row can widen the column for the
                    // others. A text 50 wide with a padding of 6 needs 62.
                    m_columnWidths[c] =
                        std::max(m_columnWidths[c], metrics.horizontalAdvance(line) + 2 * m_padX);
                }
                // The tallest cell sets the row's height. An empty cell still splits into one
                // empty line and so counts as one.
                height = std::max(height, static_cast<qreal>(lines.size()) * metrics.lineSpacing());
                row.push_back(std::move(lines));
            }
            m_rows.push_back(std::move(row));
            m_rowHeights.push_back(height + 2 * m_padY);
        }
    }

    // The ruled lines' width.
    [[nodiscard]] qreal penWidth() const { return std::max(1.0, m_bodyMetrics.height() / 16); }

    [[nodiscard]] qreal tableWidth() const {
        qreal width = 0;
        for (const qreal column : m_columnWidths) {
            width += column;
        }
        return width;
    }
    [[nodiscard]] qreal tableHeight() const {
        qreal height = 0;
        for (const qreal row : m_rowHeights) {
            height += row;
        }
        return height;
    }
    // Heading lines are not wrapped, so the longest one is a lower bound for the page's width.
    [[nodiscard]] qreal headingWidth() const {
        qreal width = 0;
        for (qsizetype i = 0; i < m_heading.size(); ++i) {
            width = std::max(width, metricsOfHeading(i).horizontalAdvance(m_heading[i]));
        }
        return width;
    }
    [[nodiscard]] qreal headingHeight() const {
        qreal height = 0;
        for (qsizetype i = 0; i < m_heading.size(); ++i) {
            height += metricsOfHeading(i).lineSpacing();
        }
        return height;
    }
    // The width of the heading and the table: what the notes are wrapped to
    // at least.
    [[nodiscard]] qreal width() const { return std::max(tableWidth(), headingWidth()); }
    // Must add up what paint steps over for the notes. With a gap of 16 and a line spacing of 20,
    // a note of two lines takes 8 + 40 = 48.
    [[nodiscard]] qreal notesHeight(qreal width) const {
        qreal height = 0;
        for (const QString& note : m_notes) {
            const auto lines = static_cast<qreal>(wrapped(note, width).size());
            height += m_gap * 0.5 + lines * m_bodyMetrics.lineSpacing();
        }
        return height;
    }
    // Each record line has room above it for handwriting.
    [[nodiscard]] qreal recordHeight() const {
        return static_cast<qreal>(m_record.size()) * recordSpacing();
    }
    // Mirrors the vertical steps of paint; a change to one needs the same change in the other. The
    // gap before the record lines counts only where there are some.
    [[nodiscard]] qreal height(qreal width) const {
        return headingHeight() + m_gap + tableHeight() + m_gap + notesHeight(width) +
               (m_record.isEmpty() ? 0 : m_gap + recordHeight());
    }

    // Draws from the origin in unscaled layout units; the caller's translation and scale put the
    // result on the sheet. The width should be the one the height was measured with or a larger
    // one, since narrower notes can take more lines.
    void paint(QPainter& painter, qreal width) const {
        painter.setPen(QPen(Qt::black, penWidth()));
        painter.setBrush(Qt::NoBrush);
        qreal y = 0;
        for (qsizetype i = 0; i < m_heading.size(); ++i) {
            painter.setFont(i == 0 ? m_title : m_body);
            const QFontMetricsF& metrics = metricsOfHeading(i);
            // drawText takes the baseline, so the ascent is added to the top of the line.
            painter.drawText(QPointF(0, y + metrics.ascent()), m_heading[i]);
            y += metrics.lineSpacing();
        }
        y += m_gap;
        paintTable(painter, y);
        y += tableHeight() + m_gap;
        painter.setFont(m_body);
        for (const QString& note : m_notes) {
            y += m_gap * 0.5;
            for (const QString& line : wrapped(note, width)) {
                painter.drawText(QPointF(0, y + m_bodyMetrics.ascent()), line);
                y += m_bodyMetrics.lineSpacing();
            }
        }
        if (!m_record.isEmpty()) {
            y += m_gap;
        }
        for (const QString& label : m_record) {
            // The step comes before the drawing, which leaves the handwriting room above the
            // label. With a line spacing of 20 and a descent of 4 the step is 48 and the baseline
            // lies 44 down.
            y += recordSpacing();
            const qreal baseline = y - m_bodyMetrics.descent();
            const qreal labelWidth = m_bodyMetrics.horizontalAdvance(label + QLatin1Char(' '));
            painter.drawText(QPointF(0, baseline), label);
            painter.drawLine(QPointF(labelWidth, baseline), QPointF(width, baseline));
        }
    }

private:
    [[nodiscard]] qreal recordSpacing() const { return m_bodyMetrics.lineSpacing() * 2.4; }
    // Row 0 is the header and is never large: with m_largeRows at 2, rows 1 and 2 are.
    [[nodiscard]] bool isLargeRow(std::size_t row) const { return row >= 1 && row <= m_largeRows; }
    [[nodiscard]] const QFontMetricsF& metricsOfRow(std::size_t row) const {
        if (isLargeRow(row)) {
            return m_largeMetrics;
        }
        return row == 0 ? m_boldMetrics : m_bodyMetrics;
    }
    // Has to choose as metricsOfRow does, or text is drawn in another size than its cell was
    // measured for.
    [[nodiscard]] const QFont& fontOfRow(std::size_t row) const {
        if (isLargeRow(row)) {
            return m_large;
        }
        return row == 0 ? m_bold : m_body;
    }
    [[nodiscard]] const QFontMetricsF& metricsOfHeading(qsizetype line) const {
        return line == 0 ? m_titleMetrics : m_bodyMetrics;
    }

    // Fills each line with as many words as fit. At a width of 100, with spaces of 5, words of 40,
    // 50 and 30 give a line of 95 and then one of 30. A single word wider than the width keeps a
    // line of its own and overruns it, and a text of nothing but spaces gives no lines.
    [[nodiscard]] QStringList wrapped(const QString& text, qreal width) const {
        QStringList lines;
        QString line;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && m_bodyMetrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty()) {
            lines << line;
        }
        return lines;
    }

    void paintTable(QPainter& painter, qreal top) const {
        const qreal width = tableWidth();
        qreal y = top;
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            const QFontMetricsF& metrics = metricsOfRow(r);
            painter.setFont(fontOfRow(r));
            qreal x = 0;
            for (std::size_t c = 0; c < m_rows[r].size(); ++c) {
                qreal lineY = y + m_padY;
                for (const QString& line : m_rows[r][c]) {
                    painter.drawText(QPointF(x + m_padX, lineY + metrics.ascent()), line);
                    lineY += metrics.lineSpacing();
                }
                x += m_columnWidths[c];
            }
            // The rule above each row; the one under the header row doubled.
            painter.drawLine(QPointF(0, y), QPointF(width, y));
            // The second rule lies within the header row's bottom padding, clear of its text: 4
            // above the first for a padding of 10.
            if (r == 1) {
                const qreal apart = m_padY * 0.4;
                painter.drawLine(QPointF(0, y - apart), QPointF(width, y - apart));
            }
            y += m_rowHeights[r];
        }
        // The loop draws only the rules above rows, so the bottom one is added here, where y has
        // reached the table's end. The vertical rules wait for that y too.
        painter.drawLine(QPointF(0, y), QPointF(width, y));
        qreal x = 0;
        painter.drawLine(QPointF(x, top), QPointF(x, y));
        for (const qreal column : m_columnWidths) {
            x += column;
            painter.drawLine(QPointF(x, top), QPointF(x, y));
        }
    }

    // The fonts stay declared before the metrics, which are initialised from them in declaration
    // order.
    QFont m_body;
    QFont m_bold;
    QFont m_title;
    QFont m_large;
    QFontMetricsF m_bodyMetrics;
    QFontMetricsF m_boldMetrics;
    QFontMetricsF m_titleMetrics;
    QFontMetricsF m_largeMetrics;
    std::size_t m_largeRows = 0;
    qreal m_padX = 0;
    qreal m_padY = 0;
    qreal m_gap = 0;
    QStringList m_heading;
    QStringList m_notes;
    QStringList m_record;
    // Indexed by row, then column, then line within the cell; m_rowHeights has one entry for each
    // row.
    std::vector<std::vector<QStringList>> m_rows;
    std::vector<qreal> m_columnWidths;
    std::vector<qreal> m_rowHeights;
};

// The page is drawn larger where the sheet has room, to be read at arm's
// length at the machine, up to this much.
constexpr qreal largestScale = 1.5;

// The scale at which the laid-out page fits the area, at most largestScale,
// and the width the notes are wrapped to at that scale.
struct Fit {
    qreal scale;
    // In layout units, before scaling: an area 600 wide at a scale of 1.5 gives 400.
    qreal width;
};

// Fits the width first, then the height. For an area of 600 by 800 and a layout 300 wide, the
// scale is 1.5 and the width 400; if the height there is 800, it would need 1200, so the scale
// drops to 1 and the width becomes 600. The wider notes take no more lines than before, so the
// height still fits without another round.
Fit fitOf(const PageLayout& layout, const QSizeF& area) {
    qreal scale = std::min(largestScale, area.width() / layout.width());
    qreal width = area.width() / scale;
    const qreal height = layout.height(width);
    if (height * scale > area.height()) {
        scale = area.height() / height;
        width = area.width() / scale;
    }
    return {scale, width};
}

}  // namespace

void paintPage(QPainter& painter, const QRectF& area, const PrintedPage& page) {
    const PageLayout layout(page, painter.device());
    // Room for the outer rules' half outside the table.
    const qreal rule = layout.penWidth() * largestScale;
    // The scale is not known until the inner area is, so the margin assumes the largest one.
    const QRectF inner = area.adjusted(rule, rule, -rule, -rule);
    const Fit fit = fitOf(layout, inner.size());
    // Restoring gives the caller back its pen, font, clip and transformation.
    painter.save();
    // Filling and clipping come before the transformation because the area is in the painter's
    // original coordinates.
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area);
    // Translating before scaling keeps the offset itself unscaled.
    painter.translate(inner.topLeft());
    painter.scale(fit.scale, fit.scale);
    layout.paint(painter, fit.width);
    painter.restore();
}

QPageLayout::Orientation betterOrientation(const PrintedPage& page, const QPageLayout& layout) {
    // Measured at 72 dots per inch, the page's points.
    QImage measure(1, 1, QImage::Format_RGB32);
    // 72 dots per inch divided by 0.0254 metres per inch is 2834.6, rounded up.
    constexpr int dotsPerMetreAt72 = 2835;
    measure.setDotsPerMeterX(dotsPerMetreAt72);
    measure.setDotsPerMeterY(dotsPerMetreAt72);
    const PageLayout content(page, &measure);
    QPageLayout upright = layout;
    upright.setOrientation(QPageLayout::Portrait);
    const QSizeF portrait = upright.paintRect(QPageLayout::Point).size();
    upright.setOrientation(QPageLayout::Landscape);
    const QSizeF landscape = upright.paintRect(QPageLayout::Point).size();
    // How large the content could be drawn on each, not only whether it fits.
    const auto room = [&content](const QSizeF& area) {
        // Only an estimate of fitOf's scale: the notes are wrapped to the unscaled area's width,
        // and largestScale does not cap the result, so two roomy orientations can still be told
        // apart.
        return std::min(area.width() / content.width(),
                        area.height() / content.height(area.width()));
    };
    // Landscape has to win by more than one percent, so near ties stay upright: 1.005 against 1
    // gives portrait, 1.05 landscape.
    return room(landscape) > room(portrait) * 1.01 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace quorvane::ui
