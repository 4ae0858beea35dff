#include "ui/shared/style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/shared/high_contrast.h"
#include "ui/shared/legibility.h"
#include "ui/shared/zoom.h"

namespace quorvane::ui {

namespace {

// The thickness of the focus frame, in pixels at 100 %.
constexpr int focusWidthAtActualSize = 2;

// Fusion's own edge of a box, and of a radio button's ring, darker than the
// window.
constexpr int boxEdgeDarkening = 140;
constexpr int ringDarkening = 150;

// The colour that marks the focused control: Fusion's highlighted outline
// (the highlight, darker, and no brighter than a value of 160), or its
// nearest shade that stands out on the background.
QColor focusColour(const QPalette& palette, const QColor& background) {
    QColor outline = palette.color(QPalette::Highlight).darker(125);
    constexpr int brightest = 160;
    if (outline.value() > brightest) {
        outline.setHsl(outline.hslHue(), outline.hslSaturation(), brightest);
    }
    return contrastingColour(outline, background, markContrast());
}

// An edge of Fusion's, darker than the window by `darkening` percent, or its
// nearest shade that stands out on the window.
QColor edgeColour(const QPalette& palette, int darkening) {
    const QColor window = palette.color(QPalette::Window);
    return contrastingColour(window.darker(darkening), window, markContrast());
}

// A surface of no pixels whose only property is its dots per inch: a font's
// metrics measured on it report those dots per inch, by which Fusion sizes
// the marks it draws at a fixed size otherwise (a box's arrow and the room
// for it, the arrows of scroll bars and menus).
class DpiSurface final : public QPaintDevice {
public:
    explicit DpiSurface(int dpi) : m_dpi(dpi) {}
    [[nodiscard]] QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return m_dpi;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    int m_dpi;
};

// The metrics of the widget's font, as they report the dots per inch of the
// zoom: the screen's logical dots per inch times the zoom. Only for marks,
// never to measure text by.
QFontMetrics zoomedMarkMetrics(const QWidget* widget) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal logical = widget != nullptr   ? widget->logicalDpiY()
                          : screen != nullptr ? screen->logicalDotsPerInchY()
                                              : 96.0;
    const DpiSurface surface(qRound(logical * zoomFactor()));
    return {widget != nullptr ? widget->font() : QApplication::font(), &surface};
}

// Fusion with every mark that identifies a control plain to see: see
// makeProgramStyle.
class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* fusion) : QProxyStyle(fusion) {
        setObjectName(QStringLiteral("quorvaneProgramStyle"));
    }

    // The marks' sizes grow with the zoom: radio rings, check boxes, scroll
    // bars, arrows, frames and margins.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (zoomPercent() == zoomSteps.front() || size <= 0) {
            return size;
        }
        switch (metric) {
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ScrollBarExtent:
            case PM_ScrollBarSliderMin:
            case PM_MenuButtonIndicator:
            case PM_ButtonMargin:
            case PM_DefaultFrameWidth:
            case PM_ComboBoxFrameWidth:
            case PM_FocusFrameHMargin:
            case PM_FocusFrameVMargin:
            case PM_MenuBarItemSpacing:
            case PM_MenuBarHMargin:
            case PM_MenuBarVMargin:
            case PM_MenuHMargin:
            case PM_MenuVMargin:
            case PM_SmallIconSize:
            case PM_HeaderMargin:
            case PM_HeaderMarkSize:
                return qRound(size * zoomFactor());
            default:
                return size;
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        switch (element) {
            case PE_IndicatorRadioButton:
                drawRadioIndicator(*option, *painter);
                return;
            case PE_FrameFocusRect:
                // A radio button shows its focus on its ring.
                if (qobject_cast<const QRadioButton*>(widget) == nullptr) {
                    drawFocusFrame(*option, *painter, widget);
                }
                return;
            case PE_IndicatorArrowUp:
            case PE_IndicatorArrowDown:
            case PE_IndicatorArrowLeft:
            case PE_IndicatorArrowRight: {
                // Fusion keeps each arrow it draws in the pixmap cache, under
                // the cache key of the palette it is given. A highlighted
                // submenu item (Options > Wire Type, current as the menu
                // opens from the keyboard) hands it a copy of the menu's
                // palette with one colour changed for that paint, and so a
                // new key every time: each opening of the menu added another
                // arrow to the cache. The arrow takes only its colours from
                // the palette, so it is drawn with a kept palette of the same
                // colours, whose key stays the same.
                QStyleOption arrow;
                arrow.QStyleOption::operator=(*option);
                arrow.palette = lastingPalette(option->palette);
                if (zoomPercent() != zoomSteps.front()) {
                    arrow.fontMetrics = zoomedMarkMetrics(widget);
                }
                QProxyStyle::drawPrimitive(element, &arrow, painter, widget);
                return;
            }
            default:
                QProxyStyle::drawPrimitive(element, option, painter, widget);
                return;
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion marks a focused push button by its outline alone, and only
        // after a key moved the focus.
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            focus.backgroundColor = option->palette.color(QPalette::Button);
            drawFocusFrame(focus, *painter, widget);
        }
    }

    // A box's arrow and the room for it, and a scroll bar's arrows, grow
    // with the zoom: Fusion sizes them by the dots per inch that the
    // option's font metrics report.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const ZoomedMarks zoomed(control, option, widget);
        if (!zoomed) {
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField)) {
            return QProxyStyle::subControlRect(control, zoomed.get(), part, widget);
        }
        // The arrow's room at the box's far end, Fusion's at the screen's
        // own dots per inch widened by the zoom, and the text field shorter
        // by as much.
        QStyleOptionComboBox plain(*qstyleoption_cast<const QStyleOptionComboBox*>(option));
        plain.fontMetrics =
            widget != nullptr ? widget->fontMetrics() : QFontMetrics(QApplication::font());
        const QRect arrow =
            visualRect(option->direction, option->rect,
                       QProxyStyle::subControlRect(control, &plain, SC_ComboBoxArrow, widget));
        const int grown = std::min(qRound(arrow.width() * zoomFactor()), option->rect.width() / 2) -
                          arrow.width();
        QRect logical = visualRect(option->direction, option->rect,
                                   QProxyStyle::subControlRect(control, &plain, part, widget));
        if (part == SC_ComboBoxArrow) {
            logical.setLeft(logical.left() - grown);
        } else {
            logical.setRight(logical.right() - grown);
        }
        return visualRect(option->direction, option->rect, logical);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if ((type == CT_MenuItem || type == CT_MenuBarItem) && zoomPercent() != zoomSteps.front()) {
            // A menu's rows and the menu bar's titles: the room that Fusion
            // keeps around the text (and a separator's height) grows with
            // the zoom, as the text does with its font.
            const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
            const QSize room = (base - size).expandedTo(QSize(0, 0));
            return size.expandedTo(QSize(0, 0)) +
                   QSize(qRound(room.width() * zoomFactor()), qRound(room.height() * zoomFactor()));
        }
        if (type == CT_ComboBox && zoomPercent() != zoomSteps.front() && option != nullptr) {
            if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                QStyleOptionComboBox zoomed(*box);
                zoomed.fontMetrics = zoomedMarkMetrics(widget);
                // The room of the arrow grown with it.
                const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
                const int arrowAtActualSize =
                    QProxyStyle::subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget).width();
                const int arrowZoomed =
                    QProxyStyle::subControlRect(CC_ComboBox, &zoomed, SC_ComboBoxArrow, widget)
                        .width();
                return base + QSize(std::max(0, arrowZoomed - arrowAtActualSize), 0);
            }
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const ZoomedMarks zoomed(control, option, widget);
        if (zoomed) {
            option = zoomed.get();
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox) {
            if (markContrast() > visibleContrast) {
                drawSolidArrow(*option, *painter, widget);
            }
            drawBoxEdge(*option, *painter);
        }
    }

