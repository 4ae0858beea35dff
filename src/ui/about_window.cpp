#include "ui/about_window.h"

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "ui/about_build_settings.h"
#include "ui/fonts.h"
#include "ui/legibility.h"
#include "ui/scrolling.h"
#include "ui/secondary_window.h"
#include "ui/twips.h"
#include "version.h"

namespace quorvane::ui {

namespace {

QPointer<AboutWindow>& instance() {
    static QPointer<AboutWindow> window;
    return window;
}

// The calculator icon, made once: every About window shows the same one,
// rather than reading and scaling a copy of its own.
const QIcon& calculatorIcon() {
    static const QIcon icon(QStringLiteral(":/quorvane/icons/about-calculator.png"));
    return icon;
}

}  // namespace

AboutSettings AboutSettings::fromBuild() {
    return {QString::fromUtf8(build::authorName), QString::fromUtf8(build::makerName),
            QString::fromUtf8(build::contactEmail)};
}

AboutWindow* AboutWindow::open() {
    return openSingleInstance(instance());
}

AboutWindow::AboutWindow(const AboutSettings& settings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    presentAsDialog(*this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(calculatorIcon());
    keepTextsLegible(*this);
    resize(twipsToPixels(*this, 5970), twipsToPixels(*this, 7680));
    QWidget& content = addScrolledContent(*this, size());

    const QFont bold = layoutFont(12.0, true);
    const auto label = [&content](const char* name, QRect twips, const QString& text,
                                  const QFont& font, std::optional<QColor> colour = std::nullopt,
                                  Qt::Alignment alignment = Qt::AlignLeft) {
        return addTextLabel(
            content, {QString::fromLatin1(name), twips, text, font, colour, alignment, true, true});
    };

    const QLabel* version = label("Label8", {360, 120, 5295, 375},
                                  QStringLiteral("Quorvane Version " QUORVANE_SHORT_VERSION), bold);
    label("Label1", {120, 840, 5775, 1695},
          QStringLiteral("All settings are approximate. This calculator is designed to give a "
                         "starting point only. Depending on joint type and part fit-up, welds "
                         "will have to be adjusted."),
          bold, QColor(192, 0, 0));
    label("Label2", {120, 2400, 5775, 975},
          QStringLiteral("Windows with \"n/a\" are not a recommended condition, but this does "
                         "not mean it can not be used."),
          bold, QColor(0, 0, 128));
    // "All calculation are" is the notice's own wording, kept as the window has it.
    label("Label3", {120, 3480, 5895, 735},
          QStringLiteral("All calculation are based on 5/8\" (15mm) stick out."), bold);
    label("Label4", {120, 4200, 5655, 855},
          QStringLiteral("If you have any questions or comments or find an error. Please "
                         "contact me at the e-mail address below."),
          bold);
    label("Label5", {1800, 5160, 1935, 375}, settings.authorName, bold);
    label("Label6", {1440, 5520, 2775, 375}, settings.makerName, bold);
    // Drawn like a link, but it is only text: clicking it does nothing.
    label("Label7", {960, 6000, 3855, 615}, settings.contactEmail, layoutFont(12.0, false, true),
          QColor(0, 0, 192), Qt::AlignHCenter);

    describeWindow(*this, *version);

    // The texts can be selected and copied, so they take the focus too, in
    // reading order; the window opens with the focus on its Close button.
    QPushButton* close = addCloseButton(content, {2160, 6840, 1575, 495});
    close->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvane::ui
