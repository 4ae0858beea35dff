/*
 * Builds a fixed window of explanatory text, an equation and a sheet view, all in the constructor.
 * open() passes one shared guarded pointer to the single-instance helper, so callers need not keep
 * the window themselves. The constructor sets the window's traits and size first, then makes the
 * scrolled content and places the children on it in twips converted for this window. Qt parentage
 * frees the children; closing frees the window.
 */
#include "ui/deposition_rate_window.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/inches_per_pound_view.h"
#include "ui/legibility.h"
#include "ui/scrolling.h"
#include "ui/secondary_window.h"
#include "ui/twips.h"

namespace quorvane::ui {

namespace {

const QColor equationRed(192, 0, 0);

// QPointer turns null when the window is destroyed, so after a close the next open() finds no
// window instead of a dangling pointer.
QPointer<DepositionRateWindow>& instance() {
    static QPointer<DepositionRateWindow> window;
    return window;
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
    // Closing deletes the object, so it must be created with new; an instance on the stack would
    // be destroyed twice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Deposition Rate"));
    keepTextsLegible(*this);
    resize(twipsToPixels(*this, 9855), twipsToPixels(*this, 6690));
    // size() is read after the resize above, so the content gets the designed size.
    QWidget& content = addScrolledContent(*this, size());

    const QLabel* explanation = addTextLabel(
        content, {QStringLiteral("Label1"),
                  {840, 240, 8175, 855},
                  QStringLiteral("The deposition rate describes how much usable weld metal "
                                 "will be deposited in one hour of actual Arc-On time. "
                                 "Because the MIG process is very efficient, only a very "
                                 "small amount is lost as spatter. The deposition rate for "
                                 "any wire is calculated by the equation:"),
                  layoutFont(9.75, false),
                  std::nullopt,
                  Qt::AlignLeft,
                  true});
    // The equation as a fraction: the name on the left, the numerator above
    // the bar and the denominator below it.
    addTextLabel(content, {QStringLiteral("Label3"),
                           {4080, 1320, 4335, 375},
                           QStringLiteral("Wire Feed Speed (IPM) *60 min./hr."),
                           layoutFont(9.75, true),
                           equationRed});
    addTextLabel(content, {QStringLiteral("Label2"),
                           {960, 1560, 2775, 375},
                           QStringLiteral("Deposition Rate (lbs/hr)="),
                           layoutFont(9.75, true),
                           equationRed});

    auto* bar = new QWidget(&content);
    bar->setObjectName(QStringLiteral("Line1"));
    // A plain child widget paints no background of its own; without this the Window colour set
    // below would not show.
    bar->setAutoFillBackground(true);
    // The bar belongs to the equation: it takes the colour its texts show.
    setDesignedColour(*bar, QPalette::Window, equationRed);
    {
        const int left = twipsToPixels(*this, 3840);
        const int right = twipsToPixels(*this, 8040);
        const int y = twipsToPixels(*this, 1680);
        const int thickness = std::max(2, twipsToPixels(*this, 30));
        // Centres the bar on y, and the + 1 includes both end pixels. At 15 twips per pixel: left
        // 256, right 536, width 281, y 112, thickness 2, so the top is 111.
        bar->setGeometry(left, y - thickness / 2, right - left + 1, thickness);
    }

    addTextLabel(content, {QStringLiteral("Label4"),
                           {4440, 1800, 2775, 255},
                           QStringLiteral("Inches of wire per pound"),
                           layoutFont(9.75, true),
                           equationRed});

    auto* sheet = new InchesPerPoundView(&content);
    sheet->setObjectName(QStringLiteral("OLE1"));
    sheet->setGeometry(twipsToPixels(*this, 225, 2625, 9430, 3120));

    describeWindow(*this, *explanation);

    QPushButton* close = addCloseButton(content, {3960, 6000, 1935, 495});
    // Tab moves from the sheet to the Close button; both must exist by now.
    setTabOrder(sheet, close);
}

}  // namespace quorvane::ui