private:
    // A copy of a box's or a scroll bar's option whose font metrics report
    // the zoom's dots per inch (see zoomedMarkMetrics); none at 100 % and
    // for other controls. (The options have no virtual destructor: each kind
    // is kept as itself.)
    class ZoomedMarks {
    public:
        ZoomedMarks(ComplexControl control, const QStyleOptionComplex* option,
                    const QWidget* widget) {
            if (zoomPercent() == zoomSteps.front() || option == nullptr) {
                return;
            }
            if (control == CC_ComboBox) {
                if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                    m_box = *box;
                    m_box->fontMetrics = zoomedMarkMetrics(widget);
                }
            } else if (control == CC_ScrollBar) {
                if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
                    m_bar = *bar;
                    m_bar->fontMetrics = zoomedMarkMetrics(widget);
                }
            }
        }
        [[nodiscard]] explicit operator bool() const { return m_box || m_bar; }
        [[nodiscard]] const QStyleOptionComplex* get() const {
            if (m_box) {
                return &*m_box;
            }
            return m_bar ? &*m_bar : nullptr;
        }

    private:
        std::optional<QStyleOptionComboBox> m_box;
        std::optional<QStyleOptionSlider> m_bar;
    };

    // A palette of the same colours as `palette` that stays the same while
    // they do: one kept from an earlier call, or `palette` itself, kept from
    // now on. Only a few are kept; the oldest goes first.
    [[nodiscard]] QPalette lastingPalette(const QPalette& palette) const {
        auto kept = std::find(m_lastingPalettes.begin(), m_lastingPalettes.end(), palette);
        if (kept == m_lastingPalettes.end()) {
            constexpr std::size_t mostKept = 8;
            if (m_lastingPalettes.size() == mostKept) {
                m_lastingPalettes.erase(m_lastingPalettes.begin());
            }
            kept = m_lastingPalettes.insert(m_lastingPalettes.end(), palette);
        }
        QPalette lasting = *kept;
        lasting.setCurrentColorGroup(palette.currentColorGroup());
        return lasting;
    }

    // Fusion's ring and dot, about where Fusion draws them: the ring in the
    // edge colour, or two pixels wide in the focus colour while the button
    // has the focus; the dot in the text colour, opaque, standing out on the
    // button's fill.
    static void drawRadioIndicator(const QStyleOption& option, QPainter& painter) {
        const QPalette& palette = option.palette;
        const QColor window = palette.color(QPalette::Window);
        const QColor base = palette.color(QPalette::Base);
        const bool focused = option.state.testFlag(State_HasFocus);
        QColor fill = base;
        if (option.state.testFlag(State_Sunken)) {
            // Pressed: the fill moves towards the text colour.
            const QColor text = palette.color(QPalette::WindowText);
            constexpr double kept = 0.85;
            fill = QColor::fromRgbF(
                static_cast<float>(kept * base.redF() + (1 - kept) * text.redF()),
                static_cast<float>(kept * base.greenF() + (1 - kept) * text.greenF()),
                static_cast<float>(kept * base.blueF() + (1 - kept) * text.blueF()));
        }
        // Centred on a pixel.
        const int side = std::min(option.rect.width(), option.rect.height());
        const int middle = (side - 1) / 2;
        const QPointF centre = QPointF(option.rect.topLeft()) + QPointF(middle + 0.5, middle + 0.5);
        const qreal radius = middle - 1;

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        // The ring as a disc of its colour under a disc of the fill, a pixel
        // and a half wide (two while focused), so that at the top, bottom and
        // sides it covers whole pixels.
        const QColor ring =
            focused ? focusColour(palette, window) : edgeColour(palette, ringDarkening);
        const qreal outer = radius + (focused ? 1.5 : 1.0);
        painter.setBrush(ring);
        painter.drawEllipse(centre, outer, outer);
        const qreal inner = radius - 0.5;
        painter.setBrush(fill);
        painter.drawEllipse(centre, inner, inner);
        if (option.state.testFlag(State_On)) {
            const qreal dotRadius = radius / 2.32;
            painter.setBrush(
                contrastingColour(palette.color(QPalette::Text), fill, markContrast()));
            painter.drawEllipse(centre, dotRadius, dotRadius);
        }
        painter.restore();
    }

    // A solid frame two pixels wide just inside the rectangle, in the focus
    // colour on what the frame is drawn on: the given background, a push
    // button's face or the window.
    static void drawFocusFrame(const QStyleOption& option, QPainter& painter,
                               const QWidget* widget) {
        QColor background;
        if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option)) {
            background = focus->backgroundColor;
        }
        if (!background.isValid()) {
            background = option.palette.color(qobject_cast<const QPushButton*>(widget) != nullptr
                                                  ? QPalette::Button
                                                  : QPalette::Window);
        }
        const QColor ink = focusColour(option.palette, background);
        const int focusWidth = qRound(focusWidthAtActualSize * zoomFactor());
        const QRect r = option.rect;
        if (r.width() < 2 * focusWidth || r.height() < 2 * focusWidth) {
            painter.fillRect(r, ink);
            return;
        }
        painter.fillRect(QRect(r.left(), r.top(), r.width(), focusWidth), ink);
        painter.fillRect(QRect(r.left(), r.bottom() - focusWidth + 1, r.width(), focusWidth), ink);
        painter.fillRect(QRect(r.left(), r.top(), focusWidth, r.height()), ink);
        painter.fillRect(QRect(r.right() - focusWidth + 1, r.top(), focusWidth, r.height()), ink);
    }

    // Fusion's arrow of a choice box is its text colour, partly transparent:
    // where the marks must reach more than visibleContrast, an opaque arrow
    // in the text colour on the button's own colour, over Fusion's.
    void drawSolidArrow(const QStyleOptionComplex& option, QPainter& painter,
                        const QWidget* widget) const {
        const QRect arrow =
            subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget).adjusted(1, 2, -1, -2);
        if (arrow.width() < 5 || arrow.height() < 4) {
            return;
        }
        const QColor face = option.palette.color(QPalette::Button);
        const QColor ink =
            contrastingColour(option.palette.color(QPalette::ButtonText), face, markContrast());
        const int width = std::min(arrow.width() - 2, 2 * (arrow.height() / 2)) / 2 * 2 + 1;
        const int height = (width + 1) / 2;
        const QPoint top(arrow.center().x() - width / 2, arrow.center().y() - height / 2);
        painter.save();
        painter.fillRect(arrow, face);
        for (int row = 0; row < height; ++row) {
            painter.fillRect(QRect(top.x() + row, top.y() + row, width - 2 * row, 1), ink);
        }
        painter.restore();
    }

    // A choice box's outer edge, over Fusion's, in the edge colour; two
    // pixels wide in the focus colour while the box has the focus.
    static void drawBoxEdge(const QStyleOptionComplex& option, QPainter& painter) {
        const QPalette& palette = option.palette;
        const bool focused = option.state.testFlag(State_HasFocus);
        const QRectF outer = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        if (focused) {
            painter.setPen(QPen(focusColour(palette, palette.color(QPalette::Window)), 1));
            painter.drawRoundedRect(outer, 2, 2);
            painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 1, 1);
        } else {
            painter.setPen(QPen(edgeColour(palette, boxEdgeDarkening), 1));
            painter.drawRoundedRect(outer, 2, 2);
        }
        painter.restore();
    }

    mutable std::vector<QPalette> m_lastingPalettes;
};

}  // namespace

bool styleChosenByUser(int argc, const char* const* argv) {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        return true;
    }
    // As Qt reads them: "-style=NAME", or "-style NAME" with the name as the
    // next argument. An empty name chooses nothing, nor does "-style" last on
    // the line.
    constexpr std::string_view joined = "-style=";
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) {
            arg.remove_prefix(1);
        }
        if (arg.starts_with(joined) && arg.size() > joined.size()) {
            return true;
        }
        if (arg == "-style" && i + 1 < argc && argv[i + 1] != nullptr) {
            ++i;
            if (*argv[i] != '\0') {
                return true;
            }
        }
    }
    return false;
}

QStyle* makeProgramStyle() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion == nullptr) {
        return nullptr;
    }
    return new ProgramStyle(fusion);
}

void useProgramStyle(bool chosenByUser) {
    if (chosenByUser) {
        return;
    }
    if (QStyle* style = makeProgramStyle()) {
        // Fusion keeps what it has drawn of a control for its state and
        // palette, whichever style drew it: nothing drawn before is reused.
        QPixmapCache::clear();
        QApplication::setStyle(style);
    }
}

}  // namespace quorvane::ui
