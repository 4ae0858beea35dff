#include "ui/deposition/deposition_rate_window.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "ui/deposition/inches_per_pound_view.h"
#include "ui/deposition/sheet_accessibility.h"
#include "ui/shared/fonts.h"
#include "ui/shared/legibility.h"
#include "ui/shared/scrolling.h"
#include "ui/shared/secondary_window.h"
#include "ui/shared/twips.h"
#include "ui/shared/zoom.h"

namespace quorvane::ui {

namespace {

constexpr QRgb equationRed = qRgb(192, 0, 0);

// The window's controls, in the order in which it makes them.
// clang-format off
constexpr std::array<ControlDesign, 7> controls{{
    {.name = "Label1", .text = QT_TRANSLATE_NOOP("quorvane::ui::DepositionRateWindow", "The deposition rate describes how much usable weld metal will be deposited in one hour of actual Arc-On time. Because the MIG process is very efficient, only a very small amount is lost as spatter. The deposition rate for any wire is calculated by the equation:"), .rect = {840, 240, 8175, 855}, .bold = false, .wordWrap = true},
    {.name = "Label3", .text = QT_TRANSLATE_NOOP("quorvane::ui::DepositionRateWindow", "Wire Feed Speed (IPM) *60 min./hr."), .rect = {4080, 1320, 4335, 375}, .colour = equationRed},
    {.name = "Label2", .text = QT_TRANSLATE_NOOP("quorvane::ui::DepositionRateWindow", "Deposition Rate (lbs/hr)="), .rect = {960, 1560, 2775, 375}, .colour = equationRed},
    {.kind = ControlKind::Line, .name = "Line1", .rect = {3840, 1680, 4200, 30}, .colour = equationRed},
    {.name = "Label4", .text = QT_TRANSLATE_NOOP("quorvane::ui::DepositionRateWindow", "Inches of wire per pound"), .rect = {4440, 1800, 2775, 255}, .colour = equationRed},
    {.kind = ControlKind::Sheet, .name = "OLE1", .rect = {225, 2625, 9430, 3120}},
    {.kind = ControlKind::Button, .name = "Command1", .text = "&Close", .rect = {3960, 6000, 1935, 495}},
}};
// clang-format on

QPointer<DepositionRateWindow>& instance() {
    static QPointer<DepositionRateWindow> window;
    return window;
}

// A fraction bar: its rectangle's top is the middle of the bar.
void placeBar(QWidget& bar, const TwipsRect& rect) {
    const int left = twipsToPixels(bar, rect.left);
    const int right = twipsToPixels(bar, rect.left + rect.width);
    const int y = twipsToPixels(bar, rect.top);
    const int thickness = std::max(2, twipsToPixels(bar, rect.height));
    bar.setGeometry(left, y - thickness / 2, right - left + 1, thickness);
}

}  // namespace

DepositionRateWindow* DepositionRateWindow::open() {
    return openSingleInstance(instance());
}

DepositionRateWindow::DepositionRateWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    presentAsDialog(*this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Deposition Rate"));
    keepTextsLegible(*this);
    resize(twipsToPixels(*this, 9855), twipsToPixels(*this, 6690));
    QWidget& content = addScrolledContent(*this, size());
    sizeContentInTwips(content, QSize(9855, 6690));

    // The equation as a fraction: the name on the left, the numerator above
    // the bar and the denominator below it. The bar belongs to the equation:
    // it takes the colour its texts show.
    QWidget* sheet = nullptr;
    for (const ControlDesign& design : controls) {
        switch (design.kind) {
            case ControlKind::Line: {
                auto* bar = new QWidget(&content);
                bar->setObjectName(QString::fromLatin1(design.name));
                bar->setAutoFillBackground(true);
                setDesignedColour(*bar, QPalette::Window, QColor(design.colour));
                placeBar(*bar, design.rect);
                followZoom(*bar, [bar, &design] { placeBar(*bar, design.rect); });
                break;
            }
            case ControlKind::Sheet:
                // Before the view exists, so that it gets its table interface.
                installSheetAccessibility();
                sheet = new InchesPerPoundView(&content);
                sheet->setObjectName(QString::fromLatin1(design.name));
                placeInTwips(*sheet, QRect(design.rect.left, design.rect.top, design.rect.width,
                                           design.rect.height));
                break;
            case ControlKind::Button:
                setTabOrder(sheet, addCloseButton(content, design.rect));
                break;
            default:
                addTextLabel(content, design, tr(design.text));
                break;
        }
    }
    // The explanation is read as the window's first text: the description
    // says in a few words what the window holds, and repeats nothing.
    describeWindow(*this, depositionRateDescription());
}

}  // namespace quorvane::ui
