#include "ui/about/about_window.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <string_view>

#include "ui/about/about_build_settings.h"
#include "ui/shared/fonts.h"
#include "ui/shared/legibility.h"
#include "ui/shared/scrolling.h"
#include "ui/shared/secondary_window.h"
#include "ui/shared/twips.h"
#include "ui/shared/zoom.h"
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

// The window's texts, in reading order: each can be selected and copied. The
// author's, the maker's and the e-mail's texts are the build settings.
// clang-format off
constexpr std::array<ControlDesign, 8> labels{{
    {.name = "Label8", .text = QT_TRANSLATE_NOOP("quorvane::ui::AboutWindow", "Quorvane Version %1"), .rect = {360, 120, 5295, 375}, .points = 12.0, .wordWrap = true, .selectable = true},
    {.name = "Label1", .text = QT_TRANSLATE_NOOP("quorvane::ui::AboutWindow", "All settings are approximate. This calculator is designed to give a starting point only. Depending on joint type and part fit-up, welds will have to be adjusted."), .rect = {120, 840, 5775, 1695}, .points = 12.0, .colour = qRgb(192, 0, 0), .wordWrap = true, .selectable = true},
    {.name = "Label2", .text = QT_TRANSLATE_NOOP("quorvane::ui::AboutWindow", "Windows with \"n/a\" are not a recommended condition, but this does not mean it can not be used."), .rect = {120, 2400, 5775, 975}, .points = 12.0, .colour = qRgb(0, 0, 128), .wordWrap = true, .selectable = true},
    // "All calculation are" is the notice's own wording, kept as the window has it.
    {.name = "Label3", .text = QT_TRANSLATE_NOOP("quorvane::ui::AboutWindow", "All calculation are based on 5/8\" (15mm) stick out."), .rect = {120, 3480, 5895, 735}, .points = 12.0, .wordWrap = true, .selectable = true},
    {.name = "Label4", .text = QT_TRANSLATE_NOOP("quorvane::ui::AboutWindow", "If you have any questions or comments or find an error. Please contact me at the e-mail address below."), .rect = {120, 4200, 5655, 855}, .points = 12.0, .wordWrap = true, .selectable = true},
    {.name = "Label5", .text = nullptr, .rect = {1800, 5160, 1935, 375}, .points = 12.0, .wordWrap = true, .selectable = true},
    {.name = "Label6", .text = nullptr, .rect = {1440, 5520, 2775, 375}, .points = 12.0, .wordWrap = true, .selectable = true},
    // Drawn like a link, but it is only text: clicking it does nothing.
    {.name = "Label7", .text = nullptr, .rect = {960, 6000, 3855, 615}, .points = 12.0, .bold = false, .underline = true, .colour = qRgb(0, 0, 192), .alignment = Qt::AlignHCenter, .wordWrap = true, .selectable = true},
}};
// clang-format on

constexpr TwipsRect closeRect{2160, 6840, 1575, 495};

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
    setWindowTitle(tr("About"));
    setWindowIcon(calculatorIcon());
    keepTextsLegible(*this);
    resize(twipsToPixels(*this, 5970), twipsToPixels(*this, 7680));
    QWidget& content = addScrolledContent(*this, size());
    sizeContentInTwips(content, QSize(5970, 7680));

    // The build settings' texts, for the rows that have none of their own.
    const auto settingText = [&settings](std::string_view name) {
        if (name == "Label5") {
            return settings.authorName;
        }
        return name == "Label6" ? settings.makerName : settings.contactEmail;
    };
    const QLabel* version = nullptr;
    for (const ControlDesign& design : labels) {
        // The texts of the table in the language on screen; the version
        // number and the build settings' texts as they are.
        QString text = design.text != nullptr ? tr(design.text) : settingText(design.name);
        if (version == nullptr) {
            text = text.arg(QLatin1String(QUORVANE_SHORT_VERSION));
        }
        QLabel* label = addTextLabel(content, design, text);
        if (version == nullptr) {
            version = label;
        }
    }

    describeWindow(*this, *version);

    // The texts can be selected and copied, so they take the focus too, in
    // reading order; the window opens with the focus on its Close button.
    QPushButton* close = addCloseButton(content, closeRect);
    close->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvane::ui
